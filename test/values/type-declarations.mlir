// RUN: sarnic-opt %s --verify-roundtrip | sarnic-opt | FileCheck %s
// Types name declarations, which MLIR does not count as uses of symbols.
// RUN: sarnic-opt %s --symbol-dce | FileCheck %s --check-prefix=KEPT
// RUN: sarnic-opt %s --symbol-privatize=exclude=M --inline --symbol-dce \
// RUN:   | FileCheck %s --check-prefix=KEPT
// RUN: sarnic-opt %s --emit-bytecode | sarnic-opt --symbol-dce \
// RUN:   | FileCheck %s --check-prefix=KEPT

// KEPT-LABEL: hw.type_scope @pkg {
// KEPT-NEXT: hw.typedecl @word
// KEPT-NEXT: hw.typedecl @pair
// CHECK-LABEL: hw.type_scope @pkg {
hw.type_scope @pkg {
  // CHECK-NEXT: hw.typedecl @word : i16{{$}}
  hw.typedecl @word : i16
  // CHECK-NEXT: hw.typedecl @pair, "pair_t" : !hw.array<2xtypealias<@pkg::@word, i16>> {test.note}
  hw.typedecl @pair, "pair_t" : !hw.array<2xtypealias<@pkg::@word, i16>> {test.note}
// CHECK-NEXT: } {sym_visibility = "private"}
} {sym_visibility = "private"}

// KEPT: hw.type_scope @other {
// KEPT-NEXT: hw.typedecl @word
// CHECK-NEXT: hw.type_scope @other {
hw.type_scope @other {
  // CHECK-NEXT: hw.typedecl @word, "" : f32
  hw.typedecl @word, "" : f32
}

// KEPT: hw.type_scope @empty {
// CHECK: hw.type_scope @empty {
// CHECK-NEXT: }
hw.type_scope @empty {}

// KEPT: hw.type_scope @values {
// KEPT-NEXT: hw.typedecl @byte
hw.type_scope @values {
  hw.typedecl @byte : i8
} {sym_visibility = "private"}

// KEPT: hw.module @M(
hw.module @M(in %a : !hw.typealias<@pkg::@word, i16>, in %b : i8) {
  %w = hw.bitcast %b : (i8) -> !hw.typealias<@values::@byte, i8>
}
