// RUN: sarnic-opt %s --canonicalize=test-convergence=true | sarnic-opt | FileCheck %s --check-prefixes=CHECK,DOWN
// RUN: sarnic-opt %s --canonicalize='test-convergence=true top-down=false' | sarnic-opt | FileCheck %s

!a1 = !hw.array<1xi8>
!a2 = !hw.array<2xi8>
!a3 = !hw.array<3xi8>
!pair = !hw.typealias<@pkg::@pair, !hw.array<2xi8>>
!quad = !hw.typealias<@pkg::@quad, !hw.array<4xi8>>

// CHECK-LABEL: @of_constant(
hw.module @of_constant(out o: !a3) {
  %c0 = hw.constant 0 : i2
  %c7 = hw.constant 7 : i8
  %list = hw.aggregate_constant [3 : i8, 2 : i8, 1 : i8] : !a3
  // CHECK-NEXT: hw.aggregate_constant [3 : i8, 2 : i8, 7 : i8]
  // CHECK-NEXT: hw.output
  %0 = hw.array_inject %list[%c0], %c7 : !a3, i2
  hw.output %0 : !a3
}

// CHECK-LABEL: @same_index(
hw.module @same_index(in %a: !quad, in %i: i2, in %x: i8, in %y: i8, in %z: i8, out o: !quad) {
  %0 = hw.array_inject %a[%i], %x : !quad, i2
  %1 = hw.array_inject %0[%i], %y : !quad, i2
  // CHECK-NEXT: hw.array_inject %a[%i], %z : !hw.typealias<@pkg::@quad,
  // CHECK-NEXT: hw.output
  %2 = hw.array_inject %1[%i], %z : !quad, i2
  hw.output %2 : !quad
}

// CHECK-LABEL: @newest_write_wins(
hw.module @newest_write_wins(in %a: !pair, in %x: i8, in %y: i8, in %z: i8, out o: !pair) {
  %c0 = hw.constant 0 : i1
  %c1 = hw.constant 1 : i1
  %0 = hw.array_inject %a[%c0], %x : !pair, i1
  %1 = hw.array_inject %0[%c1], %y : !pair, i1
  // CHECK-NEXT: hw.array_create %y, %z : i8 -> !hw.typealias<@pkg::@pair,
  // CHECK-NEXT: hw.output
  %2 = hw.array_inject %1[%c0], %z : !pair, i1
  hw.output %2 : !pair
}

// CHECK-LABEL: @write_outside_is_skipped(
hw.module @write_outside_is_skipped(in %a: !a1, in %x: i8, in %y: i8, out o: !a1) {
  %c0 = hw.constant 0 : i1
  %c1 = hw.constant 1 : i1
  %0 = hw.array_inject %a[%c0], %x : !a1, i1
  // CHECK-NEXT: hw.array_create %x : i8
  // CHECK-NEXT: hw.output
  %1 = hw.array_inject %0[%c1], %y : !a1, i1
  hw.output %1 : !a1
}

// Being the element of another update does not continue a chain.
// CHECK-LABEL: @chain_as_element(
hw.module @chain_as_element(
    in %a: !a1, in %rows: !hw.array<2x!a1>, in %i: i1, in %x: i8, out o: !hw.array<2x!a1>) {
  %c0 = hw.constant 0 : i1
  // CHECK-NEXT: hw.array_create %x : i8
  %0 = hw.array_inject %a[%c0], %x : !a1, i1
  %1 = hw.array_inject %rows[%i], %0 : !hw.array<2x!a1>, i1
  hw.output %1 : !hw.array<2x!a1>
}

// The creation in between is a constant, and gets to fold.
// CHECK-LABEL: @of_creation_step_by_step(
hw.module @of_creation_step_by_step(in %x: i8, in %y: i8, out o: !a3) {
  %c0 = hw.constant 0 : i2
  %c1 = hw.constant 1 : i2
  %c7 = hw.constant 7 : i8
  %0 = hw.array_create %c7, %c7, %x : i8
  // DOWN: %[[SEVENS:.+]] = hw.aggregate_constant [7 : i8, 7 : i8, 7 : i8]
  %1 = hw.array_inject %0[%c0], %c7 : !a3, i2
  // DOWN: hw.array_inject %[[SEVENS]][%c1_i2], %y
  %2 = hw.array_inject %1[%c1], %y : !a3, i2
  hw.output %2 : !a3
}

// CHECK-LABEL: @of_creation(
hw.module @of_creation(
    in %a: i8, in %b: i8, in %x: i8, in %y: i8, in %z: i8, in %i: i2, out o0: !quad,
    out o1: !quad) {
  %c0 = hw.constant 0 : i2
  %c1 = hw.constant 1 : i2
  %c3 = hw.constant 3 : i2
  %0 = hw.array_create %a, %b, %a, %b : i8 -> !quad
  %1 = hw.array_inject %0[%c0], %x : !quad, i2
  // CHECK-NEXT: %[[SHARED:.+]] = hw.array_create %y, %b, %a, %x : i8 -> !hw.typealias<@pkg::@quad,
  %2 = hw.array_inject %1[%c3], %y : !quad, i2
  // CHECK-NEXT: %[[LAST:.+]] = hw.array_create %y, %b, %z, %x :
  %3 = hw.array_inject %2[%c1], %z : !quad, i2
  // CHECK-NEXT: %[[VARIABLE:.+]] = hw.array_inject %[[LAST]][%i], %a
  %4 = hw.array_inject %3[%i], %a : !quad, i2
  // CHECK-NEXT: hw.output %[[SHARED]], %[[VARIABLE]] :
  hw.output %2, %4 : !quad, !quad
}

// The creation has to stand behind the last element that it takes in.
// CHECK-LABEL: @of_creation_in_order(
func.func @of_creation_in_order(%a: !a2, %i: i1, %x: i8) -> !a3 {
  %c0 = hw.constant 0 : i2
  %c1 = hw.constant 1 : i2
  %0 = hw.array_create %x, %x, %x : i8
  %1 = hw.array_inject %0[%c0], %x : !a3, i2
  // CHECK-NEXT: %[[LATE:.+]] = hw.array_get
  %late = hw.array_get %a[%i] : !a2, i1
  // CHECK-NEXT: hw.array_create %arg2, %[[LATE]], %arg2 :
  %2 = hw.array_inject %1[%c1], %late : !a3, i2
  return %2 : !a3
}
