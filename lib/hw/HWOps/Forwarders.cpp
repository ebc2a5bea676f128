// Chains of operations that pass a value on, which collapse at once.

#include "Forwarders.h"
#include "FieldOps.h"
#include "Rewriting.h"
#include "sarnic/support/Naming.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

bool hw::isForwarder(Operation *op) {
  if (auto wire = dyn_cast_or_null<WireOp>(op))
    return isRemovable(wire);
  return isa_and_present<BitcastOp>(op);
}

Value hw::getPassedOnValue(Value value) {
  Operation *op = value.getDefiningOp();
  if (isForwarder(op))
    return op->getOperand(0);
  if (auto slice = dyn_cast_or_null<ArraySliceOp>(op))
    return canReplace(value, slice.getInput()) ? slice.getInput() : Value();
  if (auto concat = dyn_cast_or_null<ArrayConcatOp>(op))
    return concat.getInputs().size() == 1 &&
                   canReplace(value, concat.getInputs().front())
               ? concat.getInputs().front()
               : Value();
  if (auto read = dyn_cast_or_null<ArrayGetOp>(op))
    return getReadValue(read);
  if (auto read = dyn_cast_or_null<StructExtractOp>(op))
    return getReadValue(read);
  if (auto read = dyn_cast_or_null<UnionExtractOp>(op))
    return getReadValue(read);
  if (auto explode = dyn_cast_or_null<StructExplodeOp>(op)) {
    Value written = getWrittenField(explode.getInput(),
                                    cast<OpResult>(value).getResultNumber());
    return canReplace(value, written) ? written : Value();
  }
  return {};
}

// wire(bitcast(extract(create(slice(wire(bitcast(x))))))) -> bitcast(x)
//
// The whole chain collapses at once, so that it is walked once in whatever
// order its operations are visited, and each use moves once: folding one
// operation at a time, newest first, would hand the uses gathered so far on to
// the next. Each is replaced by the oldest value of its type in the chain, and
// a cast of a type that comes first stays, as a cast of the root. A ring
// collapses onto the operation at which it is entered.
LogicalResult hw::collapseForwarders(Value value, PatternRewriter &rewriter) {
  SmallVector<Value, 16> chain;
  llvm::SmallDenseSet<Value, 16> seen;
  Value root = value;
  for (Value next = getPassedOnValue(root); next && seen.insert(root).second;
       next = getPassedOnValue(root)) {
    chain.push_back(root);
    root = next;
  }

  bool changed = false;
  llvm::SmallDenseMap<Type, Value, 4> oldest = {{root.getType(), root}};
  SmallPtrSet<Operation *, 4> named;
  for (Value result : llvm::reverse(chain)) {
    Operation *op = result.getDefiningOp();
    if (result == root)
      continue;
    auto [found, isFirst] = oldest.try_emplace(result.getType(), result);
    if (isFirst) {
      // Only a cast changes the type.
      if (isa<BitcastOp>(op) && op->getOperand(0) != root) {
        rewriter.modifyOpInPlace(op, [&] { op->setOperand(0, root); });
        changed = true;
      }
      continue;
    }
    // A wire that is named passes its name to what it reads, the oldest first.
    // One that is not takes its hint with it, as its fold would.
    auto wire = dyn_cast<WireOp>(op);
    Operation *producer = found->second.getDefiningOp();
    if (wire && wire.getNameAttr() && producer && named.insert(producer).second)
      if (StringAttr name = chooseName(wire, producer))
        rewriter.modifyOpInPlace(
            producer, [&] { producer->setAttr(kNameHintAttrName, name); });
    // The other results of an explosion stay as they are.
    if (op->getNumResults() != 1) {
      changed |= !result.use_empty();
      rewriter.replaceAllUsesWith(result, found->second);
      continue;
    }
    rewriter.replaceOp(op, found->second);
    changed = true;
  }
  return success(changed);
}
