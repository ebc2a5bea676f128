// The syntax of `hw.wire`.

#include "OpSyntax.h"
#include "Syntax.h"
#include "mlir/AsmParser/AsmParser.h"
#include "mlir/IR/Diagnostics.h"
#include "sarnic/hw/HWOps.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

// Reads `sym` and the symbol behind it, if present. The attribute parser may also consume a `:
// type` that follows a dialect attribute, so that type is recovered from the source text and
// handed back through `type`. A caller that passes null accepts no such type.
ParseResult hw::parseOptionalInnerSym(OpAsmParser &parser, InnerSymAttr &sym,
                                      Type *type) {
  if (failed(parser.parseOptionalKeyword("sym")))
    return success();
  // Taken before the attribute is parsed, since the parser cannot be moved back afterwards.
  const char *start = peekText(parser);
  if (parser.parseCustomAttributeWithFallback(sym))
    return failure();
  const char *end = skipDialectAttribute(start);
  // `type` stays null here, which tells the caller that it still has to read the type itself.
  if (!isFollowedByType(end))
    return success();

  const char *colon = skipSpace(end);
  if (!type)
    return parser.emitError(SMLoc::getFromPointer(colon),
                            "expected no type after an inner symbol");
  const char *typeText = colon + 1;
  // Spans from behind the colon to the next unread token. In `sym #hw<...> : i8 loc(...)` this is
  // ` i8 `.
  StringRef text(typeText, peekText(parser) - typeText);
  // Passing numRead makes parseType accept text left over behind the type.
  size_t numRead = 0;
  {
    // A type alias of the text is unknown there.
    ScopedDiagnosticHandler quiet(parser.getContext(),
                                  [](Diagnostic &) { return success(); });
    *type = mlir::parseType(text, parser.getContext(), &numRead);
  }
  // The handler above swallows the parser's own message, so a failure is reported here, at the
  // start of the type.
  if (!*type)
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
      parseOptionalInnerSym(parser, parsed.inner_sym, &type))
    return failure();

  // The name and the attributes stand before the type, also where it came with
  // the inner symbol.
  SMLoc nameLoc = parser.getCurrentLocation();
  // Once the type has been read, a name or a dictionary can only stand behind it. Both are probed
  // here to give a precise error instead of a failure at an unexpected token.
  if (type && (succeeded(parser.parseOptionalKeyword("name")) ||
               succeeded(parser.parseOptionalLBrace())))
    return parser.emitError(nameLoc,
                            "expected the name and the attributes before the "
                            "type");
  if (parseImplicitSSAName(parser, parsed.name))
    return failure();

  SMLoc attrsLoc = parser.getCurrentLocation();
  // The type is read only if the inner symbol did not already bring it along.
  if (parser.parseOptionalAttrDict(state.attributes) ||
      verifyParsedAttrs<WireOp>(parser, state, attrsLoc) ||
      (!type && parser.parseColonType(type)))
    return failure();
  state.addTypes(type);
  return parser.resolveOperand(input, type, state.operands);
}

// Writes the parts in the order in which `parse` reads them. The symbol is printed without its
// dialect prefix, so a public symbol on the whole wire appears as `sym @a`.
void WireOp::print(OpAsmPrinter &printer) {
  printer << ' ' << getInput();
  if (InnerSymAttr sym = getInnerSymAttr()) {
    printer << " sym ";
    printer.printStrippedAttrOrType(sym);
  }
  printImplicitSSAName(printer, *this, getNameAttr());
  printAttrsAndType(printer, *this, getType());
}
