#ifndef SARNIC_UNITTESTS_REWRITES_MODULEGENERATOR_H
#define SARNIC_UNITTESTS_REWRITES_MODULEGENERATOR_H

#include "Random.h"
#include "mlir/IR/BuiltinOps.h"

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
GeneratedDesign generateDesign(mlir::MLIRContext *context, Random &random);

} // namespace sarnic::test

#endif // SARNIC_UNITTESTS_REWRITES_MODULEGENERATOR_H
