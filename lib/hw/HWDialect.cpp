#include "sarnic/hw/HWDialect.h"

#include "sarnic/hw/HWOps.h"

using namespace mlir;
using namespace sarnic::hw;

#include "sarnic/hw/HWDialect.cpp.inc"

namespace {

struct HWOpAsmDialectInterface : OpAsmDialectInterface {
  using OpAsmDialectInterface::OpAsmDialectInterface;
};

} // namespace

void HWDialect::initialize() {
  registerTypes();
  registerAttributes();
  addOperations<
#define GET_OP_LIST
#include "sarnic/hw/HWOps.cpp.inc"
      >();
  addInterfaces<HWOpAsmDialectInterface>();
}
