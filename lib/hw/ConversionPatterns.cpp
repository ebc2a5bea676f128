// Both conversions find out whether they can succeed before they touch the IR,
// as a driver may be configured not to roll back.

#include "sarnic/hw/ConversionPatterns.h"

#include "HWOps/ModulePorts.h"
#include "TypeDetail.h"
#include "sarnic/hw/HWTypeInterfaces.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

using SignatureConversion = TypeConverter::SignatureConversion;

/// Unlike `convertTypes`, fails unless each type converts to exactly one.
static FailureOr<SmallVector<Type>>
convertOneToOne(TypeRange types, const TypeConverter &converter) {
  SmallVector<Type> converted;
  for (Type type : types)
    if (!converted.emplace_back(converter.convertType(type)))
      return failure();
  return converted;
}

static Type convertFunctionType(FunctionType type,
                                const TypeConverter &converter) {
  auto inputs = convertOneToOne(type.getInputs(), converter);
  auto results = convertOneToOne(type.getResults(), converter);
  if (failed(inputs) || failed(results))
    return {};
  return type.clone(*inputs, *results);
}

/// Returns whether `port` is an inout port that `converter` gives a value of
/// another kind.
static bool losesInOut(const ModulePort &port, const TypeConverter &converter) {
  SmallVector<Type> types;
  return port.dir == ModulePort::InOut &&
         succeeded(converter.convertType(getValueType(port), types)) &&
         !llvm::all_of(types, llvm::IsaPred<InOutType>);
}

static InFlightDiagnostic emitPortError(const PortInfo &port, Operation *op) {
  return emitError(getPortLocOr(port, op))
         << "cannot convert port '" << getPortName(port) << "': ";
}

/// Reports `port` of `op` if it is an inout port that `converter` gives a value
/// of another kind.
static LogicalResult checkInOutStays(const PortInfo &port, Operation *op,
                                     const TypeConverter &converter) {
  if (!losesInOut(port, converter))
    return success();
  SmallVector<Type> types;
  Type type = getValueType(port);
  (void)converter.convertType(type, types);
  InFlightDiagnostic error = emitPortError(port, op);
  error << "an inout port must convert to inout types, but " << type
        << " converts to ";
  llvm::interleaveComma(types, error);
  return error;
}

static Type convertModuleType(ModuleType type, const TypeConverter &converter) {
  auto ports = llvm::to_vector(type.getPorts());
  for (ModulePort &port : ports) {
    Type converted = converter.convertType(port.type);
    if (!converted || losesInOut(port, converter))
      return {};
    port.type = converted;
  }
  return ModuleType::get(type.getContext(), ports);
}

/// Converts the type of a type attribute. Returns null on failure.
static Type convertHeldType(Type type, const TypeConverter &converter) {
  if (auto function = dyn_cast<FunctionType>(type))
    return convertFunctionType(function, converter);
  if (auto module = dyn_cast<ModuleType>(type))
    return convertModuleType(module, converter);
  return converter.convertType(type);
}

static FailureOr<NamedAttrList>
convertTypeAttrs(Operation *op, const TypeConverter &converter) {
  NamedAttrList attrs;
  for (NamedAttribute attr : op->getAttrDictionary()) {
    if (auto held = dyn_cast<TypeAttr>(attr.getValue())) {
      Type converted = convertHeldType(held.getValue(), converter);
      if (!converted)
        return failure();
      attr.setValue(TypeAttr::get(converted));
    }
    attrs.push_back(attr);
  }
  return attrs;
}

/// Returns whether the field IDs of `to` name the parts that they name in
/// `from`: the two nest alike, whatever the types of their leaves.
static bool numberFieldsAlike(Type from, Type to) {
  using namespace FieldIdImpl;
  uint64_t maxFieldID = getMaxFieldID(from);
  if (getMaxFieldID(to) != maxFieldID)
    return false;
  // Fields are numbered in preorder, so the size of each one's subtree tells
  // the nesting.
  for (uint64_t fieldID = 1; fieldID <= maxFieldID; ++fieldID)
    if (getMaxFieldID(getFinalTypeByFieldID(from, fieldID)) !=
        getMaxFieldID(getFinalTypeByFieldID(to, fieldID)))
      return false;
  return true;
}

