// RUN: sarnic-opt %s --canonicalize=test-convergence=true | sarnic-opt | FileCheck %s
// RUN: sarnic-opt %s --canonicalize='test-convergence=true top-down=false' | sarnic-opt | FileCheck %s

!a2 = !hw.array<2xi8>
!a4 = !hw.array<4xi8>

// CHECK-LABEL: @slice_of_itself(
hw.module @slice_of_itself(out o0: i8, out o1: !a2) {
  %c1 = hw.constant 1 : i2
  // CHECK: %[[SELF:.+]] = hw.array_slice %[[SELF]][%c1_i2]
  %self = hw.array_slice %self[%c1] : (!a4) -> !a4
  // CHECK-NEXT: hw.array_get %[[SELF]][%c1_i2]
  %0 = hw.array_get %self[%c1] : !a4, i2
  // CHECK-NEXT: hw.array_slice %[[SELF]][%c1_i2]
  %1 = hw.array_slice %self[%c1] : (!a4) -> !a2
  hw.output %0, %1 : i8, !a2
}

// CHECK-LABEL: @concat_of_itself(
hw.module @concat_of_itself(out o0: !a2, out o1: !a2) {
  %c0 = hw.constant 0 : i2
  %c1 = hw.constant 1 : i2
  // CHECK: %[[SELF:.+]] = hw.array_concat %[[SELF]] :
  %self = hw.array_concat %self : !a4
  // CHECK-NEXT: %[[A0:.+]] = hw.array_get %[[SELF]][%c0_i2]
  // CHECK-NEXT: %[[A1:.+]] = hw.array_get %[[SELF]][%c1_i2]
  %a0 = hw.array_get %self[%c0] : !a4, i2
  %a1 = hw.array_get %self[%c1] : !a4, i2
  // CHECK-NEXT: hw.array_create %[[A1]], %[[A0]]
  %0 = hw.array_create %a1, %a0 : i8
  // CHECK-NEXT: hw.array_slice %[[SELF]][%c1_i2]
  %1 = hw.array_slice %self[%c1] : (!a4) -> !a2
  hw.output %0, %1 : !a2, !a2
}

// The halves are swapped, so a read would come back to another index each time.
// CHECK-LABEL: @rotation(
hw.module @rotation(out o: i8) {
  %c0 = hw.constant 0 : i2
  %c2 = hw.constant 2 : i2
  %low = hw.array_slice %ring[%c0] : (!a4) -> !a2
  %high = hw.array_slice %ring[%c2] : (!a4) -> !a2
  // CHECK: %[[RING:.+]] = hw.array_concat
  %ring = hw.array_concat %low, %high : !a2, !a2
  // CHECK-NEXT: hw.array_get %[[RING]][%c0_i2]
  %0 = hw.array_get %ring[%c0] : !a4, i2
  hw.output %0 : i8
}

// Feedback through other elements does not hold a read up.
// CHECK-LABEL: @read_beside_cycle(
hw.module @read_beside_cycle(in %a: !a2, out o: i8) {
  %c0 = hw.constant 0 : i2
  %c1 = hw.constant 1 : i2
  %fed = hw.array_slice %ring[%c1] : (!a4) -> !a2
  %ring = hw.array_concat %fed, %a : !a2, !a2
  // CHECK: hw.array_get %a[%false]
  %0 = hw.array_get %ring[%c0] : !a4, i2
  hw.output %0 : i8
}

// Each read is the element of the update that the other reads.
// CHECK-LABEL: @reads_of_each_other(
hw.module @reads_of_each_other(in %a: !a2, in %i: i1, out o0: i8, out o1: i8, out o2: i8) {
  // CHECK-NEXT: %[[UPDATED:.+]] = hw.array_inject %a[%i], %[[READ:.+]] :
  // CHECK-NEXT: %[[READ]] = hw.array_get %[[UPDATED]][%i]
  // CHECK-NEXT: hw.output %[[READ]], %[[READ]], %[[READ]] :
  %u0 = hw.array_inject %a[%i], %r1 : !a2, i1
  %r0 = hw.array_get %u0[%i] : !a2, i1
  %u1 = hw.array_inject %a[%i], %r0 : !a2, i1
  %r1 = hw.array_get %u1[%i] : !a2, i1
  hw.output %r0, %r0, %r1 : i8, i8, i8
}

// CHECK-LABEL: @own_element(
hw.module @own_element(in %a: !a2, in %i: i1, out o0: i8, out o1: i8) {
  // CHECK-NEXT: %[[CREATED:.+]] = hw.array_create %[[X:.+]], %[[X]] :
  // CHECK-NEXT: %[[X]] = hw.array_get %[[CREATED]][%i]
  %created = hw.array_create %x, %x : i8
  %x = hw.array_get %created[%i] : !a2, i1
  // CHECK-NEXT: %[[UPDATED:.+]] = hw.array_inject %a[%i], %[[Y:.+]] :
  // CHECK-NEXT: %[[Y]] = hw.array_get %[[UPDATED]][%i]
  %updated = hw.array_inject %a[%i], %y : !a2, i1
  %y = hw.array_get %updated[%i] : !a2, i1
  hw.output %x, %y : i8, i8
}

// CHECK-LABEL: @creation_of_own_elements(
hw.module @creation_of_own_elements(out o: !a2) {
  %c0 = hw.constant 0 : i1
  %c1 = hw.constant 1 : i1
  %a0 = hw.array_get %a[%c0] : !a2, i1
  %a1 = hw.array_get %a[%c1] : !a2, i1
  // CHECK: %[[A:.+]] = hw.array_create
  // CHECK-NEXT: hw.output %[[A]] :
  %a = hw.array_create %a1, %a0 : i8
  hw.output %a : !a2
}

