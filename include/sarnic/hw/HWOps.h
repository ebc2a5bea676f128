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
#include "sarnic/hw/HWSymbolCache.h"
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

/// Creates the `hw.constant`, `hw.aggregate_constant` or, inside a module,
/// `hw.param.value` for `value` and `type`. Returns null if none is suitable.
mlir::Operation *materializeConstant(mlir::OpBuilder &builder,
                                     mlir::Attribute value, mlir::Type type,
                                     mlir::Location loc);

/// Returns whether `index` has the width that reads an element of `array`,
/// which must be of an array type or an alias of one.
bool isValidIndexBitWidth(mlir::Value index, mlir::Value array);

/// Returns whether `base` and `index` are `hw.constant`s and `index` is `base`
/// plus `offset`, without wrapping around.
bool isOffset(mlir::Value base, mlir::Value index, uint64_t offset);

/// Returns whether `op` is one of this dialect's combinational operations or
/// belongs to the dialect `comb`.
bool isCombinational(mlir::Operation *op);

} // namespace sarnic::hw

#define GET_OP_CLASSES
#include "sarnic/hw/HWOps.h.inc"

#endif // SARNIC_HW_HWOPS_H
