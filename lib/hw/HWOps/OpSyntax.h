#ifndef SARNIC_LIB_HW_HWOPS_OPSYNTAX_H
#define SARNIC_LIB_HW_HWOPS_OPSYNTAX_H

// The custom directives of the generated parsers and printers of operations,
// and what the hand-written ones share.

#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/SymbolTable.h"

namespace sarnic::hw {

class InnerSymAttr;

/// `sym` and an inner symbol, if they follow. MLIR gives a symbol written in
/// full the type behind it: that type is read again into `type`, or refused if
/// `type` is null, where the syntax has none.
mlir::ParseResult parseOptionalInnerSym(mlir::OpAsmParser &parser,
                                        InnerSymAttr &sym, mlir::Type *type);

/// `type = value`, the value being read with that type.
mlir::ParseResult parseParamValue(mlir::OpAsmParser &parser,
                                  mlir::Attribute &value, mlir::Type &type);
void printParamValue(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                     mlir::Attribute value, mlir::Type type);

/// The types of the inputs, from which that of the result follows.
mlir::ParseResult
parseArrayConcatTypes(mlir::OpAsmParser &parser,
                      llvm::SmallVectorImpl<mlir::Type> &inputTypes,
                      mlir::Type &resultType);
void printArrayConcatTypes(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                           mlir::TypeRange inputTypes, mlir::Type resultType);

/// The type of the input, from which that of the index follows.
mlir::ParseResult parseSliceTypes(mlir::OpAsmParser &parser,
                                  mlir::Type &inputType, mlir::Type &indexType);
void printSliceTypes(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                     mlir::Type inputType, mlir::Type indexType);

/// Checks the optional inherent attributes of an `OpT` that were given in its
/// attribute dictionary, which starts at `loc`. One of the wrong kind would
/// otherwise just vanish. The error reads as the verifier's does: the parser's
/// own errors would name the operation a second time.
template <typename OpT>
mlir::ParseResult verifyParsedAttrs(mlir::OpAsmParser &parser,
                                    mlir::OperationState &state,
                                    llvm::SMLoc loc) {
  return OpT::verifyInherentAttrs(state.name, state.attributes, [&] {
    return mlir::emitError(parser.getEncodedSourceLoc(loc))
           << "'" << OpT::getOperationName() << "' op ";
  });
}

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

/// Prints `{attrs} : type` with the discardable attributes of `op`.
inline void printAttrsAndType(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                              mlir::Type type) {
  printDiscardableAttrs(printer, op);
  printer << " : " << type;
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
