// From constant operations to attributes, and back.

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

static HWModuleOp getEnclosingModule(OpBuilder &builder) {
  Block *block = builder.getInsertionBlock();
  Operation *parent = block ? block->getParentOp() : nullptr;
  while (parent && !isa<HWModuleOp>(parent))
    parent = parent->getParentOp();
  return cast_if_present<HWModuleOp>(parent);
}

Operation *hw::materializeConstant(OpBuilder &builder, Attribute value,
                                   Type type, Location loc) {
  value = retypeInteger(value, type);
  if (auto integer = dyn_cast<IntegerAttr>(value);
      integer && type.isSignlessInteger())
    return ConstantOp::create(builder, loc, type, integer);

  if (auto list = dyn_cast<ArrayAttr>(value);
      list && type_isa<StructType, ArrayType, UnpackedArrayType>(type))
    return AggregateConstantOp::create(builder, loc, type, list);

  HWModuleOp module = getEnclosingModule(builder);
  if (!module || !isValidParameterExpression(value, module))
    return nullptr;
  return ParamValueOp::create(builder, loc, type, value);
}
