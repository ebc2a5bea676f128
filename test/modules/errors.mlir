// RUN: sarnic-opt %s --split-input-file --verify-diagnostics

// expected-error @below {{expected valid keyword}}
// expected-error @below {{expected port direction}}
hw.module @M(%a : i1) {}

// -----

// expected-error @below {{unknown port direction 'sideways'}}
hw.module @M(sideways %a : i1) {}

// -----

// The error points at the keyword, not at what follows it.
// expected-error @below {{unknown port direction 'sideways'}}
hw.module @M(in %a : i1, sideways
             %b : i1) {}

// -----

// expected-error @below {{expected valid keyword or string}}
hw.module @M(out %y : i1) {}

// -----

// expected-error @below {{expected ')' in port list}}
hw.module @M(in %a : i1 in %b : i1) {}

// -----

// expected-error @below {{explicit `parameters` attributes not allowed}}
hw.module.extern @M()
    attributes {parameters = []}

// -----

// expected-error @below {{attribute 'sym_name' occurs more than once in the attribute list}}
hw.module @M() attributes {sym_name = "N"} {}

// -----

// expected-error @below {{'hw.module' op parameter #hw.param.decl<"W": i8> : i8 has the same name as a previous parameter}}
hw.module @M<W: i32, W: i8>() {}

// -----

// expected-error @below {{'hw.module.extern' op parameter #hw.param.decl<"W": i32 = [1]> : i32 should have a typed value; has value [1]}}
hw.module.extern @M<W: i32 = [1]>()

// -----

// expected-error @below {{'hw.module.generated' op parameter #hw.param.decl<"W": i32 = (true)> : i32 should have type 'i32'; has type 'i1'}}
hw.module.generated @M, @Schema<W: i32 = true>()

// -----

// expected-error @below {{'hw.module' op parameter "A" cannot be used as a default value for a parameter}}
hw.module @M<A: i32, B: i32 = #hw.param.decl.ref<"A">>() {}

// -----

// expected-error @below {{'hw.module.extern' op requires 2 port locations but got 1}}
"hw.module.extern"() <{sym_name = "M", parameters = [], port_locs = [loc("a")],
    module_type = !hw.modty<input a : i1, output y : i1>}> ({}) : () -> ()

// -----

// expected-error @below {{'hw.module' op entry block must have 2 arguments to match module signature}}
"hw.module"() <{sym_name = "M", parameters = [],
    module_type = !hw.modty<input a : i1, inout b : i1>}> ({
^bb0(%a: i1):
  hw.output
}) : () -> ()

// -----

// expected-error @below {{'hw.module' op entry block argument 0 must have type 'i1' to match module signature, but has type 'i2'}}
"hw.module"() <{sym_name = "M", parameters = [],
    module_type = !hw.modty<input a : i1, output y : i2>}> ({
^bb0(%a: i2):
  hw.output %a : i2
}) : () -> ()

// -----

// expected-error @below {{'hw.module' op entry block argument 1 must have type '!hw.inout<i1>' to match module signature, but has type 'i1'}}
"hw.module"() <{sym_name = "M", parameters = [],
    module_type = !hw.modty<input a : i1, inout b : i1>}> ({
^bb0(%a: i1, %b: i1):
  hw.output
}) : () -> ()

// -----

// expected-error @below {{'hw.module' op region #0 ('body') failed to verify constraint: region with 1 blocks}}
"hw.module"() <{sym_name = "M", parameters = [], module_type = !hw.modty<>}> ({}) : () -> ()

// -----

// expected-error @below {{'hw.module.extern' op attribute 'module_type' failed to satisfy constraint: type attribute of a module}}
"hw.module.extern"() <{sym_name = "M", parameters = [],
    module_type = !hw.typealias<@s::@t, !hw.modty<>>}> ({}) : () -> ()

// -----

// The attributes are checked in the order of their declaration, not by name.
// expected-error @below {{'hw.module.extern' op attribute 'per_port_attrs' failed to satisfy constraint: Array of dictionary attributes}}
"hw.module.extern"() <{sym_name = "M", module_type = !hw.modty<>,
    parameters = [1], per_port_attrs = [1], port_locs = [1]}> ({}) : () -> ()

// -----

// expected-error @below {{'hw.module.extern' op attribute 'port_locs' failed to satisfy constraint: location array attribute}}
"hw.module.extern"() <{sym_name = "M", module_type = !hw.modty<>,
    parameters = [1], port_locs = [1]}> ({}) : () -> ()

// -----

// expected-error @below {{'hw.module.extern' op attribute 'parameters' failed to satisfy constraint: parameter array attribute}}
"hw.module.extern"() <{sym_name = "M", module_type = !hw.modty<>,
    parameters = [1]}> ({}) : () -> ()

// -----

hw.module @Outer() {
  // expected-error @below {{'hw.module' op expects parent op 'builtin.module'}}
  hw.module @Inner() {}
}

// -----

hw.module @M(out y : i1) {
  // expected-error @below {{'hw.output' op must have same number of operands as region results.}}
  hw.output
}

// -----

