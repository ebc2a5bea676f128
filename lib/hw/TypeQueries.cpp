// The questions that look at any type as hardware.

#include "TypeDetail.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

Type hw::getCanonicalType(Type type) {
  auto alias = dyn_cast<TypeAliasType>(type);
  return alias ? alias.getCanonicalType() : type;
}

int64_t hw::getBitWidth(Type type) {
  if (auto integer = dyn_cast<IntegerType>(type))
    return integer.getWidth();
  auto sized = dyn_cast<BitWidthTypeInterface>(type);
  // A type without the interface and one whose width is unknown both give -1, so callers must test
  // for a negative result before doing arithmetic with it.
  return sized ? sized.getBitWidth().value_or(-1) : -1;
}

std::optional<int64_t> hw::getKnownBitWidth(Type type) {
  int64_t width = getBitWidth(type);
  if (width < 0)
    return std::nullopt;
  return width;
}

/// Returns whether `type` is a value type, taking those that `isKnown` vouches
/// for as such without looking inside.
static bool isValueType(Type type, function_ref<bool(Type)> isKnown) {
  // The recursion comes back through here, so an alias around a field or element type is looked
  // through just like one at the top.
  Type canonical = getCanonicalType(type);
  if (isKnown(canonical))
    return true;
  auto check = [&](Type inner) { return isValueType(inner, isKnown); };
  // An inout type matches no case, so one at any depth that is reached makes the whole type no
  // value type.
  return TypeSwitch<Type, bool>(canonical)
      .Case<IntegerType, IntType, EnumType>([](Type) { return true; })
      .Case<ArrayType, UnpackedArrayType>(
          [&](auto array) { return check(array.getElementType()); })
      .Case<StructType, UnionType>([&](auto aggregate) {
        // An aggregate without fields passes.
        return llvm::all_of(aggregate.getElements(), [&](const auto &field) {
          return check(field.type);
        });
      })
      .Default(false);
}

bool hw::isHWValueType(Type type) {
  return isValueType(type, [](Type) { return false; });
}

bool hw::isValueTypeOutsideUnpackedArrays(Type type) {
  // In a struct with an unpacked array field, that field is accepted without a look at the array's
  // element type.
  return isValueType(type, llvm::IsaPred<UnpackedArrayType>);
}

/// Returns whether `type` is or holds an inout type, searching no deeper than
/// the types that `isFree` vouches for.
static bool holdsInOutType(Type type, function_ref<bool(Type)> isFree) {
  Type canonical = getCanonicalType(type);
  if (isFree(canonical))
    return false;
  auto search = [&](Type inner) { return holdsInOutType(inner, isFree); };
  return TypeSwitch<Type, bool>(canonical)
      .Case([](InOutType) { return true; })
      .Case<ArrayType, UnpackedArrayType>(
          [&](auto array) { return search(array.getElementType()); })
      .Case([&](StructType structType) {
        return llvm::any_of(structType.getElements(), [&](const auto &field) {
          return search(field.type);
        });
      })
      .Default(false);
}

bool hw::hasHWInOutType(Type type) {
  return holdsInOutType(type, [](Type) { return false; });
}

bool hw::holdsInOutTypeOutsideArrays(Type type) {
  // A packed array ends the search with false, even when it is `type` itself; unpacked arrays and
  // structs are still descended into.
  return holdsInOutType(type, llvm::IsaPred<ArrayType>);
}

bool hw::isHWIntegerType(Type type) {
  Type canonical = getCanonicalType(type);
  // Signed and unsigned builtin integers fail here although `isHWValueType` accepts them: `i8`
  // passes, `si8` does not.
  return canonical.isSignlessInteger() || isa<IntType>(canonical);
}

bool hw::isHWEnumType(Type type) {
  return isa<EnumType>(getCanonicalType(type));
}
