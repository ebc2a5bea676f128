/*
 * Implements the module type, an ordered list of ports with a name, a type and a direction, along
 * with its text form and its conversion to and from function types. The storage works out once how
 * positions in the full list relate to positions among inputs and among outputs, and the accessors
 * index into those maps without checking ranges. Inout ports count as inputs throughout. The list
 * keeps an inout port's type as it was given, while the input accessors go through `getValueType`
 * to return the type that a body sees.
 */
#include "ParamDetail.h"
#include "Syntax.h"
#include "TypeDetail.h"
#include "mlir/Interfaces/FunctionInterfaces.h"
#include "llvm/ADT/SmallVectorExtras.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

/// Indexed by `ModulePort::Direction`.
constexpr StringLiteral kDirectionKeywords[] = {"input", "output", "inout"};

// A value outside the enum gives an empty string instead of reading past the table.
StringRef hw::stringifyDirection(ModulePort::Direction direction) {
  return direction <= ModulePort::InOut ? kDirectionKeywords[direction] : "";
}

// For `input a, output b, inout c` the inputs map to ports 0 and 2 and the output to port 1. In
// the other direction `absToInput` holds 0, none, 1 and `absToOutput` holds none, 0, none, where
// none is the value with all bits set.
hw::detail::ModuleTypeStorage::ModuleTypeStorage(KeyTy key)
    : ports(key), absToInput(key.size(), ~size_t(0)),
      absToOutput(key.size(), ~size_t(0)) {
  for (auto [portId, port] : llvm::enumerate(ports)) {
    bool isOutput = port.dir == ModulePort::Output;
    auto &sideToAbs = isOutput ? outputToAbs : inputToAbs;
    auto &absToSide = isOutput ? absToOutput : absToInput;
    // The size before the push is the index that this port is about to get, so these two steps
    // must stay in this order.
    absToSide[portId] = sideToAbs.size();
    sideToAbs.push_back(portId);
  }
}

ModuleType ModuleType::get(MLIRContext *context, ArrayRef<ModulePort> ports) {
  return getUnverified<ModuleType>(context, ports);
}

// Runs `verify` before building the type. On failure the error goes through `emitError` and the
// result is null.
ModuleType ModuleType::getChecked(ErrorEmitter emitError, MLIRContext *context,
                                  ArrayRef<ModulePort> ports) {
  return Base::getChecked(emitError, context, ports);
}

LogicalResult ModuleType::verify(function_ref<InFlightDiagnostic()> emitError,
                                 ArrayRef<ModulePort> ports) {
  // Inout is expressed by the direction of a port, and `getValueType` adds the wrapper where a
  // value is meant.
  for (const ModulePort &port : ports)
    if (hasHWInOutType(port.type))
      return emitError() << "Ports cannot be inout types";
  return success();
}

static ParseResult parsePort(AsmParser &parser, ModulePort &port) {
  // The keyword is looked up after the whole port has been read, so its position is kept for the
  // error. A syntax error in the name or the type is therefore reported ahead of an invalid
  // direction.
  SMLoc keywordLoc = parser.getCurrentLocation();
  StringRef keyword;
  if (parser.parseKeyword(&keyword) || parseName(parser, port.name) ||
      parser.parseColonType(port.type))
    return failure();
  const StringLiteral *found = llvm::find(kDirectionKeywords, keyword);
  if (found == std::end(kDirectionKeywords))
    return parser.emitError(keywordLoc, "invalid direction");
  port.dir = static_cast<ModulePort::Direction>(found - kDirectionKeywords);
  return success();
}

Type ModuleType::parse(AsmParser &parser) {
  SmallVector<ModulePort> ports;
  if (parseCommaSeparatedList(parser, AsmParser::Delimiter::LessGreater, [&] {
        return parsePort(parser, ports.emplace_back());
      }))
    return {};
  return get(parser.getContext(), ports);
}

void ModuleType::print(AsmPrinter &printer) const {
  printer << '<';
  llvm::interleaveComma(llvm::seq(getNumPorts()), printer, [&](size_t portId) {
    const ModulePort &port = getPorts()[portId];
    printer << stringifyDirection(port.dir) << ' ';
    // Goes through `getPortName`, so that a port with a null name prints as `""`.
    printer.printKeywordOrString(getPortName(portId));
    printer << " : " << port.type;
  });
  printer << '>';
}

ArrayRef<ModulePort> ModuleType::getPorts() const { return getImpl()->ports; }

size_t ModuleType::getNumPorts() const { return getImpl()->ports.size(); }

size_t ModuleType::getNumInputs() const { return getImpl()->inputToAbs.size(); }

size_t ModuleType::getNumOutputs() const {
  return getImpl()->outputToAbs.size();
}

size_t ModuleType::getPortIdForInputId(size_t inputId) const {
  return getImpl()->inputToAbs[inputId];
}

size_t ModuleType::getPortIdForOutputId(size_t outputId) const {
  return getImpl()->outputToAbs[outputId];
}

// For an output port this is the all-ones marker and not an index, so check `isOutput` first.
size_t ModuleType::getInputIdForPortId(size_t portId) const {
  return getImpl()->absToInput[portId];
}

// Gives the same marker for input and inout ports.
size_t ModuleType::getOutputIdForPortId(size_t portId) const {
  return getImpl()->absToOutput[portId];
}

bool ModuleType::isOutput(size_t portId) const {
  return getPorts()[portId].dir == ModulePort::Output;
}

