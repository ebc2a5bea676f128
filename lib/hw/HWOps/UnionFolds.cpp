// The pattern of `hw.union_extract`.

#include "FieldOps.h"
#include "Forwarders.h"
#include "Rewriting.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

Value hw::getReadValue(UnionExtractOp read) {
  auto create = read.getInput().getDefiningOp<UnionCreateOp>();
  if (!create)
    return {};
  auto fields = getFields<UnionType>(create.getType());
  if (fields[create.getFieldIndex()].offset !=
      fields[read.getFieldIndex()].offset)
    return {};
  Value written = create.getInput();
  return canReplace(read.getResult(), written) ? written : Value();
}

// extract(bitcast(x), f) of all bits -> bitcast(x)
static LogicalResult readCast(UnionExtractOp op, BitcastOp cast,
                              PatternRewriter &rewriter) {
  Value bits = cast.getInput();
  if (bits == op.getResult() ||
      getBitWidth(bits.getType()) != getBitWidth(op.getType()))
    return failure();
  Location loc = rewriter.getFusedLoc({cast.getLoc(), op.getLoc()});
  return replaceWith(rewriter, op,
                     rewriter.createOrFold<BitcastOp>(loc, op.getType(), bits));
}

LogicalResult UnionExtractOp::canonicalize(UnionExtractOp op,
                                           PatternRewriter &rewriter) {
  // extract(create(f, x), g) at the offset of f -> x, with the chain of what
  // passes a value on that it lies in
  if (op.getInput().getDefiningOp<UnionCreateOp>())
    return collapseForwarders(op.getResult(), rewriter);
  if (auto cast = op.getInput().getDefiningOp<BitcastOp>())
    return readCast(op, cast, rewriter);
  return failure();
}