hw.module @M(out y : i1, in %a : i1, out z : !hw.typealias<@s::@t, i1>) {
  // expected-error @below {{'hw.output' op output types must match module. In operand 1, expected '!hw.typealias<@s::@t, i1>', but got 'i1'.}}
  hw.output %a, %a : i1, i1
}

// -----

func.func @f() {
  // expected-error @below {{'hw.output' op expects parent op 'hw.module'}}
  hw.output
}

// -----

hw.module.extern @M(out y : i1,
    // expected-error @below {{verification of inner symbol failed on port 1 with name "a": field id 3 is greater than the maximum field id 2}}
    in %a : !hw.array<2xi1> {hw.exportPort = #hw<innerSym[<@s,3,public>]>})

// -----

// expected-error @below {{verification of inner symbols failed on port 0 with name "a": cannot assign multiple symbol names to the field id 1}}
hw.module @M(in %a : !hw.array<2xi1>
    {hw.exportPort = #hw<innerSym[<@s,1,public>, <@t,1,public>]>}) {}

// -----

// expected-error @below {{verification of inner symbols failed on port 0 with name "y": cannot reuse symbol name 's'}}
hw.module.extern @M(out y : !hw.array<2xi1>
    {hw.exportPort = #hw<innerSym[<@s,0,public>, <@s,1,public>, <@t,9,public>]>})

// -----

// A port without a location sends the error to its module.
// expected-error @below {{verification of inner symbol failed on port 0 with name "a": field id 1 is greater than the maximum field id 0}}
"hw.module.extern"() <{sym_name = "M", parameters = [],
    module_type = !hw.modty<input a : i1>,
    per_port_attrs = [{hw.exportPort = #hw<innerSym[<@s,1,public>]>}]}> ({}) : () -> ()

// -----

// expected-error-re @below {{{{^}}Cannot find generator definition 'Schema'}}
hw.module.generated @M, @Schema()

// -----

hw.module @Schema() {}
// expected-error-re @below {{{{^}}Symbol resolved to 'hw.module' which is not a HWGeneratorSchemaOp}}
hw.module.generated @M, @Schema()

// -----

hw.generator.schema @Schema, "", ["depth", "verilogName"]
// expected-error-re @below {{{{^}}Missing attribute 'verilogName'}}
hw.module.generated @M, @Schema() attributes {depth}

// -----

// expected-error @below {{'hw.generator.schema' op attribute 'requiredAttrs' failed to satisfy constraint: string array attribute}}
hw.generator.schema @Schema, "", ["a", 1]

// -----

// expected-error @below {{invalid kind of attribute specified}}
hw.generator.schema @Schema, "", "a"

// -----

hw.module @M() {
  // expected-error @below {{'hw.generator.schema' op expects parent op 'builtin.module'}}
  hw.generator.schema @Schema, "", []
}

// -----

// expected-error-re @below {{{{^}}'hw.module.extern' op attribute 'verilogName' failed to satisfy constraint: string attribute}}
hw.module.extern @WrongKind() attributes {verilogName = @name}

// -----

// expected-error-re @below {{{{^}}'hw.module' op attribute 'comment' failed to satisfy constraint: string attribute}}
hw.module @WrongKind() attributes {comment = 1} {}

// -----

// Every form refuses an inout port that no instance could connect.
// expected-error @below {{invalid element for hw.inout type 'f32'}}
hw.module @InvalidInOut(inout %a : f32) {}

// -----

// expected-error @below {{invalid element for hw.inout type 'f32'}}
hw.module.extern @InvalidInOut(in %a : i1, inout %b : f32)

// -----

hw.generator.schema @Schema, "", []
// expected-error @below {{invalid element for hw.inout type '!hw.string'}}
hw.module.generated @InvalidInOut, @Schema(inout %a : !hw.string)

// -----

// expected-error @below {{invalid element for hw.inout type '!hw.string'}}
hw.module @InvalidInOut(out y : i1, inout %a : !hw.string) {}

// -----

// expected-error @below {{'hw.module.extern' op port 1 with name "b": invalid element for hw.inout type 'f32'}}
"hw.module.extern"() <{sym_name = "M", parameters = [],
    module_type = !hw.modty<input a : i1, inout b : f32>}> ({}) : () -> ()

// -----

hw.generator.schema @Schema, "", []
// expected-error @below {{'hw.module.generated' op port 0 with name "a": invalid element for hw.inout type '!hw.string'}}
"hw.module.generated"() <{sym_name = "M", parameters = [], generatorKind = @Schema,
    module_type = !hw.modty<inout a : !hw.string>}> ({}) : () -> ()

// -----

// expected-error @below {{'hw.module' op symbol cannot have empty name}}
hw.module @""() {}

// -----

// expected-error @below {{'hw.module.extern' op symbol cannot have empty name}}
"hw.module.extern"() <{sym_name = "", parameters = [],
    module_type = !hw.modty<>}> ({}) : () -> ()

// -----

hw.generator.schema @Schema, "", []
// expected-error @below {{'hw.module.generated' op symbol cannot have empty name}}
hw.module.generated @"", @Schema()

// -----

// expected-error @below {{'hw.generator.schema' op symbol cannot have empty name}}
hw.generator.schema @"", "", []
