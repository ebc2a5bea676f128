/*
 * Checks an instance against the module it refers to, and supplies the names, ports and types that
 * instance ops share. `verifyInstanceOfHWModule` drives the full check: it looks up the module,
 * resolves the port types with the instance's parameters, compares inputs and then outputs, and
 * finally compares the parameters. The other verifiers are also usable one at a time. The first
 * mismatch ends a check, and errors go through an `EmitErrorFn`.
 */
#include "sarnic/hw/HWInstanceImplementation.h"

#include "ParamDetail.h"
#include "PortDetail.h"
#include "TypeDetail.h"
#include "llvm/ADT/SmallString.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

namespace {

/// How the errors call the things on one side of an instance.
struct SideWords {
  // The first two complete the message about a wrong count, as in "has a wrong number of operands;
  // expected 2 but got 1". The last two start the message about one port, as in "operand type #0
  // must be".
  StringLiteral values, names, type, name;
};

constexpr SideWords kInputWords = {"operands", "input port names",
                                   "operand type", "input label"};
constexpr SideWords kOutputWords = {"results", "results port labels",
                                    "result type", "result label"};

/// One side of an instance or of its module.
struct Side {
  Side(ArrayRef<Attribute> names, TypeRange types)
      : names(names), types(types) {}
  Side(ArrayAttr names, TypeRange types)
      : Side(getElementsOrNone(names), types) {}

  // Both members are views that own nothing, so the storage behind them has to outlive the `Side`.
  ArrayRef<Attribute> names;
  TypeRange types;
};

} // namespace

// Compares one side in full: the counts first, then each port's type and name in order. The
// message words are the sole difference between inputs and outputs.
static LogicalResult verifySide(const SideWords &words, Side instance,
                                Side module, const EmitErrorFn &emitError) {
  auto wrongCount = [&](StringRef what, size_t expected, size_t actual) {
    return reportError(emitError, ModuleNote::Attach, "has a wrong number of ",
                       what, "; expected ", expected, " but got ", actual);
  };
  auto wrongPort = [&](StringRef what, size_t index, auto expected,
                       auto actual) {
    return reportError(emitError, ModuleNote::Attach, what, " #", index,
                       " must be ", expected, ", but got ", actual);
  };

  // The instance's types set the count that the loop runs to, so they are matched with the
  // module's types and with the instance's own names before anything is indexed.
  size_t count = instance.types.size();
  if (count != module.types.size())
    return wrongCount(words.values, module.types.size(), count);
  if (count != instance.names.size())
    return wrongCount(words.names, count, instance.names.size());

  for (size_t i : llvm::seq(count)) {
    // Types and attributes are uniqued in their context, so this is an exact comparison and no
    // conversion is allowed for. A module type that depends on parameters has to be resolved
    // beforehand.
    if (instance.types[i] != module.types[i])
      return wrongPort(words.type, i, module.types[i], instance.types[i]);
    if (instance.names[i] != module.names[i])
      return wrongPort(words.name, i, module.names[i], instance.names[i]);
  }
  return success();
}

LogicalResult instance_like_impl::verifyInputs(ArrayAttr names,
                                               ArrayAttr moduleNames,
                                               TypeRange types,
                                               TypeRange moduleTypes,
                                               const EmitErrorFn &emitError) {
  return verifySide(kInputWords, {names, types}, {moduleNames, moduleTypes},
                    emitError);
}

LogicalResult instance_like_impl::verifyOutputs(ArrayAttr names,
                                                ArrayAttr moduleNames,
                                                TypeRange types,
                                                TypeRange moduleTypes,
                                                const EmitErrorFn &emitError) {
  return verifySide(kOutputWords, {names, types}, {moduleNames, moduleTypes},
                    emitError);
}

LogicalResult instance_like_impl::verifyReferencedModule(
    Operation *instance, SymbolTableCollection &symbolTable,
    FlatSymbolRefAttr moduleName, Operation *&module) {
  // `module` is written before the checks, so after a failure it is either null or an op that is
  // not a module. Callers should use it on success alone.
  module = symbolTable.lookupNearestSymbolFrom(instance, moduleName.getAttr());
  if (!module)
    return instance->emitError("Cannot find module definition '")
           << moduleName.getValue() << "'";
  if (!isa<HWModuleLike>(module))
    return instance->emitError("symbol reference '")
           << moduleName.getValue() << "' isn't a module";
  return success();
}

/// Evaluates `type` in place.
static LogicalResult resolveType(const Bindings &bindings, Type &type,
                                 const EmitErrorFn &emitError) {
  FailureOr<Type> resolved = evaluateType(bindings, type);
  if (failed(resolved))
    return reportError(
        emitError, ModuleNote::Attach,
        "failed to resolve parametric input of instantiated module");
  // Reached on success alone, so a failed evaluation leaves the caller's type as it was.
  type = *resolved;
  return success();
}

