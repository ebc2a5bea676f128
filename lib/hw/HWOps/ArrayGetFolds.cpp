// The folds and pattern of `hw.array_get`.

#include "ElementRanges.h"
#include "Forwarders.h"
#include "Rewriting.h"
#include "mlir/IR/Matchers.h"
#include "mlir/IR/RegionKindInterface.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

// get([c, b, a], 1) -> b
// get([a, a, a], i) -> a
static Attribute readConstant(ArrayAttr list, IntegerAttr index) {
  if (index && index.getValue().getBitWidth() < 64 &&
      index.getValue().ult(list.size()))
    return list[list.size() - 1 - index.getValue().getZExtValue()];
  return !list.empty() && llvm::all_equal(list) ? list[0] : Attribute();
}

// get(bitcast(0x1234), 1) -> 0x3
static Attribute readCastConstant(BitcastOp cast, IntegerAttr index,
                                  Type elementType) {
  auto type = dyn_cast<IntegerType>(elementType);
  auto constant = cast.getInput().getDefiningOp<ConstantOp>();
  if (!type || !constant || !index || constant.getValue().getBitWidth() == 0)
    return {};
  unsigned width = type.getWidth();
  if (index.getValue().uge(getNumElements(cast.getResult())))
    return IntegerAttr::get(type, APInt::getZero(width));
  return IntegerAttr::get(type,
                          constant.getValue().extractBits(
                              width, index.getValue().getZExtValue() * width));
}

// get(inject(a, i, x), i) -> x
static Value readUpdate(ArrayInjectOp update, Value index) {
  return update.getIndex() == index ? update.getElement() : Value();
}

// get(create(c, b, a), 1) -> b
// get(create(a, a, a), i) -> a
static Value readCreation(ArrayCreateOp create, IntegerAttr index) {
  OperandRange elements = create.getInputs();
  if (index && index.getValue().getBitWidth() <= 64 &&
      index.getValue().ult(elements.size()))
    return elements[elements.size() - 1 - index.getValue().getZExtValue()];
  return create.getUniformElement();
}

/// Returns whether `value` has fewer uses than `other`, counting no more than
/// the fewer of the two.
static bool hasFewerUses(Value value, Value other) {
  auto use = value.use_begin();
  auto otherUse = other.use_begin();
  for (; use != value.use_end(); ++use, ++otherUse)
    if (otherUse == other.use_end())
      return false;
  return otherUse != other.use_end();
}

/// Returns the element that `op` folds to through the update or creation that
/// produces its input, or null.
static Value getFoldedElement(ArrayGetOp op) {
  if (auto update = op.getInput().getDefiningOp<ArrayInjectOp>())
    return readUpdate(update, op.getIndex());
  auto create = op.getInput().getDefiningOp<ArrayCreateOp>();
  if (!create)
    return {};
  IntegerAttr index;
  matchPattern(op.getIndex(), m_Constant(&index));
  return readCreation(create, index);
}

Value hw::getReadValue(ArrayGetOp read) {
  Value element = getFoldedElement(read);
  return element && canReplace(read.getResult(), element) ? element : Value();
}

/// Returns the read that `op` folds to through the update or creation that
/// produces its input, if `op` is to take its place rather than hand it its
/// uses: the read has fewer uses than `op` and stands in its block.
///
/// Where one read folds to another, the result is one read with the uses of
/// both, and whichever of the two stays, only the uses of the other move. The
/// fewer move, so a use that moves joins at least as many as it leaves: no use
/// moves more often than the logarithm of the number of uses merged, and along
/// a chain of reads that each fold to the one before, met from either end, each
/// use moves once. Else a read that has gathered the uses of all newer ones
/// would hand them all on again at each step down the chain. Counting the uses
/// costs no more than moving them.
static ArrayGetOp getReadToTakeOver(ArrayGetOp op) {
  Value element = getFoldedElement(op);
  auto read = element ? element.getDefiningOp<ArrayGetOp>() : ArrayGetOp();
  if (!read || read == op || read->getBlock() != op->getBlock() ||
      read.getType() != op.getType() ||
      !hasFewerUses(read.getResult(), op.getResult()))
    return {};
  return read;
}

