/*
 * Checks parameter expressions against the parameters that an operation declares. A small parsed
 * design supplies the declaring operation and a second one on which errors are reported. The
 * silent query and the reporting check run on the same bad inputs and must both refuse them.
 */
#include "HWTest.h"
#include "sarnic/hw/HWAttributes.h"

using namespace mlir;
using namespace sarnic::hw;
using namespace sarnic::test;

namespace {

class ParamChecksTest : public HWTest {
protected:
  // W is declared twice, and the mismatch case below expects i32, so the first declaration decides
  // the type.
  OwningOpRef<ModuleOp> design = parseDesign(R"(
    func.func private @owner() attributes {parameters = [
      #hw.param.decl<"W": i32>, #hw.param.decl<"W": i64>
    ]}
  )");
  Operation *owner = &design->getBody()->front();
  // The enclosing module plays the user, so the expected errors name builtin.module.
  Operation *user = *design;
  Attribute sum =
      parseAttr(R"(#hw.param.expr.add<#hw.param.decl.ref<"W">, 1> : i32)");
};

} // namespace

TEST_F(ParamChecksTest, ValidValues) {
  for (const char *text :
       {"1", "1.0", R"("text")", R"(#hw.param.verbatim<"X">)"})
    EXPECT_TRUE(succeeded(checkParameterInContext(parseAttr(text), owner, user,
                                                  /*disallowParamRefs=*/true)))
        << text;
  EXPECT_TRUE(isValidParameterExpression(sum, owner));
}

TEST_F(ParamChecksTest, FirstOffenderIsReportedOnTheUser) {
  std::string error = "'builtin.module' op ";
  std::string note = "note: module declared here";
  const std::pair<const char *, Strings> cases[] = {
      {R"(#hw.param.decl.ref<"W"> : i64)",
       {error + R"(parameter "W" used with type 'i64'; should have type 'i32')",
        note}},
      {R"(#hw.param.expr.add<#hw.param.decl.ref<"W">, #hw.param.decl.ref<"X">,
                             #hw.param.decl.ref<"Y">> : i32)",
       {error + R"(use of unknown parameter "X")", note}},
      {"[1]", {error + "invalid parameter value [1]"}},
  };
  for (const auto &[text, expected] : cases) {
    EXPECT_FALSE(isValidParameterExpression(parseAttr(text), owner)) << text;
    EXPECT_TRUE(failed(checkParameterInContext(parseAttr(text), owner, user)))
        << text;
    // The list must match in full: Y draws no second error after X, and the silent query leaves
    // nothing behind.
    EXPECT_EQ(takeDiagnostics(), expected) << text;
  }

  EXPECT_TRUE(failed(
      checkParameterInContext(sum, owner, user, /*disallowParamRefs=*/true)));
  EXPECT_EQ(
      takeDiagnostics(),
      Strings{
          error +
          R"(parameter "W" cannot be used as a default value for a parameter)"});
}

TEST_F(ParamChecksTest, ModuleWithoutAListHasNoParameters) {
  // Only references depend on the list; a constant stays valid without one.
  owner->removeAttr("parameters");
  EXPECT_FALSE(isValidParameterExpression(sum, owner));
  EXPECT_TRUE(isValidParameterExpression(parseAttr("1"), owner));
}
