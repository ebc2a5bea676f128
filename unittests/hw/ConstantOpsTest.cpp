#include "HWTest.h"
#include "mlir/IR/Verifier.h"
#include "sarnic/hw/HWOps.h"

using namespace mlir;
using namespace sarnic::hw;
using namespace sarnic::test;

namespace {

/// Builds in a region that is nested in a module with the parameter `W`.
class ConstantOpsTest : public HWTest {
protected:
  ConstantOpsTest() {
    design->walk([&](TriggeredOp op) {
      builder.setInsertionPointToStart(&op.getBody().front());
    });
  }

  /// Returns the text of the operation made of a value, or "nothing".
  std::string materialize(StringRef value, StringRef type) {
    Operation *op =
        materializeConstant(builder, parseAttr(value), parseType(type), loc);
    return op ? StringRef(str(*op)).split("= hw.").second.str() : "nothing";
  }

  OwningOpRef<ModuleOp> design = parseDesign(R"(
    hw.module @m<W: i32>(in %clk : i1) { hw.triggered posedge %clk {} })");
  IntegerType i8 = builder.getI8Type();
};

} // namespace

TEST_F(ConstantOpsTest, BuilderFitsANumberToTheWidthOfTheType) {
  auto build = [&](StringRef type, int64_t value) {
    auto op = ConstantOp::create(builder, loc, parseType(type), value);
    return str(op.getValueAttr());
  };
  EXPECT_EQ(build("i8", 300), "44 : i8");
  EXPECT_EQ(build("i128", -1), "-1 : i128");
  EXPECT_EQ(build("si8", -2), "-2 : i8");
  EXPECT_EQ(build("i0", -1), "0 : i0");
  EXPECT_EQ(build("!hw.typealias<@pkg::@byte, i8>", 1), "1 : i8");
  EXPECT_TRUE(succeeded(verify(*design)));
}

TEST_F(ConstantOpsTest, BuildersTakeTheTypeFromTheValue) {
  IntegerAttr zero = builder.getI8IntegerAttr(0);
  NamedAttribute named("value", zero);
  Operation *ops[] = {ConstantOp::create(builder, loc, APInt(8, 0)),
                      ConstantOp::create(builder, loc, i8, 0),
                      ConstantOp::create(builder, loc, zero),
                      ConstantOp::create(builder, loc, ValueRange(), named),
                      ConstantOp::create(builder, loc, ValueRange(),
                                         ConstantOp::Properties{zero}),
                      ParamValueOp::create(builder, loc, ValueRange(), named),
                      ParamValueOp::create(builder, loc, ValueRange(),
                                           ParamValueOp::Properties{zero})};
  for (Operation *op : ops) {
    EXPECT_EQ(op->getAttr("value"), zero) << str(*op);
    EXPECT_EQ(op->getResult(0).getType(), i8) << str(*op);
  }

  Type alias = parseType("!hw.typealias<@pkg::@e, !hw.enum<A>>");
  auto field = EnumFieldAttr::get(loc, builder.getStringAttr("A"), alias);
  EXPECT_EQ(EnumConstantOp::create(builder, loc, field).getType(), alias);
}

TEST_F(ConstantOpsTest, RangeIsTheOneValue) {
  InferIntRangeInterface op = ConstantOp::create(builder, loc, i8, -2);
  Strings ranges;
  op.inferResultRanges({}, [&](Value value, const ConstantIntRanges &range) {
    EXPECT_EQ(value, op->getResult(0));
    ranges.push_back(str(range));
  });
  EXPECT_EQ(ranges, Strings{"unsigned : [254, 254] signed : [-2, -2]"});
}

TEST_F(ConstantOpsTest, NamesAConstantOfARefusedType) {
  auto getName = [&](StringRef type) {
    std::string name;
    ConstantOp::create(builder, loc, parseType(type),
                       builder.getI8IntegerAttr(5))
        .getAsmResultNames([&](Value, StringRef text) { name = text; });
    return name;
  };
  for (std::string type :
       {"!hw.typealias<@pkg::@byte, i8>", "!hw.int<#hw.param.decl.ref<\"W\">>"})
    EXPECT_EQ(getName(type), "c5_" + type);
}

