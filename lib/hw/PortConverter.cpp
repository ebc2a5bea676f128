/*
 * Rewrites the ports of one module together with its body and its `hw.instance` users. `run` gets
 * a conversion for each port and stops early if none touches its port. Otherwise the conversions
 * append new block arguments and terminator operands behind the old ones, while `newInputs` and
 * `newOutputs` record the ports to come. Inner symbols then move to the new ports, the old ports
 * are cut, and each instance is rebuilt. A failure up to the symbol step leaves the port list as
 * it was; a later one is reported, but the module stays converted.
 */
#include "sarnic/hw/PortConverter.h"

#include "HWOps/ModulePorts.h"
#include "PortDetail.h"
#include "TypeDetail.h"
#include "mlir/IR/IRMapping.h"
#include "mlir/IR/RegionKindInterface.h"
#include "llvm/ADT/SmallVectorExtras.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

namespace {

// Carries a port over as it is. Its index may still change, since other conversions can add or
// drop ports before it: if input 0 becomes two inputs, an untouched input 1 ends up as input 2.
// The map methods therefore use `newPort.argNum`, not `origPort.argNum`.
class UntouchedPortConversion : public PortConversion {
public:
  UntouchedPortConversion(PortConverterImpl &converter, PortInfo origPort)
      : PortConversion(converter, origPort) {
    isUntouched = true;
  }

  void mapInputSignals(OpBuilder &, Operation *, Value oldValue,
                       SmallVectorImpl<Value> &newOperands,
                       ArrayRef<Backedge>) override {
    newOperands[newPort.argNum] = oldValue;
  }

  void mapOutputSignals(OpBuilder &, Operation *, Value oldValue,
                        SmallVectorImpl<Value> &,
                        ArrayRef<Backedge> newResults) override {
    oldValue.replaceAllUsesWith(newResults[newPort.argNum]);
  }

  void buildInputSignals() override {
    // An argument is added even for an unchanged port, because `replacePorts` erases all the old
    // ones.
    Value argument =
        converter.createNewInput(origPort, "", getValueType(origPort), newPort);
    // Must follow `createNewInput`, which makes the record that this call looks up by
    // `newPort.argNum`.
    converter.copyOriginalPort(newPort, origPort);
    if (bodyBlock)
      bodyBlock->getArgument(origPort.argNum).replaceAllUsesWith(argument);
  }

  void buildOutputSignals() override {
    Value output;
    // The original index still holds here: new outputs are appended to the terminator, and the old
    // operands go only in `replacePorts`.
    if (bodyBlock)
      output = bodyBlock->getTerminator()->getOperand(origPort.argNum);
    converter.createNewOutput(origPort, "", origPort.type, output, newPort);
    converter.copyOriginalPort(newPort, origPort);
  }

private:
  // Set by the build methods, and read by the map methods for each instance, so building must come
  // first.
  PortInfo newPort = {};
};

} // namespace

// The body block is read once, here. After `restoreBody` a conversion would still point to the
// discarded block, so it must not be used again.
PortConversion::PortConversion(PortConverterImpl &converter, PortInfo origPort)
    : converter(converter), bodyBlock(converter.getBodyBlock()),
      origPort(origPort) {}

PortConversion::~PortConversion() = default;

PortConversionBuilder::~PortConversionBuilder() = default;

// The default for builders that do not override it or that fall back on it. If every port gets
// this conversion, `run` changes nothing.
FailureOr<std::unique_ptr<PortConversion>>
PortConversionBuilder::build(PortInfo port) {
  return {std::make_unique<UntouchedPortConversion>(converter, port)};
}

