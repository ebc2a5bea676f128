// RUN: sarnic-opt %s --verify-roundtrip | sarnic-opt | FileCheck %s

// CHECK-LABEL: hw.type_scope @pkg {
hw.type_scope @pkg {
  // CHECK-NEXT: hw.typedecl @word : i16{{$}}
  hw.typedecl @word : i16
  // CHECK-NEXT: hw.typedecl @pair, "pair_t" : !hw.array<2xtypealias<@pkg::@word, i16>> {test.note}
  hw.typedecl @pair, "pair_t" : !hw.array<2xtypealias<@pkg::@word, i16>> {test.note}
// CHECK-NEXT: } {sym_visibility = "private"}
} {sym_visibility = "private"}

// CHECK-NEXT: hw.type_scope @other {
hw.type_scope @other {
  // CHECK-NEXT: hw.typedecl @word, "" : f32
  hw.typedecl @word, "" : f32
}

// CHECK: hw.type_scope @empty {
// CHECK-NEXT: }
hw.type_scope @empty {}
