// The fold and patterns of `hw.array_inject`.

#include "ElementRanges.h"
#include "Rewriting.h"
#include "mlir/IR/Matchers.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

/// Up to this length a chain is cheap to walk, and an array to copy, once for
/// each update. Only beyond it does one update do the work of others.
constexpr size_t kShortLength = 32;

// inject([c, b, a], 1, 7) -> [c, 7, a]
OpFoldResult ArrayInjectOp::fold(FoldAdaptor adaptor) {
  auto list = dyn_cast_if_present<ArrayAttr>(adaptor.getInput());
  auto index = dyn_cast_if_present<IntegerAttr>(adaptor.getIndex());
  if (!list || !index || !adaptor.getElement() ||
      index.getValue().uge(list.size()))
    return {};
  return foldToUpdatedList(getResult(), list,
                           list.size() - 1 - index.getValue().getZExtValue(),
                           adaptor.getElement());
}

/// Returns the value that `array` comes to once the wires, casts, field reads
/// and concatenations that produce it fold away, however many of them there
/// are: a run of updates behind more of them than one look shows would
/// otherwise be merged from its top, and merged again as each gap below closes.
/// The walk costs the length of the gap, and ends on a ring of forwarders.
static Value skipAllForwarders(Value array) {
  // Brent's cycle search, as in `Chain`: a walk on a ring sooner or later comes
  // back to where it was when its length was last a power of two.
  Value mark = array;
  for (size_t steps = 1;; ++steps) {
    Value next = skipForwarders(array);
    if (next == array || next == mark)
      return next;
    array = next;
    if (llvm::has_single_bit(steps))
      mark = array;
  }
}

/// Returns whether the run of updates at the index of the update `other` that
/// produces `array` is short, or empty if the input of `other` has other users.
/// Updates behind wires, casts, field reads and concatenations that fold away
/// count, or the run would grow below as they fold, and the updates above be
/// merged again at each step.
static bool endsShortRun(Value array, Value other) {
  auto merged = other.getDefiningOp<ArrayInjectOp>();
  Value index = merged.getIndex();
  size_t maxLength = merged.getInput().hasOneUse() ? kShortLength : 1;
  for (size_t length = 0; length < maxLength; ++length) {
    auto update = skipAllForwarders(array).getDefiningOp<ArrayInjectOp>();
    if (!update || update.getIndex() != index)
      return true;
    array = update.getInput();
  }
  return false;
}

/// Returns how deep the first of the locations fused in `loc` lies.
static unsigned getDepth(Location loc) {
  auto fused = dyn_cast<FusedLoc>(loc);
  if (!fused || fused.getLocations().empty())
    return 0;
  return getDepth(fused.getLocations().front()) + 1;
}

/// Fusing flattens, so merging a run of updates one by one would copy an ever
/// longer list of locations. This carries full groups into nested locations, as
/// a counter does digits, which keeps the list short and loses none.
static void groupLocations(Value update) {
  Operation *op = update.getDefiningOp();
  constexpr size_t kGroupSize = 32;
  auto fused = dyn_cast<FusedLoc>(op->getLoc());
  if (!fused || fused.getLocations().size() <= kGroupSize)
    return;

  SmallVector<Location> locs(fused.getLocations());
  while (locs.size() > kGroupSize &&
         getDepth(locs.front()) == getDepth(locs[kGroupSize - 1])) {
    locs.front() = FusedLoc::get(
        op->getContext(), ArrayRef(locs).take_front(kGroupSize), Attribute());
    locs.erase(locs.begin() + 1, locs.begin() + kGroupSize);
  }
  op->setLoc(FusedLoc::get(op->getContext(), locs, Attribute()));
}

namespace {
#include "sarnic/hw/ArrayPatterns.cpp.inc"
} // namespace

/// Returns the index of `update` if it is a constant below 2^32.
static std::optional<uint64_t> getConstantIndex(ArrayInjectOp update) {
  APInt index;
  if (!matchPattern(update.getIndex(), m_ConstantInt(&index)) ||
      !index.isIntN(32))
    return std::nullopt;
  return index.getZExtValue();
}

/// Returns whether an update at a constant index follows on `op`.
static bool isContinued(ArrayInjectOp op) {
  return llvm::any_of(op->getUses(), [](OpOperand &use) {
    auto next = getNextInChain<ArrayInjectOp>(use);
    return next && getConstantIndex(next);
  });
}

// inject(inject(a, 0, x), 1, y) of 2 -> create(y, x)
//
// The last update of a long chain does the work for all of it, lest every
// update that is also read walks the chain again. Those only look a short way
// back.
static LogicalResult canonicalizeArrayInjectChain(ArrayInjectOp op,
                                                  PatternRewriter &rewriter) {
  uint64_t size = getNumElements(op.getResult());
  bool isLast = !isContinued(op);
  if (size == 0 || (!isLast && getOnlyNextInChain(op)))
    return failure();

  SmallPtrSet<Operation *, kShortLength> seen;
  Chain<ArrayInjectOp> chain(op.getResult(), [&](ArrayInjectOp update) {
    return getConstantIndex(update) && (isLast || (seen.size() < kShortLength &&
                                                   seen.insert(update).second));
  });
  if (chain.ops.size() < size)
    return failure();

  SmallVector<Value, 4> elements(size);
  uint64_t unwritten = size;
  bool changed = false;
  for (ArrayInjectOp update : llvm::reverse(chain.ops)) {
    if (uint64_t index = *getConstantIndex(update); index < size)
      if (!std::exchange(elements[size - 1 - index], update.getElement()))
        --unwritten;
    if (unwritten == 0 && !getOnlyNextInChain(update) &&
        (update == op || chain.ops.size() > kShortLength))
      changed |= succeeded(replaceWithCreation(rewriter, update, elements));
  }
  return success(changed);
}

// inject(create(c, b, a), 1, x) -> create(c, x, a)
//
// A long array takes in the updates that follow as well, or each would copy it.
static LogicalResult
canonicalizeArrayInjectIntoCreate(ArrayInjectOp op, PatternRewriter &rewriter) {
  auto create = op.getInput().getDefiningOp<ArrayCreateOp>();
  if (!create)
    return failure();

  size_t size = create.getInputs().size();
  SmallVector<Value> elements;
  SmallVector<ArrayInjectOp> updates;
  // The walk ends, as no ring of updates passes through one of a creation.
  for (ArrayInjectOp update = op; update; update = getOnlyNextInChain(update)) {
    std::optional<uint64_t> index = getConstantIndex(update);
    if (!index || *index >= size)
      break;
    if (elements.empty())
      elements = create.getInputs();
    elements[size - 1 - *index] = update.getElement();
    updates.push_back(update);
    if (size <= kShortLength)
      break;
  }

  if (updates.empty() ||
      failed(replaceWithCreation(rewriter, updates.pop_back_val(), elements)))
    return failure();
  for (ArrayInjectOp update : llvm::reverse(updates))
    rewriter.eraseOp(update);
  return success();
}

void ArrayInjectOp::getCanonicalizationPatterns(RewritePatternSet &patterns,
                                                MLIRContext *) {
  populateWithGenerated(patterns);
  patterns.add(canonicalizeArrayInjectChain);
  patterns.add(canonicalizeArrayInjectIntoCreate);
}
