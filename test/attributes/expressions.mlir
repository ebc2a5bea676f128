// RUN: sarnic-opt %s --verify-roundtrip | sarnic-opt | FileCheck %s

#A = #hw.param.decl.ref<"A"> : i32
#AB = #hw.param.decl.ref<"AB"> : i32
#B = #hw.param.decl.ref<"B"> : i32
#C = #hw.param.decl.ref<"C"> : i32
#D = #hw.param.decl.ref<"D"> : i32

// CHECK-LABEL: @constants
module @constants attributes {test.cases = [
  // CHECK-SAME: [6 : i32,
  #hw.param.expr.add<1, 2, 3> : i32,
  // CHECK-SAME: {{^}} 16 : i8,
  #hw.param.expr.mul<16, 17> : i8,
  // CHECK-SAME: {{^}} -128 : i8, -128 : i8, 0 : i8, -79 : i8, 51 : i8,
  #hw.param.expr.mul<-128, 3> : i8, #hw.param.expr.mul<64, -6> : i8,
  #hw.param.expr.mul<-128, -128> : i8, #hw.param.expr.mul<-7, 9, -5, 3> : i8,
  #hw.param.expr.mul<-3, -17> : i8,
  // A product in millions of bits takes no longer than its significant bits.
  // CHECK-SAME: {{^}} -51 : i8000000, -51 : i8000000,
  #hw.param.expr.mul<-3, 17> : i8000000, #hw.param.expr.mul<-1, 51> : i8000000,
  // A constant far longer than those it comes from, which would take minutes
  // to print in millions of bits, is not folded.
  // CHECK-SAME: {{^}} #hw.param.expr.and<#hw.param.expr.mul<#hw.param.expr.divu<-1, 3>, #hw.param.expr.divu<-1, 5>>, 1> : i8000000,
  #hw.param.expr.and<#hw.param.expr.mul<#hw.param.expr.divu<-1, 3>, #hw.param.expr.divu<-1, 5>>, 1> : i8000000,
  // CHECK-SAME: {{^}} #hw.param.expr.shl<1, 1048575> : i1048576, #hw.param.expr.shl<#hw.param.decl.ref<"A">, 1048575> : i1048576, #hw.param.expr.shru<-1, 1> : i1048576,
  #hw.param.expr.shl<1, 1048575> : i1048576, #hw.param.expr.shl<#hw.param.decl.ref<"A">, 1048575> : i1048576,
  #hw.param.expr.shru<-1, 1> : i1048576,
  // Short constants, and those no longer than they are folded from, are.
  // CHECK-SAME: {{^}} 3221225472 : i1048576, 18446744073709551616 : i8000000,
  #hw.param.expr.shl<3, 30> : i1048576, #hw.param.expr.mul<4294967296, 4294967296> : i8000000,
  // CHECK-SAME: {{^}} 1023 : i1048576, 0 : i1048576, 1048576 : i1048576,
  #hw.param.expr.shru<-1, 1048566> : i1048576, #hw.param.expr.divs<-1, 3> : i1048576,
  #hw.param.expr.clog2<-1> : i1048576,
  // In a narrower type the same constants are folded.
  // CHECK-SAME: {{^}} 1 : i4096, 5846006549323611672814739330865132078623730171904 : i4096,
  #hw.param.expr.and<#hw.param.expr.mul<#hw.param.expr.divu<-1, 3>, #hw.param.expr.divu<-1, 5>>, 1> : i4096,
  #hw.param.expr.shl<1, 162> : i4096,
  // CHECK-SAME: {{^}} 8 : i32,
  #hw.param.expr.and<12, 10> : i32,
  // CHECK-SAME: {{^}} 14 : i32,
  #hw.param.expr.or<12, 10> : i32,
  // CHECK-SAME: {{^}} 6 : i32,
  #hw.param.expr.xor<12, 10> : i32,
  // CHECK-SAME: {{^}} 12 : i32,
  #hw.param.expr.shl<3, 2> : i32,
  // CHECK-SAME: {{^}} 124 : i8,
  #hw.param.expr.shru<-8, 1> : i8,
  // CHECK-SAME: {{^}} -4 : i32,
  #hw.param.expr.shrs<-8, 1> : i32,
  // CHECK-SAME: {{^}} 124 : i8,
  #hw.param.expr.divu<-7, 2> : i8,
  // CHECK-SAME: {{^}} -3 : i32,
  #hw.param.expr.divs<-7, 2> : i32,
  // CHECK-SAME: {{^}} 1 : i32,
  #hw.param.expr.modu<-7, 4> : i32,
  // CHECK-SAME: {{^}} -3 : i32]
  #hw.param.expr.mods<-7, 4> : i32
]} {}

