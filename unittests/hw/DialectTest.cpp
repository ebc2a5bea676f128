#include "HWTest.h"

using namespace mlir;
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
