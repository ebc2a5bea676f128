#ifndef SARNIC_HW_INSTANCEOPS_TD
#define SARNIC_HW_INSTANCEOPS_TD

include "hw/HWConstraints.td"
include "hw/HWOpInterfaces.td"
include "mlir/IR/OpAsmInterface.td"

def InstanceOp : HWOp<"instance", [
    HWInstanceLike, DeclareOpInterfaceMethods<SymbolUserOpInterface>,
    DeclareOpInterfaceMethods<PortList>,
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>,
    InnerSymbolOpInterface]> {
  let summary = "Instance of a module";
  let description = [{
    Places one copy of a module. The operands feed its input-side ports and the
    results are its outputs, each labelled with the port's name. The instance
    gives every parameter of the module a value, in the module's order, and its
    types are the port types with those values substituted. A reference or a
    constant takes the type of the size or width that it stands in, where that
    keeps its number, but an expression keeps its own type and wraps at its
    width, so a module writes an expression that it passes on with its type:
    `!hw.int<(#hw.param.expr.mul<#hw.param.decl.ref<"Q">, 2> : i8)>`.

    Example:

    ```mlir
    %sum = hw.instance "u1" sym @u1 @Adder<WIDTH: i32 = 8>(a: %x: i8, b: %y: i8)
        -> (sum: i8)
    ```
  }];

  let arguments = (ins StrAttr:$instanceName,
                       FlatSymbolRefAttr:$moduleName,
                       Variadic<AnyNonTokenType>:$inputs,
                       StrArrayAttr:$argNames,
                       StrArrayAttr:$resultNames,
                       ParamDeclArrayAttr:$parameters,
                       OptionalAttr<InnerSymAttr>:$inner_sym,
                       UnitAttr:$doNotPrint);
  let results = (outs Variadic<AnyNonTokenType>:$results);

  let builders = !foreach(
      nameType, ["::mlir::StringAttr", "::llvm::StringRef"],
      OpBuilder<(ins "::mlir::Operation *":$module, nameType:$name,
                     "::mlir::ValueRange":$inputs,
                     CArg<"::mlir::ArrayAttr", "{}">:$parameters,
                     CArg<"InnerSymAttr", "{}">:$innerSym)>);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;

  let extraClassDeclaration = [{
    // `HWInstanceLike` and its base describe these.
    ::mlir::ArrayAttr getReferencedModuleNamesAttr();
    ::mlir::StringAttr getInputName(size_t index);
    ::mlir::StringAttr getOutputName(size_t index);
    void setInputName(size_t index, ::mlir::StringAttr name);
    void setOutputName(size_t index, ::mlir::StringAttr name);
    ::mlir::ArrayAttr getInputNames() { return getArgNames(); }
    ::mlir::ArrayAttr getOutputNames() { return getResultNames(); }
    void setInputNames(::mlir::ArrayAttr names) { setArgNamesAttr(names); }
    void setOutputNames(::mlir::ArrayAttr names) { setResultNamesAttr(names); }

    /// An inner symbol names the instance as a whole.
    static std::optional<size_t> getTargetResultIndex() { return std::nullopt; }

    /// Fills `values` with the operand or result for each of `ports`, the ports
    /// of the instantiated module.
    void getValues(::llvm::SmallVectorImpl<::mlir::Value> &values,
                   const ModulePortInfo &ports);
  }];
}

#endif // SARNIC_HW_INSTANCEOPS_TD