// CHECK-LABEL: @limits
module @limits attributes {test.cases = [
  // CHECK-SAME: [0 : i32,
  #hw.param.expr.shl<1, 32> : i32,
  // CHECK-SAME: {{^}} 0 : i32,
  #hw.param.expr.shl<#A, 32> : i32,
  // CHECK-SAME: {{^}} 0 : i32,
  #hw.param.expr.shru<-1, 32> : i32,
  // CHECK-SAME: {{^}} -1 : i32,
  #hw.param.expr.shrs<-8, -1> : i32,
  // CHECK-SAME: {{^}} -128 : i8,
  #hw.param.expr.divs<-128, -1> : i8,
  // CHECK-SAME: {{^}} 18446744073709551614 : i128,
  #hw.param.expr.add<9223372036854775807, 9223372036854775807> : i128,
  // CHECK-SAME: {{^}} 12 : index]
  #hw.param.expr.mul<3, 4> : index
]} {}

// CHECK-LABEL: @zero_width
module @zero_width attributes {test.cases = [
  // CHECK-SAME: [0 : i0,
  #hw.param.expr.add<0, 0> : i0,
  // CHECK-SAME: {{^}} 0 : i0,
  #hw.param.expr.and<#hw.param.decl.ref<"A">, 0> : i0,
  // CHECK-SAME: {{^}} 0 : i0,
  #hw.param.expr.shl<0, 0> : i0,
  // CHECK-SAME: {{^}} 0 : i0]
  #hw.param.expr.clog2<0> : i0
]} {}

// CHECK-LABEL: @division_by_zero
module @division_by_zero attributes {test.cases = [
  // CHECK-SAME: [#hw.param.expr.divu<1, 0> : i32,
  #hw.param.expr.divu<1, 0> : i32,
  // CHECK-SAME: {{^}} #hw.param.expr.divs<1, 0> : i32,
  #hw.param.expr.divs<1, 0> : i32,
  // CHECK-SAME: {{^}} #hw.param.expr.modu<1, 0> : i32,
  #hw.param.expr.modu<1, 0> : i32,
  // CHECK-SAME: {{^}} #hw.param.expr.mods<1, 0> : i32]
  #hw.param.expr.mods<1, 0> : i32
]} {}

// CHECK-LABEL: @clog2
module @clog2 attributes {test.cases = [
  // CHECK-SAME: [0 : i32,
  #hw.param.expr.clog2<0> : i32,
  // CHECK-SAME: {{^}} 0 : i32,
  #hw.param.expr.clog2<1> : i32,
  // CHECK-SAME: {{^}} 2 : i32,
  #hw.param.expr.clog2<4> : i32,
  // CHECK-SAME: {{^}} 3 : i32,
  #hw.param.expr.clog2<5> : i32,
  // CHECK-SAME: {{^}} 32 : i32]
  #hw.param.expr.clog2<-1> : i32
]} {}

// CHECK-LABEL: @identities
module @identities attributes {test.cases = [
  // CHECK-SAME: [#hw.param.decl.ref<"A"> : i32,
  #hw.param.expr.add<1, #A, -1> : i32,
  // CHECK-SAME: {{^}} #hw.param.decl.ref<"A"> : i32,
  #hw.param.expr.mul<#A, 1> : i32,
  // CHECK-SAME: {{^}} #hw.param.decl.ref<"A"> : i32,
  #hw.param.expr.and<#A, -1> : i32,
  // CHECK-SAME: {{^}} #hw.param.decl.ref<"A"> : i32,
  #hw.param.expr.or<#A, 0> : i32,
  // CHECK-SAME: {{^}} #hw.param.decl.ref<"A"> : i32,
  #hw.param.expr.xor<#A, 0> : i32,
  // CHECK-SAME: {{^}} #hw.param.decl.ref<"A"> : i32,
  #hw.param.expr.shl<#A, 0> : i32,
  // CHECK-SAME: {{^}} #hw.param.decl.ref<"A"> : i32,
  #hw.param.expr.shrs<#A, 0> : i32,
  // CHECK-SAME: {{^}} #hw.param.decl.ref<"A"> : i32]
  #hw.param.expr.divu<#A, 1> : i32
]} {}

