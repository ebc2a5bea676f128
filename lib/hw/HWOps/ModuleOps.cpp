// The builders, syntax and verification of the module operations and their
// terminator.

#include "ModulePorts.h"
#include "OpSyntax.h"
#include "ParamDetail.h"
#include "TypeDetail.h"
#include "sarnic/hw/CustomDirectiveImpl.h"
#include "sarnic/hw/HWOps.h"
#include "sarnic/hw/ModuleImplementation.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

using module_like_impl::PortParse;

template <typename OpT>
constexpr bool kHasBody = std::is_same_v<OpT, HWModuleOp>;
template <typename OpT>
constexpr bool kHasGenerator = std::is_same_v<OpT, HWModuleGeneratedOp>;

/// The name of the property with the locations of the ports that are not
/// arguments of a body.
template <typename OpT>
constexpr StringRef kLocsName = kHasBody<OpT> ? "result_locs" : "port_locs";

template <typename OpT>
static ArrayAttr &getLocsProperty(typename OpT::Properties &properties) {
  if constexpr (kHasBody<OpT>)
    return properties.result_locs;
  else
    return properties.port_locs;
}

/// Returns the entries of `locs`, one for each port, that `OpT` keeps in that
/// property.
template <typename OpT>
static SmallVector<Attribute> selectStoredLocs(ModuleType type,
                                               ArrayRef<Attribute> locs) {
  SmallVector<Attribute> stored;
  for (auto [portId, loc] : llvm::enumerate(locs))
    if (!kHasBody<OpT> || type.isOutput(portId))
      stored.push_back(loc);
  return stored;
}

bool hw::isAnyModuleOrInstance(Operation *op) {
  return isa<HWModuleLike, InstanceOp>(op);
}

StringAttr hw::getVerilogModuleNameAttr(Operation *module) {
  if (auto name = module->getAttrOfType<StringAttr>("verilogName"))
    return name;
  return module->getAttrOfType<StringAttr>(SymbolTable::getSymbolAttrName());
}

/// Fills in what all module operations have, with an empty region.
template <typename OpT>
static typename OpT::Properties &
buildModule(OpBuilder &builder, OperationState &state, StringAttr name,
            const ModulePortInfo &ports, ArrayAttr parameters,
            ArrayRef<NamedAttribute> attributes) {
  PortLists lists(builder.getContext(), ports.ports);
  auto &properties = state.getOrAddProperties<typename OpT::Properties>();
  properties.sym_name = name;
  properties.module_type = TypeAttr::get(lists.type);
  properties.per_port_attrs = packPortAttrs(builder.getContext(), lists.attrs);
  properties.parameters = parameters ? parameters : builder.getArrayAttr({});
  getLocsProperty<OpT>(properties) =
      builder.getArrayAttr(selectStoredLocs<OpT>(lists.type, lists.locs));
  state.addAttributes(attributes);
  state.addRegion();
  return properties;
}

void HWModuleOp::build(OpBuilder &builder, OperationState &state,
                       StringAttr name, const ModulePortInfo &ports,
                       ArrayAttr parameters,
                       ArrayRef<NamedAttribute> attributes, StringAttr comment,
                       bool shouldEnsureTerminator) {
  buildModule<HWModuleOp>(builder, state, name, ports, parameters, attributes)
      .comment = comment ? comment : builder.getStringAttr("");

  Region &body = *state.regions.front();
  body.emplaceBlock();
  for (const PortInfo &port : ports.getPortsOfDirection(/*inputs=*/true))
    body.addArgument(getValueType(port),
                     getLocOrUnknown(builder.getContext(), port.loc));
  if (shouldEnsureTerminator)
    ensureTerminator(body, builder, state.location);
}

void HWModuleOp::build(OpBuilder &builder, OperationState &state,
                       StringAttr name, ArrayRef<PortInfo> ports,
                       ArrayAttr parameters,
                       ArrayRef<NamedAttribute> attributes,
                       StringAttr comment) {
  build(builder, state, name, ModulePortInfo(ports), parameters, attributes,
        comment);
}

