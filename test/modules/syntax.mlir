// RUN: sarnic-opt %s --verify-roundtrip | sarnic-opt | FileCheck %s
// RUN: sarnic-opt %s --mlir-use-nameloc-as-prefix | sarnic-opt --mlir-print-op-generic | FileCheck %s --check-prefix=NAMELOC

// CHECK-LABEL: hw.module @ImplicitOutput() {
// CHECK-NEXT:    hw.output{{$}}
hw.module @ImplicitOutput<>() {}

// CHECK-LABEL: hw.module private @Ports
// CHECK-SAME:  (in %a : i1 {test.a}, out y : i8 {test.y = 1 : i64}, inout %b : i8, out "z z" : !hw.inout<i8>, in %c : i8) {
// CHECK-NEXT:    hw.output {test.o} %c, %b : i8, !hw.inout<i8>
hw.module private @Ports(in %a : i1 {test.a}, out y : i8 {test.y = 1},
                         inout %b : i8, out "z z" : !hw.inout<i8>,
                         in %x c : i8 {}) {
  hw.output {test.o} %x, %b : i8, !hw.inout<i8>
}

// A name that the SSA name cannot carry follows it, with or without a body.
// CHECK-LABEL: hw.module @Names
// CHECK-SAME:  (in %data_in "data in" : i1, in %0 "" : i1, in %_1st "1st" : i1, in %a : i1, in %a_0 a : i1, in %i1 : i1)
hw.module @Names(in %p "data in" : i1, in %7 : i1, in %q "1st" : i1,
                 in %a : i1, in %r a : i1, in %s i1 : i1) {}
// CHECK-LABEL: hw.module.extern @DeclaredNames
// CHECK-SAME:  (in %data_in "data in" : i1, in %1 "" : i1, inout %_7 "7" : i1, in %a : i1, in %a : i1, in %a.b$c-d : i1, in %__ "\C3\A9" : i1, out "" : i1)
hw.module.extern @DeclaredNames(in %p "data in" : i1, in %7 : i1,
    inout %q "7" : i1, in %a : i1, in %r a : i1, in %a.b$c-d : i1,
    in %s "\C3\A9" : i1, out "" : i1)

// The names also read back where the printer names arguments after their
// locations, which may give a port the SSA name of a number.
// NAMELOC: module_type = !hw.modty<input "0" : i1, input "" : i1, input "7" : i1, input a : i1>, parameters = [], sym_name = "NamedByLocations"
hw.module @NamedByLocations(in %a "0" : i1 loc(""), in %b "" : i1 loc("q"),
                            in %c "7" : i1 loc("7"), in %d a : i1 loc("a")) {}

// CHECK-LABEL: hw.module.extern @Parameters
// CHECK-SAME:  <W: i32, "a b": i8 = -1, "": i1 = true, F: f64 = 5.000000e-01, S: none = "text", T: !hw.string = "text", V: i4 = #hw.param.verbatim<"`V">>(){{$}}
hw.module.extern @Parameters<W: i32, "a b": i8 = 255, "": i1 = 1, F: f64 = 0.5,
    S: none = "text", T: !hw.string = "text",
    V: i4 = #hw.param.verbatim<"`V">>()

// CHECK-LABEL: hw.module @Comment() attributes {comment = "why", test.a} {
hw.module @Comment() attributes {comment = "why", test.a} {}
// CHECK-LABEL: hw.module @EmptyComment() {
hw.module @EmptyComment() attributes {comment = ""} {}

// CHECK-LABEL: hw.generator.schema @Schema, "a generator", ["depth", "verilogName"] {sym_visibility = "private"}
hw.generator.schema @Schema, "a generator", ["depth", "verilogName"]
    {sym_visibility = "private"}
// A property satisfies a schema as any other attribute does.
// CHECK-LABEL: hw.module.generated nested @"a ram", @Schema<W: i32>(in %a : i1) attributes {depth = 4 : i64, verilogName = "RAM"}
hw.module.generated nested @"a ram", @Schema<W: i32>(in %a : i1)
    attributes {depth = 4, verilogName = "RAM"}

// The cost of a symbol does not depend on the number of fields.
// CHECK-LABEL: hw.module.extern @PortSymbols
// CHECK-SAME:  {hw.exportPort = #hw<innerSym[<@all,0,public>, <@last,1000000000000,private>]>}
// CHECK-SAME:  {hw.exportPort = #hw<innerSym[<@field,1,public>]>}
hw.module.extern @PortSymbols(
    in %a : !hw.array<1000000000000xi1>
        {hw.exportPort = #hw<innerSym[<@all,0,public>, <@last,1000000000000,private>]>},
    inout %b : !hw.struct<f: i1>
        {hw.exportPort = #hw<innerSym[<@field,1,public>]>})

// A builder keeps an inout port whose type is already an inout type, and gives
// its argument that type.
// CHECK-LABEL: hw.module @InOutOfInOutType(inout %a : !hw.inout<i1>) {
"hw.module"() <{module_type = !hw.modty<inout a : !hw.inout<i1>>,
                sym_name = "InOutOfInOutType", parameters = []}> ({
^bb0(%a: !hw.inout<i1>):
  hw.output
}) : () -> ()

// Its instances take a value of that type as well.
// CHECK-LABEL: hw.module @InstanceOfInOutType(inout %x : !hw.inout<i1>) {
// CHECK-NEXT:    hw.instance "u" @InOutOfInOutType(a: %x: !hw.inout<i1>) -> ()
hw.module @InstanceOfInOutType(inout %x : !hw.inout<i1>) {
  hw.instance "u" @InOutOfInOutType(a: %x: !hw.inout<i1>) -> ()
}
