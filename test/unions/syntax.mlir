// RUN: sarnic-opt %s --verify-roundtrip | sarnic-opt | FileCheck %s

!variant = !hw.typealias<@pkg::@variant, !hw.union<a: i8, b: i4>>
!byte = !hw.typealias<@pkg::@byte, i8>

// CHECK-LABEL: @fields(
hw.module @fields(in %x: i4, in %b: !byte, out o0: !variant, out o1: i8) {
  // CHECK-NEXT: %[[U:.+]] = hw.union_create "b", %x {tag} : !hw.typealias<@pkg::@variant, !hw.union<a: i8, b: i4>>
  %0 = hw.union_create "b", %x {tag} : !variant
  // CHECK-NEXT: hw.union_extract %[[U]]["a"] {tag} : !hw.typealias<@pkg::@variant, !hw.union<a: i8, b: i4>>
  %1 = hw.union_extract %0["a"] {tag} : !variant
  // A value that differs from its field by an alias is written generically.
  // CHECK-NEXT: hw.union_create(%{{.+}}) <{fieldIndex = 0 : i32}> : (!hw.typealias<@pkg::@byte, i8>) -> !hw.typealias<@pkg::@variant,
  %2 = "hw.union_create"(%b) <{fieldIndex = 0 : i32}> : (!byte) -> !variant
  hw.wire %2 sym @w : !variant
  hw.output %0, %1 : !variant, i8
}

// CHECK-LABEL: @escaped_name(
hw.module @escaped_name(in %x: i8) {
  // CHECK-NEXT: %[[U:.+]] = hw.union_create "a\22b\\", %x : !hw.union<
  %0 = hw.union_create "a\"b\\", %x : !hw.union<"a\"b\\": i8>
  // CHECK-NEXT: hw.union_extract %[[U]]["a\22b\\"] : !hw.union<
  %1 = hw.union_extract %0["a\"b\\"] : !hw.union<"a\"b\\": i8>
}
