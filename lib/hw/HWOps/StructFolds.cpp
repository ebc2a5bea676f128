// The folds and patterns of the struct operations.

#include "FieldOps.h"
#include "Forwarders.h"
#include "Rewriting.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

/// Returns the struct that `fields` are the whole explosion of, or null.
static Value getExplodedStruct(OperandRange fields) {
  if (fields.empty())
    return {};
  auto explode = fields.front().getDefiningOp<StructExplodeOp>();
  if (!explode || !llvm::equal(fields, explode.getResults()))
    return {};
  return explode.getInput();
}

// create(explode(x)) -> x
// create(1, 2) -> [1, 2]
OpFoldResult StructCreateOp::fold(FoldAdaptor adaptor) {
  if (Value exploded = getExplodedStruct(getInput()))
    return foldTo(getResult(), exploded);
  return foldToIntegerList(getResult(), adaptor.getInput());
}

// create(extract(x, 0), extract(x, 1)) -> x
LogicalResult StructCreateOp::canonicalize(StructCreateOp op,
                                           PatternRewriter &rewriter) {
  Value source;
  for (auto [index, field] : llvm::enumerate(op.getInput())) {
    auto extract = field.getDefiningOp<StructExtractOp>();
    if (!extract || extract.getFieldIndex() != index ||
        (source && extract.getInput() != source))
      return failure();
    source = extract.getInput();
  }
  return replaceWith(rewriter, op, source);
}

Value hw::getWrittenField(Value input, uint32_t index) {
  if (auto create = input.getDefiningOp<StructCreateOp>())
    return index < create.getInput().size() ? create.getInput()[index]
                                            : Value();
  auto update = input.getDefiningOp<StructInjectOp>();
  return update && update.getFieldIndex() == index ? update.getNewValue()
                                                   : Value();
}

// explode([1, 2]) -> 1, 2
LogicalResult StructExplodeOp::fold(FoldAdaptor adaptor,
                                    SmallVectorImpl<OpFoldResult> &results) {
  auto list = dyn_cast_if_present<ArrayAttr>(adaptor.getInput());
  // Success without results would mean a fold in place.
  if (!list || list.empty() || list.size() != getNumResults())
    return failure();
  for (auto [result, entry] : llvm::zip_equal(getResults(), list))
    if (!foldTo(result, entry))
      return failure();
  llvm::append_range(results, list);
  return success();
}

// explode(create(a, b)) -> a, b
// explode(inject(x, 1, b)) -> <unchanged>, b
LogicalResult StructExplodeOp::canonicalize(StructExplodeOp op,
                                            PatternRewriter &rewriter) {
  // Each field takes the oldest value of the chain of what passes it on, so
  // that no use moves with every link below it.
  bool changed = false;
  for (OpResult result : op.getResults())
    if (!result.use_empty() && isPassedOn(result))
      changed |= succeeded(collapseForwarders(result, rewriter));
  return success(changed);
}

/// Up to this many updates of other fields are passed to learn what a read
/// reads, and up to this many wires and casts between two reads, so that each
/// step of a walk from read to read costs constant work.
constexpr unsigned kMaxPassed = 8;

// It passes no more than `kMaxPassed` updates of other fields.
Value hw::getReadValue(StructExtractOp read) {
  Value input = read.getInput();
  uint32_t index = read.getFieldIndex();
  for (unsigned passed = 0; passed <= kMaxPassed; ++passed) {
    if (Value written = getWrittenField(input, index))
      return canReplace(read.getResult(), written) ? written : Value();
    auto update = input.getDefiningOp<StructInjectOp>();
    if (!update)
      return {};
    input = update.getInput();
  }
  return {};
}

/// Returns the value that `value` passes on unchanged as a wire that folds
/// away, or as a cast back to the type that it was cast from, or null.
static Value getPassedOn(Value value) {
  if (auto wire = value.getDefiningOp<WireOp>())
    return isRemovable(wire) ? wire.getInput() : Value();
  auto cast = value.getDefiningOp<BitcastOp>();
  if (!cast)
    return {};
  if (canReplace(value, cast.getInput()))
    return cast.getInput();
  auto inner = cast.getInput().getDefiningOp<BitcastOp>();
  return inner && canReplace(value, inner.getInput()) ? inner.getInput()
                                                      : Value();
}

// extract([1, 2], 1) -> 2
// extract(create(a, b), 1) -> b
// extract(inject(x, f, v), f) -> v
OpFoldResult StructExtractOp::fold(FoldAdaptor adaptor) {
  uint32_t index = getFieldIndex();
  auto list = dyn_cast_if_present<ArrayAttr>(adaptor.getInput());
  if (list && index < list.size())
    return foldTo(getResult(), list[index]);
  // A read that comes out as a value that is passed on in turn takes the
  // oldest of them at once in the pattern.
  Value written = getWrittenField(getInput(), index);
  if (written && isPassedOn(written))
    return {};
  return foldTo(getResult(), written);
}

