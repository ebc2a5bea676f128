#ifndef SARNIC_SUPPORT_REGIONTRAITS_H
#define SARNIC_SUPPORT_REGIONTRAITS_H

#include "mlir/IR/OpDefinition.h"

namespace sarnic {

/// Marks an operation whose regions run as a sequence of statements.
template <typename ConcreteOp>
class ProceduralRegion
    : public mlir::OpTrait::TraitBase<ConcreteOp, ProceduralRegion> {};

/// Marks an operation whose regions describe structure.
template <typename ConcreteOp>
class NonProceduralRegion
    : public mlir::OpTrait::TraitBase<ConcreteOp, NonProceduralRegion> {};

/// Reports an error if the nearest operation around `op` that has one of the
/// two traits above is procedural.
mlir::LogicalResult verifyNotInProceduralRegion(mlir::Operation *op);

/// Marks an operation that may not stand in a procedural region.
template <typename ConcreteOp>
class NonProceduralOp
    : public mlir::OpTrait::TraitBase<ConcreteOp, NonProceduralOp> {
public:
  static mlir::LogicalResult verifyTrait(mlir::Operation *op) {
    return verifyNotInProceduralRegion(op);
  }
};

} // namespace sarnic

#endif // SARNIC_SUPPORT_REGIONTRAITS_H
