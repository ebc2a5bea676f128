// RUN: sarnic-opt %s --mlir-print-op-generic -o %t
// RUN: sarnic-opt %s --mlir-print-op-generic --canonicalize=test-convergence=true | diff %t -
// RUN: sarnic-opt %s --mlir-print-op-generic --canonicalize='test-convergence=true top-down=false' | diff %t -

// Near misses of the folds and patterns, all of which stay as they are.

!a0 = !hw.array<0xi8>
!a1 = !hw.array<1xi8>
!a2 = !hw.array<2xi8>
!a3 = !hw.array<3xi8>
!a4 = !hw.array<4xi8>
!a5 = !hw.array<5xi8>
!aN = !hw.array<#hw.param.decl.ref<"N">xi8>
!byte = !hw.typealias<@pkg::@byte, i8>
!index = !hw.typealias<@pkg::@index, i2>
!pair = !hw.typealias<@pkg::@pair, !hw.array<2xi8>>
!quad = !hw.typealias<@pkg::@quad, !hw.array<4xi8>>
!six = !hw.typealias<@pkg::@six, !hw.array<6xi8>>
!state = !hw.enum<Idle, Busy>

hw.module @creations(
    in %a: !a4, in %b: !a4, in %i: i2, in %j: !index, in %x: i8, out o0: !hw.array<2x!a1>,
    out o1: !a4, out o2: !a4, out o3: !a2, out o4: !a2, out o5: !six, out o6: !a5) {
  %c0 = hw.constant 0 : i2
  %c1 = hw.constant 1 : i2
  %c2 = hw.constant 2 : i2
  %c3 = hw.constant 3 : i2
  %row = hw.aggregate_constant [1 : i8] : !a1
  %a0 = hw.array_get %a[%c0] : !a4, i2
  %a1 = hw.array_get %a[%c1] : !a4, i2
  %a2 = hw.array_get %a[%c2] : !a4, i2
  %a3 = hw.array_get %a[%c3] : !a4, i2
  %b0 = hw.array_get %b[%c0] : !a4, i2
  %b1 = hw.array_get %b[%c1] : !a4, i2
  %ai = hw.array_get %a[%i] : !a4, i2
  %bj = hw.array_get %b[%j] : !a4, !index
  %nested = hw.array_create %row, %row : !a1
  %short_runs = hw.array_create %a1, %a0, %b1, %b0 : i8
  %not_all_reads = hw.array_create %x, %a2, %a1, %a0 : i8
  %variable = hw.array_create %ai, %a0 : i8
  %wrapping = hw.array_create %a0, %a3 : i8
  // The text of a concatenation and of a slice has no place for these aliases.
  %named = hw.array_create %b1, %b0, %a3, %a2, %a1, %a0 : i8 -> !six
  %named_index = hw.array_create %bj, %a3, %a2, %a1, %a0 : i8
  hw.output %nested, %short_runs, %not_all_reads, %variable, %wrapping, %named, %named_index : !hw.array<2x!a1>, !a4, !a4, !a2, !a2, !six, !a5
}

// A slice over the end would make the element inside undefined as well.
hw.module @run_leaves_array(in %a: !a3, out o: !a2) {
  %c2 = hw.constant 2 : i2
  %c3 = hw.constant 3 : i2
  %a2 = hw.array_get %a[%c2] : !a3, i2
  %a3 = hw.array_get %a[%c3] : !a3, i2
  %0 = hw.array_create %a3, %a2 : i8
  hw.output %0 : !a2
}

hw.module @concatenations(
    in %a: !a4, in %b: !a4, in %p: !pair, out o0: !a4, out o1: !a4, out o2: !a5, out o3: !a2,
    out o4: !six) {
  %c0 = hw.constant 0 : i2
  %c2 = hw.constant 2 : i2
  %low = hw.array_slice %a[%c0] : (!a4) -> !a2
  %high = hw.array_slice %a[%c2] : (!a4) -> !a2
  %other = hw.array_slice %b[%c2] : (!a4) -> !a2
  %over_end = hw.array_slice %a[%c2] : (!a4) -> !a3
  %0 = hw.array_concat %low, %high : !a2, !a2
  %1 = hw.array_concat %other, %low : !a2, !a2
  %2 = hw.array_concat %over_end, %low : !a3, !a2
  %3 = hw.array_concat %p : !pair
  %4 = "hw.array_concat"(%p, %high, %low) : (!pair, !a2, !a2) -> !six
  hw.output %0, %1, %2, %3, %4 : !a4, !a4, !a5, !a2, !six
}