namespace {

/// The oldest values that reads of fields come out as, following each read to
/// what was written into its field, and that through wires and casts that pass
/// it on and through further reads.
///
/// Along a chain whose links each read back what the link below wrote, met
/// from the newest, a read that folded to the value below would hand its uses
/// on, and they would move again at every step down, as the link below folds
/// in turn. Every read met on the way to the oldest value takes that value at
/// once instead, so that each use moves once. Each value is walked once, as
/// the source of every value on a walk is kept.
class ReadSources {
public:
  /// Returns the oldest value that `value` equals, which has its type.
  Value getSource(Value value) {
    SmallVector<Value> path;
    llvm::SmallDenseSet<Value, 16> onPath;
    Value source = value;
    unsigned numPassed = 0;
    while (true) {
      if (Value known = sources.lookup(source)) {
        source = known;
        break;
      }
      // On a cycle every value equals the one at which it closes.
      if (!onPath.insert(source).second)
        break;
      Value next;
      if (auto read = source.getDefiningOp<StructExtractOp>()) {
        next = getReadValue(read);
        if (next)
          reads.push_back(read);
        numPassed = 0;
      } else if (numPassed++ < kMaxPassed) {
        next = getPassedOn(source);
      }
      if (!next)
        break;
      path.push_back(source);
      source = next;
    }
    for (Value passed : path)
      sources[passed] = source;
    return source;
  }

  /// Walks from `read` if the value that it reads passes on another. A read of
  /// a value that passes on none folds when the driver reaches it, as do the
  /// reads of other chains that the order of the driver's visits serves.
  void walkFrom(StructExtractOp read) {
    Value written = getReadValue(read);
    size_t numReads = reads.size();
    if (written && getSource(read.getResult()) == written)
      reads.truncate(numReads);
  }

  /// Replaces each read walked by its source. Returns whether any was.
  bool replaceReads(PatternRewriter &rewriter) {
    bool changed = false;
    for (StructExtractOp read : reads)
      changed |= succeeded(
          replaceWith(rewriter, read, sources.lookup(read.getResult())));
    reads.clear();
    sources.clear();
    return changed;
  }

private:
  llvm::DenseMap<Value, Value> sources;
  /// The reads walked through, each once.
  SmallVector<StructExtractOp> reads;
};

} // namespace

// extract(inject(x, f, wire(extract(inject(y, f, v), f))), f) -> v, and so for
// every read on the way
//
// The circuit stays the same, as each step passes on the value that it takes.
// The work is constant for each operation walked: each value is walked once
// and each read met is replaced once in one application, each step passes a
// bounded number of operations, and a read replaced is gone, so that no later
// walk passes it again. A walk that meets a value again ends there, as a
// module body may hold cycles.
static LogicalResult readOldestSources(ArrayRef<StructExtractOp> reads,
                                       PatternRewriter &rewriter) {
  ReadSources sources;
  for (StructExtractOp read : reads)
    sources.walkFrom(read);
  return success(sources.replaceReads(rewriter));
}

/// Returns the reads of the field `index` of the updates that `update` leads
/// to through updates of other fields, including those of `update` itself.
///
/// Only an update that takes a struct as its input continues its chain; one
/// that writes it into a field makes another value. Each update has one input,
/// so the only update that the walk can meet again is `update`, at the end of
/// a ring.
static SmallVector<StructExtractOp> getReadsAbove(StructInjectOp update,
                                                  IntegerAttr index) {
  SmallVector<StructExtractOp> reads;
  SmallVector<StructInjectOp> pending = {update};
  while (!pending.empty()) {
    for (OpOperand &use : pending.pop_back_val()->getUses()) {
      if (auto read = dyn_cast<StructExtractOp>(use.getOwner())) {
        if (read.getFieldIndexAttr() == index)
          reads.push_back(read);
      } else if (auto next = getNextInChain<StructInjectOp>(use);
                 next && next != update && next.getFieldIndexAttr() != index) {
        pending.push_back(next);
      }
    }
  }
  return reads;
}

