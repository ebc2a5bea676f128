#include "OpSyntax.h"
#include "ParamDetail.h"
#include "PortDetail.h"
#include "sarnic/hw/CustomDirectiveImpl.h"
#include "sarnic/hw/HWInstanceImplementation.h"
#include "sarnic/hw/HWOps.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

void InstanceOp::build(OpBuilder &builder, OperationState &state,
                       Operation *module, StringAttr name, ValueRange inputs,
                       ArrayAttr parameters, InnerSymAttr innerSym) {
  if (!parameters)
    parameters = builder.getArrayAttr({});
  ModuleType type = cast<HWModuleLike>(module).getHWModuleType();
  ModuleType resolved = getInstanceModuleType(type, parameters, state.location);
  build(builder, state, resolved.getOutputTypes(), name,
        FlatSymbolRefAttr::get(module), inputs,
        builder.getArrayAttr(type.getInputNames()),
        builder.getArrayAttr(type.getOutputNames()), parameters, innerSym,
        /*doNotPrint=*/UnitAttr());
}

void InstanceOp::build(OpBuilder &builder, OperationState &state,
                       Operation *module, StringRef name, ValueRange inputs,
                       ArrayAttr parameters, InnerSymAttr innerSym) {
  build(builder, state, module, builder.getStringAttr(name), inputs, parameters,
        innerSym);
}

ParseResult InstanceOp::parse(OpAsmParser &parser, OperationState &state) {
  Properties parsed;
  SMLoc nameLoc = parser.getCurrentLocation();
  if (parser.parseAttribute(parsed.instanceName))
    return failure();
  // The name prints without the type it could be given.
  if (!isa<NoneType>(parsed.instanceName.getType()))
    return parser.emitError(nameLoc,
                            "expected an instance name without a type");
  if (parseOptionalInnerSym(parser, parsed.inner_sym, /*type=*/nullptr) ||
      parser.parseAttribute(parsed.moduleName) ||
      parseOptionalParameterList(parser, parsed.parameters))
    return failure();

  SMLoc inputsLoc = parser.getCurrentLocation();
  SmallVector<OpAsmParser::UnresolvedOperand, 16> inputs;
  SmallVector<Type, 16> inputTypes;
  if (parseInputPortList(parser, inputs, inputTypes, parsed.argNames) ||
      parser.resolveOperands(inputs, inputTypes, inputsLoc, state.operands) ||
      parser.parseArrow() ||
      parseOutputPortList(parser, state.types, parsed.resultNames))
    return failure();
  SMLoc attrsLoc = parser.getCurrentLocation();
  if (parser.parseOptionalAttrDict(state.attributes) ||
      verifyParsedAttrs<InstanceOp>(parser, state, attrsLoc))
    return failure();

  setParsedProperties<InstanceOp>(state, parsed);
  return success();
}

void InstanceOp::print(OpAsmPrinter &printer) {
  printer << ' ';
  printer.printString(getInstanceName());
  if (InnerSymAttr symbol = getInnerSymAttr()) {
    printer << " sym ";
    symbol.print(printer);
  }
  printer << ' ';
  printer.printSymbolName(getModuleName());
  printOptionalParameterList(printer, *this, getParameters());
  printInputPortList(printer, *this, getInputs(), getInputs().getTypes(),
                     getArgNames());
  printer << " -> ";
  printOutputPortList(printer, *this, getResultTypes(), getResultNames());

  NamedAttrList attrs((*this)->getRawDictionaryAttrs());
  if (getDoNotPrint())
    attrs.set(getDoNotPrintAttrName(), getDoNotPrintAttr());
  printer.printOptionalAttrDict(attrs.getAttrs());
}

LogicalResult InstanceOp::verify() {
  if (getParameters().empty())
    return success();
  auto module = (*this)->getParentOfType<HWModuleOp>();
  if (module)
    return instance_like_impl::verifyParameterStructure(
        getParameters(), module.getParameters(), emitErrorsOn(*this, module));

  // Without a module there is nothing that a value could refer to, but its
  // type is checked all the same: the text gives it the declared one.
  EmitErrorFn emitError = emitErrorsOn(*this, /*module=*/nullptr);
  for (auto parameter : getParameters().getAsRange<ParamDeclAttr>())
    if (failed(checkParameterValueType(parameter, emitError)))
      return failure();
  return success();
}

LogicalResult InstanceOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  return instance_like_impl::verifyInstanceOfHWModule(
      *this, getModuleNameAttr(), getInputs(), getResultTypes(), getArgNames(),
      getResultNames(), getParameters(), symbolTable);
}

void InstanceOp::getAsmResultNames(OpAsmSetValueNameFn setName) {
  instance_like_impl::getAsmResultNames(setName, getInstanceName(),
                                        getResultNames(), getResults());
}

ArrayAttr InstanceOp::getReferencedModuleNamesAttr() {
  return ArrayAttr::get(getContext(), getModuleNameAttr().getAttr());
}

StringAttr InstanceOp::getInputName(size_t index) {
  return instance_like_impl::getName(getArgNames(), index);
}

StringAttr InstanceOp::getOutputName(size_t index) {
  return instance_like_impl::getName(getResultNames(), index);
}

void InstanceOp::setInputName(size_t index, StringAttr name) {
  setInputNames(instance_like_impl::updateName(getArgNames(), index, name));
}

void InstanceOp::setOutputName(size_t index, StringAttr name) {
  setOutputNames(instance_like_impl::updateName(getResultNames(), index, name));
}

SmallVector<PortInfo> InstanceOp::getPortList() {
  return instance_like_impl::getPortList(*this);
}

PortInfo InstanceOp::getPort(size_t portId) {
  if (portId < getNumOperands())
    return getInstancePort(*this, /*isOutput=*/false, portId,
                           getOperand(portId).getType());
  size_t outputId = portId - getNumOperands();
  return getInstancePort(*this, /*isOutput=*/true, outputId,
                         getResult(outputId).getType());
}

size_t InstanceOp::getPortIdForInputId(size_t inputId) { return inputId; }

size_t InstanceOp::getPortIdForOutputId(size_t outputId) {
  return getNumOperands() + outputId;
}

size_t InstanceOp::getNumPorts() { return getNumOperands() + getNumResults(); }

size_t InstanceOp::getNumInputPorts() { return getNumOperands(); }

size_t InstanceOp::getNumOutputPorts() { return getNumResults(); }

void InstanceOp::getValues(SmallVectorImpl<Value> &values,
                           const ModulePortInfo &ports) {
  values.clear();
  unsigned operand = 0;
  unsigned result = 0;
  for (const PortInfo &port : ports.ports)
    values.push_back(port.isOutput() ? getResult(result++)
                                     : getOperand(operand++));
}
