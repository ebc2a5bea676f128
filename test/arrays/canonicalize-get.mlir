// RUN: sarnic-opt %s --canonicalize=test-convergence=true | sarnic-opt | FileCheck %s
// RUN: sarnic-opt %s --canonicalize='test-convergence=true top-down=false' | sarnic-opt | FileCheck %s

!a0 = !hw.array<0xi8>
!a1 = !hw.array<1xi8>
!a2 = !hw.array<2xi8>
!a3 = !hw.array<3xi8>
!a4 = !hw.array<4xi8>
!a6 = !hw.array<6xi8>
!a8 = !hw.array<8xi8>
!aN = !hw.array<#hw.param.decl.ref<"N">xi8>
!byte = !hw.typealias<@pkg::@byte, i8>
!single = !hw.typealias<@pkg::@single, !hw.array<1xi8>>
!pair = !hw.typealias<@pkg::@pair, !hw.array<2xi8>>
!state = !hw.enum<Idle, Busy>

// CHECK-LABEL: @of_constant(
hw.module @of_constant(in %i: i2, out o0: i8, out o1: i8, out o2: i8) {
  %c1 = hw.constant 1 : i2
  %c3 = hw.constant 3 : i2
  %list = hw.aggregate_constant [4 : i8, 3 : i8, 2 : i8, 1 : i8] : !a4
  %same = hw.aggregate_constant [7 : i8, 7 : i8, 7 : i8] : !a3
  %0 = hw.array_get %list[%c1] : !a4, i2
  %1 = hw.array_get %same[%i] : !a3, i2
  %2 = hw.array_get %same[%c3] : !a3, i2
  // CHECK: hw.output %c2_i8, %c7_i8, %c7_i8 :
  hw.output %0, %1, %2 : i8, i8, i8
}

// Each kind of element needs another constant operation.
// CHECK-LABEL: @of_constant_with_other_elements(
hw.module @of_constant_with_other_elements(
    out o0: !single, out o1: !byte, out o2: si8, out o3: !state) {
  %c0 = hw.constant 0 : i1
  %rows = hw.aggregate_constant [[1 : i8], [2 : i8]] : !hw.array<2x!single>
  %bytes = hw.aggregate_constant [1 : i8, 3 : i8] : !hw.array<2x!byte>
  %signed = hw.aggregate_constant [1 : si8, -4 : si8] : !hw.array<2xsi8>
  %states = hw.aggregate_constant ["Idle", "Busy"] : !hw.array<2x!state>
  // CHECK-DAG: hw.aggregate_constant [2 : i8] : !hw.typealias<@pkg::@single,
  %0 = hw.array_get %rows[%c0] : !hw.array<2x!single>, i1
  // CHECK-DAG: hw.param.value !hw.typealias<@pkg::@byte, i8> = 3
  %1 = hw.array_get %bytes[%c0] : !hw.array<2x!byte>, i1
  // CHECK-DAG: hw.param.value si8 = -4
  %2 = hw.array_get %signed[%c0] : !hw.array<2xsi8>, i1
  // CHECK-DAG: hw.param.value !hw.enum<Idle, Busy> = ("Busy" : none)
  %3 = hw.array_get %states[%c0] : !hw.array<2x!state>, i1
  hw.output %0, %1, %2, %3 : !single, !byte, si8, !state
}

// CHECK-LABEL: @of_cast_constant(
hw.module @of_cast_constant(out o0: i4, out o1: i4, out o2: i4) {
  %c0 = hw.constant 0 : i2
  %c2 = hw.constant 2 : i2
  %c3 = hw.constant 3 : i2
  %bits = hw.constant 0x123 : i12
  %a = hw.bitcast %bits : (i12) -> !hw.array<3xi4>
  %a0 = hw.array_get %a[%c0] : !hw.array<3xi4>, i2
  %a2 = hw.array_get %a[%c2] : !hw.array<3xi4>, i2
  %a3 = hw.array_get %a[%c3] : !hw.array<3xi4>, i2
  // CHECK: hw.output %c3_i4, %c1_i4, %c0_i4 :
  hw.output %a0, %a2, %a3 : i4, i4, i4
}

