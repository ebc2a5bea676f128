#ifndef SARNIC_HW_MODULEIMPLEMENTATION_H
#define SARNIC_HW_MODULEIMPLEMENTATION_H

#include "mlir/IR/OpImplementation.h"
#include "sarnic/hw/HWOpInterfaces.h"

/// The syntax of module signatures, for any module-like operation.
namespace sarnic::hw::module_like_impl {

/// A parsed port. For an input-side port the base describes its body argument.
struct PortParse : mlir::OpAsmParser::Argument {
  ModulePort::Direction direction = ModulePort::Input;
  std::string rawName;
};

/// Parses `(in %a : i1, inout %b "name" : i1, out y : i1 {attrs} loc(...))`.
/// Every port gets a dictionary and a location.
mlir::ParseResult parseModuleSignature(mlir::OpAsmParser &parser,
                                       llvm::SmallVectorImpl<PortParse> &ports,
                                       mlir::TypeAttr &moduleType);

/// Prints the ports of `module` in that syntax.
void printModuleSignatureNew(mlir::OpAsmPrinter &printer, HWModuleLike module);

/// The same from the pieces. `body` may have no block, and `portAttrs` and
/// `portLocs` may be empty.
void printModuleSignatureNew(mlir::OpAsmPrinter &printer, mlir::Region &body,
                             ModuleType type,
                             llvm::ArrayRef<mlir::Attribute> portAttrs,
                             llvm::ArrayRef<mlir::Location> portLocs);

/// Names the arguments of `region`, the body of a module, after their ports.
void getAsmBlockArgumentNamesImpl(mlir::Region &region,
                                  mlir::OpAsmSetValueNameFn setName);

/// Parses the function-style signature `(%a: i1 {attrs}) -> (y: i1 {attrs})`
/// into a function type and the lists given. `isVariadic` is never set.
mlir::ParseResult parseModuleFunctionSignature(
    mlir::OpAsmParser &parser, bool &isVariadic,
    llvm::SmallVectorImpl<mlir::OpAsmParser::Argument> &args,
    llvm::SmallVectorImpl<mlir::Attribute> &argNames,
    llvm::SmallVectorImpl<mlir::Attribute> &argLocs,
    llvm::SmallVectorImpl<mlir::Attribute> &resultNames,
    llvm::SmallVectorImpl<mlir::DictionaryAttr> &resultAttrs,
    llvm::SmallVectorImpl<mlir::Attribute> &resultLocs, mlir::TypeAttr &type);

/// Prints the function-style signature of `op`, which is module-like or keeps
/// its names in "argNames" and "resultNames". Sets `needArgNamesAttr` if the
/// SSA name of an argument is not its name.
void printModuleSignature(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                          llvm::ArrayRef<mlir::Type> argTypes, bool isVariadic,
                          llvm::ArrayRef<mlir::Type> resultTypes,
                          bool &needArgNamesAttr);

} // namespace sarnic::hw::module_like_impl

#endif // SARNIC_HW_MODULEIMPLEMENTATION_H
