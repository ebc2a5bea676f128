#include "Rewriting.h"
#include "sarnic/hw/HWOps.h"

using namespace mlir;
using namespace sarnic::hw;

// bitcast(x) : (t) -> t  ->  x
OpFoldResult BitcastOp::fold(FoldAdaptor) {
  return foldTo(getResult(), getInput());
}

// bitcast(bitcast(x)) -> bitcast(x)
//
// The whole chain collapses at once, so that it is walked once in whatever
// order its casts are visited. A ring collapses onto the cast at which it is
// entered.
LogicalResult BitcastOp::canonicalize(BitcastOp op, PatternRewriter &rewriter) {
  Chain<BitcastOp> chain(op.getResult(), [](BitcastOp) { return true; });
  bool changed = false;
  for (BitcastOp cast : llvm::reverse(chain.ops)) {
    if (cast.getInput() == chain.root || cast.getResult() == chain.root)
      continue;
    rewriter.setInsertionPoint(cast);
    rewriter.replaceOp(cast, rewriter.createOrFold<BitcastOp>(
                                 cast.getLoc(), cast.getType(), chain.root));
    changed = true;
  }
  return success(changed);
}
