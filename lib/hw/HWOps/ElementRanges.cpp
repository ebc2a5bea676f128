#include "ElementRanges.h"

#include "FieldOps.h"
#include "Forwarders.h"
#include "Rewriting.h"
#include "TypeDetail.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

static ElementRanges lookThroughSlice(ArraySliceOp slice,
                                      const ElementRange &range) {
  std::optional<uint64_t> start = getUIntFromValue(slice.getLowIndex());
  if (!start)
    return {};
  auto mask = llvm::maskTrailingOnes<uint64_t>(
      getIndexWidth(slice.getInput().getType()));
  return {{slice.getInput(), (*start + range.low) & mask, range.count}};
}

static ElementRanges lookThroughConcat(ArrayConcatOp concat,
                                       const ElementRange &range) {
  ElementRanges pieces;
  uint64_t offset = range.low;
  uint64_t remaining = range.count;
  for (Value part : llvm::reverse(concat.getInputs())) {
    uint64_t size = getNumElements(part);
    if (size == kUnknownCount)
      break;
    if (offset >= size) {
      offset -= size;
      continue;
    }
    pieces.push_back({part, offset, std::min(remaining, size - offset)});
    offset = 0;
    remaining -= pieces.back().count;
    if (remaining == 0)
      return pieces;
  }
  return {};
}

ElementRanges hw::lookThrough(const ElementRange &range) {
  if (auto slice = range.array.getDefiningOp<ArraySliceOp>())
    return lookThroughSlice(slice, range);
  if (auto concat = range.array.getDefiningOp<ArrayConcatOp>())
    return lookThroughConcat(concat, range);
  return {};
}

/// Up to this many wires, casts and updates of other fields are looked through
/// for the update that an update follows once they fold away.
constexpr size_t kSkippedSteps = 8;

/// Returns the value that the read of a field that produces `value` folds to,
/// which an update or a creation of the record wrote, past updates of other
/// fields and out of records that are read out of fields themselves, or null.
/// All of it takes at most `budget` steps, which it counts down.
static Value getReadField(Value value, size_t &budget) {
  auto read = value.getDefiningOp<StructExtractOp>();
  if (!read)
    return {};
  uint32_t index = read.getFieldIndex();
  Value input = read.getInput();
  while (budget > 0) {
    --budget;
    if (Value written = getWrittenField(input, index))
      return canReplace(value, written) ? written : Value();
    if (auto update = input.getDefiningOp<StructInjectOp>())
      input = update.getInput();
    else if (Value record = getReadField(input, budget))
      input = record;
    else
      return {};
  }
  return {};
}

/// Returns the array that the concatenation that produces `value` puts back
/// together from slices of it, lowest last, or null.
static Value getReassembled(Value value) {
  auto concat = value.getDefiningOp<ArrayConcatOp>();
  if (!concat || concat.getInputs().size() > kSkippedSteps)
    return {};
  Value whole;
  uint64_t next = 0;
  for (Value part : llvm::reverse(concat.getInputs())) {
    auto slice = part.getDefiningOp<ArraySliceOp>();
    if (!slice || (whole && slice.getInput() != whole) ||
        getUIntFromValue(slice.getLowIndex()) != next)
      return {};
    whole = slice.getInput();
    next += getNumElements(part);
  }
  return whole && next == getNumElements(whole) ? whole : Value();
}

Value hw::skipForwarders(Value array) {
  Value found = array;
  Value value = array;
  for (size_t steps = 0; steps < kSkippedSteps; ++steps) {
    if (Operation *forwarder = value.getDefiningOp(); isForwarder(forwarder))
      value = forwarder->getOperand(0);
    else if (size_t budget = kSkippedSteps;
             Value field = getReadField(value, budget))
      value = field;
    else if (Value whole = getReassembled(value))
      value = whole;
    else
      break;
    if (value.getType() == array.getType())
      found = value;
  }
  return found;
}

