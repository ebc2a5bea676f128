// The syntax of `hw.wire`.

#include "OpSyntax.h"
#include "Syntax.h"
#include "mlir/AsmParser/AsmParser.h"
#include "mlir/IR/Diagnostics.h"
#include "sarnic/hw/HWOps.h"
#include "llvm/ADT/StringExtras.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

/// Returns where a string ends, given the text after its opening quote.
static const char *skipStringRest(const char *text) {
  while (*text && *text != '"')
    text += *text == '\\' && text[1] ? 2 : 1;
  return *text ? text + 1 : text;
}

/// Returns where the attribute that `text` starts with ends, if it is one of a
/// dialect, such as `#hw<innerSym@x>`, rather than an alias. Else null.
static const char *skipDialectAttr(const char *text) {
  const char *name = text + 1;
  const char *end = name;
  while (llvm::isAlnum(*end) || *end == '_' || *end == '$' || *end == '.')
    ++end;
  if (*end != '<')
    return StringRef(name, end - name).contains('.') ? end : nullptr;
  int depth = 0;
  while (*end) {
    char next = *end++;
    if (next == '"')
      end = skipStringRest(end);
    else if (next == '<')
      ++depth;
    else if (next == '>' && --depth == 0)
      break;
  }
  return end;
}

/// Parses the inner symbol after `sym`, in its own syntax or in full. MLIR
/// gives an attribute in full the type behind it, which is the wire's: that
/// type is then read again from the text and left in `type`.
static ParseResult parseInnerSym(OpAsmParser &parser, InnerSymAttr &sym,
                                 Type &type) {
  const char *start = peekText(parser);
  if (parser.parseCustomAttributeWithFallback(sym))
    return failure();
  const char *end = *start == '#' ? skipDialectAttr(start) : nullptr;
  const char *colon = end ? skipSpace(end) : nullptr;
  if (!colon || *colon != ':')
    return success();

  const char *typeText = colon + 1;
  StringRef text(typeText, peekText(parser) - typeText);
  size_t numRead = 0;
  {
    // A type alias of the text is unknown there.
    ScopedDiagnosticHandler quiet(parser.getContext(),
                                  [](Diagnostic &) { return success(); });
    type = mlir::parseType(text, parser.getContext(), &numRead);
  }
  if (!type)
    return parser.emitError(SMLoc::getFromPointer(typeText),
                            "expected a type without aliases behind an inner "
                            "symbol in full");
  return success();
}

ParseResult WireOp::parse(OpAsmParser &parser, OperationState &state) {
  OpAsmParser::UnresolvedOperand input;
  // An entry of the attribute dictionary replaces what the syntax gave.
  auto &parsed = state.getOrAddProperties<Properties>();
  Type type;
  if (parser.parseOperand(input) ||
      (succeeded(parser.parseOptionalKeyword("sym")) &&
       parseInnerSym(parser, parsed.inner_sym, type)) ||
      parseImplicitSSAName(parser, parsed.name))
    return failure();

  SMLoc attrsLoc = parser.getCurrentLocation();
  if (parser.parseOptionalAttrDict(state.attributes) ||
      failed(verifyInherentAttrs(state.name, state.attributes,
                                 [&] {
                                   return parser.emitError(attrsLoc)
                                          << "'" << getOperationName()
                                          << "' op ";
                                 })) ||
      (!type && parser.parseColonType(type)))
    return failure();
  state.addTypes(type);
  return parser.resolveOperand(input, type, state.operands);
}

void WireOp::print(OpAsmPrinter &printer) {
  printer << ' ' << getInput();
  if (InnerSymAttr sym = getInnerSymAttr()) {
    printer << " sym ";
    printer.printStrippedAttrOrType(sym);
  }
  printer << ' ';
  printImplicitSSAName(printer, *this, getNameAttr());
  printAttrsAndType(printer, *this, getType());
}
