// RUN: sarnic-opt %s --canonicalize=test-convergence=true | sarnic-opt | FileCheck %s
// RUN: sarnic-opt %s --canonicalize='test-convergence=true top-down=false' | sarnic-opt | FileCheck %s

!a0 = !hw.array<0xi8>
!a2 = !hw.array<2xi8>
!a3 = !hw.array<3xi8>
!a4 = !hw.array<4xi8>
!a5 = !hw.array<5xi8>
!a6 = !hw.array<6xi8>
!a8 = !hw.array<8xi8>
!single = !hw.typealias<@pkg::@single, !hw.array<1xi8>>
!pair = !hw.typealias<@pkg::@pair, !hw.array<2xi8>>

// CHECK-LABEL: @whole(
hw.module @whole(in %a: !a4, in %i: i2, out o: !a4) {
  %0 = hw.array_slice %a[%i] : (!a4) -> !a4
  // CHECK-NEXT: hw.output %a :
  hw.output %0 : !a4
}

// CHECK-LABEL: @one_element(
hw.module @one_element(in %a: !a4, in %i: i2, out o: !single) {
  // CHECK-NEXT: %[[READ:.+]] = hw.array_get %a[%i]
  // CHECK-NEXT: hw.array_create %[[READ]] : i8 -> !hw.typealias<@pkg::@single,
  %0 = hw.array_slice %a[%i] : (!a4) -> !single
  hw.output %0 : !single
}

// CHECK-LABEL: @of_slice(
hw.module @of_slice(in %a: !a8, out o: !pair) {
  %c1 = hw.constant 1 : i2
  %c2 = hw.constant 2 : i3
  %0 = hw.array_slice %a[%c2] : (!a8) -> !a4
  // CHECK: hw.array_slice %a[%c3_i3] : (!hw.array<8xi8>) -> !hw.typealias<@pkg::@pair,
  %1 = hw.array_slice %0[%c1] : (!a4) -> !pair
  hw.output %1 : !pair
}

// CHECK-LABEL: @of_creation(
hw.module @of_creation(
    in %e4: i8, in %e3: i8, in %e2: i8, in %e1: i8, in %e0: i8, out o0: !a3, out o1: !pair) {
  %c1 = hw.constant 1 : i3
  %c3 = hw.constant 3 : i3
  %0 = hw.array_create %e4, %e3, %e2, %e1, %e0 : i8
  // CHECK-NEXT: hw.array_create %e3, %e2, %e1 : i8{{$}}
  %1 = hw.array_slice %0[%c1] : (!a5) -> !a3
  // CHECK-NEXT: hw.array_create %e4, %e3 : i8 -> !hw.typealias<@pkg::@pair,
  %2 = hw.array_slice %0[%c3] : (!a5) -> !pair
  hw.output %1, %2 : !a3, !pair
}

// CHECK-LABEL: @within_part(
hw.module @within_part(in %x: !a4, in %y: !a2, out o0: !a2, out o1: !pair) {
  %c0 = hw.constant 0 : i3
  %c3 = hw.constant 3 : i3
  %0 = hw.array_concat %x, %y : !a4, !a2
  %1 = hw.array_slice %0[%c0] : (!a6) -> !a2
  // CHECK: %[[X:.+]] = hw.array_slice %x[%c1_i2] : (!hw.array<4xi8>) -> !hw.typealias<@pkg::@pair,
  %2 = hw.array_slice %0[%c3] : (!a6) -> !pair
  // CHECK-NEXT: hw.output %y, %[[X]] :
  hw.output %1, %2 : !a2, !pair
}

// CHECK-LABEL: @across_parts(
hw.module @across_parts(in %x: !a3, in %none: !a0, in %y: !pair, in %z: !a5, out o: !a6) {
  %c3 = hw.constant 3 : i4
  %0 = hw.array_concat %x, %none, %y, %z : !a3, !a0, !pair, !a5
  // CHECK: %[[Z:.+]] = hw.array_slice %z[%c3_i3] : (!hw.array<5xi8>) -> !hw.array<2xi8>
  // CHECK-NEXT: %[[X:.+]] = hw.array_slice %x[%c0_i2] : (!hw.array<3xi8>) -> !hw.array<2xi8>
  // CHECK-NEXT: hw.array_concat %[[X]], %y, %[[Z]] :
  %1 = hw.array_slice %0[%c3] : (!hw.array<10xi8>) -> !a6
  hw.output %1 : !a6
}