PortConverterImpl::PortConverterImpl(igraph::InstanceGraphNode *moduleNode)
    : moduleNode(moduleNode),
      mod(cast<HWMutableModuleLike>(moduleNode->getModule().getOperation())),
      builder(mod.getContext()) {
  // The verifier lets a declaration hold a block, but that is not a body.
  if (isa<HWModuleExternOp, HWModuleGeneratedOp>(*mod) ||
      mod->getNumRegions() != 1 || !mod->getRegion(0).hasOneBlock())
    return;
  // Both stay unset for a module without a body. The later steps test `bodyBlock` and then change
  // only the port list and the instances.
  bodyBlock = &mod->getRegion(0).front();
  terminator = bodyBlock->getTerminator();
}

// Records a new port at the end of its side, so its `argNum` is its place in `newInputs` or
// `newOutputs`: the third input created gets 2. The matching origin list grows in step, which
// `moveSymbols` and `updateInstance` depend on. The 0 stored with each port is the position for
// `modifyPorts`: all new ports go in front of the old ones, in order of creation.
PortInfo PortConverterImpl::addNewPort(const PortInfo &origPort,
                                       const Twine &suffix, Type type,
                                       ModulePort::Direction direction) {
  bool isOutput = direction == ModulePort::Output;
  auto &side = isOutput ? newOutputs : newInputs;
  PortInfo port{
      {builder.getStringAttr(getPortName(origPort) + suffix), type, direction},
      side.size(),
      /*attrs=*/{},
      origPort.loc};
  (isOutput ? newOutputOrigins : newInputOrigins).push_back(origPort);
  // The record holds the port as the edit will make it.
  side.emplace_back(0, port);
  // Only the record is unwrapped. The returned port keeps the type and direction that the caller
  // asked for.
  if (direction != ModulePort::Output)
    unwrapInOut(side.back().second);
  return port;
}

// Returns the argument that stands for the new port in the body, or null without a body. It is
// appended so that the old indices stay valid while conversions run: with three old inputs, the
// first new one is argument 3, and becomes 0 once `replacePorts` erases the old ones.
Value PortConverterImpl::createNewInput(PortInfo origPort, const Twine &suffix,
                                        Type type, PortInfo &newPort) {
  newPort = addNewPort(origPort, suffix, type, ModulePort::Input);
  if (!bodyBlock)
    return {};
  return bodyBlock->addArgument(
      type, getLocOrUnknown(builder.getContext(), origPort.loc));
}

// Appends `output` to the terminator's operands, at the place that matches the record. Without a
// body `output` is ignored.
void PortConverterImpl::createNewOutput(PortInfo origPort, const Twine &suffix,
                                        Type type, Value output,
                                        PortInfo &newPort) {
  newPort = addNewPort(origPort, suffix, type, ModulePort::Output);
  if (bodyBlock)
    terminator->insertOperands(terminator->getNumOperands(), output);
}

// Overwrites the record with the name, type and direction found in the module type, and with the
// original attributes, inner symbol included. The new `argNum` and the location are kept.
void PortConverterImpl::copyOriginalPort(PortInfo &newPort,
                                         const PortInfo &origPort) {
  ModuleType type = mod.getHWModuleType();
  // `argNum` counts within one side, while the module type lists both sides together. For ports
  // `in a, out x, in b`, `b` is input 1 but port 2.
  size_t portId = origPort.isOutput()
                      ? type.getPortIdForOutputId(origPort.argNum)
                      : type.getPortIdForInputId(origPort.argNum);
  auto &side = newPort.isOutput() ? newOutputs : newInputs;
  PortInfo &record = side[newPort.argNum].second;
  static_cast<ModulePort &>(record) = type.getPorts()[portId];
  record.attrs = origPort.attrs;
  newPort = record;
}

// Fills `loweredInputs` and `loweredOutputs` in port order, so that they can later be zipped with
// the block arguments and with the operands and results of instances. Returns whether any port is
// touched.
FailureOr<bool> PortConverterImpl::chooseConversions() {
  loweredInputs.clear();
  loweredOutputs.clear();
  bool anyTouched = false;
  for (PortInfo port : mod.getPortList()) {
    // An output of inout type is a result of the instances all the same.
    if (!port.isOutput())
      unwrapInOut(port);
    auto conversion = conversionBuilder->build(port);
    if (failed(conversion))
      return failure();

    auto &side = port.isOutput() ? loweredOutputs : loweredInputs;
    side.push_back(std::move(*conversion));
    if (failed(side.back()->init()))
      return failure();
    // Read only after `init`, so that a conversion may still settle there whether it touches its
    // port.
    anyTouched |= !side.back()->isUntouched;
  }
  return anyTouched;
}

