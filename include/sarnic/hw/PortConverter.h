#ifndef SARNIC_HW_PORTCONVERTER_H
#define SARNIC_HW_PORTCONVERTER_H

// Rewrites the ports of a module, one by one, and its instances to match.
// Derive a `PortConversion` for each kind of port that is to change and a
// `PortConversionBuilder` that chooses among them, then:
//
//   PortConverterImpl converter(graph.lookup(module));
//   converter.conversionBuilder = std::make_unique<MyBuilder>(converter);
//   if (failed(converter.run()))
//     ...

#include "sarnic/hw/HWOps.h"
#include "sarnic/support/BackedgeBuilder.h"
#include "sarnic/support/InstanceGraph.h"

#include <memory>

namespace mlir {
class IRMapping;
} // namespace mlir

namespace sarnic::hw {

class PortConverterImpl;

/// Decides which ports replace one port, and connects them inside the module
/// and at each instance. The build and map methods are called for the side of
/// the original port only; an inout port is on the input side.
class PortConversion {
public:
  PortConversion(PortConverterImpl &converter, PortInfo origPort);
  virtual ~PortConversion();

  /// Runs before any port is built. A failure ends the whole conversion.
  virtual mlir::LogicalResult init() { return mlir::success(); }

  /// Connect the new ports at one instance. `oldValue` is the operand or result
  /// of `instance` for the original port; the uses of a result must be
  /// replaced. Each new port has a place in `newOperands`, or in `newResults`,
  /// at its `argNum`; the conversion that created an input fills its place.
  /// `builder` inserts before `instance`.
  virtual void mapInputSignals(mlir::OpBuilder &builder,
                               mlir::Operation *instance, mlir::Value oldValue,
                               llvm::SmallVectorImpl<mlir::Value> &newOperands,
                               llvm::ArrayRef<Backedge> newResults) = 0;
  virtual void mapOutputSignals(mlir::OpBuilder &builder,
                                mlir::Operation *instance, mlir::Value oldValue,
                                llvm::SmallVectorImpl<mlir::Value> &newOperands,
                                llvm::ArrayRef<Backedge> newResults) = 0;

  /// Create any number of ports, of either direction, through `converter`. In a
  /// body, the original port is the argument, whose uses must be replaced, or
  /// the terminator's operand at `origPort.argNum`. The first port created for
  /// `origPort` takes its inner symbol.
  virtual void buildInputSignals() = 0;
  virtual void buildOutputSignals() = 0;

protected:
  friend PortConverterImpl;

  PortConverterImpl &converter;
  /// Null if the module has no body.
  mlir::Block *bodyBlock;
  /// An inout port has the direction `InOut` and its element type.
  PortInfo origPort;
  /// Whether the conversion reproduces its port as it was.
  bool isUntouched = false;
};

/// Chooses the conversion of each port.
class PortConversionBuilder {
public:
  explicit PortConversionBuilder(PortConverterImpl &converter)
      : converter(converter) {}
  virtual ~PortConversionBuilder();

  /// By default a port is untouched: it keeps its name, type, direction,
  /// location and attributes. A failure ends the whole conversion.
  virtual mlir::FailureOr<std::unique_ptr<PortConversion>> build(PortInfo port);

protected:
  PortConverterImpl &converter;
};

/// Converts the ports of one module and rebuilds its instances.
class PortConverterImpl {
public:
  /// The module of `moduleNode` must be an `HWMutableModuleLike`.
  explicit PortConverterImpl(igraph::InstanceGraphNode *moduleNode);
  PortConverterImpl(const PortConverterImpl &) = delete;
  PortConverterImpl &operator=(const PortConverterImpl &) = delete;

