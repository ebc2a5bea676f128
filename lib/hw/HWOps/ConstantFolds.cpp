// From constant operations to attributes, and back.

#include "Constants.h"
#include "sarnic/hw/HWOps.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

// materializeConstant turns such an attribute back into an operation, chosen by its type and block
// and not by the operation it came from.
OpFoldResult ConstantOp::fold(FoldAdaptor) { return getValueAttr(); }

OpFoldResult AggregateConstantOp::fold(FoldAdaptor) { return getFields(); }

OpFoldResult ParamValueOp::fold(FoldAdaptor) { return getValue(); }

OpFoldResult EnumConstantOp::fold(FoldAdaptor) { return getField(); }

/// Gives an integer the type that its text will be read with. A list may hold
/// `1 : ui8` for an element of type `i8`.
static Attribute retypeInteger(Attribute value, Type type) {
  auto integer = dyn_cast<IntegerAttr>(value);
  Type canonical = getCanonicalType(type);
  // Only the type changes, not the bits: `1 : ui8` for an `i8` becomes `1 : i8`. For an integer
  // type, a value of another width stays as it is, and getKind then turns it down.
  if (!integer || integer.getType() == canonical ||
      !canonical.isInteger(integer.getValue().getBitWidth()))
    return value;
  return IntegerAttr::get(canonical, integer.getValue());
}

// Null for a missing or detached block or one outside a module, where getKind then allows no
// parameter value.
static HWModuleOp getEnclosingModule(Block *block) {
  Operation *parent = block ? block->getParentOp() : nullptr;
  while (parent && !isa<HWModuleOp>(parent))
    parent = parent->getParentOp();
  return cast_if_present<HWModuleOp>(parent);
}

static ConstantKind getKind(Attribute value, Type type, Block *block) {
  auto integer = dyn_cast<IntegerAttr>(value);
  if (auto integerType = dyn_cast<IntegerType>(getCanonicalType(type));
      integer && integerType) {
    if (integer.getValue().getBitWidth() != integerType.getWidth())
      return ConstantKind::None;
    // An alias of an integer, or a signed or unsigned one, goes on to the parameter value below.
    if (type.isSignlessInteger())
      return ConstantKind::Integer;
  } else if (isa<ArrayAttr>(value) &&
             type_isa<StructType, ArrayType, UnpackedArrayType>(type)) {
    // A list that does not fit its type ends here and is not tried as a parameter value.
    return succeeded(checkAttributes(/*op=*/nullptr, value, type))
               ? ConstantKind::Aggregate
               : ConstantKind::None;
  }

  // A parameter value writes any value so that it reads back.
  if (!isHWValueType(type))
    return ConstantKind::None;
  HWModuleOp module = getEnclosingModule(block);
  return module && isValidParameterExpression(value, module)
             ? ConstantKind::ParamValue
             : ConstantKind::None;
}

Constant hw::getConstant(Attribute value, Type type, Block *block) {
  value = retypeInteger(value, type);
  return {getKind(value, type, block), value};
}

Operation *hw::materializeConstant(OpBuilder &builder, Attribute value,
                                   Type type, Location loc) {
  // The kind depends on where the builder stands, since a parameter value needs a module around
  // it.
  Constant constant = getConstant(value, type, builder.getInsertionBlock());
  switch (constant.kind) {
  case ConstantKind::Integer:
    return ConstantOp::create(builder, loc, type,
                              cast<IntegerAttr>(constant.value));
  case ConstantKind::Aggregate:
    return AggregateConstantOp::create(builder, loc, type,
                                       cast<ArrayAttr>(constant.value));
  case ConstantKind::ParamValue:
    return ParamValueOp::create(builder, loc, type, constant.value);
  case ConstantKind::None:
    // Null tells the folder that no operation can hold the value, so that the fold is given up.
    return nullptr;
  }
  llvm_unreachable("unknown kind of constant");
}
