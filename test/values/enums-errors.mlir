// RUN: sarnic-opt %s --split-input-file --verify-diagnostics

// expected-error-re @below {{expected valid keyword{{$}}}}
hw.enum.constant 1 : !hw.enum<A>

// -----

// expected-error @below {{expected enum type}}
hw.enum.constant A : i8

// -----

// expected-error @below {{enum value 'B' is not a member of enum type '!hw.enum<A>'}}
hw.enum.constant B
    : !hw.typealias<@pkg::@e, !hw.enum<A>>

// -----

// expected-error @below {{op return type '!hw.typealias<@pkg::@e, !hw.enum<A>>' does not match attribute type #hw.enum.field<A, !hw.enum<A>>}}
"hw.enum.constant"() <{field = #hw.enum.field<A, !hw.enum<A>>}> : () -> !hw.typealias<@pkg::@e, !hw.enum<A>>

// -----

hw.module @m(in %a : !hw.enum<A, B>, in %b : !hw.enum<B, A>) {
  // expected-error @below {{op types do not match}}
  hw.enum.cmp %a, %b : !hw.enum<A, B>, !hw.enum<B, A>
}

// -----

hw.module @m(in %a : !hw.enum<A>, in %b : i8) {
  // expected-error @below {{operand #1 must be a EnumType, but got 'i8'}}
  hw.enum.cmp %a, %b : !hw.enum<A>, i8
}
