/*
 * Checks how a port keeps its symbol and Verilog name, how a port list divides into inputs and
 * outputs, and how ports are found by name. Inout ports are counted and looked up with the inputs.
 */
#include "DesignTest.h"

using namespace mlir;
using namespace sarnic::hw;
using namespace sarnic::test;

using PortInfoTest = DesignTest;

TEST_F(PortInfoTest, Flip) {
  EXPECT_EQ(flip(kIn), kOut);
  EXPECT_EQ(flip(kOut), kIn);
  EXPECT_EQ(flip(kInOut), kInOut);
}

TEST_F(PortInfoTest, SymbolAndVerilogName) {
  PortInfo bare = port(kIn, "a");
  // Setting a null symbol on a port without attributes leaves the dictionary null.
  bare.setSym({}, &context);
  EXPECT_FALSE(bare.attrs);
  EXPECT_FALSE(bare.getSym());
  EXPECT_EQ(bare.getVerilogName(), "a");

  // Entries of the wrong kind, a string as symbol and an integer as Verilog name, read as absent.
  PortInfo odd =
      port(kIn, "a", "i1", R"({hw.exportPort = "s", hw.verilogName = 1})");
  EXPECT_FALSE(odd.getSym());
  EXPECT_EQ(odd.getVerilogName(), "a");

  PortInfo named = port(kIn, "a", "i1", R"({hw.verilogName = "b"})");
  auto symbol = InnerSymAttr::get(name("s"));
  named.setSym(symbol, &context);
  EXPECT_EQ(named.getSym(), symbol);
  // Clearing the symbol drops only its own entry, so the Verilog name stays.
  named.setSym({}, &context);
  EXPECT_FALSE(named.getSym());
  EXPECT_EQ(named.getVerilogName(), "b");
}

TEST_F(PortInfoTest, DebugForm) {
  EXPECT_EQ(str(PortInfo{{name("x"), builder.getI1Type(), kIn}, 0}),
            R"(input "x" : i1 (argnum 0, sym <<NULL ATTRIBUTE>>, )"
            "loc <<NULL ATTRIBUTE>>, args <<NULL ATTRIBUTE>>)");

  PortInfo full = port(kInOut, "y", "i8");
  full.argNum = 2;
  full.setSym(InnerSymAttr::get(name("s")), &context);
  EXPECT_EQ(str(full),
            R"(inout "y" : i8 (argnum 2, sym #hw<innerSym@s>, loc loc("y"), )"
            "args {hw.exportPort = #hw<innerSym@s>})");
}

TEST_F(PortInfoTest, InOutTypeMakesAnInOutPort) {
  ModulePortInfo info(
      {port(kOut, "a", "!hw.inout<i8>"), port(kOut, "y"), port(kIn, "b")});
  // Port `a`, given as an output of inout type, becomes an inout port of the inner `i8`, which
  // leaves `y` as the sole output.
  EXPECT_EQ(info.sizeInputs(), 2u);
  EXPECT_EQ(info.sizeOutputs(), 1u);

  PortInfo &first = *info.getPortsOfDirection(/*inputs=*/true).begin();
  EXPECT_EQ(first.dir, kInOut);
  EXPECT_EQ(first.type, builder.getI8Type());
  auto outputs = std::as_const(info).getPortsOfDirection(/*inputs=*/false);
  EXPECT_EQ(outputs.begin()->name, name("y"));
}

TEST_F(PortInfoTest, LookupIsBySideAndTheLaterPortWins) {
  auto module = add<HWMutableModuleLike>(R"(
    hw.module.extern @M(in %a : i1, out b : i1, inout %b : i1, in %c a : i1))");
  ModulePortLookupInfo lookup = module.getPortLookupInfo();
  // Indices count within one side: the inputs are `%a` 0, `%b` 1 and `%c` 2, whose port name is
  // also `a`. The fallback 9 matches no port.
  EXPECT_EQ(lookup.getInputPortIndex("a").value_or(9), 2u);
  EXPECT_EQ(lookup.getInputPortIndex("b").value_or(9), 1u);
  EXPECT_EQ(lookup.getOutputPortIndex("b").value_or(9), 0u);
  EXPECT_TRUE(failed(lookup.getOutputPortIndex("a")));
}

TEST_F(PortInfoTest, AccessorWithoutABlockHoldsNulls) {
  Region empty;
  HWModulePortAccessor accessor(
      loc, ModulePortInfo({port(kIn, "a"), port(kOut, "y")}), empty);
  // Without a block there is no argument to return, yet the output still has its slot, holding
  // null.
  EXPECT_FALSE(accessor.getInput("a"));
  ASSERT_EQ(accessor.getOutputOperands().size(), 1u);
  EXPECT_FALSE(accessor.getOutputOperands()[0]);
}