// A long slice across a concatenation that stays, as each link of this chain
// does, moves only where the parts it takes in part are no links themselves.
// Else each slice would copy the chain below it, and the design would grow
// with the square of the chain: these five links made fifteen concatenations.
// CHECK-LABEL: @across_links_used_elsewhere(
hw.module @across_links_used_elsewhere(in %v0: !hw.array<66xi8>, in %x: !a2,
    out o1: !hw.array<67xi8>, out o2: !hw.array<68xi8>, out o3: !hw.array<69xi8>, out o4: !hw.array<70xi8>, out o5: !hw.array<71xi8>) {
  %c1 = hw.constant 1 : i7
  %s0 = hw.array_slice %v0[%c1] : (!hw.array<66xi8>) -> !hw.array<65xi8>
  %v1 = hw.array_concat %x, %s0 : !a2, !hw.array<65xi8>
  %s1 = hw.array_slice %v1[%c1] : (!hw.array<67xi8>) -> !hw.array<66xi8>
  %v2 = hw.array_concat %x, %s1 : !a2, !hw.array<66xi8>
  %s2 = hw.array_slice %v2[%c1] : (!hw.array<68xi8>) -> !hw.array<67xi8>
  %v3 = hw.array_concat %x, %s2 : !a2, !hw.array<67xi8>
  %s3 = hw.array_slice %v3[%c1] : (!hw.array<69xi8>) -> !hw.array<68xi8>
  %v4 = hw.array_concat %x, %s3 : !a2, !hw.array<68xi8>
  %s4 = hw.array_slice %v4[%c1] : (!hw.array<70xi8>) -> !hw.array<69xi8>
  %v5 = hw.array_concat %x, %s4 : !a2, !hw.array<69xi8>
  // CHECK-COUNT-5: hw.array_concat
  // CHECK-NOT: hw.array_concat
  // CHECK: hw.output
  hw.output %v1, %v2, %v3, %v4, %v5 : !hw.array<67xi8>, !hw.array<68xi8>, !hw.array<69xi8>, !hw.array<70xi8>, !hw.array<71xi8>
}

// Meeting a value on two paths is no cycle.
// CHECK-LABEL: @through_shared_part(
hw.module @through_shared_part(in %x: !a2, in %y: !a3, out o: !a4) {
  %c3 = hw.constant 3 : i4
  %0 = hw.array_concat %x, %y : !a2, !a3
  %1 = hw.array_concat %0, %0 : !a5, !a5
  // CHECK: %[[Y:.+]] = hw.array_slice %y[%c0_i2] : (!hw.array<3xi8>) -> !hw.array<2xi8>
  // CHECK-NEXT: hw.array_concat %[[Y]], %x :
  %2 = hw.array_slice %1[%c3] : (!hw.array<10xi8>) -> !a4
  hw.output %2 : !a4
}

// An empty slice may start at the end of its input, past the last index of the
// root, so it is not made a slice of the root.
// CHECK-LABEL: @empty_in_chain(
hw.module @empty_in_chain(in %a: !a4, out o0: !a0, out o1: !a0, out o2: i8) {
  %c0 = hw.constant 0 : i64
  %c1 = hw.constant 1 : i2
  %c3 = hw.constant 3 : i2
  // CHECK: %[[REST:.+]] = hw.array_slice %a[%c1_i2] : (!hw.array<4xi8>) -> !hw.array<3xi8>
  %0 = hw.array_slice %a[%c1] : (!a4) -> !a3
  // CHECK-NEXT: %[[EMPTY:.+]] = hw.array_slice %[[REST]][%c-1_i2] : (!hw.array<3xi8>) -> !hw.array<0xi8>
  %1 = hw.array_slice %0[%c3] : (!a3) -> !a0
  %2 = hw.array_slice %1[%c0] : (!a0) -> !a0
  // CHECK-NEXT: %[[READ:.+]] = hw.array_get %a[%c0_i2]
  %3 = hw.array_get %2[%c0] : !a0, i64
  // CHECK-NEXT: hw.output %[[EMPTY]], %[[EMPTY]], %[[READ]] :
  hw.output %1, %2, %3 : !a0, !a0, i8
}

// Each slice of a chain of concatenations is taken of the link below which its
// elements leave the chain.
// CHECK-LABEL: @along_concats(
hw.module @along_concats(in %a: !a4, in %p: !a2, out o0: !a2, out o1: !a3, out o2: !a4) {
  %c2 = hw.constant 2 : i3
  %c2_4 = hw.constant 2 : i4
  %c3 = hw.constant 3 : i4
  %0 = hw.array_concat %p, %a : !a2, !a4
  %1 = hw.array_concat %p, %0 : !a2, !a6
  %2 = hw.array_concat %1, %p : !a8, !a2
  // CHECK-DAG: %[[A:.+]] = hw.array_slice %a[%c1_i2] : (!hw.array<4xi8>) -> !hw.array<2xi8>
  %3 = hw.array_slice %2[%c3] : (!hw.array<10xi8>) -> !a2
  // CHECK-DAG: %[[HIGH:.+]] = hw.array_slice %a[%c-2_i2] : (!hw.array<4xi8>) -> !hw.array<2xi8>
  // CHECK-DAG: %[[P:.+]] = hw.array_get %p[%false]
  // CHECK-DAG: %[[ONE:.+]] = hw.array_create %[[P]] : i8
  // CHECK-DAG: %[[BOTH:.+]] = hw.array_concat %[[ONE]], %[[HIGH]] :
  %4 = hw.array_slice %1[%c2] : (!a8) -> !a3
  // CHECK: hw.output %[[A]], %[[BOTH]], %a :
  %5 = hw.array_slice %2[%c2_4] : (!hw.array<10xi8>) -> !a4
  hw.output %3, %4, %5 : !a2, !a3, !a4
}
