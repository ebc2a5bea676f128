// The builders, syntax and verification of the struct operations.

#include "FieldOps.h"

using namespace mlir;
using namespace sarnic::hw;

// Reads the operands in parentheses and then the struct type, from which each operand gets the
// type of the field at its place. The location is taken before the list, so that an operand count
// that does not fit the fields is reported there.
ParseResult StructCreateOp::parse(OpAsmParser &parser, OperationState &state) {
  SMLoc loc = parser.getCurrentLocation();
  SmallVector<OpAsmParser::UnresolvedOperand, 8> inputs;
  Type type;
  if (parser.parseOperandList(inputs, AsmParser::Delimiter::Paren) ||
      parseAttrsAndType<StructType>(parser, state, type, parser.getNameLoc(),
                                    "expected !hw.struct type or alias"))
    return failure();

  SmallVector<Type, 8> fieldTypes;
  // type_cast looks through an alias to reach the fields, while the result keeps the type as it
  // was written.
  type_cast<StructType>(type).getInnerTypes(fieldTypes);
  state.addTypes(type);
  return parser.resolveOperands(inputs, fieldTypes, loc, state.operands);
}

void StructCreateOp::print(OpAsmPrinter &printer) {
  printer << " (" << getInput() << ')';
  printAttrsAndType(printer, *this, getType());
}

LogicalResult StructCreateOp::verify() {
  auto fields = getFields<StructType>(getType());
  // The counts are compared first because zip_equal requires ranges of equal length.
  if (fields.size() != getInput().size())
    return emitOpError("structure field count mismatch");
  // The comparison is exact and does not look through aliases: for a field of type i8, an operand
  // whose type is an alias of i8 is refused.
  for (auto [field, type] : llvm::zip_equal(fields, getInput().getTypes()))
    if (field.type != type)
      return emitOpError("structure field `")
             << field.name << "` type does not match";
  return success();
}

// Adds one result for each field, in field order: a struct of an i1 and an i8 gives an i1 and an
// i8 result, and a struct without fields gives none.
void StructExplodeOp::build(OpBuilder &, OperationState &state, Value input) {
  state.addOperands(input);
  type_cast<StructType>(input.getType()).getInnerTypes(state.types);
}

ParseResult StructExplodeOp::parse(OpAsmParser &parser, OperationState &state) {
  // A value means that the generic form was tried, and its success or failure is final. Only
  // without one does the custom syntax follow.
  OptionalParseResult generic = parseOptionalGenericForm(parser, state);
  if (generic.has_value())
    return *generic;
  OpAsmParser::UnresolvedOperand input;
  Type type;
  if (parser.parseOperand(input) ||
      parseAttrsAndType<StructType>(parser, state, type, parser.getNameLoc(),
                                    "invalid kind of type specified"))
    return failure();
  // The text names the struct type alone, so the result types are derived from it in the same way
  // as in `build`.
  type_cast<StructType>(type).getInnerTypes(state.types);
  return parser.resolveOperand(input, type, state.operands);
}

// The syntax gives the results the types of the fields, which the verifier
// does not ask of them: other results are written in the generic form.
void StructExplodeOp::print(OpAsmPrinter &printer) {
  // llvm::equal compares the lengths too, so a differing number of results also leads to the
  // generic form. The op name is already printed when a custom printer runs, hence the `false`.
  if (!llvm::equal(
          getResultTypes(),
          llvm::map_range(getFields<StructType>(getInput().getType()),
                          [](const auto &field) { return field.type; })))
    return printer.printGenericOp(*this, /*printOpName=*/false);
  printer << ' ' << getInput();
  printAttrsAndType(printer, *this, getInput().getType());
}

// Names each result after its field. zip stops at the shorter range, so results and fields may
// differ in number here.
void StructExplodeOp::getAsmResultNames(OpAsmSetValueNameFn setName) {
  for (auto [result, field] :
       llvm::zip(getResults(), getFields<StructType>(getInput().getType())))
    setName(result, field.name);
}

void StructExtractOp::build(OpBuilder &builder, OperationState &state,
                            Value input, StructType::FieldInfo field) {
  // The result type is the one passed in `field`; only the position is looked up in the input, by
  // name.
  build(builder, state, field.type, input,
        getExistingFieldIndex<StructType>(input.getType(), field.name));
}

void StructExtractOp::build(OpBuilder &builder, OperationState &state,
                            Value input, StringAttr fieldName) {
  uint32_t index =
      getExistingFieldIndex<StructType>(input.getType(), fieldName);
  // Here the result type comes from the input's own struct type, so it agrees with the field that
  // the index selects.
  build(builder, state, getFields<StructType>(input.getType())[index].type,
        input, index);
}

ParseResult StructExtractOp::parse(OpAsmParser &parser, OperationState &state) {
  OptionalParseResult generic = parseOptionalGenericForm(parser, state);
  if (generic.has_value())
    return *generic;
  return parseFieldAccess<StructExtractOp, StructType>(parser, state);
}

// The short syntax leaves the result type to be found from the field. A result of another type
// would be lost in it, so such an op is printed generically and nothing more is written.
void StructExtractOp::print(OpAsmPrinter &printer) {
  if (!printGenericIfRetyped<StructType>(printer, *this, getInput().getType(),
                                         getResult()))
    printFieldAccess<StructType>(printer, *this);
}

LogicalResult StructExtractOp::verify() {
  return verifyFieldAccess<StructType>(*this, getInput().getType(), getType());
}

// Extracting a field `valid` suggests the result name `%valid`.
void StructExtractOp::getAsmResultNames(OpAsmSetValueNameFn setName) {
  setName(getResult(),
          getFields<StructType>(getInput().getType())[getFieldIndex()].name);
}

void StructInjectOp::build(OpBuilder &builder, OperationState &state,
                           Value input, StringAttr fieldName, Value newValue) {
  // The name serves for the lookup only; the op stores the position of the field.
  build(builder, state, input,
        getExistingFieldIndex<StructType>(input.getType(), fieldName),
        newValue);
}

ParseResult StructInjectOp::parse(OpAsmParser &parser, OperationState &state) {
  OptionalParseResult generic = parseOptionalGenericForm(parser, state);
  if (generic.has_value())
    return *generic;
  return parseFieldAccess<StructInjectOp, StructType>(parser, state);
}

// The value checked against the field is the new one, not the result: its type is what the short
// syntax leaves out.
void StructInjectOp::print(OpAsmPrinter &printer) {
  if (!printGenericIfRetyped<StructType>(printer, *this, getType(),
                                         getNewValue()))
    printFieldAccess<StructType>(printer, *this);
}

LogicalResult StructInjectOp::verify() {
  return verifyFieldAccess<StructType>(*this, getType(),
                                       getNewValue().getType());
}
