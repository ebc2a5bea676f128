// From constant operations to attributes, and back.

#include "Constants.h"
#include "sarnic/hw/HWOps.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

OpFoldResult ConstantOp::fold(FoldAdaptor) { return getValueAttr(); }

OpFoldResult AggregateConstantOp::fold(FoldAdaptor) { return getFields(); }

OpFoldResult ParamValueOp::fold(FoldAdaptor) { return getValue(); }

OpFoldResult EnumConstantOp::fold(FoldAdaptor) { return getField(); }

/// Gives an integer the type that its text will be read with. A list may hold
/// `1 : ui8` for an element of type `i8`.
static Attribute retypeInteger(Attribute value, Type type) {
  auto integer = dyn_cast<IntegerAttr>(value);
  Type canonical = getCanonicalType(type);
  if (!integer || integer.getType() == canonical ||
      !canonical.isInteger(integer.getValue().getBitWidth()))
    return value;
  return IntegerAttr::get(canonical, integer.getValue());
}

static HWModuleOp getEnclosingModule(Block *block) {
  Operation *parent = block ? block->getParentOp() : nullptr;
  while (parent && !isa<HWModuleOp>(parent))
    parent = parent->getParentOp();
  return cast_if_present<HWModuleOp>(parent);
}

/// Returns whether an `hw.param.value` of `type` reads `value` back. A number
/// is written with its type wherever the literal would take another, and text
/// means the same under any type; anything else is read with the result type.
static bool readsBackAs(Attribute value, Type type) {
  if (isa<IntegerAttr, FloatAttr, StringAttr, ParamVerbatimAttr>(value))
    return true;
  auto typed = dyn_cast<TypedAttr>(value);
  return typed && typed.getType() == type;
}

ConstantKind hw::getConstantKind(Attribute value, Type type, Block *block) {
  auto integer = dyn_cast<IntegerAttr>(value);
  if (auto integerType = dyn_cast<IntegerType>(getCanonicalType(type));
      integer && integerType) {
    if (integer.getValue().getBitWidth() != integerType.getWidth())
      return ConstantKind::None;
    if (type.isSignlessInteger())
      return ConstantKind::Integer;
  } else if (isa<ArrayAttr>(value) &&
             type_isa<StructType, ArrayType, UnpackedArrayType>(type)) {
    return succeeded(checkAttributes(/*op=*/nullptr, value, type))
               ? ConstantKind::Aggregate
               : ConstantKind::None;
  }

  if (!isHWValueType(type) || !readsBackAs(value, type))
    return ConstantKind::None;
  HWModuleOp module = getEnclosingModule(block);
  return module && isValidParameterExpression(value, module)
             ? ConstantKind::ParamValue
             : ConstantKind::None;
}

Operation *hw::materializeConstant(OpBuilder &builder, Attribute value,
                                   Type type, Location loc) {
  value = retypeInteger(value, type);
  switch (getConstantKind(value, type, builder.getInsertionBlock())) {
  case ConstantKind::Integer:
    return ConstantOp::create(builder, loc, type, cast<IntegerAttr>(value));
  case ConstantKind::Aggregate:
    return AggregateConstantOp::create(builder, loc, type,
                                       cast<ArrayAttr>(value));
  case ConstantKind::ParamValue:
    return ParamValueOp::create(builder, loc, type, value);
  case ConstantKind::None:
    return nullptr;
  }
  llvm_unreachable("unknown kind of constant");
}
