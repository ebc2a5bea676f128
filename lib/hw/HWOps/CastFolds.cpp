#include "Forwarders.h"
#include "Rewriting.h"

using namespace mlir;
using namespace sarnic::hw;

// bitcast(x) : (t) -> t  ->  x
OpFoldResult BitcastOp::fold(FoldAdaptor) {
  // A chain of what passes a value on collapses at once.
  if (isPassedOn(getInput()))
    return {};
  return foldTo(getResult(), getInput());
}

// The chain of what passes a value on that produces the cast collapses at
// once.
LogicalResult BitcastOp::canonicalize(BitcastOp op, PatternRewriter &rewriter) {
  return collapseForwarders(op.getResult(), rewriter);
}