static FailureOr<SmallVector<InstanceOp>>
collectInstances(igraph::InstanceGraphNode &node) {
  // A separate list is needed because `updateInstance` replaces instances in the graph, which
  // changes the uses walked here.
  SmallVector<InstanceOp> instances;
  for (igraph::InstanceRecord &use : node.uses()) {
    Operation *op = use.getInstance();
    if (!isa_and_present<HWInstanceLike>(op))
      continue;
    // Failing here is harmless to the module, since `run` calls this before any conversion builds
    // anything.
    if (!isa<InstanceOp>(op))
      return op->emitError(
          "This code only converts hw.instance instances - ask your friendly "
          "neighborhood compiler engineers to implement support for something "
          "like an hw::HWMutableInstanceLike interface");
    instances.push_back(cast<InstanceOp>(op));
  }
  return instances;
}

// Tells whether `moveSymbols` has a symbol to check, and so whether it can fail. Only then does
// `run` pay for a copy of the body.
bool PortConverterImpl::changesSymbols() const {
  return llvm::any_of(llvm::concat<const std::unique_ptr<PortConversion>>(
                          loweredInputs, loweredOutputs),
                      [](const std::unique_ptr<PortConversion> &conversion) {
                        return !conversion->isUntouched &&
                               conversion->origPort.getSym();
                      });
}

LogicalResult PortConverterImpl::moveSymbols() {
  // The ports that replace each original port, on each side.
  using Replacements = SmallVector<SmallVector<PortInfo *, 1>>;
  // Indexed by the side of the original port, not of the new one, since a conversion may replace
  // an input by an output. The pointers into the records stay valid because no more ports are
  // added.
  Replacements replacements[] = {Replacements(loweredInputs.size()),
                                 Replacements(loweredOutputs.size())};
  // New inputs are visited before new outputs, so a port replaced by one of each gives its symbol
  // to the input.
  for (auto [side, origins] : {std::pair{&newInputs, &newInputOrigins},
                               std::pair{&newOutputs, &newOutputOrigins}})
    for (auto [entry, origin] : llvm::zip_equal(*side, *origins)) {
      Replacements &ofSide = replacements[origin.isOutput()];
      if (origin.argNum < ofSide.size())
        ofSide[origin.argNum].push_back(&entry.second);
    }

  decltype(loweredInputs) *sides[] = {&loweredInputs, &loweredOutputs};
  for (auto [conversions, ofSide] : llvm::zip_equal(sides, replacements))
    for (auto [conversion, ports] : llvm::zip_equal(*conversions, ofSide)) {
      const PortInfo &origPort = conversion->origPort;
      InnerSymAttr symbol = origPort.getSym();
      // An untouched port already got its symbol from `copyOriginalPort`.
      if (conversion->isUntouched || !symbol)
        continue;
      auto types = llvm::map_to_vector(
          ports, [](const PortInfo *port) { return port->type; });
      if (failed(checkSymbolsSurvive(symbol, origPort.type, types, [&] {
            return emitError(getPortLocOr(origPort, mod))
                   << "cannot convert port '" << getPortName(origPort)
                   << "' of module '" << mod.getModuleName() << "': ";
          })))
        return failure();
      // The symbol is written into the record, from which `replacePorts` takes the final
      // attributes.
      if (!ports.empty())
        ports.front()->setSym(symbol, builder.getContext());
    }
  return success();
}

