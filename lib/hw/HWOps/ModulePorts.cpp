// Reading, storing and editing the ports of the module operations.

#include "ModulePorts.h"

#include "TypeDetail.h"
#include "sarnic/hw/HWOps.h"
#include "sarnic/support/Namespace.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

PortInfo hw::makePortInfo(ModuleType type, ArrayRef<Attribute> attrs,
                          size_t portId, Location loc) {
  size_t argNum = type.isOutput(portId) ? type.getOutputIdForPortId(portId)
                                        : type.getInputIdForPortId(portId);
  return {type.getPorts()[portId], argNum,
          getDictionaryOrEmpty(type.getContext(), attrs, portId), loc};
}

ArrayAttr hw::packPortAttrs(MLIRContext *context, ArrayRef<Attribute> attrs) {
  SmallVector<Attribute> packed;
  bool anyAttrs = false;
  for (size_t portId : llvm::seq(attrs.size())) {
    DictionaryAttr dictionary = getDictionaryOrEmpty(context, attrs, portId);
    anyAttrs |= !dictionary.empty();
    packed.push_back(dictionary);
  }
  if (!anyAttrs)
    packed.clear();
  return ArrayAttr::get(context, packed);
}

SmallVector<Attribute>
hw::carryPortAttrs(ModuleType from, ArrayRef<Attribute> attrs, ModuleType to) {
  SmallVector<Attribute> carried;
  for (bool inputs : {true, false})
    carried = hw::detail::mergePortAttrs(
        to, carried, hw::detail::selectPortAttrs(from, attrs, inputs), inputs);
  return carried;
}

ModuleType hw::renamePorts(ModuleType type, ArrayRef<Attribute> names) {
  auto ports = llvm::to_vector(type.getPorts());
  for (auto [port, name] : llvm::zip_equal(ports, names))
    port.name = cast<StringAttr>(name);
  return ModuleType::get(type.getContext(), ports);
}

PortLists::PortLists(MLIRContext *context, ArrayRef<PortInfo> ports) {
  SmallVector<ModulePort> modulePorts(ports);
  type = ModuleType::get(context, modulePorts);
  for (const PortInfo &port : ports) {
    attrs.push_back(port.attrs);
    locs.push_back(getLocOrUnknown(context, port.loc));
  }
}

/// Replaces the ports of `module` with their attributes, but not their
/// locations.
static void setPortsAndAttrs(HWModuleLike module, const PortLists &lists) {
  // Otherwise the new type would first have the old dictionaries carried over.
  module.removeAllPortAttrs();
  module.setHWModuleType(lists.type);
  module.setAllPortAttrs(lists.attrs);
}

void hw::setAllPorts(HWModuleLike module, ArrayRef<PortInfo> ports) {
  PortLists lists(module.getContext(), ports);
  setPortsAndAttrs(module, lists);
  module.setAllPortLocsAttrs(lists.locs);
}

Location HWModuleOp::getPortLoc(size_t portId) {
  ModuleType type = getModuleType();
  if (type.isOutput(portId))
    return getLocOrUnknown(getContext(), getResultLocsAttr(),
                           type.getOutputIdForPortId(portId));
  ArrayRef<BlockArgument> arguments = getBody().getArguments();
  size_t inputId = type.getInputIdForPortId(portId);
  return inputId < arguments.size() ? arguments[inputId].getLoc()
                                    : UnknownLoc::get(getContext());
}

/// Stores the locations of the outputs of `module`, of all `locs`.
static void setOutputLocs(HWModuleOp module, ArrayRef<Attribute> locs) {
  ModuleType type = module.getModuleType();
  SmallVector<Attribute> resultLocs;
  for (size_t outputId : llvm::seq(type.getNumOutputs()))
    resultLocs.push_back(locs[type.getPortIdForOutputId(outputId)]);
  module.setResultLocsAttr(ArrayAttr::get(module.getContext(), resultLocs));
}

