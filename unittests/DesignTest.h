#ifndef SARNIC_UNITTESTS_DESIGNTEST_H
#define SARNIC_UNITTESTS_DESIGNTEST_H

#include "HWTest.h"
#include "TestDialect.h"
#include "mlir/Bytecode/BytecodeWriter.h"
#include "mlir/IR/Verifier.h"
#include "sarnic/hw/HWOps.h"
#include "llvm/ADT/StringExtras.h"

namespace sarnic::test {

/// Holds one design, which may use the `test` dialect. It starts empty, with
/// the builder at its end.
class DesignTest : public HWTest {
protected:
  DesignTest() {
    context.loadDialect<TestDialect>();
    builder.setInsertionPointToEnd(design->getBody());
  }

  /// Replaces the design by a verified one, and moves the builder to its end.
  [[nodiscard]] bool load(llvm::StringRef text) {
    mlir::OwningOpRef<mlir::ModuleOp> parsed = parseDesign(text);
    if (!parsed)
      return false;
    design = std::move(parsed);
    builder.setInsertionPointToEnd(design->getBody());
    return true;
  }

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

  template <typename OpT = hw::HWModuleLike>
  OpT lookup(llvm::StringRef name) {
    return design->lookupSymbol<OpT>(name);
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

  /// Returns the name of each location, or "?" for one that has none, with
  /// spaces between them.
  static std::string locNames(llvm::ArrayRef<mlir::Location> locs) {
    llvm::SmallVector<llvm::StringRef> names;
    for (mlir::Location loc : locs) {
      auto named = llvm::dyn_cast<mlir::NameLoc>(loc);
      names.push_back(named ? named.getName().getValue() : "?");
    }
    return llvm::join(names, " ");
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

#endif // SARNIC_UNITTESTS_DESIGNTEST_H