void PortConverterImpl::restoreBody(Region &saved, IRMapping &copies) {
  // The graph knows the instances of the body, and must know their copies.
  SmallVector<igraph::InstanceOpInterface> instances;
  // Collected first, as replacing an instance changes the records being walked.
  for (igraph::InstanceRecord &record : moduleNode->instances())
    if (record.getInstance())
      instances.push_back(record.getInstance());
  // Must precede `takeBody`, which destroys the operations that the graph still refers to.
  for (igraph::InstanceOpInterface instance : instances)
    if (Operation *copy = copies.lookupOrNull(instance.getOperation()))
      moduleNode->getGraph().replaceInstance(
          instance, cast<igraph::InstanceOpInterface>(copy));
  mod->getRegion(0).takeBody(saved);
  // The old pointers refer to the body that was just discarded.
  bodyBlock = &mod->getRegion(0).front();
  terminator = bodyBlock->getTerminator();
}

/// Returns a value of `type` that stands in for one that a conversion did not
/// give.
static Value createStandIn(OpBuilder &builder, Location loc, Type type) {
  // A cast without inputs yields a value of any type, which keeps the IR well formed until the
  // missing value is reported.
  return UnrealizedConversionCastOp::create(builder, loc, type, ValueRange())
      .getResult(0);
}

/// Moves the uses of `value`, which is about to go, to a stand-in. Returns the
/// operation that stands in, or null if `value` has no uses.
static Operation *standIn(Value value, OpBuilder &builder) {
  if (value.use_empty())
    return nullptr;
  Value standIn = createStandIn(builder, value.getLoc(), value.getType());
  value.replaceAllUsesWith(standIn);
  return standIn.getDefiningOp();
}

// Starts the error for a conversion that left something undone, and names the method responsible.
// The caller streams the rest. For an original output `x` of module `m` at an instance, it begins
// with "mapOutputSignals of port 'x' of module 'm'".
InFlightDiagnostic PortConverterImpl::emitSlip(Location loc,
                                               const PortInfo &origPort,
                                               bool atInstance) {
  StringRef method =
      origPort.isOutput()
          ? (atInstance ? "mapOutputSignals" : "buildOutputSignals")
          : (atInstance ? "mapInputSignals" : "buildInputSignals");
  return emitError(loc) << method << " of port '" << getPortName(origPort)
                        << "' of module '" << mod.getModuleName() << "' ";
}

SmallVector<std::pair<Operation *, PortInfo>>
PortConverterImpl::replacePorts() {
  unsigned numInputs = loweredInputs.size();
  unsigned numOutputs = loweredOutputs.size();
  SmallVector<std::pair<Operation *, PortInfo>> standIns;
  if (bodyBlock) {
    // The old operands come first. With two old outputs and three new ones, operands 0 and 1 go,
    // and 2 to 4 become 0 to 2. Doing this before looking at the arguments means that one used
    // only by an old output counts as unused.
    terminator->eraseOperands(0, numOutputs);
    OpBuilder bodyBuilder(terminator);
    for (auto [argument, conversion] : llvm::zip_equal(
             bodyBlock->getArguments().take_front(numInputs), loweredInputs))
      if (Operation *op = standIn(argument, bodyBuilder))
        standIns.emplace_back(op, conversion->origPort);
    bodyBlock->eraseArguments(0, numInputs);
  }
  // Removes every old port by index and inserts the recorded ones, which brings the port list in
  // line with the arguments and operands left in the body.
  mod.modifyPorts(newInputs, newOutputs, llvm::to_vector(llvm::seq(numInputs)),
                  llvm::to_vector(llvm::seq(numOutputs)));

  // The edit keeps nothing of a dictionary but the inner symbol, and makes an
  // inout port of an input of inout type, which an untouched port must stay.
  SmallVector<PortInfo> ports;
  for (auto *side : {&newInputs, &newOutputs})
    llvm::append_range(ports, llvm::make_second_range(*side));
  PortLists lists(builder.getContext(), ports);
  if (lists.type != mod.getHWModuleType())
    mod.setHWModuleType(lists.type);
  mod.setAllPortAttrs(lists.attrs);
  return standIns;
}

