#ifndef SARNIC_HW_WIREOPS_TD
#define SARNIC_HW_WIREOPS_TD

include "hw/HWConstraints.td"
include "hw/HWOpInterfaces.td"
include "mlir/IR/OpAsmInterface.td"
include "mlir/Interfaces/InferTypeOpInterface.td"

def WireOp : HWOp<"wire", [
    SameOperandsAndResultType,
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>,
    InnerSymbolOpInterface]> {
  let summary = "Gives a value a name or an inner symbol";
  let description = [{
    Yields its input unchanged. The wire takes its name from its result, unless
    that is a number or a `name` clause gives another.

    Simplification removes a wire that has no inner symbol and no attribute but
    `sv.namehint`. Its name then becomes the `sv.namehint` of the operation that
    produces its input.

    Example:

    ```mlir
    %sum = hw.wire %0 : i8
    %1 = hw.wire %0 sym @probe name "carry out" : i8
    %2 = hw.wire %0 sym #hw<innerSym[<@low,1,public>]> : !hw.array<2xi4>
    ```
  }];

  let arguments = (ins AnyNonTokenType:$input, OptionalAttr<StrAttr>:$name,
                       OptionalAttr<InnerSymAttr>:$inner_sym);
  let results = (outs AnyNonTokenType:$result);

  let builders = [
    OpBuilder<(ins "::mlir::Value":$input,
                   CArg<"const ::sarnic::StringAttrOrRef &", "{}">:$name,
                   CArg<"InnerSymAttr", "{}">:$innerSym), [{
      build($_builder, $_state, input.getType(), input,
            name.get($_builder.getContext()), innerSym);
    }]>
  ];
  // An inner symbol in full takes the type behind it for its own.
  let hasCustomAssemblyFormat = 1;
  let hasFolder = 1;
  let hasCanonicalizeMethod = 1;

  let extraClassDeclaration = [{
    /// Inner symbols name the result and its fields.
    static std::optional<size_t> getTargetResultIndex() { return 0; }
  }];
  let extraClassDefinition = [{
    void $cppClass::getAsmResultNames(::mlir::OpAsmSetValueNameFn setName) {
      if (::llvm::StringRef name = getName().value_or(""); !name.empty())
        setName(getResult(), name);
    }
  }];
}

#endif // SARNIC_HW_WIREOPS_TD
