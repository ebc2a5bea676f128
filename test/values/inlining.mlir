// RUN: sarnic-opt %s --inline=default-pipeline= | FileCheck %s

!array = !hw.array<2xi8>
!struct = !hw.struct<a: i8>
!union = !hw.union<a: i8>

func.func @legal(%a : i8, %i : i1) {
  %0 = hw.constant 0 : i2
  %1 = hw.aggregate_constant [1 : i8] : !struct
  %2 = hw.bitcast %a : (i8) -> si8
  %3 = hw.enum.constant A : !hw.enum<A>
  %4 = hw.array_create %a, %a : i8
  %5 = hw.array_concat %4, %4 : !array, !array
  %6 = hw.array_slice %5[%0] : (!hw.array<4xi8>) -> !array
  %7 = hw.array_get %6[%i] : !array, i1
  %8 = hw.struct_create (%a) : !struct
  %9 = hw.struct_explode %8 : !struct
  %10 = hw.struct_extract %8["a"] : !struct
  %11 = hw.struct_inject %8["a"], %a : !struct
  %12 = hw.union_create "a", %a : !union
  %13 = hw.union_extract %12["a"] : !union
  return
}

func.func @wire(%a : i8) {
  %0 = hw.wire %a : i8
  return
}

func.func @param_value() {
  %0 = hw.param.value i8 = 1
  return
}

func.func @enum_cmp(%e : !hw.enum<A>) {
  %0 = hw.enum.cmp %e, %e : !hw.enum<A>, !hw.enum<A>
  return
}

func.func @array_inject(%a : i8, %i : i1, %array : !array) {
  %0 = hw.array_inject %array[%i], %a : !array, i1
  return
}

// CHECK-LABEL: func.func @caller
func.func @caller(%a : i8, %i : i1, %e : !hw.enum<A>, %array : !array) {
  // CHECK-NOT: call @legal
  // CHECK: hw.union_extract
  call @legal(%a, %i) : (i8, i1) -> ()
  // CHECK-NEXT: call @wire
  call @wire(%a) : (i8) -> ()
  // CHECK-NEXT: call @param_value
  call @param_value() : () -> ()
  // CHECK-NEXT: call @enum_cmp
  call @enum_cmp(%e) : (!hw.enum<A>) -> ()
  // CHECK-NEXT: call @array_inject
  call @array_inject(%a, %i, %array) : (i8, i1, !array) -> ()
  // Nothing is inlined into a region of this dialect.
  // CHECK-NEXT: hw.triggered
  // CHECK: call @legal
  hw.triggered posedge %i(%a, %i) : i8, i1 {
  ^bb0(%x : i8, %y : i1):
    func.call @legal(%x, %y) : (i8, i1) -> ()
  }
  return
}

// CHECK-LABEL: hw.module @module
hw.module @module(in %a : i8, in %i : i1) {
  // CHECK-NEXT: call @legal
  func.call @legal(%a, %i) : (i8, i1) -> ()
}
