// The builders, syntax and verification of the array operations.

#include "Arrays.h"
#include "OpSyntax.h"
#include "TypeDetail.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

// Counts the bits needed for the last index, not for the size: 5 elements give bit_width(4) = 3,
// and 8 give bit_width(7) = 3. One element gives 0, so its index is `i0`. For an empty array the
// unsigned subtraction wraps, and the result is 64.
unsigned hw::getIndexWidth(Type type) {
  return llvm::bit_width(type_cast<ArrayType>(type).getNumElements() - 1);
}

// Accepts `i1` besides `i0` for an array of one element; any other array takes exactly the width
// of `getIndexWidth`.
bool hw::isValidIndexBitWidth(Value index, Value array) {
  int64_t width = getBitWidth(index.getType());
  return width == getIndexWidth(array.getType()) ||
         (width == 1 && getNumElements(array) == 1);
}

// Looks only at the operation that directly defines `value`, so a block argument or a computed
// index gives nullopt. The limit is on the declared width: a 65-bit constant is refused even if
// its value is 0.
std::optional<uint64_t> hw::getUIntFromValue(Value value) {
  auto constant = value.getDefiningOp<ConstantOp>();
  if (!constant || constant.getValue().getBitWidth() > 64)
    return std::nullopt;
  return constant.getValue().getZExtValue();
}

// Returns whether both are constants and `index` equals `base` + `offset`, computed without
// wrapping.
bool hw::isOffset(Value base, Value index, uint64_t offset) {
  auto baseConstant = base.getDefiningOp<ConstantOp>();
  auto indexConstant = index.getDefiningOp<ConstantOp>();
  if (!baseConstant || !indexConstant)
    return false;
  unsigned width = baseConstant.getValue().getBitWidth();
  // An offset within the base's width keeps the sum below 2^(width + 1), so the extra bit is
  // enough. With a 2-bit base of 3 and an offset of 1, the sum is 4 in 3 bits, which a 2-bit index
  // of 0 does not match.
  if (llvm::bit_width(offset) > static_cast<int>(width))
    return false;
  // One more bit holds the carry, so that a sum that wraps matches no index.
  return baseConstant.getValue().zext(width + 1) + offset ==
         indexConstant.getValue().zextOrTrunc(width + 1);
}

// The first input alone sets the element type, so the inputs must share one type.
void ArrayCreateOp::build(OpBuilder &builder, OperationState &state,
                          ValueRange inputs) {
  assert(!inputs.empty() && "an array needs an element to give it a type");
  build(builder, state, ArrayType::get(inputs.front().getType(), inputs.size()),
        inputs);
}

// The type after the colon is that of one element. Two operands with `i8` yield an array of 2 x
// `i8` unless an arrow gives the result type.
ParseResult ArrayCreateOp::parse(OpAsmParser &parser, OperationState &state) {
  SMLoc loc = parser.getCurrentLocation();
  SmallVector<OpAsmParser::UnresolvedOperand, 16> inputs;
  Type elementType;
  if (parser.parseOperandList(inputs) ||
      parser.parseOptionalAttrDict(state.attributes) ||
      parser.parseColonType(elementType))
    return failure();
  if (inputs.empty())
    return parser.emitError(loc, "Cannot construct an array of length 0");

  Type &resultType = state.types.emplace_back();
  // Failure here only means that no arrow follows, so nothing is reported and the type is derived.
  if (failed(parser.parseOptionalArrow()))
    resultType = ArrayType::get(elementType, inputs.size());
  else if (parser.parseType(resultType))
    return failure();
  return parser.resolveOperands(inputs, elementType, state.operands);
}

void ArrayCreateOp::print(OpAsmPrinter &printer) {
  Type elementType = getInputs().empty() ? getElementType(getResult())
                                         : getInputs().front().getType();
  printer << ' ' << getInputs();
  printAttrsAndType(printer, *this, elementType);
  // The arrow is printed only where `parse` would derive another type, so that the text reads back
  // to the same operation.
  if (getType() != ArrayType::get(elementType, getInputs().size()))
    printer << " -> " << getType();
}

// No inputs with a result of size 0 pass this check, which is why `print` and `getUniformElement`
// handle an empty input list.
LogicalResult ArrayCreateOp::verify() {
  if (getNumElements(getResult()) != getInputs().size())
    return emitOpError("result type ") << getType() << " does not hold "
                                       << getInputs().size() << " elements";
  return success();
}

// Compares SSA values, not what they compute: two separate constants of equal value do not count
// as uniform. A single input always does.
Value ArrayCreateOp::getUniformElement() {
  if (getInputs().empty() || !llvm::all_equal(getInputs()))
    return {};
  return getInputs().front();
}

static constexpr llvm::StringLiteral kTooManyElements =
    "the sizes of the parts add up to more than 18446744073709551615 elements";

