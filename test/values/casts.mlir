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

// The folds read a constant through casts where the description of hw.bitcast
// puts its bits: element 0 of an array holds the low bits, whatever types they
// passed through, and a field of a union at offset 0 that spans it all of them.
// CHECK-LABEL: @layout
hw.module @layout(out lo : i4, out hi : i4, out byte : i8) {
  // CHECK-DAG:  %[[C2:.+]] = hw.constant 2 : i4
  // CHECK-DAG:  %[[C1:.+]] = hw.constant 1 : i4
  // CHECK-DAG:  %[[C18:.+]] = hw.constant 18 : i8
  // CHECK-NEXT: hw.output %[[C2]], %[[C1]], %[[C18]] : i4, i4, i8
  %c = hw.constant 0x12 : i8
  %s = hw.bitcast %c : (i8) -> !hw.struct<hi: i4, lo: i4>
  %a = hw.bitcast %s : (!hw.struct<hi: i4, lo: i4>) -> !hw.array<2xi4>
  %c0 = hw.constant 0 : i1
  %c1 = hw.constant 1 : i1
  %lo = hw.array_get %a[%c0] : !hw.array<2xi4>, i1
  %hi = hw.array_get %a[%c1] : !hw.array<2xi4>, i1
  %u = hw.bitcast %c : (i8) -> !hw.union<byte: i8, high: i4 offset 4>
  %byte = hw.union_extract %u["byte"] : !hw.union<byte: i8, high: i4 offset 4>
  hw.output %lo, %hi, %byte : i4, i4, i8
}
