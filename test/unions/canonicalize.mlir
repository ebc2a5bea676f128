// RUN: sarnic-opt %s --canonicalize=test-convergence=true --mlir-print-debuginfo --mlir-print-local-scope | FileCheck %s

!u = !hw.union<a: i8, b: i8, low: i4, high: i4 offset 4>
!variant = !hw.typealias<@pkg::@variant, !hw.union<a: i8, b: i4>>

// CHECK-LABEL: @field_at_same_offset(
hw.module @field_at_same_offset(in %x: i8, out o: i8) {
  %0 = hw.union_create "a", %x : !u
  %1 = hw.union_extract %0["b"] : !u
  // CHECK-NEXT: hw.output %x :
  hw.output %1 : i8
}

// CHECK-LABEL: @whole_cast(
hw.module @whole_cast(in %x: i8, in %signed: si8, out o0: i8, out o1: i8) {
  %0 = hw.bitcast %x : (i8) -> !variant
  %1 = hw.union_extract %0["a"] : !variant
  %2 = hw.bitcast %signed : (si8) -> !variant loc("cast")
  // CHECK-NEXT: %[[CAST:.+]] = hw.bitcast %signed : (si8) -> i8 loc(fused["cast", "read"])
  %3 = hw.union_extract %2["a"] : !variant loc("read")
  // CHECK-NEXT: hw.output %x, %[[CAST]] :
  hw.output %1, %3 : i8, i8
}
