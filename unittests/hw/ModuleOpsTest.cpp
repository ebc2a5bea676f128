/*
 * Checks how hardware modules are built and how they store their ports. `PortStorageTest` runs the
 * same checks on a definition, an external and a generated module, which share an interface but
 * differ in where they keep locations. The remaining tests look at what the builders fill in, at
 * bodies built through a callback, and at helpers that also accept other operations. Expected
 * values are mostly printed attributes, so they fix the stored form and not just what the getters
 * return.
 */
#include "DesignTest.h"

using namespace mlir;
using namespace sarnic::hw;
using namespace sarnic::test;

namespace {

class ModuleOpsTest : public DesignTest {
protected:
  // Port b is given as an input whose type is an inout; the modules report it as an inout port of
  // i8. The output in the middle keeps port numbers and side numbers apart.
  SmallVector<PortInfo> ports = {port(kIn, "a", "i1", "{test.a}"),
                                 port(kOut, "y"),
                                 port(kIn, "b", "!hw.inout<i8>")};
};

/// Runs on each kind of module, with the ports above.
class PortStorageTest : public ModuleOpsTest,
                        public testing::WithParamInterface<const char *> {
protected:
  // The fixture calls this while initializing `module`; `ports` is ready by then because it
  // belongs to the base class.
  HWModuleLike build(StringRef kind) {
    if (kind == "definition")
      return HWModuleOp::create(builder, loc, name("M"), ports);
    if (kind == "external")
      return HWModuleExternOp::create(builder, loc, name("M"), ports);
    return HWModuleGeneratedOp::create(
        builder, loc, FlatSymbolRefAttr::get(name("G")), name("M"), ports);
  }

  // The returned range stays valid after the local attribute is gone, since the context owns the
  // storage of attributes.
  ArrayRef<Attribute> list(StringRef text) {
    return parseAttr<ArrayAttr>(text).getValue();
  }
  std::string storedAttrs() { return str(module->getAttr("per_port_attrs")); }

  HWModuleLike module = build(GetParam());
};

} // namespace

// The parameter also serves as the end of the test name, so a new kind must be a valid name made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, PortStorageTest,
                         testing::Values("definition", "external", "generated"),
                         [](const auto &info) { return info.param; });

TEST_P(PortStorageTest, Ports) {
  EXPECT_EQ(module.getModuleName(), "M");
  EXPECT_EQ(str(getModuleType(module)), "(i1, !hw.inout<i8>) -> i1");
  EXPECT_EQ(module.getNumInputPorts(), 2u);
  EXPECT_EQ(module.getNumOutputPorts(), 1u);
  // Inputs are ports 0 and 2 and the output is port 1, so input 1 maps to port 2 and output 0 to
  // port 1.
  EXPECT_EQ(module.getPortIdForInputId(1), 2u);
  EXPECT_EQ(module.getPortIdForOutputId(0), 1u);

  std::string noSymbol = ", sym <<NULL ATTRIBUTE>>, ";
  EXPECT_EQ(strs(module.getPortList()),
            (Strings{R"(input "a" : i1 (argnum 0)" + noSymbol +
                         R"(loc loc("a"), args {test.a}))",
                     R"(output "y" : i1 (argnum 0)" + noSymbol +
                         R"(loc loc("y"), args {}))",
                     R"(inout "b" : i8 (argnum 1)" + noSymbol +
                         R"(loc loc("b"), args {}))"}));
}

TEST_P(PortStorageTest, AttributesBySide) {
  // Setting one side must leave the other alone: a keeps `{test.a}`.
  module.setAllOutputAttrs(list("[{test.y}]"));
  EXPECT_EQ(strs(module.getAllInputAttrs()), (Strings{"{test.a}", "{}"}));
  EXPECT_EQ(strs(module.getAllOutputAttrs()), Strings{"{test.y}"});

  module.removeAllPortAttrs();
  // An empty array is the stored form for "no port has attributes", and the getters then return an
  // empty list, not one of empty dictionaries.
  EXPECT_EQ(storedAttrs(), "[]");
  EXPECT_TRUE(module.getAllInputAttrs().empty());

  // One non-empty entry is enough to bring back the full list in port order, with `{}` for the
  // output between the inputs.
  module.setAllInputAttrs(list("[{}, {test.b}]"));
  EXPECT_EQ(storedAttrs(), "[{}, {}, {test.b}]");
  // A null entry counts as an empty dictionary. As no port has attributes left, the list shrinks
  // to `[]` again.
  module.setAllInputAttrs({Attribute(), builder.getDictionaryAttr({})});
  EXPECT_EQ(storedAttrs(), "[]");
}

TEST_P(PortStorageTest, ShortAttributeListReadsAsEmpty) {
  // One entry for three ports: reads past its end give `{}`, and the next write pads the list to
  // full length.
  module->setAttr("per_port_attrs", parseAttr("[{test.a}]"));
  EXPECT_EQ(str(module.getPort(2).attrs), "{}");
  EXPECT_EQ(strs(module.getAllInputAttrs()), (Strings{"{test.a}", "{}"}));
  EXPECT_EQ(strs(module.getAllOutputAttrs()), Strings{"{}"});
  module.setAllOutputAttrs(list("[{test.y}]"));
  EXPECT_EQ(storedAttrs(), "[{test.a}, {test.y}, {}]");
}