LogicalResult PortConverterImpl::run() {
  assert(conversionBuilder && "no conversion builder has been set");
  FailureOr<bool> anyTouched = chooseConversions();
  if (failed(anyTouched))
    return failure();
  if (!*anyTouched) {
    loweredInputs.clear();
    loweredOutputs.clear();
    return success();
  }
  // Done before the conversions build anything, so that an unsupported instance fails with the
  // module intact.
  FailureOr<SmallVector<InstanceOp>> instances = collectInstances(*moduleNode);
  if (failed(instances))
    return failure();

  // Whether a symbol has a place is known only once the conversions have built
  // the body, which must then be put back.
  Region saved;
  IRMapping copies;
  if (bodyBlock && changesSymbols())
    mod->getRegion(0).cloneInto(&saved, copies);
  // `moveSymbols` zips these with the new ports and needs equal lengths. They are not cleared on
  // return, as `updateInstance` still reads them for its errors.
  newInputOrigins.clear();
  newOutputOrigins.clear();

  // Inputs go first, so that an output which passes on an untouched input already finds the new
  // argument in the terminator.
  for (auto &conversion : loweredInputs)
    conversion->buildInputSignals();
  for (auto &conversion : loweredOutputs)
    conversion->buildOutputSignals();

  // The port list has not been edited yet, so putting the body back is enough to undo the work on
  // the module.
  if (failed(moveSymbols())) {
    if (!saved.empty())
      restoreBody(saved, copies);
    newInputs.clear();
    newOutputs.clear();
    return failure();
  }

  // A module that instantiates itself may pass on an input that is dropped. The
  // argument is then in use until that instance has been rebuilt.
  auto oldArguments = replacePorts();
  // One failure does not end the loop: the module already has its new ports, so every instance
  // must be rebuilt to match.
  bool allUpdated = true;
  for (InstanceOp instance : *instances)
    allUpdated &= succeeded(updateInstance(instance));
  for (auto [op, origPort] : oldArguments) {
    if (op->use_empty()) {
      op->erase();
      continue;
    }
    emitSlip(mod.getLoc(), origPort, /*atInstance=*/false)
        << "left the old body argument in use";
    allUpdated = false;
  }
  newInputs.clear();
  newOutputs.clear();
  return success(allUpdated);
}

/// Moves the operations between `previous` (or the start of the block) and
/// `instance` that use its results, directly or through each other, to just
/// after it, in their order. Where values must dominate their uses, the
/// conversions built them too early.
static void moveUsersAfter(Operation *previous, InstanceOp instance) {
  // Without dominance, as in a graph region, a use may stand before its definition, and the order
  // can stay.
  if (!mayHaveSSADominance(*instance->getParentRegion()))
    return;
  Block::iterator begin = previous ? std::next(previous->getIterator())
                                   : instance->getBlock()->begin();
  // Grows with each operation moved, which finds indirect users too. If `a` uses a result and `b`
  // uses `a`, then `a` is moved and added first, and `b` is caught through it.
  SmallPtrSet<Operation *, 8> users = {instance};
  auto usesResults = [&](Operation *nested) {
    return llvm::any_of(nested->getOperands(), [&](Value operand) {
      return users.contains(operand.getDefiningOp());
    });
  };
  Operation *last = instance;
  // The iterator must step on before the body runs, since the operation may move. The walk also
  // covers operations nested in regions.
  for (Operation &op : llvm::make_early_inc_range(
           llvm::make_range(begin, instance->getIterator())))
    if (op.walk([&](Operation *nested) {
            return usesResults(nested) ? WalkResult::interrupt()
                                       : WalkResult::advance();
          }).wasInterrupted()) {
      users.insert(&op);
      op.moveAfter(last);
      // The next user goes behind this one, which keeps their order.
      last = &op;
    }
}

