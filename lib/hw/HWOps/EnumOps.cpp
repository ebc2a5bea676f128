#include "OpSyntax.h"
#include "sarnic/hw/HWOps.h"

using namespace mlir;
using namespace sarnic::hw;

/// Parses a keyword, or the string that stands for a name that is none.
static ParseResult parseEnumerator(OpAsmParser &parser, StringAttr &name) {
  std::string quoted;
  StringRef text;
  if (succeeded(parser.parseOptionalString(&quoted)))
    text = quoted;
  else if (parser.parseKeyword(&text))
    return failure();
  name = parser.getBuilder().getStringAttr(text);
  return success();
}

ParseResult EnumConstantOp::parse(OpAsmParser &parser, OperationState &state) {
  Location loc = parser.getEncodedSourceLoc(parser.getCurrentLocation());
  StringAttr name;
  Type type;
  if (parseEnumerator(parser, name) || parser.parseColonType(type))
    return failure();

  Properties parsed;
  parsed.field = EnumFieldAttr::get(loc, name, type);
  if (!parsed.field || parser.parseOptionalAttrDict(state.attributes))
    return failure();
  setParsedProperties<EnumConstantOp>(state, parsed);
  state.addTypes(type);
  return success();
}

void EnumConstantOp::print(OpAsmPrinter &printer) {
  printer << ' ';
  printer.printKeywordOrString(getField().getField());
  printer << " : " << getField().getType().getValue();
  printDiscardableAttrs(printer, *this);
}

LogicalResult EnumConstantOp::verify() {
  if (getType() != getField().getType().getValue())
    return emitOpError("return type ")
           << getType() << " does not match attribute type " << getField();
  return success();
}

void EnumConstantOp::getAsmResultNames(OpAsmSetValueNameFn setName) {
  setName(getResult(), getField().getField());
}

LogicalResult EnumCmpOp::verify() {
  if (type_cast<EnumType>(getLhs().getType()) !=
      type_cast<EnumType>(getRhs().getType()))
    return emitOpError("types do not match");
  return success();
}