LogicalResult instance_like_impl::resolveParametricTypes(
    Location loc, ArrayAttr parameters, ArrayRef<Type> types,
    SmallVectorImpl<Type> &resolvedTypes, const EmitErrorFn &emitError) {
  Bindings bindings(parameters, loc, /*emitErrors=*/true);
  // `type` is a copy, so resolving it in place does not touch the caller's array. On failure
  // `resolvedTypes` keeps the types resolved up to that point.
  for (Type type : types) {
    if (failed(resolveType(bindings, type, emitError)))
      return failure();
    resolvedTypes.push_back(type);
  }
  return success();
}

// Matches parameters by position, not by name: giving (B, A) for a declared (A, B) fails at
// parameter #0. `resolvedTypes` has to run parallel to `moduleParameters`, as one index is used
// for both.
LogicalResult instance_like_impl::verifyParameters(
    ArrayAttr parameters, ArrayAttr moduleParameters,
    ArrayRef<Type> resolvedTypes, const EmitErrorFn &emitError) {
  if (parameters.size() != moduleParameters.size())
    return reportError(emitError, ModuleNote::Attach, "expected ",
                       moduleParameters.size(), " parameters but had ",
                       parameters.size());

  for (size_t i : llvm::seq(parameters.size())) {
    auto given = cast<ParamDeclAttr>(parameters[i]);
    auto declared = cast<ParamDeclAttr>(moduleParameters[i]);
    if (given.getName() != declared.getName())
      return reportError(emitError, ModuleNote::Attach, "parameter #", i,
                         " should have name ", declared.getName(),
                         " but has name ", given.getName());
    // The type of a parameter may itself depend on other parameters, so the resolved type is
    // compared and not the declared one.
    if (given.getType() != resolvedTypes[i])
      return reportError(emitError, ModuleNote::Attach, "parameter ",
                         given.getName(), " should have type ",
                         declared.getType(), " but has type ", given.getType());
    // A declaration may go without a value, but an instance has to settle on one.
    if (!given.getValue())
      return reportError(emitError, ModuleNote::Omit, "parameter ",
                         given.getName(), " must have a value");
  }
  return success();
}

LogicalResult instance_like_impl::verifyInstanceOfHWModule(
    Operation *instance, FlatSymbolRefAttr moduleName, ValueRange inputs,
    TypeRange resultTypes, ArrayAttr argNames, ArrayAttr resultNames,
    ArrayAttr parameters, SymbolTableCollection &symbolTable) {
  Operation *module = nullptr;
  if (failed(verifyReferencedModule(instance, symbolTable, moduleName, module)))
    return failure();
  // The emitter takes the module as well as the instance, so it cannot be built before the lookup
  // has succeeded.
  EmitErrorFn emitError = emitErrorsOn(instance, module);
  // One set of bindings serves the port types of both sides and, further down, the types of the
  // declared parameters.
  Bindings bindings(parameters, instance->getLoc(), /*emitErrors=*/true);

  ModuleType type = cast<HWModuleLike>(module).getHWModuleType();
  auto verifyPorts = [&](const SideWords &words, Side side, bool outputs) {
    SmallVector<Attribute, 32> names;
    SmallVector<Type, 32> types;
    for (const ModulePort &port : type.getPorts()) {
      // Whatever is not an output belongs to the input side, which includes inout ports. With
      // ports (in a, out x, inout b), the input pass takes a and b, and the output pass takes x.
      if ((port.dir == ModulePort::Output) != outputs)
        continue;
      names.push_back(port.name);
      // The type goes into the list first, and `resolveType` then rewrites that last entry in
      // place. Names and types are pushed in pairs, so the two lists stay equally long for
      // `verifySide`.
      types.push_back(getValueType(port));
      // Most ports are plain integers, in which there is nothing to resolve.
      if (parameters && !isa<IntegerType>(port.type) &&
          failed(resolveType(bindings, types.back(), emitError)))
        return failure();
    }
    // The local vectors back the module's `Side`, which is why the comparison happens in here and
    // not after the lambda returns.
    return verifySide(words, side, {names, types}, emitError);
  };
  if (failed(verifyPorts(kInputWords, {argNames, inputs}, /*outputs=*/false)) ||
      failed(verifyPorts(kOutputWords, {resultNames, resultTypes},
                         /*outputs=*/true)))
    return failure();
  // With no parameters attribute the port types were compared as declared, and the comparison of
  // parameters is skipped too.
  if (!parameters)
    return success();

  auto declared = module->getAttrOfType<ArrayAttr>("parameters");
  // A module without the attribute counts as declaring no parameters. An instance with an empty
  // list then passes, while one that gives a single parameter is told "expected 0 parameters but
  // had 1".
  if (!declared)
    declared = ArrayAttr::get(module->getContext(), {});
  SmallVector<Type> resolved;
  // `emplace_back` returns a reference to the new entry, which is resolved in place before the
  // next one can move the storage. The result lines up with `declared` index by index.
  for (auto parameter : declared.getAsRange<ParamDeclAttr>())
    if (failed(resolveType(bindings, resolved.emplace_back(parameter.getType()),
                           emitError)))
      return failure();
  return verifyParameters(parameters, declared, resolved, emitError);
}

