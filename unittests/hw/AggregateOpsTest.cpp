// The builders and queries of the array, struct and union operations.

#include "HWTest.h"
#include "mlir/IR/Verifier.h"
#include "sarnic/hw/HWOps.h"

using namespace mlir;
using namespace sarnic::hw;
using namespace sarnic::test;

namespace {

// Creates array, struct and union operations through each form of builder under test, then checks
// what the operations say about themselves. Operands come from one block, as arguments when
// nothing may be known of them or as constants when their value matters. Builder tests go through
// `expectBuilds`, which verifies the operation and compares its result type, and
// `expectSecondField` adds a check of the field index. Many operand types are aliases, so that a
// builder which drops or invents an alias gives a different result type. The remaining tests call
// the query helpers on such values.
class AggregateOpsTest : public HWTest {
protected:
  // The block belongs to no operation, so no module is needed around what a test builds. As a
  // member of the derived class it is destroyed before the context in `HWTest`, which its
  // operations need.
  AggregateOpsTest() { builder.setInsertionPointToEnd(&block); }

  /// Returns a value of which nothing but its type is known.
  Value unknown(Type type) { return block.addArgument(type, loc); }

  Value constant(unsigned width, uint64_t value) {
    return ConstantOp::create(builder, loc, APInt(width, value));
  }

  // Goes through text, so an alias can itself be wrapped, as `IndexWidths` does.
  Type alias(Type type) {
    return parseType("!hw.typealias<@pkg::@t, " + str(type) + ">");
  }

  /// Builds an `OpT`, which must verify and have a result of `type`.
  template <typename OpT, typename... Arguments>
  OpT expectBuilds(Type type, const Arguments &...arguments) {
    auto op = OpT::create(builder, loc, arguments...);
    EXPECT_TRUE(succeeded(verify(op)));
    // Types are uniqued and an alias is a type of its own, so `byte` does not pass for `i8` here.
    EXPECT_EQ(op->getResult(0).getType(), type);
    return op;
  }

  /// The same for an operation that must select the second field.
  template <typename OpT, typename... Arguments>
  void expectSecondField(Type type, const Arguments &...arguments) {
    EXPECT_EQ(expectBuilds<OpT>(type, arguments...).getFieldIndex(), 1U);
  }

  Block block;
  Type i8 = builder.getI8Type();
  Type byte = alias(i8);
  StringAttr secondName = builder.getStringAttr("b");
  IntegerAttr secondIndex = builder.getI32IntegerAttr(1);
  // For the generic builders, which take operands and a list of attributes instead of named
  // arguments.
  SmallVector<NamedAttribute> secondAttrs = {{"fieldIndex", secondIndex}};
};

} // namespace

TEST_F(AggregateOpsTest, ArrayBuilders) {
  Value x = unknown(byte);
  Value index = unknown(builder.getI1Type());
  ArrayType plain = ArrayType::get(byte, 2);
  Type named = alias(plain);
  Value array = unknown(named);

  expectBuilds<ArrayCreateOp>(plain, SmallVector{x, x});
  expectBuilds<ArrayCreateOp>(ArrayType::get(byte, 1), x);
  expectBuilds<ArrayCreateOp>(named, named, SmallVector{x, x});
  // No result type is given, so the aliases of the parts are looked through: 2 + 2 elements give a
  // plain array of 4.
  expectBuilds<ArrayConcatOp>(ArrayType::get(byte, 4),
                              SmallVector{array, array});
  expectBuilds<ArrayConcatOp>(named, named, array);
  expectBuilds<ArraySliceOp>(plain, plain, array, index);
  expectBuilds<ArrayGetOp>(byte, array, index);
  expectBuilds<ArrayGetOp>(byte, byte, array, index);
  expectBuilds<ArrayGetOp>(byte, SmallVector{array, index});
  // Without a result type, an update keeps the type of its input array, alias included.
  expectBuilds<ArrayInjectOp>(named, array, index, x);
  expectBuilds<ArrayInjectOp>(named, named, array, index, x);
  expectBuilds<ArrayInjectOp>(named, SmallVector{array, index, x});
}

TEST_F(AggregateOpsTest, ConcatenationAddsSizesOfAnyType) {
  // The size is a 32-bit attribute here, yet 3 + 3 must give the same type as the plain number 6
  // does.
  Value narrow =
      unknown(ArrayType::get(&context, i8, builder.getI32IntegerAttr(3)));
  Value parametric =
      unknown(parseType(R"(!hw.array<#hw.param.decl.ref<"N">xi8>)"));
  expectBuilds<ArrayConcatOp>(ArrayType::get(i8, 6),
                              SmallVector{narrow, narrow});
  // A size that is a parameter cannot be added up, so the result holds the expression N + 3.
  expectBuilds<ArrayConcatOp>(
      parseType(
          R"(!hw.array<#hw.param.expr.add<#hw.param.decl.ref<"N">, 3>xi8>)"),
      SmallVector{narrow, parametric});

  // The sum would wrap around to a single element.
  Value half = unknown(ArrayType::get(i8, (uint64_t(1) << 63) - 1));
  // Two halves make 2^64 - 2, and 3 more make 2^64 + 1, which is 1 in 64 bits.
  Value three = unknown(ArrayType::get(i8, 3));
  EXPECT_DEATH(ArrayConcatOp::create(builder, loc, {half, half, three}),
               "the sizes of the parts add up to more than");
}