// CHECK-LABEL: @absorbing
module @absorbing attributes {test.cases = [
  // CHECK-SAME: [0 : i32,
  #hw.param.expr.mul<#A, 0> : i32,
  // CHECK-SAME: {{^}} 0 : i32,
  #hw.param.expr.and<#A, 0> : i32,
  // CHECK-SAME: {{^}} -1 : i32,
  #hw.param.expr.or<#A, -1> : i32,
  // CHECK-SAME: {{^}} 0 : i32]
  #hw.param.expr.mods<#A, 1> : i32
]} {}

// There are no powers, no idempotence and no cancellation.
// CHECK-LABEL: @unchanged
module @unchanged attributes {test.cases = [
  // CHECK-SAME: [#hw.param.expr.mul<#hw.param.decl.ref<"A">, #hw.param.decl.ref<"A">> : i32,
  #hw.param.expr.mul<#A, #A> : i32,
  // CHECK-SAME: {{^}} #hw.param.expr.and<#hw.param.decl.ref<"A">, #hw.param.decl.ref<"A">> : i32,
  #hw.param.expr.and<#A, #A> : i32,
  // CHECK-SAME: {{^}} #hw.param.expr.xor<#hw.param.decl.ref<"A">, #hw.param.decl.ref<"A">, -1> : i32,
  #hw.param.expr.xor<#A, #A, -1> : i32,
  // CHECK-SAME: {{^}} #hw.param.expr.shl<1, #hw.param.decl.ref<"A">> : i32,
  #hw.param.expr.shl<1, #A> : i32,
  // CHECK-SAME: {{^}} #hw.param.expr.divs<#hw.param.decl.ref<"B">, #hw.param.decl.ref<"A">> : i32]
  #hw.param.expr.divs<#B, #A> : i32
]} {}

// CHECK-LABEL: @flattening
module @flattening attributes {test.cases = [
  // CHECK-SAME: [#hw.param.expr.add<#hw.param.decl.ref<"A">, #hw.param.decl.ref<"B">, #hw.param.decl.ref<"C">, #hw.param.decl.ref<"D">, 3> : i32]
  #hw.param.expr.add<#hw.param.expr.add<#D, 1>, #C, #hw.param.expr.add<#B, #A, 2>> : i32
]} {}

// Kinds order first; expressions by opcode name, then the longer, then by
// operands.
// CHECK-LABEL: @order
module @order attributes {test.cases = [
  // CHECK-SAME: [#hw.param.expr.xor<#hw.param.expr.clog2<#hw.param.decl.ref<"A">>, #hw.param.verbatim<"x">, #hw.param.verbatim<"y">, #hw.param.decl.ref<"A">, #hw.param.decl.ref<"AB">, #hw.param.decl.ref<"B">, 1> : i32,
  #hw.param.expr.xor<1, #B, #AB, #A, #hw.param.verbatim<"y">, #hw.param.verbatim<"x">, #hw.param.expr.clog2<#A>> : i32,
  // CHECK-SAME: {{^}} #hw.param.expr.xor<#hw.param.expr.and<#hw.param.decl.ref<"A">, #hw.param.decl.ref<"B">>, #hw.param.expr.mul<#hw.param.decl.ref<"A">, #hw.param.decl.ref<"B">>> : i32,
  #hw.param.expr.xor<#hw.param.expr.mul<#A, #B>, #hw.param.expr.and<#A, #B>> : i32,
  // CHECK-SAME: {{^}} #hw.param.expr.xor<#hw.param.expr.or<#hw.param.decl.ref<"B">, #hw.param.decl.ref<"C">, #hw.param.decl.ref<"D">>, #hw.param.expr.or<#hw.param.decl.ref<"A">, #hw.param.decl.ref<"B">>, #hw.param.expr.or<#hw.param.decl.ref<"A">, #hw.param.decl.ref<"C">>> : i32]
  #hw.param.expr.xor<#hw.param.expr.or<#A, #C>, #hw.param.expr.or<#A, #B>, #hw.param.expr.or<#B, #C, #D>> : i32
]} {}

