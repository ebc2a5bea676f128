// RUN: sarnic-opt %s --verify-roundtrip | sarnic-opt | FileCheck %s

!a0 = !hw.array<0xi8>
!a1 = !hw.array<1xi8>
!a2 = !hw.array<2xi8>
!a3 = !hw.array<3xi8>
!a5 = !hw.array<5xi8>
!aN = !hw.array<#hw.param.decl.ref<"N">xi8>
!byte = !hw.typealias<@pkg::@byte, i8>
!index = !hw.typealias<@pkg::@index, i2>
!pair = !hw.typealias<@pkg::@pair, !hw.array<2xi8>>
!quad = !hw.typealias<@pkg::@quad, !hw.array<4xi8>>

// The result type is written only where it is not the plain array.
// CHECK-LABEL: @create(
hw.module @create(in %x: i8, in %y: i8) {
  // CHECK-NEXT: hw.array_create %x : i8{{$}}
  %0 = hw.array_create %x : i8 -> !a1
  // CHECK-NEXT: hw.array_create %x, %y {tag} : i8 -> !hw.typealias<@pkg::@pair, !hw.array<2xi8>>
  %1 = hw.array_create %x, %y {tag} : i8 -> !pair
  // CHECK-NEXT: hw.array_create %x, %y : i8 -> !hw.array<2xi4>
  %2 = hw.array_create %x, %y : i8 -> !hw.array<2xi4>
}

// CHECK-LABEL: @concat(
hw.module @concat(
    in %p: !pair, in %a: !a3, in %none: !a0, in %n: !aN, out o0: !a5,
    out o1: !hw.array<#hw.param.expr.add<#hw.param.decl.ref<"N">, 3>xi8>) {
  // CHECK-NEXT: hw.array_concat %p, %none, %a {tag} : !hw.typealias<@pkg::@pair, !hw.array<2xi8>>, !hw.array<0xi8>, !hw.array<3xi8>{{$}}
  %0 = hw.array_concat %p, %none, %a {tag} : !pair, !a0, !a3
  %1 = hw.array_concat %n, %a : !aN, !a3
  hw.output %0, %1 : !a5, !hw.array<#hw.param.expr.add<#hw.param.decl.ref<"N">, 3>xi8>
}

// The type of the index follows from the size of the input.
// CHECK-LABEL: @slice(
hw.module @slice(
    in %one: !a1, in %q: !quad, in %five: !a5, in %none: !a0, in %n: !aN, in %i0: i0, in %i2: i2,
    in %i3: i3, in %i64: i64) {
  // CHECK-NEXT: hw.array_slice %q[%i2] {tag} : (!hw.typealias<@pkg::@quad, !hw.array<4xi8>>) -> !hw.array<2xi8>
  %0 = hw.array_slice %q[%i2] {tag} : (!quad) -> !a2
  %1 = hw.array_slice %one[%i0] : (!a1) -> !a1
  %2 = hw.array_slice %none[%i64] : (!a0) -> !a0
  %3 = hw.array_slice %n[%i64] : (!aN) -> !a2
  // CHECK: hw.array_slice %five[%i3] : (!hw.array<5xi8>) -> !hw.array<9xi1>
  %4 = hw.array_slice %five[%i3] : (!a5) -> !hw.array<9xi1>
}

// CHECK-LABEL: @elements(
hw.module @elements(
    in %q: !quad, in %bytes: !hw.array<4x!byte>, in %i: i2, in %j: !index, in %x: i8, in %b: !byte,
    out o0: i8, out o1: !quad, out o2: !byte) {
  // CHECK-NEXT: hw.array_get %q[%i] {tag} : !hw.typealias<@pkg::@quad, !hw.array<4xi8>>, i2
  %0 = hw.array_get %q[%i] {tag} : !quad, i2
  // CHECK-NEXT: hw.array_inject %q[%i], %x {tag} : !hw.typealias<@pkg::@quad, !hw.array<4xi8>>, i2
  %1 = hw.array_inject %q[%i], %x {tag} : !quad, i2
  // CHECK-NEXT: hw.array_get %bytes[%j] : !hw.array<4xtypealias<@pkg::@byte, i8>>, !hw.typealias<@pkg::@index, i2>
  %2 = hw.array_get %bytes[%j] : !hw.array<4x!byte>, !index
  %3 = hw.array_inject %bytes[%j], %b : !hw.array<4x!byte>, !index
  hw.output %0, %1, %2 : i8, !quad, !byte
}
