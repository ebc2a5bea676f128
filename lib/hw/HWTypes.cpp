// The generated type classes, the dispatch on their mnemonics, and the integer,
// inout and alias types.

#include "sarnic/hw/HWTypes.h"

#include "Syntax.h"
#include "TypeDetail.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/DialectImplementation.h"
#include "sarnic/hw/HWAttributes.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/ADT/TypeSwitch.h"

#include <cstring>

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

// Declared ahead of the generated classes included below, whose parsers and printers use them for
// nested types and array shapes.
static ParseResult parseElementType(AsmParser &parser, Type &type);
static void printElementType(AsmPrinter &printer, Type type);
static ParseResult parseArrayShape(AsmParser &parser, Attribute &size,
                                   Type &elementType);
static void printArrayShape(AsmPrinter &printer, Attribute size,
                            Type elementType);

#define GET_TYPEDEF_CLASSES
#include "sarnic/hw/HWTypes.cpp.inc"

void HWDialect::registerTypes() {
  addTypes<
#define GET_TYPEDEF_LIST
#include "sarnic/hw/HWTypes.cpp.inc"
      >();
}

/// Parses a type of this dialect from its mnemonic on.
static Type parseBareType(AsmParser &parser) {
  SMLoc loc = parser.getCurrentLocation();
  StringRef mnemonic;
  Type type;
  // No value means that the mnemonic is unknown. A known type that failed to parse has a value and
  // leaves `type` null, with its error already reported, so no second message is added.
  if (generatedTypeParser(parser, &mnemonic, type).has_value())
    return type;
  parser.emitError(loc, "unknown  type `") << mnemonic << "` in dialect `hw`";
  return {};
}

Type HWDialect::parseType(DialectAsmParser &parser) const {
  Type type = parseBareType(parser);
  if (!type || failed(checkAllRead(parser, "type")))
    return {};
  return type;
}

void HWDialect::printType(Type type, DialectAsmPrinter &printer) const {
  (void)generatedTypePrinter(type, printer);
}

// The source buffer ends in a null character, where strncmp stops, so a text shorter than the
// prefix is not read past its end.
static bool startsWith(const char *text, StringRef prefix) {
  return std::strncmp(text, prefix.data(), prefix.size()) == 0;
}

// Lets a nested type of this dialect drop its `!hw.`, as in `!hw.array<4xarray<2xi1>>`. The choice
// is made on the raw text before a token is consumed, so every other type still reaches the
// general parser whole.
static ParseResult parseElementType(AsmParser &parser, Type &type) {
  // The bracket is part of each form that takes parameters, so that a longer word with the same
  // beginning does not match.
  static constexpr StringLiteral bareForms[] = {
      "int<",    "enum<",   "union<",     "array<", "inout<",
      "uarray<", "struct<", "typealias<", "modty<", "string"};
  const char *text = peekText(parser);
  if (llvm::none_of(bareForms,
                    [&](StringRef form) { return startsWith(text, form); }))
    return parser.parseType(type);
  type = parseBareType(parser);
  return success(type != nullptr);
}

// The counterpart of `parseElementType`: types of this dialect are printed without a prefix, and
// types the generated printer does not know in their usual form.
static void printElementType(AsmPrinter &printer, Type type) {
  if (failed(generatedTypePrinter(type, printer)))
    printer << type;
}

/// Returns whether `text` opens with the size 0 and its `x`. The lexer would
/// take the `0xa` of `0xarray<2xi1>` for a number; a size that really is
/// hexadecimal has an `x` of its own behind it.
static bool startsWithZeroSize(const char *text) {
  if (!startsWith(text, "0x"))
    return false;
  text += 2;
  // In `0xarray<2xi1>` this skips `a` and stops at `r`, so the size is 0. In `0x10xi1` it skips
  // `10` and stops at an `x`, so the size is the hexadecimal 16. The null at the end of the buffer
  // stops it as well.
  while (llvm::isHexDigit(*text) || llvm::isSpace(*text))
    ++text;
  return *text != 'x';
}

