#include "Syntax.h"

#include "mlir/IR/DialectImplementation.h"
#include "sarnic/hw/HWAttributes.h"
#include "sarnic/hw/HWTypes.h"
#include "llvm/ADT/StringExtras.h"

using namespace mlir;
using namespace sarnic;

ParseResult
hw::parseCommaSeparatedList(AsmParser &parser, AsmParser::Delimiter delimiter,
                            function_ref<ParseResult()> parseElement) {
  if (delimiter == AsmParser::Delimiter::LessGreater &&
      *peekText(parser) != '<')
    return parser.emitError(parser.getCurrentLocation(), "expected '<'");
  return parser.parseCommaSeparatedList(delimiter, parseElement);
}

LogicalResult hw::checkAllRead(DialectAsmParser &parser, StringRef kind) {
  if (peekText(parser) >= parser.getFullSymbolSpec().end())
    return success();
  return parser.emitError(parser.getCurrentLocation(),
                          "unexpected text after the ")
         << kind;
}

/// Returns where the type that follows the attribute that `parser` reads is
/// written, which MLIR reads before it hands the attribute to the dialect. If
/// none is, the type was expected where the attribute stands, and the result is
/// the attribute's name.
static SMLoc findWrittenType(AsmParser &parser) {
  SMLoc nameLoc = parser.getNameLoc();
  // The name follows `#hw.`, or `#hw<` in the form that nests it.
  const char *start = nameLoc.getPointer() - StringRef("#hw.").size();
  if (*start != '#')
    return nameLoc;
  const char *end = hw::skipDialectAttribute(start);
  if (!hw::isFollowedByType(end))
    return nameLoc;
  return SMLoc::getFromPointer(hw::skipSpace(hw::skipSpace(end) + 1));
}

ParseResult hw::checkNoType(AsmParser &parser, Type type) {
  if (!type)
    return success();
  return parser.emitError(findWrittenType(parser),
                          "attribute has no type, but got ")
         << type;
}

ParseResult hw::parseName(AsmParser &parser, StringAttr &name) {
  // Most names are bare, and need no copy.
  StringRef text;
  std::string unescaped;
  if (failed(parser.parseOptionalKeyword(&text))) {
    if (parser.parseKeywordOrString(&unescaped))
      return failure();
    text = unescaped;
  }
  name = StringAttr::get(parser.getContext(), text);
  return success();
}

ParseResult hw::parseKeywordName(AsmParser &parser, StringAttr &name) {
  if (*peekText(parser) == '"')
    return parseName(parser, name);
  StringRef keyword;
  if (parser.parseKeyword(&keyword))
    return failure();
  name = StringAttr::get(parser.getContext(), keyword);
  return success();
}

OptionalParseResult hw::parseOptionalWord(AsmParser &parser, uint64_t &result) {
  SMLoc loc = parser.getCurrentLocation();
  APInt value;
  OptionalParseResult parsed = parser.parseOptionalInteger(value);
  if (!parsed.has_value() || failed(*parsed))
    return parsed;
  if (!value.isSignedIntN(64) && (value.isNegative() || !value.isIntN(64)))
    return parser.emitError(loc, "integer value too large");
  result = value.sextOrTrunc(64).getZExtValue();
  return success();
}

static void printSymbolName(AsmPrinter &printer, StringRef name) {
  if (name.empty())
    printer << "@\"\"";
  else
    printer.printSymbolName(name);
}

void hw::printSymbolPath(AsmPrinter &printer, StringAttr module,
                         StringAttr name) {
  printSymbolName(printer, module);
  if (!name)
    return;
  printer << "::";
  printSymbolName(printer, name);
}

/// Returns the type that MLIR reads a number with where `type` is expected, or
/// null if it gives the number its default type.
static Type getNumberType(Type type) {
  if (!type)
    return {};
  Type canonical = hw::getCanonicalType(type);
  return isa<IntegerType, IndexType, FloatType>(canonical) ? canonical : Type();
}

/// Returns whether MLIR writes `attr` as `true` or `false`, which has no place
/// for a type and always reads as a bit.
static bool isBit(Attribute attr) {
  auto integer = dyn_cast<IntegerAttr>(attr);
  return integer && integer.getType().isSignlessInteger(1);
}

/// Returns the type that `attr` takes if it is written without a type where
/// `readType` is expected. A number takes `readType` if that is a builtin
/// integer, index or float type, or an alias of one, and MLIR's default type
/// otherwise.
static Type getTypeReadAs(TypedAttr attr, Type readType) {
  if (!isa<IntegerAttr, FloatAttr>(attr))
    return readType;
  // A bit reads as one under any type, but where a number of another type is
  // expected it is written in parentheses all the same, as it must be before
  // the `x` of an array's shape.
  if (Type number = getNumberType(readType))
    return number;
  MLIRContext *context = attr.getContext();
  if (isBit(attr))
    return attr.getType();
  if (isa<IntegerAttr>(attr))
    return IntegerType::get(context, 64);
  return Float64Type::get(context);
}

