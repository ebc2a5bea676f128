#ifndef SARNIC_LIB_HW_HWOPS_OPSYNTAX_H
#define SARNIC_LIB_HW_HWOPS_OPSYNTAX_H

// What the hand-written parsers and printers of operations share.

#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/SymbolTable.h"

namespace sarnic::hw {

/// Stores the inherent attributes that the syntax of an `OpT` gave. If an
/// attribute dictionary was read they join it, so that MLIR reports a name that
/// is given twice; otherwise no dictionary needs to be made at all.
template <typename OpT>
void setParsedProperties(mlir::OperationState &state,
                         const typename OpT::Properties &parsed) {
  if (state.attributes.empty())
    state.getOrAddProperties<typename OpT::Properties>() = parsed;
  else
    OpT::populateInherentAttrs(state.getContext(), parsed, state.attributes);
}

/// Prints the discardable attributes of `op` as an optional dictionary.
inline void printDiscardableAttrs(mlir::OpAsmPrinter &printer,
                                  mlir::Operation *op,
                                  llvm::ArrayRef<llvm::StringRef> elided = {}) {
  printer.printOptionalAttrDict(op->getRawDictionaryAttrs().getValue(), elided);
}

/// Prints the visibility of the symbol `op`, if it has one, and its name.
inline void printVisibilityAndName(mlir::OpAsmPrinter &printer,
                                   mlir::Operation *op, llvm::StringRef name) {
  printer << ' ';
  if (auto visibility = op->getAttrOfType<mlir::StringAttr>(
          mlir::SymbolTable::getVisibilityAttrName()))
    printer << visibility.getValue() << ' ';
  printer.printSymbolName(name);
}

} // namespace sarnic::hw

#endif // SARNIC_LIB_HW_HWOPS_OPSYNTAX_H
