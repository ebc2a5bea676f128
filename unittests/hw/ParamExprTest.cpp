/*
 * Builds parameter expressions through the factory and checks what it folds, keeps or rearranges.
 * Integer constants of differing types are combined under several opcodes, malformed operand lists
 * pass through untouched, and products of sums are expanded only up to a limit. The last test
 * prints expressions with operands of mixed types and parses them again, which must give back the
 * same attribute. Two fixture helpers make operands: references of type i32, and values parsed
 * from text.
 */
#include "HWTest.h"
#include "sarnic/hw/HWAttributes.h"
#include "sarnic/hw/HWTypes.h"

using namespace mlir;
using namespace sarnic::hw;
using namespace sarnic::test;

namespace {

/// The expressions that text cannot express, or only at great length.
class ParamExprTest : public HWTest {
protected:
  TypedAttr ref(const Twine &name) {
    return ParamDeclRefAttr::get(builder.getStringAttr(name),
                                 builder.getI32Type());
  }
  TypedAttr value(StringRef text) { return parseAttr<TypedAttr>(text); }
};

} // namespace

// An expression computes at the width of its type, the first operand's. A
// constant of another type enters only where that type holds its number, read
// alike signed and unsigned, so that no arithmetic makes another number of it.
TEST_F(ParamExprTest, ConstantsOfMixedWidths) {
  // The width shows in 100 * 100 = 10000, which wraps to 16 in i8 but stays 10000 in i32. A
  // constant that does not fit is left unfolded: 256 cut to i8 would be 0, making the shift do
  // nothing and the division one by zero. The 3 : i2 reads as -1 when signed and is kept out,
  // while 1 : i2 is positive and shifts 1024 to 512.
  const struct {
    PEO opcode;
    const char *lhs, *rhs, *result;
  } cases[] = {
      {PEO::Add, "4 : i32", "1 : i64", "5 : i32"},
      {PEO::Add, "4 : i64", "-1 : i8",
       "#hw.param.expr.add<4, (-1 : i8)> : i64"},
      {PEO::Add, "4 : i64", "255 : ui8", "259 : i64"},
      {PEO::Add, "0 : i0", "3 : i8", "#hw.param.expr.add<0, (3 : i8)> : i0"},
      {PEO::Add, "0 : i0", "0 : i8", "0 : i0"},
      {PEO::Mul, "100 : i8", "100 : i32", "16 : i8"},
      {PEO::Mul, "100 : i32", "100 : i8", "10000 : i32"},
      {PEO::Shl, "1 : i8", "256 : i32",
       "#hw.param.expr.shl<1, (256 : i32)> : i8"},
      {PEO::Shl, "1 : i64", "40 : i8", "1099511627776 : i64"},
      {PEO::ShrU, "-128 : i8", "1 : i32", "64 : i8"},
      {PEO::ShrS, "-128 : i8", "1 : i32", "-64 : i8"},
      {PEO::ShrS, "1024 : i32", "3 : i2",
       "#hw.param.expr.shrs<1024, (-1 : i2)> : i32"},
      {PEO::ShrS, "1024 : i32", "1 : i2", "512 : i32"},
      {PEO::DivU, "100 : i8", "256 : i32",
       "#hw.param.expr.divu<100, (256 : i32)> : i8"},
      {PEO::DivS, "100 : i32", "-2 : i8",
       "#hw.param.expr.divs<100, (-2 : i8)> : i32"},
      {PEO::DivS, "-100 : i32", "2 : i8", "-50 : i32"},
      {PEO::ModS, "0 : i0", "3 : i8", "#hw.param.expr.mods<0, (3 : i8)> : i0"},
      {PEO::ModS, "5 : i8", "3 : i64", "2 : i8"},
      {PEO::ModU, "7 : i8", "1 : i32", "0 : i8"},
  };
  for (auto [opcode, lhs, rhs, result] : cases)
    EXPECT_EQ(str(ParamExprAttr::get(opcode, {value(lhs), value(rhs)})), result)
        << stringifyPEO(opcode).str() << " of " << lhs << " and " << rhs;

  // Both sides must be the same attribute, since the i64 constant fits i32 and is converted to it.
  // In the next check, the shift by 40 becomes a product with 2 to the 40th, 1099511627776.
  EXPECT_EQ(ParamExprAttr::get(PEO::Add, {ref("W"), value("1 : i64")}),
            ParamExprAttr::get(PEO::Add, {ref("W"), value("1 : i32")}));
  // The factor of a shift wraps at the width of the shift.
  EXPECT_EQ(
      str(ParamExprAttr::get(
          PEO::Shl,
          {value(R"(#hw.param.decl.ref<"W"> : i64)"), value("40 : i8")})),
      R"(#hw.param.expr.mul<#hw.param.decl.ref<"W">, 1099511627776> : i64)");
}

TEST_F(ParamExprTest, MalformedExpressionsAreUniquedAsGiven) {
  TypedAttr one = value("1 : i32");
  const std::pair<PEO, size_t> cases[] = {
      {PEO::DivU, 1}, {PEO::Shl, 3}, {PEO::CLog2, 2}, {PEO(14), 2}};
  for (auto [opcode, count] : cases) {
    // Equal operands make it visible if the factory merged or folded them despite the malformed
    // expression.
    SmallVector<TypedAttr> operands(count, one);
    auto expr = dyn_cast<ParamExprAttr>(ParamExprAttr::get(opcode, operands));
    // A folded result would not be an expression, so the test stops here rather than read operands
    // from null.
    ASSERT_TRUE(expr);
    EXPECT_EQ(expr.getOperands(), ArrayRef(operands));
  }
}

