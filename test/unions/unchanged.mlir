// RUN: sarnic-opt %s --mlir-print-op-generic -o %t
// RUN: sarnic-opt %s --mlir-print-op-generic --canonicalize=test-convergence=true | diff %t -
// RUN: sarnic-opt %s --mlir-print-op-generic --canonicalize='test-convergence=true top-down=false' | diff %t -

// Near misses of the pattern, all of which stay as they are.

!byte = !hw.typealias<@pkg::@byte, i8>
!u = !hw.union<a: i8, b: i8, low: i4, high: i4 offset 4>

hw.module @other_bits(in %x: i4, in %y: i8, out o0: i4, out o1: i8, out o2: i4) {
  %created = hw.union_create "low", %x : !u
  %0 = hw.union_extract %created["high"] : !u
  %1 = hw.union_extract %created["a"] : !u
  %cast = hw.bitcast %y : (i8) -> !u
  %2 = hw.union_extract %cast["low"] : !u
  hw.output %0, %1, %2 : i4, i8, i4
}

hw.module @value_of_alias_type(in %b: !byte, out o: i8) {
  %0 = "hw.union_create"(%b) <{fieldIndex = 0 : i32}> : (!byte) -> !u
  %1 = hw.union_extract %0["a"] : !u
  hw.output %1 : i8
}

hw.module @cycles(out o0: i8, out o1: i8) {
  %created = hw.union_create "a", %0 : !u
  %0 = hw.union_extract %created["a"] : !u
  %cast = hw.bitcast %1 : (i8) -> !u
  %1 = hw.union_extract %cast["a"] : !u
  hw.output %0, %1 : i8, i8
}
