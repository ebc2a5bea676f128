#ifndef SARNIC_LIB_HW_HWOPS_REWRITING_H
#define SARNIC_LIB_HW_HWOPS_REWRITING_H

// The two rules that every fold and pattern keeps.
//
// IR that verifies and reads back still does afterwards. The verifiers are lax
// about some types, so a rewrite passes what it found through `canReplace`,
// `foldTo` or `replaceWith`, which refuse what does not fit.
//
// Rewriting ends, although a graph region may hold cycles. A rewrite that steps
// from an operation to its producer therefore first looks where the steps lead:
// with `Chain` here, or with `leadsIntoCycle` where they branch.

#include "mlir/IR/PatternMatch.h"
#include "llvm/ADT/bit.h"

namespace sarnic::hw {

/// Returns whether `replacement` is another value of exactly the same type.
inline bool canReplace(mlir::Value value, mlir::Value replacement) {
  return replacement && replacement != value &&
         replacement.getType() == value.getType();
}

/// Returns `candidate` if it can stand for `result`, else nothing. An attribute
/// can if the constant operation made of it verifies and reads back.
mlir::OpFoldResult foldTo(mlir::Value result, mlir::OpFoldResult candidate);

/// Replaces `op`, which has one result, if `replacement` can stand for that.
mlir::LogicalResult replaceWith(mlir::PatternRewriter &rewriter,
                                mlir::Operation *op, mlir::Value replacement);

/// Replaces `op`, which yields an array, by the creation of `elements`, if that
/// is a valid operation of the same type.
mlir::LogicalResult replaceWithCreation(mlir::PatternRewriter &rewriter,
                                        mlir::Operation *op,
                                        mlir::ValueRange elements);

/// Folds to the list of `constants` if they are all integers.
mlir::OpFoldResult foldToIntegerList(mlir::Value result,
                                     llvm::ArrayRef<mlir::Attribute> constants);

/// Folds to `list` with the entry at `position`, which must exist, replaced.
mlir::OpFoldResult foldToUpdatedList(mlir::Value result, mlir::ArrayAttr list,
                                     size_t position, mlir::Attribute entry);

/// Returns the `OpT` whose input, its first operand, is `use`, or null. Only
/// that use continues a chain of `OpT`; any other makes another value.
template <typename OpT>
OpT getNextInChain(mlir::OpOperand &use) {
  if (use.getOperandNumber() != 0)
    return {};
  return llvm::dyn_cast<OpT>(use.getOwner());
}

/// Returns the `OpT` whose input is the only use of `op`'s result, or null.
template <typename OpT>
OpT getOnlyNextInChain(OpT op) {
  return op->hasOneUse() ? getNextInChain<OpT>(*op->use_begin()) : OpT();
}

/// The operations of one kind that produce a value, each the input of the one
/// before.
template <typename OpT>
struct Chain {
  /// Follows the producers of `value` for as long as `pass` lets it. On a cycle
  /// `pass` is asked about operations again; having let one pass twice, it must
  /// let them all.
  Chain(mlir::Value value, llvm::function_ref<bool(OpT)> pass) : root(value) {
    // Brent's cycle search needs no set: a walk on a cycle sooner or later
    // comes back to where it was when its length was last a power of two.
    while (auto op = root.getDefiningOp<OpT>()) {
      size_t mark = llvm::bit_floor(ops.size());
      if (mark != 0 && op == ops[mark - 1]) {
        closeCycle(/*period=*/ops.size() - mark + 1);
        return;
      }
      if (!pass(op))
        return;
      ops.push_back(op);
      root = op.getInput();
    }
  }

  /// The operations passed, newest first, each once.
  llvm::SmallVector<OpT, 64> ops;
  /// The value at which the walk ended.
  mlir::Value root;
  /// Whether it ended because `root` is the result of one of `ops`.
  bool isCyclic = false;

private:
  /// Cuts the walk back to where it first met an operation again.
  void closeCycle(size_t period) {
    size_t entry = 0;
    while (entry + period < ops.size() && ops[entry] != ops[entry + period])
      ++entry;
    ops.truncate(entry + period);
    root = ops[entry].getResult();
    isCyclic = true;
  }
};

} // namespace sarnic::hw

#endif // SARNIC_LIB_HW_HWOPS_REWRITING_H