// y = get(x, j), get(inject(a, i, y), i) -> y, keeping the newer read
// y = get(x, j), get(create(y, z), 1) -> y, keeping the newer read
//
// The newer read `op` becomes the older one: it takes its operands, location
// and attributes and stands where it stands, which in a region with dominance
// is needed, and suffices as the older read dominates the update or creation
// that `op` reads. The circuit is that of the fold, and the older read's uses
// move, rather than those of `op`, which are more.
static LogicalResult takeOverRead(ArrayGetOp op, PatternRewriter &rewriter) {
  ArrayGetOp read = getReadToTakeOver(op);
  if (!read)
    return failure();
  Operation *producer = op.getInput().getDefiningOp();
  rewriter.modifyOpInPlace(op, [&] {
    op->setOperands(read->getOperands());
    op->setLoc(read->getLoc());
    op->setDiscardableAttrs(read->getDiscardableAttrDictionary());
  });
  rewriter.moveOpBefore(op, read);
  rewriter.replaceOp(read, op.getResult());
  // The patterns of the update or creation depend on its uses, of which the
  // driver learns when a user is erased, as a read that folds is, and not
  // otherwise.
  if (isOpTriviallyDead(producer))
    rewriter.eraseOp(producer);
  else
    rewriter.modifyOpInPlace(producer, [] {});
  return success();
}

OpFoldResult ArrayGetOp::fold(FoldAdaptor adaptor) {
  auto index = dyn_cast_if_present<IntegerAttr>(adaptor.getIndex());
  if (auto list = dyn_cast_if_present<ArrayAttr>(adaptor.getInput()))
    return foldTo(getResult(), readConstant(list, index));
  if (auto cast = getInput().getDefiningOp<BitcastOp>())
    return foldTo(getResult(), readCastConstant(cast, index, getType()));
  // The pattern folds a read that is to take the place of the one it finds,
  // and one that comes out as a value that is passed on in turn.
  if (Value element = getFoldedElement(*this); element && isPassedOn(element))
    return {};
  if (auto update = getInput().getDefiningOp<ArrayInjectOp>())
    return getReadToTakeOver(*this)
               ? OpFoldResult()
               : foldTo(getResult(), readUpdate(update, getIndex()));
  if (auto create = getInput().getDefiningOp<ArrayCreateOp>())
    return getReadToTakeOver(*this)
               ? OpFoldResult()
               : foldTo(getResult(), readCreation(create, index));
  return {};
}

/// Returns the arrays among which `array` is selected by a variable index.
static ValueRange getChoices(Value array) {
  auto selection = array.getDefiningOp<ArrayGetOp>();
  if (!selection || selection.getIndex().getDefiningOp<ConstantOp>())
    return {};
  auto create = selection.getInput().getDefiningOp<ArrayCreateOp>();
  if (!create || create.getInputs().empty() ||
      create.getInputs().front().getType() != array.getType())
    return {};
  return create.getInputs();
}

/// Returns whether the result of `op` may be used at `user`, which it may
/// anywhere in its block if that is in a graph region. Elsewhere it is not
/// looked into.
static bool isVisibleAt(Operation *op, Operation *user) {
  Block *block = user->getBlock();
  return op->getBlock() == block && !mayHaveSSADominance(*block->getParent());
}

/// Up to this many uses of a value are searched for a read of it or for a
/// selection, so that a value of many uses costs no more than one of few.
constexpr unsigned kSearchedUses = 8;

