// RUN: sarnic-opt %s --split-input-file --verify-diagnostics

hw.module @m(in %a : i8) {
  // expected-error @below {{expected string}}
  hw.wire %a name 1 : i8
}

// -----

hw.module @m(in %a : i8) {
  // expected-error @below {{invalid kind of attribute specified}}
  hw.wire %a sym #hw.param.verbatim<"x"> : i8
}

// -----

!byte = !hw.typealias<@pkg::@byte, i8>
hw.module @m(in %a : !byte) {
  // expected-error @below {{expected a type without aliases behind an inner symbol in full}}
  hw.wire %a sym #hw<innerSym@s> : !byte
}

// -----

hw.module @m(in %a : i8) {
  // expected-error-re @below {{{{^}}'hw.wire' op attribute 'inner_sym' failed to satisfy constraint: Inner symbol definition}}
  hw.wire %a {inner_sym = "s"} : i8
}

// -----

hw.module @m(in %a : i8) {
  // expected-error @below {{requires the same type for all operands and results}}
  "hw.wire"(%a) : (i8) -> i4
}

// -----

hw.module @m(in %a : i8) {
  // expected-error @below {{has empty list of inner symbols}}
  hw.wire %a sym [] : i8
}

// -----

hw.module @m(in %a : !hw.array<2xi8>) {
  // expected-error @below {{field id 3 is greater than the maximum field id 2}}
  hw.wire %a sym [<@s,3,public>] : !hw.array<2xi8>
}

// -----

// The type that an inner symbol in full took ends the syntax, as it does after
// one in short.
hw.module @m(in %a : i8) {
  // expected-error @below {{expected the name and the attributes before the type}}
  hw.wire %a sym #hw<innerSym@x> : i8 name "n"
}

// -----

hw.module @m(in %a : i8) {
  // expected-error @below {{expected the name and the attributes before the type}}
  hw.wire %a sym #hw<innerSym@x> : i8 {test.note}
}