TEST_P(PortStorageTest, Locations) {
  module.setAllPortLocsAttrs(list(R"([loc("p"), loc("q"), loc("r")])"));
  EXPECT_EQ(locNames(module.getInputLocs()), "p r");
  EXPECT_EQ(locNames(module.getOutputLocs()), "q");

  // Removing an attribute that a kind does not have does nothing, so both names can be tried on
  // each kind.
  module->removeAttr("result_locs");
  module->removeAttr("port_locs");
  // A definition still knows p and r, because its inputs are block arguments that carry their own
  // locations. The output has no such place and falls back to unknown, as do the ports of the
  // other kinds.
  EXPECT_EQ(locNames(module.getAllPortLocs()),
            isa<HWModuleOp>(*module) ? "p ? r" : "? ? ?");
}

TEST_P(PortStorageTest, Renaming) {
  // Names are part of the module type, so renaming replaces that type while directions, port types
  // and attributes stay.
  module.setAllPortNames(list(R"(["p", "q", "r"])"));
  EXPECT_EQ(str(module.getHWModuleType()),
            "!hw.modty<input p : i1, output q : i1, inout r : i8>");
  EXPECT_EQ(storedAttrs(), "[{test.a}, {}, {}]");
}

TEST_P(PortStorageTest, NewTypeKeepsAttributesWithinTheirSide) {
  module.setAllPortAttrs(list("[{test.a}, {test.y}, {test.b}]"));
  // Attributes follow the position within a side, not the name or the port number. The first
  // output takes `{test.y}`, the first two inputs take `{test.a}` and `{test.b}`, and the third
  // input has nothing to inherit.
  module.setHWModuleType(parseType<ModuleType>(
      "!hw.modty<output q : i1, input p : i1, input r : i1, input s : i1>"));
  EXPECT_EQ(storedAttrs(), "[{test.y}, {test.a}, {test.b}, {}]");
  // Entries whose port no longer exists are dropped.
  module.setHWModuleType(parseType<ModuleType>("!hw.modty<input p : i1>"));
  EXPECT_EQ(storedAttrs(), "[{test.a}]");
}

TEST_F(ModuleOpsTest, SettingOnePortAttribute) {
  auto module = add<HWModuleOp>("hw.module @M(in %a : i1, in %b : i1) {}");
  // Clearing a symbol that is not there must not create the attribute list.
  module.setPortSymbolAttr(1, {});
  EXPECT_FALSE(module.getPerPortAttrs());

  module.setPortSymbolAttr(1, InnerSymAttr::get(name("s")));
  EXPECT_EQ(str(module.getPerPortAttrsAttr()),
            "[{}, {hw.exportPort = #hw<innerSym@s>}]");
  module.setPortSymbolAttr(1, {});
  EXPECT_EQ(str(module.getPerPortAttrsAttr()), "[]");

  // The list is one entry longer than the two ports. Writing port 0 merges y into `{x}` and cuts
  // the surplus entry.
  module.setPerPortAttrsAttr(parseAttr<ArrayAttr>("[{x}, {}, {surplus}]"));
  module.setPortAttr(0, name("y"), builder.getUnitAttr());
  EXPECT_EQ(str(module.getPerPortAttrsAttr()), "[{x, y}, {}]");
}

TEST_F(ModuleOpsTest, BuilderDefaults) {
  PortInfo bare{{name("a"), builder.getI1Type(), kIn}};
  auto module = HWModuleOp::create(builder, loc, name("M"), ArrayRef(bare));
  // A definition stores locations for its results alone, so with one input the list is empty. The
  // external module below has no block arguments and stores one for each port.
  EXPECT_EQ(str(module->getAttrDictionary()),
            R"({comment = "", module_type = !hw.modty<input a : i1>, )"
            R"(parameters = [], per_port_attrs = [], result_locs = [], )"
            R"(sym_name = "M"})");
  auto external =
      HWModuleExternOp::create(builder, loc, name("E"), ArrayRef(bare));
  EXPECT_EQ(str(external->getAttrDictionary()),
            R"({comment = "", module_type = !hw.modty<input a : i1>, )"
            R"(parameters = [], per_port_attrs = [], )"
            R"(port_locs = [loc(unknown)], sym_name = "E"})");
  // With no Verilog name given, the symbol name is used.
  EXPECT_EQ(external.getVerilogModuleNameAttr(), "E");
  EXPECT_EQ(getVerilogModuleNameAttr(module), "M");
  expectReadsBack();

  // Built after the read-back, so that check does not meet a body without a terminator.
  auto open = HWModuleOp::create(builder, loc, name("O"), ModulePortInfo(bare),
                                 ArrayAttr(), {}, {},
                                 /*shouldEnsureTerminator=*/false);
  EXPECT_TRUE(open.getBodyBlock()->empty());
}