void hw::printAttributeReadAs(AsmPrinter &printer, Attribute attr,
                              Type readType) {
  // Where no type is expected, MLIR writes those that it would not read.
  if (!readType)
    return printer.printAttribute(attr);
  auto typed = dyn_cast<TypedAttr>(attr);
  if (!typed || typed.getType() == getTypeReadAs(typed, readType))
    return printer.printAttributeWithoutType(attr);
  printer << '(';
  printer.printAttributeWithoutType(attr);
  if (!isBit(attr))
    printer << " : " << typed.getType();
  printer << ')';
}

/// Returns the type with which the attribute that `text` opens with is read
/// where `readType` is expected: null where it brings its own.
static Type getTypeToRead(const char *text, Type readType) {
  if (hw::startsWithTypedAttribute(text))
    return {};
  if (hw::skipNumber(text))
    return getNumberType(readType);
  return readType;
}

OptionalParseResult hw::parseOptionalAttributeReadAs(AsmParser &parser,
                                                     Attribute &attr,
                                                     Type readType) {
  if (succeeded(parser.parseOptionalLParen()))
    return failure(parser.parseAttribute(attr) || parser.parseRParen());
  return parser.parseOptionalAttribute(
      attr, getTypeToRead(peekText(parser), readType));
}

ParseResult hw::parseAttributeReadAs(AsmParser &parser, Attribute &attr,
                                     Type readType) {
  OptionalParseResult parsed =
      parseOptionalAttributeReadAs(parser, attr, readType);
  if (parsed.has_value())
    return *parsed;
  return parser.emitError(parser.getCurrentLocation(),
                          "expected attribute value");
}

ParseResult hw::parseAttributeReadAs(AsmParser &parser, TypedAttr &attr,
                                     Type readType) {
  SMLoc loc = parser.getCurrentLocation();
  Attribute parsed;
  if (parseAttributeReadAs(parser, parsed, readType))
    return failure();
  attr = dyn_cast<TypedAttr>(parsed);
  if (!attr)
    return parser.emitError(loc, "invalid kind of attribute specified");
  return success();
}

Attribute hw::parseParameterTypeAndValue(AsmParser &parser, StringAttr name) {
  Type type;
  Attribute value;
  if (parser.parseColonType(type) ||
      (succeeded(parser.parseOptionalEqual()) &&
       parseAttributeReadAs(parser, value, type)))
    return {};
  return ParamDeclAttr::get(parser.getContext(), name, type, value);
}

void hw::printParameterTypeAndValue(AsmPrinter &printer, Type type,
                                    Attribute value) {
  printer << ": " << type;
  if (!value)
    return;
  printer << " = ";
  printAttributeReadAs(printer, value, type);
}

const char *hw::skipSpace(const char *text) {
  while (true) {
    while (llvm::isSpace(*text))
      ++text;
    if (text[0] != '/' || text[1] != '/')
      return text;
    while (*text && *text != '\n')
      ++text;
  }
}

const char *hw::skipString(const char *text) {
  if (*text != '"')
    return nullptr;
  for (++text; *text != '"'; ++text) {
    if (*text == '\0')
      return nullptr;
    if (*text == '\\' && text[1] != '\0')
      ++text;
  }
  return text + 1;
}

const char *hw::skipNumber(const char *text) {
  if (*text == '-')
    ++text;
  if (!llvm::isDigit(*text))
    return nullptr;
  // Letters in a number are hexadecimal digits, `x` and exponents.
  while (llvm::isAlnum(*text) || *text == '.' ||
         ((*text == '+' || *text == '-') && llvm::toLower(text[-1]) == 'e'))
    ++text;
  return text;
}

/// Returns the end of the bracketed body that `text` opens with, in which
/// strings, nested brackets and arrows are skipped, or null.
static const char *skipBody(const char *text) {
  unsigned depth = 0;
  do {
    if (*text == '"') {
      text = hw::skipString(text);
      if (!text)
        return nullptr;
      continue;
    }
    if (*text == '\0')
      return nullptr;
    if (*text == '-' && text[1] == '>') {
      text += 2;
      continue;
    }
    depth += *text == '<';
    depth -= *text == '>';
    ++text;
  } while (depth != 0);
  return text;
}

const char *hw::skipDialectAttribute(const char *text) {
  if (*text != '#')
    return nullptr;
  const char *end = text + 1;
  while (llvm::isAlnum(*end) || *end == '_' || *end == '.' || *end == '$')
    ++end;
  if (*end == '<')
    return skipBody(end);
  // Only an alias has a name without a dot.
  return StringRef(text, end - text).contains('.') ? end : nullptr;
}

bool hw::startsWithTypedAttribute(const char *text) {
  switch (*text) {
  case '"':
    return isFollowedByType(skipString(text));
  case '#': {
    const char *end = skipDialectAttribute(text);
    return !end || isFollowedByType(end);
  }
  default:
    return isFollowedByType(skipNumber(text));
  }
}