bool hw::leadsIntoCycle(
    const ElementRange &start,
    function_ref<ElementRanges(const ElementRange &)> getSources) {
  struct Step {
    ElementRange range;
    bool isReturn = false;
  };
  SmallVector<Step, 8> steps = {{start}};
  SmallPtrSet<Value, 8> onPath;
  llvm::SmallDenseSet<std::tuple<Value, uint64_t, uint64_t>, 8> seen;

  while (!steps.empty()) {
    auto [range, isReturn] = steps.pop_back_val();
    if (isReturn) {
      onPath.erase(range.array);
      continue;
    }
    if (onPath.contains(range.array))
      return true;
    if (!seen.insert({range.array, range.low, range.count}).second)
      continue;
    onPath.insert(range.array);
    steps.push_back({range, /*isReturn=*/true});
    for (const ElementRange &source : getSources(range))
      steps.push_back({source});
  }
  return false;
}

/// Returns the concatenation that produces `array` if what is taken of it can
/// move to its parts: their sizes are known and add up to its own, and they
/// have its elements.
static ArrayConcatOp getLink(Value array) {
  auto concat = array.getDefiningOp<ArrayConcatOp>();
  if (!concat)
    return {};
  uint64_t size = getNumElements(array);
  uint64_t total = 0;
  for (Value part : concat.getInputs()) {
    uint64_t partSize = getNumElements(part);
    if (partSize == kUnknownCount || partSize > size - total ||
        getElementType(part) != getElementType(array))
      return {};
    total += partSize;
  }
  return total == size ? concat : ArrayConcatOp();
}

/// Returns the only operand of `concat` that is a link of its chain, if that
/// has other users than the chain, which then move too. Else returns null.
static Value getOnlyLinkOperand(ArrayConcatOp concat) {
  Value found;
  for (Value part : concat.getInputs()) {
    if (!getLink(part))
      continue;
    if (found)
      return {};
    found = part;
  }
  return found && !found.hasOneUse() ? found : Value();
}

/// Returns the number of elements that follow operand `operand` of `concat`.
static uint64_t getOffsetOf(ArrayConcatOp concat, unsigned operand) {
  uint64_t offset = 0;
  for (Value part : concat.getInputs().drop_front(operand + 1))
    offset += getNumElements(part);
  return offset;
}

namespace {

/// A concatenation on the way from the oldest link of a chain to a newer one.
struct Link {
  ArrayConcatOp concat;
  uint64_t size;
  /// The elements that come below the oldest link in this one.
  uint64_t shift;
};

} // namespace

Value hw::dropWholeSlices(Value array, RewriterBase &rewriter) {
  while (auto slice = array.getDefiningOp<ArraySliceOp>()) {
    if (!canReplace(slice.getResult(), slice.getInput()))
      break;
    array = slice.getInput();
    rewriter.replaceOp(slice, array);
  }
  return array;
}

