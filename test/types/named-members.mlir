// RUN: sarnic-opt %s --verify-roundtrip | sarnic-opt | FileCheck %s

// CHECK: @empty(!hw.struct<>, !hw.union<>, !hw.enum<>, !hw.modty<>)
func.func private @empty(!hw.struct<>, !hw.union<>, !hw.enum<>, !hw.modty<>)

// CHECK: @struct(!hw.struct<b: i1, a: !hw.array<2xi3>>)
func.func private @struct(!hw.struct<b : i1, "a" : !hw.array<2xi3>>)

// CHECK: @union(!hw.union<a: i8, offset: !hw.enum<A> offset 4, far: i1 offset 18446744073709551615>)
func.func private @union(
  !hw.union<a: i8 offset 0, offset: !hw.enum<A> offset 4, far: i1 offset 18446744073709551615>)

// Names may repeat, and may be words that MLIR reserves.
// CHECK: @enum(!hw.enum<B, A, A, i1, true>)
func.func private @enum(!hw.enum<B, A, "A", i1, true>)

// CHECK: @module(!hw.modty<output y : i1, input a : !hw.array<2xi1>, inout c : i3>)
func.func private @module(!hw.modty<output y: i1, input a: !hw.array<2xi1>, inout c: i3>)

// The parser leaves the check of port types to its callers.
// CHECK: @unverified_module(!hw.modty<input a : !hw.inout<i1>>)
func.func private @unverified_module(!hw.modty<input a : !hw.inout<i1>>)

// CHECK: @quoted_names(
// CHECK-SAME: !hw.struct<"a b": i1, "": i1>,
// CHECK-SAME: !hw.union<"0": i1, "a>\22": i1>,
// CHECK-SAME: !hw.enum<"A, B", "">,
// CHECK-SAME: !hw.modty<input "a[0]" : i1, output "" : i1>)
func.func private @quoted_names(
  !hw.struct<"a b": i1, "": i1>,
  !hw.union<"0": i1, "a>\"": i1>,
  !hw.enum<"A, B", "">,
  !hw.modty<input "a[0]" : i1, output "" : i1>)