// CHECK-LABEL: @like_terms
module @like_terms attributes {test.cases = [
  // CHECK-SAME: [#hw.param.expr.add<#hw.param.expr.mul<#hw.param.decl.ref<"A">, 2>, 3> : i32,
  #hw.param.expr.add<#A, 1, #A, 2> : i32,
  // CHECK-SAME: {{^}} 0 : i32,
  #hw.param.expr.add<#hw.param.expr.mul<#A, 3>, #hw.param.expr.mul<#A, -3>> : i32,
  // CHECK-SAME: {{^}} #hw.param.expr.add<#hw.param.expr.mul<#hw.param.decl.ref<"A">, #hw.param.decl.ref<"B">, 3>, #hw.param.expr.mul<#hw.param.decl.ref<"C">, 5>> : i32]
  #hw.param.expr.add<#hw.param.expr.mul<#A, #B, 2>, #C, #hw.param.expr.mul<#B, #A>, #hw.param.expr.shl<#C, 2>> : i32
]} {}

// CHECK-LABEL: @distribution
module @distribution attributes {test.cases = [
  // CHECK-SAME: [#hw.param.expr.add<#hw.param.expr.mul<#hw.param.decl.ref<"A">, 4>, 4> : i32,
  #hw.param.expr.mul<#hw.param.expr.add<#A, 1>, 4> : i32,
  // CHECK-SAME: {{^}} #hw.param.expr.add<#hw.param.expr.mul<#hw.param.decl.ref<"A">, #hw.param.decl.ref<"A">>, -1> : i32]
  #hw.param.expr.mul<#hw.param.expr.add<#A, 1>, #hw.param.expr.add<#A, -1>> : i32
]} {}

// Joined strings have no type. Concatenations are neither flattened nor sorted.
// CHECK-LABEL: @strings
module @strings attributes {test.cases = [
  // CHECK-SAME: ["ab",
  #hw.param.expr.str.concat<"a", "b"> : i32,
  // CHECK-SAME: {{^}} #hw.param.decl.ref<"A"> : i32,
  #hw.param.expr.str.concat<#A> : i32,
  // CHECK-SAME: {{^}} #hw.param.expr.str.concat<#hw.param.decl.ref<"B">, ("ab" : none), #hw.param.decl.ref<"A">, ("c" : none)> : i32,
  #hw.param.expr.str.concat<#B, "a", "b", #A, "c"> : i32,
  // CHECK-SAME: {{^}} #hw.param.expr.str.concat<"a", #hw.param.expr.str.concat<#hw.param.decl.ref<"A">, "b">> : i32]
  #hw.param.expr.str.concat<"a", #hw.param.expr.str.concat<#A, "b">> : i32
]} {}

// An expression without a type has none, and its operands are written with
// their own.
// CHECK-LABEL: @untyped
module @untyped attributes {test.cases = [
  // CHECK-SAME: [#hw.param.expr.str.concat<"ab", #hw.param.decl.ref<"A"> : i32, "c", 1 : i8, #hw.param.decl.ref<"V">>,
  #hw.param.expr.str.concat<"a", "b", #A, "c" : i8, 1 : i8, #hw.param.decl.ref<"V"> : none>,
  // CHECK-SAME: {{^}} #hw.param.decl<"S": none = #hw.param.expr.str.concat<"ab", #hw.param.decl.ref<"A"> : i32>>,
  #hw.param.decl<"S": none = #hw.param.expr.str.concat<"a", "b", #A> : none>,
  // CHECK-SAME: {{^}} #hw.param.expr.add<#hw.param.verbatim<"a"> : i8, #hw.param.verbatim<"b">>,
  #hw.param.expr.add<#hw.param.verbatim<"b">, #hw.param.verbatim<"a"> : i8> : none,
  // CHECK-SAME: {{^}} #hw.param.decl<"P": none = #hw.param.expr.add<#hw.param.verbatim<"a"> : i8, #hw.param.verbatim<"b">>>]
  #hw.param.decl<"P": none = #hw.param.expr.add<#hw.param.verbatim<"b">, #hw.param.verbatim<"a"> : i8>>
]} {}