// CHECK-LABEL: @of_update_or_creation(
hw.module @of_update_or_creation(
    in %a: !a3, in %i: i2, in %x: i8, in %y: i8, in %z: i8, out o0: i8, out o1: i8, out o2: i8) {
  %c0 = hw.constant 0 : i2
  %updated = hw.array_inject %a[%i], %x : !a3, i2
  %0 = hw.array_get %updated[%i] : !a3, i2
  %created = hw.array_create %x, %y, %z : i8
  %1 = hw.array_get %created[%c0] : !a3, i2
  %same = hw.array_create %y, %y, %y : i8
  %2 = hw.array_get %same[%i] : !a3, i2
  // CHECK-NEXT: hw.output %x, %z, %y :
  hw.output %0, %1, %2 : i8, i8, i8
}

// A read that folds to a read of fewer uses takes its place, which in a region
// with dominance is the place of that read.
// CHECK-LABEL: @of_update_of_read(
func.func @of_update_of_read(%a: !a2, %b: !a2, %i: i1) -> (i8, i8, !a2) {
  // CHECK-NEXT: %[[READ:.+]] = hw.array_get %arg1[%arg2]
  // CHECK-NEXT: %[[UPDATED:.+]] = hw.array_inject %arg0[%arg2], %[[READ]] :
  // CHECK-NEXT: return %[[READ]], %[[READ]], %[[UPDATED]] :
  %0 = hw.array_get %b[%i] : !a2, i1
  %updated = hw.array_inject %a[%i], %0 : !a2, i1
  %1 = hw.array_get %updated[%i] : !a2, i1
  return %1, %1, %updated : i8, i8, !a2
}

// CHECK-LABEL: @of_slice(
hw.module @of_slice(in %a: !a8, out o: i8) {
  %c1 = hw.constant 1 : i2
  %c2 = hw.constant 2 : i3
  %0 = hw.array_slice %a[%c2] : (!a8) -> !a4
  // CHECK: hw.array_get %a[%c3_i3]
  %1 = hw.array_get %0[%c1] : !a4, i2
  hw.output %1 : i8
}

// CHECK-LABEL: @of_concat(
hw.module @of_concat(
    in %p: !pair, in %one: !a1, in %none: !a0, in %q: !a3, out o0: i8, out o1: i8, out o2: i8) {
  %c1 = hw.constant 1 : i3
  %c3 = hw.constant 3 : i3
  %c5 = hw.constant 5 : i3
  %a = hw.array_concat %p, %one, %none, %q : !pair, !a1, !a0, !a3
  // CHECK: hw.array_get %q[%c1_i2]
  // CHECK-NEXT: hw.array_get %one[%false]
  // CHECK-NEXT: hw.array_get %p[%true]
  %a1 = hw.array_get %a[%c1] : !a6, i3
  %a3 = hw.array_get %a[%c3] : !a6, i3
  %a5 = hw.array_get %a[%c5] : !a6, i3
  hw.output %a1, %a3, %a5 : i8, i8, i8
}

// CHECK-LABEL: @below_parametric_part(
hw.module @below_parametric_part(in %n: !aN, in %p: !a2, out o: i8) {
  %c1 = hw.constant 1 : i64
  %0 = hw.array_concat %n, %p : !aN, !a2
  // CHECK: hw.array_get %p[%true]
  %1 = hw.array_get %0[%c1] : !hw.array<#hw.param.expr.add<#hw.param.decl.ref<"N">, 2>xi8>, i64
  hw.output %1 : i8
}

