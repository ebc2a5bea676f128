// RUN: sarnic-opt %s --split-input-file --verify-diagnostics

hw.module @Top() {
  // expected-error-re @below {{{{^}}Cannot find module definition 'M'}}
  hw.instance "u" @M() -> ()
}

// -----

hw.generator.schema @M, "", []
hw.module @Top() {
  // expected-error-re @below {{{{^}}symbol reference 'M' isn't a module}}
  hw.instance "u" @M() -> ()
}

// -----

// expected-note @below {{module declared here}}
hw.module.extern @M(in %a : i1, inout %b : i1)
hw.module @Top(in %a : i1) {
  // expected-error @below {{'hw.instance' op has a wrong number of operands; expected 2 but got 1}}
  hw.instance "u" @M(x: %a: i1) -> ()
}

// -----

// expected-note @below {{module declared here}}
hw.module.extern @M(in %a : i1)
hw.module @Top(in %a : i1) {
  // expected-error @below {{'hw.instance' op has a wrong number of input port names; expected 1 but got 0}}
  "hw.instance"(%a) <{instanceName = "u", moduleName = @M, parameters = [],
      argNames = [], resultNames = []}> : (i1) -> ()
}

// -----

// expected-note @below {{module declared here}}
hw.module.extern @M(in %a : i1, inout %b : i1)
hw.module @Top(in %a : i1) {
  // expected-error @below {{'hw.instance' op operand type #1 must be '!hw.inout<i1>', but got 'i1'}}
  hw.instance "u" @M(a: %a: i1, x: %a: i1) -> ()
}

// -----

// expected-note @below {{module declared here}}
hw.module.extern @M(in %a : i1, in %b : i1)
hw.module @Top(in %a : i1) {
  // expected-error @below {{'hw.instance' op input label #1 must be "b", but got "x"}}
  hw.instance "u" @M(a: %a: i1, x: %a: i1) -> (y: i1)
}

// -----

// expected-note @below {{module declared here}}
hw.module.extern @M()
hw.module @Top() {
  // expected-error @below {{'hw.instance' op has a wrong number of results; expected 0 but got 1}}
  hw.instance "u" @M() -> (y: i1)
}

// -----

// expected-note @below {{module declared here}}
hw.module.extern @M(out y : i1)
hw.module @Top() {
  // expected-error @below {{'hw.instance' op has a wrong number of results port labels; expected 1 but got 2}}
  "hw.instance"() <{instanceName = "u", moduleName = @M, parameters = [],
      argNames = [], resultNames = ["y", "z"]}> : () -> i1
}

// -----

