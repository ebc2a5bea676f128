#ifndef SARNIC_HW_CONSTANTOPS_TD
#define SARNIC_HW_CONSTANTOPS_TD

include "hw/HWConstraints.td"
include "mlir/IR/OpAsmInterface.td"
include "mlir/Interfaces/InferIntRangeInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

def ConstantOp : HWOp<"constant", [
    Pure, ConstantLike, FirstAttrDerivedResultType,
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>,
    DeclareOpInterfaceMethods<InferIntRangeInterface, ["inferResultRanges"]>]> {
  let summary = "Integer constant";
  let description = [{
    Yields a value of a builtin signless integer type.

    Example:

    ```mlir
    %c42_i8 = hw.constant 42 : i8
    %true = hw.constant true
    ```
  }];

  let arguments = (ins APIntAttr:$value);
  let results = (outs HWIntegerType:$result);

  let builders = [
    OpBuilder<(ins "const ::llvm::APInt &":$value)>,
    // The value is truncated or sign-extended to the width of the type.
    OpBuilder<(ins "::mlir::Type":$type, "int64_t":$value)>,
    OpBuilder<(ins "::mlir::IntegerAttr":$value), [{
      build($_builder, $_state, value.getType(), value);
    }]>
  ];
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let hasFolder = 1;
}

def AggregateConstantOp : HWOp<"aggregate_constant", [Pure, ConstantLike]> {
  let summary = "Array or struct constant";
  let description = [{
    Yields a constant from a list that is nested like its type. A struct lists
    its fields in order, an array its elements from the highest index down. An
    enum is given by the name of an enumerator.

    Example:

    ```mlir
    %0 = hw.aggregate_constant [true, [2 : i8, 3 : i8]]
        : !hw.struct<valid: i1, data: !hw.array<2xi8>>
    ```
  }];

  let arguments = (ins ArrayAttr:$fields);
  let results = (outs AnAggregateType:$result);
  let assemblyFormat = "$fields attr-dict `:` type($result)";
  let hasVerifier = 1;
  let hasFolder = 1;
}

def ParamValueOp
    : HWOp<"param.value", [Pure, ConstantLike, FirstAttrDerivedResultType]> {
  let summary = "Parameter value as an ordinary value";
  let description = [{
    Yields a constant, verbatim text, or a reference to or an expression over
    the parameters of the enclosing module. The value is read with the result
    type, and one of another type is written in parentheses with its type.

    Example:

    ```mlir
    %0 = hw.param.value i32 = #hw.param.decl.ref<"WIDTH">
    %1 = hw.param.value !hw.int<#hw.param.decl.ref<"WIDTH">> = (3 : i8)
    ```
  }];

  let arguments = (ins AnyAttr:$value);
  let results = (outs HWValueType:$result);
  let assemblyFormat = "custom<ParamValue>($value, type($result)) attr-dict";
  let hasVerifier = 1;
  let hasFolder = 1;
}

#endif // SARNIC_HW_CONSTANTOPS_TD
