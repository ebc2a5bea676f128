// RUN: sarnic-opt %s --split-input-file --verify-diagnostics

hw.module @m(in %a : i8) {
  // expected-error @below {{op Bitwidth of input must match result}}
  hw.bitcast %a : (i8) -> !hw.array<2xi3>
}

// -----

hw.module @m(in %a : !hw.string) {
  // expected-error @below {{operand #0 must be Type wherein the bitwidth in hardware is known}}
  hw.bitcast %a : (!hw.string) -> !hw.string
}

// -----

hw.module @m(in %a : i8) {
  // expected-error @below {{result #0 must be Type wherein the bitwidth in hardware is known}}
  hw.bitcast %a : (i8) -> !hw.int<#hw.param.decl.ref<"W">>
}