LogicalResult hw::moveAlongConcats(
    const ElementRange &start,
    function_ref<std::optional<ElementRange>(OpOperand &)> getRange,
    function_ref<LogicalResult(Operation *, const ElementRange &)> move,
    RewriterBase &rewriter) {
  // Slices of all of a link are dropped on the way, so that the chain goes on
  // through them.
  bool changed = false;
  auto dropSlices = [&](Value array) {
    Value whole = dropWholeSlices(array, rewriter);
    changed |= whole != array;
    return whole;
  };
  SmallPtrSet<Operation *, 16> seen;
  std::optional<ElementRange> range = start;
  range->array = dropSlices(range->array);
  ArrayConcatOp oldest;
  for (Value array = range->array; auto link = getLink(array);) {
    if (!seen.insert(link).second)
      return success(changed);
    oldest = link;
    if (range) {
      // What a user takes in several parts needs a new concatenation, which
      // the user may refuse; one that leaves the chain whole never is. Only
      // the latter goes on below, lest each refused user walks all of it.
      ElementRanges pieces = lookThrough(*range);
      range.reset();
      if (pieces.size() != 1)
        break;
      pieces.front().array = dropSlices(pieces.front().array);
      if (getLink(pieces.front().array))
        range = pieces.front();
    }
    array = range ? range->array : getOnlyLinkOperand(link);
    if (array)
      array = dropSlices(array);
  }
  if (seen.size() < 2)
    return success(changed);

  // The links from the oldest to the one whose users move. Each lies within
  // the next, so the first that holds all a user takes is the one below which
  // that leaves the chain.
  SmallVector<Link> path;
  SmallVector<std::pair<Link, size_t>> pending = {
      {{oldest, getNumElements(oldest.getResult()), 0}, 0}};
  seen.clear();
  seen.insert(oldest);
  while (!pending.empty()) {
    auto [next, depth] = pending.pop_back_val();
    path.truncate(depth);
    path.push_back(next);

    SmallVector<Operation *> wholeSlices;
    for (Operation *user : next.concat->getUsers())
      if (auto slice = dyn_cast<ArraySliceOp>(user);
          slice && canReplace(slice.getResult(), slice.getInput()))
        wholeSlices.push_back(slice);
    for (Operation *slice : wholeSlices)
      rewriter.replaceOp(slice, next.concat.getResult());
    changed |= !wholeSlices.empty();

    SmallVector<std::pair<Operation *, ElementRange>> users;
    for (OpOperand &use : next.concat->getUses()) {
      if (std::optional<ElementRange> taken = getRange(use)) {
        users.emplace_back(use.getOwner(), *taken);
        continue;
      }
      // A concatenation may take a link many times, and is looked at once.
      auto newer = dyn_cast<ArrayConcatOp>(use.getOwner());
      if (newer && seen.insert(newer).second && getLink(newer.getResult()))
        pending.push_back(
            {{newer, getNumElements(newer.getResult()),
              next.shift + getOffsetOf(newer, use.getOperandNumber())},
             depth + 1});
    }

    for (auto [user, taken] : users) {
      if (taken.count == 0 || taken.low >= next.size ||
          taken.count > next.size - taken.low)
        continue;
      auto isOutside = [&](const Link &link) {
        uint64_t low = next.shift - link.shift;
        return taken.count > link.size || taken.low < low ||
               taken.low - low > link.size - taken.count;
      };
      Link *holder = llvm::partition_point(path, isOutside);
      ElementRange lower = {holder->concat.getResult(),
                            taken.low - (next.shift - holder->shift),
                            taken.count};
      changed |= succeeded(move(user, lower));
    }
  }
  return success(changed);
}

// slice(slice(x, s), t) -> slice(x, s + t), along the whole chain
LogicalResult hw::collapseSliceChain(Value array, PatternRewriter &rewriter) {
  // An empty slice is left as it is: it may start at the end of its input,
  // where the sum of the offsets does not fit the index of the root.
  Chain<ArraySliceOp> chain(array, [](ArraySliceOp slice) {
    return getUIntFromValue(slice.getLowIndex()) &&
           getNumElements(slice.getResult()) != 0;
  });
  if (chain.ops.size() < 2 || chain.isCyclic)
    return failure();

  uint64_t offset = 0;
  bool changed = false;
  for (ArraySliceOp slice : llvm::reverse(chain.ops)) {
    uint64_t low = *getUIntFromValue(slice.getLowIndex());
    uint64_t count = getNumElements(slice.getResult());
    uint64_t size = getNumElements(slice.getInput());
    if (count == kUnknownCount || size == kUnknownCount || low > size ||
        count > size - low)
      break;
    offset += low;
    // The oldest is a slice of the root already, and one that only the next
    // slice uses goes when that is replaced.
    bool isNewest = slice == chain.ops.front();
    if (slice.getInput() == chain.root ||
        (!isNewest && slice->hasOneUse() &&
         isa<ArraySliceOp>(*slice->user_begin())))
      continue;
    rewriter.setInsertionPoint(slice);
    Value index =
        ConstantOp::create(rewriter, slice.getLoc(),
                           APInt(getIndexWidth(chain.root.getType()), offset));
    rewriter.replaceOpWithNewOp<ArraySliceOp>(slice, slice.getType(),
                                              chain.root, index);
    changed = true;
  }
  return success(changed);
}
