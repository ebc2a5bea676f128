// RUN: sarnic-opt %s --canonicalize=test-convergence=true | sarnic-opt | FileCheck %s
// RUN: sarnic-opt %s --sccp --cse | sarnic-opt | FileCheck %s --check-prefix=SCCP

!byte = !hw.typealias<@pkg::@byte, i8>
!wide = !hw.int<#hw.param.decl.ref<"W">>

// CHECK-LABEL: @integers
hw.module @integers(out a : i8, out b : si8, out c : !byte) {
  // CHECK-DAG: %[[A:.+]] = hw.constant -1 : i8
  // CHECK-DAG: %[[B:.+]] = hw.param.value si8 = -2
  // CHECK-DAG: %[[C:.+]] = hw.param.value !hw.typealias<@pkg::@byte, i8> = -3
  // CHECK: hw.output %[[A]], %[[B]], %[[C]]
  %0 = hw.aggregate_constant [255 : ui8, 254 : ui8, 253 : ui8] : !hw.struct<a: i8, b: si8, c: !byte>
  %a = hw.struct_extract %0["a"] : !hw.struct<a: i8, b: si8, c: !byte>
  %b = hw.struct_extract %0["b"] : !hw.struct<a: i8, b: si8, c: !byte>
  %c = hw.struct_extract %0["c"] : !hw.struct<a: i8, b: si8, c: !byte>
  hw.output %a, %b, %c : i8, si8, !byte
}

// Outside a module no operation can hold a signed integer.
// CHECK-LABEL: @outside
func.func @outside() -> si8 {
  // CHECK: %[[A:.+]] = hw.struct_extract
  // CHECK-NEXT: return %[[A]]
  %0 = hw.aggregate_constant [1 : si8] : !hw.struct<a: si8>
  %a = hw.struct_extract %0["a"] : !hw.struct<a: si8>
  return %a : si8
}

