#ifndef SARNIC_HW_PORTINFO_H
#define SARNIC_HW_PORTINFO_H

#include "mlir/IR/Region.h"
#include "sarnic/hw/HWAttributes.h"
#include "sarnic/hw/HWTypes.h"
#include "llvm/ADT/StringMap.h"

namespace sarnic::hw {

/// The attribute of a port that holds its inner symbol.
inline constexpr llvm::StringLiteral kPortSymbolAttrName = "hw.exportPort";

/// The attribute of a port that holds the name under which it is emitted.
inline constexpr llvm::StringLiteral kPortVerilogNameAttrName =
    "hw.verilogName";

/// Returns the direction of a port as seen from its other side.
ModulePort::Direction flip(ModulePort::Direction direction);

/// A port with its position, attributes and location.
struct PortInfo : ModulePort {
  /// The index among the input-side ports, or among the outputs.
  size_t argNum = ~size_t(0);
  /// Both may be null.
  mlir::DictionaryAttr attrs = {};
  mlir::LocationAttr loc = {};

  bool isOutput() const { return dir == Output; }

  /// Returns the inner symbol, or null.
  InnerSymAttr getSym() const;

  /// Sets the inner symbol, or removes it if `symbol` is null.
  void setSym(InnerSymAttr symbol, mlir::MLIRContext *context);

  /// Returns the name under which the port is emitted.
  llvm::StringRef getVerilogName() const;
};

/// Writes all fields of `port`, for debugging.
llvm::raw_ostream &operator<<(llvm::raw_ostream &os, PortInfo port);

/// An ordered list of ports, none of which has an inout type.
class ModulePortInfo {
  template <typename Ports>
  static auto filter(Ports &ports, bool inputs) {
    return llvm::make_filter_range(ports, [inputs](const PortInfo &port) {
      return port.isOutput() != inputs;
    });
  }

public:
  /// Turns every port of an inout type into an inout port of its element type.
  explicit ModulePortInfo(llvm::ArrayRef<PortInfo> ports);

  /// Returns a view of the input-side ports, or else of the outputs.
  auto getPortsOfDirection(bool inputs) { return filter(ports, inputs); }
  auto getPortsOfDirection(bool inputs) const { return filter(ports, inputs); }

  /// Count the ports of a side; inout ports are on the input side.
  size_t sizeInputs() const { return ports.size() - sizeOutputs(); }
  size_t sizeOutputs() const;

  llvm::SmallVector<PortInfo> ports;
};

/// The index of each port within its side, by name. Of two ports of one side
/// and name, the later counts.
class ModulePortLookupInfo {
public:
  ModulePortLookupInfo(mlir::MLIRContext *context, const ModulePortInfo &info);
  ModulePortLookupInfo(mlir::MLIRContext *context,
                       llvm::ArrayRef<PortInfo> ports)
      : ModulePortLookupInfo(context, ModulePortInfo(ports)) {}

  /// These fail if that side has no port called `name`.
  mlir::FailureOr<unsigned> getInputPortIndex(mlir::StringAttr name) const;
  mlir::FailureOr<unsigned> getOutputPortIndex(mlir::StringAttr name) const;
  mlir::FailureOr<unsigned> getInputPortIndex(llvm::StringRef name) const;
  mlir::FailureOr<unsigned> getOutputPortIndex(llvm::StringRef name) const;

  llvm::DenseMap<mlir::StringAttr, unsigned> inputPortMap;
  llvm::DenseMap<mlir::StringAttr, unsigned> outputPortMap;
  mlir::MLIRContext *ctx;
};

/// Gives the builder of a module's body the input values and takes its output
/// values. Every index and name must be that of a port of the side asked for.
class HWModulePortAccessor {
public:
  /// The arguments of `body`, if it has a block, are the input-side ports.
  HWModulePortAccessor(mlir::Location loc, const ModulePortInfo &info,
                       mlir::Region &body);

  /// Return the body argument of an input-side port.
  mlir::Value getInput(unsigned index) const { return inputArgs[index]; }
  mlir::Value getInput(llvm::StringRef name) const {
    return getInput(inputIdx.at(name));
  }

  /// Make `value` drive an output.
  void setOutput(unsigned index, mlir::Value value) {
    outputOperands[index] = value;
  }
  void setOutput(llvm::StringRef name, mlir::Value value) {
    setOutput(outputIdx.at(name), value);
  }

  /// Returns the value of each output, null where none has been set.
  llvm::ArrayRef<mlir::Value> getOutputOperands() const {
    return outputOperands;
  }

  const ModulePortInfo &getPortList() const { return info; }

private:
  llvm::StringMap<unsigned> inputIdx;
  llvm::StringMap<unsigned> outputIdx;
  llvm::SmallVector<mlir::Value> inputArgs;
  llvm::SmallVector<mlir::Value> outputOperands;
  ModulePortInfo info;
};

} // namespace sarnic::hw

#endif // SARNIC_HW_PORTINFO_H