/// Parses a number, or an attribute read as a count.
static OptionalParseResult parseOptionalSize(AsmParser &parser,
                                             Attribute &size) {
  MLIRContext *context = parser.getContext();
  uint64_t count = 0;
  OptionalParseResult parsed = parseOptionalWord(parser, count);
  // Anything but a number is tried as an attribute, such as a parameter. The result has no value
  // if neither is there, which lets the caller word the error.
  if (!parsed.has_value())
    return parseOptionalAttributeReadAs(parser, size, getCountType(context));
  size = getCountAttr(context, count);
  return parsed;
}

/// Parses the size of an array and the `x` behind it.
static ParseResult parseArraySize(AsmParser &parser, Attribute &size) {
  MLIRContext *context = parser.getContext();
  if (startsWithZeroSize(peekText(parser))) {
    SmallVector<int64_t, 1> dimensions;
    // parseDimensionList splits `0x` into a size and a separator and consumes both, so this branch
    // returns without reading another `x`.
    if (parser.parseDimensionList(dimensions, /*allowDynamic=*/false))
      return failure();
    if (dimensions.size() != 1)
      return parser.emitError(parser.getNameLoc(), "expected a single size");
    size = getCountAttr(context, 0);
    return success();
  }

  OptionalParseResult parsed = parseOptionalSize(parser, size);
  if (!parsed.has_value())
    return parser.emitError(parser.getNameLoc(), "expected integer");
  if (failed(*parsed))
    return failure();
  // An attribute can be of any kind, but a size is either a constant or an expression over
  // parameters.
  if (!isa<IntegerAttr, ParamDeclRefAttr, ParamExprAttr>(size))
    return parser.emitError(parser.getNameLoc(),
                            "unsupported dimension kind in hw.array");
  // Continues the lexer right behind the `x`; otherwise `xi1` in `4xi1` would be a single word.
  return parser.parseXInDimensionList();
}

static ParseResult parseArrayShape(AsmParser &parser, Attribute &size,
                                   Type &elementType) {
  return failure(parseArraySize(parser, size) ||
                 parseElementType(parser, elementType));
}

static void printArrayShape(AsmPrinter &printer, Attribute size,
                            Type elementType) {
  // The size is printed with the count type that `parseOptionalSize` reads it with, so that type
  // need not be spelled out.
  printAttributeReadAs(printer, size, getCountType(size.getContext()));
  printer << 'x';
  printElementType(printer, elementType);
}

FailureOr<Type> hw::getIntegerTypeChecked(std::optional<Location> errorLoc,
                                          IntegerAttr width) {
  // A width reads its bits as unsigned, whatever its type, as `IntType::get`
  // does, but all of them.
  const APInt &bits = width.getValue();
  // The active bits are tested first because getZExtValue requires a value that fits 64 bits. A
  // width of 4294967304, which is 2^32 + 8, has 33 active bits and is refused rather than cut down
  // to 8.
  if (bits.getActiveBits() <= 32 &&
      bits.getZExtValue() <= IntegerType::kMaxWidth)
    return Type(IntegerType::get(width.getContext(), bits.getZExtValue()));
  // Without a location the failure is returned silently.
  return emitOptionalError(errorLoc, "integer width must be between 0 and ",
                           IntegerType::kMaxWidth, ", but got ", width);
}

/// Returns the type that widths are read with.
static IntegerType getWidthType(MLIRContext *context) {
  return IntegerType::get(context, 32);
}

// A constant width gives the builtin integer type, so a width of 8 yields `i8`. Only a width that
// depends on parameters yields an IntType.
Type IntType::get(TypedAttr width) {
  auto constant = dyn_cast<IntegerAttr>(width);
  if (!constant)
    return Base::get(width.getContext(), width);
  // Zero extension keeps narrow widths positive: the 4-bit value 1000 is a width of 8, not -8.
  return IntegerType::get(width.getContext(),
                          constant.getValue().zextOrTrunc(32).getZExtValue());
}

