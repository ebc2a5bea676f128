// RUN: sarnic-opt %s --verify-roundtrip | sarnic-opt | FileCheck %s

// A width reads its value as unsigned.
// CHECK: @constant_width(i0, i8, i16777215, i3, i200, i1)
func.func private @constant_width(
  !hw.int<0>, !hw.int<8>, !hw.int<16777215>, !hw.int<#hw.param.expr.clog2<5>>,
  !hw.int<(200 : i8)>, !hw.int<true>)

// CHECK: @parametric_width(
// CHECK-SAME: !hw.int<#hw.param.decl.ref<"W">>,
// CHECK-SAME: !hw.int<#hw.param.verbatim<"`W">>,
// CHECK-SAME: !hw.int<#hw.param.expr.mul<#hw.param.decl.ref<"W">, 8>>)
func.func private @parametric_width(
  !hw.int<#hw.param.decl.ref<"W"> : i32>,
  !hw.int<#hw.param.verbatim<"`W">>,
  !hw.int<#hw.param.expr.shl<#hw.param.decl.ref<"W">, 3>>)

// A width of another type than i32 is written with its type.
// CHECK: @typed_width(
// CHECK-SAME: !hw.int<(#hw.param.decl.ref<"W"> : i64)>,
// CHECK-SAME: !hw.int<(#hw.param.verbatim<"`W"> : none)>,
// CHECK-SAME: !hw.int<#hw.param.decl.ref<"W">>,
// CHECK-SAME: i8)
func.func private @typed_width(
  !hw.int<(#hw.param.decl.ref<"W"> : i64)>,
  !hw.int<(#hw.param.verbatim<"`W">)>,
  !hw.int<(#hw.param.decl.ref<"W"> : i32)>,
  !hw.int<(8 : i64)>)

// CHECK: @string(!hw.string)
func.func private @string(!hw.string)

// CHECK: @alias(!hw.typealias<@pkg::@outer, !hw.typealias<@pkg::@"in ner", i8>>)
func.func private @alias(!hw.typealias<@pkg::@outer, !hw.typealias<@pkg::@"in ner", i8>>)

// An empty name is quoted, wherever the alias stands.
// CHECK: @empty_names(!hw.typealias<@""::@t, i3>, !hw.typealias<@s::@"", i8>,
// CHECK-SAME: !hw.array<2xtypealias<@""::@"", i1>>, !hw.typealias<@""::@a::@"", i2>)
func.func private @empty_names(!hw.typealias<@""::@t, i3>, !hw.typealias<@s::@"", i8>,
    !hw.array<2x!hw.typealias<@""::@"", i1>>, !hw.typealias<@""::@a::@"", i2>)
