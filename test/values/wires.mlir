// RUN: sarnic-opt %s --verify-roundtrip | sarnic-opt | FileCheck %s

// The names stay the same when the printer names values after their locations.
// RUN: sarnic-opt %s --mlir-print-op-generic > %t
// RUN: sarnic-opt %s --mlir-use-nameloc-as-prefix | sarnic-opt --mlir-print-op-generic | diff %t -
// RUN: sarnic-opt %s --mlir-use-nameloc-as-prefix | FileCheck %s --check-prefix=LOC

// No clause that is left out leaves its blank behind.
// RUN: sarnic-opt %s | FileCheck %s --check-prefix=BLANK --strict-whitespace
// BLANK-NOT: {{[^ ]  }}

// CHECK-LABEL: @names
hw.module @names(in %a : i8) {
  // CHECK-NEXT: %x = hw.wire %a : i8
  %x = hw.wire %a : i8
  // CHECK-NEXT: %y = hw.wire %a : i8
  %other = hw.wire %a name "y" : i8
  // CHECK-NEXT: %0 = hw.wire %a : i8
  // LOC: %place = hw.wire %a name none : i8
  %0 = hw.wire %a : i8 loc("place")
  // CHECK-NEXT: %1 = hw.wire %a : i8
  %unnamed = hw.wire %a name none : i8
  // CHECK-NEXT: %2 = hw.wire %a name "" : i8
  %1 = hw.wire %a name "" : i8
  // CHECK-NEXT: %x_0 = hw.wire %a name "x" : i8
  %2 = hw.wire %a name "x" : i8
  // CHECK-NEXT: %_12 = hw.wire %a name "12" : i8
  %3 = hw.wire %a name "12" : i8
  // CHECK-NEXT: = hw.wire %a name "a \22b\22" : i8
  %4 = hw.wire %a name "a \"b\"" : i8
}

#aliased = #hw<innerSym@aliased>

// CHECK-LABEL: @symbols
hw.module @symbols(in %a : !hw.array<2xi8>, inout %b : i1) {
  // CHECK-NEXT: %a_0 = hw.wire %a sym @whole name "a" {test.note} : !hw.array<2xi8>
  %0 = hw.wire %a sym @whole name "a" {test.note} : !hw.array<2xi8>
  // CHECK-NEXT: hw.wire %a sym [<@all,0,public>, <@last,2,private>] : !hw.array<2xi8>
  %1 = hw.wire %a sym [<@last,2,private>, <@all,0,public>] : !hw.array<2xi8>
  // CHECK-NEXT: hw.wire %b sym @full {test.note} : !hw.inout<i1>
  %2 = hw.wire %b sym #hw<innerSym@full> {test.note} : !hw.inout<i1>
  // CHECK-NEXT: %n = hw.wire %b sym @named {test.note} : !hw.inout<i1>
  %5 = hw.wire %b sym #hw<innerSym@named> name "n" {test.note} : !hw.inout<i1>
  // The type behind a symbol in full is the wire's.
  // CHECK-NEXT: hw.wire %b sym @typed : !hw.inout<i1>
  %3 = hw.wire %b sym #hw<innerSym@typed> : !hw.inout<i1>
  // CHECK-NEXT: %c = hw.wire %a sym [<@p,0,public>, <@"q>",1,private>] : !hw.array<2xi8>
  %c = hw.wire %a sym #hw<innerSym[<@"q>",1,private>, <@p,0,public>]> // note
      : !hw.array<2xi8>
  // CHECK-NEXT: hw.wire %a sym @aliased : !hw.array<2xi8>
  %4 = hw.wire %a sym #aliased : !hw.array<2xi8>
}
