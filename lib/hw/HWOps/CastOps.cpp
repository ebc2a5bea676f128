/*
 * Rejects a bitcast whose input and result differ in total bit width.
 */
#include "sarnic/hw/HWOps.h"

using namespace mlir;
using namespace sarnic::hw;

LogicalResult BitcastOp::verify() {
  if (getBitWidth(getInput().getType()) != getBitWidth(getType()))
    return emitOpError("Bitwidth of input must match result");
  return success();
}
