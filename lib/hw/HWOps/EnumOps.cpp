/*
 * Gives enum constants and comparisons their syntax and checks. A constant is written as a field
 * name and an enum type, from which the parser builds the one attribute that holds both.
 */
#include "OpSyntax.h"
#include "Syntax.h"
#include "sarnic/hw/HWOps.h"

using namespace mlir;
using namespace sarnic::hw;

ParseResult EnumConstantOp::parse(OpAsmParser &parser, OperationState &state) {
  Location loc = parser.getEncodedSourceLoc(parser.getCurrentLocation());
  StringAttr name;
  Type type;
  if (parseKeywordName(parser, name) || parser.parseColonType(type))
    return failure();

  Properties parsed;
  parsed.field = EnumFieldAttr::get(loc, name, type);
  // A null attribute fails the parse here, before it can be stored as the field.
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
  // The types are compared as they stand, so an alias of the enum does not match the enum itself.
  if (getType() != getField().getType().getValue())
    return emitOpError("return type ")
           << getType() << " does not match attribute type " << getField();
  return success();
}

void EnumConstantOp::getAsmResultNames(OpAsmSetValueNameFn setName) {
  setName(getResult(), getField().getField());
}

LogicalResult EnumCmpOp::verify() {
  // Casting looks through aliases, so operands whose types differ only by an alias still match.
  if (type_cast<EnumType>(getLhs().getType()) !=
      type_cast<EnumType>(getRhs().getType()))
    return emitOpError("types do not match");
  return success();
}
