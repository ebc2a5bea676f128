#ifndef SARNIC_HW_HWSYMBOLCACHE_H
#define SARNIC_HW_HWSYMBOLCACHE_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/Operation.h"

namespace sarnic::hw {

/// The operations that define symbols, by name. Its owner fills it and keeps it
/// up to date.
class HWSymbolCache {
public:
  /// Records that `op` defines `name`, in place of any earlier definition.
  void addDefinition(mlir::StringAttr name, mlir::Operation *op) {
    definitions[name] = op;
  }

  /// Returns the operation that defines `name`, or null.
  mlir::Operation *getDefinition(mlir::StringAttr name) const {
    return definitions.lookup(name);
  }

private:
  llvm::DenseMap<mlir::StringAttr, mlir::Operation *> definitions;
};

} // namespace sarnic::hw

#endif // SARNIC_HW_HWSYMBOLCACHE_H
