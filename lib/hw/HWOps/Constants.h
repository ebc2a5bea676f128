#ifndef SARNIC_LIB_HW_HWOPS_CONSTANTS_H
#define SARNIC_LIB_HW_HWOPS_CONSTANTS_H

#include "mlir/IR/Operation.h"

namespace sarnic::hw {

/// The operations that a constant attribute can become.
enum class ConstantKind { None, Integer, Aggregate, ParamValue };

/// A constant attribute as the operation that yields it holds it.
struct Constant {
  ConstantKind kind;
  mlir::Attribute value;
};

/// Returns the operation that yields `value` as a `type` in `block` and that
/// verifies and reads back, or `None`, with the attribute that it holds. Folds
/// and constant materialisation both ask this, so that no fold yields an
/// attribute that cannot be made.
Constant getConstant(mlir::Attribute value, mlir::Type type,
                     mlir::Block *block);

/// Checks `attr` as the list, or a list entry, of an aggregate constant for a
/// value of `type`. Errors are reported on `op`, or not at all if it is null.
mlir::LogicalResult checkAttributes(mlir::Operation *op, mlir::Attribute attr,
                                    mlir::Type type);

} // namespace sarnic::hw

#endif // SARNIC_LIB_HW_HWOPS_CONSTANTS_H
