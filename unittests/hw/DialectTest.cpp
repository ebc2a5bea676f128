/*
 * Checks which names the hw dialect registers for its types, attributes and operations, and how
 * isCombinational() classifies operations, including those of dialects defined at run time.
 */
#include "HWTest.h"
#include "sarnic/hw/HWOps.h"

#include <set>

using namespace mlir;
using namespace sarnic::hw;
using namespace sarnic::test;

using DialectTest = HWTest;

TEST_F(DialectTest, RegistersTypesAndAttributesByName) {
  for (StringRef name :
       {"hw.int", "hw.array", "hw.uarray", "hw.inout", "hw.struct", "hw.enum",
        "hw.union", "hw.typealias", "hw.modty", "hw.string"})
    EXPECT_TRUE(AbstractType::lookup(name, &context)) << name.str();
  for (StringRef name : {"hw.output_file", "hw.param.decl", "hw.param.decl.ref",
                         "hw.param.verbatim", "hw.param.expr", "hw.enum.field",
                         "hw.innerNameRef", "hw.innerSymProps", "hw.innerSym"})
    EXPECT_TRUE(AbstractAttribute::lookup(name, &context)) << name.str();
}

// Creates the operation from its bare name, without operands or attributes and without verifying
// it. The owning reference destroys it on return.
static bool isCombinationalByName(StringRef name, Location loc) {
  OwningOpRef<Operation *> op = Operation::create(OperationState(loc, name));
  return isCombinational(*op);
}

TEST_F(DialectTest, RegistersAndClassifiesOperations) {
  using Names = std::set<std::string>;
  // Together the two sets hold every registered operation of the dialect, so a new one fails the
  // test until it is listed on its side.
  Names combinational, others;
  for (RegisteredOperationName op :
       context.getRegisteredOperationsByDialect("hw"))
    (isCombinationalByName(op.getStringRef(), loc) ? combinational : others)
        .insert(op.stripDialect().str());

  EXPECT_EQ(
      combinational,
      (Names{"aggregate_constant", "array_concat", "array_create", "array_get",
             "array_inject", "array_slice", "bitcast", "constant", "enum.cmp",
             "enum.constant", "param.value", "struct_create", "struct_extract",
             "struct_inject", "union_create", "union_extract"}));
  EXPECT_EQ(others, (Names{"generator.schema", "hierpath", "instance", "module",
                           "module.extern", "module.generated", "output",
                           "struct_explode", "triggered", "type_scope",
                           "typedecl", "wire"}));
}

TEST_F(DialectTest, CombinationalOperationsOfOtherDialects) {
  MLIRContext other;
  other.allowUnregisteredDialects();
  Location otherLoc = UnknownLoc::get(&other);
  // Neither dialect is loaded in this context, so even hw.constant, which is combinational above,
  // is not recognized.
  EXPECT_FALSE(isCombinationalByName("comb.add", otherLoc));
  EXPECT_FALSE(isCombinationalByName("hw.constant", otherLoc));

  // Loading the dialect is enough, although comb.add itself stays unregistered. The name combine
  // starts with the same letters and shows that a matching prefix does not count.
  for (StringRef name : {"comb", "combine"})
    other.getOrLoadDynamicDialect(name, [](DynamicDialect *) {});
  EXPECT_TRUE(isCombinationalByName("comb.add", otherLoc));
  EXPECT_FALSE(isCombinationalByName("combine.add", otherLoc));
}
