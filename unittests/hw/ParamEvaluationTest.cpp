/*
 * Substitutes a list of parameter values into attributes and types written as text, then compares
 * the outcome with the parse of the expected text. Small helpers build references and expected
 * messages, so a case is a pair of strings. Successful cases cover folding, partial substitution
 * and conversion between integer types. Failing ones check that exactly one error appears, and
 * only when it is asked for.
 */
#include "HWTest.h"
#include "sarnic/hw/HWAttributes.h"
#include "sarnic/hw/HWTypes.h"

using namespace mlir;
using namespace sarnic::hw;
using namespace sarnic::test;

namespace {

class ParamEvaluationTest : public HWTest {
protected:
  // W appears twice and the tests expect 8, so a later value replaces an earlier one. The 200 in
  // the signless OCTET has the bits of -56. HUGE has 8 in its low 32 bits and GIGANTIC has 2 in
  // its low 64, so truncating either would turn a number that must be refused into a valid one.
  ArrayAttr parameters = parseAttr<ArrayAttr>(R"([
    #hw.param.decl<"W": i32 = 1>,
    #hw.param.decl<"W": i32 = 8>,
    #hw.param.decl<"N": i32 = 4>,
    #hw.param.decl<"NEGATIVE": i32 = -1>,
    #hw.param.decl<"HUGE": i64 = 0x100000008>,
    #hw.param.decl<"GIGANTIC": i128 = 0x10000000000000002>,
    #hw.param.decl<"OUTER": i32 = #hw.param.decl.ref<"N">>,
    #hw.param.decl<"SUM": i64 = #hw.param.expr.add<#hw.param.decl.ref<"X">, 1>>,
    #hw.param.decl<"BYTE": ui8 = 200>,
    #hw.param.decl<"OCTET": i8 = 200>,
    #hw.param.decl<"TEXT": i32 = #hw.param.verbatim<"`T">>,
    #hw.param.decl<"LIST": i32 = []>,
    #hw.param.decl<"UNSET": i32>
  ])");
};

} // namespace

static std::string ref(const std::string &name) {
  return "#hw.param.decl.ref<\"" + name + "\">";
}

// The value is the number as printed with its type, so OCTET appears here as -56 : i8.
static std::string noRoom(const std::string &value, const std::string &type) {
  return "cannot take " + value + " into an expression of type '" + type +
         "', which does not hold its number";
}

static std::string missing(const std::string &name) {
  return "Could not find parameter " + name +
         " in the provided parameters for the expression!";
}

