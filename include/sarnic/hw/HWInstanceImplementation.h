#ifndef SARNIC_HW_HWINSTANCEIMPLEMENTATION_H
#define SARNIC_HW_HWINSTANCEIMPLEMENTATION_H

#include "mlir/IR/OpImplementation.h"
#include "sarnic/hw/HWOpInterfaces.h"

/// The checks and the naming of instances, for any instance-like operation.
/// Names are arrays of string attributes and parameters arrays of
/// `ParamDeclAttr`. Every check stops at its first error.
namespace sarnic::hw::instance_like_impl {

using hw::EmitErrorFn;

/// Looks `moduleName` up from `instance` into `module` and checks that it is
/// module-like.
mlir::LogicalResult verifyReferencedModule(
    mlir::Operation *instance, mlir::SymbolTableCollection &symbolTable,
    mlir::FlatSymbolRefAttr moduleName, mlir::Operation *&module);

/// Appends each of `types`, evaluated with `parameters`, to `resolvedTypes`.
mlir::LogicalResult
resolveParametricTypes(mlir::Location loc, mlir::ArrayAttr parameters,
                       llvm::ArrayRef<mlir::Type> types,
                       llvm::SmallVectorImpl<mlir::Type> &resolvedTypes,
                       const EmitErrorFn &emitError);

/// Compare one side of an instance with that side of its module.
mlir::LogicalResult verifyInputs(mlir::ArrayAttr names,
                                 mlir::ArrayAttr moduleNames,
                                 mlir::TypeRange types,
                                 mlir::TypeRange moduleTypes,
                                 const EmitErrorFn &emitError);
mlir::LogicalResult verifyOutputs(mlir::ArrayAttr names,
                                  mlir::ArrayAttr moduleNames,
                                  mlir::TypeRange types,
                                  mlir::TypeRange moduleTypes,
                                  const EmitErrorFn &emitError);

/// Checks that `parameters` gives a value to each of `moduleParameters`, whose
/// types resolve to `resolvedTypes`.
mlir::LogicalResult verifyParameters(mlir::ArrayAttr parameters,
                                     mlir::ArrayAttr moduleParameters,
                                     llvm::ArrayRef<mlir::Type> resolvedTypes,
                                     const EmitErrorFn &emitError);

/// All of the above. With null `parameters` no type is resolved and no
/// parameter is checked.
mlir::LogicalResult verifyInstanceOfHWModule(
    mlir::Operation *instance, mlir::FlatSymbolRefAttr moduleName,
    mlir::ValueRange inputs, mlir::TypeRange resultTypes,
    mlir::ArrayAttr argNames, mlir::ArrayAttr resultNames,
    mlir::ArrayAttr parameters, mlir::SymbolTableCollection &symbolTable);

/// Checks the values in `parameters` against `moduleParameters`, those of the
/// module that contains the instance.
mlir::LogicalResult verifyParameterStructure(mlir::ArrayAttr parameters,
                                             mlir::ArrayAttr moduleParameters,
                                             const EmitErrorFn &emitError);

/// Returns an entry of `names`, which may be null, or null if there is none.
mlir::StringAttr getName(mlir::ArrayAttr names, size_t index);

/// Returns `names` with an entry, which must exist, replaced.
mlir::ArrayAttr updateName(mlir::ArrayAttr names, size_t index,
                           mlir::StringAttr name);

/// Names each result `instance.port`, or `instance.index` for an unnamed port.
void getAsmResultNames(mlir::OpAsmSetValueNameFn setName,
                       llvm::StringRef instanceName,
                       mlir::ArrayAttr resultNames, mlir::ValueRange results);

/// Returns the inputs and then the outputs of `instance`, named by "argNames"
/// and "resultNames" and located by "argLocs" and "resultLocs".
llvm::SmallVector<PortInfo> getPortList(mlir::Operation *instance);

} // namespace sarnic::hw::instance_like_impl

#endif // SARNIC_HW_HWINSTANCEIMPLEMENTATION_H