hw.module @slices(
    in %a: !a2, in %p: !pair, in %x: i8, in %y: i8, in %i: i2, out o0: !a2, out o1: !a2,
    out o2: !a0, out o3: !aN, out o4: !a2, out o5: !a2, out o6: !quad) {
  %c0 = hw.constant 0 : i2
  %c1 = hw.constant 1 : i2
  %c3 = hw.constant 3 : i2
  %created = hw.array_create %x, %y, %y, %x : i8
  %joined = hw.array_concat %a, %p : !a2, !pair
  %variable = hw.array_slice %joined[%i] : (!a4) -> !a3
  %0 = hw.array_slice %created[%c3] : (!a4) -> !a2
  %1 = hw.array_slice %joined[%c3] : (!a4) -> !a2
  %2 = hw.array_slice %created[%c0] : (!a4) -> !a0
  %3 = hw.array_slice %created[%c1] : (!a4) -> !aN
  %4 = hw.array_slice %variable[%c1] : (!a3) -> !a2
  // What these would become has another type.
  %5 = hw.array_slice %joined[%c0] : (!a4) -> !a2
  %6 = hw.array_slice %joined[%c0] : (!a4) -> !quad
  hw.output %0, %1, %2, %3, %4, %5, %6 : !a2, !a2, !a0, !aN, !a2, !a2, !quad
}

hw.module @outside(
    in %a: !a2, in %b: !a1, in %x: i8, in %y: i8, out o0: i8, out o1: i8, out o2: i8, out o3: !a3,
    out o4: !a3) {
  %c3 = hw.constant 3 : i2
  %c7 = hw.constant 7 : i8
  %list = hw.aggregate_constant [3 : i8, 2 : i8, 1 : i8] : !a3
  %created = hw.array_create %x, %y, %y : i8
  %joined = hw.array_concat %a, %b : !a2, !a1
  %0 = hw.array_get %list[%c3] : !a3, i2
  %1 = hw.array_get %created[%c3] : !a3, i2
  %2 = hw.array_get %joined[%c3] : !a3, i2
  %3 = hw.array_inject %list[%c3], %c7 : !a3, i2
  %4 = hw.array_inject %created[%c3], %x : !a3, i2
  hw.output %0, %1, %2, %3, %4 : i8, i8, i8, !a3, !a3
}

hw.module @reads_of_casts(in %i: i1, out o0: i8, out o1: !byte, out o2: i0) {
  %c0 = hw.constant 0 : i1
  %bits = hw.constant 0x1234 : i16
  %nothing = hw.constant 0 : i0
  %plain = hw.bitcast %bits : (i16) -> !a2
  %named = hw.bitcast %bits : (i16) -> !hw.array<2x!byte>
  %empty = hw.bitcast %nothing : (i0) -> !hw.array<2xi0>
  %0 = hw.array_get %plain[%i] : !a2, i1
  %1 = hw.array_get %named[%c0] : !hw.array<2x!byte>, i1
  %2 = hw.array_get %empty[%c0] : !hw.array<2xi0>, i1
  hw.output %0, %1, %2 : i8, !byte, i0
}

// Which part holds the element depends on the parameter.
hw.module @above_parametric_part(in %n: !aN, in %p: !a2, out o: i8) {
  %c1 = hw.constant 1 : i64
  %0 = hw.array_concat %p, %n : !a2, !aN
  %1 = hw.array_get %0[%c1] : !hw.array<#hw.param.expr.add<#hw.param.decl.ref<"N">, 2>xi8>, i64
  hw.output %1 : i8
}

