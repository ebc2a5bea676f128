/*
 * Implements the shared parts of the op interfaces for modules, instances and inner symbols. The
 * port helpers translate between a list with one entry per port and the separate lists for inputs
 * and outputs, using the port ids of the `ModuleType`. The symbol verifiers all lead to
 * `verifyInnerSymAttr`, which checks symbols per field when it is given a type, and otherwise as
 * symbols of the whole target.
 */
#include "sarnic/hw/HWOpInterfaces.h"

#include "PortDetail.h"
#include "mlir/Interfaces/FunctionInterfaces.h"
#include "llvm/ADT/SmallSet.h"
#include "llvm/ADT/SmallVectorExtras.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

#include "sarnic/hw/HWOpInterfaces.cpp.inc"

// An op that is not `HWModuleLike` has to be a function op whose type is the builtin
// `FunctionType`, or the casts assert.
FunctionType getHWModuleOpType(Operation *op) {
  if (auto module = dyn_cast<HWModuleLike>(op))
    return module.getHWModuleType().getFuncType();
  return cast<FunctionType>(cast<FunctionOpInterface>(op).getFunctionType());
}

FunctionType hw::getModuleType(Operation *op) {
  // An instance is described by its own operands and results, so the module it refers to is not
  // looked up.
  if (isa<HWInstanceLike>(op))
    return FunctionType::get(op->getContext(), op->getOperandTypes(),
                             op->getResultTypes());
  return getHWModuleOpType(op);
}

/// Returns the port indices of the input side, or else of the outputs.
static auto getPortIds(ModuleType type, bool inputs) {
  size_t count = inputs ? type.getNumInputs() : type.getNumOutputs();
  // The range is lazy and outlives this call, so the lambda captures by value. With ports (in a,
  // out x, in b), the inputs give 0 and 2, and the outputs give 1.
  return llvm::map_range(llvm::seq(count), [=](size_t index) {
    return inputs ? type.getPortIdForInputId(index)
                  : type.getPortIdForOutputId(index);
  });
}

SmallVector<Attribute> hw::detail::selectPortAttrs(ModuleType type,
                                                   ArrayRef<Attribute> all,
                                                   bool inputs) {
  // An empty list means that no port has attributes, and it stays empty instead of becoming a list
  // of empty dictionaries.
  if (all.empty())
    return {};
  return llvm::map_to_vector(
      getPortIds(type, inputs), [&](size_t portId) -> Attribute {
        return getDictionaryOrEmpty(type.getContext(), all, portId);
      });
}

SmallVector<Location> hw::detail::selectPortLocs(ModuleType type,
                                                 ArrayRef<Location> all,
                                                 bool inputs) {
  // Unlike the attributes, locations have no short form for an empty list: `all` needs an entry
  // for each port id that is selected.
  return llvm::map_to_vector(getPortIds(type, inputs),
                             [&](size_t portId) { return all[portId]; });
}

SmallVector<Attribute> hw::detail::mergePortAttrs(ModuleType type,
                                                  ArrayRef<Attribute> all,
                                                  ArrayRef<Attribute> side,
                                                  bool inputs) {
  SmallVector<Attribute> merged(all);
  // Ports that `all` does not cover get a null attribute. With three ports of which the second is
  // the sole output, an empty `all` and the outputs' list [d] give [null, d, null].
  merged.resize(type.getNumPorts());
  for (auto [portId, attrs] : llvm::zip(getPortIds(type, inputs), side))
    merged[portId] = attrs;
  return merged;
}

std::optional<SmallVector<Attribute>>
hw::detail::updatePortAttr(ModuleType type, ArrayRef<Attribute> all,
                           size_t portId, StringAttr name, Attribute value) {
  MLIRContext *context = type.getContext();
  NamedAttrList attrs(getDictionaryOrEmpty(context, all, portId));
  // Both calls return the value that was there before, or null. Setting an equal value and erasing
  // an absent name therefore both compare equal below, and the caller gets `nullopt` for "no
  // change".
  Attribute previous = value ? attrs.set(name, value) : attrs.erase(name);
  if (previous == value)
    return std::nullopt;

  SmallVector<Attribute> updated(all);
  // Fills up the list so that `portId` can be indexed even when `all` was empty.
  updated.resize(type.getNumPorts(), DictionaryAttr::get(context));
  updated[portId] = attrs.getDictionary(context);
  return updated;
}

// Pairs the symbol name of the nearest enclosing inner symbol table with the op's own inner name.
// The result is null when either is lacking. The search starts at the parent, so an op that is
// itself a table is not its own scope.
InnerRefAttr hw::detail::getInnerRef(Operation *op) {
  Operation *table = op->getParentWithTrait<OpTrait::InnerSymbolTable>();
  StringAttr name = InnerSymbolTable::getInnerSymbol(op);
  if (!table || !name)
    return {};
  return InnerRefAttr::get(SymbolTable::getSymbolName(table), name);
}

