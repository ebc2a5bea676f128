#ifndef SARNIC_LIB_HW_HWOPS_FORWARDERS_H
#define SARNIC_LIB_HW_HWOPS_FORWARDERS_H

// Wires and casts, which pass a value on unchanged and fold away.

#include "mlir/IR/PatternMatch.h"
#include "sarnic/hw/HWOps.h"

namespace sarnic::hw {

/// Returns whether no more than a name would be lost with `op`, which
/// canonicalisation then replaces by its input.
bool isRemovable(WireOp op);

/// Returns whether `op`, which may be null, passes its input on and folds away:
/// a cast, or a wire that is removable.
bool isForwarder(mlir::Operation *op);

/// Replaces each wire and cast of the chain of them that produces `value` by
/// the oldest value of its type there, a cast of the root where that is none.
/// Returns whether it changed anything.
mlir::LogicalResult collapseForwarders(mlir::Value value,
                                       mlir::PatternRewriter &rewriter);

} // namespace sarnic::hw

#endif // SARNIC_LIB_HW_HWOPS_FORWARDERS_H
