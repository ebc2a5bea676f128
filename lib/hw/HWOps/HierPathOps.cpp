/*
 * Reads, edits, parses, prints and checks a path of instances that leads from a root module to a
 * leaf. Each step names a module and a symbol inside it, and a leaf may name a module alone. The
 * edits build a new element list and hand it to one helper, which stores it only if it differs, so
 * their result tells whether the path changed. The checks that need other operations are kept
 * apart from the local verifier and walk the path from its root with the symbol namespace.
 */
#include "OpSyntax.h"
#include "PortDetail.h"
#include "Syntax.h"
#include "sarnic/hw/HWOps.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

// Both kinds of element name a module. A null element, or one of another kind, gives null, so
// callers need not test first.
static StringAttr getModulePart(Attribute element) {
  if (auto ref = dyn_cast_if_present<InnerRefAttr>(element))
    return ref.getModule();
  auto ref = dyn_cast_if_present<FlatSymbolRefAttr>(element);
  return ref ? ref.getAttr() : StringAttr();
}

static StringAttr getRefPart(Attribute element) {
  auto ref = dyn_cast_if_present<InnerRefAttr>(element);
  return ref ? ref.getName() : StringAttr();
}

/// Returns the element for `name` in `module`, or for `module` itself if `name`
/// is null.
static Attribute makeElement(StringAttr module, StringAttr name) {
  if (name)
    return InnerRefAttr::get(module, name);
  return FlatSymbolRefAttr::get(module);
}

static auto isIn(StringAttr module) {
  // The module is captured by value because the predicate outlives this call.
  return [=](Attribute element) { return getModulePart(element) == module; };
}

StringAttr HierPathOp::modPart(unsigned index) {
  return getModulePart(
      getElementOrNull<Attribute>(getNamepath().getValue(), index));
}

StringAttr HierPathOp::refPart(unsigned index) {
  return getRefPart(
      getElementOrNull<Attribute>(getNamepath().getValue(), index));
}

bool HierPathOp::hasModule(StringAttr module) {
  return llvm::any_of(getNamepath(), isIn(module));
}

bool HierPathOp::hasInnerSym(StringAttr module, StringAttr name) {
  return llvm::any_of(getNamepath(), [&](Attribute element) {
    auto ref = dyn_cast<InnerRefAttr>(element);
    return ref && ref.getModule() == module && ref.getName() == name;
  });
}

/// Stores `path` and returns whether that is a change.
static bool replacePath(HierPathOp op, ArrayRef<Attribute> path) {
  if (op.getNamepath().getValue() == path)
    return false;
  op.setNamepathAttr(ArrayAttr::get(op.getContext(), path));
  return true;
}

// Removes every element in the module, wherever it stands. If no other module is on the path, the
// result is empty, which `verifyInnerRefs` rejects.
bool HierPathOp::dropModule(StringAttr module) {
  SmallVector<Attribute> path(getNamepath().getValue());
  llvm::erase_if(path, isIn(module));
  return replacePath(*this, path);
}

// Drops the steps in the module and puts the symbol of the last one dropped in front of the next
// symbol kept. Inlining `@B` in `[@A::@x, @B::@y, @C::@z]` gives `[@A::@x, @C::@y_z]`.
bool HierPathOp::inlineModule(StringAttr module) {
  SmallVector<Attribute> path;
  StringRef prefix;
  for (Attribute element : getNamepath()) {
    StringAttr name = getRefPart(element);
    if (getModulePart(element) == module) {
      if (name)
        prefix = name.getValue();
      continue;
    }
    if (name && !prefix.empty()) {
      name = StringAttr::get(getContext(), prefix + "_" + name.getValue());
      element = makeElement(getModulePart(element), name);
      // The prefix is used up by one element, so later steps keep their symbols.
      prefix = {};
    }
    path.push_back(element);
  }
  return replacePath(*this, path);
}

bool HierPathOp::updateModule(StringAttr oldModule, StringAttr newModule) {
  SmallVector<Attribute> path(getNamepath().getValue());
  // The elements are references into the copied list, so assigning to them edits it. Every match
  // moves to the new module and keeps its symbol.
  for (Attribute &element : llvm::make_filter_range(path, isIn(oldModule)))
    element = makeElement(newModule, getRefPart(element));
  return replacePath(*this, path);
}

// Unlike `updateModule`, this changes only the first element in the old module. A symbol without
// an entry in `renames` is kept, and equal modules leave the path alone even if `renames` has an
// entry.
bool HierPathOp::updateModuleAndInnerRef(
    StringAttr oldModule, StringAttr newModule,
    const DenseMap<StringAttr, StringAttr> &renames) {
  SmallVector<Attribute> path(getNamepath().getValue());
  Attribute *element = llvm::find_if(path, isIn(oldModule));
  if (oldModule == newModule || element == path.end())
    return false;
  StringAttr name = getRefPart(*element);
  *element =
      makeElement(newModule, name ? renames.lookup_or(name, name) : name);
  return replacePath(*this, path);
}

