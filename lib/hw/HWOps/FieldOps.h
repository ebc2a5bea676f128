#ifndef SARNIC_LIB_HW_HWOPS_FIELDOPS_H
#define SARNIC_LIB_HW_HWOPS_FIELDOPS_H

// What the operations on one field of a struct or union share. `AggregateT` is
// `StructType` or `UnionType`, and every type given may be an alias of it.

#include "OpSyntax.h"
#include "Syntax.h"
#include "sarnic/hw/HWOps.h"

namespace sarnic::hw {

template <typename AggregateT>
llvm::ArrayRef<typename AggregateT::FieldInfo> getFields(mlir::Type type) {
  return type_cast<AggregateT>(type).getElements();
}

/// Returns the position of the field `name`, which must exist.
template <typename AggregateT>
uint32_t getExistingFieldIndex(mlir::Type type, mlir::StringAttr name) {
  std::optional<uint32_t> index =
      type_cast<AggregateT>(type).getFieldIndex(name);
  assert(index && "no field of that name");
  return *index;
}

inline constexpr llvm::StringLiteral kFieldIndexOutOfRange =
    " exceeds element count of aggregate type";

/// Checks that the field of `op` is one of `type` and, aliases aside, has the
/// type of the value that is read or written.
template <typename AggregateT, typename OpT>
mlir::LogicalResult verifyFieldAccess(OpT op, mlir::Type type,
                                      mlir::Type valueType) {
  auto fields = getFields<AggregateT>(type);
  uint32_t index = op.getFieldIndex();
  if (index >= fields.size())
    return op.emitOpError("field index ") << index << kFieldIndexOutOfRange;
  if (getCanonicalType(fields[index].type) != getCanonicalType(valueType))
    return op.emitOpError("type ")
           << fields[index].type << " of accessed field in aggregate at index "
           << index << " does not match expected type " << valueType;
  return mlir::success();
}

/// Parses `{attrs} : type`, and reports `error` at `errorLoc` if that is no
/// `AggregateT`.
template <typename AggregateT>
mlir::ParseResult parseAttrsAndType(mlir::OpAsmParser &parser,
                                    mlir::OperationState &state,
                                    mlir::Type &type, llvm::SMLoc errorLoc,
                                    llvm::StringRef error) {
  if (parser.parseOptionalAttrDict(state.attributes) ||
      parser.parseColonType(type))
    return mlir::failure();
  if (!type_isa<AggregateT>(type))
    return parser.emitError(errorLoc, error);
  return mlir::success();
}

/// Stores the position of the field `name` of `type` in a parsed `OpT`, and
/// returns the type of the field, or null if there is none.
template <typename OpT, typename AggregateT>
mlir::Type setParsedField(mlir::OperationState &state, mlir::Type type,
                          mlir::StringAttr name) {
  std::optional<uint32_t> index =
      type_cast<AggregateT>(type).getFieldIndex(name);
  if (!index)
    return {};
  typename OpT::Properties parsed;
  parsed.fieldIndex =
      mlir::Builder(type.getContext()).getI32IntegerAttr(*index);
  setParsedProperties<OpT>(state, parsed);
  return getFields<AggregateT>(type)[*index].type;
}

/// Parses `%input["field"] {attrs} : type`, and for an operation with a second
/// operand `, %newValue` behind the bracket.
template <typename OpT, typename AggregateT>
mlir::ParseResult parseFieldAccess(mlir::OpAsmParser &parser,
                                   mlir::OperationState &state) {
  constexpr bool isUpdate =
      !OpT::template hasTrait<mlir::OpTrait::OneOperand>();
  llvm::SMLoc typeErrorLoc =
      isUpdate ? parser.getCurrentLocation() : parser.getNameLoc();
  mlir::OpAsmParser::UnresolvedOperand input;
  mlir::OpAsmParser::UnresolvedOperand newValue;
  mlir::StringAttr name;
  mlir::Type type;
  if (parser.parseOperand(input) || parser.parseLSquare() ||
      parser.parseAttribute(name) || parser.parseRSquare() ||
      (isUpdate && (parser.parseComma() || parser.parseOperand(newValue))) ||
      parseAttrsAndType<AggregateT>(parser, state, type, typeErrorLoc,
                                    "invalid kind of type specified"))
    return mlir::failure();

  mlir::Type fieldType = setParsedField<OpT, AggregateT>(state, type, name);
  if (!fieldType)
    return parser.emitError(parser.getNameLoc(), "field name '")
           << name.getValue() << "' not found in aggregate type";
  state.addTypes(isUpdate ? type : fieldType);
  return mlir::failure(
      parser.resolveOperand(input, type, state.operands) ||
      (isUpdate && parser.resolveOperand(newValue, fieldType, state.operands)));
}

/// The syntax of a field access gives `value`, which is read or written, the
/// type of its field in `type`. A value that differs from it by an alias is
/// written in the generic form after the operation's name instead. Returns
/// whether `op` was so.
template <typename AggregateT, typename OpT>
bool printGenericIfRetyped(mlir::OpAsmPrinter &printer, OpT op, mlir::Type type,
                           mlir::Value value) {
  auto fields = getFields<AggregateT>(type);
  uint32_t index = op.getFieldIndex();
  if (index < fields.size() && value.getType() == fields[index].type)
    return false;
  printer.printGenericOp(op, /*printOpName=*/false);
  return true;
}

/// Reads the generic form that `printGenericIfRetyped` writes, if it follows.
inline mlir::OptionalParseResult
parseOptionalGenericForm(mlir::OpAsmParser &parser,
                         mlir::OperationState &state) {
  if (*peekText(parser) != '(')
    return std::nullopt;
  return parser.parseGenericOperationAfterOpName(state);
}

template <typename AggregateT, typename OpT>
void printFieldAccess(mlir::OpAsmPrinter &printer, OpT op) {
  mlir::Type type = op.getInput().getType();
  printer << ' ' << op.getInput() << '[';
  printer.printString(getFields<AggregateT>(type)[op.getFieldIndex()].name);
  printer << ']';
  for (mlir::Value newValue : op->getOperands().drop_front())
    printer << ", " << newValue;
  printAttrsAndType(printer, op, type);
}

/// Returns the value that the creation of a struct, or the update of the field
/// `index`, that produces `input` put into that field, or null.
mlir::Value getWrittenField(mlir::Value input, uint32_t index);

} // namespace sarnic::hw

#endif // SARNIC_LIB_HW_HWOPS_FIELDOPS_H
