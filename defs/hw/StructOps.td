#ifndef SARNIC_HW_STRUCTOPS_TD
#define SARNIC_HW_STRUCTOPS_TD

include "hw/FieldOps.td"
include "mlir/IR/OpAsmInterface.td"
include "mlir/Interfaces/InferTypeOpInterface.td"

let hasFolder = 1, hasCanonicalizeMethod = 1 in {

def StructCreateOp : HWOp<"struct_create", [Pure]> {
  let summary = "Builds a struct from its fields";
  let description = [{
    Takes one operand for each field, in order and of exactly its type.

    Example:

    ```mlir
    %0 = hw.struct_create (%valid, %data) : !hw.struct<valid: i1, data: i8>
    ```
  }];

  let arguments = (ins Variadic<HWNonInOutType>:$input);
  let results = (outs AStructType:$result);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
}

def StructExplodeOp : HWOp<"struct_explode", [
    Pure, DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>]> {
  let summary = "Takes a struct apart";
  let description = [{
    Yields each field of the struct, in order.

    Example:

    ```mlir
    %valid, %data = hw.struct_explode %s : !hw.struct<valid: i1, data: i8>
    ```
  }];

  let arguments = (ins AStructType:$input);
  let results = (outs Variadic<HWNonInOutType>:$result);
  let builders = [OpBuilder<(ins "::mlir::Value":$input)>];
  let hasCustomAssemblyFormat = 1;
}

def StructExtractOp : FieldIndexedOp<"struct_extract",
    [DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>],
    (ins "::mlir::Value":$input), "input"> {
  let summary = "Reads a field of a struct";
  let description = [{
    Yields the field of that name.

    Example:

    ```mlir
    %data = hw.struct_extract %s["data"] : !hw.struct<valid: i1, data: i8>
    ```
  }];

  let arguments = (ins AStructType:$input, I32Attr:$fieldIndex);
  let results = (outs HWNonInOutType:$result);
  let builders = buildersByName # [
    OpBuilder<(ins "::mlir::Value":$input, "StructType::FieldInfo":$field)>
  ];
  let hasVerifier = 1;
}

def StructInjectOp : FieldIndexedOp<"struct_inject",
    [AllTypesMatch<["input", "result"]>],
    (ins "::mlir::Value":$input), "input",
    (ins "::mlir::Value":$newValue), ", newValue"> {
  let summary = "Replaces a field of a struct";
  let description = [{
    Yields a copy of the struct with `newValue` in the field of that name.

    Example:

    ```mlir
    %0 = hw.struct_inject %s["data"], %v : !hw.struct<valid: i1, data: i8>
    ```
  }];

  let arguments = (ins AStructType:$input, I32Attr:$fieldIndex,
                       HWNonInOutType:$newValue);
  let results = (outs AStructType:$result);
  let hasVerifier = 1;
}

} // let hasFolder, hasCanonicalizeMethod

#endif // SARNIC_HW_STRUCTOPS_TD
