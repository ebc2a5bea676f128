// RUN: sarnic-opt %s --mlir-print-op-generic -o %t
// RUN: sarnic-opt %s --mlir-print-op-generic --canonicalize=test-convergence=true | diff %t -
// RUN: sarnic-opt %s --mlir-print-op-generic --canonicalize='test-convergence=true top-down=false' | diff %t -

// Near misses of the folds and patterns, all of which stay as they are.

!byte = !hw.typealias<@pkg::@byte, i8>
!state = !hw.enum<Idle, Busy>
!ab = !hw.struct<a: i8, b: i8>
!abc = !hw.struct<a: i8, b: i8, c: i8>
!named = !hw.typealias<@pkg::@named, !hw.struct<a: i8, b: i8>>

hw.module @not_rebuilt(
    in %s: !ab, in %t: !ab, in %wider: !abc, out o0: !ab, out o1: !ab, out o2: !named, out o3: !ab,
    out o4: !ab, out o5: !ab, out o6: !named) {
  %e:2 = hw.struct_explode %s : !ab
  %f:2 = hw.struct_explode %t : !ab
  %g:3 = hw.struct_explode %wider : !abc
  %0 = hw.struct_create (%e#1, %e#0) : !ab
  %1 = hw.struct_create (%e#0, %f#1) : !ab
  %2 = hw.struct_create (%e#0, %e#1) : !named
  %3 = hw.struct_create (%g#0, %g#1) : !ab
  %sa = hw.struct_extract %s["a"] : !ab
  %sb = hw.struct_extract %s["b"] : !ab
  %tb = hw.struct_extract %t["b"] : !ab
  %4 = hw.struct_create (%sb, %sa) : !ab
  %5 = hw.struct_create (%sa, %tb) : !ab
  %6 = hw.struct_create (%sa, %sb) : !named
  hw.output %0, %1, %2, %3, %4, %5, %6 : !ab, !ab, !named, !ab, !ab, !ab, !named
}

hw.module @each_field_once(in %s: !abc, in %x: i8, out o: !abc) {
  %0 = hw.struct_inject %s["b"], %x : !abc
  %1 = hw.struct_inject %0["a"], %x : !abc
  hw.output %1 : !abc
}

// A list can hold neither an enum constant nor a parameter for an integer.
hw.module @constants<P: i8>(
    out o0: !hw.struct<a: !state, b: i8>, out o1: !hw.struct<a: !state, b: i8>,
    out o2: !hw.struct<inner: !ab>) {
  %s = hw.aggregate_constant ["Idle", 1 : i8] : !hw.struct<a: !state, b: i8>
  %busy = hw.enum.constant Busy : !state
  %p = hw.param.value i8 = #hw.param.decl.ref<"P">
  %inner = hw.aggregate_constant [1 : i8, 2 : i8] : !ab
  %0 = hw.struct_inject %s["a"], %busy : !hw.struct<a: !state, b: i8>
  %1 = hw.struct_inject %s["b"], %p : !hw.struct<a: !state, b: i8>
  %2 = hw.struct_create (%inner) : !hw.struct<inner: !ab>
  hw.output %0, %1, %2 : !hw.struct<a: !state, b: i8>, !hw.struct<a: !state, b: i8>, !hw.struct<inner: !ab>
}

hw.module @constant_without_list(out o0: i8, out o1: i8, out o2: !ab) {
  %s = hw.param.value !ab = #hw.param.verbatim<"'0">
  %x = hw.constant 1 : i8
  %e:2 = hw.struct_explode %s : !ab
  %0 = hw.struct_extract %s["a"] : !ab
  %1 = hw.struct_inject %s["a"], %x : !ab
  hw.output %e#0, %0, %1 : i8, i8, !ab
}

// A read or an update may differ from its field by an alias; a creation may not.
hw.module @value_of_alias_type(
    in %s: !ab, in %x: i8, in %b: !byte, out o0: !byte, out o1: i8, out o2: i8, out o3: !ab) {
  %created = hw.struct_create (%x, %x) : !ab
  %0 = "hw.struct_extract"(%created) <{fieldIndex = 0 : i32}> : (!ab) -> !byte
  %updated = "hw.struct_inject"(%s, %b) <{fieldIndex = 0 : i32}> : (!ab, !byte) -> !ab
  %1 = hw.struct_extract %updated["a"] : !ab
  %e:2 = hw.struct_explode %updated : !ab
  %2 = hw.struct_inject %updated["b"], %x : !ab
  hw.output %0, %1, %e#0, %2 : !byte, i8, i8, !ab
}

// Nothing verifies the results of an explosion.
hw.module @other_results(in %x: i8, out o0: i8, out o1: i4, out o2: i4, out o3: i8) {
  %list = hw.aggregate_constant [1 : i8, 2 : i8] : !ab
  %created = hw.struct_create (%x, %x) : !ab
  %few = "hw.struct_explode"(%list) : (!ab) -> i8
  %narrow:2 = "hw.struct_explode"(%list) : (!ab) -> (i8, i4)
  %many:3 = "hw.struct_explode"(%created) : (!ab) -> (i4, i8, i8)
  hw.output %few, %narrow#1, %many#0, %many#2 : i8, i4, i4, i8
}