void HWModuleOp::build(OpBuilder &builder, OperationState &state,
                       StringAttr name, const ModulePortInfo &ports,
                       HWModuleBuilder buildBody, ArrayAttr parameters,
                       ArrayRef<NamedAttribute> attributes,
                       StringAttr comment) {
  build(builder, state, name, ports, parameters, attributes, comment,
        /*shouldEnsureTerminator=*/false);

  Region &body = *state.regions.front();
  HWModulePortAccessor accessor(state.location, ports, body);
  OpBuilder::InsertionGuard guard(builder);
  builder.setInsertionPointToEnd(&body.front());
  buildBody(builder, accessor);

  assert(!llvm::is_contained(accessor.getOutputOperands(), Value()) &&
         "the body builder left an output unset");
  builder.setInsertionPointToEnd(&body.front());
  OutputOp::create(builder, state.location, accessor.getOutputOperands());
}

template <typename OpT>
static typename OpT::Properties &
buildDeclaration(OpBuilder &builder, OperationState &state, StringAttr name,
                 const ModulePortInfo &ports, StringRef verilogName,
                 ArrayAttr parameters, ArrayRef<NamedAttribute> attributes) {
  auto &properties =
      buildModule<OpT>(builder, state, name, ports, parameters, attributes);
  if (!state.attributes.get("comment"))
    state.addAttribute("comment", builder.getStringAttr(""));
  if (!verilogName.empty())
    properties.verilogName = builder.getStringAttr(verilogName);
  return properties;
}

void HWModuleExternOp::build(OpBuilder &builder, OperationState &state,
                             StringAttr name, const ModulePortInfo &ports,
                             StringRef verilogName, ArrayAttr parameters,
                             ArrayRef<NamedAttribute> attributes) {
  buildDeclaration<HWModuleExternOp>(builder, state, name, ports, verilogName,
                                     parameters, attributes);
}

void HWModuleExternOp::build(OpBuilder &builder, OperationState &state,
                             StringAttr name, ArrayRef<PortInfo> ports,
                             StringRef verilogName, ArrayAttr parameters,
                             ArrayRef<NamedAttribute> attributes) {
  build(builder, state, name, ModulePortInfo(ports), verilogName, parameters,
        attributes);
}

void HWModuleGeneratedOp::build(OpBuilder &builder, OperationState &state,
                                FlatSymbolRefAttr generatorKind,
                                StringAttr name, const ModulePortInfo &ports,
                                StringRef verilogName, ArrayAttr parameters,
                                ArrayRef<NamedAttribute> attributes) {
  buildDeclaration<HWModuleGeneratedOp>(builder, state, name, ports,
                                        verilogName, parameters, attributes)
      .generatorKind = generatorKind;
}

void HWModuleGeneratedOp::build(OpBuilder &builder, OperationState &state,
                                FlatSymbolRefAttr generatorKind,
                                StringAttr name, ArrayRef<PortInfo> ports,
                                StringRef verilogName, ArrayAttr parameters,
                                ArrayRef<NamedAttribute> attributes) {
  build(builder, state, generatorKind, name, ModulePortInfo(ports), verilogName,
        parameters, attributes);
}

/// Stores the dictionaries and locations of parsed ports, where any is worth
/// it.
template <typename OpT>
static void storeParsedPorts(typename OpT::Properties &properties,
                             ArrayRef<PortParse> ports) {
  SmallVector<Attribute> attrs;
  SmallVector<Attribute> locs;
  for (const PortParse &port : ports) {
    attrs.push_back(port.attrs);
    // An alias that is defined further down stands as a placeholder, which MLIR
    // resolves only on operations and block arguments.
    auto unresolved = dyn_cast<OpaqueLoc>(*port.sourceLoc);
    locs.push_back(unresolved ? unresolved.getFallbackLocation()
                              : *port.sourceLoc);
  }

  auto type = cast<ModuleType>(properties.module_type.getValue());
  if (ArrayAttr packed = packPortAttrs(type.getContext(), attrs);
      !packed.empty())
    properties.per_port_attrs = packed;
  locs = selectStoredLocs<OpT>(type, locs);
  if (!llvm::all_of(locs, llvm::IsaPred<UnknownLoc>))
    getLocsProperty<OpT>(properties) = ArrayAttr::get(type.getContext(), locs);
}

