// RUN: sarnic-opt %s --split-input-file --verify-diagnostics

hw.module @m(in %x: i8) {
  // expected-error @below {{expected !hw.union type or alias}}
  %0 = hw.union_create "a", %x : i8
}

// -----

!variant = !hw.typealias<@pkg::@variant, !hw.union<a: i8, b: i4>>
hw.module @m(in %x: i8) {
  // expected-error @below {{cannot find union field 'c'}}
  %0 = hw.union_create "c", %x : !variant
}

// -----

!variant = !hw.typealias<@pkg::@variant, !hw.union<a: i8, b: i4>>
hw.module @m(in %x: i8) {
  // expected-error @below {{'hw.union_create' op field index 2 exceeds element count of aggregate type}}
  %0 = "hw.union_create"(%x) <{fieldIndex = 2 : i32}> : (i8) -> !variant
}

// -----

!variant = !hw.typealias<@pkg::@variant, !hw.union<a: i8, b: i4>>
hw.module @m(in %x: i8) {
  // expected-error @below {{type 'i4' of accessed field in aggregate at index 1 does not match expected type 'i8'}}
  %0 = "hw.union_create"(%x) <{fieldIndex = 1 : i32}> : (i8) -> !variant
}

// -----

!ab = !hw.struct<a: i8, b: i8>
hw.module @m(in %s: !ab) {
  // expected-error @below {{invalid kind of type specified}}
  %0 = hw.union_extract %s["a"] : !ab
}

// -----

!variant = !hw.typealias<@pkg::@variant, !hw.union<a: i8, b: i4>>
hw.module @m(in %v: !variant) {
  // expected-error @below {{field name 'c' not found in aggregate type}}
  %0 = hw.union_extract %v["c"] : !variant
}

// -----

// The result type is not inferred before the operand and index are checked.
hw.module @m(in %x: i8) {
  // expected-error @below {{operand #0 must be a UnionType, but got 'i8'}}
  %0 = "hw.union_extract"(%x) <{fieldIndex = 0 : i32}> : (i8) -> i8
}

// -----

!variant = !hw.typealias<@pkg::@variant, !hw.union<a: i8, b: i4>>
hw.module @m(in %v: !variant) {
  // expected-error @below {{requires attribute 'fieldIndex'}}
  %0 = "hw.union_extract"(%v) : (!variant) -> i8
}

// -----

!variant = !hw.typealias<@pkg::@variant, !hw.union<a: i8, b: i4>>
hw.module @m(in %v: !variant) {
  // expected-error @below {{field index 4294967295 exceeds element count of aggregate type}}
  // expected-error @below {{failed to infer returned types}}
  %0 = "hw.union_extract"(%v) <{fieldIndex = -1 : i32}> : (!variant) -> i8
}

// -----

!byte = !hw.typealias<@pkg::@byte, i8>
!variant = !hw.typealias<@pkg::@variant, !hw.union<a: i8, b: i4>>
hw.module @m(in %v: !variant) {
  // expected-error @below {{inferred type(s) 'i8' are incompatible with return type(s) of operation}}
  // expected-error @below {{failed to infer returned types}}
  %0 = "hw.union_extract"(%v) <{fieldIndex = 0 : i32}> : (!variant) -> !byte
}
