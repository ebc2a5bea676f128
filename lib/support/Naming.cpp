/*
 * Keeps a value's name in its SSA name where possible: the printer writes a `name` clause only
 * where the SSA name would read back differently, and the parser undoes this.
 */
#include "sarnic/support/Naming.h"

#include "mlir/IR/Builders.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/StringExtras.h"

using namespace mlir;

StringAttr sarnic::StringAttrOrRef::get(MLIRContext *context) const {
  return std::visit(
      llvm::makeVisitor(
          [](std::monostate) { return StringAttr(); },
          [](StringAttr attr) { return attr; },
          [&](const Twine *text) { return StringAttr::get(context, *text); },
          [&](auto text) { return StringAttr::get(context, text); }),
      name);
}

SmallString<32> sarnic::getSSAName(OpAsmPrinter &printer, Value value) {
  SmallString<32> text;
  llvm::raw_svector_ostream os(text);
  printer.printOperand(value, os);
  // Drops the leading `%`.
  return text.substr(1);
}

StringRef sarnic::getImplicitName(StringRef ssaName) {
  // A leading digit marks a number rather than a chosen name, so `%3` implies no name and `%sum`
  // implies `sum`.
  return !ssaName.empty() && llvm::isDigit(ssaName.front()) ? "" : ssaName;
}

bool sarnic::isCarriedBySSAName(StringRef ssaName, StringRef name) {
  // An empty name is never carried, so it is printed as `name ""` and stays distinct from none.
  return !name.empty() && getImplicitName(ssaName) == name;
}

ParseResult sarnic::parseImplicitSSAName(OpAsmParser &parser,
                                         StringAttr &name) {
  // With `name none`, or with a numbered result and no clause, `name` is left as the caller set
  // it.
  if (failed(parser.parseOptionalKeyword("name"))) {
    StringRef implicit = getImplicitName(parser.getResultName(0).first);
    if (!implicit.empty())
      name = parser.getBuilder().getStringAttr(implicit);
    return success();
  }

  if (succeeded(parser.parseOptionalKeyword("none")))
    return success();
  std::string text;
  if (parser.parseString(&text))
    return failure();
  name = parser.getBuilder().getStringAttr(text);
  return success();
}

void sarnic::printImplicitSSAName(OpAsmPrinter &printer, Operation *op,
                                  StringAttr name) {
  SmallString<32> ssaName = getSSAName(printer, op->getResult(0));
  if (!name) {
    // The printer can be asked to name values after their locations.
    if (!getImplicitName(ssaName).empty())
      printer << " name none";
  } else if (!isCarriedBySSAName(ssaName, name.getValue())) {
    // A value named `a` that prints as `%a_0` gets `name "a"`.
    printer << " name ";
    printer.printString(name);
  }
}

StringAttr sarnic::chooseName(Operation *wire, Operation * /*producer*/) {
  auto name = wire->getAttrOfType<StringAttr>("name");
  // An empty `name` counts as missing; the result is null if there is no hint either.
  if (name && !name.empty())
    return name;
  return wire->getAttrOfType<StringAttr>(kNameHintAttrName);
}
