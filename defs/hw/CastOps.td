#ifndef SARNIC_HW_CASTOPS_TD
#define SARNIC_HW_CASTOPS_TD

include "hw/HWConstraints.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

def BitcastOp : HWOp<"bitcast", [Pure]> {
  let summary = "Reinterprets the bits of a value";
  let description = [{
    Yields the bits of its input as another type of the same width. Element 0
    of an array holds the least significant bits.

    Example:

    ```mlir
    %nibbles = hw.bitcast %byte : (i8) -> !hw.array<2xi4>
    ```
  }];

  let arguments = (ins KnownBitWidthType:$input);
  let results = (outs KnownBitWidthType:$result);
  let assemblyFormat = "$input attr-dict `:` functional-type($input, $result)";
  let hasVerifier = 1;
  let hasFolder = 1;
  let hasCanonicalizeMethod = 1;
}

#endif // SARNIC_HW_CASTOPS_TD
