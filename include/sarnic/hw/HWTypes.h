#ifndef SARNIC_HW_HWTYPES_H
#define SARNIC_HW_HWTYPES_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/BuiltinTypes.h"
#include "mlir/Interfaces/MemorySlotInterfaces.h"
#include "sarnic/hw/HWDialect.h"
#include "sarnic/hw/HWTypeInterfaces.h"

namespace sarnic::hw {

class HWSymbolCache;
class TypedeclOp;

/// One port of a module type.
struct ModulePort {
  enum Direction : uint32_t { Input = 0, Output = 1, InOut = 2 };

  mlir::StringAttr name;
  /// For an inout port, the type of the value referred to.
  mlir::Type type;
  Direction dir = Input;

  friend bool operator==(const ModulePort &, const ModulePort &) = default;
  friend llvm::hash_code hash_value(const ModulePort &port) {
    return llvm::hash_combine(port.name, port.type, port.dir);
  }
};

namespace detail {

struct ModuleTypeStorage;

/// One field of a struct type.
struct FieldInfo {
  mlir::StringAttr name;
  mlir::Type type;

  friend bool operator==(const FieldInfo &, const FieldInfo &) = default;
  friend llvm::hash_code hash_value(const FieldInfo &field) {
    return llvm::hash_combine(field.name, field.type);
  }
};

/// One field of a union type.
struct OffsetFieldInfo {
  mlir::StringAttr name;
  mlir::Type type;
  /// The bit of the union at which the field starts.
  uint64_t offset = 0;

  friend bool operator==(const OffsetFieldInfo &,
                         const OffsetFieldInfo &) = default;
  friend llvm::hash_code hash_value(const OffsetFieldInfo &field) {
    return llvm::hash_combine(field.name, field.type, field.offset);
  }
};

/// Shows the name and type of a field to MLIR's walks and replacements.
template <typename Field>
struct FieldSubElementHandler {
  static void walk(const Field &field,
                   mlir::AttrTypeImmediateSubElementWalker &walker) {
    walker.walk(field.name);
    walker.walk(field.type);
  }
  static Field replace(Field field, mlir::AttrSubElementReplacements &attrs,
                       mlir::TypeSubElementReplacements &types) {
    field.name = llvm::cast<mlir::StringAttr>(attrs.take_front(1).front());
    field.type = types.take_front(1).front();
    return field;
  }
};

} // namespace detail
} // namespace sarnic::hw

template <>
struct mlir::AttrTypeSubElementHandler<sarnic::hw::detail::FieldInfo>
    : sarnic::hw::detail::FieldSubElementHandler<
          sarnic::hw::detail::FieldInfo> {};
template <>
struct mlir::AttrTypeSubElementHandler<sarnic::hw::detail::OffsetFieldInfo>
    : sarnic::hw::detail::FieldSubElementHandler<
          sarnic::hw::detail::OffsetFieldInfo> {};

#define GET_TYPEDEF_CLASSES
#include "sarnic/hw/HWTypes.h.inc"

namespace sarnic::hw {

/// Returns the canonical type of an alias, and any other type unchanged.
mlir::Type getCanonicalType(mlir::Type type);

/// Returns the width of `type` in hardware, or -1 if it cannot be told.
int64_t getBitWidth(mlir::Type type);

/// Returns whether `type` is made only of integers and enums.
bool isHWValueType(mlir::Type type);

/// Returns whether `type` is an inout type or holds one outside a union.
bool hasHWInOutType(mlir::Type type);

/// Returns whether `type` is a signless or parametric integer, or an alias of
/// one.
bool isHWIntegerType(mlir::Type type);

/// Returns whether `type` is an enum or an alias of one.
bool isHWEnumType(mlir::Type type);

/// Like `isa`, but looks through aliases.
template <typename... Types>
bool type_isa(mlir::Type type) {
  if (llvm::isa<Types...>(type))
    return true;
  auto alias = llvm::dyn_cast<TypeAliasType>(type);
  return alias && type_isa<Types...>(alias.getInnerType());
}

/// Like `cast`, but looks through aliases; those inside the result stay.
/// `type_isa<T>(type)` must hold.
template <typename T>
T type_cast(mlir::Type type) {
  while (!llvm::isa<T>(type))
    type = llvm::cast<TypeAliasType>(type).getInnerType();
  return llvm::cast<T>(type);
}

/// A type of one of the classes `Types`, or an alias of one.
template <typename... Types>
class TypeVariant : public mlir::Type {
public:
  using mlir::Type::Type;

  static bool classof(mlir::Type type) { return type_isa<Types...>(type); }
};

/// A `T`, or an alias of one.
template <typename T>
class TypeAliasOr : public TypeVariant<T> {
public:
  using TypeVariant<T>::TypeVariant;
};

namespace detail {

/// Returns the module type with the inputs of `type` followed by its results.
/// An empty list of names leaves the names of that side null; any other holds
/// a string attribute for each port.
ModuleType fnToMod(mlir::FunctionType type,
                   llvm::ArrayRef<mlir::Attribute> inputNames,
                   llvm::ArrayRef<mlir::Attribute> outputNames);

/// The same for the type of `op`, which must be function-like.
ModuleType fnToMod(mlir::Operation *op,
                   llvm::ArrayRef<mlir::Attribute> inputNames,
                   llvm::ArrayRef<mlir::Attribute> outputNames);

} // namespace detail
} // namespace sarnic::hw

#endif // SARNIC_HW_HWTYPES_H