// The variable write in between may hit the first element.
hw.module @broken_chain(in %a: !a2, in %i: i1, in %x: i8, in %y: i8, out o: i8) {
  %c0 = hw.constant 0 : i1
  %c1 = hw.constant 1 : i1
  %0 = hw.array_inject %a[%c0], %x : !a2, i1
  %1 = hw.array_inject %0[%i], %y : !a2, i1
  %2 = hw.array_inject %1[%c1], %x : !a2, i1
  %3 = hw.array_get %2[%i] : !a2, i1
  hw.output %3 : i8
}

hw.module @no_elements(in %none: !a0, in %x: i8, out o0: !a0, out o1: i8) {
  %c0 = hw.constant 0 : i64
  %empty = hw.aggregate_constant [] : !a0
  %0 = hw.array_inject %none[%c0], %x : !a0, i64
  %1 = hw.array_get %empty[%c0] : !a0, i64
  hw.output %0, %1 : !a0, i8
}

// A list can hold neither an enum constant nor a parameter for an integer.
hw.module @updates_of_constants<P: i8>(out o0: !hw.array<2x!state>, out o1: !a2) {
  %c0 = hw.constant 0 : i1
  %states = hw.aggregate_constant ["Idle", "Idle"] : !hw.array<2x!state>
  %list = hw.aggregate_constant [1 : i8, 2 : i8] : !a2
  %busy = hw.enum.constant Busy : !state
  %p = hw.param.value i8 = #hw.param.decl.ref<"P">
  %0 = hw.array_inject %states[%c0], %busy : !hw.array<2x!state>, i1
  %1 = hw.array_inject %list[%c0], %p : !a2, i1
  hw.output %0, %1 : !hw.array<2x!state>, !a2
}

// Only a module can hold a signed constant.
func.func @signed_element() -> si8 {
  %c0 = hw.constant 0 : i1
  %list = hw.aggregate_constant [1 : si8, 2 : si8] : !hw.array<2xsi8>
  %0 = hw.array_get %list[%c0] : !hw.array<2xsi8>, i1
  return %0 : si8
}

// Nothing verifies the element type of a creation or a slice.
hw.module @other_element_type(
    in %a: !hw.array<4xi4>, in %x: i4, in %y: i8, in %j: i1, out o0: !a2, out o1: i8, out o2: i8,
    out o3: i8, out o4: !a2, out o5: !a3) {
  %c0 = hw.constant 0 : i1
  %k = hw.constant 1 : i4
  %start = hw.constant 1 : i2
  %constants = hw.array_create %k, %k : i4 -> !a2
  %created = hw.array_create %x, %x : i4 -> !a2
  %sliced = hw.array_slice %a[%start] : (!hw.array<4xi4>) -> !a2
  %choices = hw.array_create %a, %a : !hw.array<4xi4> -> !hw.array<2x!a2>
  %selected = hw.array_get %choices[%j] : !hw.array<2x!a2>, i1
  %plain = hw.array_create %y : i8
  %0 = hw.array_get %created[%c0] : !a2, i1
  %1 = hw.array_get %sliced[%c0] : !a2, i1
  %2 = hw.array_get %selected[%c0] : !a2, i1
  %3 = hw.array_inject %created[%c0], %y : !a2, i1
  %4 = hw.array_concat %created, %plain : !a2, !a1
  hw.output %constants, %0, %1, %2, %3, %4 : !a2, i8, i8, i8, !a2, !a3
}

// Nor the size and element type of a concatenation.
hw.module @other_concat_type(
    in %x: i8, in %a: !hw.array<2xi4>, out o0: !a3, out o1: !a3, out o2: i8) {
  %c0 = hw.constant 0 : i2
  %list = hw.aggregate_constant [1 : i8] : !a1
  %created = hw.array_create %x : i8
  %mixed = "hw.array_concat"(%created, %a) : (!a1, !hw.array<2xi4>) -> !a3
  %0 = "hw.array_concat"(%list, %list) : (!a1, !a1) -> !a3
  %1 = "hw.array_concat"(%created, %created) : (!a1, !a1) -> !a3
  %2 = hw.array_get %mixed[%c0] : !a3, i2
  hw.output %0, %1, %2 : !a3, !a3, i8
}
