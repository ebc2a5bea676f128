// The builders, syntax and verification of the union operations.

#include "FieldOps.h"

using namespace mlir;
using namespace sarnic::hw;

// Turns the field name into its index, which is what the op stores. The name has to exist in the
// union type, as the lookup is for an existing field.
void UnionCreateOp::build(OpBuilder &builder, OperationState &state,
                          Type unionType, StringAttr fieldName, Value input) {
  build(builder, state, unionType,
        getExistingFieldIndex<UnionType>(unionType, fieldName), input);
}

ParseResult UnionCreateOp::parse(OpAsmParser &parser, OperationState &state) {
  OptionalParseResult generic = parseOptionalGenericForm(parser, state);
  if (generic.has_value())
    return *generic;
  // Kept for the error below: whether the name is a field is known only after the type at the end
  // has been read.
  SMLoc nameLoc = parser.getCurrentLocation();
  StringAttr name;
  OpAsmParser::UnresolvedOperand input;
  Type type;
  if (parser.parseAttribute(name) || parser.parseComma() ||
      parser.parseOperand(input) ||
      parseAttrsAndType<UnionType>(parser, state, type, parser.getNameLoc(),
                                   "expected !hw.union type or alias"))
    return failure();

  // Records the field that the name selects and returns its type, or null if the union has no such
  // field.
  Type fieldType = setParsedField<UnionCreateOp, UnionType>(state, type, name);
  if (!fieldType)
    return parser.emitError(nameLoc, "cannot find union field '")
           << name.getValue() << "'";
  state.addTypes(type);
  // The operand has the type of the field and the result that of the union, so one written type
  // settles both.
  return parser.resolveOperand(input, fieldType, state.operands);
}

void UnionCreateOp::print(OpAsmPrinter &printer) {
  // The syntax implies the operand's type through the field name, so an input of another type
  // needs the generic form.
  if (printGenericIfRetyped<UnionType>(printer, *this, getType(), getInput()))
    return;
  printer << ' ';
  // The name is written as a quoted string because `parse` reads it as a string attribute.
  printer.printString(getFields<UnionType>(getType())[getFieldIndex()].name);
  printer << ", " << getInput();
  printAttrsAndType(printer, *this, getType());
}

LogicalResult UnionCreateOp::verify() {
  return verifyFieldAccess<UnionType>(*this, getType(), getInput().getType());
}

void UnionExtractOp::build(OpBuilder &builder, OperationState &state,
                           Value input, StringAttr fieldName) {
  // No result type is passed on, since `inferReturnTypes` derives it from the field.
  build(builder, state, input,
        getExistingFieldIndex<UnionType>(input.getType(), fieldName));
}

ParseResult UnionExtractOp::parse(OpAsmParser &parser, OperationState &state) {
  return parseFieldAccess<UnionExtractOp, UnionType>(parser, state);
}

void UnionExtractOp::print(OpAsmPrinter &printer) {
  printFieldAccess<UnionType>(printer, *this);
}

// Derives the result type from the operand and the index alone, as it may run before the op
// exists.
LogicalResult UnionExtractOp::inferReturnTypes(
    MLIRContext *, std::optional<Location> loc, ValueRange operands,
    DictionaryAttr attributes, OpaqueProperties properties, RegionRange regions,
    SmallVectorImpl<Type> &inferredTypes) {
  Adaptor adaptor(operands, attributes, properties, regions);
  auto fields = getFields<UnionType>(adaptor.getInput().getType());
  uint32_t index = adaptor.getFieldIndex();
  // The index is checked before it is used: with two fields, 0 and 1 pass and 2 fails. Without a
  // location the failure is returned with no message.
  if (index >= fields.size())
    return emitOptionalError(loc, "field index ", index, kFieldIndexOutOfRange);
  inferredTypes.push_back(fields[index].type);
  return success();
}