/// Returns the `OpT` among the users of the first few uses of `value`, with
/// the operand number of each use.
template <typename OpT>
static SmallVector<std::pair<OpT, unsigned>, 2> getFirstUsers(Value value) {
  SmallVector<std::pair<OpT, unsigned>, 2> users;
  unsigned searched = 0;
  for (OpOperand &use : value.getUses()) {
    if (++searched > kSearchedUses)
      break;
    if (auto user = dyn_cast<OpT>(use.getOwner()))
      users.emplace_back(user, use.getOperandNumber());
  }
  return users;
}

/// Returns the first read of `array` at the constant `position` among its
/// first few uses, or null.
static ArrayGetOp findRead(Value array, uint64_t position) {
  for (auto [read, operand] : getFirstUsers<ArrayGetOp>(array))
    if (operand == 0 && getUIntFromValue(read.getIndex()) == position)
      return read;
  return {};
}

/// Returns the first read of `element` among the first few uses of its array
/// that can stand for a read of it at `user`, other than `user`, or null.
static ArrayGetOp findReadVisibleAt(const ElementRange &element,
                                    Operation *user) {
  ArrayGetOp existing = findRead(element.array, element.low);
  return existing && existing != user && isVisibleAt(existing, user)
             ? existing
             : ArrayGetOp();
}

/// Up to this many steps are looked ahead for a selection that a read may meet.
constexpr unsigned kLookedAhead = 16;

/// Returns whether a read of `element` may come to move through a selection,
/// through slices, concatenations and what folds away, as far as a few steps
/// show. Past them it may.
static bool mayMeetSelection(ElementRange element) {
  for (unsigned steps = 0; steps < kLookedAhead; ++steps) {
    element.array = skipForwarders(element.array);
    if (!getChoices(element.array).empty())
      return true;
    ElementRanges sources = lookThrough(element);
    if (sources.empty())
      return false;
    element = sources.front();
  }
  return true;
}

/// Returns whether a read at the index of `read` of a selection among arrays
/// that include the input of `read` takes `read` along when it moves. That
/// read does the work of the whole chain of selections, lest each read walks
/// it again.
static bool isTakenAlong(ArrayGetOp read, uint64_t position) {
  Value array = read.getInput();
  if (findRead(array, position) != read)
    return false;
  for (auto [create, operand] : getFirstUsers<ArrayCreateOp>(array))
    for (auto [selection, input] : getFirstUsers<ArrayGetOp>(create))
      if (input == 0 && !getChoices(selection).empty())
        if (ArrayGetOp newer = findRead(selection, position);
            newer && isVisibleAt(read, newer))
          return true;
  return false;
}

/// Returns the reads that a read of `element` turns into in one step.
static ElementRanges getReadSources(const ElementRange &element) {
  ElementRanges sources = lookThrough(element);
  if (!sources.empty() &&
      getElementType(sources.front().array) != getElementType(element.array))
    return {};
  for (Value choice : getChoices(element.array))
    sources.push_back({choice, element.low, 1});
  return sources;
}

/// Makes `read` read the element `source`, which it reads through the slice
/// or concatenation that produces its input. The input of a slice is read at
/// the type of the slice's index, a part of a single element at `i1`. The read
/// changes in place, so that the uses it has gathered do not move at each step:
/// its input dominates it as the slice or concatenation does, and its element
/// type is that of `source`.
static void moveRead(PatternRewriter &rewriter, ArrayGetOp read,
                     const ElementRange &source) {
  unsigned width = getIndexWidth(source.array.getType());
  if (read.getInput().getDefiningOp<ArrayConcatOp>())
    width = std::max(width, 1U);
  rewriter.setInsertionPoint(read);
  Value index =
      ConstantOp::create(rewriter, read.getLoc(), APInt(width, source.low));
  rewriter.modifyOpInPlace(read,
                           [&] { read->setOperands({source.array, index}); });
}

