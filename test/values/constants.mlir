// RUN: sarnic-opt %s --verify-roundtrip | sarnic-opt | FileCheck %s

!byte = !hw.typealias<@pkg::@byte, i8>
!pair = !hw.typealias<@pkg::@pair, !hw.struct<a: !byte, b: !hw.enum<A, B>>>
!wide = !hw.int<#hw.param.decl.ref<"W">>

// CHECK-LABEL: @integers
hw.module @integers() {
  // CHECK-NEXT: %true = hw.constant true
  %0 = hw.constant true
  // CHECK-NEXT: %false = hw.constant false
  %1 = hw.constant 0 : i1
  // CHECK-NEXT: %c-1_i8 = hw.constant -1 : i8 {test.note}
  %2 = hw.constant 255 : i8 {test.note}
  // CHECK-NEXT: %c7_i64 = hw.constant 7 : i64
  %3 = hw.constant 7
  // CHECK-NEXT: %c0_i0 = hw.constant 0 : i0
  %4 = hw.constant 0 : i0
  // CHECK-NEXT: %c18446744073709551616_i128 = hw.constant 18446744073709551616 : i128
  %5 = hw.constant 0x10000000000000000 : i128
}

// CHECK-LABEL: @aggregates
hw.module @aggregates() {
  // CHECK-NEXT: hw.aggregate_constant [true, [2 : i8, 3 : i8]] {test.note} : !hw.struct<a: i1, b: !hw.array<2xi8>>
  %0 = hw.aggregate_constant [true, [2 : i8, 3 : i8]] {test.note} : !hw.struct<a: i1, b: !hw.array<2xi8>>
  // CHECK-NEXT: hw.aggregate_constant {{\[}}[], []] : !hw.struct<a: !hw.struct<>, b: !hw.array<0xi8>>
  %1 = hw.aggregate_constant [[], []] : !hw.struct<a: !hw.struct<>, b: !hw.array<0xi8>>
  // Only the width of an integer counts.
  // CHECK-NEXT: hw.aggregate_constant [1 : ui8, 2 : i8] : !hw.uarray<2xi8>
  %2 = hw.aggregate_constant [1 : ui8, 2 : i8] : !hw.uarray<2xi8>
  // A string is not compared with the enumerators.
  // CHECK-NEXT: hw.aggregate_constant [1 : i8, "C"] : !hw.typealias<@pkg::@pair,
  %3 = hw.aggregate_constant [1 : i8, "C"] : !pair
  // CHECK-NEXT: hw.aggregate_constant [#hw.param.verbatim<"x"> : !hw.int<
  %4 = hw.aggregate_constant [#hw.param.verbatim<"x"> : !wide] : !hw.array<1x!wide>
}

// CHECK-LABEL: @parameters
hw.module @parameters<W: i32, B: !byte>() {
  // CHECK-NEXT: hw.param.value i32 = 5 {test.note}
  %0 = hw.param.value i32 = 5 {test.note}
  // CHECK-NEXT: hw.param.value i32 = #hw.param.expr.add<#hw.param.decl.ref<"W">, 1>{{$}}
  %1 = hw.param.value i32 = #hw.param.expr.add<#hw.param.decl.ref<"W">, 1>
  // CHECK-NEXT: hw.param.value i8 = "text"{{$}}
  %2 = hw.param.value i8 = "text"
  // Under an alias a literal has the integer type, a reference the alias.
  // CHECK-NEXT: hw.param.value !hw.typealias<@pkg::@byte, i8> = -3{{$}}
  %3 = hw.param.value !byte = -3
  // CHECK-NEXT: hw.param.value !hw.typealias<@pkg::@byte, i8> = #hw.param.decl.ref<"B">{{$}}
  %4 = hw.param.value !byte = #hw.param.decl.ref<"B">
  // CHECK-NEXT: hw.param.value !hw.int<#hw.param.decl.ref<"W">> = (3 : i8)
  %5 = hw.param.value !wide = 3 : i8
  // A number under a type that no literal takes keeps its own type.
  // CHECK-NEXT: hw.param.value !hw.array<2xi4> = (5 : i8){{$}}
  %6 = hw.param.value !hw.array<2xi4> = 5 : i8
  // CHECK-NEXT: hw.param.value !hw.enum<A> = (1.500000e+00 : f32){{$}}
  %7 = hw.param.value !hw.enum<A> = 1.5 : f32
  // So does one that the literal of the result type cannot show.
  // CHECK-NEXT: hw.param.value i8 = (300 : i16){{$}}
  %8 = "hw.param.value"() <{value = 300 : i16}> : () -> i8
  // CHECK-NEXT: hw.param.value i8 = (1.500000e+00 : f32){{$}}
  %9 = "hw.param.value"() <{value = 1.5 : f32}> : () -> i8
  // CHECK-NEXT: hw.param.value !hw.typealias<@pkg::@byte, i8> = (-1 : si8){{$}}
  %10 = hw.param.value !byte = -1 // a comment
      : si8
  // A parameter of another type than the result keeps its type as well.
  // CHECK-NEXT: hw.param.value i8 = (#hw.param.decl.ref<"W"> : i32){{$}}
  %11 = "hw.param.value"() <{value = #hw.param.decl.ref<"W"> : i32}> : () -> i8
  // CHECK-NEXT: hw.param.value i8 = (#hw.param.verbatim<"v"> : i32){{$}}
  %12 = "hw.param.value"() <{value = #hw.param.verbatim<"v"> : i32}> : () -> i8
  // CHECK-NEXT: hw.param.value i8 = ("s" : none){{$}}
  %13 = "hw.param.value"() <{value = "s"}> : () -> i8
  // CHECK-NEXT: hw.param.value i8 = (5 : i64){{$}}
  %14 = "hw.param.value"() <{value = 5 : i64}> : () -> i8
}

// An expression has the result type, wherever its operands of other types go.
// CHECK-LABEL: @expressions
hw.module @expressions<A: i1, Z: i0>() {
  // CHECK-NEXT: hw.param.value i1 = #hw.param.expr.mul<(#hw.param.verbatim<"x"> : i32), #hw.param.decl.ref<"A">, (9 : i8)>{{$}}
  %0 = hw.param.value i1 = #hw.param.expr.mul<#hw.param.decl.ref<"A">, 9 : i8, #hw.param.verbatim<"x"> : i32>
  // CHECK-NEXT: hw.param.value i0 = #hw.param.expr.and<(#hw.param.verbatim<"x"> : i32), #hw.param.decl.ref<"Z">, (9 : i8)>{{$}}
  %1 = hw.param.value i0 = #hw.param.expr.and<#hw.param.decl.ref<"Z">, 9 : i8, #hw.param.verbatim<"x"> : i32>
  // CHECK-NEXT: hw.param.value i8 = (#hw.param.expr.add<#hw.param.verbatim<"a"> : i8, #hw.param.verbatim<"b">> : none){{$}}
  %2 = hw.param.value i8 = #hw.param.expr.add<#hw.param.verbatim<"b">, #hw.param.verbatim<"a"> : i8> : none
}

// Outside a module there is nothing to check a value against, which may be
// any attribute.
// CHECK: hw.param.value i32 = #hw.param.decl.ref<"unknown">
%0 = hw.param.value i32 = #hw.param.decl.ref<"unknown">
// CHECK-NEXT: hw.param.value !hw.array<2xi8> = (dense<1> : tensor<2xi8>)
%1 = "hw.param.value"() <{value = dense<1> : tensor<2xi8>}> : () -> !hw.array<2xi8>
// CHECK-NEXT: hw.param.value !hw.array<2xi8> = (sparse<1, 5> : tensor<2xi8>)
%2 = "hw.param.value"() <{value = sparse<1, 5> : tensor<2xi8>}> : () -> !hw.array<2xi8>
