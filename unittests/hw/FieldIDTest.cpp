/*
 * Checks how the parts of hw aggregate types are numbered and how these types split into
 * subelements. ID 0 is the type itself, and its children follow in pre-order, each taking one ID
 * for itself and one for each part inside it. From these counts alone expectNumbering() derives
 * the answers that the field ID queries must give. Further tests cover leaves, a count that
 * overflows and indexing that is fatal.
 */
#include "HWTest.h"
#include "sarnic/hw/HWTypes.h"

using namespace mlir;
using namespace sarnic::hw;
using namespace sarnic::test;

using FieldIDTest = HWTest;
using IDPair = std::pair<uint64_t, uint64_t>;

/// Checks every query on `type` against the numbering that follows from the
/// number of IDs, `sizes`, that each of its children takes.
static void expectNumbering(Type type, ArrayRef<uint64_t> sizes) {
  SCOPED_TRACE(str(type));
  // With sizes 1, 7 and 1 the children start at IDs 1, 2 and 9, and 9 is also the largest ID. The
  // IDs just before and just after a child's range must not project into it.
  uint64_t first = 1;
  for (auto [index, size] : llvm::enumerate(sizes)) {
    EXPECT_EQ(FieldIdImpl::getFieldID(type, index), first);
    EXPECT_FALSE(
        FieldIdImpl::projectToChildFieldID(type, first - 1, index).second);
    EXPECT_EQ(FieldIdImpl::projectToChildFieldID(type, first + size, index),
              std::pair(size, false));
    for (uint64_t offset : llvm::seq(size)) {
      uint64_t id = first + offset;
      EXPECT_EQ(FieldIdImpl::getIndexForFieldID(type, id), index);
      EXPECT_EQ(FieldIdImpl::getIndexAndSubfieldID(type, id),
                IDPair(index, offset));
      EXPECT_EQ(FieldIdImpl::getSubTypeByFieldID(type, id).second, offset);
      EXPECT_EQ(FieldIdImpl::projectToChildFieldID(type, id, index),
                std::pair(offset, true));
    }
    first += size;
  }
  EXPECT_EQ(FieldIdImpl::getMaxFieldID(type), first - 1);
}

TEST_F(FieldIDTest, NumbersPartsInPreOrder) {
  std::string inner = "!hw.struct<c: i2, d: i3>";
  std::string array = "!hw.array<2xstruct<c: i2, d: i3>>";
  std::string outer = "!hw.struct<a: i1, b: " + array + ", e: i4>";
  // The inner struct takes 1 + 2 = 3 IDs and the array of two such structs 1 + 2 * 3 = 7.
  expectNumbering(parseType(outer), {1, 7, 1});
  expectNumbering(parseType(array), {3, 3});
  expectNumbering(parseType("!hw.uarray<3xi8>"), {1, 1, 1});
  expectNumbering(parseType("!hw.struct<a: !hw.struct<>, b: " + inner + ">"),
                  {1, 3});

  Strings parts;
  for (uint64_t id : llvm::seq(10))
    parts.push_back(
        str(FieldIdImpl::getFinalTypeByFieldID(parseType(outer), id)));
  EXPECT_EQ(parts, (Strings{outer, "i1", array, inner, "i2", "i3", inner, "i2",
                            "i3", "i4"}));

  // ID 7 is where a third element would start, past the array's largest ID of 6.
  EXPECT_FALSE(
      FieldIdImpl::projectToChildFieldID(parseType(array), 7, 2).second);
}

TEST_F(FieldIDTest, LeavesHaveOneID) {
  for (const char *text :
       {"i8", "!hw.union<a: i1>", "!hw.typealias<@s::@t, !hw.struct<a: i1>>",
        "!hw.array<0xi8>", R"(!hw.array<#hw.param.decl.ref<"N">xi8>)"}) {
    Type leaf = parseType(text);
    expectNumbering(leaf, {});
    // Inside an aggregate a leaf takes a single ID, whatever it contains.
    expectNumbering(ArrayType::get(leaf, 2), {1, 1});
    EXPECT_FALSE(FieldIdImpl::projectToChildFieldID(leaf, 1, 0).second) << text;
  }
  Type i8 = builder.getI8Type();
  EXPECT_EQ(FieldIdImpl::projectToChildFieldID(i8, 0, 0),
            std::pair(uint64_t(0), true));
}

TEST_F(FieldIDTest, ElementThatTakesEveryIDDividesNothingByZero) {
  // The element has 3 * 0x5555555555555555 IDs besides its own.
  Type type = parseType("!hw.array<2xarray<0x5555555555555555xarray<2xi1>>>");
  // With its own ID the element has 2^64 of them, which wraps to 0 in 64 bits. ID 5 still belongs
  // to element 0, at offset 5 - 1 = 4.
  EXPECT_EQ(FieldIdImpl::getIndexAndSubfieldID(type, 5), IDPair(0, 4));
}

TEST_F(FieldIDTest, IndexingIntoALeafIsFatal) {
  // This style runs the test anew in a child process instead of carrying on from a fork, which
  // matters if threads are running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(FieldIdImpl::getFinalTypeByFieldID(builder.getI8Type(), 1),
               "fieldID indexing into a non-aggregate type");
}

TEST_F(FieldIDTest, Destructuring) {
  using IndexMap = DenseMap<Attribute, Type>;
  auto parse = [&](StringRef text) {
    return parseType<DestructurableTypeInterface>(text);
  };
  Attribute zero = builder.getIndexAttr(0);
  Attribute one = builder.getIndexAttr(1);
  Type i1 = builder.getI1Type();
  Type i2 = builder.getI2Type();

  DestructurableTypeInterface structType = parse("!hw.struct<a: i1, b: i2>");
  EXPECT_EQ(structType.getSubelementIndexMap(),
            (IndexMap{{zero, i1}, {one, i2}}));
  EXPECT_EQ(structType.getTypeAtIndex(one), i2);
  for (const char *index : {"2 : index", "-1 : index", "unit"})
    EXPECT_FALSE(structType.getTypeAtIndex(parseAttr(index))) << index;

  DestructurableTypeInterface array = parse("!hw.array<2xi2>");
  EXPECT_EQ(array.getSubelementIndexMap(), (IndexMap{{zero, i2}, {one, i2}}));
  // An array gives its element type even for an index that is no integer, which the struct
  // refuses.
  EXPECT_EQ(array.getTypeAtIndex(builder.getUnitAttr()), i2);
  // An array without elements has an empty map, which is not the same as having none, as for a
  // parametric size or one of 2^32.
  EXPECT_EQ(parse("!hw.array<0xi1>").getSubelementIndexMap(), IndexMap());
  for (const char *text :
       {"!hw.array<4294967296xi1>", R"(!hw.array<#hw.param.decl.ref<"N">xi1>)"})
    EXPECT_FALSE(parse(text).getSubelementIndexMap()) << text;
}
