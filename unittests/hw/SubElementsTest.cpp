/*
 * Checks that the types and attributes expose their nested types and attributes to MLIR's generic
 * walks and replacements. The first test fixes what a walk visits and in which order; the others
 * rely on the same access to rebuild a value with some parts exchanged, including parameters bound
 * to constants.
 */
#include "HWTest.h"
#include "mlir/IR/AttrTypeSubElements.h"
#include "sarnic/hw/HWAttributes.h"
#include "sarnic/hw/HWTypes.h"

using namespace mlir;
using namespace sarnic::hw;
using namespace sarnic::test;

using SubElementsTest = HWTest;

TEST_F(SubElementsTest, WalksVisitParametersInOrder) {
  // An array gives its element type before its size, and a struct gives name and type field by
  // field. A union's offset is neither type nor attribute, so it is not visited. The walk goes one
  // level deep: the inner alias appears, its own `@s::@u` does not.
  const std::pair<const char *, Strings> cases[] = {
      {"!hw.array<2xi1>", {"i1", "2 : i64"}},
      {"!hw.struct<a: i1, b: i2>", {R"("a")", "i1", R"("b")", "i2"}},
      {"!hw.union<a: i1 offset 3>", {R"("a")", "i1"}},
      {"!hw.typealias<@s::@t, !hw.typealias<@s::@u, i1>>",
       {"@s::@t", "!hw.typealias<@s::@u, i1>", "i1"}},
      {"!hw.modty<input a : i1>", {}},
  };
  for (const auto &[text, expected] : cases) {
    Strings visited;
    auto visit = [&](auto element) { visited.push_back(str(element)); };
    // The same generic callback serves for both attributes and types.
    parseType(text).walkImmediateSubElements(visit, visit);
    EXPECT_EQ(visited, expected) << text;
  }
}

TEST_F(SubElementsTest, ReplacementRebuildsFieldByField) {
  AttrTypeReplacer replacer;
  // Widths other than 8 come back unchanged, so the `i64` type of array sizes is unaffected.
  replacer.addReplacement([&](IntegerType type) -> Type {
    return type.getWidth() == 8 ? builder.getI4Type() : type;
  });
  // Symbol names are string attributes too, which is why `@a` becomes `@z` in references.
  replacer.addReplacement([&](StringAttr name) -> Attribute {
    return name == "a" ? builder.getStringAttr("z") : name;
  });

  // Parts that no rule matches, such as offsets, field IDs and visibility, must survive the
  // rebuild. The module type stays as it was, in line with the walk above, which visits nothing in
  // it.
  const std::pair<const char *, const char *> cases[] = {
      {"!hw.inout<uarray<2xarray<3xi8>>>", "!hw.inout<uarray<2xarray<3xi4>>>"},
      {"!hw.struct<a: i1, b: i8>", "!hw.struct<z: i1, b: i4>"},
      {"!hw.union<b: i8 offset 3, a: i1>", "!hw.union<b: i4 offset 3, z: i1>"},
      {"!hw.typealias<@s::@a, i8>", "!hw.typealias<@s::@z, i4>"},
      {"!hw.modty<input a : i8>", "!hw.modty<input a : i8>"},
      {R"(#hw.param.decl<"a": i8>)", R"(#hw.param.decl<"z": i4>)"},
      {R"(#hw.param.decl<"a": i8 = [unit]>)",
       R"(#hw.param.decl<"z": i4 = [unit]>)"},
      {R"(#hw.param.expr.clog2<#hw.param.decl.ref<"a">> : i8)",
       R"(#hw.param.expr.clog2<#hw.param.decl.ref<"z">> : i4)"},
      {"#hw.enum.field<a, !hw.enum<a, b>>",
       "#hw.enum.field<z, !hw.enum<z, b>>"},
      {"#hw.innerNameRef<@a::@b>", "#hw.innerNameRef<@z::@b>"},
      {"#hw<innerSym[<@a,1,private>]>", "#hw<innerSym[<@z,1,private>]>"},
  };
  // Parsing as an attribute wraps a type in a `TypeAttr`, so one call handles both kinds of case.
  for (auto [before, after] : cases)
    EXPECT_EQ(replacer.replace(parseAttr(before)), parseAttr(after)) << before;
}

TEST_F(SubElementsTest, ReplacingAParameterByAConstant) {
  auto bind = [&](ParamDeclRefAttr) -> Attribute {
    return builder.getI32IntegerAttr(8);
  };
  // Once its width is a constant, the parametric integer becomes the builtin `i8`.
  EXPECT_EQ(parseType(R"(!hw.int<#hw.param.decl.ref<"W">>)").replace(bind),
            builder.getI8Type());

  // An expression is left as it falls, until it is evaluated.
  Attribute sum =
      parseAttr(R"(#hw.param.expr.add<#hw.param.decl.ref<"W">, 1> : i32)")
          .replace(bind);
  EXPECT_EQ(str(sum), "#hw.param.expr.add<8, 1> : i32");
  ArrayAttr parameters =
      builder.getArrayAttr(ParamDeclAttr::get("S", cast<TypedAttr>(sum)));
  // Evaluation looks up `S`, finds 8 + 1 and folds it to 9. On failure the null fallback makes the
  // comparison fail.
  EXPECT_EQ(evaluateParametricAttr(
                loc, parameters, parseAttr(R"(#hw.param.decl.ref<"S"> : i32)"))
                .value_or(TypedAttr()),
            builder.getI32IntegerAttr(9));
}
