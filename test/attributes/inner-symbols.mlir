// RUN: sarnic-opt %s --verify-roundtrip | sarnic-opt | FileCheck %s

// Only a single public symbol for the whole target is written as its name.
// CHECK-LABEL: @short_form
module @short_form attributes {test.cases = [
  // CHECK-SAME: [#hw<innerSym@a>,
  #hw<innerSym@a>,
  // CHECK-SAME: {{^}} #hw<innerSym@a>,
  #hw<innerSym[<@a, 0, public>]>,
  // CHECK-SAME: {{^}} #hw<innerSym[<@a,0,private>]>,
  #hw<innerSym[<@a,0,private>]>,
  // CHECK-SAME: {{^}} #hw<innerSym[<@a,1,public>]>,
  #hw<innerSym[<@a,1,public>]>,
  // CHECK-SAME: {{^}} #hw<innerSym[]>]
  #hw<innerSym[]>
]} {}

// CHECK-LABEL: @sorted
module @sorted attributes {test.cases = [
  // CHECK-SAME: [#hw<innerSym[<@a,0,public>, <@b,2,nested>]>]
  #hw<innerSym[<@b,2,nested>, #hw.innerSymProps<@a,0,public>]>
]} {}

// CHECK-LABEL: @largest_field_id
module @largest_field_id attributes {test.cases = [
  // CHECK-SAME: [#hw.innerSymProps<@x,18446744073709551615,public>]
  #hw.innerSymProps<@x,-1,public>
]} {}

// CHECK-LABEL: @reference
module @reference attributes {test.cases = [
  // CHECK-SAME: [#hw.innerNameRef<@Top::@core>]
  #hw.innerNameRef<@Top::@core>
]} {}

// CHECK-LABEL: @quoted_names
module @quoted_names attributes {test.cases = [
  // CHECK-SAME: [#hw<innerSym@"a b">,
  #hw<innerSym@"a b">,
  // CHECK-SAME: {{^}} #hw<innerSym[<@"0>\22",1,public>]>,
  #hw<innerSym[<@"0>\22",1,public>]>,
  // CHECK-SAME: {{^}} #hw.innerNameRef<@"T-1"::@"a[0]">]
  #hw.innerNameRef<@"T-1"::@"a[0]">
]} {}