// CHECK-LABEL: @of_selection(
hw.module @of_selection(in %a: !a4, in %b: !a4, in %j: i1, out o: i8) {
  %c1 = hw.constant 1 : i2
  %choices = hw.array_create %a, %b : !a4
  %selected = hw.array_get %choices[%j] : !hw.array<2x!a4>, i1
  // CHECK: %[[A:.+]] = hw.array_get %a[%c1_i2]
  // CHECK-NEXT: %[[B:.+]] = hw.array_get %b[%c1_i2]
  // CHECK-NEXT: %[[BOTH:.+]] = hw.array_create %[[A]], %[[B]] : i8
  // CHECK-NEXT: hw.array_get %[[BOTH]][%j]
  %0 = hw.array_get %selected[%c1] : !a4, i2
  hw.output %0 : i8
}

// A selection that is reached on two paths is read once.
// CHECK-LABEL: @of_shared_selection(
hw.module @of_shared_selection(in %a: !a4, in %b: !a4, in %j: i1, in %k: i1,
    out o0: i8, out o1: i8, out o2: i8) {
  %c1 = hw.constant 1 : i2
  %choices = hw.array_create %a, %b : !a4
  %selected = hw.array_get %choices[%j] : !hw.array<2x!a4>, i1
  %others = hw.array_create %selected, %b : !a4
  %second = hw.array_get %others[%k] : !hw.array<2x!a4>, i1
  %both = hw.array_create %second, %selected : !a4
  %third = hw.array_get %both[%j] : !hw.array<2x!a4>, i1
  // CHECK-DAG: %[[A:.+]] = hw.array_get %a[%c1_i2]
  // CHECK-DAG: %[[B:.+]] = hw.array_get %b[%c1_i2]
  // CHECK-DAG: %[[BOTH0:.+]] = hw.array_create %[[A]], %[[B]] : i8
  // CHECK-DAG: %[[FIRST:.+]] = hw.array_get %[[BOTH0]][%j]
  // CHECK-DAG: %[[BOTH1:.+]] = hw.array_create %[[FIRST]], %[[B]] : i8
  // CHECK-DAG: %[[SECOND:.+]] = hw.array_get %[[BOTH1]][%k]
  // CHECK-DAG: %[[BOTH2:.+]] = hw.array_create %[[SECOND]], %[[FIRST]] : i8
  // CHECK-DAG: %[[THIRD:.+]] = hw.array_get %[[BOTH2]][%j]
  // CHECK-NOT: hw.array_get
  // CHECK: hw.output %[[THIRD]], %[[SECOND]], %[[FIRST]]
  %0 = hw.array_get %third[%c1] : !a4, i2
  %1 = hw.array_get %second[%c1] : !a4, i2
  %2 = hw.array_get %selected[%c1] : !a4, i2
  hw.output %0, %1, %2 : i8, i8, i8
}

// A read of a selection among selections that are not read stays, lest each
// read of a chain of selections builds a copy of the chain below it. Where
// there is dominance, no read of the choices is taken along.
// CHECK-LABEL: @of_selections_not_read(
func.func @of_selections_not_read(%a: !a4, %b: !a4, %j: i1, %k: i1) -> i8 {
  %c1 = hw.constant 1 : i2
  %choices = hw.array_create %a, %b : !a4
  %selected = hw.array_get %choices[%j] : !hw.array<2x!a4>, i1
  %others = hw.array_create %selected, %b : !a4
  %second = hw.array_get %others[%k] : !hw.array<2x!a4>, i1
  // CHECK: %[[SECOND:.+]] = hw.array_get %{{.+}}[%arg3] : !hw.array<2xarray<4xi8>>
  // CHECK-NEXT: hw.array_get %[[SECOND]][%c1_i2]
  %0 = hw.array_get %second[%c1] : !a4, i2
  return %0 : i8
}