Type IntType::parse(AsmParser &parser) {
  if (parser.parseLess())
    return {};
  SMLoc loc = parser.getCurrentLocation();
  TypedAttr width;
  if (parseAttributeReadAs(parser, width, getWidthType(parser.getContext())) ||
      parser.parseGreater())
    return {};
  auto constant = dyn_cast<IntegerAttr>(width);
  if (!constant)
    return get(width);
  // Goes through the checked function so that a bad constant is an error at the width, and a null
  // type tells the parser of the failure.
  return getIntegerTypeChecked(parser.getEncodedSourceLoc(loc), constant)
      .value_or(Type());
}

void IntType::print(AsmPrinter &printer) const {
  printer << '<';
  printAttributeReadAs(printer, getWidth(), getWidthType(getContext()));
  printer << '>';
}

InOutType InOutType::get(MLIRContext *context, Type elementType) {
  return getUnverified<InOutType>(context, elementType);
}

InOutType InOutType::get(Type elementType) {
  return get(elementType.getContext(), elementType);
}

// Reports through `emitError` and returns null if `verify` refuses the element type.
InOutType InOutType::getChecked(ErrorEmitter emitError, MLIRContext *context,
                                Type elementType) {
  return Base::getChecked(emitError, context, elementType);
}

InOutType InOutType::getChecked(ErrorEmitter emitError, Type elementType) {
  return getChecked(emitError, elementType.getContext(), elementType);
}

LogicalResult InOutType::verify(function_ref<InFlightDiagnostic()> emitError,
                                Type elementType) {
  if (!isHWValueType(elementType))
    return emitError() << "invalid element for hw.inout type " << elementType;
  return success();
}

/// Returns `type` without the aliases around it and in its array elements and
/// struct fields.
static Type removeAliases(Type type) {
  // Kinds without a case of their own are returned as they are, together with any aliases inside
  // them.
  return TypeSwitch<Type, Type>(type)
      .Case([](TypeAliasType alias) {
        return removeAliases(alias.getCanonicalType());
      })
      .Case<ArrayType, UnpackedArrayType>([](auto array) {
        Attribute size = array.getSizeAttr();
        // A constant size is rebuilt with the count type, so arrays of equal length become the
        // same type even if their size attributes differ in integer type. A parametric size is
        // kept.
        if (isa<IntegerAttr>(size))
          size = getCountAttr(array.getContext(), array.getNumElements());
        // decltype makes a packed array stay packed and an unpacked one unpacked.
        return decltype(array)::get(
            array.getContext(), removeAliases(array.getElementType()), size);
      })
      .Case([](StructType structType) {
        // The elements belong to the immutable type, so the fields are changed in a copy. Their
        // names and order are kept.
        auto fields = llvm::to_vector(structType.getElements());
        for (StructType::FieldInfo &field : fields)
          field.type = removeAliases(field.type);
        return StructType::get(structType.getContext(), fields);
      })
      .Default(type);
}

// Stores the alias-free form next to the inner type. For an alias of an array of 2 elements, each
// an alias of i8, the inner type keeps the element alias and the canonical type is an array of 2
// plain i8.
TypeAliasType TypeAliasType::get(SymbolRefAttr ref, Type innerType) {
  return get(ref.getContext(), ref, innerType, removeAliases(innerType));
}

// Asks the canonical type, so the answer is the same through any number of nested aliases, and
// empty where the width is not known.
std::optional<int64_t> TypeAliasType::getBitWidth() const {
  return getKnownBitWidth(getCanonicalType());
}

// The text holds the reference and the inner type only; `get` computes the canonical type anew.
Type TypeAliasType::parse(AsmParser &parser) {
  SymbolRefAttr ref;
  Type innerType;
  if (parser.parseLess() || parser.parseAttribute(ref) || parser.parseComma() ||
      parser.parseType(innerType) || parser.parseGreater())
    return {};
  return get(ref, innerType);
}

void TypeAliasType::print(AsmPrinter &printer) const {
  printer << '<';
  // The root and the nested symbols are joined by `::`, which `parse` reads back as a single
  // symbol reference.
  printSymbolPath(printer, getRef().getRootReference(), {});
  for (FlatSymbolRefAttr nested : getRef().getNestedReferences()) {
    printer << "::";
    printSymbolPath(printer, nested.getAttr(), {});
  }
  printer << ", " << getInnerType() << '>';
}