LogicalResult
hw::checkSymbolsSurvive(InnerSymAttr symbol, Type from, TypeRange to,
                        function_ref<InFlightDiagnostic()> emitError) {
  if (!symbol || (to.size() == 1 && to.front() == from))
    return success();
  for (InnerSymPropertiesAttr property : symbol.getProps()) {
    uint64_t fieldID = property.getFieldID();
    if (!to.empty() &&
        (fieldID == 0 || (to.size() == 1 && numberFieldsAlike(from, to[0]))))
      continue;
    InFlightDiagnostic error = emitError();
    error << "inner symbol '" << property.getName().getValue() << "' on field "
          << fieldID << " of " << from << " has no place in ";
    if (to.empty())
      return error << "no converted type";
    error << "the converted type" << (to.size() > 1 ? "s " : " ");
    llvm::interleaveComma(to, error);
    return error;
  }
  return success();
}

/// Checks the inner symbols of the ports of `op`, if it has any, and of the
/// result they name, against the types that `converter` gives them.
static LogicalResult checkSymbolsSurvive(Operation *op, TypeRange resultTypes,
                                         const TypeConverter &converter) {
  if (auto symbolOp = dyn_cast<InnerSymbolOpInterface>(op)) {
    std::optional<size_t> index = symbolOp.getTargetResultIndex();
    if (index && failed(checkSymbolsSurvive(
                     symbolOp.getInnerSymAttr(), op->getResultTypes()[*index],
                     resultTypes[*index], [&] {
                       return op->emitError("cannot convert result ")
                              << *index << ": ";
                     })))
      return failure();
  }
  auto module = dyn_cast<HWModuleLike>(op);
  if (!module || !module.getHWModuleType())
    return success();
  // The ports are converted one to one, as the module type is.
  for (const PortInfo &port : module.getPortList()) {
    Type converted = converter.convertType(port.type);
    if (converted &&
        failed(checkSymbolsSurvive(port.getSym(), port.type, converted,
                                   [&] { return emitPortError(port, op); })))
      return failure();
  }
  return success();
}

static bool canConvertLaterBlocks(Region &region,
                                  const TypeConverter &converter) {
  return llvm::all_of(region, [&](Block &block) {
    return block.isEntryBlock() || converter.convertBlockSignature(&block);
  });
}

/// Returns the conversion of the entry block of each region of `op`.
static FailureOr<SmallVector<SignatureConversion, 1>>
convertRegionSignatures(Operation *op, const TypeConverter &converter) {
  SmallVector<SignatureConversion, 1> signatures;
  for (Region &region : op->getRegions()) {
    signatures.emplace_back(region.getNumArguments());
    if (failed(converter.convertSignatureArgs(
            TypeRange(region.getArgumentTypes()), signatures.back())) ||
        !canConvertLaterBlocks(region, converter))
      return failure();
  }
  return signatures;
}