// Each read of a chain of selections takes the read of the selection below, and
// builds no other.
// CHECK-LABEL: @along_selections(
hw.module @along_selections(in %a: !a4, in %b: !a4, in %j: i1,
    out o0: i8, out o1: i8, out o2: i8) {
  %c1 = hw.constant 1 : i2
  %choices0 = hw.array_create %a, %b : !a4
  %selected0 = hw.array_get %choices0[%j] : !hw.array<2x!a4>, i1
  %choices1 = hw.array_create %selected0, %b : !a4
  %selected1 = hw.array_get %choices1[%j] : !hw.array<2x!a4>, i1
  %choices2 = hw.array_create %selected1, %b : !a4
  %selected2 = hw.array_get %choices2[%j] : !hw.array<2x!a4>, i1
  // CHECK-DAG: %[[A:.+]] = hw.array_get %a[%c1_i2]
  // CHECK-DAG: %[[B:.+]] = hw.array_get %b[%c1_i2]
  // CHECK-DAG: %[[BOTH0:.+]] = hw.array_create %[[A]], %[[B]] : i8
  // CHECK-DAG: %[[R0:.+]] = hw.array_get %[[BOTH0]][%j]
  // CHECK-DAG: %[[BOTH1:.+]] = hw.array_create %[[R0]], %[[B]] : i8
  // CHECK-DAG: %[[R1:.+]] = hw.array_get %[[BOTH1]][%j]
  // CHECK-DAG: %[[BOTH2:.+]] = hw.array_create %[[R1]], %[[B]] : i8
  // CHECK-DAG: %[[R2:.+]] = hw.array_get %[[BOTH2]][%j]
  // CHECK-NOT: hw.array_get
  // CHECK: hw.output %[[R0]], %[[R1]], %[[R2]]
  %0 = hw.array_get %selected0[%c1] : !a4, i2
  %1 = hw.array_get %selected1[%c1] : !a4, i2
  %2 = hw.array_get %selected2[%c1] : !a4, i2
  hw.output %0, %1, %2 : i8, i8, i8
}

// Each read of a chain of concatenations goes straight to the part that holds
// its element, also where two paths lead to it.
// CHECK-LABEL: @along_concats(
hw.module @along_concats(in %a: !a2, in %p: !a1, in %q: !a1,
    out o0: i8, out o1: i8, out o2: i8, out o3: i8, out o4: i8, out o5: i8, out o6: i8) {
  %c1_2 = hw.constant 1 : i2
  %c1 = hw.constant 1 : i3
  %c2 = hw.constant 2 : i3
  %c4 = hw.constant 4 : i3
  %c5 = hw.constant 5 : i3
  %c6 = hw.constant 6 : i3
  %0 = hw.array_concat %p, %a : !a1, !a2
  %1 = hw.array_concat %q, %0, %p : !a1, !hw.array<3xi8>, !a1
  %2 = hw.array_concat %1, %q : !hw.array<5xi8>, !a1
  %3 = hw.array_concat %0, %0 : !hw.array<3xi8>, !hw.array<3xi8>
  // CHECK-DAG: %[[R0:.+]] = hw.array_get %a[%false]
  %r0 = hw.array_get %2[%c2] : !a6, i3
  // CHECK-DAG: %[[R1:.+]] = hw.array_get %p[%false]
  %r1 = hw.array_get %2[%c4] : !a6, i3
  // CHECK-DAG: %[[R2:.+]] = hw.array_get %q[%false]
  %r2 = hw.array_get %2[%c5] : !a6, i3
  // CHECK-DAG: %[[R3:.+]] = hw.array_get %a[%false]
  %r3 = hw.array_get %1[%c1] : !hw.array<5xi8>, i3
  // CHECK-DAG: %[[R4:.+]] = hw.array_get %a[%true]
  %r4 = hw.array_get %0[%c1_2] : !hw.array<3xi8>, i2
  // CHECK-DAG: %[[R5:.+]] = hw.array_get %a[%true]
  %r5 = hw.array_get %3[%c1] : !a6, i3
  // The element of %p that %r1 reads already.
  %r6 = hw.array_get %3[%c5] : !a6, i3
  // CHECK: hw.output %[[R0]], %[[R1]], %[[R2]], %[[R3]], %[[R4]], %[[R5]], %[[R1]] :
  hw.output %r0, %r1, %r2, %r3, %r4, %r5, %r6 : i8, i8, i8, i8, i8, i8, i8
}

