// RUN: sarnic-opt %s --verify-roundtrip | sarnic-opt | FileCheck %s --check-prefix=TEXT
// RUN: sarnic-opt %s --canonicalize=test-convergence=true | sarnic-opt | FileCheck %s
// RUN: sarnic-opt %s --canonicalize="test-convergence=true top-down=false" | sarnic-opt | FileCheck %s

!byte = !hw.typealias<@pkg::@byte, i8>

// CHECK-LABEL: @single
hw.module @single(in %a : i8, out same : i8, out alias : !byte) {
  // CHECK-NEXT: %0 = hw.bitcast %a {test.note} : (i8) -> !hw.typealias<@pkg::@byte, i8>
  // CHECK-NEXT: hw.output %a, %0
  // TEXT: hw.bitcast %a : (i8) -> i8
  %0 = hw.bitcast %a : (i8) -> i8
  %1 = hw.bitcast %a {test.note} : (i8) -> !byte
  hw.output %0, %1 : i8, !byte
}

// CHECK-LABEL: @chain
hw.module @chain(in %a : i8, out middle : si8, out back : i8, out last : ui8) {
  // CHECK-NEXT: %0 = hw.bitcast %a : (i8) -> si8
  // CHECK-NEXT: %1 = hw.bitcast %a : (i8) -> ui8
  // CHECK-NEXT: hw.output %0, %a, %1
  %0 = hw.bitcast %a : (i8) -> !hw.array<2xi4>
  %1 = hw.bitcast %0 : (!hw.array<2xi4>) -> si8
  %2 = hw.bitcast %1 : (si8) -> i8
  %3 = hw.bitcast %2 : (i8) -> ui8
  hw.output %1, %2, %3 : si8, i8, ui8
}

// CHECK-LABEL: @reads_from_a_loop
hw.module @reads_from_a_loop(out x : ui8) {
  // CHECK-NEXT: %0 = hw.bitcast %0 : (i8) -> i8
  // CHECK-NEXT: %1 = hw.bitcast %0 : (i8) -> ui8
  // CHECK-NEXT: hw.output %1
  %0 = hw.bitcast %0 : (i8) -> i8
  %1 = hw.bitcast %0 : (i8) -> si8
  %2 = hw.bitcast %1 : (si8) -> ui8
  hw.output %2 : ui8
}

// CHECK-LABEL: @reads_from_a_ring_of_two
hw.module @reads_from_a_ring_of_two(out x : ui8) {
  // CHECK-NEXT: %0 = hw.bitcast %1 : (si8) -> i8
  // CHECK-NEXT: %1 = hw.bitcast %0 : (i8) -> si8
  // CHECK-NEXT: %2 = hw.bitcast %1 : (si8) -> ui8
  // CHECK-NEXT: hw.output %2
  %0 = hw.bitcast %1 : (si8) -> i8
  %1 = hw.bitcast %0 : (i8) -> si8
  %2 = hw.bitcast %1 : (si8) -> ui8
  hw.output %2 : ui8
}

// Which casts remain depends on where the ring is entered, but two of them do.
// CHECK-LABEL: @ring_of_four
hw.module @ring_of_four() {
  // CHECK-NEXT: %0 = hw.bitcast %1 :
  // CHECK-NEXT: %1 = hw.bitcast %0 :
  // CHECK-NEXT: hw.wire %{{[01]}} sym @keep
  %0 = hw.bitcast %3 : (!byte) -> i8
  %1 = hw.bitcast %0 : (i8) -> si8
  %2 = hw.bitcast %1 : (si8) -> ui8
  %3 = hw.bitcast %2 : (ui8) -> !byte
  hw.wire %3 sym @keep : !byte
}