// get(slice(x, s), c), y = get(x, s + c) -> y for both
//
// Follows the element that `op` reads through slices and concatenations until
// it meets a read of it that is there. The reads of a register that moves its
// elements round each meet the read of a link not far below, so that none
// walks the whole chain. A read that stays where it is takes the uses of `op`.
// One that is yet to move is replaced by `op` instead, which then moves on
// with the uses of both: else each read that ends up as it would hand all the
// uses gathered so far on to the next.
static LogicalResult mergeWithEarlierRead(ArrayGetOp op, uint64_t index,
                                          PatternRewriter &rewriter) {
  ElementRange element = {op.getInput(), index, 1};
  SmallPtrSet<Value, 16> seen = {element.array};
  while (getChoices(element.array).empty()) {
    ElementRanges sources = getReadSources(element);
    if (sources.size() != 1 || !seen.insert(sources.front().array).second)
      return failure();
    element = sources.front();
    ArrayGetOp existing = findRead(element.array, element.low);
    if (!existing || existing == op || !isVisibleAt(existing, op) ||
        existing.getType() != op.getType())
      continue;
    if (getReadSources(element).empty()) {
      rewriter.replaceOp(op, existing.getResult());
      return success();
    }
    rewriter.modifyOpInPlace(op, [&] {
      op->setOperands({existing.getInput(), existing.getIndex()});
    });
    rewriter.replaceOp(existing, op.getResult());
    return success();
  }
  return failure();
}

namespace {

/// Moves a read at a constant index through all the slices, concatenations and
/// selections above it. Doing so in one go lets a single search for cycles
/// serve all the steps, and reads each selection once however many paths lead
/// to it.
class ReadMover {
public:
  explicit ReadMover(PatternRewriter &rewriter) : rewriter(rewriter) {}

  /// Returns whether anything changed.
  LogicalResult run(ArrayGetOp op, uint64_t index) {
    push(op, index);
    bool changed = false;
    while (!pending.empty()) {
      auto [read, position] = pending.pop_back_val();
      moving.erase(read);
      // slice(x, i) of all of x -> x, on the way, so that the reads that come
      // later meet a chain of concatenations, which they all move along at
      // once.
      Value input = read.getInput();
      changed |= dropWholeSlices(input, rewriter) != input;
      rewriter.setInsertionPoint(read);
      ElementRanges sources = getReadSources({read.getInput(), position, 1});
      if (sources.empty())
        continue;
      if (!read.getInput().getDefiningOp<ArrayGetOp>())
        moveThroughSliceOrConcat(read, sources.front());
      else if (selectedElements.contains({read.getInput(), position}) ||
               buildsNoChain(read, sources))
        moveThroughSelection(read, position, sources);
      else
        continue;
      changed = true;
    }
    return success(changed);
  }

private:
  // get(slice(x, s), c) -> get(x, s + c)
  // get(concat(x, y), c) within x -> get(x, c - size(y))
  void moveThroughSliceOrConcat(ArrayGetOp read, const ElementRange &source) {
    moveRead(rewriter, read, source);
    if (!getReadSources(source).empty())
      push(read, source.low);
  }

  /// Returns whether moving `read` through the selection that produces its
  /// input builds no new chain of selections: each of the `choices` whose read
  /// may move through a selection has a read already, which moves along, or
  /// has been read in this run. Else each read of a chain of selections that
  /// met none would build a copy of the chain below it, and the design would
  /// grow quadratically.
  bool buildsNoChain(ArrayGetOp read, ArrayRef<ElementRange> choices) {
    return llvm::all_of(choices, [&](const ElementRange &choice) {
      return selectedElements.contains({choice.array, choice.low}) ||
             findReadVisibleAt(choice, read) || !mayMeetSelection(choice);
    });
  }