// Reads of a register that moves its elements round meet again every four
// links, and each takes the read that is there rather than a read of its own.
// CHECK-LABEL: @along_rotations(
hw.module @along_rotations(in %v0: !a4,
    out o1: i8, out o2: i8, out o3: i8, out o4: i8, out o5: i8, out o6: i8) {
  %c0 = hw.constant 0 : i2
  %c1 = hw.constant 1 : i2
  %h0 = hw.array_slice %v0[%c1] : (!a4) -> !a3
  %l0 = hw.array_slice %v0[%c0] : (!a4) -> !a1
  %v1 = hw.array_concat %l0, %h0 : !a1, !a3
  %r1 = hw.array_get %v1[%c0] : !a4, i2
  %h1 = hw.array_slice %v1[%c1] : (!a4) -> !a3
  %l1 = hw.array_slice %v1[%c0] : (!a4) -> !a1
  %v2 = hw.array_concat %l1, %h1 : !a1, !a3
  %r2 = hw.array_get %v2[%c0] : !a4, i2
  %h2 = hw.array_slice %v2[%c1] : (!a4) -> !a3
  %l2 = hw.array_slice %v2[%c0] : (!a4) -> !a1
  %v3 = hw.array_concat %l2, %h2 : !a1, !a3
  %r3 = hw.array_get %v3[%c0] : !a4, i2
  %h3 = hw.array_slice %v3[%c1] : (!a4) -> !a3
  %l3 = hw.array_slice %v3[%c0] : (!a4) -> !a1
  %v4 = hw.array_concat %l3, %h3 : !a1, !a3
  %r4 = hw.array_get %v4[%c0] : !a4, i2
  %h4 = hw.array_slice %v4[%c1] : (!a4) -> !a3
  %l4 = hw.array_slice %v4[%c0] : (!a4) -> !a1
  %v5 = hw.array_concat %l4, %h4 : !a1, !a3
  %r5 = hw.array_get %v5[%c0] : !a4, i2
  %h5 = hw.array_slice %v5[%c1] : (!a4) -> !a3
  %l5 = hw.array_slice %v5[%c0] : (!a4) -> !a1
  %v6 = hw.array_concat %l5, %h5 : !a1, !a3
  %r6 = hw.array_get %v6[%c0] : !a4, i2
  // CHECK-DAG: %[[R1:.+]] = hw.array_get %v0[%c1_i2]
  // CHECK-DAG: %[[R2:.+]] = hw.array_get %v0[%c-2_i2]
  // CHECK-DAG: %[[R3:.+]] = hw.array_get %v0[%c-1_i2]
  // CHECK-DAG: %[[R4:.+]] = hw.array_get %v0[%c0_i2]
  // CHECK-NOT: hw.array_get
  // CHECK: hw.output %[[R1]], %[[R2]], %[[R3]], %[[R4]], %[[R1]], %[[R2]] :
  hw.output %r1, %r2, %r3, %r4, %r5, %r6 : i8, i8, i8, i8, i8, i8
}

// A read that moves through a selection among arrays, one of which is sliced
// out of a selection among itself, does not take itself for a read of that.
// CHECK-LABEL: @selection_among_itself(
hw.module @selection_among_itself(in %a: !a4, in %b: !a4, in %i: i1, in %k: i1,
    in %j: i2, out o: i8) {
  %c0 = hw.constant 0 : i2
  %c2 = hw.constant 2 : i2
  %outer = hw.array_create %a, %w : !a4
  %sel = hw.array_get %outer[%i] : !hw.array<2xarray<4xi8>>, i1
  %r = hw.array_get %sel[%c2] : !a4, i2
  %w = hw.array_slice %v[%c0] : (!a4) -> !a4
  %v = hw.array_slice %inner[%j] : (!a4) -> !a4
  // CHECK: hw.array_get %{{.+}}[%k] : !hw.array<2xarray<4xi8>>
  // CHECK-NEXT: hw.output
  %both = hw.array_create %w, %b : !a4
  %inner = hw.array_get %both[%k] : !hw.array<2xarray<4xi8>>, i1
  hw.output %r : i8
}
