// RUN: sarnic-opt %s --verify-roundtrip | sarnic-opt | FileCheck %s

// A value is read with the declared type.
// CHECK-LABEL: @declarations
module @declarations attributes {test.cases = [
  // CHECK-SAME: [#hw.param.decl<"W": i32> : i32,
  #hw.param.decl<"W": i32>,
  // CHECK-SAME: {{^}} #hw.param.decl<"a\22b": i8 = -1> : i8,
  #hw.param.decl<"a\"b": i8 = 255>,
  // CHECK-SAME: {{^}} #hw.param.decl<"F": f32 = 5.000000e-01> : f32,
  #hw.param.decl<"F": f32 = 0.5>,
  // CHECK-SAME: {{^}} #hw.param.decl<"S": !hw.string = "text"> : !hw.string,
  #hw.param.decl<"S": !hw.string = "text">,
  // CHECK-SAME: {{^}} #hw.param.decl<"V": none = #hw.param.verbatim<"`V">>,
  #hw.param.decl<"V": none = #hw.param.verbatim<"`V">>,
  // CHECK-SAME: {{^}} #hw.param.decl<"R": i8 = #hw.param.decl.ref<"W">> : i8]
  #hw.param.decl<"R": i8 = #hw.param.decl.ref<"W">>
]} {}

// CHECK-LABEL: @references
module @references attributes {test.cases = [
  // CHECK-SAME: [#hw.param.decl.ref<"W"> : i32,
  #hw.param.decl.ref<"W"> : i32,
  // CHECK-SAME: {{^}} #hw.param.decl.ref<"W"> : i8,
  #hw<param.decl.ref<"W"> : i8>,
  // The none type is never printed.
  // CHECK-SAME: {{^}} #hw.param.decl.ref<"V">]
  #hw.param.decl.ref<"V"> : none
]} {}

// CHECK-LABEL: @verbatim
module @verbatim attributes {test.cases = [
  // CHECK-SAME: [#hw.param.verbatim<"a > b"> : i1,
  #hw.param.verbatim<"a > b"> : i1,
  // CHECK-SAME: {{^}} #hw.param.verbatim<"x"> : i8,
  #hw<param.verbatim<"x"> : i8>,
  // CHECK-SAME: {{^}} #hw.param.verbatim<"x">]
  #hw.param.verbatim<"x"> : none
]} {}
