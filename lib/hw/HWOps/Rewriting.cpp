/*
 * Checks that a replacement fits a result before a fold or pattern uses it. The list helpers end
 * in `foldTo`, which gives an empty result on a misfit; the pattern helpers fail before they touch
 * the IR.
 */
#include "Rewriting.h"

#include "Arrays.h"
#include "Constants.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

OpFoldResult hw::foldTo(Value result, OpFoldResult candidate) {
  // A null candidate, as from a lookup that found no written field, means no fold.
  if (!candidate)
    return {};
  bool fits = isa<Value>(candidate)
                  ? canReplace(result, cast<Value>(candidate))
                  : getConstant(cast<Attribute>(candidate), result.getType(),
                                result.getParentBlock())
                            .kind != ConstantKind::None;
  return fits ? candidate : OpFoldResult();
}

LogicalResult hw::replaceWith(PatternRewriter &rewriter, Operation *op,
                              Value replacement) {
  if (!canReplace(op->getResult(0), replacement))
    return failure();
  rewriter.replaceOp(op, replacement);
  return success();
}

LogicalResult hw::replaceWithCreation(PatternRewriter &rewriter, Operation *op,
                                      ValueRange elements) {
  Value array = op->getResult(0);
  if (elements.empty() || elements.size() != getNumElements(array) ||
      !llvm::all_equal(elements.getTypes()))
    return failure();
  // Created at `op`, the new array comes before the uses it takes over.
  rewriter.setInsertionPoint(op);
  rewriter.replaceOpWithNewOp<ArrayCreateOp>(op, array.getType(), elements);
  return success();
}

OpFoldResult hw::foldToIntegerList(Value result,
                                   ArrayRef<Attribute> constants) {
  // An operand that is not constant is a null entry, so [1, null] does not fold.
  if (!llvm::all_of(constants, llvm::IsaAndPresentPred<IntegerAttr>))
    return {};
  return foldTo(result, ArrayAttr::get(result.getContext(), constants));
}

OpFoldResult hw::foldToUpdatedList(Value result, ArrayAttr list,
                                   size_t position, Attribute entry) {
  // Attributes are immutable, so a copy is edited: [4, 5, 6] with 9 at position 1 gives [4, 9, 6].
  SmallVector<Attribute> entries(list.getValue());
  entries[position] = entry;
  return foldTo(result, ArrayAttr::get(result.getContext(), entries));
}
