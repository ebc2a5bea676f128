/*
 * Checks the queries, edits and verification of hw.hierpath operations. Paths are parsed from text
 * without being verified, so malformed and empty ones can be used too. The edit tests pass pairs
 * of paths to expectEdits(), which checks both the new path and the returned flag. The
 * verification test sets up two modules and then runs the namespace check with one path at a time.
 */
#include "DesignTest.h"

using namespace mlir;
using namespace sarnic::hw;
using namespace sarnic::test;

namespace {

class HierPathTest : public DesignTest {
protected:
  HierPathOp path(StringRef elements) {
    return add<HierPathOp>("hw.hierpath @p [" + elements.str() + "]");
  }

  /// Expects that `edit` turns each path into the one beside it, and that it
  /// tells whether they differ.
  void expectEdits(function_ref<bool(HierPathOp)> edit,
                   ArrayRef<std::pair<StringRef, StringRef>> cases) {
    for (auto [before, after] : cases) {
      // A pair of equal texts expects the edit to return false.
      HierPathOp op = path(before);
      EXPECT_EQ(edit(op), before != after) << before.str();
      EXPECT_EQ(str(op.getNamepath()), str(path(after).getNamepath()));
    }
  }

  StringAttr a = name("A"), b = name("B"), x = name("X");
};

} // namespace

TEST_F(HierPathTest, Queries) {
  HierPathOp toComponent = path("@A::@u, @B::@w");
  EXPECT_EQ(toComponent.root(), a);
  EXPECT_EQ(toComponent.refPart(0), "u");
  EXPECT_EQ(toComponent.leafMod(), b);
  EXPECT_EQ(toComponent.ref(), "w");
  EXPECT_TRUE(toComponent.isComponent());
  EXPECT_TRUE(toComponent.hasInnerSym(a, name("u")));
  EXPECT_FALSE(toComponent.hasInnerSym(b, name("u")));

  HierPathOp toModule = path("@A::@u, @B");
  EXPECT_TRUE(toModule.isModule());
  EXPECT_TRUE(toModule.hasModule(b));
  EXPECT_FALSE(toModule.hasModule(x));
  // Index 2 lies past the two elements, which gives null and not an error.
  EXPECT_FALSE(toModule.modPart(2));
  EXPECT_FALSE(toModule.refPart(2));

  HierPathOp empty = path("");
  EXPECT_FALSE(empty.root());
  EXPECT_FALSE(empty.leafMod());
  EXPECT_FALSE(empty.ref());
}

TEST_F(HierPathTest, DropModule) {
  // All elements of module B go, but a symbol that happens to be named B stays.
  expectEdits(
      [&](HierPathOp op) { return op.dropModule(b); },
      {{"@A::@u, @B::@v, @C::@w, @B", "@A::@u, @C::@w"}, {"@A::@B", "@A::@B"}});
}

TEST_F(HierPathTest, InlineModule) {
  // The symbol of an inlined element is joined to the next symbol after it, once: v and w give
  // v_w, and x stays. A later inlined symbol replaces a pending one, so u gives way to v. Elements
  // without a symbol, such as the bare @B and @C, neither use it up nor clear it.
  expectEdits([&](HierPathOp op) { return op.inlineModule(b); },
              {{"@A::@u, @B::@v, @C::@w, @D::@x", "@A::@u, @C::@v_w, @D::@x"},
               {"@A::@u, @B::@v, @C", "@A::@u, @C"},
               {"@B::@u, @B::@v, @B, @C, @D::@w", "@C, @D::@v_w"},
               {"@A::@u", "@A::@u"}});
}

TEST_F(HierPathTest, UpdateModule) {
  expectEdits([&](HierPathOp op) { return op.updateModule(b, x); },
              {{"@A::@u, @B::@v, @B", "@A::@u, @X::@v, @X"}, {"@A", "@A"}});
  expectEdits([&](HierPathOp op) { return op.updateModule(b, b); },
              {{"@B::@v", "@B::@v"}});
}

