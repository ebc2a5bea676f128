// RUN: sarnic-opt %s --canonicalize --mlir-print-debuginfo --mlir-print-local-scope | FileCheck %s

!a2 = !hw.array<2xi8>
!a3 = !hw.array<3xi8>
!a4 = !hw.array<4xi8>
!a8 = !hw.array<8xi8>

// CHECK-LABEL: @merged_slices(
hw.module @merged_slices(in %a: !a8, out o: !a4) {
  %c0 = hw.constant 0 : i3
  %c2 = hw.constant 2 : i3
  %0 = hw.array_slice %a[%c0] : (!a8) -> !a2 loc("low")
  %1 = hw.array_slice %a[%c2] : (!a8) -> !a2 loc("high")
  // CHECK: hw.array_slice {{.*}} loc(fused["low", "high"])
  %2 = hw.array_concat %1, %0 : !a2, !a2 loc("concat")
  hw.output %2 : !a4
}

// CHECK-LABEL: @merged_updates(
hw.module @merged_updates(in %a: !a2, in %i: i1, in %x: i8, out o: !a2) {
  %0 = hw.array_inject %a[%i], %x : !a2, i1 loc("old")
  // CHECK: hw.array_inject {{.*}} loc(fused["new", "old"])
  %1 = hw.array_inject %0[%i], %x : !a2, i1 loc("new")
  hw.output %1 : !a2
}

// CHECK-LABEL: @not_merged(
hw.module @not_merged(in %a: !a4, in %x: i8, in %y: i8, out o0: i8, out o1: !a4, out o2: !a3) {
  %c2 = hw.constant 2 : i3
  %c0 = hw.constant 0 : i2
  %c1 = hw.constant 1 : i2
  %joined = hw.array_concat %a, %a : !a4, !a4 loc("concat")
  // CHECK: hw.array_get %a{{.*}} loc("read")
  %0 = hw.array_get %joined[%c2] : !a8, i3 loc("read")
  // CHECK-COUNT-2: hw.array_slice %a{{.*}} loc("slice")
  // CHECK-NEXT: hw.array_concat {{.*}} loc("slice")
  %1 = hw.array_slice %joined[%c2] : (!a8) -> !a4 loc("slice")
  %created = hw.array_create %x, %x, %x : i8 loc("create")
  %2 = hw.array_inject %created[%c0], %y : !a3, i2 loc("old")
  // CHECK-NEXT: hw.array_create %x, %y, %y : i8 loc("new")
  %3 = hw.array_inject %2[%c1], %y : !a3, i2 loc("new")
  hw.output %0, %1, %3 : i8, !a4, !a3
}

// A read that takes the place of the read that it folds to takes its location.
// CHECK-LABEL: @folded_read(
hw.module @folded_read(in %a: !a2, in %i: i1, out o0: i8, out o1: i8) {
  // CHECK-NEXT: hw.array_get %a[%i] {{.*}} loc("old")
  %0 = hw.array_get %a[%i] : !a2, i1 loc("old")
  %updated = hw.array_inject %a[%i], %0 : !a2, i1
  %1 = hw.array_get %updated[%i] : !a2, i1 loc("new")
  hw.output %1, %1 : i8, i8
}
