// RUN: sarnic-opt %s --canonicalize=test-convergence=true | sarnic-opt | FileCheck %s

// CHECK-LABEL: @names_move_to_the_producer
hw.module @names_move_to_the_producer(in %a : i8, out w : si8, out x : si8, out y : si8, out z : si8) {
  // CHECK-NEXT: %0 = hw.bitcast %a {sv.namehint = "named"}
  %0 = hw.bitcast %a {sv.namehint = "old"} : (i8) -> si8
  %named = hw.wire %0 {sv.namehint = "hint"} : si8
  // CHECK-NEXT: %1 = hw.bitcast %a {sv.namehint = "hint"}
  %1 = hw.bitcast %a : (i8) -> si8
  %11 = hw.wire %1 name "" {sv.namehint = "hint"} : si8
  // CHECK-NEXT: %2 = hw.bitcast %a {sv.namehint = "old"}
  %2 = hw.bitcast %a {sv.namehint = "old"} : (i8) -> si8
  %12 = hw.wire %2 name "" : si8
  // A wire without a name folds, and its hint goes with it.
  // CHECK-NEXT: %3 = hw.bitcast %a :
  %3 = hw.bitcast %a : (i8) -> si8
  %13 = hw.wire %3 {sv.namehint = "hint"} : si8
  // CHECK-NEXT: hw.output %0, %1, %2, %3
  hw.output %named, %11, %12, %13 : si8, si8, si8, si8
}

// CHECK-LABEL: @port(in %a : i8, out x : i8)
hw.module @port(in %a : i8, out x : i8) {
  // CHECK-NEXT: hw.output %a
  %named = hw.wire %a : i8
  hw.output %named : i8
}

// CHECK-LABEL: @enumerator
hw.module @enumerator(out x : !hw.enum<A>) {
  // CHECK-NEXT: %A = hw.enum.constant A : !hw.enum<A> {sv.namehint = "named"}
  %0 = hw.enum.constant A : !hw.enum<A>
  %named = hw.wire %0 : !hw.enum<A>
  hw.output %named : !hw.enum<A>
}

// These stay although nothing uses them.
// CHECK-LABEL: @kept
hw.module @kept(in %a : i8) {
  // CHECK-NEXT: hw.wire %a sym @probe : i8
  %0 = hw.wire %a sym @probe : i8
  // CHECK-NEXT: hw.wire %a {test.note} : i8
  %1 = hw.wire %a {test.note} : i8
  // CHECK-NEXT: %loop = hw.wire %loop : i8
  %loop = hw.wire %loop : i8
}

// CHECK-LABEL: @ring
hw.module @ring(out x : i8) {
  // CHECK-NEXT: %0 = hw.wire %0 : i8
  // CHECK-NEXT: hw.output %0
  %0 = hw.wire %2 : i8
  %1 = hw.wire %0 : i8
  %2 = hw.wire %1 : i8
  hw.output %2 : i8
}