// An operand is written in parentheses with its type where it differs from the
// one that it would be read with.
// CHECK-LABEL: @operand_types
module @operand_types attributes {test.cases = [
  // CHECK-SAME: [#hw.param.expr.add<#hw.param.decl.ref<"A">, (#hw.param.decl.ref<"A"> : none)> : i32,
  #hw.param.expr.add<#A, #hw.param.decl.ref<"A"> : none> : i32,
  // CHECK-SAME: {{^}} #hw.param.expr.add<#hw.param.verbatim<"x">, (#hw.param.verbatim<"x"> : none)> : i32,
  #hw.param.expr.add<#hw.param.verbatim<"x"> : i32, (#hw.param.verbatim<"x">)> : i32,
  // CHECK-SAME: {{^}} #hw.param.expr.str.concat<#hw.param.decl.ref<"A">, ("ab" : none)> : i32,
  #hw.param.expr.str.concat<#A, "a", "b"> : i32,
  // CHECK-SAME: {{^}} #hw.param.expr.add<#hw.param.verbatim<"x">, (1099511627776 : i64)> : i32,
  #hw.param.expr.add<#hw.param.verbatim<"x"> : i32, 1099511627776 : i64> : i32,
  // CHECK-SAME: {{^}} #hw.param.expr.divu<#hw.param.decl.ref<"A">, (#hw.param.expr.and<#hw.param.decl.ref<"A">, 3> : i8)> : i32,
  #hw.param.expr.divu<#A, #hw.param.expr.and<#hw.param.decl.ref<"A">, 3> : i8> : i32,
  // CHECK-SAME: {{^}} #hw.param.expr.xor<#hw.param.expr.and<#hw.param.decl.ref<"A">, 3>, (#hw.param.decl.ref<"B"> : i32)> : i8,
  #hw.param.expr.xor<#hw.param.expr.and<#hw.param.decl.ref<"A">, 3> : i8, #hw.param.decl.ref<"B"> : i32> : i8,
  // CHECK-SAME: {{^}} #hw.param.expr.mul<(#hw.param.decl.ref<"A"> : i32), 1099511627776> : i64,
  #hw.param.expr.mul<1099511627776 : i64, #A> : i64,
  // CHECK-SAME: {{^}} #hw.param.expr.add<(#hw.param.decl.ref<"A"> : i32), (#hw.param.decl.ref<"B"> : i32)> : i64,
  #hw.param.expr.add<0 : i64, #A, #B> : i64,
  // A bit reads as a bit, but is written like any other number.
  // CHECK-SAME: {{^}} #hw.param.expr.str.concat<#hw.param.decl.ref<"A">, ("a:\22>" : i8), (true), (2.500000e+00 : f16)> : i32]
  #hw.param.expr.str.concat<#A, "a:\">" : i8, true, 2.5 : f16> : i32
]} {}

