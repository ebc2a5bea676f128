#ifndef SARNIC_HW_CUSTOMDIRECTIVEIMPL_H
#define SARNIC_HW_CUSTOMDIRECTIVEIMPL_H

#include "mlir/IR/OpImplementation.h"

// Custom directives for the labelled lists of modules and instances. Names are
// arrays of string attributes and parameters arrays of `hw::ParamDeclAttr`.
namespace sarnic {

/// `(name: %operand: type, ...)`
mlir::ParseResult parseInputPortList(
    mlir::OpAsmParser &parser,
    llvm::SmallVectorImpl<mlir::OpAsmParser::UnresolvedOperand> &inputs,
    llvm::SmallVectorImpl<mlir::Type> &inputTypes, mlir::ArrayAttr &inputNames);
void printInputPortList(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                        mlir::ValueRange inputs, mlir::TypeRange inputTypes,
                        mlir::ArrayAttr inputNames);

/// `(name: type, ...)`
mlir::ParseResult
parseOutputPortList(mlir::OpAsmParser &parser,
                    llvm::SmallVectorImpl<mlir::Type> &resultTypes,
                    mlir::ArrayAttr &resultNames);
void printOutputPortList(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                         mlir::TypeRange resultTypes,
                         mlir::ArrayAttr resultNames);

/// `<name: type = value, name: type, ...>`, or nothing for the empty array.
mlir::ParseResult parseOptionalParameterList(mlir::OpAsmParser &parser,
                                             mlir::ArrayAttr &parameters);
void printOptionalParameterList(mlir::OpAsmPrinter &printer,
                                mlir::Operation *op,
                                mlir::ArrayAttr parameters);

} // namespace sarnic

#endif // SARNIC_HW_CUSTOMDIRECTIVEIMPL_H