TEST_F(HierPathTest, UpdateModuleAndInnerRef) {
  DenseMap<StringAttr, StringAttr> renames = {{name("v"), name("new")}};
  // Just the first element of B changes, and the v of module A is not renamed. A symbol that the
  // map lacks is kept.
  expectEdits(
      [&](HierPathOp op) { return op.updateModuleAndInnerRef(b, x, renames); },
      {{"@A::@v, @B::@v, @B::@v", "@A::@v, @X::@new, @B::@v"},
       {"@B::@w", "@X::@w"},
       {"@B", "@X"},
       {"", ""}});
  // With equal module names nothing changes, even though the map has a new name for v.
  expectEdits(
      [&](HierPathOp op) { return op.updateModuleAndInnerRef(b, b, renames); },
      {{"@B::@v", "@B::@v"}});
}

TEST_F(HierPathTest, TruncateAtModule) {
  // An element that names B without a symbol does not end the path here, so "@B, @C" stays whole.
  expectEdits([&](HierPathOp op) { return op.truncateAtModule(b, true); },
              {{"@A::@u, @B::@v, @C", "@A::@u, @B::@v"},
               {"@A::@u, @B::@v", "@A::@u, @B::@v"},
               {"@B, @C", "@B, @C"}});
  expectEdits([&](HierPathOp op) { return op.truncateAtModule(b, false); },
              {{"@A::@u, @B::@v, @C", "@A::@u"},
               {"@A::@u, @B", "@A::@u"},
               {"@A", "@A"}});
}

TEST_F(HierPathTest, Verification) {
  add("hw.module.extern @B(in %p : i1 {hw.exportPort = #hw<innerSym@p>})");
  // The choice accepts three modules, of which C and D are not in the design.
  add(R"(hw.module @A(in %p : i1) {
    hw.instance "u" sym @u @B(p: %p: i1) -> ()
    "test.choice"() {inner_sym = #hw<innerSym@any>,
                     modules = ["B", "C", "D"]} : () -> ()
    "test.value"() {inner_sym = #hw<innerSym@w>} : () -> i1
  })");

  std::string incorrect = "instance path is incorrect. Expected ";
  std::string noInstance = " does not contain any instance with symbol: ";
  // An empty message marks a path that must verify. "@Unknown" is one of them: a lone module name
  // need not exist for this check.
  const std::pair<const char *, std::string> cases[] = {
      {"@Unknown", ""},
      {"@A::@u, @B", ""},
      {"@A::@u, @B::@p", ""},
      {"@A::@any, @D", ""},
      {"", "the instance path cannot be empty"},
      {"@A, @B", "the instance path can only contain inner sym reference, "
                 "only the leaf can refer to a module symbol"},
      {"@A::@u, @C", incorrect + R"("B". Instead found: "C")"},
      {"@A::@u, @A::@w", incorrect + R"("B". Instead found: "A")"},
      {"@A::@any, @A::@u, @B",
       incorrect + R"(one of "B", "C" or "D". Instead found: "A")"},
      {"@A::@w, @B", R"( module: "A")" + noInstance + R"("w")"},
      {"@B::@p, @B", R"( module: "B")" + noInstance + R"("p")"},
      {"@A::@u, @C::@p",
       " operation with symbol: #hw.innerNameRef<@C::@p> was not found "},
  };
  for (const auto &[elements, error] : cases) {
    HierPathOp op = path(elements);
    EXPECT_EQ(succeeded(sarnic::hw::detail::verifyInnerRefNamespace(*design)),
              error.empty())
        << elements;
    EXPECT_EQ(takeDiagnostics(),
              error.empty() ? Strings() : Strings{"'hw.hierpath' op " + error});
    // A path left in the design would be checked again with the next case.
    op.erase();
  }
}