TEST_F(ModuleOpsTest, ArgumentOfInOutPortIsWrappedOnce) {
  ModulePortInfo inouts(ArrayRef<PortInfo>{port(kInOut, "a", "i8")});
  // A port that already holds the type of its value.
  inouts.ports.push_back(port(kInOut, "b", "!hw.inout<i8>"));
  // Port a holds i8 and needs wrapping for its argument, while b already holds an inout. Wrapping
  // b again would give an inout of an inout.
  auto module = HWModuleOp::create(builder, loc, name("M"), inouts);
  EXPECT_EQ(strs(module.getBodyBlock()->getArgumentTypes()),
            (Strings{"!hw.inout<i8>", "!hw.inout<i8>"}));
}

TEST_F(ModuleOpsTest, BodyBuilder) {
  ports.push_back(port(kOut, "z"));
  ports.push_back(port(kIn, "c"));
  // Input 1 is b, as the accessor counts inputs a, b, c without the outputs between them. z is set
  // before y, yet `hw.output` lists them in port order.
  auto buildBody = [](OpBuilder &body, HWModulePortAccessor &accessor) {
    auto cast = UnrealizedConversionCastOp::create(
        body, body.getUnknownLoc(), body.getI1Type(), accessor.getInput(1));
    accessor.setOutput("z", accessor.getInput("c"));
    // The suffix matters: a plain 0 is also a null pointer constant and could match the overload
    // that takes a name.
    accessor.setOutput(0u, cast.getResult(0));
    // Moves the builder away from the end of the body; the terminator must still come last.
    body.setInsertionPoint(cast);
  };
  auto module = HWModuleOp::create(
      builder, loc, name("M"), ModulePortInfo(ports), buildBody,
      parseAttr<ArrayAttr>(R"([#hw.param.decl<"W": i32>])"),
      builder.getNamedAttr("sym_visibility", name("private")), name("why"));

  EXPECT_EQ(module->getParentOp(), *design);
  EXPECT_EQ(print(module),
            "hw.module private @M<W: i32>(in %a : i1 {test.a}, out y : i1, "
            "inout %b : i8, out z : i1, in %c : i1) "
            R"(attributes {comment = "why"} {
  %0 = builtin.unrealized_conversion_cast %b : !hw.inout<i8> to i1
  hw.output %0, %c : i1, i1
})");
  expectReadsBack();
}

TEST_F(ModuleOpsTest, GeneratedModule) {
  auto module = HWModuleGeneratedOp::create(
      builder, loc, FlatSymbolRefAttr::get(name("G")), name("M"), ports, "RAM",
      {}, builder.getNamedAttr("comment", name("why")));
  EXPECT_EQ(print(module),
            "hw.module.generated @M, @G(in %a : i1 {test.a}, out y : i1, "
            R"(inout %b : i8) attributes {comment = "why", )"
            R"(verilogName = "RAM"})");
  EXPECT_EQ(module.getVerilogModuleNameAttr(), "RAM");
  EXPECT_EQ(getVerilogModuleNameAttr(module), "RAM");
  // The schema is found by its symbol, so a module may be created first and has no generator until
  // `G` exists.
  EXPECT_EQ(module.getGeneratorKindOp(), nullptr);

  auto schema = HWGeneratorSchemaOp::create(
      builder, loc, "G", "text", builder.getStrArrayAttr({"comment"}));
  // The schema requires `comment`, which the module was given above; the read-back relies on that.
  EXPECT_EQ(module.getGeneratorKindOp(), schema);
  expectReadsBack();

  // The schema's own verifier would come first.
  schema.setRequiredAttrsAttr(builder.getI32ArrayAttr({1}));
  SymbolTableCollection symbols;
  EXPECT_TRUE(failed(module.verifySymbolUses(symbols)));
  EXPECT_EQ(takeDiagnostics(),
            Strings{"Unknown attribute type, expected a string"});
}

TEST_F(ModuleOpsTest, OtherOperations) {
  Operation *function = add("func.func private @f(i1) -> i2");
  EXPECT_EQ(str(getHWModuleOpType(function)), "(i1) -> i2");
  EXPECT_FALSE(isAnyModuleOrInstance(function));
  EXPECT_FALSE(getVerilogModuleNameAttr(*design));

  Operation *external = add("hw.module.extern @E()");
  EXPECT_TRUE(isAnyModuleOrInstance(external));
  EXPECT_FALSE(isa<HWEmittableModuleLike>(external));
  EXPECT_EQ(add<HWEmittableModuleLike>("hw.module @M() {}").getName(), "M");

  // The operation is created outside an `hw.module` body, and calling its `verify` directly runs
  // that check without verifying the whole design.
  EXPECT_TRUE(failed(OutputOp::create(builder, loc).verify()));
  EXPECT_EQ(takeDiagnostics(),
            Strings{"'hw.output' op must have a module parent"});
}
