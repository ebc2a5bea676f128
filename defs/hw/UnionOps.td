#ifndef SARNIC_HW_UNIONOPS_TD
#define SARNIC_HW_UNIONOPS_TD

include "hw/FieldOps.td"
include "mlir/Interfaces/InferTypeOpInterface.td"

def UnionCreateOp : FieldIndexedOp<"union_create", [],
    (ins "::mlir::Type":$unionType), "unionType",
    (ins "::mlir::Value":$input), ", input"> {
  let summary = "Builds a union from one field";
  let description = [{
    Yields a union whose field of that name holds the input. The bits outside
    that field are undefined.

    Example:

    ```mlir
    %0 = hw.union_create "high", %v : !hw.union<byte: i8, high: i4 offset 4>
    ```
  }];

  let arguments = (ins I32Attr:$fieldIndex, HWNonInOutType:$input);
  let results = (outs AUnionType:$result);
  let hasVerifier = 1;
}

def UnionExtractOp : FieldIndexedOp<"union_extract",
    [DeclareOpInterfaceMethods<InferTypeOpInterface>],
    (ins "::mlir::Value":$input), "input"> {
  let summary = "Reads a field of a union";
  let description = [{
    Yields the bits of the union that the field of that name covers.

    Example:

    ```mlir
    %0 = hw.union_extract %u["high"] : !hw.union<byte: i8, high: i4 offset 4>
    ```
  }];

  let arguments = (ins AUnionType:$input, I32Attr:$fieldIndex);
  let results = (outs HWNonInOutType:$result);
  let hasCanonicalizeMethod = 1;
}

#endif // SARNIC_HW_UNIONOPS_TD
