#ifndef SARNIC_HW_HWOPS_H
#define SARNIC_HW_HWOPS_H

#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/RegionKindInterface.h"
#include "mlir/Interfaces/ControlFlowInterfaces.h"
#include "mlir/Interfaces/InferIntRangeInterface.h"
#include "mlir/Interfaces/InferTypeOpInterface.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"
#include "sarnic/hw/HWOpInterfaces.h"
#include "sarnic/support/Naming.h"
#include "sarnic/support/RegionTraits.h"

namespace sarnic::hw {

/// Fills the body of a new module. It must set every output.
using HWModuleBuilder =
    llvm::function_ref<void(mlir::OpBuilder &, HWModulePortAccessor &)>;

/// Returns whether `op` is module-like or an `hw.instance`.
bool isAnyModuleOrInstance(mlir::Operation *op);

/// Returns the "verilogName" of `module`, else its symbol name, else null.
mlir::StringAttr getVerilogModuleNameAttr(mlir::Operation *module);

} // namespace sarnic::hw

#define GET_OP_CLASSES
#include "sarnic/hw/HWOps.h.inc"

#endif // SARNIC_HW_HWOPS_H
