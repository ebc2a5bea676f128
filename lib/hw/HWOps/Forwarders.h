#ifndef SARNIC_LIB_HW_HWOPS_FORWARDERS_H
#define SARNIC_LIB_HW_HWOPS_FORWARDERS_H

// Operations that pass a value on unchanged and fold away: wires, casts,
// slices of all of an array, concatenations of one, and reads and explosions
// of what an array, struct or union was made or updated with.

#include "mlir/IR/PatternMatch.h"
#include "sarnic/hw/HWOps.h"

namespace sarnic::hw {

/// Returns whether no more than a name would be lost with `op`, which
/// canonicalisation then replaces by its input.
bool isRemovable(WireOp op);

/// Returns whether `op`, which may be null, passes its input on and folds away:
/// a cast, or a wire that is removable.
bool isForwarder(mlir::Operation *op);

/// Returns what an update or creation wrote into the element that `read`
/// reads, if it has the type of `read`, or null.
mlir::Value getReadValue(ArrayGetOp read);

/// Returns what an update or creation wrote into the field that `read` reads,
/// through a few updates of other fields, if it has the type of `read`, or
/// null.
mlir::Value getReadValue(StructExtractOp read);

/// Returns what the creation that `read` reads was made with, if `read` reads
/// it at the offset at which it was written and with its type, or null.
mlir::Value getReadValue(UnionExtractOp read);

/// Returns the value that `value` is passed on from unchanged, and that it is
/// replaced by: the input of a forwarder, of a slice of all of it or of a
/// concatenation of it alone, or what a read of an array, a struct field or a
/// union, or a field of an explosion, comes out as. Else returns null.
mlir::Value getPassedOnValue(mlir::Value value);

/// Returns whether `value` is passed on from another, and so would be replaced
/// in a chain that collapses at once.
inline bool isPassedOn(mlir::Value value) {
  return static_cast<bool>(getPassedOnValue(value));
}

/// Replaces `value` and each value that it is passed on from, and so on down,
/// by the oldest value of its type there, a cast of the root where that is
/// none. Returns whether it changed anything.
mlir::LogicalResult collapseForwarders(mlir::Value value,
                                       mlir::PatternRewriter &rewriter);

} // namespace sarnic::hw

#endif // SARNIC_LIB_HW_HWOPS_FORWARDERS_H
