/*
 * Checks that HierPathCache creates one hw.hierpath for equal paths, at the default or a given
 * insertion point, and returns it again on later requests.
 */
#include "sarnic/hw/HierPathCache.h"

#include "DesignTest.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;
using namespace sarnic::test;

using HierPathCacheTest = DesignTest;

TEST_F(HierPathCacheTest, CreatesEachPathOnce) {
  ASSERT_TRUE(load(R"(
    hw.module.extern @Leaf(in %a : i1 {hw.exportPort = #hw<innerSym@a>})
    hw.module @Top(in %a : i1) {
      hw.instance "u" sym @u @Leaf(a: %a: i1) -> ()
    })"));
  Namespace names;
  // With this name taken, the paths that ask for Top become Top_0 and Top_1.
  names.newName("Top");
  HierPathCache cache(&names,
                      {design->getBody(), lookup("Top")->getIterator()});
  OpBuilder::InsertPoint end(design->getBody(), design->getBody()->end());

  auto toPort = parseAttr<ArrayAttr>(
      "[#hw.innerNameRef<@Top::@u>, #hw.innerNameRef<@Leaf::@a>]");
  auto toLeaf = parseAttr<ArrayAttr>("[#hw.innerNameRef<@Top::@u>, @Leaf]");
  auto named = [&](StringRef name) {
    return NameLoc::get(builder.getStringAttr(name));
  };
  HierPathOp path = cache.getOrCreatePath(toPort, named("x"), "Top");
  cache.getOrCreatePath(parseAttr<ArrayAttr>("[@Top]"), loc, end, "last");
  // Follows Top_0 even though a path was created elsewhere in between, so the default insertion
  // point keeps its place.
  cache.getOrCreatePath(toLeaf, loc, "Top");
  // For a known path the name and the insertion point have no effect, but the location is fused
  // into that of the existing operation.
  EXPECT_EQ(cache.getOrCreatePath(toPort, named("y"), "other"), path);
  EXPECT_EQ(cache.getOrCreatePath(toPort, named("z"), end), path);

  EXPECT_EQ(str(path.getLoc()), R"(loc(fused["x", "y", "z"]))");
  expectDesign(R"(
    hw.module.extern @Leaf(in %a : i1 {hw.exportPort = #hw<innerSym@a>})
    hw.hierpath private @Top_0 [@Top::@u, @Leaf::@a]
    hw.hierpath private @Top_1 [@Top::@u, @Leaf]
    hw.module @Top(in %a : i1) {
      hw.instance "u" sym @u @Leaf(a: %a: i1) -> ()
    }
    hw.hierpath private @last [@Top])");
}
