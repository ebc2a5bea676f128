/*
 * Checks that placeholders give way to their values, or are reported if still in use without one.
 * Each test keeps its `BackedgeBuilder` in an inner scope, so that the destructor has run before
 * the results are compared.
 */
#include "sarnic/support/BackedgeBuilder.h"

#include "DesignTest.h"
#include "sarnic/hw/HWOps.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::test;

namespace {

struct BackedgeBuilderTest : DesignTest {
  void SetUp() override {
    ASSERT_TRUE(load("hw.module @Loop() {}"));
    builder.setInsertionPointToStart(
        lookup<hw::HWModuleOp>("Loop").getBodyBlock());
  }

  Value createGate(Value input) {
    return builder
        .create(loc, builder.getStringAttr("test.gate"), input, input.getType())
        ->getResult(0);
  }
};

} // namespace

TEST_F(BackedgeBuilderTest, ClosesACycleAndLeavesNoPlaceholder) {
  {
    BackedgeBuilder backedges(builder, loc);
    Backedge first = backedges.get(builder.getI1Type());
    Backedge second = backedges.get(builder.getI1Type());
    // Neither used nor given a value, this one must leave nothing behind in the design.
    backedges.get(builder.getI8Type());
    Value gate = createGate(first);
    // The value is itself a placeholder: `first` leads to `second` and that to the gate, which
    // ends up reading its own result.
    first.setValue(second);
    second.setValue(gate);
    createGate(second);
  }
  expectDesign(R"(hw.module @Loop() {
    %0 = "test.gate"(%0) : (i1) -> i1
    %1 = "test.gate"(%0) : (i1) -> i1
  })");
}

TEST_F(BackedgeBuilderTest, PlaceholderInUseIsReportedOnceAndKept) {
  Location own = NameLoc::get(builder.getStringAttr("own"));
  Value gate;
  {
    BackedgeBuilder backedges(builder, loc);
    gate = createGate(backedges.get(builder.getI1Type(), own));
    EXPECT_TRUE(failed(backedges.finish()));
  }
  // Taken after the destructor, so a second report from there would show.
  EXPECT_EQ(takeDiagnostics(), Strings{"placeholder of type 'i1' is still in "
                                       "use, but was given no value"});
  EXPECT_EQ(gate.getDefiningOp()->getOperand(0).getLoc(), own);
}
