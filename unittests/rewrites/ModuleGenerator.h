#ifndef SARNIC_UNITTESTS_REWRITES_MODULEGENERATOR_H
#define SARNIC_UNITTESTS_REWRITES_MODULEGENERATOR_H

#include "Random.h"
#include "TypeGenerator.h"
#include "mlir/IR/BuiltinOps.h"
#include "sarnic/hw/HWOps.h"

namespace sarnic::test {

struct GeneratedDesign {
  /// Holds a single `hw.module`.
  mlir::OwningOpRef<mlir::ModuleOp> design;
  /// Whether an alias stands where the verifier allows one but the syntax has
  /// no place for it, so that the text need not read back.
  bool hasUnwrittenTypes;
};

/// Makes up a small module of aggregate operations, casts, wires and constants.
/// It is rich in the shapes that the folds and patterns look for, and in near
/// misses of them.
class ModuleGenerator {
public:
  ModuleGenerator(mlir::MLIRContext *context, Random &random)
      : builder(context), random(random), types(context, random) {}

  /// Call it once.
  GeneratedDesign generate();

private:
  /// Where a run of reads has got to.
  struct Cursor {
    mlir::Value array;
    uint64_t next = 0;
  };

  /// No two operations share a location, so that fusing them has work to do.
  template <typename OpT, typename... Args>
  OpT create(Args &&...args) {
    mlir::Location loc =
        mlir::FileLineColLoc::get(builder.getContext(), "", ++line, 0);
    return OpT::create(builder, loc, std::forward<Args>(args)...);
  }

  mlir::Value make(mlir::Type type);
  mlir::Value makeLeaf(mlir::Type type);
  mlir::Value makeOperation(mlir::Type type);
  mlir::Type loosen(mlir::Type type, bool isLostInText = true);

  mlir::Value makeChainStart(mlir::Type type);
  void observe(mlir::Value whole);

  mlir::Value makeInput(mlir::Type type);
  mlir::Value makeConstant(mlir::Type type);
  mlir::Attribute makeEntry(mlir::Type type);
  mlir::Value makeWire(mlir::Type type);
  mlir::Value makeCast(mlir::Type type);

  // These are in ArrayShapes.cpp.
  mlir::Type getSourceElement(mlir::Type array);
  mlir::Value makeIndex(mlir::Type array, uint64_t position, bool isForSlice);
  uint64_t choosePosition(mlir::Type array, uint64_t count);
  uint64_t advance(Cursor &cursor, mlir::Type element, uint64_t count,
                   uint64_t remaining);
  mlir::Value read(mlir::Value array, uint64_t position);
  mlir::Value slice(mlir::Type type, mlir::Value array, uint64_t position);
  mlir::Value makeElementRead(mlir::Type type);
  mlir::Value makeSelection(mlir::Type type);
  mlir::Value makeArray(mlir::Type type);
  mlir::Value makeArrayCreation(mlir::Type type);
  mlir::Value makeRunsOfReads(mlir::Type type);
  mlir::Value makeConcatenation(mlir::Type type);
  mlir::Value makeSlice(mlir::Type type, bool atEnd = false);
  mlir::Value makeArrayUpdates(mlir::Type type);
  mlir::Value makeLinks(mlir::Type type);

  template <typename AggregateT>
  uint32_t chooseField(mlir::Type aggregate, mlir::Type field);
  mlir::Value makeFieldRead(mlir::Type type);
  mlir::Value makeStruct(mlir::Type type);
  mlir::Value makeStructCopy(mlir::Type type);
  mlir::Value makeStructUpdates(mlir::Type type);
  mlir::Value makeUnionRead(mlir::Type type);
  mlir::Value makeUnion(mlir::Type type);

  mlir::OpBuilder builder;
  Random &random;
  TypeGenerator types;
  const bool mayHaveCycles = random.oneIn(3);
  const bool mayHaveUnwrittenTypes = random.oneIn(10);
  const bool mayMixElementTypes = random.oneIn(10);
  const bool favoursConstants = random.oneIn(4);

  mlir::Region body;
  /// The values that operations may share.
  llvm::SmallVector<mlir::Value> finished;
  /// Stand-ins for the values whose operands are being made, outermost first.
  llvm::SmallVector<mlir::Value> unfinished;
  /// Reads that `observe` made for the outputs.
  llvm::SmallVector<mlir::Value> observed;
  /// The field that `observe` read last.
  uint32_t observedField = 0;
  /// The number of operations after which only leaves are made.
  unsigned lastLine = 0;
  unsigned line = 0;
  bool hasUnwrittenTypes = false;
};

} // namespace sarnic::test

#endif // SARNIC_UNITTESTS_REWRITES_MODULEGENERATOR_H
