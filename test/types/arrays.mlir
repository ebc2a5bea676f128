// RUN: sarnic-opt %s --verify-roundtrip | sarnic-opt | FileCheck %s

// An element of this dialect is read with or without its prefix and printed
// without.
// CHECK: @elements(
// CHECK-SAME: !hw.array<2xarray<3xi1>>,
// CHECK-SAME: !hw.array<2xuarray<3xenum<A>>>,
// CHECK-SAME: !hw.uarray<2xstruct<a: !hw.array<1xi1>>>,
// CHECK-SAME: !hw.uarray<2xunion<a: i1>>,
// CHECK-SAME: !hw.inout<typealias<@pkg::@word, i16>>,
// CHECK-SAME: !hw.inout<int<#hw.param.decl.ref<"W">>>)
func.func private @elements(
  !hw.array<2x!hw.array<3xi1>>,
  !hw.array<2 x uarray<3 x !hw.enum<A>>>,
  !hw.uarray<2x!hw.struct<a: !hw.array<1xi1>>>,
  !hw.uarray<2x!hw.union<a: i1>>,
  !hw.inout<!hw.typealias<@pkg::@word, i16>>,
  !hw.inout<!hw.int<#hw.param.decl.ref<"W">>>)

// CHECK: @no_hardware_values(!hw.array<2xstring>, !hw.array<2xmodty<input a : i1>>, !hw.array<2xf32>)
func.func private @no_hardware_values(
  !hw.array<2x!hw.string>, !hw.array<2x!hw.modty<input a : i1>>, !hw.array<2xf32>)

// CHECK: @parametric_size(
// CHECK-SAME: !hw.array<#hw.param.decl.ref<"N">xi8>,
// CHECK-SAME: !hw.uarray<#hw.param.expr.add<#hw.param.decl.ref<"N">, 1>xarray<2xi1>>,
// CHECK-SAME: !hw.array<6xi8>)
func.func private @parametric_size(
  !hw.array<#hw.param.decl.ref<"N">xi8>,
  !hw.uarray<#hw.param.expr.add<1, #hw.param.decl.ref<"N">> x array<2xi1>>,
  !hw.array<#hw.param.expr.mul<2, 3>xi8>)

// A size of zero is not the start of a hexadecimal number.
// CHECK: @zero_size(!hw.array<0xarray<2xi1>>, !hw.array<0xf32>, !hw.array<0xi8>, !hw.array<16xi8>)
func.func private @zero_size(
  !hw.array<0x!hw.array<2xi1>>, !hw.array<0 x f32>, !hw.array<0xi8>, !hw.array<0x10xi8>)

// The top half of the sizes is printed as negative numbers.
// CHECK: @huge_size(!hw.array<-2xi1>, !hw.array<-9223372036854775808xi1>)
func.func private @huge_size(
  !hw.array<18446744073709551614xi1>, !hw.array<9223372036854775808xi1>)

// A size of another type than i64, which only builders make, is written with
// its type.
// CHECK: @typed_size(
// CHECK-SAME: !hw.array<(3 : i32)xi8>,
// CHECK-SAME: !hw.uarray<(true)xi8>,
// CHECK-SAME: !hw.array<(#hw.param.decl.ref<"N"> : i32)xarray<(-1 : si8)xi1>>,
// CHECK-SAME: !hw.array<(#hw.param.expr.add<#hw.param.decl.ref<"N">, 1> : i32)xi8>,
// CHECK-SAME: !hw.uarray<(#hw.param.decl.ref<"N"> : none)xi8>,
// CHECK-SAME: !hw.array<5xi8>)
func.func private @typed_size(
  !hw.array<(3 : i32)xi8>,
  !hw.uarray<(true) x i8>,
  !hw.array<(#hw.param.decl.ref<"N"> : i32)x!hw.array<(-1 : si8)xi1>>,
  !hw.array<(#hw.param.expr.add<1, #hw.param.decl.ref<"N">> : i32)xi8>,
  !hw.uarray<(#hw.param.decl.ref<"N">)xi8>,
  !hw.array<(5 : i64)xi8>)