TEST_F(AggregateOpsTest, StructBuilders) {
  auto plain = parseType<StructType>("!hw.struct<a: i1, b: " + str(byte) + ">");
  Type named = alias(plain);
  Value input = unknown(named);
  Value x = unknown(byte);

  auto explode = StructExplodeOp::create(builder, loc, input);
  expectBuilds<StructCreateOp>(named, named, explode.getResults());

  expectSecondField<StructExtractOp>(byte, input, "b");
  expectSecondField<StructExtractOp>(byte, input, secondName);
  expectSecondField<StructExtractOp>(byte, input, plain.getElements()[1]);
  // The result type comes from the field description passed in, so it is `i8` although the struct
  // declares `byte`. The verifier accepts types that differ only by an alias.
  expectSecondField<StructExtractOp>(i8, input,
                                     StructType::FieldInfo{secondName, i8});
  expectSecondField<StructExtractOp>(i8, i8, input, 1);
  expectSecondField<StructExtractOp>(i8, i8, input, secondIndex);

  expectSecondField<StructInjectOp>(named, input, "b", x);
  expectSecondField<StructInjectOp>(named, input, secondName, x);
  expectSecondField<StructInjectOp>(named, input, 1, unknown(i8));
  expectSecondField<StructInjectOp>(named, input, secondIndex, x);
  expectSecondField<StructInjectOp>(named, named, input, 1, x);
  // Even the generic form infers its result type, here from the first operand.
  expectSecondField<StructInjectOp>(named, SmallVector{input, x}, secondAttrs);
}

TEST_F(AggregateOpsTest, UnionBuilders) {
  Type named = alias(parseType("!hw.union<a: i1, b: " + str(byte) + ">"));
  Value input = unknown(named);
  Value x = unknown(byte);

  // Every creation names its union type, as the value alone does not tell which union it goes
  // into.
  expectSecondField<UnionCreateOp>(named, named, "b", x);
  expectSecondField<UnionCreateOp>(named, named, secondName, x);
  expectSecondField<UnionCreateOp>(named, named, 1, unknown(i8));
  expectSecondField<UnionCreateOp>(named, named, secondIndex, x);

  expectSecondField<UnionExtractOp>(byte, input, "b");
  expectSecondField<UnionExtractOp>(byte, input, secondName);
  expectSecondField<UnionExtractOp>(byte, input, 1);
  expectSecondField<UnionExtractOp>(byte, input, secondIndex);
  expectSecondField<UnionExtractOp>(byte, byte, input, 1);
  expectSecondField<UnionExtractOp>(byte, SmallVector{input}, secondAttrs);
  expectSecondField<UnionExtractOp>(byte, SmallVector{input},
                                    UnionExtractOp::Properties{secondIndex});
}

TEST_F(AggregateOpsTest, IndexWidths) {
  // Pairs a size with all widths that are valid for it. Indices of 256 elements end at 255 and fit
  // 8 bits, while 257 elements need 9. A single element takes 0 bits or 1, and an empty or
  // parametric array takes 64.
  const std::pair<std::string, std::vector<unsigned>> cases[] = {
      {"0", {64}},  {"1", {0, 1}}, {"2", {1}},
      {"3", {2}},   {"4", {2}},    {"5", {3}},
      {"256", {8}}, {"257", {9}},  {R"(#hw.param.decl.ref<"N">)", {64}},
  };
  for (const auto &[size, expected] : cases) {
    Value array =
        unknown(alias(alias(parseType("!hw.array<" + size + "xi8>"))));
    std::vector<unsigned> valid;
    // Runs one past 64, so a check that merely sets a lower bound would show up as an extra width.
    for (unsigned width = 0; width <= 65; ++width)
      if (isValidIndexBitWidth(unknown(builder.getIntegerType(width)), array))
        valid.push_back(width);
    EXPECT_EQ(valid, expected) << size;
  }
}

TEST_F(AggregateOpsTest, Offsets) {
  // Each row asks whether `index` equals `base` + `offset` as unsigned numbers: 1 + 2 is 3, but 3
  // + 1 is 4, not the 0 that two bits would leave. A value that is not constant gives false, even
  // with offset 0.
  const struct {
    Value base;
    Value index;
    uint64_t offset;
    bool expected;
  } cases[] = {
      {constant(2, 1), constant(2, 3), 2, true},
      {constant(2, 1), constant(2, 3), 1, false},
      {constant(0, 0), constant(0, 0), 0, true},
      // Neither the sum nor the offset wraps around.
      {constant(2, 3), constant(2, 0), 1, false},
      {constant(2, 1), constant(2, 1), 8, false},
      {constant(64, UINT64_MAX), constant(64, 0), 1, false},
      {constant(64, 0), constant(64, UINT64_MAX), UINT64_MAX, true},
      // The widths need not agree.
      {constant(2, 3), constant(8, 4), 1, true},
      {constant(80, 1), constant(2, 3), 2, true},
      {unknown(i8), constant(8, 0), 0, false},
      {constant(8, 0), unknown(i8), 0, false},
  };
  for (auto [row, test] : llvm::enumerate(cases))
    EXPECT_EQ(isOffset(test.base, test.index, test.offset), test.expected)
        << "row " << row;
}

TEST_F(AggregateOpsTest, UniformElement) {
  auto getUniform = [&](ValueRange elements) {
    return ArrayCreateOp::create(builder, loc, elements).getUniformElement();
  };
  Value x = constant(8, 1);
  EXPECT_EQ(getUniform({x, x, x}), x);
  // The last constant is also 1, but comes from an operation of its own. Elements are compared as
  // values, not by what they hold, so the answer is null.
  EXPECT_EQ(getUniform({x, x, constant(8, 1)}), Value());
}
