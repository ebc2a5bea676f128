#ifndef SARNIC_LIB_HW_HWOPS_ELEMENTRANGES_H
#define SARNIC_LIB_HW_HWOPS_ELEMENTRANGES_H

// Where the elements of an array value come from. Slices and element reads move
// towards their sources along these steps.

#include "Arrays.h"
#include "mlir/IR/PatternMatch.h"

namespace sarnic::hw {

/// The elements `low` to `low + count - 1` of an array value.
struct ElementRange {
  mlir::Value array;
  uint64_t low;
  uint64_t count;

  bool isWhole() const { return low == 0 && count == getNumElements(array); }
};

using ElementRanges = llvm::SmallVector<ElementRange, 2>;

/// Returns what `range`, which is not empty, is made of in the operands of the
/// constant slice or the concatenation that produces it, lowest first. There is
/// nothing for any other producer, or if the range leaves the concatenation.
ElementRanges lookThrough(const ElementRange &range);

/// Returns the value that the wires, casts, field reads and concatenations that
/// produce `array` fold to, as far as a few steps show: canonicalisation
/// replaces each wire that keeps no more than a name by its input, a read of a
/// field by what was written into it, slices of all of an array put back
/// together by the array, and then a chain of casts by its root if that has the
/// type of the chain. That value has the type of `array`.
mlir::Value skipForwarders(mlir::Value array);

/// Returns whether following `getSources` from `start` can meet an operation
/// for the second time.
bool leadsIntoCycle(
    const ElementRange &start,
    llvm::function_ref<ElementRanges(const ElementRange &)> getSources);

/// Moves at once every user of the chain of concatenations that `start` lies in
/// to the lowest link that holds all it takes, which is the link below which
/// that leaves the chain. The chain runs from the producer of `start.array`
/// through the parts that hold all of `start`, then on through the only part
/// of each link that is a link, and needs two links. Starting from its oldest
/// link, whichever user comes first moves the users of all of it.
/// `getRange` gives what a use takes of the link it uses, or nothing for a user
/// that does not move; `move` moves a user to what it takes of a lower link.
/// Slices of all of a link, which fold away, are dropped on the way. Returns
/// whether anything changed.
mlir::LogicalResult moveAlongConcats(
    const ElementRange &start,
    llvm::function_ref<std::optional<ElementRange>(mlir::OpOperand &)> getRange,
    llvm::function_ref<mlir::LogicalResult(mlir::Operation *,
                                           const ElementRange &)>
        move,
    mlir::RewriterBase &rewriter);

/// Replaces the slice of all of its input that produces `array` by that input,
/// and so on up, as their folds would. Returns the value that is left.
mlir::Value dropWholeSlices(mlir::Value array, mlir::RewriterBase &rewriter);

/// Makes every slice of the chain of constant slices that produces `array` a
/// slice of the chain's root, as far as each lies inside its input, so that no
/// slice or read walks the chain again. Returns whether it changed anything.
mlir::LogicalResult collapseSliceChain(mlir::Value array,
                                       mlir::PatternRewriter &rewriter);

} // namespace sarnic::hw

#endif // SARNIC_LIB_HW_HWOPS_ELEMENTRANGES_H