LogicalResult
instance_like_impl::verifyParameterStructure(ArrayAttr parameters,
                                             ArrayAttr moduleParameters,
                                             const EmitErrorFn &emitError) {
  // Checks the values one by one and stops at the first bad one. References to parameters are let
  // through to the check, so a value need not be a constant.
  for (auto parameter : parameters.getAsRange<ParamDeclAttr>())
    if (failed(checkParameterValue(parameter, moduleParameters, emitError,
                                   /*disallowParamRefs=*/false)))
      return failure();
  return success();
}

StringAttr instance_like_impl::getName(ArrayAttr names, size_t index) {
  return getElementOrNull<StringAttr>(getElementsOrNone(names), index);
}

ArrayAttr instance_like_impl::updateName(ArrayAttr names, size_t index,
                                         StringAttr name) {
  // Attributes are immutable, so a change means building a new array, and an equal name hands back
  // the old one. `index` has to be in range. Setting index 1 of ["a", "b"] to "c" gives ["a",
  // "c"].
  if (names[index] == name)
    return names;
  SmallVector<Attribute> updated(names.getValue());
  updated[index] = name;
  return ArrayAttr::get(names.getContext(), updated);
}

void instance_like_impl::getAsmResultNames(OpAsmSetValueNameFn setName,
                                           StringRef instanceName,
                                           ArrayAttr resultNames,
                                           ValueRange results) {
  // Taking the smaller count keeps both lists in range; results beyond the names get no name set
  // here.
  size_t count =
      std::min(results.size(), getElementsOrNone(resultNames).size());
  SmallString<64> text({instanceName, "."});
  for (size_t index : llvm::seq(count)) {
    // Cuts the buffer back to the instance name and its dot, dropping the previous result's
    // suffix. For an instance `u` with result names ["a", ""], the results become `u.a` and `u.1`,
    // since an empty or null name falls back to the index.
    text.truncate(instanceName.size() + 1);
    if (StringAttr name = getName(resultNames, index); name && !name.empty())
      text += name.getValue();
    else
      Twine(index).toVector(text);
    setName(results[index], text);
  }
}

// Builds the port from the instance's own attributes, without looking up the module. `index`
// counts within one side, and `type` has to be the type of that operand or result.
PortInfo hw::getInstancePort(Operation *instance, bool isOutput, size_t index,
                             Type type) {
  auto getArray = [&](StringRef name) {
    return getElementsOrNone(instance->getAttrOfType<ArrayAttr>(name));
  };
  PortInfo port;
  port.name = getElementOrNull<StringAttr>(
      getArray(isOutput ? "resultNames" : "argNames"), index);
  port.type = type;
  port.dir = isOutput ? ModulePort::Output : ModulePort::Input;
  port.argNum = index;
  port.attrs = DictionaryAttr::get(instance->getContext());
  port.loc = getElementOrNull<LocationAttr>(
      getArray(isOutput ? "resultLocs" : "argLocs"), index);
  // Runs last because it works on a port whose type and direction are already filled in.
  if (!isOutput)
    unwrapInOut(port);
  return port;
}

ModuleType hw::getInstanceModuleType(ModuleType type, ArrayAttr parameters,
                                     Location loc) {
  // Failure is silent here: errors are turned off and the unresolved type is returned instead, so
  // the result may still depend on parameters.
  return type.resolveParametricTypes(parameters, loc, /*emitErrors=*/false)
      .value_or(type);
}

// Lists all inputs before all outputs, whatever the order of the module's ports. `argNum` starts
// again for the outputs: two operands and one result give 0, 1, 0.
SmallVector<PortInfo> instance_like_impl::getPortList(Operation *instance) {
  FunctionType signature = getModuleType(instance);
  SmallVector<PortInfo> ports;
  for (auto [index, type] : llvm::enumerate(signature.getInputs()))
    ports.push_back(getInstancePort(instance, /*isOutput=*/false, index, type));
  for (auto [index, type] : llvm::enumerate(signature.getResults()))
    ports.push_back(getInstancePort(instance, /*isOutput=*/true, index, type));
  return ports;
}
