#ifndef SARNIC_LIB_HW_TYPEDETAIL_H
#define SARNIC_LIB_HW_TYPEDETAIL_H

// What the sources of the types share with the generated type classes.

#include "mlir/IR/OpImplementation.h"
#include "sarnic/hw/HWTypes.h"

namespace sarnic::hw {

using ErrorEmitter = llvm::function_ref<mlir::InFlightDiagnostic()>;

/// Uniques a `T` whether or not its verifier would accept it.
template <typename T, typename... Parameters>
T getUnverified(mlir::MLIRContext *context, Parameters... parameters) {
  return mlir::detail::TypeUniquer::get<T>(context, parameters...);
}

/// Returns whether `type` is or holds an inout type outside the packed arrays
/// that it holds, which their own verifier searched when they were made. An
/// array nested d deep is thus searched in d steps rather than d^2.
bool holdsInOutTypeOutsideArrays(mlir::Type type);

/// Returns whether `type` is a value type, taking the unpacked arrays that it
/// holds for value types, as their own verifier found them when they were made.
bool isValueTypeOutsideUnpackedArrays(mlir::Type type);

/// The element count of an array whose size is not a constant.
constexpr uint64_t kUnknownCount = ~uint64_t(0);

/// Returns the type that sizes of arrays are read with.
mlir::IntegerType getCountType(mlir::MLIRContext *context);

/// Returns the size attribute of an array of `count` elements.
mlir::IntegerAttr getCountAttr(mlir::MLIRContext *context, uint64_t count);

/// Reads `constant` as a size. It is signed unless its type says otherwise,
/// and `kUnknownCount` if it does not fit in 64 bits.
uint64_t getCount(mlir::IntegerAttr constant);

/// Returns the width of `type`, unless it is unknown or negative.
std::optional<int64_t> getKnownBitWidth(mlir::Type type);

/// Returns the builtin integer type of `width` bits, or reports at `errorLoc`,
/// if that is given, why there is none.
mlir::FailureOr<mlir::Type>
getIntegerTypeChecked(std::optional<mlir::Location> errorLoc,
                      mlir::IntegerAttr width);

/// The size and field numbering of a packed or unpacked array.
class ArrayLayout {
public:
  template <typename ArrayT>
  explicit ArrayLayout(ArrayT type)
      : elementType(type.getElementType()), size(type.getSizeAttr()) {}

  uint64_t getNumElements() const;
  std::optional<int64_t> getBitWidth() const;
  uint64_t getMaxFieldID() const;
  uint64_t getFieldID(uint64_t index) const;
  std::pair<uint64_t, uint64_t> getIndexAndSubfieldID(uint64_t fieldID) const;
  std::pair<uint64_t, bool> projectToChildFieldID(uint64_t fieldID,
                                                  uint64_t index) const;

private:
  /// Returns the number of field IDs that one element takes.
  uint64_t getStride() const;

  mlir::Type elementType;
  mlir::Attribute size;
};

/// Returns the position of the first of `fields` that is called `name`.
template <typename Field, typename Name>
std::optional<uint32_t> findField(llvm::ArrayRef<Field> fields, Name name) {
  for (auto [index, field] : llvm::enumerate(fields))
    if (field.name == name)
      return index;
  return std::nullopt;
}

/// Returns the type of the value that stands for `port`: an `InOutType` for an
/// inout port, unless the port holds one already.
mlir::Type getValueType(const ModulePort &port);

/// The reverse: makes a port of inout type an inout port of the element type.
void unwrapInOut(ModulePort &port);

/// Returns the word for `direction` in the text of a module type.
llvm::StringRef stringifyDirection(ModulePort::Direction direction);

namespace detail {

struct ModuleTypeStorage : mlir::TypeStorage {
  using KeyTy = llvm::ArrayRef<ModulePort>;

  explicit ModuleTypeStorage(KeyTy key);

  static ModuleTypeStorage *construct(mlir::TypeStorageAllocator &allocator,
                                      KeyTy key) {
    return new (allocator.allocate<ModuleTypeStorage>()) ModuleTypeStorage(key);
  }
  bool operator==(KeyTy key) const { return KeyTy(ports) == key; }

  llvm::SmallVector<ModulePort, 2> ports;
  llvm::SmallVector<size_t, 6> inputToAbs;
  llvm::SmallVector<size_t, 6> outputToAbs;
  /// All ones for a port of the other side.
  llvm::SmallVector<size_t, 6> absToInput;
  llvm::SmallVector<size_t, 6> absToOutput;
};

} // namespace detail
} // namespace sarnic::hw

#endif // SARNIC_LIB_HW_TYPEDETAIL_H
