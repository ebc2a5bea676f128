#ifndef SARNIC_SUPPORT_INSTANCEGRAPHINTERFACES_TD
#define SARNIC_SUPPORT_INSTANCEGRAPHINTERFACES_TD

include "mlir/IR/OpBase.td"

def InstanceGraphModuleOpInterface : OpInterface<"ModuleOpInterface"> {
  let cppNamespace = "::sarnic::igraph";
  let description = [{
    An operation that can be instantiated, and so is a node of the instance
    graph. By default its name is its symbol name.

    Example: `hw.module`.
  }];

  let methods = [
    InterfaceMethod<"Returns the name of the module.",
      "::llvm::StringRef", "getModuleName", (ins), "", [{
        return $_op.getModuleNameAttr().getValue();
      }]>,
    InterfaceMethod<"Returns the name of the module.",
      "::mlir::StringAttr", "getModuleNameAttr", (ins), "", [{
        return ::mlir::SymbolTable::getSymbolName($_op);
      }]>
  ];
}

def InstanceGraphInstanceOpInterface : OpInterface<"InstanceOpInterface"> {
  let cppNamespace = "::sarnic::igraph";
  let description = [{
    An operation that instantiates one of a non-empty list of modules, and so
    is an edge of the instance graph to each of them.

    Example: `hw.instance`, whose list holds one module.
  }];

  let methods = [
    InterfaceMethod<"Returns the name of the instance.",
      "::llvm::StringRef", "getInstanceName">,
    InterfaceMethod<"Returns the name of the instance.",
      "::mlir::StringAttr", "getInstanceNameAttr">,
    InterfaceMethod<"Returns the names of the modules referred to.",
      "::llvm::SmallVector<::llvm::StringRef, 1>", "getReferencedModuleNames",
      (ins), "", [{
        ::mlir::ArrayAttr names = $_op.getReferencedModuleNamesAttr();
        return ::llvm::to_vector<1>(names.getAsValueRange<::mlir::StringAttr>());
      }]>,
    InterfaceMethod<"Returns those names as an array of string attributes.",
      "::mlir::ArrayAttr", "getReferencedModuleNamesAttr">
  ];

  let verify = [{
    ::mlir::ArrayAttr names =
        ::llvm::cast<ConcreteOp>($_op).getReferencedModuleNamesAttr();
    if (!names || names.empty())
      return $_op->emitOpError("expected a non-empty list of referenced modules");
    return ::mlir::success();
  }];
}

#endif // SARNIC_SUPPORT_INSTANCEGRAPHINTERFACES_TD