static ParseResult parseBody(OpAsmParser &parser, OperationState &state,
                             ArrayRef<PortParse> ports) {
  SmallVector<OpAsmParser::Argument, 16> arguments;
  for (const PortParse &port : ports)
    if (port.direction != ModulePort::Output)
      arguments.push_back(port);

  Region &body = *state.addRegion();
  if (parser.parseRegion(body, arguments))
    return failure();
  HWModuleOp::ensureTerminator(body, parser.getBuilder(), state.location);
  return success();
}

template <typename OpT>
static ParseResult parseModule(OpAsmParser &parser, OperationState &state) {
  SMLoc loc = parser.getCurrentLocation();
  (void)impl::parseOptionalVisibilityKeyword(parser, state.attributes);

  typename OpT::Properties parsed;
  if (parser.parseSymbolName(parsed.sym_name))
    return failure();
  if constexpr (kHasGenerator<OpT>)
    if (parser.parseComma() || parser.parseAttribute(parsed.generatorKind))
      return failure();

  SmallVector<PortParse, 16> ports;
  if (parseOptionalParameterList(parser, parsed.parameters) ||
      module_like_impl::parseModuleSignature(parser, ports, parsed.module_type))
    return failure();
  SMLoc attrsLoc = parser.getCurrentLocation();
  if (parser.parseOptionalAttrDictWithKeyword(state.attributes))
    return failure();
  if (state.attributes.get("parameters"))
    return parser.emitError(loc,
                            "explicit `parameters` attributes not allowed");
  if (verifyParsedAttrs<OpT>(parser, state, attrsLoc))
    return failure();
  storeParsedPorts<OpT>(parsed, ports);
  setParsedProperties<OpT>(state, parsed);

  if (kHasBody<OpT>)
    return parseBody(parser, state, ports);
  state.addRegion();
  return success();
}

/// Prints all of `op` but a body.
template <typename OpT>
static void printModuleHeader(OpAsmPrinter &printer, OpT op) {
  SmallVector<StringRef, 8> elided = {"sym_name",       "sym_visibility",
                                      "parameters",     "module_type",
                                      "per_port_attrs", kLocsName<OpT>};

  printVisibilityAndName(printer, op, op.getSymName());
  if constexpr (kHasGenerator<OpT>) {
    printer << ", ";
    printer.printSymbolName(op.getGeneratorKind());
    elided.push_back("generatorKind");
  }
  printOptionalParameterList(printer, op, op.getParameters());
  module_like_impl::printModuleSignatureNew(printer, op);

  auto comment = op->template getAttrOfType<StringAttr>("comment");
  if (comment && comment.empty())
    elided.push_back("comment");
  printer.printOptionalAttrDictWithKeyword(op->getAttrs(), elided);
}

ParseResult HWModuleOp::parse(OpAsmParser &parser, OperationState &state) {
  return parseModule<HWModuleOp>(parser, state);
}

ParseResult HWModuleExternOp::parse(OpAsmParser &parser,
                                    OperationState &state) {
  return parseModule<HWModuleExternOp>(parser, state);
}

ParseResult HWModuleGeneratedOp::parse(OpAsmParser &parser,
                                       OperationState &state) {
  return parseModule<HWModuleGeneratedOp>(parser, state);
}

void HWModuleOp::print(OpAsmPrinter &printer) {
  printModuleHeader(printer, *this);
  if (getBody().empty())
    return;
  printer << ' ';
  printer.printRegion(getBody(), /*printEntryBlockArgs=*/false);
}

void HWModuleExternOp::print(OpAsmPrinter &printer) {
  printModuleHeader(printer, *this);
}

void HWModuleGeneratedOp::print(OpAsmPrinter &printer) {
  printModuleHeader(printer, *this);
}

