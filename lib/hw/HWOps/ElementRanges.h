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

/// Returns whether following `getSources` from `start` can meet an operation
/// for the second time.
bool leadsIntoCycle(
    const ElementRange &start,
    llvm::function_ref<ElementRanges(const ElementRange &)> getSources);

/// Makes every slice of the chain of constant slices that produces `array` a
/// slice of the chain's root, as far as each lies inside its input, so that no
/// slice or read walks the chain again. Returns whether it changed anything.
mlir::LogicalResult collapseSliceChain(mlir::Value array,
                                       mlir::PatternRewriter &rewriter);

} // namespace sarnic::hw

#endif // SARNIC_LIB_HW_HWOPS_ELEMENTRANGES_H