void HWModuleOp::setAllPortLocsAttrs(ArrayRef<Attribute> locs) {
  ModuleType type = getModuleType();
  for (auto [argument, inputId] :
       llvm::zip(getBody().getArguments(), llvm::seq(type.getNumInputs())))
    argument.setLoc(
        cast<LocationAttr>(locs[type.getPortIdForInputId(inputId)]));
  setOutputLocs(*this, locs);
}

/// Returns `port` with nothing of its attributes but its inner symbol.
static PortInfo keepOnlySymbol(PortInfo port) {
  InnerSymAttr symbol = port.getSym();
  port.attrs = {};
  if (symbol && !symbol.getProps().empty())
    port.setSym(symbol, symbol.getContext());
  return port;
}

/// Appends one side of `oldPorts`, with `edits` applied, to `newPorts`.
static void modifyModuleArgs(ArrayRef<PortInfo> oldPorts, bool inputs,
                             PortEdits edits,
                             SmallVectorImpl<PortInfo> &newPorts) {
  // The list that a port is given in decides its side, whatever its direction.
  // The ports that stay are not touched: an input of inout type stays one.
  auto insert = [&](PortInfo port) {
    port = keepOnlySymbol(port);
    port.type = getValueType(port);
    port.dir = inputs ? ModulePort::Input : ModulePort::Output;
    if (inputs)
      unwrapInOut(port);
    newPorts.push_back(port);
  };
  size_t index = 0;
  auto appendInsertions = [&] {
    while (!edits.insertions.empty() && edits.insertions.front().first == index)
      insert(edits.insertions.consume_front().second);
  };

  for (const PortInfo &port : oldPorts) {
    if (port.isOutput() == inputs)
      continue;
    appendInsertions();
    if (edits.erasures.empty() || edits.erasures.front() != index)
      newPorts.push_back(port);
    edits.erasures =
        edits.erasures.drop_while([&](unsigned i) { return i == index; });
    ++index;
  }
  appendInsertions();
}

void hw::modifyModulePorts(HWModuleLike module, PortEdits inputs,
                           PortEdits outputs) {
  SmallVector<PortInfo> oldPorts = module.getPortList();
  SmallVector<PortInfo> newPorts;
  modifyModuleArgs(oldPorts, /*inputs=*/true, inputs, newPorts);
  modifyModuleArgs(oldPorts, /*inputs=*/false, outputs, newPorts);
  PortLists lists(module.getContext(), newPorts);
  setPortsAndAttrs(module, lists);
  // The arguments of a body hold the locations of the inputs. The caller
  // inserts and erases them, before the edit or after it, so they need not
  // stand where the new ports do yet.
  if (auto definition = dyn_cast<HWModuleOp>(*module))
    setOutputLocs(definition, lists.locs);
  else
    module.setAllPortLocsAttrs(lists.locs);
}

std::pair<StringAttr, BlockArgument>
HWModuleOp::insertInput(unsigned index, StringAttr name, Type type) {
  Namespace names;
  for (size_t portId : llvm::seq(getNumPorts()))
    names.newName(getModuleType().getPortName(portId));
  name = StringAttr::get(getContext(), names.newName(name.getValue()));
  insertPorts({{index, PortInfo{{name, type, ModulePort::Input}}}}, {});
  BlockArgument argument = getBodyBlock()->insertArgument(
      index, type, UnknownLoc::get(getContext()));
  return {name, argument};
}

void HWModuleOp::insertOutputs(unsigned index,
                               ArrayRef<std::pair<StringAttr, Value>> outputs) {
  SmallVector<std::pair<unsigned, PortInfo>> insertions;
  for (auto [name, value] : outputs)
    insertions.push_back(
        {index, {{name, value.getType(), ModulePort::Output}}});
  insertPorts({}, insertions);
  getBodyBlock()->getTerminator()->insertOperands(
      index, llvm::to_vector(llvm::make_second_range(outputs)));
}
