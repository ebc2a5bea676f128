#ifndef SARNIC_HW_HIERPATHCACHE_H
#define SARNIC_HW_HIERPATHCACHE_H

#include "sarnic/hw/HWOps.h"
#include "sarnic/support/Namespace.h"

namespace sarnic::hw {

/// Creates one private `hw.hierpath` for each distinct path that it is asked
/// for. It knows only the operations that it created, and does not notice when
/// one of them is changed or erased.
class HierPathCache {
public:
  /// `names` must outlive the cache, and should hold the symbols that are taken
  /// where the paths go.
  HierPathCache(Namespace *names, mlir::OpBuilder::InsertPoint insertPoint)
      : names(names), defaultInsertPoint(insertPoint) {}

  /// Returns the operation for `path`. A new one is named after `nameHint` and
  /// goes to `insertPoint`, which must be set; an old one has `loc` fused into
  /// its location.
  HierPathOp getOrCreatePath(mlir::ArrayAttr path, mlir::Location loc,
                             mlir::OpBuilder::InsertPoint &insertPoint,
                             llvm::StringRef nameHint = "path");

  /// The same, at the cache's own insertion point.
  HierPathOp getOrCreatePath(mlir::ArrayAttr path, mlir::Location loc,
                             llvm::StringRef nameHint = "path") {
    return getOrCreatePath(path, loc, defaultInsertPoint, nameHint);
  }

private:
  Namespace *names;
  llvm::DenseMap<mlir::ArrayAttr, HierPathOp> paths;
  mlir::OpBuilder::InsertPoint defaultInsertPoint;
};

} // namespace sarnic::hw

#endif // SARNIC_HW_HIERPATHCACHE_H
