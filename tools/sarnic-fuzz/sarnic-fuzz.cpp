// A libFuzzer target over IR text. Run it with scripts/fuzz.

#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "mlir/Transforms/GreedyPatternRewriteDriver.h"
#include "sarnic/hw/HWOps.h"

using namespace mlir;

static void require(bool condition, StringRef claim, ModuleOp design = {}) {
  if (condition)
    return;
  llvm::errs() << "not true: " << claim << '\n';
  if (design)
    design.dump();
  std::abort();
}

static bool readsBack(ModuleOp design) {
  std::string text;
  llvm::raw_string_ostream(text) << design;
  return static_cast<bool>(
      parseSourceString<ModuleOp>(text, design.getContext()));
}

static LogicalResult canonicalize(ModuleOp design) {
  MLIRContext *context = design.getContext();
  RewritePatternSet patterns(context);
  for (RegisteredOperationName name :
       context->getRegisteredOperationsByDialect("hw"))
    name.getCanonicalizationPatterns(patterns, context);
  return applyPatternsGreedily(
      design, std::move(patterns),
      GreedyRewriteConfig()
          .setUseTopDownTraversal()
          .setRegionSimplificationLevel(GreedySimplifyRegionLevel::Normal));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  // A copy, because the lexer needs the terminating null.
  std::string text(data, data + size);
  if (StringRef(text).starts_with("ML\xefR"))
    return -1; // Bytecode.

  MLIRContext context(MLIRContext::Threading::DISABLED);
  context.loadDialect<sarnic::hw::HWDialect, func::FuncDialect>();
  bool sawError = false;
  context.getDiagEngine().registerHandler([&](Diagnostic &diagnostic) {
    sawError |= diagnostic.getSeverity() == DiagnosticSeverity::Error;
  });

  OwningOpRef<ModuleOp> design = parseSourceString<ModuleOp>(text, &context);
  require(design || sawError, "a refusal comes with an error");
  if (!design)
    return 0;

  sawError = false;
  require(succeeded(sarnic::hw::detail::verifyInnerRefNamespace(*design)) ||
              sawError,
          "a bad inner reference comes with an error", *design);

  bool didReadBack = readsBack(*design);
  require(succeeded(canonicalize(*design)), "rewriting converges", *design);
  require(succeeded(verify(*design)), "the result verifies", *design);
  require(readsBack(*design) || !didReadBack, "the result reads back", *design);
  return 0;
}
