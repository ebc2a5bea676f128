// RUN: sarnic-opt %s --canonicalize=test-convergence=true | sarnic-opt | FileCheck %s
// RUN: sarnic-opt %s --canonicalize='test-convergence=true top-down=false' | sarnic-opt | FileCheck %s

!a1 = !hw.array<1xi8>
!a2 = !hw.array<2xi8>
!a3 = !hw.array<3xi8>
!a4 = !hw.array<4xi8>
!a5 = !hw.array<5xi8>
!a6 = !hw.array<6xi8>
!aN = !hw.array<#hw.param.decl.ref<"N">xi8>
!single = !hw.typealias<@pkg::@single, !hw.array<1xi8>>
!pair = !hw.typealias<@pkg::@pair, !hw.array<2xi8>>
!quad = !hw.typealias<@pkg::@quad, !hw.array<4xi8>>

// CHECK-LABEL: @constants(
hw.module @constants(out o: !a3) {
  %c1 = hw.constant 1 : i8
  %c2 = hw.constant 2 : i8
  %c3 = hw.constant 3 : i8
  // CHECK-NEXT: hw.aggregate_constant [1 : i8, 2 : i8, 3 : i8] : !hw.array<3xi8>
  // CHECK-NEXT: hw.output
  %0 = hw.array_create %c1, %c2 : i8 -> !pair
  %1 = hw.array_create %c3 : i8
  %2 = hw.array_concat %0, %1 : !pair, !a1
  hw.output %2 : !a3
}

// CHECK-LABEL: @one_run(
hw.module @one_run(in %a: !a4, out o0: !a4, out o1: !a2, out o2: !quad) {
  %c0 = hw.constant 0 : i2
  %c1 = hw.constant 1 : i2
  %c2 = hw.constant 2 : i2
  %c3 = hw.constant 3 : i2
  %a0 = hw.array_get %a[%c0] : !a4, i2
  %a1 = hw.array_get %a[%c1] : !a4, i2
  %a2 = hw.array_get %a[%c2] : !a4, i2
  %a3 = hw.array_get %a[%c3] : !a4, i2
  %whole = hw.array_create %a3, %a2, %a1, %a0 : i8
  // CHECK: %[[MIDDLE:.+]] = hw.array_slice %a[%c1_i2] : (!hw.array<4xi8>) -> !hw.array<2xi8>
  %middle = hw.array_create %a2, %a1 : i8
  // CHECK-NEXT: %[[NAMED:.+]] = hw.array_slice %a[%c0_i2] : (!hw.array<4xi8>) -> !hw.typealias<@pkg::@quad,
  %named = hw.array_create %a3, %a2, %a1, %a0 : i8 -> !quad
  // CHECK-NEXT: hw.output %a, %[[MIDDLE]], %[[NAMED]] :
  hw.output %whole, %middle, %named : !a4, !a2, !quad
}

// CHECK-LABEL: @two_runs(
hw.module @two_runs(in %a: !a4, in %b: !a4, out o: !a6) {
  %c0 = hw.constant 0 : i2
  %c1 = hw.constant 1 : i2
  %c2 = hw.constant 2 : i2
  %c3 = hw.constant 3 : i2
  %a1 = hw.array_get %a[%c1] : !a4, i2
  %a2 = hw.array_get %a[%c2] : !a4, i2
  %a3 = hw.array_get %a[%c3] : !a4, i2
  %b0 = hw.array_get %b[%c0] : !a4, i2
  %b1 = hw.array_get %b[%c1] : !a4, i2
  %b2 = hw.array_get %b[%c2] : !a4, i2
  // CHECK: %[[A:.+]] = hw.array_slice %a[%c1_i2] : (!hw.array<4xi8>) -> !hw.array<3xi8>
  // CHECK-NEXT: %[[B:.+]] = hw.array_slice %b[%c0_i2] : (!hw.array<4xi8>) -> !hw.array<3xi8>
  // CHECK-NEXT: hw.array_concat %[[A]], %[[B]] :
  %0 = hw.array_create %a3, %a2, %a1, %b2, %b1, %b0 : i8
  hw.output %0 : !a6
}

