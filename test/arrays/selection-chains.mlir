// RUN: sarnic-opt %s --canonicalize=test-convergence=true | sarnic-opt | FileCheck %s --check-prefix=TOP
// RUN: sarnic-opt %s --canonicalize='test-convergence=true top-down=false' | sarnic-opt | FileCheck %s --check-prefix=BOTTOM

// How much canonicalisation builds for the reads of a chain of selections,
// which it moves through them, depends on the order in which it meets them,
// but it builds no selection of elements twice.

!a4 = !hw.array<4xi8>

// The reads of a chain of selections behind wires, which fold away, build each
// selection of elements once, whichever comes first.
hw.module @along_selections_behind_wires(in %a: !a4, in %b: !a4, in %j: i1,
    out o0: i8, out o1: i8, out o2: i8, out o3: i8) {
  %c1 = hw.constant 1 : i2
  %w0 = hw.wire %a : !a4
  %r0 = hw.array_get %w0[%c1] : !a4, i2
  %p1 = hw.array_create %w0, %b : !a4
  %s1 = hw.array_get %p1[%j] : !hw.array<2x!a4>, i1
  %w1 = hw.wire %s1 : !a4
  %r1 = hw.array_get %w1[%c1] : !a4, i2
  %p2 = hw.array_create %w1, %b : !a4
  %s2 = hw.array_get %p2[%j] : !hw.array<2x!a4>, i1
  %w2 = hw.wire %s2 : !a4
  %r2 = hw.array_get %w2[%c1] : !a4, i2
  %p3 = hw.array_create %w2, %b : !a4
  %s3 = hw.array_get %p3[%j] : !hw.array<2x!a4>, i1
  %w3 = hw.wire %s3 : !a4
  %r3 = hw.array_get %w3[%c1] : !a4, i2
  // TOP-COUNT-2: hw.array_get %{{.+}}[%j] : !hw.array<2xi8>
  // TOP-NOT: hw.array_get %{{.+}}[%j] : !hw.array<2xi8>
  // BOTTOM-COUNT-3: hw.array_get %{{.+}}[%j] : !hw.array<2xi8>
  // BOTTOM-NOT: hw.array_get %{{.+}}[%j] : !hw.array<2xi8>
  hw.output %r0, %r1, %r2, %r3 : i8, i8, i8, i8
}