TEST_F(ConstantOpsTest, MaterializesInsideAModule) {
  struct Case {
    const char *value, *type, *expected;
  } cases[] = {
      {"1 : ui8", "i8", "constant 1 : i8"},
      {"255 : i8", "ui8", "param.value ui8 = 255"},
      {"1 : ui8", "!hw.typealias<@p::@t, i8>",
       "param.value !hw.typealias<@p::@t, i8> = 1"},
      {"1 : i8", R"(!hw.int<#hw.param.decl.ref<"W">>)",
       R"(param.value !hw.int<#hw.param.decl.ref<"W">> = (1 : i8))"},
      {"1 : i8", "!hw.array<2xi4>", "param.value !hw.array<2xi4> = (1 : i8)"},
      {R"(#hw.param.decl.ref<"W"> : i32)", "i32",
       R"(param.value i32 = #hw.param.decl.ref<"W">)"},
      {R"(#hw.param.decl.ref<"W"> : i32)", "i8",
       R"(param.value i8 = (#hw.param.decl.ref<"W"> : i32))"},
      {"[true]", "!hw.typealias<@p::@t, !hw.uarray<1xi1>>",
       "aggregate_constant [true] : !hw.typealias<@p::@t, !hw.uarray<1xi1>>"},
      {"[true]", "i1", "nothing"},
      {R"(#hw.param.decl.ref<"W"> : i8)", "i8", "nothing"},
      {R"(#hw.param.decl.ref<"X"> : i32)", "i32", "nothing"},
      {"#hw.enum.field<A, !hw.enum<A>>", "!hw.enum<A>", "nothing"},
      // Nothing that would fail its own verification.
      {"0 : index", "index", "nothing"},
      {"0 : index", "!hw.typealias<@p::@i, !hw.typealias<@p::@j, index>>",
       "nothing"},
      {"5 : i16", "i8", "nothing"},
      {"5 : i16", "!hw.typealias<@p::@t, i8>", "nothing"},
      {"[1 : i8]", "!hw.struct<a: i8, b: i8>", "nothing"},
      {"1.5 : f32", "f32", "nothing"},
      {R"("text")", "!hw.string", "nothing"},
      {"1 : i8", "!hw.inout<i8>", "nothing"},
      {"1.5 : f32", "i8", "param.value i8 = (1.500000e+00 : f32)"}};
  for (auto [value, type, expected] : cases)
    EXPECT_EQ(materialize(value, type), expected) << value << " as " << type;

  // The generic form shows the types of the attributes.
  auto printGeneric = [](ModuleOp module) {
    return str(OpWithFlags(module, OpPrintingFlags().printGenericOpForm()));
  };
  OwningOpRef<ModuleOp> readBack = parseDesign(str(*design));
  ASSERT_TRUE(readBack);
  EXPECT_EQ(printGeneric(*readBack), printGeneric(*design));
}

TEST_F(ConstantOpsTest, ParameterValuesNeedAModule) {
  builder.setInsertionPointToEnd(design->getBody());
  EXPECT_EQ(materialize("1 : i8", "i8"), "constant 1 : i8");
  EXPECT_EQ(materialize("1 : si8", "si8"), "nothing");
  EXPECT_EQ(materialize("[1 : i8]", "!hw.struct<a: i8, b: i8>"), "nothing");
  EXPECT_EQ(materialize("5 : i16", "i8"), "nothing");

  Block detached;
  builder.setInsertionPointToEnd(&detached);
  EXPECT_EQ(materialize("1 : si8", "si8"), "nothing");
  builder.clearInsertionPoint();
  EXPECT_EQ(materialize("1 : si8", "si8"), "nothing");
}
