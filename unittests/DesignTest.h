#ifndef SARNIC_UNITTESTS_DESIGNTEST_H
#define SARNIC_UNITTESTS_DESIGNTEST_H

#include "ForeignDialect.h"
#include "HWTest.h"
#include "mlir/IR/Verifier.h"

namespace sarnic::test {

/// Holds one design for a test to restructure.
class DesignTest : public HWTest {
protected:
  DesignTest() { context.loadDialect<ForeignDialect>(); }

  [[nodiscard]] bool load(llvm::StringRef text) {
    design = parseDesign(text);
    return bool(design);
  }

  template <typename OpT = hw::HWModuleLike>
  OpT lookup(llvm::StringRef name) {
    return design->lookupSymbol<OpT>(name);
  }

  /// Expects that the design verifies, inner references included, and that it
  /// prints as `text` does, whatever the layout and the names of values.
  void expectDesign(llvm::StringRef text) {
    ASSERT_TRUE(succeeded(mlir::verify(*design))) << str(*design);
    EXPECT_TRUE(succeeded(hw::detail::verifyInnerRefNamespace(*design)));
    mlir::OwningOpRef<mlir::ModuleOp> expected = parseDesign(text);
    ASSERT_TRUE(expected);
    EXPECT_EQ(str(*design), str(*expected));
  }

  /// Returns the names in the locations, such as `loc("a")`, of a module's
  /// ports.
  Strings getPortLocNames(llvm::StringRef module) {
    Strings names;
    for (mlir::Location portLoc : lookup(module).getAllPortLocs()) {
      auto named = llvm::dyn_cast<mlir::NameLoc>(portLoc);
      names.push_back(named ? named.getName().str() : str(portLoc));
    }
    return names;
  }

  mlir::OwningOpRef<mlir::ModuleOp> design;
};

} // namespace sarnic::test

#endif // SARNIC_UNITTESTS_DESIGNTEST_H
