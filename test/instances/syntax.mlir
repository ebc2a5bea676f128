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

// A reference to a parameter of any integer type reaches a size or a width in
// the type that the text of the module around it reads. An expression computes
// at its own width and keeps its type, which the text writes with it.
hw.module.extern @Sized<W: i32>(in %a : !hw.array<#hw.param.decl.ref<"W">xi1>,
                                out y : !hw.array<#hw.param.decl.ref<"W">xi1>)
hw.module.extern @Kinds<A: i8, B: i16, C: si32, D: i64>(
    in %a : !hw.array<#hw.param.decl.ref<"A">xi1>,
    in %b : !hw.uarray<#hw.param.decl.ref<"B">xint<#hw.param.decl.ref<"C">>>,
    inout %c : !hw.struct<f: !hw.union<u: !hw.int<#hw.param.decl.ref<"D">>>>,
    out y : !hw.inout<array<2xint<#hw.param.expr.add<#hw.param.decl.ref<"D">, 1>>>>)
hw.module.extern @Typed<W: i32, V: !hw.array<#hw.param.decl.ref<"W">xi1>>()

// CHECK-LABEL: hw.module @PassOn
hw.module @PassOn<N: i32, A: i8, B: i16, C: si32, D: i64>(
    in %a : !hw.array<#hw.param.decl.ref<"A">xi1>,
    in %b : !hw.uarray<#hw.param.decl.ref<"B">xint<#hw.param.decl.ref<"C">>>,
    inout %c : !hw.struct<f: !hw.union<u: !hw.int<#hw.param.decl.ref<"D">>>>,
    in %x : !hw.array<(#hw.param.expr.mul<#hw.param.decl.ref<"N">, 2> : i32)xi1>,
    out y : !hw.inout<array<2xint<#hw.param.expr.add<#hw.param.decl.ref<"D">, 1>>>>,
    out z : !hw.array<(#hw.param.expr.mul<#hw.param.decl.ref<"N">, 2> : i32)xi1>) {
  // CHECK-NEXT: @Kinds<A: i8 = #hw.param.decl.ref<"A">, B: i16 = #hw.param.decl.ref<"B">, C: si32 = #hw.param.decl.ref<"C">, D: i64 = #hw.param.decl.ref<"D">>(a: %a: !hw.array<#hw.param.decl.ref<"A">xi1>, b: %b: !hw.uarray<#hw.param.decl.ref<"B">xint<#hw.param.decl.ref<"C">>>, c: %c: !hw.inout<struct<f: !hw.union<u: !hw.int<#hw.param.decl.ref<"D">>>>>) -> (y: !hw.inout<array<2xint<#hw.param.expr.add<#hw.param.decl.ref<"D">, 1>>>>)
  %y = hw.instance "k" @Kinds<A: i8 = #hw.param.decl.ref<"A">,
      B: i16 = #hw.param.decl.ref<"B">, C: si32 = #hw.param.decl.ref<"C">,
      D: i64 = #hw.param.decl.ref<"D">>(
      a: %a: !hw.array<#hw.param.decl.ref<"A">xi1>,
      b: %b: !hw.uarray<#hw.param.decl.ref<"B">xint<#hw.param.decl.ref<"C">>>,
      c: %c: !hw.inout<struct<f: !hw.union<u: !hw.int<#hw.param.decl.ref<"D">>>>>)
      -> (y: !hw.inout<array<2xint<#hw.param.expr.add<#hw.param.decl.ref<"D">, 1>>>>)
  // CHECK-NEXT: @Sized<W: i32 = #hw.param.expr.mul<#hw.param.decl.ref<"N">, 2>>(a: %x: !hw.array<(#hw.param.expr.mul<#hw.param.decl.ref<"N">, 2> : i32)xi1>) -> (y: !hw.array<(#hw.param.expr.mul<#hw.param.decl.ref<"N">, 2> : i32)xi1>)
  %z = hw.instance "s" @Sized<W: i32 = #hw.param.expr.mul<#hw.param.decl.ref<"N">, 2>>(
      a: %x: !hw.array<(#hw.param.expr.mul<#hw.param.decl.ref<"N">, 2> : i32)xi1>)
      -> (y: !hw.array<(#hw.param.expr.mul<#hw.param.decl.ref<"N">, 2> : i32)xi1>)
  // CHECK-NEXT: @Typed<W: i32 = #hw.param.decl.ref<"N">, V: !hw.array<#hw.param.decl.ref<"N">xi1> = #hw.param.verbatim<"v">>() -> ()
  hw.instance "t" @Typed<W: i32 = #hw.param.decl.ref<"N">,
      V: !hw.array<#hw.param.decl.ref<"N">xi1> = #hw.param.verbatim<"v">>() -> ()
  hw.output %y, %z : !hw.inout<array<2xint<#hw.param.expr.add<#hw.param.decl.ref<"D">, 1>>>>,
                     !hw.array<(#hw.param.expr.mul<#hw.param.decl.ref<"N">, 2> : i32)xi1>
}

// Two levels down, the value of W is an expression of N, of the same type.
// CHECK-LABEL: hw.module @Twice<M: i32>
hw.module @Twice<M: i32>(
    in %x : !hw.array<(#hw.param.expr.mul<#hw.param.decl.ref<"M">, 2> : i32)xi1>,
    out y : !hw.array<(#hw.param.expr.mul<#hw.param.decl.ref<"M">, 2> : i32)xi1>) {
  %y = hw.instance "s" @Sized<W: i32 = #hw.param.expr.mul<#hw.param.decl.ref<"M">, 2>>(
      a: %x: !hw.array<(#hw.param.expr.mul<#hw.param.decl.ref<"M">, 2> : i32)xi1>)
      -> (y: !hw.array<(#hw.param.expr.mul<#hw.param.decl.ref<"M">, 2> : i32)xi1>)
  hw.output %y : !hw.array<(#hw.param.expr.mul<#hw.param.decl.ref<"M">, 2> : i32)xi1>
}
// CHECK-LABEL: hw.module @TwoLevels<N: i32>
hw.module @TwoLevels<N: i32>(
    in %x : !hw.array<(#hw.param.expr.mul<#hw.param.expr.add<#hw.param.decl.ref<"N">, 1>, 2> : i32)xi1>,
    out y : !hw.array<(#hw.param.expr.mul<#hw.param.expr.add<#hw.param.decl.ref<"N">, 1>, 2> : i32)xi1>) {
  // CHECK-NEXT: @Twice<M: i32 = #hw.param.expr.add<#hw.param.decl.ref<"N">, 1>>(x: %x: !hw.array<(#hw.param.expr.add<#hw.param.expr.mul<#hw.param.decl.ref<"N">, 2>, 2> : i32)xi1>) -> (y: !hw.array<(#hw.param.expr.add<#hw.param.expr.mul<#hw.param.decl.ref<"N">, 2>, 2> : i32)xi1>)
  %y = hw.instance "t" @Twice<M: i32 = #hw.param.expr.add<#hw.param.decl.ref<"N">, 1>>(
      x: %x: !hw.array<(#hw.param.expr.mul<#hw.param.expr.add<#hw.param.decl.ref<"N">, 1>, 2> : i32)xi1>)
      -> (y: !hw.array<(#hw.param.expr.mul<#hw.param.expr.add<#hw.param.decl.ref<"N">, 1>, 2> : i32)xi1>)
  hw.output %y : !hw.array<(#hw.param.expr.mul<#hw.param.expr.add<#hw.param.decl.ref<"N">, 1>, 2> : i32)xi1>
}

// A typed width or size holds the number that the child computes, and a width
// reads it as unsigned.
hw.module.extern @Leaf<P: i8>(in %a : !hw.int<#hw.param.decl.ref<"P">>)
hw.module @Mid<Q: i8>(in %a : !hw.int<(#hw.param.expr.mul<#hw.param.decl.ref<"Q">, 2> : i8)>) {
  hw.instance "u" @Leaf<P: i8 = #hw.param.expr.mul<#hw.param.decl.ref<"Q">, 2>>(
      a: %a: !hw.int<(#hw.param.expr.mul<#hw.param.decl.ref<"Q">, 2> : i8)>) -> ()
}
hw.module @Halved<Q: i8>(in %a : !hw.int<(#hw.param.expr.shru<#hw.param.decl.ref<"Q">, 1> : i8)>) {
  hw.instance "u" @Leaf<P: i8 = #hw.param.expr.shru<#hw.param.decl.ref<"Q">, 1>>(
      a: %a: !hw.int<(#hw.param.expr.shru<#hw.param.decl.ref<"Q">, 1> : i8)>) -> ()
}
hw.module.extern @Row<K: i32>(in %a : !hw.array<#hw.param.decl.ref<"K">xi8>)
hw.module @T<N: i32>(in %a : !hw.array<(#hw.param.expr.mul<#hw.param.decl.ref<"N">, 2> : i32)xi8>) {
  hw.instance "u" @Row<K: i32 = #hw.param.expr.mul<#hw.param.decl.ref<"N">, 2>>(
      a: %a: !hw.array<(#hw.param.expr.mul<#hw.param.decl.ref<"N">, 2> : i32)xi8>) -> ()
}
// CHECK-LABEL: hw.module @Elaborated
hw.module @Elaborated(in %a : i200, in %b : i127, in %c : !hw.array<6xi8>,
                      in %d : i200) {
  // CHECK-NEXT: @Mid<Q: i8 = 100>(a: %a: i200) -> ()
  hw.instance "m" @Mid<Q: i8 = 100>(a: %a: i200) -> ()
  // CHECK-NEXT: @Halved<Q: i8 = -2>(a: %b: i127) -> ()
  hw.instance "h" @Halved<Q: i8 = -2>(a: %b: i127) -> ()
  // CHECK-NEXT: @T<N: i32 = 3>(a: %c: !hw.array<6xi8>) -> ()
  hw.instance "t" @T<N: i32 = 3>(a: %c: !hw.array<6xi8>) -> ()
  // CHECK-NEXT: @Leaf<P: i8 = -56>(a: %d: i200) -> ()
  hw.instance "l" @Leaf<P: i8 = 200>(a: %d: i200) -> ()
}