// The type of the value that stands for `port` in a body: an inout port of `i8` gives the inout of
// `i8`, while an input or output of `i8` gives `i8`.
Type hw::getValueType(const ModulePort &port) {
  // A builder may give an inout port an inout type, and an inout of that is no
  // type that text can hold.
  if (port.dir != ModulePort::InOut || isa<InOutType>(port.type))
    return port.type;
  return InOutType::get(port.type);
}

// Returns the base class `Attribute` because `mapPorts` deduces its element type from this
// signature, and the name lists are lists of `Attribute`.
static Attribute getNameOf(const ModulePort &port) { return port.name; }

/// Returns `property` of each of the ports `portIds`.
template <typename T>
static SmallVector<T> mapPorts(ModuleType type, ArrayRef<size_t> portIds,
                               T (*property)(const ModulePort &)) {
  return llvm::map_to_vector(portIds, [&](size_t portId) {
    return property(type.getPorts()[portId]);
  });
}

// These are the stored types in port order. An inout port of `i8` shows as `i8` here but as a
// wrapped type in `getInputTypes`.
SmallVector<Type> ModuleType::getPortTypes() const {
  return llvm::map_to_vector(getPorts(),
                             [](const ModulePort &port) { return port.type; });
}

SmallVector<Type> ModuleType::getInputTypes() const {
  return mapPorts(*this, getImpl()->inputToAbs, getValueType);
}

SmallVector<Type> ModuleType::getOutputTypes() const {
  return mapPorts(*this, getImpl()->outputToAbs, getValueType);
}

Type ModuleType::getInputType(size_t inputId) const {
  return getValueType(getPorts()[getPortIdForInputId(inputId)]);
}

Type ModuleType::getOutputType(size_t outputId) const {
  // Needs no `getValueType`, which returns the type of an output port unchanged.
  return getPorts()[getPortIdForOutputId(outputId)].type;
}

// The order between inputs and outputs is lost: `input a, output b, input c` becomes a function
// from the types of `a` and `c` to that of `b`.
FunctionType ModuleType::getFuncType() const {
  return FunctionType::get(getContext(), getInputTypes(), getOutputTypes());
}

SmallVector<Attribute> ModuleType::getInputNames() const {
  return mapPorts(*this, getImpl()->inputToAbs, getNameOf);
}

SmallVector<Attribute> ModuleType::getOutputNames() const {
  return mapPorts(*this, getImpl()->outputToAbs, getNameOf);
}

StringAttr ModuleType::getPortNameAttr(size_t portId) const {
  return getPorts()[portId].name;
}

StringAttr ModuleType::getInputNameAttr(size_t inputId) const {
  return getPortNameAttr(getPortIdForInputId(inputId));
}

StringAttr ModuleType::getOutputNameAttr(size_t outputId) const {
  return getPortNameAttr(getPortIdForOutputId(outputId));
}

// Callers can rely on a string even where the name attribute is null.
StringRef ModuleType::getPortName(size_t portId) const {
  StringAttr portName = getPortNameAttr(portId);
  return portName ? portName.getValue() : "";
}

StringRef ModuleType::getInputName(size_t inputId) const {
  return getPortName(getPortIdForInputId(inputId));
}

StringRef ModuleType::getOutputName(size_t outputId) const {
  return getPortName(getPortIdForOutputId(outputId));
}

FailureOr<ModuleType>
ModuleType::resolveParametricTypes(ArrayAttr parameters, LocationAttr loc,
                                   bool emitErrors) const {
  // Built once and shared by all ports, so the parameters are not gathered again for each type.
  Bindings bindings(parameters, loc, emitErrors);
  // The stored ports belong to a uniqued, immutable type, so the evaluation works on a copy. Names
  // and directions carry over, and the first type that cannot be evaluated ends the call.
  auto ports = llvm::to_vector(getPorts());
  for (ModulePort &port : ports) {
    FailureOr<Type> type = evaluateType(bindings, port.type);
    if (failed(type))
      return failure();
    port.type = *type;
  }
  return get(getContext(), ports);
}

// Moves inout from the type into the direction, overwriting whatever direction was set. Other
// types, and a null one, leave the port as it is.
void hw::unwrapInOut(ModulePort &port) {
  if (auto inout = dyn_cast_if_present<InOutType>(port.type)) {
    port.type = inout.getElementType();
    port.dir = ModulePort::InOut;
  }
}

// Lists the inputs before the outputs. A function from the inout of `i8` to `i1` becomes an inout
// port of `i8` followed by an output of `i1`.
ModuleType hw::detail::fnToMod(FunctionType type,
                               ArrayRef<Attribute> inputNames,
                               ArrayRef<Attribute> outputNames) {
  auto nameAt = [](ArrayRef<Attribute> names, size_t index) {
    // An empty list leaves all ports of that side without a name. Any other list must have a
    // string attribute for each of them.
    return names.empty() ? StringAttr() : cast<StringAttr>(names[index]);
  };
  SmallVector<ModulePort> ports;
  for (auto [index, input] : llvm::enumerate(type.getInputs())) {
    ports.push_back({nameAt(inputNames, index), input, ModulePort::Input});
    unwrapInOut(ports.back());
  }
  for (auto [index, result] : llvm::enumerate(type.getResults()))
    ports.push_back({nameAt(outputNames, index), result, ModulePort::Output});
  return ModuleType::get(type.getContext(), ports);
}

// The operation must implement the function interface and its type must be a builtin
// `FunctionType`, as both casts are unconditional.
ModuleType hw::detail::fnToMod(Operation *op, ArrayRef<Attribute> inputNames,
                               ArrayRef<Attribute> outputNames) {
  Type type = cast<FunctionOpInterface>(op).getFunctionType();
  return fnToMod(cast<FunctionType>(type), inputNames, outputNames);
}