// Cuts `[@A::@x, @B::@y, @C::@z]` at `@B` to `[@A::@x]`, or to `[@A::@x, @B::@y]` with
// `includeMod`. In the second case a reference to the module alone does not count as a match.
bool HierPathOp::truncateAtModule(StringAttr module, bool includeMod) {
  ArrayRef<Attribute> path = getNamepath().getValue();
  const Attribute *end = llvm::find_if(path, [&](Attribute element) {
    return getModulePart(element) == module &&
           (!includeMod || isa<InnerRefAttr>(element));
  });
  // The test for a match must come first, as `end + 1` would otherwise lie beyond the list.
  return end != path.end() &&
         replacePath(*this, {path.begin(), includeMod ? end + 1 : end});
}

static ParseResult parseElement(OpAsmParser &parser, Attribute &element) {
  SMLoc loc = parser.getCurrentLocation();
  SymbolRefAttr ref;
  if (parser.parseAttribute(ref))
    return failure();
  size_t depth = ref.getNestedReferences().size();
  // `@A` has depth 0 and `@A::@x` depth 1, while `@A::@x::@y` has depth 2 and is rejected.
  if (depth > 1)
    return parser.emitError(loc, "only one nested reference is allowed");
  element = makeElement(ref.getRootReference(),
                        depth == 1 ? ref.getLeafReference() : StringAttr());
  return success();
}

ParseResult HierPathOp::parse(OpAsmParser &parser, OperationState &state) {
  (void)impl::parseOptionalVisibilityKeyword(parser, state.attributes);
  Properties parsed;
  SmallVector<Attribute> path;
  // Each element is parsed straight into a fresh null slot at the end of `path`.
  if (parser.parseSymbolName(parsed.sym_name) ||
      parser.parseCommaSeparatedList(
          AsmParser::Delimiter::Square,
          [&] { return parseElement(parser, path.emplace_back()); }) ||
      parser.parseOptionalAttrDict(state.attributes))
    return failure();
  parsed.namepath = parser.getBuilder().getArrayAttr(path);
  setParsedProperties<HierPathOp>(state, parsed);
  return success();
}

void HierPathOp::print(OpAsmPrinter &printer) {
  printVisibilityAndName(printer, *this, getSymName());
  printer << " [";
  llvm::interleaveComma(getNamepath(), printer, [&](Attribute element) {
    printSymbolPath(printer, getModulePart(element), getRefPart(element));
  });
  printer << ']';
  printDiscardableAttrs(printer, *this, SymbolTable::getVisibilityAttrName());
}

LogicalResult HierPathOp::verify() {
  // No module has an empty name, and MLIR prints a reference to one as text
  // that does not read back.
  if (llvm::any_of(getElementsOrNone(getNamepathAttr()), [](Attribute element) {
        auto module = dyn_cast<FlatSymbolRefAttr>(element);
        return module && module.getValue().empty();
      }))
    return emitOpError("the instance path cannot name a module with an empty "
                       "name");
  return success();
}

/// Checks that `found` is among the modules that the previous step of the path
/// can lead to. `expected` is null at the root.
static LogicalResult verifyExpectedModule(HierPathOp op, ArrayAttr expected,
                                          StringAttr found) {
  if (!expected || llvm::is_contained(expected, found))
    return success();

  InFlightDiagnostic error =
      op.emitOpError("instance path is incorrect. Expected ");
  if (expected.size() != 1)
    error << "one of ";
  // Three names come out as "A, B or C".
  for (auto [index, name] : llvm::enumerate(expected)) {
    if (index != 0)
      error << (index + 1 == expected.size() ? " or " : ", ");
    error << name;
  }
  return error << ". Instead found: " << found;
}

LogicalResult HierPathOp::verifyInnerRefs(InnerRefNamespace &ns) {
  ArrayRef<Attribute> path = getElementsOrNone(getNamepathAttr());
  // Taking the leaf off below needs at least one element.
  if (path.empty())
    return emitOpError("the instance path cannot be empty");

  // Holds the modules that the instance of the previous step can instantiate. It is null until one
  // has been passed, so the root may be any module.
  ArrayAttr expected;
  for (Attribute element : path.drop_back()) {
    auto step = dyn_cast<InnerRefAttr>(element);
    if (!step)
      return emitOpError("the instance path can only contain inner sym "
                         "reference, only the leaf can refer to a module "
                         "symbol");
    if (failed(verifyExpectedModule(*this, expected, step.getModule())))
      return failure();
    // A symbol that is not found and one on something other than an instance both end in the error
    // below.
    auto instance =
        dyn_cast_if_present<igraph::InstanceOpInterface>(ns.lookupOp(step));
    if (!instance)
      return emitOpError(" module: ")
             << step.getModule()
             << " does not contain any instance with symbol: "
             << step.getName();
    expected = instance.getReferencedModuleNamesAttr();
  }

  // The leaf's symbol may be on anything, not just an instance, and a leaf that names only a
  // module has none to look up.
  if (auto leaf = dyn_cast<InnerRefAttr>(path.back()); leaf && !ns.lookup(leaf))
    return emitOpError(" operation with symbol: ") << leaf << " was not found ";
  // The loop leaves out the leaf, so its module is checked here against the last instance.
  return verifyExpectedModule(*this, expected, leafMod());
}
