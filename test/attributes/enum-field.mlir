// RUN: sarnic-opt %s --verify-roundtrip | sarnic-opt | FileCheck %s

// CHECK-LABEL: @fields
module @fields attributes {test.cases = [
  // CHECK-SAME: [#hw.enum.field<B, !hw.enum<A, B>>,
  #hw.enum.field<B, !hw.enum<A, B>>,
  // CHECK-SAME: {{^}} #hw.enum.field<A, !hw.typealias<@pkg::@e, !hw.enum<A>>>,
  #hw.enum.field<A, !hw.typealias<@pkg::@e, !hw.enum<A>>>,
  // CHECK-SAME: {{^}} #hw.enum.field<"A B", !hw.enum<"A B">>]
  #hw.enum.field<"A B", !hw.enum<"A B">>
]} {}