// A slice of a single element cannot have the i1 index of its read.
// CHECK-LABEL: @run_of_single_element(
hw.module @run_of_single_element(in %a: !a4, in %one: !single, in %i: i1, out o: !a5) {
  %c0 = hw.constant 0 : i2
  %c1 = hw.constant 1 : i2
  %c2 = hw.constant 2 : i2
  %c3 = hw.constant 3 : i2
  %a0 = hw.array_get %a[%c0] : !a4, i2
  %a1 = hw.array_get %a[%c1] : !a4, i2
  %a2 = hw.array_get %a[%c2] : !a4, i2
  %a3 = hw.array_get %a[%c3] : !a4, i2
  // CHECK: %[[READ:.+]] = hw.array_get %one[%c0_i0]
  // CHECK-NEXT: %[[ONE:.+]] = hw.array_create %[[READ]] : i8
  // CHECK-NEXT: hw.array_concat %[[ONE]], %a :
  %x = hw.array_get %one[%i] : !single, i1
  %0 = hw.array_create %x, %a3, %a2, %a1, %a0 : i8
  hw.output %0 : !a5
}

// CHECK-LABEL: @concat_of_one(
hw.module @concat_of_one(in %a: !a2, in %n: !aN, out o0: !a2, out o1: !aN) {
  %0 = hw.array_concat %a : !a2
  %1 = hw.array_concat %n : !aN
  // CHECK-NEXT: hw.output %a, %n :
  hw.output %0, %1 : !a2, !aN
}

// CHECK-LABEL: @concat_of_creations(
hw.module @concat_of_creations(in %x: i8, in %y: i8, in %z: i8, out o0: !a3, out o1: !pair) {
  %0 = hw.array_create %x, %y : i8
  %1 = hw.array_create %z : i8
  // CHECK-NEXT: hw.array_create %x, %y, %z : i8{{$}}
  %2 = hw.array_concat %0, %1 : !a2, !a1
  // CHECK-NEXT: hw.array_create %z, %z : i8 -> !hw.typealias<@pkg::@pair,
  %3 = "hw.array_concat"(%1, %1) : (!a1, !a1) -> !pair
  hw.output %2, %3 : !a3, !pair
}

// CHECK-LABEL: @concat_of_slices(
hw.module @concat_of_slices(in %a: !a4, in %b: !a2, out o0: !a4, out o1: !quad, out o2: !a5) {
  %c0 = hw.constant 0 : i2
  %c2 = hw.constant 2 : i2
  %low = hw.array_slice %a[%c0] : (!a4) -> !a2
  %high = hw.array_slice %a[%c2] : (!a4) -> !a2
  %a2 = hw.array_get %a[%c2] : !a4, i2
  %third = hw.array_create %a2 : i8
  %whole = hw.array_concat %high, %low : !a2, !a2
  // CHECK: %[[NAMED:.+]] = hw.array_slice %a[%c0_i2] : (!hw.array<4xi8>) -> !hw.typealias<@pkg::@quad,
  %named = "hw.array_concat"(%high, %low) : (!a2, !a2) -> !quad
  // CHECK-NEXT: %[[THREE:.+]] = hw.array_slice %a[%c0_i2] : (!hw.array<4xi8>) -> !hw.array<3xi8>
  // CHECK-NEXT: %[[MIXED:.+]] = hw.array_concat %b, %[[THREE]] :
  %mixed = hw.array_concat %b, %third, %low : !a2, !a1, !a2
  // CHECK-NEXT: hw.output %a, %[[NAMED]], %[[MIXED]] :
  hw.output %whole, %named, %mixed : !a4, !quad, !a5
}

// CHECK-LABEL: @slices_beside_parametric_part(
hw.module @slices_beside_parametric_part(
    in %a: !a4, in %n: !aN, out o: !hw.array<#hw.param.expr.add<#hw.param.decl.ref<"N">, 4>xi8>) {
  %c0 = hw.constant 0 : i2
  %c2 = hw.constant 2 : i2
  %low = hw.array_slice %a[%c0] : (!a4) -> !a2
  %high = hw.array_slice %a[%c2] : (!a4) -> !a2
  // CHECK-NEXT: hw.array_concat %a, %n :
  %0 = hw.array_concat %high, %low, %n : !a2, !a2, !aN
  hw.output %0 : !hw.array<#hw.param.expr.add<#hw.param.decl.ref<"N">, 4>xi8>
}
