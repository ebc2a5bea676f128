/*
 * Checks the module type, which lists ports in one order and also numbers inputs and outputs
 * separately. The tests cover the translation between these numberings, what makes two types
 * differ, which ports are refused, and how a type comes from a function or from parameter values.
 * An inout port holds the plain type in the list but shows it wrapped in `!hw.inout` when seen as
 * an input.
 */
#include "HWTest.h"
#include "sarnic/hw/HWAttributes.h"
#include "sarnic/hw/HWTypes.h"

using namespace mlir;
using namespace sarnic::hw;
using namespace sarnic::test;

using ModuleTypeTest = HWTest;
using sarnic::hw::detail::fnToMod;

TEST_F(ModuleTypeTest, TranslatesBetweenPortsAndSides) {
  auto type =
      parseType<ModuleType>("!hw.modty<output x : i1, input a : i2, output y : "
                            "i3, inout b : i4, input c : i5>");
  EXPECT_EQ(type.getNumPorts(), 5u);
  EXPECT_EQ(type.getNumInputs(), 3u);
  EXPECT_EQ(type.getNumOutputs(), 2u);

  // The value returned when a port is asked for its number on the side it is not on.
  constexpr size_t none = ~size_t(0);
  // Pairs of input and output number by port: port 3 is b, the second input, hence {1, none}.
  const std::pair<size_t, size_t> sideIds[] = {
      {none, 0}, {0, none}, {none, 1}, {1, none}, {2, none}};
  for (auto [portId, ids] : llvm::enumerate(sideIds)) {
    auto [inputId, outputId] = ids;
    EXPECT_EQ(type.getInputIdForPortId(portId), inputId);
    EXPECT_EQ(type.getOutputIdForPortId(portId), outputId);
    EXPECT_EQ(type.isOutput(portId), inputId == none);
    EXPECT_EQ(inputId == none ? type.getPortIdForOutputId(outputId)
                              : type.getPortIdForInputId(inputId),
              portId);
  }

  EXPECT_EQ(str(type.getFuncType()), "(i2, !hw.inout<i4>, i5) -> (i1, i3)");
  // The port list gives b as i4, while the function type and `getInputType` give the wrapped form.
  EXPECT_EQ(str(builder.getTupleType(type.getPortTypes())),
            "tuple<i1, i2, i3, i4, i5>");
  EXPECT_EQ(str(type.getInputType(1)), "!hw.inout<i4>");
  EXPECT_EQ(str(type.getOutputType(1)), "i3");
  EXPECT_EQ(str(builder.getArrayAttr(type.getInputNames())),
            R"(["a", "b", "c"])");
  EXPECT_EQ(str(builder.getArrayAttr(type.getOutputNames())), R"(["x", "y"])");
  EXPECT_EQ(type.getInputName(1), "b");
  EXPECT_EQ(type.getOutputName(1), "y");
  EXPECT_EQ(type.getInputNameAttr(2), builder.getStringAttr("c"));
  EXPECT_EQ(type.getOutputNameAttr(1), builder.getStringAttr("y"));
}

TEST_F(ModuleTypeTest, EveryPropertyOfAPortTellsTypesApart) {
  Type type = parseType("!hw.modty<input a : i1, output b : i1>");
  // In turn these differ in port order, direction, name and type.
  for (const char *other : {"!hw.modty<output b : i1, input a : i1>",
                            "!hw.modty<inout a : i1, output b : i1>",
                            "!hw.modty<input c : i1, output b : i1>",
                            "!hw.modty<input a : i2, output b : i1>"})
    EXPECT_NE(parseType(other), type) << other;
}

TEST_F(ModuleTypeTest, GetCheckedRefusesInOutTypesOnce) {
  auto check = [&](StringRef text) {
    // Parsing does not apply this rule, so the text can supply the very ports that `getChecked`
    // has to refuse.
    return ModuleType::getChecked([&] { return emitError(loc); }, &context,
                                  parseType<ModuleType>(text).getPorts());
  };
  EXPECT_TRUE(check("!hw.modty<inout a : i1>"));
  // Both ports hide an inout inside a struct, but the check stops at the first, so one message is
  // expected.
  EXPECT_FALSE(check("!hw.modty<output a : !hw.struct<f: !hw.inout<i1>>, "
                     "output b : !hw.struct<f: !hw.inout<i1>>>"));
  EXPECT_EQ(takeDiagnostics(), Strings{"Ports cannot be inout types"});
}

TEST_F(ModuleTypeTest, FromAFunction) {
  // The local owns the function and must live as long as `function` is used.
  auto design = parseDesign("func.func private @f(!hw.inout<i8>, i1) -> i2");
  Operation *function = &design->getBody()->front();
  ArrayAttr inputs = builder.getStrArrayAttr({"a", "b"});
  ArrayAttr outputs = builder.getStrArrayAttr({"y"});
  EXPECT_EQ(str(fnToMod(function, inputs.getValue(), outputs.getValue())),
            "!hw.modty<inout a : i8, input b : i1, output y : i2>");

  // Missing names give null attributes, which print as "". The inout argument still becomes an
  // inout port of i8.
  ModuleType unnamed = fnToMod(function, {}, outputs.getValue());
  EXPECT_FALSE(unnamed.getInputNameAttr(1));
  EXPECT_EQ(str(unnamed),
            R"(!hw.modty<inout "" : i8, input "" : i1, output y : i2>)");
}

TEST_F(ModuleTypeTest, ResolvesPortTypesUntilOneFails) {
  auto type = parseType<ModuleType>(R"(!hw.modty<
      output y : !hw.int<#hw.param.decl.ref<"W">>,
      inout a : !hw.array<#hw.param.decl.ref<"N">xi1>>)");
  // Parameters are found by name: W = 8 gives i8 for y and N = 2 gives an array of two for a.
  auto parameters = parseAttr<ArrayAttr>(
      R"([#hw.param.decl<"W": i32 = 8>, #hw.param.decl<"N": i32 = 2>])");
  // A failure turns into a null type here, so the comparison fails instead of reading a missing
  // value.
  EXPECT_EQ(type.resolveParametricTypes(parameters, loc).value_or(ModuleType()),
            parseType("!hw.modty<output y : i8, inout a : !hw.array<2xi1>>"));

  ArrayAttr none = builder.getArrayAttr({});
  // The quiet call must leave no message; one would appear in the list taken below.
  EXPECT_TRUE(
      failed(type.resolveParametricTypes(none, loc, /*emitErrors=*/false)));
  // W and N are both missing, but resolving stops at y, the first port, so N is not reported.
  EXPECT_TRUE(failed(type.resolveParametricTypes(none, loc)));
  EXPECT_EQ(takeDiagnostics(),
            Strings{"Could not find parameter W in the provided parameters for "
                    "the expression!"});
}
