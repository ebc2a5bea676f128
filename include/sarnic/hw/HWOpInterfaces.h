#ifndef SARNIC_HW_HWOPINTERFACES_H
#define SARNIC_HW_HWOPINTERFACES_H

#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/SymbolTable.h"
#include "sarnic/hw/InnerSymbolTable.h"
#include "sarnic/hw/PortInfo.h"
#include "sarnic/support/Emittable.h"
#include "sarnic/support/InstanceGraphInterfaces.h"

namespace sarnic::hw {

class InnerSymbolOpInterface;

/// Checks that `symbol` gives distinct names to distinct fields of `type`. With
/// a null `type` it may only name the whole, once.
mlir::LogicalResult
verifyInnerSymAttr(InnerSymAttr symbol, mlir::Type type,
                   llvm::function_ref<mlir::InFlightDiagnostic()> emitError);

/// Checks the inner symbol of `op`, if it has one, against its target.
mlir::LogicalResult verifyInnerSymOp(InnerSymbolOpInterface op);

/// Checks the inner symbol of each port of `op`, if it has ports.
mlir::LogicalResult verifyPortInnerSymsIfPortList(mlir::Operation *op);

/// Returns the function type of an instance, a module or a function-like
/// operation. `op` must be one of them.
mlir::FunctionType getModuleType(mlir::Operation *op);

/// The bodies of the interfaces' default methods. `all` holds an entry for each
/// port of `type`; a dictionary that is missing from it reads as empty.
namespace detail {

/// Returns the dictionaries of the input side, or else of the outputs.
llvm::SmallVector<mlir::Attribute>
selectPortAttrs(ModuleType type, llvm::ArrayRef<mlir::Attribute> all,
                bool inputs);

/// The same for locations.
llvm::SmallVector<mlir::Location>
selectPortLocs(ModuleType type, llvm::ArrayRef<mlir::Location> all,
               bool inputs);

/// Returns `all` with the dictionaries of one side replaced by `side`.
llvm::SmallVector<mlir::Attribute>
mergePortAttrs(ModuleType type, llvm::ArrayRef<mlir::Attribute> all,
               llvm::ArrayRef<mlir::Attribute> side, bool inputs);

/// Returns `all` with one attribute of one port changed, or nothing if it has
/// that value already.
std::optional<llvm::SmallVector<mlir::Attribute>>
updatePortAttr(ModuleType type, llvm::ArrayRef<mlir::Attribute> all,
               size_t portId, mlir::StringAttr name, mlir::Attribute value);

/// Returns the reference to the inner symbol of `op`, or null if it has none or
/// stands in no inner symbol table.
InnerRefAttr getInnerRef(mlir::Operation *op);

/// Refuses an empty symbol name of `op`.
mlir::LogicalResult verifyNonEmptySymbolName(mlir::Operation *op);

} // namespace detail

/// Marks a symbol whose name must not be empty: MLIR prints an empty one as
/// text that does not read back.
template <typename ConcreteOp>
class NonEmptySymbolName
    : public mlir::OpTrait::TraitBase<ConcreteOp, NonEmptySymbolName> {
public:
  static mlir::LogicalResult verifyTrait(mlir::Operation *op) {
    return detail::verifyNonEmptySymbolName(op);
  }
};
} // namespace sarnic::hw

/// Returns the function type of a module or a function-like operation. `op`
/// must be one of them.
mlir::FunctionType getHWModuleOpType(mlir::Operation *op);

#include "sarnic/hw/HWOpInterfaces.h.inc"

#endif // SARNIC_HW_HWOPINTERFACES_H
