// RUN: sarnic-opt %s --verify-roundtrip | sarnic-opt | FileCheck %s

hw.module.extern @Empty()
hw.module.extern @Mixed(out sum : i1, in %a "data in" : i1, out "" : i2,
                        inout %pad : i8)

// CHECK-LABEL: hw.module @Instances
hw.module @Instances(inout %pad : i8) {
  // CHECK-NEXT: hw.instance "" @Empty() -> (){{$}}
  hw.instance "" @Empty<>() -> ()
  // CHECK-NEXT: hw.instance "a\22b" sym @s @Empty() -> () {doNotPrint, test.a}
  hw.instance "a\"b" sym @s @Empty() -> () {test.a, doNotPrint}
  // CHECK-NEXT: hw.instance "p" sym [<@t,0,private>] @Empty() -> ()
  hw.instance "p" sym [<@t,0,private>] @Empty() -> ()

  // A body is a graph, so an instance may feed itself.
  // CHECK-NEXT: %u.sum, %u.1 = hw.instance "u" @Mixed("data in": %u.sum: i1, pad: %pad: !hw.inout<i8>) -> (sum: i1, "": i2)
  %0:2 = hw.instance "u" @Mixed("data in": %0#0: i1, pad: %pad: !hw.inout<i8>)
      -> (sum: i1, "": i2)
}

hw.module.extern @Wide<W: i32 = 1, "a b": none>(
    in %a : !hw.int<#hw.param.decl.ref<"W">>,
    out y : !hw.array<#hw.param.decl.ref<"W">xi1>)
// The type of one parameter may depend on another.
hw.module.extern @Init<W: i32, V: !hw.int<#hw.param.decl.ref<"W">>>()
hw.module.extern @Source<W: i32>(out y : !hw.int<#hw.param.decl.ref<"W">>)
hw.module.extern @Nested<W: i32, N: i32>(
    inout %c : !hw.int<#hw.param.decl.ref<"W">>,
    in %d : !hw.uarray<#hw.param.decl.ref<"N">xstruct<f: !hw.int<#hw.param.decl.ref<"W">>>>,
    out s : !hw.struct<f: !hw.union<u: !hw.array<2xint<#hw.param.decl.ref<"W">>>, v: i1 offset 2>>,
    out t : !hw.inout<array<#hw.param.decl.ref<"N">xint<#hw.param.decl.ref<"W">>>>)

// CHECK-LABEL: hw.module @Parameters
hw.module @Parameters<N: i32>(in %a : i4, inout %c : i4,
                              in %d : !hw.uarray<3xstruct<f: i4>>) {
  // CHECK-NEXT: @Wide<W: i32 = 4, "a b": none = "text">(a: %a: i4) -> (y: !hw.array<4xi1>)
  hw.instance "u" @Wide<W: i32 = 4, "a b": none = "text">(a: %a: i4)
      -> (y: !hw.array<4xi1>)
  // CHECK-NEXT: @Init<W: i32 = 4, V: i4 = 3>() -> ()
  hw.instance "v" @Init<W: i32 = 4, V: i4 = 3>() -> ()
  // CHECK-NEXT: @Source<W: i32 = #hw.param.expr.add<#hw.param.decl.ref<"N">, 1>>() -> (y: !hw.int<#hw.param.expr.add<#hw.param.decl.ref<"N">, 1>>)
  hw.instance "w" @Source<W: i32 = #hw.param.expr.add<1, #hw.param.decl.ref<"N">>>()
      -> (y: !hw.int<#hw.param.expr.add<#hw.param.decl.ref<"N">, 1>>)
  // Widths and sizes are resolved inside inouts, structs, unions and arrays.
  // CHECK-NEXT: @Nested<W: i32 = 4, N: i32 = 3>(c: %c: !hw.inout<i4>, d: %d: !hw.uarray<3xstruct<f: i4>>) -> (s: !hw.struct<f: !hw.union<u: !hw.array<2xi4>, v: i1 offset 2>>, t: !hw.inout<array<3xi4>>)
  hw.instance "x" @Nested<W: i32 = 4, N: i32 = 3>(c: %c: !hw.inout<i4>,
      d: %d: !hw.uarray<3xstruct<f: i4>>)
      -> (s: !hw.struct<f: !hw.union<u: !hw.array<2xi4>, v: i1 offset 2>>,
          t: !hw.inout<array<3xi4>>)
}

// Outside a module there are no parameters to hold a reference against.
// CHECK-LABEL: func.func @outside
func.func @outside() {
  // CHECK-NEXT: @Source<W: i32 = #hw.param.decl.ref<"X">>()
  hw.instance "u" @Source<W: i32 = #hw.param.decl.ref<"X">>()
      -> (y: !hw.int<#hw.param.decl.ref<"X">>)
  return
}