  // get(get(create(x, y), j), c) -> get(create(get(x, c), get(y, c)), j)
  void moveThroughSelection(ArrayGetOp read, uint64_t position,
                            ArrayRef<ElementRange> choices) {
    Value &selected = selectedElements[{read.getInput(), position}];
    if (!selected) {
      Location loc = read.getLoc();
      SmallVector<Value> elements;
      for (const ElementRange &choice : choices)
        elements.push_back(createRead(read, choice, read.getIndex()));
      selected = ArrayGetOp::create(
          rewriter, loc, rewriter.createOrFold<ArrayCreateOp>(loc, elements),
          read.getInput().getDefiningOp<ArrayGetOp>().getIndex());
    }
    rewriter.replaceOp(read, selected);
  }

  /// Returns a read of `element`, which is one that is there already if it can
  /// be used at `user`. That moves along with the others, so that a chain of
  /// selections that are each read is not built again for each. A selection
  /// that is among its own choices leads back to `user`, which is about to be
  /// replaced and so is not taken.
  Value createRead(Operation *user, const ElementRange &element, Value index) {
    bool canMove = !getReadSources(element).empty();
    if (ArrayGetOp existing = findReadVisibleAt(element, user)) {
      if (canMove)
        push(existing, element.low);
      return existing;
    }
    Location loc = user->getLoc();
    if (!canMove)
      return rewriter.createOrFold<ArrayGetOp>(loc, element.array, index);
    auto created = ArrayGetOp::create(rewriter, loc, element.array, index);
    push(created, element.low);
    return created;
  }

  /// Moves `read` later in this run, once however often it is met.
  void push(ArrayGetOp read, uint64_t position) {
    if (moving.insert(read).second)
      pending.emplace_back(read, position);
  }

  PatternRewriter &rewriter;
  /// Reads that can move, with their indices.
  SmallVector<std::pair<ArrayGetOp, uint64_t>> pending;
  /// The reads in `pending`.
  SmallPtrSet<Operation *, 8> moving;
  DenseMap<std::pair<Value, uint64_t>, Value> selectedElements;
};

} // namespace

// get(concat(x, concat(y, z)), c) within z -> get(z, c - size(y))
//
// Every read of the chain moves at once, lest each walks the chain again.
static LogicalResult moveReadsAlongConcats(ArrayGetOp op, uint64_t index,
                                           PatternRewriter &rewriter) {
  auto getElement = [](OpOperand &use) -> std::optional<ElementRange> {
    auto read = getNextInChain<ArrayGetOp>(use);
    if (!read)
      return std::nullopt;
    std::optional<uint64_t> position = getUIntFromValue(read.getIndex());
    if (!position)
      return std::nullopt;
    return ElementRange{use.get(), *position, 1};
  };
  auto move = [&](Operation *read, const ElementRange &element) {
    ElementRanges pieces = lookThrough(element);
    if (pieces.empty())
      return failure();
    moveRead(rewriter, cast<ArrayGetOp>(read), pieces.front());
    return success();
  };
  return moveAlongConcats({op.getInput(), index, 1}, getElement, move,
                          rewriter);
}

LogicalResult ArrayGetOp::canonicalize(ArrayGetOp op,
                                       PatternRewriter &rewriter) {
  if (Value element = getReadValue(op);
      element && isPassedOn(element) &&
      succeeded(collapseForwarders(op.getResult(), rewriter)))
    return success();
  if (succeeded(takeOverRead(op, rewriter)))
    return success();
  std::optional<uint64_t> index = getUIntFromValue(op.getIndex());
  if (!index)
    return failure();
  // Reads of a long chain of slices or concatenations would each walk it.
  if (succeeded(collapseSliceChain(op.getInput(), rewriter)) ||
      succeeded(moveReadsAlongConcats(op, *index, rewriter)))
    return success();
  ElementRange element = {op.getInput(), *index, 1};
  if (getReadSources(element).empty() || isTakenAlong(op, *index))
    return failure();
  if (succeeded(mergeWithEarlierRead(op, *index, rewriter)))
    return success();
  if (leadsIntoCycle(element, getReadSources))
    return failure();
  return ReadMover(rewriter).run(op, *index);
}