// CHECK-LABEL: @reference
hw.module @reference<W: i32, P: !wide>(out a : !wide) {
  // CHECK-NEXT: %[[A:.+]] = hw.param.value !hw.int<{{.*}}> = #hw.param.decl.ref<"P">
  // CHECK-NEXT: hw.output %[[A]]
  %0 = hw.aggregate_constant [#hw.param.decl.ref<"P"> : !wide] : !hw.struct<a: !wide>
  %a = hw.struct_extract %0["a"] : !hw.struct<a: !wide>
  hw.output %a : !wide
}

// A parameter of the type that an alias names is written with its type.
!wideAlias = !hw.typealias<@pkg::@wide, !wide>
// CHECK-LABEL: @aliased
hw.module @aliased<W: i32, P: !wide>(out a : !wideAlias) {
  // CHECK-NEXT: %[[A:.+]] = hw.param.value !hw.typealias<@pkg::@wide, {{.*}}> = (#hw.param.decl.ref<"P"> : !hw.int<{{.*}}>)
  // CHECK-NEXT: hw.output %[[A]]
  %0 = hw.aggregate_constant [#hw.param.decl.ref<"P"> : !wide] : !hw.struct<a: !wideAlias>
  %a = hw.struct_extract %0["a"] : !hw.struct<a: !wideAlias>
  hw.output %a : !wideAlias
}

// CHECK-LABEL: @text
hw.module @text(out a : !hw.enum<A, B>) {
  // CHECK-NEXT: %[[A:.+]] = hw.param.value !hw.enum<A, B> = ("A" : none)
  // CHECK-NEXT: hw.output %[[A]]
  %0 = hw.aggregate_constant ["B", "A"] : !hw.struct<a: !hw.enum<A, B>, b: !hw.enum<A, B>>
  %a, %b = hw.struct_explode %0 : !hw.struct<a: !hw.enum<A, B>, b: !hw.enum<A, B>>
  hw.output %b : !hw.enum<A, B>
}

// Neither a list with an integer for a parametric type nor a parameter value of
// type `f32` would verify.
// CHECK-LABEL: @declined
hw.module @declined<W: i32>(out a : !hw.struct<a: !wide>, out b : f32) {
  // CHECK: %[[A:.+]] = hw.struct_create
  // CHECK: %[[B:.+]] = hw.struct_extract
  // CHECK: hw.output %[[A]], %[[B]]
  %0 = hw.param.value !wide = 3 : i8
  %a = hw.struct_create (%0) : !hw.struct<a: !wide>
  %1 = hw.aggregate_constant [1.5 : f32] : !hw.struct<b: f32>
  %b = hw.struct_extract %1["b"] : !hw.struct<b: f32>
  hw.output %a, %b : !hw.struct<a: !wide>, f32
}

// No operation can hold a constant of type `index`, so the reads stay.
!index2 = !hw.typealias<@pkg::@i, !hw.typealias<@pkg::@j, index>>
// CHECK-LABEL: @indices
// SCCP-LABEL: @indices
hw.module @indices(in %i : i1, out a : index, out b : index, out c : !index2,
                   out d : index, out e : index, out f : index) {
  // CHECK-DAG: %{{.+}}, %{{.+}} = hw.struct_explode
  // CHECK-DAG: %{{.+}} = hw.struct_extract %{{.+}}["f"]
  // CHECK-DAG: %{{.+}} = hw.array_get %{{.+}}[%false]
  // CHECK-DAG: %{{.+}} = hw.array_get %{{.+}}[%i]
  // CHECK-DAG: %{{.+}} = hw.struct_explode %{{.+}} : !hw.struct<f: index>
  // SCCP-DAG: %{{.+}}, %{{.+}} = hw.struct_explode
  // SCCP-DAG: %{{.+}} = hw.struct_extract %{{.+}}["f"]
  // SCCP-DAG: %{{.+}} = hw.array_get %{{.+}}[%false]
  // SCCP-DAG: %{{.+}} = hw.array_get %{{.+}}[%i]
  // SCCP-DAG: %{{.+}} = hw.struct_explode %{{.+}} : !hw.struct<f: index>
  %0 = hw.aggregate_constant [0 : index, 1 : index] : !hw.struct<f0: index, f1: index>
  %a, %b = hw.struct_explode %0 : !hw.struct<f0: index, f1: index>
  %1 = hw.aggregate_constant [2 : index] : !hw.struct<f: !index2>
  %c = hw.struct_extract %1["f"] : !hw.struct<f: !index2>
  %2 = hw.aggregate_constant [3 : index, 4 : index] : !hw.array<2xindex>
  %false = hw.constant false
  %d = hw.array_get %2[%false] : !hw.array<2xindex>, i1
  %3 = hw.aggregate_constant [5 : index, 5 : index] : !hw.array<2xindex>
  %e = hw.array_get %3[%i] : !hw.array<2xindex>, i1
  %4 = hw.aggregate_constant [[6 : index]] : !hw.struct<s: !hw.struct<f: index>>
  %s = hw.struct_extract %4["s"] : !hw.struct<s: !hw.struct<f: index>>
  %f = hw.struct_explode %s : !hw.struct<f: index>
  hw.output %a, %b, %c, %d, %e, %f : index, index, !index2, index, index, index
}

// A value that its type cannot hold is not made into a constant of that type.
// CHECK-LABEL: @unfit
// SCCP-LABEL: @unfit
hw.module @unfit(out a : i8) {
  // SCCP-NEXT: %[[A:.+]] = hw.param.value i8 = (5 : i16)
  // SCCP-NEXT: hw.output %[[A]]
  %a = "hw.param.value"() <{value = 5 : i16}> : () -> i8
  hw.output %a : i8
}

// SCCP-LABEL: @unfitOutside
func.func @unfitOutside() -> !hw.struct<a: i8, b: i8> {
  // SCCP-NEXT: %[[A:.+]] = hw.param.value !hw.struct<a: i8, b: i8> = [1 : i8]
  // SCCP-NEXT: return %[[A]]
  %0 = hw.param.value !hw.struct<a: i8, b: i8> = [1 : i8]
  return %0 : !hw.struct<a: i8, b: i8>
}

// Each kind of constant folds to its attribute, so equal ones merge.
// CHECK-LABEL: @merged
hw.module @merged() {
  // CHECK-DAG: %[[I:.+]] = hw.constant
  // CHECK-DAG: %[[L:.+]] = hw.aggregate_constant
  // CHECK-DAG: %[[P:.+]] = hw.param.value
  // CHECK-DAG: %[[E:.+]] = hw.enum.constant
  // CHECK: cast %[[I]], %[[I]], %[[L]], %[[L]], %[[P]], %[[P]], %[[E]], %[[E]] :
  %0 = hw.constant 1 : i8
  %1 = hw.constant 1 : i8
  %2 = hw.aggregate_constant [] : !hw.struct<>
  %3 = hw.aggregate_constant [] : !hw.struct<>
  %4 = hw.param.value i8 = "text"
  %5 = hw.param.value i8 = "text"
  %6 = hw.enum.constant A : !hw.enum<A>
  %7 = hw.enum.constant A : !hw.enum<A>
  %8 = builtin.unrealized_conversion_cast %0, %1, %2, %3, %4, %5, %6, %7
      : i8, i8, !hw.struct<>, !hw.struct<>, i8, i8, !hw.enum<A>, !hw.enum<A> to i1
  hw.wire %8 sym @keep : i1
}
