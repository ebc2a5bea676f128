/*
 * Checks which kind `StringAttrOrRef` records for each sort of argument, and which attribute it
 * yields.
 */
#include "sarnic/support/Naming.h"

#include "mlir/IR/MLIRContext.h"

#include <gtest/gtest.h>

using namespace mlir;
using sarnic::StringAttrOrRef;
using Kind = StringAttrOrRef::Kind;

TEST(NamingTest, NameArgumentTellsWhatItHolds) {
  MLIRContext context;
  auto name = StringAttr::get(&context, "n");
  std::string text = "n";
  // Arguments convert implicitly at the call, and their temporaries live until it returns, so
  // `get` has to run in here.
  auto check = [&](const StringAttrOrRef &argument, Kind kind,
                   StringAttr expected) {
    EXPECT_EQ(argument.getKind(), kind);
    EXPECT_EQ(argument.get(&context), expected);
  };
  check({}, Kind::None, {});
  // A null attribute still counts as a `StringAttr`, unlike no argument at all.
  check(StringAttr(), Kind::StringAttr, {});
  check(name, Kind::StringAttr, name);
  check(StringRef(text), Kind::StringRef, name);
  check(text, Kind::StringRef, name);
  check(Twine("") + text, Kind::Twine, name);
  check("n", Kind::CString, name);
  check("", Kind::CString, StringAttr::get(&context, ""));
}
