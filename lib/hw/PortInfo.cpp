/*
 * Implements the descriptions of module ports: their direction, the symbol and Verilog name kept
 * in their attributes, and ways to find them by name. Throughout, a port's index counts within its
 * own side, so an input and an output can share the same number. The lookup classes take their
 * data from a `ModulePortInfo`, whose constructor has already unwrapped inout types.
 */
#include "sarnic/hw/PortInfo.h"

#include "TypeDetail.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

ModulePort::Direction hw::flip(ModulePort::Direction direction) {
  // An inout port reads the same from both sides.
  if (direction == ModulePort::InOut)
    return direction;
  return direction == ModulePort::Input ? ModulePort::Output
                                        : ModulePort::Input;
}

InnerSymAttr PortInfo::getSym() const {
  return attrs ? attrs.getAs<InnerSymAttr>(kPortSymbolAttrName) : nullptr;
}

// A null `symbol` removes the entry. The dictionary is rebuilt only if the entry changes, so
// clearing a port that has no attributes leaves `attrs` null.
void PortInfo::setSym(InnerSymAttr symbol, MLIRContext *context) {
  NamedAttrList list(attrs);
  Attribute previous =
      symbol ? list.set(StringAttr::get(context, kPortSymbolAttrName), symbol)
             : list.erase(kPortSymbolAttrName);
  if (previous != symbol)
    attrs = list.getDictionary(context);
}

// The name in the attributes wins over the port's own; without either the result is empty.
StringRef PortInfo::getVerilogName() const {
  if (attrs)
    if (auto preferred = attrs.getAs<StringAttr>(kPortVerilogNameAttrName))
      return preferred.getValue();
  return name ? name.getValue() : "";
}

raw_ostream &hw::operator<<(raw_ostream &os, PortInfo port) {
  return os << stringifyDirection(port.dir) << ' ' << port.name << " : "
            << port.type << " (argnum " << port.argNum << ", sym "
            << port.getSym() << ", loc " << port.loc << ", args " << port.attrs
            << ')';
}

ModulePortInfo::ModulePortInfo(ArrayRef<PortInfo> ports) : ports(ports) {
  // `this->` is needed, as the parameter of the same name hides the member, and only the copy is
  // to change.
  llvm::for_each(this->ports, unwrapInOut);
}

size_t ModulePortInfo::sizeOutputs() const {
  return llvm::count_if(ports, std::mem_fn(&PortInfo::isOutput));
}

ModulePortLookupInfo::ModulePortLookupInfo(MLIRContext *context,
                                           const ModulePortInfo &info)
    : ctx(context) {
  // If two ports of one side share a name, the later one is found.
  for (const PortInfo &port : info.ports)
    (port.isOutput() ? outputPortMap : inputPortMap)[port.name] = port.argNum;
}

// Fails without a diagnostic when the name is unknown, leaving any report to the caller.
static FailureOr<unsigned> findPort(const DenseMap<StringAttr, unsigned> &map,
                                    StringAttr name) {
  auto found = map.find(name);
  if (found == map.end())
    return failure();
  return found->second;
}

FailureOr<unsigned>
ModulePortLookupInfo::getInputPortIndex(StringAttr name) const {
  return findPort(inputPortMap, name);
}

FailureOr<unsigned>
ModulePortLookupInfo::getOutputPortIndex(StringAttr name) const {
  return findPort(outputPortMap, name);
}

FailureOr<unsigned>
ModulePortLookupInfo::getInputPortIndex(StringRef name) const {
  return getInputPortIndex(StringAttr::get(ctx, name));
}

FailureOr<unsigned>
ModulePortLookupInfo::getOutputPortIndex(StringRef name) const {
  return getOutputPortIndex(StringAttr::get(ctx, name));
}

HWModulePortAccessor::HWModulePortAccessor(Location, const ModulePortInfo &info,
                                           Region &body)
    : info(info) {
  for (const PortInfo &port : info.ports) {
    auto &indices = port.isOutput() ? outputIdx : inputIdx;
    auto &values = port.isOutput() ? outputOperands : inputArgs;
    // Taken before the slot is added, so the size is the index of the new slot: the second input
    // gets 1. An unnamed port takes up a slot too, which keeps later indices right, but has no
    // entry by name.
    if (port.name)
      indices[port.name] = values.size();
    values.emplace_back();
  }
  // Stops at the shorter list, so inputs without a matching argument stay null. Output slots also
  // start as null.
  for (auto [input, argument] : llvm::zip(inputArgs, body.getArguments()))
    input = argument;
}
