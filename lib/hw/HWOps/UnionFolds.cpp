// The pattern of `hw.union_extract`.

#include "FieldOps.h"
#include "Rewriting.h"

using namespace mlir;
using namespace sarnic::hw;

// extract(create(f, x), g) at the offset of f -> x
static LogicalResult readCreation(UnionExtractOp op, UnionCreateOp create,
                                  PatternRewriter &rewriter) {
  auto fields = getFields<UnionType>(create.getType());
  if (fields[create.getFieldIndex()].offset !=
      fields[op.getFieldIndex()].offset)
    return failure();
  return replaceWith(rewriter, op, create.getInput());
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
  if (auto create = op.getInput().getDefiningOp<UnionCreateOp>())
    return readCreation(op, create, rewriter);
  if (auto cast = op.getInput().getDefiningOp<BitcastOp>())
    return readCast(op, cast, rewriter);
  return failure();
}
