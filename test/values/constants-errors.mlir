// RUN: sarnic-opt %s --split-input-file --verify-diagnostics

// expected-error @below {{invalid kind of attribute specified}}
hw.constant "42"

// -----

// expected-error @below {{attribute 'value' occurs more than once}}
hw.constant 0 : i8 {value = 1 : i8}

// -----

// expected-error @below {{result #0 must be a signless integer bitvector, but got 'si8'}}
hw.constant 42 : si8

// -----

// This message has no prefix.
// expected-error-re @below {{{{^}}hw.constant attribute bitwidth doesn't match return type}}
"hw.constant"() <{value = 5 : i8}> : () -> i16

// -----

// expected-error @below {{result must be a builtin integer, but got '!hw.typealias<@pkg::@byte, i8>'}}
"hw.constant"() <{value = 5 : i8}> : () -> !hw.typealias<@pkg::@byte, i8>

// -----

// expected-error @below {{result must be a builtin integer, but got '!hw.int<}}
"hw.constant"() <{value = 5 : i8}> : () -> !hw.int<#hw.param.decl.ref<"W">>

// -----

// expected-error @below {{invalid kind of type specified}}
hw.aggregate_constant [] : i8

// -----

// expected-error @below {{result #0 must be an ArrayType or StructType, but got 'i8'}}
"hw.aggregate_constant"() <{fields = []}> : () -> i8

// -----

// expected-error @below {{op array attribute (3) has wrong size for struct constant (2)}}
hw.aggregate_constant [true, true, true] : !hw.struct<a: i1, b: i1>

// -----

// expected-error @below {{op array attribute (1) has wrong size for unpacked array constant (2)}}
hw.aggregate_constant [true] : !hw.uarray<2xi1>

// -----

// expected-error @below {{op array attribute (1) has wrong size for array constant (18446744073709551615)}}
hw.aggregate_constant [true] : !hw.array<#hw.param.decl.ref<"N">xi1>

// -----

// expected-error @below {{op expected array attribute for constant of type '!hw.struct<a: i1>'}}
hw.aggregate_constant [true] : !hw.array<1xtypealias<@pkg::@s, !hw.struct<a: i1>>>

// -----

// expected-error @below {{op expected string attribute for constant of type '!hw.enum<A>'}}
hw.aggregate_constant [0] : !hw.array<1xenum<A>>

// -----

// The first bad entry ends the check.
// expected-error @below {{op expected integer attribute for constant of type 'i8'}}
hw.aggregate_constant ["x", 1 : i4] : !hw.array<2xi8>

// -----

// expected-error @below {{'hw.aggregate_constant' op hw.constant attribute bitwidth doesn't match return type}}
hw.aggregate_constant [true, [1 : i8, 1 : i4]] : !hw.struct<a: i1, b: !hw.array<2xi8>>

// -----

// expected-error @below {{op typed attr doesn't match the return type '!hw.union<a: i8>'}}
hw.aggregate_constant [1 : i8] : !hw.array<1xunion<a: i8>>

// -----

// expected-error @below {{op unknown element type '!hw.union<a: i8>'}}
hw.aggregate_constant [[1 : i8]] : !hw.array<1xunion<a: i8>>

// -----

// expected-error @below {{result #0 must be a known primitive element, but got '!hw.string'}}
hw.param.value !hw.string = "text"

// -----

hw.module @m() {
  // expected-error @below {{op invalid parameter value []}}
  hw.param.value i8 = []
}

// -----

// expected-note @below {{module declared here}}
hw.module @m<W: i32>() {
  // expected-error @below {{op parameter "W" used with type 'i8'; should have type 'i32'}}
  hw.param.value i8 = #hw.param.decl.ref<"W">
}

// -----

// expected-note @below {{module declared here}}
hw.module @m(in %clk : i1) {
  hw.triggered posedge %clk {
    // expected-error @below {{op use of unknown parameter "W"}}
    hw.param.value i32 = #hw.param.decl.ref<"W">
  }
}
