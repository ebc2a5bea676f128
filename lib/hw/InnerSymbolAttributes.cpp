// The attributes that define inner symbols and refer to them.

#include "Syntax.h"
#include "sarnic/hw/HWAttributes.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

Attribute InnerRefAttr::parse(AsmParser &parser, Type type) {
  SymbolRefAttr ref;
  if (checkNoType(parser, type) || parser.parseLess() ||
      parser.parseAttribute(ref) || parser.parseGreater())
    return {};
  // `@A::@b` has one nested reference and passes, while `@A` has none and `@A::@b::@c` has two.
  // The root becomes the module and the leaf the name.
  if (ref.getNestedReferences().size() != 1) {
    parser.emitError(parser.getNameLoc(),
                     "inner reference must have exactly one nested reference");
    return {};
  }
  return get(ref.getRootReference(), ref.getLeafReference());
}

void InnerRefAttr::print(AsmPrinter &printer) const {
  printer << '<';
  printSymbolPath(printer, getModule(), getName());
  printer << '>';
}

LogicalResult
InnerSymPropertiesAttr::verify(function_ref<InFlightDiagnostic()> emitError,
                               StringAttr name, uint64_t, StringAttr) {
  // Applies to parsed text too, because `getParsedProperties` builds the attribute through
  // getChecked, which then returns null.
  if (!name || name.empty())
    return emitError() << "inner symbol cannot have empty name";
  return success();
}

static InnerSymPropertiesAttr getParsedProperties(AsmParser &parser,
                                                  StringAttr name,
                                                  uint64_t fieldID,
                                                  StringRef visibility) {
  MLIRContext *context = parser.getContext();
  return parser.getChecked<InnerSymPropertiesAttr>(
      parser.getCurrentLocation(), context, name, fieldID,
      StringAttr::get(context, visibility));
}

static ParseResult parseFieldID(AsmParser &parser, uint64_t &fieldID) {
  OptionalParseResult parsed = parseOptionalWord(parser, fieldID);
  // A number that was found but could not be read has its own error, so only a missing one is
  // reported below.
  if (parsed.has_value())
    return *parsed;
  return parser.emitError(parser.getCurrentLocation(),
                          "expected integer value");
}

static ParseResult parseVisibility(AsmParser &parser, StringRef &visibility) {
  if (succeeded(parser.parseOptionalKeyword(&visibility,
                                            {"public", "private", "nested"})))
    return success();
  return parser.emitError(parser.getCurrentLocation(),
                          "expected 'public', 'private', or 'nested'");
}

// Reads `<@name,fieldID,visibility>`. All three parts are required here; the short form with
// defaults belongs to `InnerSymAttr::parse`.
Attribute InnerSymPropertiesAttr::parse(AsmParser &parser, Type type) {
  StringAttr name;
  uint64_t fieldID = 0;
  StringRef visibility;
  if (checkNoType(parser, type) || parser.parseLess() ||
      parser.parseSymbolName(name) || parser.parseComma() ||
      parseFieldID(parser, fieldID) || parser.parseComma() ||
      parseVisibility(parser, visibility) || parser.parseGreater())
    return {};
  return getParsedProperties(parser, name, fieldID, visibility);
}

void InnerSymPropertiesAttr::print(AsmPrinter &printer) const {
  printer << '<';
  printer.printSymbolName(getName());
  printer << ',' << getFieldID() << ',' << getSymVisibility().getValue() << '>';
}

// Returns the first entry with this field ID, or the end of the list. The pointer goes into the
// storage of the uniqued attribute, so it outlives the `symbol` argument and can be compared with
// the end of the caller's own list.
static const InnerSymPropertiesAttr *findProperties(InnerSymAttr symbol,
                                                    uint64_t fieldID) {
  return llvm::find_if(symbol.getProps(), [&](InnerSymPropertiesAttr props) {
    return props.getFieldID() == fieldID;
  });
}

// Gives a null name where no symbol has this field ID.
StringAttr InnerSymAttr::getSymIfExists(uint64_t fieldID) const {
  const InnerSymPropertiesAttr *found = findProperties(*this, fieldID);
  return found == getProps().end() ? StringAttr() : found->getName();
}

// Attributes are immutable, so this builds a new one without the entry found and leaves the rest
// in order. If no entry has the ID, the same attribute comes back. Erasing the last entry gives an
// attribute with an empty list, not null.
InnerSymAttr InnerSymAttr::erase(uint64_t fieldID) const {
  const InnerSymPropertiesAttr *found = findProperties(*this, fieldID);
  if (found == getProps().end())
    return *this;
  SmallVector<InnerSymPropertiesAttr> rest(getProps().begin(), found);
  rest.append(std::next(found), getProps().end());
  return get(getContext(), rest);
}

// Visits the names in list order and stops at the first callback that fails, passing the failure
// on.
LogicalResult InnerSymAttr::walkSymbols(
    function_ref<LogicalResult(StringAttr)> callback) const {
  for (InnerSymPropertiesAttr props : getProps())
    if (failed(callback(props.getName())))
      return failure();
  return success();
}

// The sort is stable, so entries with equal field IDs keep their relative order.
static void sortByFieldID(MutableArrayRef<InnerSymPropertiesAttr> list) {
  llvm::stable_sort(list, [](auto lhs, auto rhs) {
    return lhs.getFieldID() < rhs.getFieldID();
  });
}

Attribute InnerSymAttr::parse(AsmParser &parser, Type) {
  // A bare `@a` is short for a single public symbol with field ID 0, that is, on the whole value.
  if (StringAttr name; succeeded(parser.parseOptionalSymbolName(name))) {
    InnerSymPropertiesAttr props =
        getParsedProperties(parser, name, /*fieldID=*/0, "public");
    // The properties are null if their verifier refused them, for instance for an empty name.
    return props ? get(parser.getContext(), props) : Attribute();
  }

  SmallVector<InnerSymPropertiesAttr> list;
  if (parseCommaSeparatedList(parser, AsmParser::Delimiter::Square, [&] {
        return parser.parseCustomAttributeWithFallback(list.emplace_back());
      }))
    return {};
  // Sorting makes lists that differ only in the order of distinct field IDs parse to the same
  // uniqued attribute.
  sortByFieldID(list);
  return get(parser.getContext(), list);
}

void InnerSymAttr::print(AsmPrinter &printer) const {
  // The short form says nothing of field ID and visibility, so it is used only where both have the
  // values that `parse` fills in. A private symbol `a` with ID 0 is printed as `[<@a,0,private>]`.
  if (getProps().size() == 1) {
    InnerSymPropertiesAttr props = getProps().front();
    if (props.getFieldID() == 0 && props.getSymVisibility() == "public")
      return printer.printSymbolName(props.getName());
  }

  // An attribute built in code may hold its entries in any order, so a copy is sorted before
  // printing.
  auto list = llvm::to_vector(getProps());
  sortByFieldID(list);
  printer << '[';
  llvm::interleaveComma(list, printer, [&](InnerSymPropertiesAttr props) {
    // Called directly to write the bare `<...>` without the dialect prefix and mnemonic.
    props.print(printer);
  });
  printer << ']';
}
