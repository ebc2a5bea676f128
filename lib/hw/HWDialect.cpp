#include "sarnic/hw/HWDialect.h"

#include "mlir/IR/OpImplementation.h"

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
  addInterfaces<HWOpAsmDialectInterface>();
}
