// RUN: sarnic-opt %s --canonicalize=test-convergence=true | sarnic-opt | FileCheck %s
// RUN: sarnic-opt %s --canonicalize='test-convergence=true top-down=false' | sarnic-opt | FileCheck %s

!byte = !hw.typealias<@pkg::@byte, i8>
!ab = !hw.struct<a: i8, b: i8>
!abc = !hw.struct<a: i8, b: i8, c: i8>
!named = !hw.typealias<@pkg::@named, !hw.struct<a: i8, b: i8>>

// CHECK-LABEL: @rebuilt(
hw.module @rebuilt(in %s: !named, in %t: !ab, out o0: !named, out o1: !ab) {
  %e:2 = hw.struct_explode %s : !named
  %0 = hw.struct_create (%e#0, %e#1) : !named
  %a = hw.struct_extract %t["a"] : !ab
  %b = hw.struct_extract %t["b"] : !ab
  %1 = hw.struct_create (%a, %b) : !ab
  // CHECK-NEXT: hw.output %s, %t :
  hw.output %0, %1 : !named, !ab
}

// CHECK-LABEL: @constants(
hw.module @constants(
    out o0: !named, out o1: !hw.struct<>, out o2: !named, out o3: i8, out o4: i8, out o5: i8) {
  %c1 = hw.constant 1 : i8
  %c2 = hw.constant 2 : i8
  %c7 = hw.constant 7 : i8
  // CHECK-DAG: %[[S:.+]] = hw.aggregate_constant [1 : i8, 2 : i8] : !hw.typealias<@pkg::@named,
  %s = hw.struct_create (%c1, %c2) : !named
  // CHECK-DAG: %[[EMPTY:.+]] = hw.aggregate_constant [] : !hw.struct<>
  %empty = hw.struct_create () : !hw.struct<>
  // CHECK-DAG: %[[T:.+]] = hw.aggregate_constant [1 : i8, 7 : i8] : !hw.typealias<@pkg::@named,
  %t = hw.struct_inject %s["b"], %c7 : !named
  %e:2 = hw.struct_explode %s : !named
  %b = hw.struct_extract %t["b"] : !named
  // CHECK: hw.output %[[S]], %[[EMPTY]], %[[T]], %c1_i8, %c2_i8, %c7_i8 :
  hw.output %s, %empty, %t, %e#0, %e#1, %b : !named, !hw.struct<>, !named, i8, i8, i8
}

// CHECK-LABEL: @fields_of_creation(
hw.module @fields_of_creation(in %x: i8, in %y: i8, out o0: i8, out o1: i8, out o2: i8) {
  %s = hw.struct_create (%x, %y) : !ab
  %e:2 = hw.struct_explode %s : !ab
  %b = hw.struct_extract %s["b"] : !ab
  // CHECK-NEXT: hw.output %x, %y, %y :
  hw.output %e#0, %e#1, %b : i8, i8, i8
}

// The explosion stays, and must not count as rewritten again and again.
// CHECK-LABEL: @explosion_of_update(
hw.module @explosion_of_update(in %s: !ab, in %x: i8, out o0: i8, out o1: i8) {
  %0 = hw.struct_inject %s["b"], %x : !ab
  %e:2 = hw.struct_explode %0 : !ab
  // CHECK: hw.output %a, %x :
  hw.output %e#0, %e#1 : i8, i8
}

// CHECK-LABEL: @reads_through_updates(
hw.module @reads_through_updates(
    in %s: !abc, in %x: i8, in %y: i8, out o0: i8, out o1: i8, out o2: i8) {
  %0 = hw.struct_inject %s["a"], %x : !abc
  %1 = hw.struct_inject %0["b"], %y : !abc
  %a = hw.struct_extract %1["a"] : !abc
  %b = hw.struct_extract %1["b"] : !abc
  // CHECK-NEXT: %c = hw.struct_extract %s["c"]
  %c = hw.struct_extract %1["c"] : !abc
  // CHECK-NEXT: hw.output %x, %y, %c :
  hw.output %a, %b, %c : i8, i8, i8
}

// CHECK-LABEL: @all_fields_written(
hw.module @all_fields_written(in %s: !named, in %x: i8, in %y: i8, in %z: i8, out o: !named) {
  %0 = hw.struct_inject %s["a"], %x : !named
  %1 = hw.struct_inject %0["b"], %y : !named
  // CHECK-NEXT: hw.struct_create (%z, %y) : !hw.typealias<@pkg::@named,
  // CHECK-NEXT: hw.output
  %2 = hw.struct_inject %1["a"], %z : !named
  hw.output %2 : !named
}

// A creation cannot take a value of an alias type, but the rebuild can, and the
// update that is also used elsewhere is rebuilt as well.
// CHECK-LABEL: @all_fields_written_with_alias(
hw.module @all_fields_written_with_alias(
    in %s: !ab, in %x: i8, in %y: i8, in %b: !byte, out o0: !ab, out o1: !ab) {
  %0 = "hw.struct_inject"(%s, %b) <{fieldIndex = 1 : i32}> : (!ab, !byte) -> !ab
  %1 = hw.struct_inject %0["a"], %x : !ab
  %2 = hw.struct_inject %1["a"], %y : !ab
  %3 = hw.struct_inject %2["a"], %x : !ab
  // CHECK-DAG: %[[X:.+]] = hw.struct_inject %s["a"], %x
  // CHECK-DAG: %[[XB:.+]] = hw.struct_inject(%[[X]], %b) <{fieldIndex = 1 : i32}>
  // CHECK-DAG: %[[Y:.+]] = hw.struct_inject %s["a"], %y
  // CHECK-DAG: %[[YB:.+]] = hw.struct_inject(%[[Y]], %b) <{fieldIndex = 1 : i32}>
  // CHECK: hw.output %[[YB]], %[[XB]] :
  hw.output %2, %3 : !ab, !ab
}

// Updates that rebuild to the same take the same updates.
// CHECK-LABEL: @same_rebuilds(
hw.module @same_rebuilds(in %s: !ab, in %x: i8, in %b: !byte, out o0: !ab, out o1: !ab) {
  %0 = "hw.struct_inject"(%s, %b) <{fieldIndex = 1 : i32}> : (!ab, !byte) -> !ab
  %1 = hw.struct_inject %0["a"], %x : !ab
  %2 = "hw.struct_inject"(%1, %b) <{fieldIndex = 1 : i32}> : (!ab, !byte) -> !ab
  %3 = hw.struct_inject %2["a"], %x : !ab
  // CHECK-NEXT: %[[A:.+]] = hw.struct_inject %s["a"], %x
  // CHECK-NEXT: %[[B:.+]] = hw.struct_inject(%[[A]], %b) <{fieldIndex = 1 : i32}>
  // CHECK-NEXT: hw.output %[[B]], %[[B]] :
  hw.output %2, %3 : !ab, !ab
}

// The updates that remain are put in the order of the fields.
// CHECK-LABEL: @field_written_twice(
hw.module @field_written_twice(in %s: !abc, in %x: i8, in %y: i8, in %z: i8, out o: !abc) {
  %0 = hw.struct_inject %s["c"], %x : !abc
  %1 = hw.struct_inject %0["c"], %y : !abc
  // CHECK-NEXT: %[[A:.+]] = hw.struct_inject %s["a"], %z
  // CHECK-NEXT: %[[C:.+]] = hw.struct_inject %[[A]]["c"], %y
  // CHECK-NEXT: hw.output %[[C]] :
  %2 = hw.struct_inject %1["a"], %z : !abc
  hw.output %2 : !abc
}

// Listed newest first, so that the newest is rewritten first.
// CHECK-LABEL: @each_update_used(
hw.module @each_update_used(
    in %s: !abc, in %x: i8, in %y: i8, in %z: i8, out o0: !abc, out o1: !abc, out o2: !abc) {
  // CHECK-DAG: %[[OLDEST:[0-9]+]] = hw.struct_inject %s["a"], %x
  // CHECK-DAG: %[[MIDDLE:[0-9]+]] = hw.struct_inject %s["a"], %y
  // CHECK-DAG: %[[NEWEST:[0-9]+]] = hw.struct_inject %{{[0-9]+}}["b"], %z
  // CHECK: hw.output %[[OLDEST]], %{{[0-9]+}}, %[[NEWEST]] :
  %2 = hw.struct_inject %1["b"], %z : !abc
  %1 = hw.struct_inject %0["a"], %y : !abc
  %0 = hw.struct_inject %s["a"], %x : !abc
  hw.output %0, %1, %2 : !abc, !abc, !abc
}

// CHECK-LABEL: @shared_update(
hw.module @shared_update(in %s: !ab, in %x: i8, in %y: i8, in %z: i8, out o0: !ab, out o1: !ab) {
  %0 = hw.struct_inject %s["a"], %x : !ab
  // CHECK-NEXT: hw.struct_create (%x, %y)
  %1 = hw.struct_inject %0["b"], %y : !ab
  %2 = hw.struct_inject %1["a"], %z : !ab
  hw.output %1, %2 : !ab, !ab
}

// Being written into a field does not continue a chain, whatever the field.
// CHECK-LABEL: @chain_as_field(
hw.module @chain_as_field(
    in %r: !ab, in %t: !hw.struct<a: i8, s: !ab>, in %u: !hw.struct<a: i4, s: !ab>, in %v: i8,
    out o0: i8, out o1: i8, out o2: i4) {
  %x = hw.struct_inject %r["b"], %v : !ab
  %0 = hw.struct_extract %x["a"] : !ab
  %n = hw.struct_inject %t["s"], %x : !hw.struct<a: i8, s: !ab>
  %1 = hw.struct_extract %n["a"] : !hw.struct<a: i8, s: !ab>
  %m = hw.struct_inject %u["s"], %x : !hw.struct<a: i4, s: !ab>
  %2 = hw.struct_extract %m["a"] : !hw.struct<a: i4, s: !ab>
  // CHECK-DAG: %[[R:.+]] = hw.struct_extract %r["a"]
  // CHECK-DAG: %[[T:.+]] = hw.struct_extract %t["a"]
  // CHECK-DAG: %[[U:.+]] = hw.struct_extract %u["a"]
  // CHECK: hw.output %[[R]], %[[T]], %[[U]] :
  hw.output %0, %1, %2 : i8, i8, i4
}

// Each read takes what the link below wrote, through a wire and a pair of casts
// and the read below, but not through a wire that keeps a symbol.
// CHECK-LABEL: @read_back_along_chain(
hw.module @read_back_along_chain(
    in %s: !abc, in %v: i8, in %x: i8,
    out o0: i8, out o1: i8, out o2: i8, out o3: i8, out o4: !abc) {
  %0 = hw.struct_inject %s["a"], %v : !abc
  %1 = hw.struct_inject %0["b"], %x : !abc
  %r0 = hw.struct_extract %1["a"] : !abc
  %w = hw.wire %r0 : i8
  %2 = hw.struct_inject %1["a"], %w : !abc
  %3 = hw.struct_inject %2["b"], %x : !abc
  %r1 = hw.struct_extract %3["a"] : !abc
  %c = hw.bitcast %r1 : (i8) -> !hw.array<1xi8>
  %d = hw.bitcast %c : (!hw.array<1xi8>) -> i8
  %4 = hw.struct_inject %3["a"], %d : !abc
  %r2 = hw.struct_extract %4["a"] : !abc
  // CHECK-NEXT: %kept = hw.wire %v sym @kept
  %kept = hw.wire %r2 sym @kept : i8
  %5 = hw.struct_inject %4["a"], %kept : !abc
  %r3 = hw.struct_extract %5["a"] : !abc
  // CHECK-NEXT: %[[A:.+]] = hw.struct_inject %s["a"], %kept
  // CHECK-NEXT: %[[B:.+]] = hw.struct_inject %[[A]]["b"], %x
  // CHECK-NEXT: hw.output %v, %v, %v, %kept, %[[B]] :
  hw.output %r0, %r1, %r2, %r3, %5 : i8, i8, i8, i8, !abc
}
