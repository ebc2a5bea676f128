#include "Forwarders.h"
#include "Rewriting.h"
#include "sarnic/hw/HWOps.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

static bool hasAdditionalAttributes(WireOp op, ArrayRef<StringRef> allowed) {
  return llvm::any_of(op->getRawDictionaryAttrs(), [&](NamedAttribute attr) {
    return !llvm::is_contained(allowed, attr.getName().getValue());
  });
}

bool hw::isRemovable(WireOp op) {
  return !op.getInnerSymAttr() &&
         !hasAdditionalAttributes(op, kNameHintAttrName) &&
         canReplace(op.getResult(), op.getInput());
}

// wire(x) -> x
OpFoldResult WireOp::fold(FoldAdaptor) {
  // A chain of what passes a value on collapses at once.
  if (getNameAttr() || !isRemovable(*this) || isPassedOn(getInput()))
    return {};
  return getInput();
}

// wire(x) name "n" -> x {sv.namehint = "n"}
LogicalResult WireOp::canonicalize(WireOp op, PatternRewriter &rewriter) {
  if (!isRemovable(op))
    return failure();
  return collapseForwarders(op.getResult(), rewriter);
}
