// A libFuzzer target over IR text. Run it with scripts/fuzz.

#include "mlir/Bytecode/BytecodeReader.h"
#include "mlir/Bytecode/BytecodeWriter.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "mlir/Pass/PassManager.h"
#include "mlir/Transforms/GreedyPatternRewriteDriver.h"
#include "mlir/Transforms/Passes.h"
#include "sarnic/hw/HWOps.h"
#include "llvm/Support/MemoryBufferRef.h"

using namespace mlir;

static void require(bool condition, StringRef claim, ModuleOp design = {}) {
  if (condition)
    return;
  llvm::errs() << "not true: " << claim << '\n';
  if (design)
    design.dump();
  std::abort();
}

static std::string print(Operation *op) {
  std::string text;
  llvm::raw_string_ostream(text) << *op;
  return text;
}

static std::string printGeneric(Operation *op) {
  std::string text;
  llvm::raw_string_ostream os(text);
  op->print(os, OpPrintingFlags().useLocalScope().printGenericOpForm());
  return text;
}

static OwningOpRef<ModuleOp> read(StringRef text, MLIRContext *context) {
  return parseSourceString<ModuleOp>(text, context);
}

/// Writes `design` as bytecode and reads it back.
static OwningOpRef<ModuleOp> throughBytecode(ModuleOp design) {
  std::string bytes;
  llvm::raw_string_ostream stream(bytes);
  if (failed(writeBytecodeToFile(design, stream)))
    return {};
  ParserConfig config(design.getContext());
  Block block;
  if (failed(readBytecodeFile(llvm::MemoryBufferRef(bytes, "bytecode"), &block,
                              config)) ||
      !llvm::hasSingleElement(block))
    return {};
  auto result = dyn_cast<ModuleOp>(block.front());
  if (result)
    result->remove();
  return result;
}

static LogicalResult canonicalize(ModuleOp design, bool topDown) {
  MLIRContext *context = design.getContext();
  RewritePatternSet patterns(context);
  for (RegisteredOperationName name :
       context->getRegisteredOperationsByDialect("hw"))
    name.getCanonicalizationPatterns(patterns, context);
  return applyPatternsGreedily(
      design, std::move(patterns),
      GreedyRewriteConfig()
          .setUseTopDownTraversal(topDown)
          .setRegionSimplificationLevel(GreedySimplifyRegionLevel::Normal));
}

static LogicalResult propagateAndShare(ModuleOp design) {
  PassManager passes(design.getContext());
  passes.addPass(createSCCPPass());
  passes.addPass(createCSEPass());
  return passes.run(design);
}

/// Whether the text holds an operation in generic form, which can give values
/// types that the custom syntax does not write.
static bool hasGenericOperation(StringRef text) {
  return text.contains("\"hw.") || text.contains("\"func.") ||
         text.contains("\"builtin.");
}

/// Whether a symbol name that MLIR's own syntax writes is empty, which it
/// prints as text that does not read back: the name of an operation of another
/// dialect, or a reference in one's attributes or in a discardable attribute.
static bool hasForeignEmptySymbol(ModuleOp design) {
  auto holdsEmptyReference = [](Attribute attr) {
    return attr
        .walk([](SymbolRefAttr ref) {
          bool empty = ref.getRootReference().empty() ||
                       llvm::any_of(ref.getNestedReferences(),
                                    [](FlatSymbolRefAttr nested) {
                                      return nested.getValue().empty();
                                    });
          return empty ? WalkResult::interrupt() : WalkResult::advance();
        })
        .wasInterrupted();
  };
  return design
      ->walk([&](Operation *op) {
        if (isa<sarnic::hw::HWDialect>(op->getDialect()))
          return holdsEmptyReference(op->getDiscardableAttrDictionary())
                     ? WalkResult::interrupt()
                     : WalkResult::advance();
        auto name =
            op->getAttrOfType<StringAttr>(SymbolTable::getSymbolAttrName());
        return (name && name.empty()) ||
                       holdsEmptyReference(op->getAttrDictionary())
                   ? WalkResult::interrupt()
                   : WalkResult::advance();
      })
      .wasInterrupted();
}

/// Whether `message` is one of MLIR's lexer that its parser may pass over. The
/// lexer places these errors past the text at fault, and after a dialect's type
/// or attribute the parser lexes on from there, so the text still reads.
static bool isPassedOverLexerError(StringRef message) {
  return message == "expected '\"' in string literal" ||
         message == "expected three consecutive dots for an ellipsis" ||
         message == "@ identifier expected to start with letter or '_'";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  // A copy, because the lexer needs the terminating null.
  std::string text(data, data + size);
  if (StringRef(text).starts_with("ML\xefR"))
    return -1; // Bytecode.

  MLIRContext context(MLIRContext::Threading::DISABLED);
  context.loadDialect<sarnic::hw::HWDialect, func::FuncDialect>();
  bool sawError = false;
  bool sawOnlyPassedOver = true;
  context.getDiagEngine().registerHandler([&](Diagnostic &diagnostic) {
    if (diagnostic.getSeverity() != DiagnosticSeverity::Error)
      return;
    sawError = true;
    sawOnlyPassedOver &= isPassedOverLexerError(diagnostic.str());
  });

  OwningOpRef<ModuleOp> design = read(text, &context);
  require(design || sawError, "a refusal comes with an error");
  if (!design)
    return 0;
  require(!sawError || sawOnlyPassedOver,
          "a design that reads comes without an error", *design);

  sawError = false;
  require(succeeded(sarnic::hw::detail::verifyInnerRefNamespace(*design)) ||
              sawError,
          "a bad inner reference comes with an error", *design);

  // What verifies prints as text and bytecode that read back as itself.
  std::string printed = print(*design);
  OwningOpRef<ModuleOp> reread = read(printed, &context);
  bool didReadBack = static_cast<bool>(reread);
  if (!hasGenericOperation(text) && !hasForeignEmptySymbol(*design)) {
    require(didReadBack, "the design reads back", *design);
    require(print(*reread) == printed, "the design reads back as itself",
            *design);
    OwningOpRef<ModuleOp> decoded = throughBytecode(*design);
    require(decoded && print(*decoded) == printed,
            "the design's bytecode reads back as itself", *design);
    OwningOpRef<ModuleOp> fromGeneric = read(printGeneric(*design), &context);
    require(fromGeneric && print(*fromGeneric) == printed,
            "the design's generic form reads back as itself", *design);
  }

  for (bool topDown : {true, false}) {
    OwningOpRef<ModuleOp> copy = design->clone();
    require(succeeded(canonicalize(*copy, topDown)), "rewriting converges",
            *copy);
    require(succeeded(verify(*copy)), "the result verifies", *copy);
    require(read(print(*copy), &context) || !didReadBack,
            "the result reads back", *copy);
  }
  require(succeeded(propagateAndShare(*design)),
          "propagation and sharing keep the design valid", *design);
  require(read(print(*design), &context) || !didReadBack,
          "the result reads back", *design);
  return 0;
}
