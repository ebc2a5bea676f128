// RUN: sarnic-opt %s --split-input-file --verify-diagnostics

// expected-error @below {{expected valid keyword}}
module attributes {test.a = #hw<"innerSym">} {}

// -----

// expected-error @below {{unexpected text after the attribute}}
module attributes {test.a = #hw<innerSym@k garbage>} {}

// -----

// expected-error @below {{unexpected text after the attribute}}
module attributes {test.a = #hw<param.decl.ref<"W"> <"V">> : i32} {}

// -----

// expected-error @below {{Unexpected hw attribute 'param.exprx'}}
module attributes {test.a = #hw.param.exprx<1>} {}

// -----

// expected-error @below {{#hw.param.expr should have opcode suffix}}
module attributes {test.a = #hw.param.expr<1, 2>} {}

// -----

// expected-error @below {{unknown parameter expr operator name}}
module attributes {test.a = #hw.param.expr.frob<1, 2> : i32} {}

// -----

// The operands are read before the opcode is looked up.
// expected-error @below {{invalid kind of attribute specified}}
module attributes {test.a = #hw.param.expr.frob<[1]> : i32} {}

// -----

// expected-error @below {{parameter expr operator 'add' cannot take 0 operand(s)}}
module attributes {test.a = #hw.param.expr.add<> : i32} {}

// -----

// expected-error @below {{expected '<'}}
module attributes {test.a = #hw.param.expr.add : i32} {}

// -----

// expected-error @below {{parameter expr operator 'shl' cannot take 1 operand(s)}}
module attributes {test.a = #hw.param.expr.shl<1> : i32} {}

// -----

// expected-error @below {{parameter expr operator 'mods' cannot take 3 operand(s)}}
module attributes {test.a = #hw.param.expr.mods<1, 2, 3> : i32} {}

// -----

// expected-error @below {{parameter expr operator 'clog2' cannot take 2 operand(s)}}
module attributes {test.a = #hw.param.expr.clog2<1, 2> : i32} {}

// -----

// expected-error @below {{expected string}}
module attributes {test.a = #hw.param.decl<W: i32>} {}

// -----

// expected-error @below {{parameter reference name cannot have a type}}
module attributes {test.a = #hw.param.decl.ref<"W" : i64> : i32} {}

// -----

// expected-error @below {{invalid kind of attribute specified}}
module attributes {test.a = #hw.param.verbatim<1> : i32} {}

// -----

// expected-error @below {{invalid kind of attribute specified}}
module attributes {test.a = #hw.output_file<@file>} {}

// -----

// expected-error @below {{expected 'includeReplicatedOps'or 'excludeFromFileList'}}
module attributes {test.a = #hw.output_file<"x.sv", excludeFromFilelist>} {}

// -----

// expected-error @below {{file name has no type, but got 'i8'}}
module attributes {test.a = #hw.output_file<"a.sv" : i8>} {}

// -----

// expected-error @below {{attribute has no type, but got 'i8'}}
module attributes {test.a = #hw.output_file<"a.sv"> : i8} {}

// -----

// The error points at the type in either form of the attribute.
// expected-error @+2 {{attribute has no type, but got 'i8'}}
module attributes {test.a = #hw.output_file<"a.sv">
    : i8} {}

// -----

// expected-error @+2 {{attribute has no type, but got 'i8'}}
module attributes {test.a = #hw<innerNameRef<@A::@b>>
    : i8} {}

// -----

// A type that the reader expects has no place of its own.
// expected-error @+2 {{attribute has no type, but got 'i32'}}
hw.module @M<W: i32 =
    #hw.output_file<"a.sv">>() {}

// -----

// expected-error @below {{expected enum type}}
module attributes {test.a = #hw.enum.field<A, i32>} {}

// -----

// expected-error @+2 {{expected enum type}}
module attributes {test.a = #hw.enum.field<A,
    i32>
} {}

// -----

// expected-error @below {{enum value 'C' is not a member of enum type '!hw.enum<A, B>'}}
module attributes {test.a = #hw.enum.field<C,
    !hw.enum<A, B>>} {}

// -----

// expected-error @below {{attribute has no type, but got '!hw.enum<A>'}}
module attributes {test.a = #hw.enum.field<A, !hw.enum<A>> : !hw.enum<A>} {}

// -----

// expected-error @below {{enum value 'C' is not a member of enum type '!hw.enum<A, B>'}}
module attributes {test.a = #hw.enum.field<C, !hw.typealias<@pkg::@e, !hw.enum<A, B>>>} {}

// -----

// expected-error @below {{inner reference must have exactly one nested reference}}
module attributes {test.a = #hw.innerNameRef<@A>} {}

// -----

// expected-error @below {{inner reference must have exactly one nested reference}}
module attributes {test.a = #hw.innerNameRef<@A::@x::@y>} {}

// -----

// expected-error @below {{inner symbol cannot have empty name}}
module attributes {test.a = #hw.innerSymProps<@"",0,public>} {}

// -----

// expected-error @below {{expected integer value}}
module attributes {test.a = #hw.innerSymProps<@x,public>} {}

// -----

// expected-error @below {{integer value too large}}
module attributes {test.a = #hw.innerSymProps<@x,18446744073709551616,public>} {}

// -----

// expected-error @below {{expected 'public', 'private', or 'nested'}}
module attributes {test.a = #hw.innerSymProps<@x,0,hidden>} {}

// -----

// expected-error @below {{inner symbol cannot have empty name}}
module attributes {test.a = #hw<innerSym@"">} {}

// -----

// expected-error @below {{invalid kind of attribute specified}}
module attributes {test.a = #hw<innerSym[#hw.innerNameRef<@A::@x>]>} {}

// -----

// expected-error @below {{type 'i8' differs from the declared type 'i32'}}
module attributes {test.a = #hw.param.decl<"p": i32> : i8} {}

// -----

// expected-error @below {{type 'i8' differs from the declared type 'i32'}}
module attributes {test.a = #hw.param.decl<"p": i32 = 1> : i8} {}

// -----

// expected-error @below {{attribute has no type, but got 'i8'}}
module attributes {test.a = #hw.innerNameRef<@A::@b> : i8} {}

// -----

// expected-error @below {{attribute has no type, but got 'i8'}}
module attributes {test.a = #hw<innerSym[#hw.innerSymProps<@a,0,public> : i8]>} {}

// -----

// expected-error @+2 {{attribute has no type, but got 'i8'}}
module attributes {test.a = #hw<innerSym[#hw.innerSymProps<@a,0,public>
    : i8]>} {}
