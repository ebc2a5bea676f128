#ifndef SARNIC_LIB_HW_HWOPS_ARRAYS_H
#define SARNIC_LIB_HW_HWOPS_ARRAYS_H

// The types and indices of array values, all seen through aliases.

#include "sarnic/hw/HWOps.h"

namespace sarnic::hw {

inline uint64_t getNumElements(mlir::Value array) {
  return type_cast<ArrayType>(array.getType()).getNumElements();
}

inline mlir::Type getElementType(mlir::Value array) {
  return type_cast<ArrayType>(array.getType()).getElementType();
}

/// Returns the number of bits in which the last index of an array of `type` is
/// written: none for one element, and 64 for none or a parametric number.
unsigned getIndexWidth(mlir::Type type);

/// Returns the type that the syntax gives to a concatenation of arrays of
/// `types`, or null if there are none or their element types differ.
mlir::Type getConcatType(mlir::TypeRange types);

/// Returns the bits of `value` if it is an `hw.constant` of at most 64.
std::optional<uint64_t> getUIntFromValue(mlir::Value value);

} // namespace sarnic::hw

#endif // SARNIC_LIB_HW_HWOPS_ARRAYS_H
