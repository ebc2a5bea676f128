// Packed and unpacked array types.

#include "TypeDetail.h"
#include "llvm/Support/CheckedArithmetic.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

// Reads array sizes, derives bit widths and field IDs from them, and checks element types. A size
// that is no integer constant counts as kUnknownCount, which the layout queries turn into no width
// or a maximum field ID of 0. Field IDs start at 1 for the first element, and each element takes a
// block of getStride() consecutive IDs.
IntegerType hw::getCountType(MLIRContext *context) {
  return IntegerType::get(context, 64);
}

IntegerAttr hw::getCountAttr(MLIRContext *context, uint64_t count) {
  return IntegerAttr::get(getCountType(context), APInt(64, count));
}

uint64_t hw::getCount(IntegerAttr constant) {
  APInt value = constant.getValue();
  if (value.getBitWidth() == 0 || constant.getType().isUnsignedInteger())
    return value.getLimitedValue(kUnknownCount);
  // Signed and signless constants are sign-extended, so an 8-bit 0xFF gives 2^64-1; a value that
  // needs more than 64 bits is unknown.
  return value.trySExtValue().value_or(kUnknownCount);
}

uint64_t ArrayLayout::getNumElements() const {
  auto constant = dyn_cast<IntegerAttr>(size);
  return constant ? getCount(constant) : kUnknownCount;
}

std::optional<int64_t> ArrayLayout::getBitWidth() const {
  std::optional<int64_t> elementWidth = getKnownBitWidth(elementType);
  auto count = static_cast<int64_t>(getNumElements());
  // A count of 2^63 or more is negative after the cast and gives no width, as does a product that
  // overflows.
  if (!elementWidth || count < 0)
    return std::nullopt;
  return llvm::checkedMul(*elementWidth, count);
}

uint64_t ArrayLayout::getStride() const {
  // The extra ID is for the element itself. With a maximum of 2 the stride is 3, and element 1
  // owns IDs 4 to 6.
  return FieldIdImpl::getMaxFieldID(elementType) + 1;
}

uint64_t ArrayLayout::getMaxFieldID() const {
  uint64_t count = getNumElements();
  return count == kUnknownCount ? 0 : count * getStride();
}

uint64_t ArrayLayout::getFieldID(uint64_t index) const {
  return index * getStride() + 1;
}

std::pair<uint64_t, uint64_t>
ArrayLayout::getIndexAndSubfieldID(uint64_t fieldID) const {
  uint64_t stride = getStride();
  // The stride wraps to zero when the first element takes every ID there is.
  if (stride == 0)
    return {0, fieldID - 1};
  // Needs a field ID of at least 1, since 0 would wrap. With stride 3, ID 5 gives element 1,
  // subfield 1.
  return {(fieldID - 1) / stride, (fieldID - 1) % stride};
}

std::pair<uint64_t, bool>
ArrayLayout::projectToChildFieldID(uint64_t fieldID, uint64_t index) const {
  uint64_t count = getNumElements();
  uint64_t stride = getStride();
  uint64_t first = index * stride + 1;
  bool isElement = count != kUnknownCount && index < count;
  // The first value means something only if the second is true; below the block the subtraction
  // wraps.
  return {fieldID - first,
          isElement && first <= fieldID && fieldID <= (index + 1) * stride};
}

LogicalResult ArrayType::verify(function_ref<InFlightDiagnostic()> emitError,
                                Type elementType, Attribute) {
  if (holdsInOutTypeOutsideArrays(elementType))
    return emitError() << "hw.array cannot contain InOut types";
  return success();
}

std::optional<DenseMap<Attribute, Type>>
ArrayType::getSubelementIndexMap() const {
  uint64_t count = getNumElements();
  // The map holds one entry per element, so larger counts get none.
  if (!llvm::isUInt<32>(count))
    return std::nullopt;
  auto indexType = IndexType::get(getContext());
  DenseMap<Attribute, Type> elements;
  for (int64_t index : llvm::seq<int64_t>(count))
    elements[IntegerAttr::get(indexType, index)] = getElementType();
  return elements;
}

Type ArrayType::getTypeAtIndex(Attribute) const { return getElementType(); }

LogicalResult
UnpackedArrayType::verify(function_ref<InFlightDiagnostic()> emitError,
                          Type elementType, Attribute) {
  if (!isValueTypeOutsideUnpackedArrays(elementType))
    return emitError() << "invalid element for uarray type";
  return success();
}
