// RUN: sarnic-opt %s --verify-roundtrip | sarnic-opt | FileCheck %s
// RUN: sarnic-opt %s --canonicalize=test-convergence=true | sarnic-opt | FileCheck %s

// CHECK-LABEL: @triggered
hw.module @triggered(in %clk : i1, in %a : i8, in %b : i16) {
  // CHECK-NEXT: hw.triggered posedge %clk(%a, %b) : i8, i16 {
  // CHECK-NEXT: ^bb0(%[[A:.+]]: i8, %{{.+}}: i16):
  // CHECK-NEXT:   call @record(%[[A]])
  // CHECK-NEXT: } {test.note}
  hw.triggered posedge %clk(%a, %b) : i8, i16 {
  ^bb0(%x : i8, %y : i16):
    func.call @record(%x) : (i8) -> ()
  } {test.note}
  // CHECK-NEXT: hw.triggered negedge %clk {
  // CHECK-NEXT: }
  hw.triggered "negedge" %clk {}
  // The block's arguments are not compared with the inputs.
  // CHECK-NEXT: hw.triggered edge %clk(%a) : i8 {
  // CHECK-NEXT: }
  hw.triggered edge %clk(%a) : i8 {}
}

func.func private @record(i8)