// Merged strings have no type, and the factory gives an expression the type of
// its first operand. Text keeps the type that is written instead.
TEST_F(ParamExprTest, ConcatenationTakesTheTypeOfItsMergedFirstOperand) {
  TypedAttr a = value(R"("a" : !hw.string)");
  EXPECT_EQ(ParamExprAttr::get(PEO::StrConcat, {a, ref("W")}).getType(),
            a.getType());
  TypedAttr merged = ParamExprAttr::get(PEO::StrConcat, {a, a, ref("W")});
  EXPECT_EQ(merged.getType(), builder.getNoneType());
  // The printed form already holds the merged string, so reading it back has to arrive at the none
  // type as well.
  EXPECT_EQ(parseAttr(str(merged)), merged) << str(merged);
  EXPECT_EQ(
      value(
          R"(#hw.param.expr.str.concat<"a", "a", #hw.param.decl.ref<"W"> : i32> : !hw.string)")
          .getType(),
      a.getType());
}

TEST_F(ParamExprTest, HugeProductsAreNotMultipliedOut) {
  // Each sum has two names of its own, so no terms merge, and multiplying out count sums gives 2
  // to the power of count terms.
  auto productOfSums = [&](int count) {
    SmallVector<TypedAttr> sums;
    for (int i : llvm::seq(count))
      sums.push_back(ParamExprAttr::get(
          PEO::Add, {ref("a" + Twine(i)), ref("b" + Twine(i))}));
    auto expr = cast<ParamExprAttr>(ParamExprAttr::get(PEO::Mul, sums));
    return std::pair(expr.getOpcode(), expr.getOperands().size());
  };
  // 12 sums give 4096 terms and are expanded; 13 would give 8192 and stay a product of 13
  // operands. With 64 the number of terms no longer fits in 64 bits, so a limit tested on a
  // wrapped count would fail here.
  EXPECT_EQ(productOfSums(12), std::pair(PEO::Add, size_t(4096)));
  EXPECT_EQ(productOfSums(13), std::pair(PEO::Mul, size_t(13)));
  EXPECT_EQ(productOfSums(64), std::pair(PEO::Mul, size_t(64)));
}

// Operands whose types differ from the expression's can print alike.
TEST_F(ParamExprTest, ExpressionsReadBackUnchanged) {
  TypedAttr a = builder.getStringAttr("a");
  TypedAttr b = value(R"("b" : i8)");
  auto untyped = [&](StringRef name) -> TypedAttr {
    return ParamDeclRefAttr::get(builder.getStringAttr(name),
                                 builder.getNoneType());
  };
  auto verbatim = [&](Type type) -> TypedAttr {
    return ParamVerbatimAttr::get(builder.getStringAttr("v"), type);
  };
  // This is 2 to the 40th, whose low 32 bits are zero. An i32 sum must keep it as an i64 operand,
  // and the printed text has to carry that type.
  TypedAttr wide = value("1099511627776 : i64");
  TypedAttr wideSum =
      ParamExprAttr::get(PEO::Add, {verbatim(builder.getI32Type()), wide});
  // Attributes are uniqued, so the equality in the loop demands the same types, operands and
  // order, not merely an equivalent expression.
  for (TypedAttr built : {
           ParamExprAttr::get(PEO::StrConcat, {a, a, ref("W"), b}),
           ParamExprAttr::get(PEO::StrConcat, {a, a, untyped("V"), wide}),
           untyped("V"),
           ParamExprAttr::get(PEO::Add, {ref("W"), untyped("W")}),
           ParamExprAttr::get(PEO::Add, {verbatim(builder.getI32Type()),
                                         verbatim(builder.getNoneType())}),
           ParamExprAttr::get(PEO::StrConcat, {ref("W"), a, b}),
           wideSum,
           ParamExprAttr::get(PEO::DivU, {ref("W"), wideSum}),
           ParamExprAttr::get(PEO::ModU, {ref("W"), value("true")}),
           ParamExprAttr::get(PEO::Mul, {wide, ref("W")}),
           ParamExprAttr::get(
               PEO::Xor, {verbatim(builder.getI64Type()), wideSum, ref("W")}),
           ParamExprAttr::get(PEO::And, {value("-1 : i64"), ref("W"), ref("V"),
                                         value("7 : i16")}),
           // The type is not the one that the first operand in canonical
           // order has, and no identity of it exists.
           ParamExprAttr::get(PEO::Add, {verbatim(builder.getNoneType()),
                                         verbatim(builder.getI8Type())}),
           ParamExprAttr::get(
               PEO::And, {value(R"(#hw.param.decl.ref<"A"> : i0)"),
                          value("9 : i8"), verbatim(builder.getI32Type())}),
           ParamExprAttr::get(
               PEO::Mul, {value(R"(#hw.param.decl.ref<"A"> : i1)"),
                          value("9 : i8"), verbatim(builder.getI32Type())}),
           ParamExprAttr::get(PEO::Add,
                              {ref("W"), value("dense<1> : tensor<2xi8>")}),
           // Like terms merge into a sum of the type of its new first operand.
           ParamExprAttr::get(PEO::Add,
                              {value(R"(#hw.param.decl.ref<"A"> : i8)"),
                               value("1 : i32"),
                               value(R"(#hw.param.decl.ref<"A"> : i8)")}),
           TypedAttr(
               ParamDeclAttr::get("W", builder.getI32Type(), value("5 : i8"))),
       })
    EXPECT_EQ(parseAttr(str(built)), built) << str(built);

  // The mixed sum must also survive inside a type, which is printed and parsed by the type's own
  // syntax.
  Type width = IntType::get(wideSum);
  EXPECT_EQ(parseType(str(width)), width) << str(width);
}
