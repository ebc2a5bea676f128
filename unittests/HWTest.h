#ifndef SARNIC_UNITTESTS_HWTEST_H
#define SARNIC_UNITTESTS_HWTEST_H

#include "mlir/AsmParser/AsmParser.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/Parser/Parser.h"
#include "sarnic/hw/HWDialect.h"
#include "llvm/ADT/Sequence.h"
#include "llvm/ADT/StringExtras.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace sarnic::test {

using Strings = std::vector<std::string>;

/// Returns anything that LLVM's streams can print as text.
template <typename T>
std::string str(T &&value) {
  std::string text;
  llvm::raw_string_ostream(text) << value;
  return text;
}

/// The seeds that a seeded test runs: `SARNIC_SEED` alone, or as many as
/// `SARNIC_NUM_SEEDS` says from it or from 0, by default `defaultCount`.
struct SeedRange {
  explicit SeedRange(uint64_t defaultCount) {
    std::optional<uint64_t> chosen = getSetting("SARNIC_SEED");
    first = chosen.value_or(0);
    count = getSetting("SARNIC_NUM_SEEDS").value_or(chosen ? 1 : defaultCount);
  }

  auto seeds() const { return llvm::seq(first, first + count); }

  uint64_t first, count;

private:
  static std::optional<uint64_t> getSetting(const char *name) {
    const char *text = std::getenv(name);
    if (!text)
      return std::nullopt;
    uint64_t number = 0;
    EXPECT_TRUE(llvm::to_integer(text, number)) << name << " is no number";
    return number;
  }
};

/// A context with the `hw` and `func` dialects that records its diagnostics. A
/// test fails if it ends with diagnostics that it has not taken.
class HWTest : public testing::Test {
protected:
  HWTest() {
    context.loadDialect<hw::HWDialect, mlir::func::FuncDialect>();
    context.printOpOnDiagnostic(false);
    context.getDiagEngine().registerHandler([&](mlir::Diagnostic &diagnostic) {
      diagnostics.push_back(diagnostic.str());
      for (mlir::Diagnostic &note : diagnostic.getNotes())
        diagnostics.push_back("note: " + note.str());
    });
  }
  ~HWTest() override { EXPECT_EQ(diagnostics, Strings()); }

  /// Returns the messages reported since the last call, with "note: " in front
  /// of each note.
  Strings takeDiagnostics() { return std::exchange(diagnostics, {}); }

  template <typename T = mlir::Type>
  T parseType(llvm::StringRef text) {
    return llvm::cast_if_present<T>(mlir::parseType(text, &context));
  }

  template <typename T = mlir::Attribute>
  T parseAttr(llvm::StringRef text) {
    return llvm::cast_if_present<T>(mlir::parseAttribute(text, &context));
  }

  /// Parses and verifies a design, which is null after an error.
  mlir::OwningOpRef<mlir::ModuleOp> parseDesign(llvm::StringRef text) {
    return mlir::parseSourceString<mlir::ModuleOp>(text, &context);
  }

  mlir::MLIRContext context;
  mlir::OpBuilder builder{&context};
  mlir::Location loc = builder.getUnknownLoc();

private:
  Strings diagnostics;
};

} // namespace sarnic::test

#endif // SARNIC_UNITTESTS_HWTEST_H
