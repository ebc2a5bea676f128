// Builds a board with one chip on it, splits the chip's clock input into a
// differential pair, and prints the verified design.

#include "mlir/IR/Verifier.h"
#include "sarnic/hw/HWDialect.h"
#include "sarnic/hw/HWInstanceGraph.h"
#include "sarnic/hw/HWOps.h"
#include "sarnic/hw/PortConverter.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

namespace {

/// The library cells at the two ends of a differential pair.
struct PairCells {
  HWModuleExternOp driver;
  HWModuleExternOp receiver;
};

/// Splits an input in two, with a receiver inside the module and a driver next
/// to each instance.
class DifferentialInput : public PortConversion {
public:
  DifferentialInput(PortConverterImpl &converter, PortInfo port,
                    PairCells cells)
      : PortConversion(converter, port), cells(cells) {}

  void buildInputSignals() override {
    Value p = converter.createNewInput(origPort, "_p", origPort.type, positive);
    Value n = converter.createNewInput(origPort, "_n", origPort.type, negative);
    if (!bodyBlock)
      return;
    auto builder = OpBuilder::atBlockBegin(bodyBlock);
    auto receiver = InstanceOp::create(builder, p.getLoc(), cells.receiver,
                                       "rx", ValueRange{p, n});
    bodyBlock->getArgument(origPort.argNum)
        .replaceAllUsesWith(receiver.getResult(0));
  }

  void mapInputSignals(OpBuilder &builder, Operation *instance, Value oldValue,
                       SmallVectorImpl<Value> &newOperands,
                       ArrayRef<Backedge>) override {
    auto driver = InstanceOp::create(builder, instance->getLoc(), cells.driver,
                                     "tx", oldValue);
    newOperands[positive.argNum] = driver.getResult(0);
    newOperands[negative.argNum] = driver.getResult(1);
  }

  // These are called for outputs only.
  void buildOutputSignals() override {}
  void mapOutputSignals(OpBuilder &, Operation *, Value,
                        SmallVectorImpl<Value> &, ArrayRef<Backedge>) override {
  }

private:
  PairCells cells;
  PortInfo positive;
  PortInfo negative;
};

/// Makes the input `clk` differential and leaves all other ports untouched.
class DifferentialClock : public PortConversionBuilder {
public:
  DifferentialClock(PortConverterImpl &converter, PairCells cells)
      : PortConversionBuilder(converter), cells(cells) {}

  FailureOr<std::unique_ptr<PortConversion>> build(PortInfo port) override {
    if (port.dir == ModulePort::Input && port.name == "clk")
      return {std::make_unique<DifferentialInput>(converter, port, cells)};
    return PortConversionBuilder::build(port);
  }

private:
  PairCells cells;
};

} // namespace

int main() {
  MLIRContext context;
  context.loadDialect<HWDialect>();
  ImplicitLocOpBuilder builder(UnknownLoc::get(&context), &context);
  OwningOpRef<ModuleOp> design = ModuleOp::create(builder.getLoc());
  builder.setInsertionPointToEnd(design->getBody());

  auto port = [&](ModulePort::Direction dir, StringRef name, unsigned width) {
    return PortInfo{
        {builder.getStringAttr(name), builder.getIntegerType(width), dir}};
  };
  auto declare = [&](StringRef name, ArrayRef<PortInfo> ports) {
    return HWModuleExternOp::create(builder, builder.getStringAttr(name),
                                    ports);
  };
  using enum ModulePort::Direction;
  PairCells cells = {
      declare("Driver", {port(Input, "a", 1), port(Output, "p", 1),
                         port(Output, "n", 1)}),
      declare("Receiver", {port(Input, "p", 1), port(Input, "n", 1),
                           port(Output, "y", 1)})};

  // Each level hands its ports through to one instance of the level below.
  ModulePortInfo ports(
      {port(Input, "clk", 1), port(Input, "d", 8), port(Output, "q", 8)});
  auto wrap = [&](StringRef name, StringRef instanceName, Operation *inner) {
    return HWModuleOp::create(
        builder, builder.getStringAttr(name), ports,
        [&](OpBuilder &body, HWModulePortAccessor &io) {
          auto instance = InstanceOp::create(
              body, builder.getLoc(), inner, instanceName,
              ValueRange{io.getInput("clk"), io.getInput("d")});
          io.setOutput("q", instance.getResult(0));
        });
  };
  HWModuleOp chip = wrap("Chip", "reg", declare("Register", ports.ports));
  wrap("Board", "chip", chip);

  InstanceGraph graph(*design);
  PortConverterImpl converter(graph.lookup(chip));
  converter.conversionBuilder =
      std::make_unique<DifferentialClock>(converter, cells);
  if (failed(converter.run()) || failed(verify(*design)))
    return 1;
  llvm::outs() << *design << '\n';
  return 0;
}
