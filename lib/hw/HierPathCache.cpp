/*
 * Shares one private HierPathOp among all requests for the same path, adding the location of each
 * later request to it.
 */
#include "sarnic/hw/HierPathCache.h"

using namespace mlir;
using namespace sarnic::hw;

static Location appendLoc(Location current, Location added) {
  SmallVector<Location> locs = {current};
  // The parts of a fused location are extended directly, which keeps the list flat.
  if (auto fused = dyn_cast<FusedLoc>(current))
    locs.assign(fused.getLocations());
  locs.push_back(added);
  return FusedLoc::get(added.getContext(), locs);
}

HierPathOp HierPathCache::getOrCreatePath(ArrayAttr path, Location loc,
                                          OpBuilder::InsertPoint &insertPoint,
                                          StringRef nameHint) {
  // A reference to the map's slot: null marks a new path, and the assignment below fills the
  // entry.
  HierPathOp &op = paths[path];
  if (op) {
    op->setLoc(appendLoc(op.getLoc(), loc));
    return op;
  }

  OpBuilder builder(path.getContext());
  builder.restoreInsertionPoint(insertPoint);
  op = HierPathOp::create(builder, loc, names->newName(nameHint), path);
  op.setPrivate();
  insertPoint = builder.saveInsertionPoint();
  return op;
}
