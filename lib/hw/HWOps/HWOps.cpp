// The generated operation classes.

#include "sarnic/hw/HWOps.h"

#include "ModulePorts.h"
#include "OpSyntax.h"
#include "mlir/IR/PatternMatch.h"
#include "sarnic/hw/ModuleImplementation.h"
#include "llvm/ADT/SmallVectorExtras.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

#define GET_OP_CLASSES
#include "sarnic/hw/HWOps.cpp.inc"