  /// Unless all ports are untouched, replaces them by the new inputs and then
  /// the new outputs, each in the order of creation, and rebuilds every
  /// instance that the graph knows. The graph stays up to date.
  ///
  /// The inner symbol of a port that is not untouched goes to the first port
  /// created for it, as type conversion moves it (docs/architecture.md): a
  /// symbol on a field only if that is the only port, and its fields nest as
  /// before.
  ///
  /// Fails with nothing changed if a conversion cannot be built or initialised,
  /// an `HWInstanceLike` of the module is no `hw.instance`, or an inner symbol
  /// has no place among the new ports, which is reported with the port and the
  /// symbol. In that last case the conversions have built already, and a body
  /// is put back as a copy of what it was before: operations of it that the
  /// caller holds are gone, and what the conversions built elsewhere stays.
  /// The copy is taken only if a port that a conversion changes has a symbol.
  ///
  /// Fails with the module and all instances converted if a conversion left a
  /// body argument or an instance result of its original port in use, or an
  /// operand of its new ports unset. An operandless
  /// `builtin.unrealized_conversion_cast` then stands in for each of these
  /// values, so that no use dangles, and an error names the module, the port
  /// and the method of the conversion that was to replace or set the value.
  mlir::LogicalResult run();

  /// Creates `newPort`, an input with the location of `origPort` and its name
  /// followed by `suffix`. An inout type makes it an inout port. Returns its
  /// body argument, or null if there is no body.
  mlir::Value createNewInput(PortInfo origPort, const llvm::Twine &suffix,
                             mlir::Type type, PortInfo &newPort);

  /// The same for an output, which `output` drives if there is a body.
  void createNewOutput(PortInfo origPort, const llvm::Twine &suffix,
                       mlir::Type type, mlir::Value output, PortInfo &newPort);

  /// Makes `newPort`, which was created for `origPort`, the original port as
  /// the module holds it: its direction, type and attributes. An input of inout
  /// type stays one.
  void copyOriginalPort(PortInfo &newPort, const PortInfo &origPort);

  /// Replaces an instance with the old ports by one with the new, once `run`
  /// has changed them. Of its discardable attributes only those of dialects are
  /// kept. In a region with dominance, what the conversions built from the new
  /// results is moved after the new instance. Fails, as `run` does, if a
  /// conversion leaves an old result in use or an operand unset.
  mlir::LogicalResult updateInstance(InstanceOp instance);

  /// Returns the module whose ports are converted.
  HWMutableModuleLike getModule() const { return mod; }

  /// Returns the body of the module, or null.
  mlir::Block *getBodyBlock() const { return bodyBlock; }

  /// Must be set before `run`.
  std::unique_ptr<PortConversionBuilder> conversionBuilder;

protected:
  mlir::Block *bodyBlock = nullptr;
  igraph::InstanceGraphNode *moduleNode;
  HWMutableModuleLike mod;
  mlir::OpBuilder builder;
  /// The conversions of the original ports of each side, in order.
  llvm::SmallVector<std::unique_ptr<PortConversion>> loweredInputs;
  llvm::SmallVector<std::unique_ptr<PortConversion>> loweredOutputs;
  /// The ports to insert, as `modifyPorts` takes them.
  llvm::SmallVector<std::pair<unsigned, PortInfo>, 0> newInputs;
  llvm::SmallVector<std::pair<unsigned, PortInfo>, 0> newOutputs;
  mlir::Operation *terminator = nullptr;

private:
  /// Returns whether any of the conversions changes its port.
  mlir::FailureOr<bool> chooseConversions();
  PortInfo addNewPort(const PortInfo &origPort, const llvm::Twine &suffix,
                      mlir::Type type, ModulePort::Direction direction);
  /// Returns whether a port whose conversion changes it has an inner symbol.
  bool changesSymbols() const;
  /// Gives the inner symbol of each changed port to the ports that replace it.
  mlir::LogicalResult moveSymbols();
  /// Puts back `saved`, a copy of the body as it was.
  void restoreBody(mlir::Region &saved, mlir::IRMapping &copies);
  /// Returns, for each old argument of the body that is still in use, what
  /// stands in for it and the port.
  llvm::SmallVector<std::pair<mlir::Operation *, PortInfo>> replacePorts();
  /// Starts an error about the method that a conversion of `origPort` runs in
  /// the body or, if `atInstance` is set, at an instance.
  mlir::InFlightDiagnostic emitSlip(mlir::Location loc,
                                    const PortInfo &origPort, bool atInstance);

  /// The original port of each new port, in the order of `newInputs` and
  /// `newOutputs`.
  llvm::SmallVector<PortInfo, 0> newInputOrigins;
  llvm::SmallVector<PortInfo, 0> newOutputOrigins;
};

} // namespace sarnic::hw

#endif // SARNIC_HW_PORTCONVERTER_H