LogicalResult sarnic::doTypeConversion(Operation *op, ValueRange operands,
                                       ConversionPatternRewriter &rewriter,
                                       const TypeConverter *typeConverter) {
  // The module type would merely fail to convert, without a word.
  if (auto module = dyn_cast<HWModuleLike>(op);
      module && module.getHWModuleType())
    for (const PortInfo &port : module.getPortList())
      if (failed(checkInOutStays(port, op, *typeConverter)))
        return failure();
  auto attrs = convertTypeAttrs(op, *typeConverter);
  auto resultTypes = convertOneToOne(op->getResultTypes(), *typeConverter);
  auto signatures = convertRegionSignatures(op, *typeConverter);
  if (failed(attrs) || failed(resultTypes) || failed(signatures))
    return rewriter.notifyMatchFailure(op->getLoc(), "type conversion failed");
  if (failed(checkSymbolsSurvive(op, *resultTypes, *typeConverter)))
    return failure();

  // The old properties are passed for the sake of those that are no attributes.
  Operation *newOp = rewriter.insert(Operation::create(
      op->getLoc(), op->getName(), *resultTypes, operands, std::move(*attrs),
      op->getPropertiesStorage(), op->getSuccessors(), op->getNumRegions()));

  rewriter.startOpModification(newOp);
  for (auto [from, to, signature] :
       llvm::zip_equal(op->getRegions(), newOp->getRegions(), *signatures)) {
    rewriter.inlineRegionBefore(from, to, to.end());
    if (failed(rewriter.convertRegionTypes(&to, *typeConverter, &signature))) {
      rewriter.cancelOpModification(newOp);
      return failure();
    }
  }
  rewriter.finalizeOpModification(newOp);
  rewriter.replaceOp(op, newOp->getResults());
  return success();
}

/// Appends the ports that `port` converts to, and records those of the input
/// side in `signature`.
static LogicalResult convertPort(Operation *op, PortInfo port,
                                 const TypeConverter &converter,
                                 SignatureConversion &signature,
                                 SmallVectorImpl<PortInfo> &newPorts) {
  SmallVector<Type> types;
  if (failed(converter.convertType(getValueType(port), types)) ||
      failed(checkInOutStays(port, op, converter)))
    return failure();

  // An inout port stores the type that its value refers to, unless it was
  // given an inout type itself.
  bool storesElement =
      port.dir == ModulePort::InOut && !isa<InOutType>(port.type);
  SmallVector<Type> storedTypes = llvm::map_to_vector(types, [&](Type type) {
    return storesElement ? cast<InOutType>(type).getElementType() : type;
  });
  if (failed(checkSymbolsSurvive(port.getSym(), port.type, storedTypes,
                                 [&] { return emitPortError(port, op); })))
    return failure();

  if (!port.isOutput() && !types.empty())
    signature.addInputs(port.argNum, types);
  for (Type type : storedTypes) {
    port.type = type;
    newPorts.push_back(port);
    port.setSym({}, type.getContext());
  }
  return success();
}

namespace {

struct HWModuleLikeSignatureConversion : ConversionPattern {
  HWModuleLikeSignatureConversion(StringRef opName, MLIRContext *context,
                                  const TypeConverter &converter)
      : ConversionPattern(converter, opName, /*benefit=*/1, context) {}

  LogicalResult
  matchAndRewrite(Operation *op, ArrayRef<Value>,
                  ConversionPatternRewriter &rewriter) const override {
    auto module = dyn_cast<HWModuleLike>(op);
    if (!module || !module.getHWModuleType())
      return failure();

    SignatureConversion signature(module.getNumInputPorts());
    SmallVector<PortInfo> newPorts;
    for (const PortInfo &port : module.getPortList())
      if (failed(convertPort(op, port, *typeConverter, signature, newPorts)))
        return failure();

    if (op->getNumRegions() != 0 && !op->getRegion(0).empty()) {
      // A declaration may hold a block that has nothing to do with its ports.
      Region &body = op->getRegion(0);
      if (body.getNumArguments() != module.getNumInputPorts() ||
          !canConvertLaterBlocks(body, *typeConverter) ||
          failed(
              rewriter.convertRegionTypes(&body, *typeConverter, &signature)))
        return failure();
    }

    rewriter.modifyOpInPlace(op, [&] { setAllPorts(module, newPorts); });
    return success();
  }
};

} // namespace

void hw::populateHWModuleLikeTypeConversionPattern(
    StringRef opName, RewritePatternSet &patterns,
    const TypeConverter &typeConverter) {
  patterns.add<HWModuleLikeSignatureConversion>(opName, patterns.getContext(),
                                                typeConverter);
}