/// Replaces `read` by what `writer`, or the root of the chain where it is
/// null, holds in the field that it reads, unless it reads that already. A new
/// read that would fold at once need not be made.
static void readFrom(PatternRewriter &rewriter, StructExtractOp read,
                     StructInjectOp writer, Value root) {
  if (!writer) {
    if (succeeded(replaceWith(rewriter, read,
                              getWrittenField(root, read.getFieldIndex()))))
      return;
    rewriter.setInsertionPoint(read);
    rewriter.replaceOpWithNewOp<StructExtractOp>(read, read.getType(), root,
                                                 read.getFieldIndexAttr());
    return;
  }
  if (read.getInput() == writer.getResult() ||
      succeeded(replaceWith(rewriter, read, writer.getNewValue())))
    return;
  rewriter.setInsertionPoint(read);
  rewriter.replaceOpWithNewOp<StructExtractOp>(
      read, read.getType(), writer.getResult(), read.getFieldIndexAttr());
}

// extract(inject(inject(x, g, v), f, w), g) -> v, for every field read of one
// value but that of `op`
//
// The reads of one value are rewritten at once, by one walk that ends where
// every field that they read is written, lest each walks the chain again.
static void moveOtherReads(StructExtractOp op, PatternRewriter &rewriter) {
  SmallVector<StructExtractOp> reads;
  llvm::SmallDenseMap<uint32_t, StructInjectOp, 16> writers;
  for (Operation *user : op.getInput().getUsers()) {
    auto read = dyn_cast<StructExtractOp>(user);
    if (!read || read.getFieldIndexAttr() == op.getFieldIndexAttr())
      continue;
    writers.try_emplace(read.getFieldIndex());
    reads.push_back(read);
  }
  if (reads.empty())
    return;
  size_t numUnwritten = writers.size();
  Chain<StructInjectOp> chain(op.getInput(), [&](StructInjectOp update) {
    if (numUnwritten == 0)
      return false;
    auto entry = writers.find(update.getFieldIndex());
    if (entry != writers.end() && !entry->second) {
      entry->second = update;
      --numUnwritten;
    }
    return true;
  });
  bool reachedRoot = numUnwritten != 0 && !chain.isCyclic;
  for (StructExtractOp read : reads) {
    StructInjectOp writer = writers.lookup(read.getFieldIndex());
    if (writer || reachedRoot)
      readFrom(rewriter, read, writer, chain.root);
  }
}

// extract(inject(x, g, v), f) -> extract(x, f)
//
// Every read of the field between the root of the walk and the next update of
// the field reads the same, so all are rewritten at once, lest each walks the
// chain again. A read of a field that is written on the way takes the oldest
// value that it comes out as instead.
LogicalResult StructExtractOp::canonicalize(StructExtractOp op,
                                            PatternRewriter &rewriter) {
  if (getReadValue(op) &&
      succeeded(collapseForwarders(op.getResult(), rewriter)))
    return success();
  Chain<StructInjectOp> others(op.getInput(), [&](StructInjectOp update) {
    return update.getFieldIndexAttr() != op.getFieldIndexAttr();
  });
  if (others.ops.empty() || others.isCyclic)
    return failure();
  moveOtherReads(op, rewriter);
  // `op` is one of the reads, so nothing of it is used once they are rewritten.
  IntegerAttr index = op.getFieldIndexAttr();
  // What was written may be one of the reads, so it is asked for again after
  // each rewrite.
  for (StructExtractOp read : getReadsAbove(others.ops.back(), index))
    readFrom(rewriter, read, /*writer=*/{}, others.root);
  return success();
}

// inject([1, 2], 1, 7) -> [1, 7]
OpFoldResult StructInjectOp::fold(FoldAdaptor adaptor) {
  auto list = dyn_cast_if_present<ArrayAttr>(adaptor.getInput());
  if (!list || !adaptor.getNewValue() || getFieldIndex() >= list.size())
    return {};
  return foldToUpdatedList(getResult(), list, getFieldIndex(),
                           adaptor.getNewValue());
}

namespace {

/// The newest value of each field that a chain of updates writes.
class Writes {
public:
  /// Updates are added from the oldest to the newest.
  void add(StructInjectOp update) {
    values[update.getFieldIndex()] = update.getNewValue();
  }

  size_t size() const { return values.size(); }

  auto inFieldOrder() const {
    SmallVector<std::pair<uint32_t, Value>, 16> sorted(values.begin(),
                                                       values.end());
    llvm::sort(sorted, llvm::less_first());
    return sorted;
  }

private:
  llvm::SmallDenseMap<uint32_t, Value, 32> values;
};

} // namespace