static LogicalResult
verifyFieldSymbols(ArrayRef<InnerSymPropertiesAttr> symbols, Type type,
                   function_ref<InFlightDiagnostic()> emitError) {
  // The maximum is itself a valid id: if it is 2, ids 0 to 2 pass and 3 is rejected. Within one
  // attribute, ids and names each have to be unique.
  uint64_t maxFieldID = FieldIdImpl::getMaxFieldID(type);
  llvm::SmallSet<uint64_t, 8> fieldIDs;
  llvm::SmallDenseSet<StringAttr, 8> names;
  for (InnerSymPropertiesAttr symbol : symbols) {
    uint64_t fieldID = symbol.getFieldID();
    if (fieldID > maxFieldID)
      return emitError() << "field id " << fieldID
                         << " is greater than the maximum field id "
                         << maxFieldID;
    if (!fieldIDs.insert(fieldID).second)
      return emitError()
             << "cannot assign multiple symbol names to the field id "
             << fieldID;
    if (!names.insert(symbol.getName()).second)
      return emitError() << "cannot reuse symbol name '"
                         << symbol.getName().getValue() << "'";
  }
  return success();
}

static LogicalResult
verifyWholeSymbol(ArrayRef<InnerSymPropertiesAttr> symbols,
                  function_ref<InFlightDiagnostic()> emitError) {
  for (InnerSymPropertiesAttr symbol : symbols)
    if (symbol.getFieldID() != 0)
      return emitError() << "does not support per-field inner symbols, but has "
                            "inner symbol '"
                         << symbol.getName().getValue()
                         << "' with non-zero field id " << symbol.getFieldID();
  // All symbols have field id 0 by now, so a second one would name the same target again.
  if (symbols.size() <= 1)
    return success();

  InFlightDiagnostic error = emitError();
  error << "has more than one symbol defined: ";
  llvm::interleaveComma(symbols, error, [&](InnerSymPropertiesAttr symbol) {
    error << "'" << symbol.getName().getValue() << "'";
  });
  // The diagnostic converts to failure, and it is reported once it goes out of scope.
  return error;
}

LogicalResult
hw::verifyInnerSymAttr(InnerSymAttr symbol, Type type,
                       function_ref<InFlightDiagnostic()> emitError) {
  // A null type selects the check for whole symbols. An empty symbol list passes either way, which
  // is why `verifyInnerSymOp` rejects it beforehand.
  if (type)
    return verifyFieldSymbols(symbol.getProps(), type, emitError);
  return verifyWholeSymbol(symbol.getProps(), emitError);
}

LogicalResult hw::verifyInnerSymOp(InnerSymbolOpInterface op) {
  InnerSymAttr symbol = op.getInnerSymAttr();
  if (!symbol)
    return success();
  if (symbol.getProps().empty())
    return op->emitOpError("has empty list of inner symbols");

  // Stays null for an op without support for fields, which then may have no more than one symbol,
  // at field id 0.
  Type type;
  if (op.supportsPerFieldSymbols()) {
    Value target = op.getTargetResult();
    if (!target)
      return success();
    type = target.getType();
  }
  return verifyInnerSymAttr(symbol, type, [&] { return op->emitOpError(); });
}

LogicalResult hw::detail::verifyNonEmptySymbolName(Operation *op) {
  auto name = op->getAttrOfType<StringAttr>(SymbolTable::getSymbolAttrName());
  // A missing name is accepted, since not every op has to be a symbol.
  if (name && name.empty())
    return op->emitOpError("symbol cannot have empty name");
  return success();
}

LogicalResult hw::verifyPortInnerSymsIfPortList(Operation *op) {
  auto portList = dyn_cast<PortList>(op);
  if (!portList)
    return success();

  for (auto [portId, port] : llvm::enumerate(portList.getPortList())) {
    InnerSymAttr symbol = port.getSym();
    // A port that is stored without a location reads as being at an unknown
    // one, which would not tell where the error is.
    bool hasLoc = port.loc && !isa<UnknownLoc>(port.loc);
    // Reads the properties of `symbol`, so it must not run for a port without one. The null test
    // ahead of `verifyInnerSymAttr` sees to that.
    auto emitPortError = [&] {
      return emitError(hasLoc ? Location(port.loc) : op->getLoc())
             << "verification of inner symbol"
             << (symbol.getProps().size() > 1 ? "s" : "") << " failed on port "
             << portId << " with name " << port.name << ": ";
    };
    if (symbol && failed(verifyInnerSymAttr(symbol, port.type, emitPortError)))
      return failure();
  }
  return success();
}
