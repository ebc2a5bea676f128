#ifndef SARNIC_UNITTESTS_HW_HIERARCHYTEST_H
#define SARNIC_UNITTESTS_HW_HIERARCHYTEST_H

#include "HWTest.h"
#include "mlir/Bytecode/BytecodeWriter.h"
#include "mlir/IR/Verifier.h"
#include "sarnic/hw/HWOps.h"

namespace sarnic::test {

/// A design that starts empty, with the builder at its end.
class HierarchyTest : public HWTest {
protected:
  HierarchyTest() { builder.setInsertionPointToEnd(design->getBody()); }

  /// Parses one operation, without verifying it, onto the end of the design.
  template <typename OpT = mlir::Operation *>
  OpT add(llvm::StringRef text) {
    mlir::ParserConfig config(&context, /*verifyAfterParse=*/false);
    if (failed(mlir::parseSourceString(text, design->getBody(), config)))
      llvm::report_fatal_error(llvm::Twine(takeDiagnostics().front()));
    if constexpr (std::is_pointer_v<OpT>)
      return &design->getBody()->back();
    else
      return llvm::cast<OpT>(design->getBody()->back());
  }

  mlir::StringAttr name(llvm::StringRef text) {
    return builder.getStringAttr(text);
  }

  /// Returns a port that is located at its name.
  hw::PortInfo port(hw::ModulePort::Direction direction, llvm::StringRef text,
                    llvm::StringRef type = "i1", llvm::StringRef attrs = "") {
    hw::PortInfo result{{name(text), parseType(type), direction}};
    result.loc = mlir::NameLoc::get(result.name);
    if (!attrs.empty())
      result.attrs = parseAttr<mlir::DictionaryAttr>(attrs);
    return result;
  }

  static std::string print(mlir::Operation *op) {
    std::string text;
    llvm::raw_string_ostream os(text);
    op->print(os, mlir::OpPrintingFlags().useLocalScope());
    return text;
  }

  /// Returns each element of `range` as text.
  template <typename Range>
  static Strings strs(Range &&range) {
    Strings texts;
    for (auto element : range)
      texts.push_back(str(element));
    return texts;
  }

  /// Returns the name of each location, or "?" for one that has none.
  static std::string locNames(llvm::ArrayRef<mlir::Location> locs) {
    std::string text;
    for (mlir::Location loc : locs) {
      auto named = llvm::dyn_cast<mlir::NameLoc>(loc);
      text += named ? named.getName().getValue() : "?";
    }
    return text;
  }

  /// Expects that the design is valid and survives as text and as bytecode.
  void expectReadsBack() {
    ASSERT_TRUE(succeeded(mlir::verify(*design)));
    std::string text = print(*design);
    std::string bytecode;
    llvm::raw_string_ostream os(bytecode);
    ASSERT_TRUE(succeeded(mlir::writeBytecodeToFile(*design, os)));
    for (const std::string &form : {text, bytecode}) {
      auto copy = parseDesign(form);
      EXPECT_EQ(copy ? print(*copy) : "", text);
    }
  }

  static constexpr auto kIn = hw::ModulePort::Input;
  static constexpr auto kOut = hw::ModulePort::Output;
  static constexpr auto kInOut = hw::ModulePort::InOut;

  mlir::OwningOpRef<mlir::ModuleOp> design = mlir::ModuleOp::create(loc);
};

} // namespace sarnic::test

#endif // SARNIC_UNITTESTS_HW_HIERARCHYTEST_H
