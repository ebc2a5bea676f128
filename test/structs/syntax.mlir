// RUN: sarnic-opt %s --verify-roundtrip | sarnic-opt | FileCheck %s

!byte = !hw.typealias<@pkg::@byte, i8>
!named = !hw.typealias<@pkg::@named, !hw.struct<a: i8, b: i8>>

// CHECK-LABEL: @create_and_explode(
hw.module @create_and_explode(in %x: i8, in %y: i8) {
  // CHECK-NEXT: %[[S:.+]] = hw.struct_create (%x, %y) {tag} : !hw.typealias<@pkg::@named, !hw.struct<a: i8, b: i8>>
  %s = hw.struct_create (%x, %y) {tag} : !named
  // CHECK-NEXT: %a, %b = hw.struct_explode %[[S]] {tag} : !hw.typealias<@pkg::@named, !hw.struct<a: i8, b: i8>>
  %0:2 = hw.struct_explode %s {tag} : !named
  // CHECK-NEXT: %[[EMPTY:.+]] = hw.struct_create () : !hw.struct<>
  %empty = hw.struct_create () : !hw.struct<>
  // CHECK-NEXT: {{^ *}}hw.struct_explode %[[EMPTY]] : !hw.struct<>
  hw.struct_explode %empty : !hw.struct<>
}

// CHECK-LABEL: @fields(
hw.module @fields(
    in %s: !named, in %t: !hw.struct<a: i1, wide: !byte>, in %x: i8, out o0: i8, out o1: !named,
    out o2: !byte) {
  // CHECK-NEXT: %b = hw.struct_extract %s["b"] {tag} : !hw.typealias<@pkg::@named, !hw.struct<a: i8, b: i8>>
  %0 = hw.struct_extract %s["b"] {tag} : !named
  // CHECK-NEXT: hw.struct_inject %s["b"], %x {tag} : !hw.typealias<@pkg::@named, !hw.struct<a: i8, b: i8>>
  %1 = hw.struct_inject %s["b"], %x {tag} : !named
  // CHECK-NEXT: %wide = hw.struct_extract %t["wide"] : !hw.struct<
  %2 = hw.struct_extract %t["wide"] : !hw.struct<a: i1, wide: !byte>
  // CHECK-NEXT: hw.struct_inject(%s, %wide) <{fieldIndex = 0 : i32}> : (!hw.typealias<@pkg::@named, !hw.struct<a: i8, b: i8>>, !hw.typealias<@pkg::@byte, i8>) -> !hw.typealias<@pkg::@named,
  %3 = "hw.struct_inject"(%s, %2) <{fieldIndex = 0 : i32}> : (!named, !byte) -> !named
  // CHECK-NEXT: hw.struct_extract(%s) <{fieldIndex = 1 : i32}> : (!hw.typealias<@pkg::@named, !hw.struct<a: i8, b: i8>>) -> !hw.typealias<@pkg::@byte, i8>
  %4 = "hw.struct_extract"(%s) <{fieldIndex = 1 : i32}> : (!named) -> !byte
  // CHECK-NEXT: hw.struct_explode(%s) : (!hw.typealias<@pkg::@named, !hw.struct<a: i8, b: i8>>) -> !hw.typealias<@pkg::@byte, i8>
  %5 = "hw.struct_explode"(%s) : (!named) -> !byte
  hw.output %0, %1, %2 : i8, !named, !byte
}

// CHECK-LABEL: @escaped_name(
hw.module @escaped_name(in %s: !hw.struct<"a\"b\\": i8>) {
  // CHECK-NEXT: hw.struct_extract %s["a\22b\\"]
  %0 = hw.struct_extract %s["a\"b\\"] : !hw.struct<"a\"b\\": i8>
  // CHECK-NEXT: hw.struct_inject %s["a\22b\\"],
  %1 = hw.struct_inject %s["a\"b\\"], %0 : !hw.struct<"a\"b\\": i8>
}