/// Refuses an inout port of what is no hardware value: no instance could
/// connect it, since no value of its inout type can be written.
static LogicalResult verifyInOutPorts(HWModuleLike module) {
  ModuleType type = module.getHWModuleType();
  for (auto [portId, port] : llvm::enumerate(type.getPorts())) {
    if (port.dir != ModulePort::InOut)
      continue;
    auto emitPortError = [&] {
      return module.emitOpError("port ")
             << portId << " with name " << port.name << ": ";
    };
    if (failed(InOutType::verify(
            emitPortError,
            cast<InOutType>(getValueType(port)).getElementType())))
      return failure();
  }
  return success();
}

static LogicalResult verifyModuleCommon(HWModuleLike module) {
  if (failed(verifyInOutPorts(module)))
    return failure();

  auto locs = module->getAttrOfType<ArrayAttr>("port_locs");
  if (locs && !locs.empty() && locs.size() != module.getNumPorts())
    return module.emitOpError("requires ")
           << module.getNumPorts() << " port locations but got " << locs.size();

  auto parameters = module->getAttrOfType<ArrayAttr>("parameters");
  llvm::SmallDenseSet<StringAttr, 8> names;
  for (Attribute entry : getElementsOrNone(parameters)) {
    auto parameter = cast<ParamDeclAttr>(entry);
    if (!names.insert(parameter.getName()).second)
      return module.emitOpError("parameter ")
             << parameter << " has the same name as a previous parameter";
    if (failed(checkParameterValue(parameter, parameters,
                                   emitErrorsOn(module, module),
                                   /*disallowParamRefs=*/true)))
      return failure();
  }
  return success();
}

LogicalResult HWModuleOp::verify() {
  if (failed(verifyModuleCommon(*this)))
    return failure();
  if (getBody().getNumArguments() != getNumInputPorts())
    return emitOpError("entry block must have ")
           << getNumInputPorts() << " arguments to match module signature";

  // The text gives each argument the type of its port.
  ModuleType type = getModuleType();
  for (auto [inputId, argument] : llvm::enumerate(getBody().getArguments())) {
    Type expected = type.getInputType(inputId);
    if (argument.getType() != expected)
      return emitOpError("entry block argument ")
             << inputId << " must have type " << expected
             << " to match module signature, but has type "
             << argument.getType();
  }
  return success();
}

LogicalResult HWModuleExternOp::verify() { return verifyModuleCommon(*this); }

LogicalResult HWModuleGeneratedOp::verify() {
  return verifyModuleCommon(*this);
}

Operation *HWModuleGeneratedOp::getGeneratorKindOp() {
  auto design = (*this)->getParentOfType<ModuleOp>();
  return design ? design.lookupSymbol(getGeneratorKindAttr()) : nullptr;
}

LogicalResult
HWModuleGeneratedOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  Operation *generator =
      symbolTable.lookupNearestSymbolFrom(*this, getGeneratorKindAttr());
  if (!generator)
    return emitError("Cannot find generator definition '")
           << getGeneratorKind() << "'";
  auto schema = dyn_cast<HWGeneratorSchemaOp>(generator);
  if (!schema)
    return emitError("Symbol resolved to '")
           << generator->getName().getStringRef()
           << "' which is not a HWGeneratorSchemaOp";

  for (Attribute required : schema.getRequiredAttrs()) {
    auto name = dyn_cast<StringAttr>(required);
    if (!name)
      return emitError("Unknown attribute type, expected a string");
    if (!(*this)->getAttr(name))
      return emitError("Missing attribute '") << name.getValue() << "'";
  }
  return success();
}

LogicalResult OutputOp::verify() {
  auto module = dyn_cast_if_present<HWModuleOp>((*this)->getParentOp());
  if (!module)
    return emitOpError("must have a module parent");

  ModuleType type = module.getModuleType();
  if (getNumOperands() != type.getNumOutputs())
    return emitOpError("must have same number of operands as region results.");
  for (auto [index, actual] : llvm::enumerate(getOperandTypes()))
    if (actual != type.getOutputType(index))
      return emitOpError("output types must match module. In operand ")
             << index << ", expected " << type.getOutputType(index)
             << ", but got " << actual << ".";
  return success();
}
