#ifndef SARNIC_HW_CASTOPS_TD
#define SARNIC_HW_CASTOPS_TD

include "hw/HWConstraints.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

def BitcastOp : HWOp<"bitcast", [Pure]> {
  let summary = "Reinterprets the bits of a value";
  let description = [{
    Yields the bits of its input as another type of the same width. Each type
    lays out its bits in one way, counted here from the least significant bit:

    - An integer holds its value, and an enum the number of its field,
      counted from 0 in the order of the enum's fields.
    - An array holds element 0 in the least significant bits: with elements of
      width `w`, element `k` is bits `k*w` to `k*w+w-1`. An unpacked array is
      laid out as a packed one.
    - A struct holds its fields without gaps, the last in the least
      significant bits and the first in the most significant.
    - A union is as wide as its furthest field reaches. A field of width `w`
      at offset `o` is bits `o` to `o+w-1`, whatever the other fields are.
    - A type alias is laid out as the type that it names.

    The entries of a constant's list are thus written from the most
    significant down, for an array as for a struct, and a cast between
    `!hw.array<2xi4>` and `!hw.struct<hi: i4, lo: i4>` turns element 1 into
    `hi` and element 0 into `lo`.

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
