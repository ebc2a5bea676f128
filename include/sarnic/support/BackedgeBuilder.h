#ifndef SARNIC_SUPPORT_BACKEDGEBUILDER_H
#define SARNIC_SUPPORT_BACKEDGEBUILDER_H

#include "mlir/IR/Builders.h"

namespace sarnic {

/// A placeholder that operations can use before the real value exists. It is
/// valid until its builder finishes.
class Backedge {
public:
  /// Returns the placeholder, or the value once this object has been given one.
  operator mlir::Value() const { return value; }

  /// Makes every use of the placeholder a use of `newValue`. Call it once.
  void setValue(mlir::Value newValue);

private:
  friend class BackedgeBuilder;

  explicit Backedge(mlir::Value placeholder) : value(placeholder) {}

  mlir::Value value;
};

/// Makes backedges and disposes of their placeholders, which nobody else may
/// erase. The listener of the operation builder hears of none of this.
class BackedgeBuilder {
public:
  /// Each placeholder goes where `builder` inserts at that time.
  BackedgeBuilder(mlir::OpBuilder &builder, mlir::Location loc)
      : builder(builder), loc(loc) {}
  BackedgeBuilder(const BackedgeBuilder &) = delete;
  BackedgeBuilder &operator=(const BackedgeBuilder &) = delete;
  ~BackedgeBuilder() { (void)finish(); }

  /// Returns a new backedge, located at `ownLoc` if that is given.
  Backedge get(mlir::Type type, mlir::LocationAttr ownLoc = {});

  /// Erases the placeholders. One that is still in use is an error, and stays
  /// in the IR so that its users do not dangle.
  mlir::LogicalResult finish();

private:
  mlir::OpBuilder &builder;
  mlir::Location loc;
  llvm::SmallVector<mlir::Operation *> placeholders;
};

} // namespace sarnic

#endif // SARNIC_SUPPORT_BACKEDGEBUILDER_H
