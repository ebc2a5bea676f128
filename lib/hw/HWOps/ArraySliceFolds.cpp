// The fold and pattern of `hw.array_slice`.

#include "ElementRanges.h"
#include "Forwarders.h"
#include "Rewriting.h"
#include "TypeDetail.h"
#include "llvm/ADT/SmallVectorExtras.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

// slice(x, i) of all of x -> x
OpFoldResult ArraySliceOp::fold(FoldAdaptor) {
  // A chain of what passes a value on collapses at once.
  if (isPassedOn(getInput()))
    return {};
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

/// A slice of up to this many elements may copy the concatenations it moves
/// through where they are used elsewhere too.
constexpr uint64_t kCopiedSize = 64;

namespace {

/// Moves a slice through all the slices and concatenations above it. Doing so
/// in one go lets a single search for cycles serve all the steps.
class SliceMover {
public:
  explicit SliceMover(PatternRewriter &rewriter) : rewriter(rewriter) {}

  LogicalResult run(ArraySliceOp op, const ElementRange &range) {
    if (failed(stepAndDrop(op, range)))
      return failure();
    while (!pending.empty()) {
      auto [slice, sliced] = pending.pop_back_val();
      (void)stepAndDrop(slice, sliced);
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

  /// Returns whether `step` moves `op`, which takes `range` of its input.
  static bool canStep(ArraySliceOp op, const ElementRange &range) {
    ElementRanges pieces = lookThrough(range);
    if (pieces.empty())
      return false;
    if (pieces.size() != 1)
      return getConcatType(getPieceTypes(op, range, pieces)) == op.getType() &&
             splitsWithoutCopying(op, range, pieces);
    return !isWholePart(range, pieces.front()) ||
           pieces.front().array.getType() == op.getType();
  }

private:
  /// Steps `op`, which takes `range` of its input, and erases that input if
  /// nothing else uses it, so that a slice of what it was made of that moves
  /// on next sees whether it is used elsewhere.
  LogicalResult stepAndDrop(ArraySliceOp op, const ElementRange &range) {
    Value input = op.getInput();
    if (failed(step(op, range)))
      return failure();
    Operation *producer = input.getDefiningOp();
    if (isa_and_present<ArraySliceOp, ArrayConcatOp>(producer) &&
        producer->use_empty())
      rewriter.eraseOp(producer);
    return success();
  }

  /// Returns whether splitting `op`, which takes `range`, into `pieces` leaves
  /// no long copy of a chain beside it. The concatenation goes with `op` where
  /// that is its only user. Else it stays beside the new one. A short slice
  /// may then copy what it moves through, as a creation of as many elements
  /// would. A longer one may not take a part in part that is made by a slice
  /// or concatenation, whose slice would copy that in turn, and so on down a
  /// chain of links that are each used elsewhere.
  static bool splitsWithoutCopying(ArraySliceOp op, const ElementRange &range,
                                   ArrayRef<ElementRange> pieces) {
    if (range.count <= kCopiedSize ||
        (range.array.hasOneUse() && *range.array.user_begin() == op))
      return true;
    return llvm::none_of(pieces, [&](const ElementRange &piece) {
      return !isWholePart(range, piece) &&
             isa_and_present<ArraySliceOp, ArrayConcatOp>(
                 skipForwarders(piece.array).getDefiningOp());
    });
  }

  /// Returns the types of the parts that `op` is split into.
  static SmallVector<Type> getPieceTypes(ArraySliceOp op,
                                         const ElementRange &range,
                                         ArrayRef<ElementRange> pieces) {
    return llvm::map_to_vector(pieces, [&](const ElementRange &piece) -> Type {
      if (isWholePart(range, piece))
        return piece.array.getType();
      return ArrayType::get(getElementType(op.getResult()), piece.count);
    });
  }

  // slice(slice(x, s), c) -> slice(x, s + c)
  // slice(concat(x, y), c) within x -> slice(x, c - size(y))
  LogicalResult narrow(ArraySliceOp op, const ElementRange &piece) {
    return replaceWith(rewriter, op,
                       createSlice(op.getLoc(), op.getType(), piece));
  }

  // slice(concat(x, y, z), c) -> concat(slice(x, 0), y, slice(z, c))
  LogicalResult split(ArraySliceOp op, const ElementRange &range,
                      ArrayRef<ElementRange> pieces) {
    SmallVector<Type> types = getPieceTypes(op, range, pieces);
    if (getConcatType(types) != op.getType() ||
        !splitsWithoutCopying(op, range, pieces))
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
    // One of all of its input folds away. One of a single element moves on as
    // well, lest it becomes a read of a link that has yet to move.
    if (type != range.array.getType())
      pending.emplace_back(slice, range);
    return slice;
  }

  PatternRewriter &rewriter;
  SmallVector<std::pair<ArraySliceOp, ElementRange>> pending;
};

} // namespace

/// Up to this many elements, a slice of a link below moves before the slices
/// above it. A link moved so is made of at most as many pieces, which the
/// slices above then move through; a chain that grows would make that walk as
/// long as the chain.
constexpr uint64_t kMovedFirstSize = 64;

/// Returns what `op` takes of its input, taken as what that folds to, if it is
/// a slice at a constant of at least two elements, out of an array of at most
/// `kMovedFirstSize`, that moves when stepped, else nothing.
static std::optional<ElementRange> getMovingRange(ArraySliceOp op) {
  std::optional<uint64_t> low = getUIntFromValue(op.getLowIndex());
  uint64_t count = getNumElements(op.getResult());
  Value input = skipForwarders(op.getInput());
  if (!low || count < 2 || count == kUnknownCount ||
      getNumElements(input) > kMovedFirstSize ||
      !isa_and_present<ArraySliceOp, ArrayConcatOp>(input.getDefiningOp()))
    return std::nullopt;
  ElementRange range = {input, *low, count};
  if (!SliceMover::canStep(op, range))
    return std::nullopt;
  return range;
}

// slice(concat(slice(concat(x, x), s), ...), t) -> the inner slice first
//
// Moves the slices below `op` that it slices or that its pieces lie in before
// `op`, the oldest first and each once. Each then moves through links that are
// simplified already, and so does `op`, so that no slice of a chain met newest
// first moves through all the chain below it, as in a register that rotates by
// a slice of itself twice over. On the way, `op`, they and the operations they
// slice take the wires and casts that they read as these fold. A slice that
// would not move is not looked below, lest each newer slice looks there again;
// nor is anything moved where the slices below lead back to one on the way.
static LogicalResult moveSlicesBelowFirst(ArraySliceOp op,
                                          const ElementRange &range,
                                          PatternRewriter &rewriter) {
  /// A slice and the arrays below it whose slices move first: its input, and
  /// the arrays that hold its pieces.
  struct Visit {
    ArraySliceOp slice;
    SmallVector<Value, 3> below;
    size_t next = 0;
  };
  bool changed = false;
  // The wires and casts between the links, which fold away, are skipped first,
  // or the links below would have moved only as far as them.
  auto skip = [&](OpOperand &operand) {
    Value folded = skipForwarders(operand.get());
    if (folded == operand.get())
      return;
    rewriter.modifyOpInPlace(operand.getOwner(), [&] { operand.set(folded); });
    changed = true;
  };
  auto visit = [&](ArraySliceOp slice, ElementRange taken) -> Visit {
    skip(slice.getInputMutable());
    taken.array = slice.getInput();
    Operation *producer = taken.array.getDefiningOp();
    if (!isa_and_present<ArraySliceOp, ArrayConcatOp>(producer))
      return {slice, {}};
    MutableArrayRef<OpOperand> arrays = producer->getOpOperands();
    if (isa<ArraySliceOp>(producer))
      arrays = arrays.take_front();
    for (OpOperand &operand : arrays)
      skip(operand);
    Visit visited = {slice, {taken.array}};
    for (const ElementRange &piece : lookThrough(taken))
      visited.below.push_back(piece.array);
    return visited;
  };
  SmallVector<ArraySliceOp> order;
  SmallVector<Visit> path = {visit(op, range)};
  SmallPtrSet<Operation *, 16> seen = {op};
  SmallPtrSet<Operation *, 16> onPath = {op};
  while (!path.empty()) {
    Visit &last = path.back();
    if (last.next == last.below.size()) {
      onPath.erase(last.slice);
      if (last.slice != op)
        order.push_back(last.slice);
      path.pop_back();
      continue;
    }
    auto below = last.below[last.next++].getDefiningOp<ArraySliceOp>();
    if (!below)
      continue;
    if (onPath.contains(below))
      return success(changed);
    std::optional<ElementRange> taken = getMovingRange(below);
    if (!taken || !seen.insert(below).second)
      continue;
    onPath.insert(below);
    path.push_back(visit(below, *taken));
  }

  // A slice that moves first may be the input of one that moves later, which
  // then takes its range of what it has become.
  for (ArraySliceOp slice : order)
    if (std::optional<ElementRange> taken = getMovingRange(slice);
        taken && !leadsIntoCycle(*taken, getSlicedSources))
      changed |= succeeded(SliceMover(rewriter).run(slice, *taken));
  return success(changed);
}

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
  if (isPassedOn(op.getResult()))
    return collapseForwarders(op.getResult(), rewriter);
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
  bool movedBelow = succeeded(moveSlicesBelowFirst(op, range, rewriter));
  range.array = op.getInput();
  // A slice that cannot move, as where its type is an alias, need not look
  // for cycles below, which would walk all the chain for each link.
  if (!SliceMover::canStep(op, range) ||
      leadsIntoCycle(range, getSlicedSources))
    return success(movedBelow);
  return success(succeeded(SliceMover(rewriter).run(op, range)) || movedBelow);
}