// A written type is the expression's, wherever its first operand goes and
// whatever identity it has.
// CHECK-LABEL: @written_types
module @written_types attributes {test.cases = [
  // CHECK-SAME: [#hw.param.expr.add<#hw.param.expr.mul<#hw.param.decl.ref<"A">, #hw.param.decl.ref<"B">, 3>, (#hw.param.decl.ref<"C"> : f32), (#hw.param.decl.ref<"C"> : f32), 2> : i32,
  #hw.param.expr.add<#hw.param.expr.mul<#A, #B, 2>, #hw.param.decl.ref<"C"> : f32, #hw.param.expr.mul<#B, #A>, #hw.param.expr.add<#hw.param.decl.ref<"C"> : f32, 2>> : i32,
  // CHECK-SAME: {{^}} #hw.param.expr.mul<(#hw.param.verbatim<"A"> : si8), (1099511627776 : i65)> : i1,
  #hw.param.expr.mul<1099511627776 : i65, #hw.param.verbatim<"A"> : si8> : i1,
  // CHECK-SAME: {{^}} #hw.param.expr.or<(#hw.param.verbatim<"C"> : i64), #hw.param.decl.ref<"B">> : i0,
  #hw.param.expr.or<#hw.param.verbatim<"C"> : i64, #hw.param.decl.ref<"B">> : i0,
  // CHECK-SAME: {{^}} #hw.param.expr.and<(#hw.param.verbatim<"x"> : i32), #hw.param.decl.ref<"A">, (9 : i8)> : i0,
  #hw.param.expr.and<#hw.param.decl.ref<"A">, 9 : i8, #hw.param.verbatim<"x"> : i32> : i0,
  // CHECK-SAME: {{^}} #hw.param.expr.mul<(#hw.param.verbatim<"x"> : i32), #hw.param.decl.ref<"A">, (9 : i8)> : i1,
  #hw.param.expr.mul<#hw.param.decl.ref<"A">, 9 : i8, #hw.param.verbatim<"x"> : i32> : i1,
  // Like terms merge into a product of the sum's type, which wraps as the sum
  // does, and a sum that merges into one product keeps its type too.
  // CHECK-SAME: {{^}} #hw.param.expr.add<#hw.param.expr.mul<(#hw.param.decl.ref<"A"> : i8), 2>, 1> : i32,
  #hw.param.expr.add<#hw.param.decl.ref<"A"> : i8, 1, #hw.param.decl.ref<"A"> : i8> : i32,
  // CHECK-SAME: {{^}} #hw.param.expr.mul<(#hw.param.decl.ref<"N"> : i8), 2> : i64,
  #hw.param.expr.add<#hw.param.decl.ref<"N"> : i8, #hw.param.decl.ref<"N"> : i8> : i64,
  // CHECK-SAME: {{^}} #hw.param.expr.add<(#hw.param.decl.ref<"M"> : i8), (#hw.param.decl.ref<"N"> : i8)> : i64,
  #hw.param.expr.add<#hw.param.decl.ref<"N"> : i8, #hw.param.decl.ref<"M"> : i8> : i64,
  // An operation of another type wraps at its own width, so it is neither
  // flattened nor multiplied out, and what is left of a sum is not retyped.
  // CHECK-SAME: {{^}} #hw.param.expr.add<(#hw.param.expr.add<#hw.param.decl.ref<"A">, 1> : i8), #hw.param.decl.ref<"B">> : i32,
  #hw.param.expr.add<#hw.param.expr.add<#hw.param.decl.ref<"A">, 1> : i8, #B> : i32,
  // CHECK-SAME: {{^}} #hw.param.expr.mul<(#hw.param.expr.add<#hw.param.decl.ref<"A">, 1> : i8), 3> : i32,
  #hw.param.expr.mul<#hw.param.expr.add<#hw.param.decl.ref<"A">, 1> : i8, 3> : i32,
  // CHECK-SAME: {{^}} #hw.param.expr.add<(#hw.param.decl.ref<"A"> : i8)> : i64,
  #hw.param.expr.add<#hw.param.decl.ref<"A"> : i8, 0> : i64,
  // CHECK-SAME: {{^}} #hw.param.expr.shru<(#hw.param.decl.ref<"A"> : i8), 0> : i64,
  #hw.param.expr.shru<#hw.param.decl.ref<"A"> : i8, 0> : i64,
  // A constant of another type is folded where the expression's type holds
  // its number, read alike signed and unsigned, and is left alone otherwise.
  // CHECK-SAME: {{^}} 300 : i16,
  #hw.param.expr.add<200 : ui8, 100> : i16,
  // CHECK-SAME: {{^}} #hw.param.expr.add<(-56 : i8), 100> : i16,
  #hw.param.expr.add<-56 : i8, 100> : i16,
  // CHECK-SAME: {{^}} #hw.param.expr.mul<#hw.param.decl.ref<"W">, (4294967295 : ui32)> : i32,
  #hw.param.expr.mul<#hw.param.decl.ref<"W">, 4294967295 : ui32> : i32,
  // CHECK-SAME: {{^}} #hw.param.expr.str.concat<("ab" : none), #hw.param.decl.ref<"A">> : i32]
  #hw.param.expr.str.concat<"a", "b", #A> : i32
]} {}

// CHECK-LABEL: @not_integers
module @not_integers attributes {test.cases = [
  // CHECK-SAME: [#hw.param.expr.add<2.000000e+00, 1.000000e+00> : f32,
  #hw.param.expr.add<2.000000e+00, 1.000000e+00> : f32,
  // CHECK-SAME: {{^}} #hw.param.expr.add<#hw.param.decl.ref<"A">, #hw.param.decl.ref<"A">> : f32,
  #hw.param.expr.add<#hw.param.decl.ref<"A">, #hw.param.decl.ref<"A">> : f32,
  // CHECK-SAME: {{^}} #hw.param.expr.mul<"b", 0, "a"> : i32,
  #hw.param.expr.mul<"b", 0, "a"> : i32,
  // CHECK-SAME: {{^}} #hw.param.expr.shl<"a", 1> : i32,
  #hw.param.expr.shl<"a", 1> : i32,
  // CHECK-SAME: {{^}} #hw.param.expr.clog2<"a"> : i32]
  #hw.param.expr.clog2<"a"> : i32
]} {}
