// The fold and pattern of `hw.array_slice`.

#include "ElementRanges.h"
#include "Rewriting.h"
#include "TypeDetail.h"
#include "llvm/ADT/SmallVectorExtras.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

// slice(x, i) of all of x -> x
OpFoldResult ArraySliceOp::fold(FoldAdaptor) {
  return foldTo(getResult(), getInput());
}

// slice(x, i) of 1 -> create(get(x, i))
static LogicalResult sliceOneElement(ArraySliceOp op,
                                     PatternRewriter &rewriter) {
  Value element = ArrayGetOp::create(rewriter, op.getLoc(), op.getInput(),
                                     op.getLowIndex());
  rewriter.replaceOpWithNewOp<ArrayCreateOp>(op, op.getType(), element);
  return success();
}

// slice(create(d, c, b, a), 1) of 2 -> create(c, b)
static LogicalResult sliceCreation(ArraySliceOp op, ArrayCreateOp create,
                                   const ElementRange &range,
                                   PatternRewriter &rewriter) {
  OperandRange elements = create.getInputs();
  if (range.low > elements.size() || range.count > elements.size() - range.low)
    return failure();
  rewriter.replaceOpWithNewOp<ArrayCreateOp>(
      op, op.getType(), elements.drop_back(range.low).take_back(range.count));
  return success();
}

/// Returns whether `piece` of `range` needs no slice of its own, being a whole
/// operand of a concatenation.
static bool isWholePart(const ElementRange &range, const ElementRange &piece) {
  return range.array.getDefiningOp<ArrayConcatOp>() && piece.isWhole();
}

/// Returns the slices that `range` turns into in one step.
static ElementRanges getSlicedSources(const ElementRange &range) {
  ElementRanges pieces = lookThrough(range);
  llvm::erase_if(pieces, [&](const ElementRange &piece) {
    return isWholePart(range, piece);
  });
  return pieces;
}

namespace {

/// Moves a slice through all the slices and concatenations above it. Doing so
/// in one go lets a single search for cycles serve all the steps.
class SliceMover {
public:
  explicit SliceMover(PatternRewriter &rewriter) : rewriter(rewriter) {}

  LogicalResult run(ArraySliceOp op, const ElementRange &range) {
    if (failed(step(op, range)))
      return failure();
    while (!pending.empty()) {
      auto [slice, sliced] = pending.pop_back_val();
      (void)step(slice, sliced);
    }
    return success();
  }

  /// Makes `op` take `range` of the slice or concatenation that produces it.
  LogicalResult step(ArraySliceOp op, const ElementRange &range) {
    rewriter.setInsertionPoint(op);
    ElementRanges pieces = lookThrough(range);
    if (pieces.size() != 1)
      return split(op, range, pieces);
    if (isWholePart(range, pieces.front()))
      return replaceWith(rewriter, op, pieces.front().array);
    return narrow(op, pieces.front());
  }

private:
  // slice(slice(x, s), c) -> slice(x, s + c)
  // slice(concat(x, y), c) within x -> slice(x, c - size(y))
  LogicalResult narrow(ArraySliceOp op, const ElementRange &piece) {
    return replaceWith(rewriter, op,
                       createSlice(op.getLoc(), op.getType(), piece));
  }

  // slice(concat(x, y, z), c) -> concat(slice(x, 0), y, slice(z, c))
  LogicalResult split(ArraySliceOp op, const ElementRange &range,
                      ArrayRef<ElementRange> pieces) {
    auto types =
        llvm::map_to_vector(pieces, [&](const ElementRange &piece) -> Type {
          if (isWholePart(range, piece))
            return piece.array.getType();
          return ArrayType::get(getElementType(op.getResult()), piece.count);
        });
    if (getConcatType(types) != op.getType())
      return failure();

    SmallVector<Value> parts;
    for (auto [piece, type] : llvm::zip_equal(pieces, types))
      parts.push_back(isWholePart(range, piece)
                          ? piece.array
                          : createSlice(op.getLoc(), type, piece));
    std::ranges::reverse(parts);
    rewriter.replaceOpWithNewOp<ArrayConcatOp>(op, op.getType(), parts);
    return success();
  }

  Value createSlice(Location loc, Type type, const ElementRange &range) {
    APInt low(getIndexWidth(range.array.getType()), range.low);
    auto slice = ArraySliceOp::create(rewriter, loc, type, range.array,
                                      ConstantOp::create(rewriter, loc, low));
    // The others fold away or become element reads.
    if (range.count > 1 && type != range.array.getType())
      pending.emplace_back(slice, range);
    return slice;
  }

  PatternRewriter &rewriter;
  SmallVector<std::pair<ArraySliceOp, ElementRange>> pending;
};

} // namespace

// slice(concat(x, concat(y, z)), c) within z -> slice(z, c - size(y))
//
// Every slice of the chain moves at once, lest each walks the chain again. The
// slices they are made of move on when the driver visits them.
static LogicalResult moveSlicesAlongConcats(const ElementRange &range,
                                            PatternRewriter &rewriter) {
  auto getRange = [](OpOperand &use) -> std::optional<ElementRange> {
    auto slice = getNextInChain<ArraySliceOp>(use);
    if (!slice)
      return std::nullopt;
    std::optional<uint64_t> low = getUIntFromValue(slice.getLowIndex());
    uint64_t count = getNumElements(slice.getResult());
    // One of a single element becomes a read.
    if (!low || count < 2 || count == kUnknownCount)
      return std::nullopt;
    return ElementRange{use.get(), *low, count};
  };
  SliceMover mover(rewriter);
  auto move = [&](Operation *slice, const ElementRange &taken) {
    // A slice of a slice of the chain would be collapsed back into a slice of
    // the chain.
    if (leadsIntoCycle(taken, getSlicedSources))
      return failure();
    return mover.step(cast<ArraySliceOp>(slice), taken);
  };
  return moveAlongConcats(range, getRange, move, rewriter);
}

LogicalResult ArraySliceOp::canonicalize(ArraySliceOp op,
                                         PatternRewriter &rewriter) {
  uint64_t count = getNumElements(op.getResult());
  if (count == 1)
    return sliceOneElement(op, rewriter);
  std::optional<uint64_t> low = getUIntFromValue(op.getLowIndex());
  if (count == 0 || !low)
    return failure();
  ElementRange range = {op.getInput(), *low, count};
  if (succeeded(collapseSliceChain(op.getResult(), rewriter)) ||
      succeeded(moveSlicesAlongConcats(range, rewriter)))
    return success();

  if (auto create = op.getInput().getDefiningOp<ArrayCreateOp>())
    return sliceCreation(op, create, range, rewriter);
  if (leadsIntoCycle(range, getSlicedSources))
    return failure();
  return SliceMover(rewriter).run(op, range);
}
