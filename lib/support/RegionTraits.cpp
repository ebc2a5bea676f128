/*
 * Climbs from an operation through its ancestors until the nearest one with either region trait
 * decides, `NonProceduralRegion` winning over both.
 */
#include "sarnic/support/RegionTraits.h"

using namespace mlir;

LogicalResult sarnic::verifyNotInProceduralRegion(Operation *op) {
  for (Operation *parent = op->getParentOp();
       parent && !parent->hasTrait<NonProceduralRegion>();
       parent = parent->getParentOp())
    if (parent->hasTrait<ProceduralRegion>())
      return op->emitOpError("must not be in a procedural region");
  return success();
}
