// DEFINE: %{opt} = sarnic-opt --allow-unregistered-dialect
// RUN: %{opt} %s --verify-roundtrip --mlir-print-op-generic --mlir-print-local-scope | FileCheck %s --check-prefix=STORED
// RUN: %{opt} %s --mlir-print-debuginfo --mlir-print-local-scope | FileCheck %s --check-prefixes=CHECK,REREAD
// RUN: %{opt} %s --mlir-print-debuginfo | %{opt} --mlir-print-debuginfo --mlir-print-local-scope | FileCheck %s --check-prefix=REREAD

// Empty dictionaries and unknown locations are neither stored nor printed.
// STORED: "hw.module"() <{module_type = !hw.modty<output y : i1, input a : i1>, parameters = [], sym_name = "Bare"}>
// CHECK: @Bare(out y : i1, in %a : i1)
hw.module @Bare(out y : i1 {} loc(unknown), in %a : i1 loc(unknown)) {
  hw.output %a : i1
}

// The body keeps the locations of the input side.
// STORED: "hw.module"() <{module_type = !hw.modty<inout a : i1, output y : i1, input b : i1>, parameters = [], per_port_attrs = [{}, {test.y}, {}], result_locs = [loc("y")], sym_name = "Full"}>
// STORED-NEXT: ^bb0(%{{.*}}: !hw.inout<i1>, %{{.*}}: i1):
// REREAD: @Full(inout %a : i1 loc("a"), out y : i1 {test.y} loc("y"), in %b : i1 loc("b"))
hw.module @Full(inout %a : i1 loc("a"), out y : i1 {test.y} loc("y"),
                in %b : i1 loc("b")) {
  hw.output %b : i1
}

// A port without a location is located at its name.
// STORED: port_locs = [loc({{.*}}:[[#@LINE+2]]:30), loc({{.*}}:[[#@LINE+2]]:43)]
// REREAD: @Located(in %a : i1 loc({{.*}}:[[#@LINE+1]]:30), out y : i1 loc({{.*}}:[[#@LINE+1]]:43))
hw.module.extern @Located(in %a : i1, out y : i1)

// Only a body argument can take its location from an alias further down.
// CHECK: @Late(in %a : i1 loc("late"), out y : i1)
hw.module @Late(in %a : i1 loc(#late), out y : i1 loc(#late)) {
  hw.output %a : i1
}
#late = loc("late")

// The verifier admits short lists, and a block in a declaration.
// CHECK: @Short(in %a : i1 {test.a}, out y : i1 loc("y"), out z : i1)
"hw.module"() <{sym_name = "Short", parameters = [],
    module_type = !hw.modty<input a : i1, output y : i1, output z : i1>,
    per_port_attrs = [{test.a}], result_locs = [loc("y")]}> ({
^bb0(%a: i1 loc(unknown)):
  hw.output %a, %a : i1, i1
}) : () -> ()

// CHECK: @FewArguments(in %a : i1, in %b : i1)
"hw.module.extern"() <{sym_name = "FewArguments", parameters = [],
    module_type = !hw.modty<input a : i1, input b : i1>, port_locs = []}> ({
^bb0(%a: i1):
  "test.end"() : () -> ()
}) : () -> ()
