#ifndef SARNIC_HW_HWTYPEINTERFACES_TD
#define SARNIC_HW_HWTYPEINTERFACES_TD

include "mlir/IR/Interfaces.td"

def FieldIDTypeInterface : TypeInterface<"FieldIDTypeInterface"> {
  let cppNamespace = "::sarnic::hw";
  let description = [{
    Numbers the parts of an aggregate value in pre-order: 0 is the whole value,
    and each child takes a block of IDs that begins with its own.

    Example: in `!hw.struct<a: i1, b: !hw.array<2xi4>, c: i2>`, `a` is 1, `b`
    is 2, `b[0]` is 3, `b[1]` is 4 and `c` is 5.

    A field ID passed in lies between 1 and the maximum, and a child index
    below the number of children.
  }];

  let methods = [
    InterfaceMethod<"Returns the largest field ID inside the type.",
      "uint64_t", "getMaxFieldID">,
    InterfaceMethod<[{
        Returns the type of the child that holds the ID and the ID relative to
        that child; for ID 0, the type itself and 0.
      }],
      "std::pair<::mlir::Type, uint64_t>", "getSubTypeByFieldID",
      (ins "uint64_t":$fieldID)>,
    InterfaceMethod<[{
        Returns the ID relative to a child and whether it lies in that child.
      }],
      "std::pair<uint64_t, bool>", "projectToChildFieldID",
      (ins "uint64_t":$fieldID, "uint64_t":$index)>,
    InterfaceMethod<"Returns the index of the child that holds the ID.",
      "uint64_t", "getIndexForFieldID", (ins "uint64_t":$fieldID)>,
    InterfaceMethod<"Returns the field ID of a child.",
      "uint64_t", "getFieldID", (ins "uint64_t":$index)>,
    InterfaceMethod<[{
        Returns the index of the child that holds the ID and the ID relative to
        that child.
      }],
      "std::pair<uint64_t, uint64_t>", "getIndexAndSubfieldID",
      (ins "uint64_t":$fieldID)>
  ];
}

def BitWidthTypeInterface : TypeInterface<"BitWidthTypeInterface"> {
  let cppNamespace = "::sarnic::hw";
  let description = [{
    Gives the number of bits that a value of the type takes in hardware.

    Example: `!hw.array<4xi8>` has 32 bits; an array whose size is a parameter
    has no known width.
  }];

  let methods = [
    InterfaceMethod<"Returns the width in bits, where it is known.",
      "std::optional<int64_t>", "getBitWidth">
  ];
}

#endif // SARNIC_HW_HWTYPEINTERFACES_TD
