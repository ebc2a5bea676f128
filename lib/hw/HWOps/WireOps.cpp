// The syntax of `hw.wire`.

#include "OpSyntax.h"
#include "Syntax.h"
#include "mlir/AsmParser/AsmParser.h"
#include "mlir/IR/Diagnostics.h"
#include "sarnic/hw/HWOps.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

/// Parses the inner symbol after `sym`, in its own syntax or in full. MLIR
/// gives an attribute in full the type behind it, which is the wire's: that
/// type is then read again from the text and left in `type`.
static ParseResult parseInnerSym(OpAsmParser &parser, InnerSymAttr &sym,
                                 Type &type) {
  const char *start = peekText(parser);
  if (parser.parseCustomAttributeWithFallback(sym))
    return failure();
  const char *end = skipDialectAttribute(start);
  if (!isFollowedByType(end))
    return success();

  const char *typeText = skipSpace(end) + 1;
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
      verifyParsedAttrs<WireOp>(parser, state, attrsLoc) ||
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