// expected-note @below {{module declared here}}
hw.module.extern @M<W: i32>(out y : !hw.int<#hw.param.decl.ref<"W">>)
hw.module @Top() {
  // expected-error @below {{'hw.instance' op result type #0 must be 'i4', but got 'i5'}}
  hw.instance "u" @M<W: i32 = 4>() -> (y: i5)
}

// -----

// A passed-on parameter gives the type that the text around it reads, so only
// a size or width that really differs is refused.
// expected-note @below {{module declared here}}
hw.module.extern @M<W: i32>(in %a : !hw.array<#hw.param.decl.ref<"W">xi1>)
hw.module @Top<N: i32>(in %x : !hw.array<#hw.param.expr.add<#hw.param.decl.ref<"N">, 1>xi1>) {
  // expected-error @below {{'hw.instance' op operand type #0 must be '!hw.array<#hw.param.decl.ref<"N">xi1>', but got '!hw.array<#hw.param.expr.add<#hw.param.decl.ref<"N">, 1>xi1>'}}
  hw.instance "u" @M<W: i32 = #hw.param.decl.ref<"N">>(
      a: %x: !hw.array<#hw.param.expr.add<#hw.param.decl.ref<"N">, 1>xi1>) -> ()
}

// -----

// expected-note @below {{module declared here}}
hw.module.extern @M<W: i64>(out y : !hw.uarray<2xint<#hw.param.expr.mul<#hw.param.decl.ref<"W">, 2>>>)
hw.module @Top<N: i64>() {
  // expected-error @below {{'hw.instance' op result type #0 must be '!hw.uarray<2xint<#hw.param.expr.mul<#hw.param.decl.ref<"N">, 2>>>', but got '!hw.uarray<2xint<#hw.param.decl.ref<"N">>>'}}
  hw.instance "u" @M<W: i64 = #hw.param.decl.ref<"N">>()
      -> (y: !hw.uarray<2xint<#hw.param.decl.ref<"N">>>)
}

// -----

// An expression passed on keeps its type and computes at its width, so a
// parent that declares it in the type of the place is refused.
// expected-note @below {{module declared here}}
hw.module.extern @Leaf<P: i8>(in %a : !hw.int<#hw.param.decl.ref<"P">>)
hw.module @Mid<Q: i8>(in %a : !hw.int<#hw.param.expr.mul<#hw.param.decl.ref<"Q">, 2>>) {
  // expected-error @below {{'hw.instance' op operand type #0 must be '!hw.int<(#hw.param.expr.mul<#hw.param.decl.ref<"Q">, 2> : i8)>', but got '!hw.int<#hw.param.expr.mul<#hw.param.decl.ref<"Q">, 2>>'}}
  hw.instance "u" @Leaf<P: i8 = #hw.param.expr.mul<#hw.param.decl.ref<"Q">, 2>>(
      a: %a: !hw.int<#hw.param.expr.mul<#hw.param.decl.ref<"Q">, 2>>) -> ()
}

// -----

// expected-note @below {{module declared here}}
hw.module.extern @Row<K: i32>(in %a : !hw.array<#hw.param.decl.ref<"K">xi8>)
hw.module @T<N: i32>(in %a : !hw.array<#hw.param.expr.mul<#hw.param.decl.ref<"N">, 2>xi8>) {
  // expected-error @below {{'hw.instance' op operand type #0 must be '!hw.array<(#hw.param.expr.mul<#hw.param.decl.ref<"N">, 2> : i32)xi8>', but got '!hw.array<#hw.param.expr.mul<#hw.param.decl.ref<"N">, 2>xi8>'}}
  hw.instance "u" @Row<K: i32 = #hw.param.expr.mul<#hw.param.decl.ref<"N">, 2>>(
      a: %a: !hw.array<#hw.param.expr.mul<#hw.param.decl.ref<"N">, 2>xi8>) -> ()
}

// -----

// A constant that the type of its reference does not hold is refused inside an
// expression as alone, by its own number.
// expected-note @below {{module declared here}}
hw.module.extern @Leaf<W: ui32>(in %a : !hw.int<#hw.param.expr.add<#hw.param.decl.ref<"W">, 9>>)
hw.module @Top(in %a : i8) {
  // expected-error @below {{cannot take 4294967295 : ui32 into an expression of type 'i32', which does not hold its number}}
  // expected-error @below {{'hw.instance' op failed to resolve parametric input of instantiated module}}
  hw.instance "u" @Leaf<W: ui32 = 4294967295>(a: %a: i8) -> ()
}

// -----

// expected-note @below {{module declared here}}
hw.module.extern @Leaf<W: i64>(in %a : !hw.int<#hw.param.expr.mul<#hw.param.decl.ref<"W">, 4>>)
hw.module @Top(in %a : i0) {
  // expected-error @below {{cannot take 4611686018427387904 : i64 into an expression of type 'i32', which does not hold its number}}
  // expected-error @below {{'hw.instance' op failed to resolve parametric input of instantiated module}}
  hw.instance "u" @Leaf<W: i64 = 4611686018427387904>(a: %a: i0) -> ()
}

// -----

// expected-note @below {{module declared here}}
hw.module.extern @Leaf<W: i64>(in %a : !hw.int<#hw.param.expr.add<#hw.param.decl.ref<"W">, 9>>)
hw.module @Top(in %a : i8) {
  // expected-error @below {{cannot take 9223372036854775807 : i64 into an expression of type 'i32', which does not hold its number}}
  // expected-error @below {{'hw.instance' op failed to resolve parametric input of instantiated module}}
  hw.instance "u" @Leaf<W: i64 = 9223372036854775807>(a: %a: i8) -> ()
}

// -----

// expected-note @below {{module declared here}}
hw.module.extern @Leaf<N: ui64>(in %a : !hw.array<#hw.param.expr.add<#hw.param.decl.ref<"N">, 1>xi1>)
hw.module @Top(in %a : !hw.array<0xi1>) {
  // expected-error @below {{cannot take 18446744073709551615 : ui64 into an expression of type 'i64', which does not hold its number}}
  // expected-error @below {{'hw.instance' op failed to resolve parametric input of instantiated module}}
  hw.instance "u" @Leaf<N: ui64 = 18446744073709551615>(a: %a: !hw.array<0xi1>) -> ()
}

// -----

// Alone, the constant is read in its own type, and the same number is refused.
// expected-note @below {{module declared here}}
hw.module.extern @Leaf<N: ui64>(in %a : !hw.array<#hw.param.decl.ref<"N">xi1>)
hw.module @Top(in %a : !hw.array<0xi1>) {
  // expected-error @below {{array size must be between 0 and 9223372036854775807, but got 18446744073709551615 : ui64}}
  // expected-error @below {{'hw.instance' op failed to resolve parametric input of instantiated module}}
  hw.instance "u" @Leaf<N: ui64 = 18446744073709551615>(a: %a: !hw.array<0xi1>) -> ()
}

// -----

// expected-note @below {{module declared here}}
hw.module.extern @M<W: i32>(inout %c : !hw.int<#hw.param.decl.ref<"W">>)
hw.module @Top(inout %c : i5) {
  // expected-error @below {{'hw.instance' op operand type #0 must be '!hw.inout<i4>', but got '!hw.inout<i5>'}}
  hw.instance "u" @M<W: i32 = 4>(c: %c: !hw.inout<i5>) -> ()
}

// -----

// expected-note @below {{module declared here}}
hw.module.extern @M<W: i32>(
    out y : !hw.struct<f: !hw.uarray<2xint<#hw.param.decl.ref<"W">>>>)
hw.module @Top() {
  // expected-error @below {{'hw.instance' op result type #0 must be '!hw.struct<f: !hw.uarray<2xi4>>', but got '!hw.struct<f: !hw.uarray<2xi5>>'}}
  hw.instance "u" @M<W: i32 = 4>() -> (y: !hw.struct<f: !hw.uarray<2xi5>>)
}

// -----

// expected-note @below {{module declared here}}
hw.module.extern @M(out y : i1, out z : i1)
hw.module @Top() {
  // expected-error @below {{'hw.instance' op result label #1 must be "z", but got "x"}}
  hw.instance "u" @M() -> (y: i1, x: i1)
}

// -----

// expected-note @below {{module declared here}}
hw.module.extern @M<W: i32>(out y : !hw.int<#hw.param.decl.ref<"W">>)
hw.module @Top() {
  // expected-error @below {{Could not find parameter W in the provided parameters for the expression!}}
  // expected-error @below {{'hw.instance' op failed to resolve parametric input of instantiated module}}
  hw.instance "u" @M() -> (y: i4)
}

// -----

// expected-note @below {{module declared here}}
hw.module.extern @M<W: i32>(
    out y : !hw.inout<union<u: !hw.int<#hw.param.decl.ref<"W">>>>)
hw.module @Top() {
  // expected-error @below {{Could not find parameter W in the provided parameters for the expression!}}
  // expected-error @below {{'hw.instance' op failed to resolve parametric input of instantiated module}}
  hw.instance "u" @M() -> (y: !hw.inout<union<u: i4>>)
}

// -----

// A default does not excuse the instance from giving a value.
// expected-note @below {{module declared here}}
hw.module.extern @M<W: i32 = 1>()
hw.module @Top() {
  // expected-error @below {{'hw.instance' op expected 1 parameters but had 0}}
  hw.instance "u" @M() -> ()
}

// -----

// expected-note @below {{module declared here}}
hw.module.extern @M<A: i32, B: i32>()
hw.module @Top() {
  // expected-error @below {{'hw.instance' op parameter #0 should have name "A" but has name "B"}}
  hw.instance "u" @M<B: i32 = 1, A: i32 = 1>() -> ()
}

// -----

// expected-note @below {{module declared here}}
hw.module.extern @M<W: i32, V: !hw.int<#hw.param.decl.ref<"W">>>()
hw.module @Top() {
  // expected-error @below {{'hw.instance' op parameter "V" should have type '!hw.int<#hw.param.decl.ref<"W">>' but has type 'i5'}}
  hw.instance "u" @M<W: i32 = 4, V: i5 = 1>() -> ()
}

// -----

hw.module.extern @M<W: i32>()
hw.module @Top() {
  // expected-error @below {{'hw.instance' op parameter "W" must have a value}}
  hw.instance "u" @M<W: i32>() -> ()
}

// -----

hw.module @Top() {
  // expected-error @below {{'hw.instance' op parameter #hw.param.decl<"W": i32 = (true)> : i32 should have type 'i32'; has type 'i1'}}
  hw.instance "u" @M<W: i32 = true>() -> ()
}

// -----

// Outside a module as well: text gives a value the declared type where it can.
hw.module.extern @M<W: i32>()
func.func @f() {
  // expected-error @below {{'hw.instance' op parameter #hw.param.decl<"W": i32 = (true)> : i32 should have type 'i32'; has type 'i1'}}
  hw.instance "u" @M<W: i32 = true>() -> ()
  return
}

// -----

// A reference is to a parameter of the module around the instance.
hw.module.extern @M<W: i32>()
// expected-note @below {{module declared here}}
hw.module @Top<N: i32>() {
  // expected-error @below {{'hw.instance' op use of unknown parameter "W"}}
  hw.instance "u" @M<W: i32 = #hw.param.decl.ref<"W">>() -> ()
}

// -----

hw.module @Top() {
  // expected-error @below {{'hw.instance' op has empty list of inner symbols}}
  hw.instance "u" sym [] @M() -> ()
}

// -----

hw.module @Top() {
  // expected-error @below {{'hw.instance' op does not support per-field inner symbols, but has inner symbol 'b' with non-zero field id 2}}
  hw.instance "u" sym [<@a,0,public>, <@b,2,public>] @M() -> ()
}

// -----

hw.module @Top() {
  // expected-error @below {{'hw.instance' op has more than one symbol defined: 'a', 'b'}}
  hw.instance "u" sym [<@a,0,public>, <@b,0,public>] @M() -> ()
}

// -----

// expected-error @below {{invalid kind of attribute specified}}
hw.instance "u" @Outer::@M() -> ()

// -----

hw.module @WrongKind() {
  // expected-error-re @below {{{{^}}'hw.instance' op attribute 'doNotPrint' failed to satisfy constraint: unit attribute}}
  hw.instance "u" @WrongKind() -> () {doNotPrint = true}
}

// -----

hw.module @Top() {
  // expected-error @below {{expected an instance name without a type}}
  hw.instance "u" : i32 @Top() -> ()
}

// -----

hw.module @Top() {
  // expected-error @below {{expected no type after an inner symbol}}
  hw.instance "u" sym #hw<innerSym@s> : i8 @Top() -> ()
}

// -----

// An instance of no module, such as one with an empty name, is refused.
hw.module @Top() {
  // expected-error-re @below {{{{^}}Cannot find module definition ''}}
  hw.instance "u" @""() -> ()
}