// CHECK-LABEL: @selection_of_itself(
hw.module @selection_of_itself(in %a: !a4, in %j: i1, out o: i8) {
  %c1 = hw.constant 1 : i2
  %choices = hw.array_create %a, %selected : !a4
  // CHECK: %[[SELECTED:.+]] = hw.array_get %{{.+}}[%j]
  %selected = hw.array_get %choices[%j] : !hw.array<2x!a4>, i1
  // CHECK-NEXT: hw.array_get %[[SELECTED]][%c1_i2]
  %0 = hw.array_get %selected[%c1] : !a4, i2
  hw.output %0 : i8
}

// CHECK-LABEL: @same_index(
hw.module @same_index(in %i: i1, in %x: i8, in %y: i8, out o0: !a2, out o1: !a2) {
  // CHECK-NEXT: %[[SELF:.+]] = hw.array_inject %[[SELF]][%i], %x
  %self = hw.array_inject %self[%i], %x : !a2, i1
  // CHECK-NEXT: hw.array_inject %[[SELF]][%i], %y
  %0 = hw.array_inject %self[%i], %y : !a2, i1
  // CHECK-NEXT: %[[P:.+]] = hw.array_inject %[[Q:.+]][%i], %x
  // CHECK-NEXT: %[[Q]] = hw.array_inject %[[P]][%i], %y
  %p = hw.array_inject %q[%i], %x : !a2, i1
  %q = hw.array_inject %p[%i], %y : !a2, i1
  // CHECK-NEXT: hw.array_inject %[[Q]][%i], %x
  %1 = hw.array_inject %q[%i], %x : !a2, i1
  hw.output %0, %1 : !a2, !a2
}

// The walk below a run of updates goes round a ring of more wires than one look
// passes, and stops.
// CHECK-LABEL: @run_on_ring_of_wires(
hw.module @run_on_ring_of_wires(in %i: i1, in %x: i8, in %y: i8, out o0: !a2, out o1: !a2) {
  // CHECK-NEXT: %[[RING:.+]] = hw.wire %[[RING]]
  %w0 = hw.wire %w9 : !a2
  %w1 = hw.wire %w0 : !a2
  %w2 = hw.wire %w1 : !a2
  %w3 = hw.wire %w2 : !a2
  %w4 = hw.wire %w3 : !a2
  %w5 = hw.wire %w4 : !a2
  %w6 = hw.wire %w5 : !a2
  %w7 = hw.wire %w6 : !a2
  %w8 = hw.wire %w7 : !a2
  %w9 = hw.wire %w8 : !a2
  // CHECK-NEXT: %[[U:.+]] = hw.array_inject %[[RING]][%i], %x
  %u = hw.array_inject %w9[%i], %x : !a2, i1
  // CHECK-NEXT: %[[V:.+]] = hw.array_inject %[[RING]][%i], %y
  %v = hw.array_inject %u[%i], %y : !a2, i1
  // CHECK-NEXT: hw.output %[[U]], %[[V]]
  hw.output %u, %v : !a2, !a2
}

// CHECK-LABEL: @chain_into_ring(
hw.module @chain_into_ring(in %x: i8, in %y: i8, out o: !a2) {
  %c0 = hw.constant 0 : i1
  %c1 = hw.constant 1 : i1
  %self = hw.array_inject %self[%c0], %x : !a2, i1
  // CHECK: %[[BOTH:.+]] = hw.array_create %y, %x :
  // CHECK-NEXT: hw.output %[[BOTH]] :
  %0 = hw.array_inject %self[%c1], %y : !a2, i1
  hw.output %0 : !a2
}

// A read that a chain of concatenations leads into a ring stays where it is.
// CHECK-LABEL: @concats_into_ring(
hw.module @concats_into_ring(in %a: !a2, in %none: !hw.array<0xi8>, out o: i8) {
  %c1 = hw.constant 1 : i2
  // CHECK: %[[RING:.+]] = hw.array_concat %none, %[[OTHER:.+]] :
  // CHECK-NEXT: %[[OTHER]] = hw.array_concat %none, %[[RING]] :
  %ring = hw.array_concat %none, %other : !hw.array<0xi8>, !a2
  %other = hw.array_concat %none, %ring : !hw.array<0xi8>, !a2
  // CHECK-NEXT: %[[TOP:.+]] = hw.array_concat %a, %[[RING]] :
  %top = hw.array_concat %a, %ring : !a2, !a2
  // CHECK-NEXT: hw.array_get %[[TOP]][%c1_i2]
  %0 = hw.array_get %top[%c1] : !a4, i2
  hw.output %0 : i8
}

// A slice that a chain of concatenations leads to a slice of the chain is left
// alone, which the collapse of slices would take back.
// CHECK-LABEL: @slice_into_ring_of_concats(
hw.module @slice_into_ring_of_concats(in %a: !a2, in %none: !hw.array<0xi8>, out o: !a2) {
  %c2 = hw.constant 2 : i3
  %c3 = hw.constant 3 : i3
  // CHECK: %[[INNER:.+]] = hw.array_concat %[[INNER]], %none :
  // CHECK-NEXT: %[[TOP:.+]] = hw.array_concat %[[INNER]], %a :
  %fed = hw.array_slice %top[%c2] : (!hw.array<5xi8>) -> !hw.array<3xi8>
  %inner = hw.array_concat %fed, %none : !hw.array<3xi8>, !hw.array<0xi8>
  %top = hw.array_concat %inner, %a : !hw.array<3xi8>, !a2
  // CHECK-NEXT: hw.array_slice %[[TOP]][%c3_i3]
  %0 = hw.array_slice %top[%c3] : (!hw.array<5xi8>) -> !a2
  hw.output %0 : !a2
}
