// RUN: sarnic-opt %s --verify-roundtrip | sarnic-opt | FileCheck %s
// RUN: sarnic-opt %s --mlir-print-op-generic | FileCheck %s --check-prefix=STORED

// A builtin module does not resolve the paths in it.

// CHECK: hw.hierpath @toModule [@Top::@u, @Leaf]{{$}}
// STORED: namepath = [#hw.innerNameRef<@Top::@u>, @Leaf]
hw.hierpath @toModule [@Top::@u, @Leaf]

// CHECK: hw.hierpath private @"to wire" [@"a b"::@"0", @Leaf::@w] {test.a}
hw.hierpath private @"to wire" [@"a b"::@"0", @Leaf::@w] {test.a}

// CHECK: hw.hierpath @empty []
hw.hierpath @empty []

// An empty name reads back.
// CHECK: hw.hierpath @emptyNames [@A::@"", @""::@x, @B]{{$}}
// STORED: namepath = [#hw.innerNameRef<@A::@"">, #hw.innerNameRef<@""::@x>, @B]
hw.hierpath @emptyNames [@A::@"", @""::@x, @B]