// Builds a new instance next to the old one and then erases the old. Conversions need the new
// results before the instance exists, and the instance needs the operands they build, so backedges
// stand for the results in between. Returns failure if a conversion left an operand empty or an
// old result in use, but the instance is replaced all the same.
LogicalResult PortConverterImpl::updateInstance(InstanceOp instance) {
  Location loc = instance.getLoc();
  // Taken before any conversion builds operations, so that `moveUsersAfter` looks only at what was
  // added from here on.
  Operation *previous = instance->getPrevNode();
  OpBuilder before(instance);
  BackedgeBuilder backedges(before, loc);

  // The conversions must see the types that the results are going to have.
  ModuleType type = getInstanceModuleType(mod.getHWModuleType(),
                                          instance.getParameters(), loc);
  SmallVector<Backedge> newResults =
      llvm::map_to_vector(type.getOutputTypes(),
                          [&](Type output) { return backedges.get(output); });
  // The slots start as null, and one that is still null after mapping was missed by its
  // conversion.
  SmallVector<Value> newOperands(type.getNumInputs());

  // Where the instance feeds itself, `newOperands` may get a result whose uses
  // are replaced later. The old operand then shows what has taken its place.
  SmallVector<std::pair<Value, OpOperand *>> feedback;
  for (OpOperand &operand : instance->getOpOperands())
    if (operand.get().getDefiningOp() == instance)
      feedback.emplace_back(operand.get(), &operand);

  for (auto [conversion, operand] :
       llvm::zip_equal(loweredInputs, instance.getOperands()))
    conversion->mapInputSignals(before, instance, operand, newOperands,
                                newResults);
  for (auto [conversion, result] :
       llvm::zip_equal(loweredOutputs, instance.getResults()))
    conversion->mapOutputSignals(before, instance, result, newOperands,
                                 newResults);
  bool allConnected = true;
  // Filling the gaps lets the instance be created with a full operand list, and lets each missing
  // operand be reported.
  for (auto [inputId, operand] : llvm::enumerate(newOperands)) {
    if (operand)
      continue;
    operand = createStandIn(before, loc, type.getInputType(inputId));
    // The origins are known unless the module has changed since `run`.
    InFlightDiagnostic error =
        inputId < newInputOrigins.size()
            ? emitSlip(loc, newInputOrigins[inputId], /*atInstance=*/true)
            : emitError(loc) << "a conversion ";
    error << "gave instance '" << instance.getInstanceName()
          << "' no operand for port '" << type.getInputName(inputId) << "'";
    allConnected = false;
  }

  // A conversion may have moved the insertion point of the shared builder.
  before.setInsertionPoint(instance);
  auto rebuilt = InstanceOp::create(
      before, loc, mod, instance.getInstanceNameAttr(), newOperands,
      instance.getParameters(), instance.getInnerSymAttr());
  rebuilt->setDialectAttrs(instance->getDialectAttrs());
  rebuilt.setDoNotPrint(instance.getDoNotPrint());

  // Must come before the backedges are resolved. If old result `r` feeds operand 0,
  // `newOperands[0]` may hold `r` while the old operand has since been changed to a backedge. The
  // new instance is switched to that backedge here, and the next loop turns it into the real
  // result.
  for (auto [result, operand] : feedback)
    if (result != operand->get())
      result.replaceAllUsesWith(operand->get());
  for (auto [backedge, result] :
       llvm::zip_equal(newResults, rebuilt.getResults()))
    backedge.setValue(result);
  moveUsersAfter(previous, rebuilt);

  moduleNode->getGraph().replaceInstance(instance, rebuilt);
  // Drops the old instance's use of its own results, so that only uses elsewhere count as left
  // over below.
  instance->dropAllReferences();
  for (auto [result, conversion] :
       llvm::zip_equal(instance.getResults(), loweredOutputs)) {
    if (!standIn(result, before))
      continue;
    emitSlip(loc, conversion->origPort, /*atInstance=*/true)
        << "left the old result of instance '" << instance.getInstanceName()
        << "' in use";
    allConnected = false;
  }
  instance.erase();
  return success(succeeded(backedges.finish()) && allConnected);
}
