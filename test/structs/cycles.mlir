// RUN: sarnic-opt %s --canonicalize=test-convergence=true | sarnic-opt | FileCheck %s
// RUN: sarnic-opt %s --canonicalize='test-convergence=true top-down=false' | sarnic-opt | FileCheck %s

!ab = !hw.struct<a: i8, b: i8>
!abc = !hw.struct<a: i8, b: i8, c: i8>

// CHECK-LABEL: @exploded_into_itself(
hw.module @exploded_into_itself(out o: !ab) {
  // CHECK-NEXT: %[[S:.+]] = hw.struct_create (%a, %b)
  // CHECK-NEXT: %a, %b = hw.struct_explode %[[S]]
  %s = hw.struct_create (%e#0, %e#1) : !ab
  %e:2 = hw.struct_explode %s : !ab
  hw.output %s : !ab
}

// CHECK-LABEL: @read_into_itself(
hw.module @read_into_itself(out o: !ab) {
  // CHECK-NEXT: %[[S:.+]] = hw.struct_create (%a, %b)
  // CHECK-NEXT: %a = hw.struct_extract %[[S]]["a"]
  // CHECK-NEXT: %b = hw.struct_extract %[[S]]["b"]
  %s = hw.struct_create (%a, %b) : !ab
  %a = hw.struct_extract %s["a"] : !ab
  %b = hw.struct_extract %s["b"] : !ab
  hw.output %s : !ab
}

// CHECK-LABEL: @written_with_own_read(
hw.module @written_with_own_read(in %s: !ab, out o: i8) {
  // CHECK-NEXT: %[[S:.+]] = hw.struct_inject %s["a"], %a
  // CHECK-NEXT: %a = hw.struct_extract %[[S]]["a"]
  %0 = hw.struct_inject %s["a"], %a : !ab
  %a = hw.struct_extract %0["a"] : !ab
  hw.output %a : i8
}

// CHECK-LABEL: @read_from_ring(
hw.module @read_from_ring(in %x: i8, in %y: i8, out o0: i8, out o1: i8) {
  %p = hw.struct_inject %q["a"], %x : !abc
  // CHECK: %[[Q:.+]] = hw.struct_inject %{{.+}}["b"], %y
  %q = hw.struct_inject %p["b"], %y : !abc
  %a = hw.struct_extract %q["a"] : !abc
  // CHECK-NEXT: %c = hw.struct_extract %[[Q]]["c"]
  %c = hw.struct_extract %q["c"] : !abc
  // CHECK-NEXT: hw.output %x, %c :
  hw.output %a, %c : i8, i8
}

// CHECK-LABEL: @ring_shrinks(
hw.module @ring_shrinks(in %x: i8, in %y: i8, out o: !ab) {
  // CHECK-NEXT: %[[SELF:.+]] = hw.struct_inject %[[SELF]]["a"], %x
  // CHECK-NEXT: hw.output %[[SELF]] :
  %p = hw.struct_inject %q["a"], %x : !ab
  %q = hw.struct_inject %p["a"], %y : !ab
  hw.output %p : !ab
}

// The ring writes the same field, but no rewrite of the chain would remove it.
// CHECK-LABEL: @chain_into_ring(
hw.module @chain_into_ring(in %x: i8, in %y: i8, in %z: i8, out o: !ab) {
  // CHECK-NEXT: %[[SELF:.+]] = hw.struct_inject %[[SELF]]["a"], %x
  %self = hw.struct_inject %self["a"], %x : !ab
  %0 = hw.struct_inject %self["a"], %y : !ab
  // CHECK-NEXT: hw.struct_inject %[[SELF]]["a"], %z
  // CHECK-NEXT: hw.output
  %1 = hw.struct_inject %0["a"], %z : !ab
  hw.output %1 : !ab
}

// The chain read is written into a field of an update that takes itself as its
// input.
// CHECK-LABEL: @chain_into_ring_as_field(
hw.module @chain_into_ring_as_field(in %a: !abc, in %v: i8, out o: i8) {
  %read = hw.struct_extract %field["a"] : !abc
  %other, %field = hw.struct_explode %self : !hw.struct<a: i8, s: !abc>
  %self = hw.struct_inject %self["s"], %chain : !hw.struct<a: i8, s: !abc>
  %chain = hw.struct_inject %a["c"], %v : !abc
  // CHECK-NEXT: %[[A:.+]] = hw.struct_extract %a["a"]
  // CHECK-NEXT: hw.output %[[A]] :
  hw.output %read : i8
}

// What is read back is a ring of wires, or the read itself through a wire.
// CHECK-LABEL: @read_back_ring(
hw.module @read_back_ring(in %s: !ab, out o0: i8, out o1: i8) {
  %0 = hw.struct_inject %s["a"], %w1 : !ab
  %1 = hw.struct_inject %0["b"], %w0 : !ab
  %q = hw.struct_extract %1["a"] : !ab
  // CHECK-NEXT: %[[W:.+]] = hw.wire %[[W]]
  %w0 = hw.wire %w1 : i8
  %w1 = hw.wire %w0 : i8
  // CHECK-NEXT: hw.output %[[W]], %[[W]] :
  hw.output %q, %w0 : i8, i8
}

// CHECK-LABEL: @read_back_through_itself(
hw.module @read_back_through_itself(in %s: !ab, in %x: i8, out o: i8) {
  %0 = hw.struct_inject %s["a"], %w : !ab
  %1 = hw.struct_inject %0["b"], %x : !ab
  %r = hw.struct_extract %1["a"] : !ab
  %w = hw.wire %r : i8
  // CHECK: hw.output
  hw.output %r : i8
}
