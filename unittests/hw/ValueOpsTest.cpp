// Wires, casts, enum comparisons and triggered regions.

#include "HWTest.h"
#include "mlir/IR/PatternMatch.h"
#include "mlir/IR/Verifier.h"
#include "sarnic/hw/HWOps.h"

using namespace mlir;
using namespace sarnic::hw;
using namespace sarnic::test;

namespace {

/// Builds in the body of a module.
class ValueOpsTest : public HWTest {
protected:
  // The members below are initialized before this body runs, so `body` is already bound.
  // Operations are inserted in creation order, ahead of what the block holds.
  ValueOpsTest() { builder.setInsertionPointToStart(&body); }

  // Has to be declared first: members are initialized in order, and the others point into the IR
  // that this one owns.
  OwningOpRef<ModuleOp> design = parseDesign(R"(
    hw.module @m(in %clk : i1, in %data : !hw.array<2xi4>,
                 in %state : !hw.enum<A, B>) {})");
  Operation *module = &design->getBody()->front();
  Block &body = module->getRegion(0).front();
  Value clk = body.getArgument(0);
  Value data = body.getArgument(1);
  Value state = body.getArgument(2);
};

} // namespace

TEST_F(ValueOpsTest, WireTakesItsNameInAnyForm) {
  // Passing by reference keeps a literal an array and avoids copying the `Twine`, whose
  // temporaries last until the call ends.
  auto nameOf = [&](const auto &...args) {
    auto wire = WireOp::create(builder, loc, data, args...);
    EXPECT_EQ(wire.getType(), data.getType());
    return wire.getNameAttr();
  };
  StringAttr name = builder.getStringAttr("w1");
  EXPECT_EQ(nameOf(name), name);
  EXPECT_EQ(nameOf("w1"), name);
  EXPECT_EQ(nameOf(StringRef("w1")), name);
  EXPECT_EQ(nameOf(std::string("w1")), name);
  EXPECT_EQ(nameOf("w" + Twine(1)), name);
  EXPECT_EQ(nameOf(name, InnerSymAttr()), name);
  // An empty name is still a name, distinct from the null of a wire created without one.
  EXPECT_EQ(nameOf(""), builder.getStringAttr(""));
  EXPECT_FALSE(nameOf(StringAttr()));
  EXPECT_FALSE(nameOf());
}

TEST_F(ValueOpsTest, WireFoldsOnlyWithoutAName) {
  // Returns the value that replaces the wire, or null if it does not fold.
  auto fold = [&](WireOp wire) {
    SmallVector<Value> results;
    return succeeded(builder.tryFold(wire, results)) ? results[0] : Value();
  };
  EXPECT_EQ(fold(WireOp::create(builder, loc, data)), data);
  // Even an empty name keeps the wire.
  EXPECT_FALSE(fold(WireOp::create(builder, loc, data, "")));
}

TEST_F(ValueOpsTest, WireDefinesInnerSymbolsForItsFields) {
  auto symbols = parseAttr<InnerSymAttr>("#hw<innerSym[<@high,2,public>]>");
  auto wire = WireOp::create(builder, loc, data, "w", symbols);
  InnerSymbolOpInterface op = wire;
  EXPECT_TRUE(succeeded(verify(*design)));
  EXPECT_EQ(op.getTargetResult(), wire.getResult());
  // The symbol belongs to field 2, not to the wire as a whole, so there is no name for the
  // operation itself.
  EXPECT_FALSE(op.getInnerNameAttr());
  EXPECT_EQ(InnerSymbolTable(module).lookup("high"),
            (InnerSymTarget{wire, InnerSymTarget::kNoPort, 2}));

  // Naming the whole wire replaces the entire attribute, including the entry for field 2.
  op.setInnerSymbol(builder.getStringAttr("whole"));
  EXPECT_EQ(str(wire.getInnerSymAttr()), "#hw<innerSym@whole>");
  EXPECT_EQ(str(op.getInnerRef()), "#hw.innerNameRef<@m::@whole>");

  op.setInnerSymbolAttr({});
  EXPECT_FALSE(wire.getInnerSym());
}

// A pattern that took one cast at a time would walk the chain again and again.
TEST_F(ValueOpsTest, CastChainCollapsesInOneApplication) {
  // Each cast takes the previous one as its input, and the types all have 8 bits, as `data` does
  // with 2 x 4.
  Value value = data;
  for (StringRef type : {"i8", "si8", "ui8", "!hw.array<8xi1>"})
    value = BitcastOp::create(builder, loc, parseType(type), value);
  // Naming each location after the result type makes the casts recognizable after the rewrite.
  for (auto cast : body.getOps<BitcastOp>())
    cast->setLoc(NameLoc::get(builder.getStringAttr(str(cast.getType()))));

  // The pattern is called directly, once and on the last cast only, because a greedy driver would
  // repeat it and hide how much one application does.
  PatternRewriter rewriter(&context);
  ASSERT_TRUE(succeeded(
      BitcastOp::canonicalize(value.getDefiningOp<BitcastOp>(), rewriter)));
  Strings locations;
  for (auto cast : body.getOps<BitcastOp>()) {
    EXPECT_EQ(cast.getInput(), data);
    // Qualified because the loop variable `cast` hides the function of that name.
    locations.push_back(llvm::cast<NameLoc>(cast.getLoc()).getName().str());
  }
  // The casts are all still there in their order and with their locations; only their inputs now
  // lead straight to `data`.
  EXPECT_EQ(locations, (Strings{"i8", "si8", "ui8", "!hw.array<8xi1>"}));
}

TEST_F(ValueOpsTest, EnumComparisonInfersItsResult) {
  // No result type is passed; it is inferred as `i1`.
  EXPECT_EQ(EnumCmpOp::create(builder, loc, state, state).getType(),
            builder.getI1Type());
}

TEST_F(ValueOpsTest, TriggeredBodyHasAnArgumentForEachInput) {
  Location wireLoc = NameLoc::get(builder.getStringAttr("wire"));
  // The second input has a location of its own, so an argument that took the wrong one would show.
  SmallVector<Value> inputs = {data, WireOp::create(builder, wireLoc, state)};
  auto op = TriggeredOp::create(
      builder, loc, EventControlAttr::get(&context, EventControl::NegEdge), clk,
      inputs);
  EXPECT_TRUE(succeeded(verify(*design)));
  EXPECT_EQ(op.getEvent(), EventControl::NegEdge);
  EXPECT_EQ(op.getTrigger(), clk);

  Region &region = op.getBody();
  // Has to stop the test on a mismatch, since `zip_equal` below requires equal lengths.
  ASSERT_EQ(region.getNumArguments(), 2u);
  for (auto [argument, input] :
       llvm::zip_equal(region.getArguments(), inputs)) {
    EXPECT_EQ(argument.getType(), input.getType());
    EXPECT_EQ(argument.getLoc(), input.getLoc());
  }
}