/// Returns an array with the element type of the first of `types` and the sum
/// of their sizes, which is an expression if one of them is a parameter, or
/// null if the constant sizes add up to more than a size holds.
static Type sumArrayTypes(TypeRange types) {
  // `sizes` makes up the result, while `total` serves only to detect overflow among the constant
  // sizes.
  SmallVector<TypedAttr> sizes;
  uint64_t total = 0;
  for (Type type : types) {
    auto array = type_cast<ArrayType>(type);
    auto size = cast<TypedAttr>(array.getSizeAttr());
    if (isa<IntegerAttr>(size)) {
      bool overflows = false;
      total = llvm::SaturatingAdd(total, array.getNumElements(), &overflows);
      if (overflows)
        return {};
      // Brings constant sizes of other integer types to one type, so that the operands of the sum
      // agree.
      if (!size.getType().isSignlessInteger(64))
        size = getCountAttr(type.getContext(), array.getNumElements());
    }
    sizes.push_back(size);
  }
  Type elementType = type_cast<ArrayType>(types.front()).getElementType();
  return ArrayType::get(elementType.getContext(), elementType,
                        ParamExprAttr::get(PEO::Add, sizes));
}

// Returns null if there are no types, if their element types differ or if the sizes overflow, so
// callers must check the result.
Type hw::getConcatType(TypeRange types) {
  auto elementTypes = llvm::map_range(types, [](Type type) {
    return type_cast<ArrayType>(type).getElementType();
  });
  if (types.empty() || !llvm::all_equal(elementTypes))
    return {};
  return sumArrayTypes(types);
}

void ArrayConcatOp::build(OpBuilder &builder, OperationState &state,
                          ValueRange inputs) {
  assert(!inputs.empty() && "an array needs a part to give it a type");
  Type type = sumArrayTypes(inputs.getTypes());
  // A builder cannot return failure, and unlike an assertion this also stops builds that have
  // assertions disabled.
  if (!type)
    llvm::report_fatal_error(kTooManyElements);
  build(builder, state, type, inputs);
}

LogicalResult ArrayConcatOp::verify() {
  if (!sumArrayTypes(getInputs().getTypes()))
    return emitOpError(kTooManyElements);
  return success();
}

static ParseResult expectArray(OpAsmParser &parser, Type type) {
  if (type_isa<ArrayType>(type))
    return success();
  return parser.emitError(parser.getCurrentLocation(),
                          "Expected !hw.array type");
}

// The result type is not part of the text: it is computed from the inputs, which is why the
// printer leaves it out.
ParseResult hw::parseArrayConcatTypes(OpAsmParser &parser,
                                      SmallVectorImpl<Type> &inputTypes,
                                      Type &resultType) {
  auto parseInputType = [&]() -> ParseResult {
    Type &type = inputTypes.emplace_back();
    if (parser.parseType(type) || expectArray(parser, type))
      return failure();
    // The first type is compared with itself and passes; each later one must match its element
    // type.
    Type expected = type_cast<ArrayType>(inputTypes.front()).getElementType();
    if (type_cast<ArrayType>(type).getElementType() != expected)
      return parser.emitError(parser.getCurrentLocation(),
                              "Expected array element type ")
             << expected;
    return success();
  };
  // Taken before the list is read, so that an overflow is reported at its start rather than after
  // it.
  SMLoc loc = parser.getCurrentLocation();
  if (parser.parseCommaSeparatedList(parseInputType))
    return failure();
  resultType = sumArrayTypes(inputTypes);
  if (!resultType)
    return parser.emitError(loc, kTooManyElements);
  return success();
}

void hw::printArrayConcatTypes(OpAsmPrinter &printer, Operation *,
                               TypeRange inputTypes, Type) {
  llvm::interleaveComma(inputTypes, printer);
}

ParseResult hw::parseSliceTypes(OpAsmParser &parser, Type &inputType,
                                Type &indexType) {
  OptionalParseResult parsed = parser.parseOptionalType(inputType);
  if (!parsed.has_value())
    return parser.emitError(parser.getCurrentLocation(), "Expected type");
  // `*parsed` converts to true on failure. A type that was begun but is malformed ends here, while
  // one that is absent was reported above.
  if (*parsed || expectArray(parser, inputType))
    return failure();
  // The index type follows from the array, so it is neither written nor printed: 5 elements give
  // `i3`.
  indexType = parser.getBuilder().getIntegerType(getIndexWidth(inputType));
  return success();
}

void hw::printSliceTypes(OpAsmPrinter &printer, Operation *, Type inputType,
                         Type) {
  printer << inputType;
}

// Stricter than `isValidIndexBitWidth`: a slice of a one-element array needs an `i0` index, and
// `i1` is refused.
LogicalResult ArraySliceOp::verify() {
  if (getBitWidth(getLowIndex().getType()) !=
      getIndexWidth(getInput().getType()))
    return emitOpError(
        "ArraySlice: index width must match clog2 of array size");
  return success();
}
