#ifndef SARNIC_LIB_HW_HWOPS_CONSTANTS_H
#define SARNIC_LIB_HW_HWOPS_CONSTANTS_H

#include "mlir/IR/Operation.h"

namespace sarnic::hw {

/// Checks `attr` as the list, or a list entry, of an aggregate constant for a
/// value of `type`. Errors are reported on `op`, or not at all if it is null.
mlir::LogicalResult checkAttributes(mlir::Operation *op, mlir::Attribute attr,
                                    mlir::Type type);

} // namespace sarnic::hw

#endif // SARNIC_LIB_HW_HWOPS_CONSTANTS_H