// inject(inject(x, 0, a), 1, b) of 2 -> create(a, b)
static LogicalResult replaceByCreation(StructInjectOp op, const Writes &writes,
                                       PatternRewriter &rewriter) {
  auto fields = getFields<StructType>(op.getType());
  SmallVector<Value> values;
  for (auto [index, value] : writes.inFieldOrder()) {
    // An update takes an alias of the field's type, which a creation does not.
    if (value.getType() != fields[index].type)
      return failure();
    values.push_back(value);
  }
  rewriter.setInsertionPoint(op);
  rewriter.replaceOpWithNewOp<StructCreateOp>(op, op.getType(), values);
  return success();
}

/// The updates that rebuilt the older updates of a chain, by input, field and
/// value, which the rebuilds of newer ones take rather than make them again.
using Rebuilt = llvm::DenseMap<std::tuple<Value, uint32_t, Value>, Value>;

// inject(inject(x, f, a), f, b) -> inject(x, f, b)
static LogicalResult dropOverwritten(StructInjectOp op, Value root,
                                     const Writes &writes, Rebuilt &rebuilt,
                                     PatternRewriter &rewriter) {
  rewriter.setInsertionPoint(op);
  for (auto [index, value] : writes.inFieldOrder()) {
    Value &update = rebuilt[{root, index, value}];
    if (!update)
      update = StructInjectOp::create(rewriter, op.getLoc(), op.getType(), root,
                                      index, value);
    root = update;
  }
  return replaceWith(rewriter, op, root);
}

/// Returns whether an update continues the chain of `op`.
static bool hasNextInChain(StructInjectOp op) {
  return llvm::any_of(op->getUses(), [](OpOperand &use) {
    return bool(getNextInChain<StructInjectOp>(use));
  });
}

/// Up to this many updates are walked to learn whether an update closes a ring.
constexpr size_t kRingLength = 32;

/// Returns whether `op` is on a ring of at most `kRingLength` updates of which
/// it is the only one used more than once. The walk is bounded because the
/// updates below `op` that have one use grow in number as their other users
/// fold, and each update of a chain would walk them all again.
static bool isOnlySharedOnRing(StructInjectOp op) {
  auto update = op.getInput().getDefiningOp<StructInjectOp>();
  for (size_t length = 0; update && length < kRingLength; ++length) {
    if (update == op)
      return true;
    if (!update->hasOneUse())
      return false;
    update = update.getInput().getDefiningOp<StructInjectOp>();
  }
  return false;
}

// The last update of a chain does the work for all of it: it gives every read
// of the chain the oldest value that the read comes out as, and rewrites every
// update of the chain that is also used elsewhere, each as it would be
// rewritten by itself, so that no update walks the chain again. Only on a ring,
// which has no last update, does an update with a successor walk it.
LogicalResult StructInjectOp::canonicalize(StructInjectOp op,
                                           PatternRewriter &rewriter) {
  if (getOnlyNextInChain(op) || (hasNextInChain(op) && !isOnlySharedOnRing(op)))
    return failure();

  Chain<StructInjectOp> chain(op.getResult(),
                              [](StructInjectOp) { return true; });
  ArrayRef<StructInjectOp> updates = chain.ops;
  bool isOnRing = chain.isCyclic && chain.root == op.getResult();
  // A ring that the chain only leads into would still be there after the
  // rewrite, so its updates do not count, and their writes only count towards
  // writing every field.
  ArrayRef<StructInjectOp> ring;
  if (chain.isCyclic && !isOnRing) {
    const auto *entry = llvm::find_if(updates, [&](StructInjectOp update) {
      return update.getResult() == chain.root;
    });
    ring = updates.drop_front(entry - updates.begin());
    updates = updates.take_front(entry - updates.begin());
  }

  // The reads of the chain move first, lest the updates that only they use
  // are rebuilt.
  SmallVector<StructExtractOp> reads;
  for (StructInjectOp update : chain.ops)
    for (Operation *user : update->getUsers())
      if (auto read = dyn_cast<StructExtractOp>(user))
        reads.push_back(read);
  bool changed = succeeded(readOldestSources(reads, rewriter));

  size_t numFields = getFields<StructType>(op.getType()).size();
  Writes all;
  for (StructInjectOp update : llvm::reverse(ring))
    all.add(update);
  Writes written;
  Rebuilt rebuilt;
  for (auto [count, update] : llvm::enumerate(llvm::reverse(updates))) {
    all.add(update);
    written.add(update);
    // Another update on a ring that `op` is on walks a different chain.
    if (update != op && (isOnRing || getOnlyNextInChain(update)))
      continue;
    // A creation that a value of an alias type refuses leaves the rebuild.
    if (all.size() == numFields &&
        succeeded(replaceByCreation(update, all, rewriter)))
      changed = true;
    else if (written.size() <= count)
      changed |= succeeded(
          dropOverwritten(update, chain.root, written, rebuilt, rewriter));
  }
  return success(changed);
}
