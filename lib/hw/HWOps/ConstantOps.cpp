// The builders, syntax and verification of the constant operations.

#include "Constants.h"
#include "OpSyntax.h"
#include "ParamDetail.h"
#include "Syntax.h"
#include "sarnic/hw/HWOps.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

// Names the operation itself because emitError, unlike emitOpError, puts no name in front.
// checkInteger uses it for entries of aggregates too.
constexpr StringLiteral kWidthMismatch =
    "hw.constant attribute bitwidth doesn't match return type";

void ConstantOp::build(OpBuilder &builder, OperationState &state,
                       const APInt &value) {
  build(builder, state,
        IntegerAttr::get(builder.getIntegerType(value.getBitWidth()), value));
}

void ConstantOp::build(OpBuilder &builder, OperationState &state, Type type,
                       int64_t value) {
  // Only the width of `type` counts, seen through aliases; the attribute becomes signless. Bits
  // that do not fit are dropped: for `i4`, -1 gives the bits of 15, and 17 gives 1.
  build(builder, state,
        APInt(type_cast<IntegerType>(type).getWidth(), value,
              /*isSigned=*/true, /*implicitTrunc=*/true));
}

ParseResult ConstantOp::parse(OpAsmParser &parser, OperationState &state) {
  Properties parsed;
  if (parser.parseAttribute(parsed.value) ||
      parser.parseOptionalAttrDict(state.attributes))
    return failure();
  setParsedProperties<ConstantOp>(state, parsed);
  // The type is written once, with the attribute: `hw.constant 5 : i8` yields an `i8`.
  state.addTypes(parsed.value.getType());
  return success();
}

void ConstantOp::print(OpAsmPrinter &printer) {
  printer << ' ' << getValueAttr();
  printDiscardableAttrs(printer, *this);
}

LogicalResult ConstantOp::verify() {
  // The syntax has no place for any other type.
  auto type = dyn_cast<IntegerType>(getType());
  if (!type)
    return emitOpError("result must be a builtin integer, but got ")
           << getType();
  if (getValue().getBitWidth() != type.getWidth())
    return emitError(kWidthMismatch);
  return success();
}

void ConstantOp::getAsmResultNames(OpAsmSetValueNameFn setName) {
  if (getType().isInteger(1))
    return setName(getResult(), getValue().isZero() ? "false" : "true");

  // The name shows the value as signed, whatever its type: 255 in an `i8` is named `c-1_i8`, and
  // in a `ui8`, `c-1_ui8`.
  SmallString<32> name("c");
  getValue().toStringSigned(name);
  llvm::raw_svector_ostream os(name);
  // Printing a type by itself sets up a whole printer, which is slow.
  if (getType().isSignlessInteger())
    os << "_i" << getType().getIntOrFloatBitWidth();
  else
    os << '_' << getType();
  setName(getResult(), name);
}

void ConstantOp::inferResultRanges(ArrayRef<ConstantIntRanges>,
                                   SetIntRangeFn setResultRange) {
  setResultRange(getResult(), ConstantIntRanges::constant(getValue()));
}

// Reports and fails in one expression. As a null `op` is allowed, getKind can use the same checks
// as a plain test.
template <typename... Pieces>
static LogicalResult refuse(Operation *op, Pieces... pieces) {
  return reportError(emitErrorsOn(op, /*module=*/nullptr), ModuleNote::Omit,
                     pieces...);
}

/// Checks that `attr` lists `count` entries, each of the type `getEntryType`
/// gives for its position.
static LogicalResult checkList(Operation *op, Attribute attr, Type type,
                               StringRef kind, uint64_t count,
                               function_ref<Type(size_t)> getEntryType) {
  auto list = dyn_cast<ArrayAttr>(attr);
  if (!list)
    return refuse(op, "expected array attribute for constant of type ", type);
  // The size comes first because getEntryType may index a struct's fields by position, which a
  // longer list would overrun.
  if (list.size() != count)
    return refuse(op, "array attribute (", list.size(), ") has wrong size for ",
                  kind, " constant (", count, ")");
  // Lists nest through this call back into checkAttributes, and the first entry that does not fit
  // ends the check.
  for (auto [position, entry] : llvm::enumerate(list))
    if (failed(checkAttributes(op, entry, getEntryType(position))))
      return failure();
  return success();
}

static LogicalResult checkInteger(Operation *op, Attribute attr,
                                  IntegerType type) {
  auto integer = dyn_cast<IntegerAttr>(attr);
  if (!integer)
    return refuse(op, "expected integer attribute for constant of type ", type);
  // Just the width is compared, not the signedness, so `1 : ui8` passes for an `i8`.
  if (integer.getValue().getBitWidth() != type.getWidth())
    return refuse(op, kWidthMismatch);
  return success();
}

static LogicalResult checkTyped(Operation *op, Attribute attr, Type type) {
  auto typed = dyn_cast<TypedAttr>(attr);
  if (!typed)
    return refuse(op, "unknown element type ", type);
  // checkAttributes passes the canonical type, so the type of the attribute is compared with that
  // and not with an alias of it.
  if (typed.getType() != type)
    return refuse(op, "typed attr doesn't match the return type ", type);
  return success();
}

// Works down the type and the attribute together, making the type canonical at each level before
// it chooses a check. A struct of an `i8` and an array of two `i1` takes `[1 : i8, [true,
// false]]`: checkList matches the outer two entries to the fields and calls back here for the
// inner list.
LogicalResult hw::checkAttributes(Operation *op, Attribute attr, Type type) {
  return TypeSwitch<Type, LogicalResult>(getCanonicalType(type))
      .Case([&](StructType structType) {
        ArrayRef<StructType::FieldInfo> fields = structType.getElements();
        return checkList(op, attr, structType, "struct", fields.size(),
                         [&](size_t field) { return fields[field].type; });
      })
      .Case<ArrayType, UnpackedArrayType>([&](auto array) {
        return checkList(op, attr, array,
                         isa<ArrayType>(array) ? "array" : "unpacked array",
                         array.getNumElements(),
                         [&](size_t) { return array.getElementType(); });
      })
      .Case([&](EnumType enumType) {
        if (isa<StringAttr>(attr))
          return success();
        return refuse(op, "expected string attribute for constant of type ",
                      enumType);
      })
      .Case(
          [&](IntegerType integer) { return checkInteger(op, attr, integer); })
      .Default([&](Type other) { return checkTyped(op, attr, other); });
}

LogicalResult AggregateConstantOp::verify() {
  return checkAttributes(*this, getFields(), getType());
}

ParseResult hw::parseParamValue(OpAsmParser &parser, Attribute &value,
                                Type &type) {
  // The type has to come before the value, which is read as being of that type. printParamValue
  // must keep the same order for the text to read back.
  return failure(parser.parseType(type) || parser.parseEqual() ||
                 parseAttributeReadAs(parser, value, type));
}

void hw::printParamValue(OpAsmPrinter &printer, Operation *, Attribute value,
                         Type type) {
  printer << type << " = ";
  printAttributeReadAs(printer, value, type);
}

LogicalResult ParamValueOp::verify() {
  auto module = (*this)->getParentOfType<HWModuleOp>();
  // With no module around it there are no parameters to check against, so the value passes.
  // getConstant is stricter and chooses no parameter value there.
  if (!module)
    return success();
  return checkParameterInContext(getValue(), module, *this);
}
