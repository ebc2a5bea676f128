#include "Syntax.h"

#include "mlir/IR/DialectImplementation.h"
#include "sarnic/hw/HWAttributes.h"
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

ParseResult hw::checkNoType(AsmParser &parser, Type type) {
  if (!type)
    return success();
  return parser.emitError(parser.getNameLoc(),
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

void hw::printAttributeReadAs(AsmPrinter &printer, TypedAttr attr,
                              Type readType) {
  printer.printAttributeWithoutType(attr);
  bool isBit = isa<IntegerAttr>(attr) && attr.getType().isSignlessInteger(1);
  if (attr.getType() != readType && !isBit)
    printer << " : " << attr.getType();
}

Attribute hw::parseParameterTypeAndValue(AsmParser &parser, StringAttr name) {
  Type type;
  Attribute value;
  if (parser.parseColonType(type) || (succeeded(parser.parseOptionalEqual()) &&
                                      parser.parseAttribute(value, type)))
    return {};
  return ParamDeclAttr::get(parser.getContext(), name, type, value);
}

void hw::printParameterTypeAndValue(AsmPrinter &printer, Type type,
                                    Attribute value) {
  printer << ": " << type;
  if (!value)
    return;
  printer << " = ";
  printer.printAttributeWithoutType(value);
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
