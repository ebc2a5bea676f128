#include "Forwarders.h"
#include "Rewriting.h"

using namespace mlir;
using namespace sarnic::hw;

// bitcast(x) : (t) -> t  ->  x
OpFoldResult BitcastOp::fold(FoldAdaptor) {
  // A chain collapses at once.
  if (isForwarder(getInput().getDefiningOp()))
    return {};
  return foldTo(getResult(), getInput());
}

// The chain of wires and casts that produces the cast collapses at once.
LogicalResult BitcastOp::canonicalize(BitcastOp op, PatternRewriter &rewriter) {
  return collapseForwarders(op.getResult(), rewriter);
}
