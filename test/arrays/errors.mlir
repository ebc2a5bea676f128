// RUN: sarnic-opt %s --split-input-file --verify-diagnostics

!a0 = !hw.array<0xi8>
hw.module @m() {
  // expected-error @below {{Cannot construct an array of length 0}}
  %0 = hw.array_create : i8 -> !a0
}

// -----

!a3 = !hw.array<3xi8>
hw.module @m(in %x: i8) {
  // expected-error @below {{result type '!hw.array<3xi8>' does not hold 2 elements}}
  %0 = hw.array_create %x, %x : i8 -> !a3
}

// -----

!aN = !hw.array<#hw.param.decl.ref<"N">xi8>
hw.module @m(in %x: i8) {
  // expected-error @below {{does not hold 1 elements}}
  %0 = hw.array_create %x : i8 -> !aN
}

// -----

hw.module @m(in %x: i8) {
  // expected-error @below {{result #0 must be an ArrayType, but got '!hw.uarray<1xi8>'}}
  %0 = hw.array_create %x : i8 -> !hw.uarray<1xi8>
}

// -----

!a2 = !hw.array<2xi8>
hw.module @m(in %x: i8, in %y: i4) {
  // expected-error @below {{requires all operands to have the same type}}
  %0 = "hw.array_create"(%x, %y) : (i8, i4) -> !a2
}

// -----

hw.module @m(in %x: !hw.struct<a: !hw.inout<i8>>) {
  // expected-error @below {{operand #0 must be variadic of a type without inout}}
  %0 = hw.array_create %x : !hw.struct<a: !hw.inout<i8>>
}

// -----

// Without elements an array has no type that the text could give it.
hw.module @m() {
  // expected-error @below {{'hw.array_create' op expected 1 or more operands, but found 0}}
  %0 = "hw.array_create"() : () -> !hw.array<0xi8>
}

// -----

hw.module @m() {
  // expected-error @below {{'hw.array_concat' op expected 1 or more operands, but found 0}}
  %0 = "hw.array_concat"() : () -> !hw.array<0xi8>
}

// -----

!big = !hw.array<9223372036854775807xi8>
hw.module @m(in %a: !big, in %b: !hw.array<3xi8>) {
  // expected-error @below {{the sizes of the parts add up to more than 18446744073709551615 elements}}
  %0 = hw.array_concat %a, %a, %b : !big, !big, !hw.array<3xi8>
}

// -----

!big = !hw.array<9223372036854775807xi8>
!aN = !hw.array<#hw.param.decl.ref<"N">xi8>
hw.module @m(in %a: !big, in %b: !hw.array<3xi8>, in %n: !aN) {
  // expected-error @below {{'hw.array_concat' op the sizes of the parts add up to more than 18446744073709551615 elements}}
  %0 = "hw.array_concat"(%a, %n, %a, %b) : (!big, !aN, !big, !hw.array<3xi8>) -> !hw.array<1xi8>
}

// -----

hw.module @m(in %x: i8) {
  // expected-error @below {{Expected !hw.array type}}
  %0 = hw.array_concat %x, %x : i8, i8
}

// -----

!a2 = !hw.array<2xi8>
hw.module @m(in %a: !a2, in %b: !hw.array<2xi4>) {
  // expected-error @below {{Expected array element type 'i8'}}
  %0 = hw.array_concat %a, %b, %a : !a2, !hw.array<2xi4>, !a2
}

// -----

!a2 = !hw.array<2xi8>
!a3 = !hw.array<3xi8>
hw.module @m(in %a: !a2, in %x: i8) {
  // expected-error @below {{operand #1 must be variadic of an ArrayType, but got 'i8'}}
  %0 = "hw.array_concat"(%a, %x) : (!a2, i8) -> !a3
}

// -----

!a2 = !hw.array<2xi8>
hw.module @m(in %a: !a2, in %i: i1) {
  // expected-error @below {{Expected type}}
  %0 = hw.array_slice %a[%i] : (2) -> !a2
}

// -----

!a2 = !hw.array<2xi8>
hw.module @m(in %x: i8, in %i: i1) {
  // expected-error @below {{Expected !hw.array type}}
  %0 = hw.array_slice %x[%i] : (i8) -> !a2
}

// -----

!a1 = !hw.array<1xi8>
// A single element may be read at an i1, but not sliced.
hw.module @m(in %a: !a1, in %i: i1) {
  // expected-error @below {{ArraySlice: index width must match clog2 of array size}}
  %0 = "hw.array_slice"(%a, %i) : (!a1, i1) -> !a1
}

// -----

!a1 = !hw.array<1xi8>
!aN = !hw.array<#hw.param.decl.ref<"N">xi8>
hw.module @m(in %a: !aN, in %i: !hw.int<#hw.param.decl.ref<"W">>) {
  // expected-error @below {{ArraySlice: index width must match clog2 of array size}}
  %0 = "hw.array_slice"(%a, %i) : (!aN, !hw.int<#hw.param.decl.ref<"W">>) -> !a1
}

// -----

hw.module @m(in %x: i8, in %i: i2) {
  // expected-error @below {{invalid kind of type specified}}
  %0 = hw.array_get %x[%i] : i8, i2
}

// -----

!a4 = !hw.array<4xi8>
hw.module @m(in %a: !a4, in %i: f32, in %x: i8) {
  // expected-error @below {{invalid kind of type specified}}
  %0 = hw.array_inject %a[%i], %x : !a4, f32
}

// -----

!a4 = !hw.array<4xi8>
hw.module @m(in %a: !a4, in %i: si2) {
  // expected-error @below {{operand #1 must be a signless integer bitvector, but got 'si2'}}
  %0 = hw.array_get %a[%i] : !a4, si2
}

// -----

!a4 = !hw.array<4xi8>
hw.module @m(in %a: !a4, in %i: i3) {
  // expected-error @below {{failed to verify that index bit width equals ceil(log2(length(input))), or 0 or 1 if input contains only one element}}
  %0 = hw.array_get %a[%i] : !a4, i3
}

// -----

!aN = !hw.array<#hw.param.decl.ref<"N">xi8>
hw.module @m(in %a: !aN, in %i: !hw.int<#hw.param.decl.ref<"W">>, in %x: i8) {
  // expected-error @below {{failed to verify that index bit width equals ceil(log2(length(input))), or 0 or 1 if input contains only one element}}
  %0 = hw.array_inject %a[%i], %x : !aN, !hw.int<#hw.param.decl.ref<"W">>
}

// -----

!a4 = !hw.array<4xi8>
!byte = !hw.typealias<@pkg::@byte, i8>
// The element is checked exactly, and before the index.
hw.module @m(in %a: !a4, in %i: i3) {
  // expected-error @below {{failed to verify that must match array element type}}
  %0 = "hw.array_get"(%a, %i) : (!a4, i3) -> !byte
}

// -----

!a4 = !hw.array<4xi8>
hw.module @m(in %a: !a4, in %i: i3, in %x: i16) {
  // expected-error @below {{failed to verify that must match array element type}}
  %0 = "hw.array_inject"(%a, %i, %x) : (!a4, i3, i16) -> !a4
}

// -----

!a4 = !hw.array<4xi8>
!quad = !hw.typealias<@pkg::@quad, !hw.array<4xi8>>
hw.module @m(in %a: !a4, in %i: i2, in %x: i16) {
  // expected-error @below {{failed to verify that all of {input, result} have same type}}
  %0 = "hw.array_inject"(%a, %i, %x) : (!a4, i2, i16) -> !quad
}