TEST_F(ParamEvaluationTest, Attributes) {
  // With W = 8 and N = 4, the second case gives clog2(8) + 4 = 3 + 4 = 7.
  const std::pair<std::string, std::string> cases[] = {
      {ref("W"), "8"},
      {"#hw.param.expr.add<#hw.param.expr.clog2<" + ref("W") + ">, " +
           ref("N") + ">",
       "7"},
      // A bound value belongs to the outer scope and is not substituted again.
      {"#hw.param.expr.mul<" + ref("OUTER") + ", " + ref("N") + ">",
       "#hw.param.expr.mul<" + ref("N") + ", 4>"},
      {ref("TEXT"), R"(#hw.param.verbatim<"`T">)"},
      {R"("text")", R"("text")"},
  };
  // A failed evaluation becomes a null attribute, which compares unequal to the parsed one and so
  // fails the case.
  for (const auto &[before, after] : cases)
    EXPECT_EQ(
        evaluateParametricAttr(loc, parameters, parseAttr(before + " : i32"))
            .value_or(TypedAttr()),
        parseAttr(after + " : i32"))
        << before;
}

TEST_F(ParamEvaluationTest, Types) {
  // Resolves to i8 with the list above. Nesting it in the cases below shows that substitution
  // reaches element and field types.
  std::string word = "!hw.int<" + ref("W") + ">";
  // BYTE is unsigned, so it enters the i64 sum as 200 and gives 200 + 4 = 204. OCTET shifted right
  // as unsigned in its own i8 gives 200 / 2 = 100.
  const std::pair<std::string, std::string> cases[] = {
      {"!hw.uarray<" + ref("N") + "xarray<2x" + word + ">>",
       "!hw.uarray<4xarray<2xi8>>"},
      // The literal is an i64 and the value of N an i32.
      {"!hw.array<#hw.param.expr.add<" + ref("N") + ", 1>xi1>",
       "!hw.array<5xi1>"},
      {"!hw.int<" + ref("OUTER") + ">", "!hw.int<" + ref("N") + ">"},
      // A reference takes the type of the reference that it replaces, here the
      // i64 of a size and the i32 of a width, and so does a constant that it
      // holds. An expression keeps its own type, in which it wraps.
      {"!hw.array<" + ref("OUTER") + "xi1>", "!hw.array<" + ref("N") + "xi1>"},
      {"!hw.int<#hw.param.expr.mul<" + ref("SUM") + ", 2>>",
       "!hw.int<#hw.param.expr.mul<(#hw.param.expr.add<" + ref("X") +
           ", 1> : i64), 2>>"},
      {"!hw.array<#hw.param.expr.add<" + ref("BYTE") + ", " + ref("N") +
           ">xi1>",
       "!hw.array<204xi1>"},
      // A width reads its value as unsigned, whether the value is converted
      // or not.
      {"!hw.int<" + ref("OCTET") + ">", "i200"},
      {"!hw.int<" + ref("BYTE") + ">", "i200"},
      {"!hw.int<(" + ref("OCTET") + " : i8)>", "i200"},
      {"!hw.int<(#hw.param.expr.shru<" + ref("OCTET") + ", 1> : i8)>", "i100"},
      {"!hw.inout<" + word + ">", "!hw.inout<i8>"},
      {"!hw.struct<a: " + word + ", b: i1>", "!hw.struct<a: i8, b: i1>"},
      {"!hw.union<a: i1, b: " + word + " offset 3>",
       "!hw.union<a: i1, b: i8 offset 3>"},
      {"!hw.inout<uarray<2xstruct<a: !hw.union<b: !hw.array<" + ref("N") + "x" +
           word + ">>>>>",
       "!hw.inout<uarray<2xstruct<a: !hw.union<b: !hw.array<4xi8>>>>>"},
  };
  auto evaluate = [&](Type type) {
    return evaluateParametricType(loc, parameters, type).value_or(Type());
  };
  for (const auto &[before, after] : cases) {
    EXPECT_TRUE(isParametricType(parseType(before))) << before;
    EXPECT_EQ(evaluate(parseType(before)), parseType(after)) << before;
  }

  // These must come back unchanged. An alias is not parametric even though W occurs in its inner
  // type, and verbatim text that spells W is not a reference to it.
  for (
      const std::string &text : Strings{
          "!hw.struct<a: i1, b: !hw.typealias<@s::@t, " + word + ">>",
          "!hw.inout<union<a: i1>>", "!hw.typealias<@s::@t, " + word + ">",
          R"(!hw.array<2xint<#hw.param.expr.clog2<#hw.param.verbatim<"W">>>>)"}) {
    EXPECT_FALSE(isParametricType(parseType(text))) << text;
    EXPECT_EQ(evaluate(parseType(text)), parseType(text)) << text;
  }
}

TEST_F(ParamEvaluationTest, FirstFailureIsReportedOnRequest) {
  std::string badWidth =
      "integer width must be between 0 and 16777215, but got ";
  std::string badSize =
      "array size must be between 0 and 9223372036854775807, but got ";
  // Operands are visited left to right, a size before its element type and fields in order, so
  // with X and Y both absent the message tells which was met first. UNSET is declared but has no
  // value, and counts as absent.
  const std::pair<std::string, std::string> cases[] = {
      {"!hw.int<#hw.param.expr.divu<" + ref("Y") + ", " + ref("X") + ">>",
       missing("Y")},
      {"!hw.array<" + ref("X") + "xint<" + ref("Y") + ">>", missing("X")},
      {"!hw.array<2xint<" + ref("UNSET") + ">>", missing("UNSET")},
      {"!hw.inout<struct<a: i1, b: !hw.int<" + ref("X") +
           ">, c: !hw.union<d: !hw.int<" + ref("Y") + ">>>>",
       missing("X")},
      {"!hw.int<" + ref("LIST") + ">", "invalid parameter value []"},
      {"!hw.int<" + ref("NEGATIVE") + ">", badWidth + "-1 : i32"},
      {"!hw.int<" + ref("HUGE") + ">", badWidth + "4294967304 : i64"},
      // A constant that the type of its reference cannot hold keeps its own,
      // and is refused by its own number inside an expression as alone.
      {"!hw.int<#hw.param.expr.add<" + ref("HUGE") + ", 1>>",
       noRoom("4294967304 : i64", "i32")},
      {"!hw.array<#hw.param.expr.add<" + ref("BYTE") + ", " + ref("NEGATIVE") +
           ">xi1>",
       noRoom("-1 : i32", "i64")},
      {"!hw.int<#hw.param.expr.add<" + ref("OCTET") + ", 1>>",
       noRoom("-56 : i8", "i32")},
      {"!hw.array<" + ref("NEGATIVE") + "xi1>", badSize + "-1 : i32"},
      {"!hw.array<" + ref("OCTET") + "xi1>", badSize + "-56 : i8"},
      {"!hw.array<" + ref("GIGANTIC") + "xi1>",
       badSize + "18446744073709551618 : i128"},
  };
  for (const auto &[text, message] : cases) {
    // The silent run comes first; a diagnostic that it left would show up in the comparison below
    // as an extra entry.
    for (bool emitErrors : {false, true})
      EXPECT_TRUE(failed(
          evaluateParametricType(loc, parameters, parseType(text), emitErrors)))
          << text;
    EXPECT_EQ(takeDiagnostics(), Strings{message}) << text;
  }
}

TEST_F(ParamEvaluationTest, ZeroWidthValueIsZero) {
  // A type of no bits has no sign bit to read, so its value must be taken as 0 both as a size and
  // as a width.
  ArrayAttr zero = parseAttr<ArrayAttr>(R"([#hw.param.decl<"Z": i0 = 0>])");
  Type type = parseType("!hw.array<" + ref("Z") + "xint<" + ref("Z") + ">>");
  EXPECT_EQ(evaluateParametricType(loc, zero, type).value_or(Type()),
            parseType("!hw.array<0xi0>"));
}
