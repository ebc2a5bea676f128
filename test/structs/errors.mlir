// RUN: sarnic-opt %s --split-input-file --verify-diagnostics

hw.module @m(in %x: i8) {
  // expected-error @below {{expected !hw.struct type or alias}}
  %0 = hw.struct_create (%x) : i8
}

// -----

!ab = !hw.struct<a: i8, b: i8>
hw.module @m(in %x: i8) {
  // expected-error @below {{number of operands and types do not match: got 1 operands and 2 types}}
  %0 = hw.struct_create (%x) : !ab
}

// -----

!ab = !hw.struct<a: i8, b: i8>
hw.module @m(in %x: i8) {
  // expected-error @below {{structure field count mismatch}}
  %0 = "hw.struct_create"(%x) : (i8) -> !ab
}

// -----

!byte = !hw.typealias<@pkg::@byte, i8>
hw.module @m(in %x: i8) {
  // expected-error @below {{structure field `"b"` type does not match}}
  %0 = "hw.struct_create"(%x, %x) : (i8, i8) -> !hw.struct<a: i8, b: !byte>
}

// -----

!ab = !hw.struct<a: i8, b: i8>
hw.module @m(in %x: !hw.struct<a: !hw.inout<i8>>) {
  // expected-error @below {{operand #0 must be variadic of a type without inout}}
  %0 = "hw.struct_create"(%x) : (!hw.struct<a: !hw.inout<i8>>) -> !ab
}

// -----

hw.module @m(in %x: i8) {
  // expected-error @below {{invalid kind of type specified}}
  %0 = hw.struct_explode %x : i8
}

// -----

hw.module @m(in %s: !hw.struct<a: i8, b: !hw.inout<i8>>) {
  // expected-error @below {{result #1 must be variadic of a type without inout, but got '!hw.inout<i8>'}}
  %0:2 = hw.struct_explode %s : !hw.struct<a: i8, b: !hw.inout<i8>>
}

// -----

!ab = !hw.struct<a: i8, b: i8>
hw.module @m(in %s: !ab) {
  // expected-error @below {{invalid kind of attribute specified}}
  %0 = hw.struct_extract %s[0] : !ab
}

// -----

hw.module @m(in %x: i8) {
  // expected-error @below {{invalid kind of type specified}}
  %0 = hw.struct_inject %x["a"], %x : i8
}

// -----

!named = !hw.typealias<@pkg::@named, !hw.struct<a: i8, b: i8>>
hw.module @m(in %s: !named) {
  // expected-error @below {{field name 'c' not found in aggregate type}}
  %0 = hw.struct_extract %s["c"] : !named
}

// -----

hw.module @m(in %x: i8) {
  // expected-error @below {{operand #0 must be a StructType, but got 'i8'}}
  %0 = "hw.struct_extract"(%x) <{fieldIndex = 0 : i32}> : (i8) -> i8
}

// -----

!ab = !hw.struct<a: i8, b: i8>
hw.module @m(in %s: !ab) {
  // expected-error @below {{attribute 'fieldIndex' failed to satisfy constraint: 32-bit signless integer attribute}}
  %0 = "hw.struct_extract"(%s) <{fieldIndex = 0 : i64}> : (!ab) -> i8
}

// -----

!ab = !hw.struct<a: i8, b: i8>
hw.module @m(in %s: !ab) {
  // expected-error @below {{'hw.struct_extract' op field index 2 exceeds element count of aggregate type}}
  %0 = "hw.struct_extract"(%s) <{fieldIndex = 2 : i32}> : (!ab) -> i8
}

// -----

!ab = !hw.struct<a: i8, b: i8>
hw.module @m(in %s: !ab, in %x: i8) {
  // expected-error @below {{'hw.struct_inject' op field index 4294967295 exceeds element count of aggregate type}}
  %0 = "hw.struct_inject"(%s, %x) <{fieldIndex = -1 : i32}> : (!ab, i8) -> !ab
}

// -----

!ab = !hw.struct<a: i8, b: i8>
hw.module @m(in %s: !ab) {
  // expected-error @below {{type 'i8' of accessed field in aggregate at index 1 does not match expected type 'i4'}}
  %0 = "hw.struct_extract"(%s) <{fieldIndex = 1 : i32}> : (!ab) -> i4
}

// -----

!ab = !hw.struct<a: i8, b: i8>
hw.module @m(in %s: !ab, in %x: i4) {
  // expected-error @below {{type 'i8' of accessed field in aggregate at index 0 does not match expected type 'i4'}}
  %0 = "hw.struct_inject"(%s, %x) <{fieldIndex = 0 : i32}> : (!ab, i4) -> !ab
}

// -----

!ab = !hw.struct<a: i8, b: i8>
!named = !hw.typealias<@pkg::@named, !hw.struct<a: i8, b: i8>>
hw.module @m(in %s: !ab, in %x: i8) {
  // expected-error @below {{failed to verify that all of {input, result} have same type}}
  %0 = "hw.struct_inject"(%s, %x) <{fieldIndex = 0 : i32}> : (!ab, i8) -> !named
}
