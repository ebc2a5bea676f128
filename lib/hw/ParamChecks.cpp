// The checks of a parameter value against the parameters of a module.

#include "ParamDetail.h"
#include "mlir/IR/Operation.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

// The emitter holds plain pointers, so both operations must outlive it. With a null `op` the
// writer is not even called, yet `reportError` still returns failure, so a check can be run
// silently.
EmitErrorFn hw::emitErrorsOn(Operation *op, Operation *module) {
  return [op, module](const MessageWriter &write) {
    if (!op)
      return;
    InFlightDiagnostic diagnostic = op->emitOpError();
    // The writer fills in the message and tells by its result whether the note on the module
    // belongs to it.
    if (write(diagnostic))
      diagnostic.attachNote(module->getLoc()) << "module declared here";
  };
}

static LogicalResult checkReference(ParamDeclRefAttr ref,
                                    ArrayAttr moduleParameters,
                                    const EmitErrorFn &emitError) {
  // A module without a parameter list is treated as having an empty one, so any reference is then
  // unknown.
  ArrayRef<Attribute> entries;
  if (moduleParameters)
    entries = moduleParameters.getValue();

  for (Attribute entry : entries) {
    auto parameter = dyn_cast<ParamDeclAttr>(entry);
    // Entries that are not parameter declarations are passed over. The first declaration with the
    // right name decides, whether its type matches or not.
    if (!parameter || parameter.getName() != ref.getName())
      continue;
    if (parameter.getType() == ref.getType())
      return success();
    return reportError(emitError, ModuleNote::Attach, "parameter ",
                       ref.getName(), " used with type ", ref.getType(),
                       "; should have type ", parameter.getType());
  }
  return reportError(emitError, ModuleNote::Attach, "use of unknown parameter ",
                     ref.getName());
}

// Descends through expressions to their leaves. For a sum of `N` and 1 the constant passes by
// itself and `N` is looked up. The flag goes down too, so a forbidden reference is found at any
// depth.
LogicalResult hw::checkParameterInContext(Attribute value,
                                          ArrayAttr moduleParameters,
                                          const EmitErrorFn &emitError,
                                          bool disallowParamRefs) {
  // Constants and verbatim text pass without a look at the module. `value` must not be null, which
  // `isa` does not accept.
  if (isa<ParamVerbatimAttr, StringAttr, IntegerAttr, FloatAttr>(value))
    return success();

  if (auto expr = dyn_cast<ParamExprAttr>(value))
    return success(llvm::all_of(expr.getOperands(), [&](Attribute operand) {
      return succeeded(checkParameterInContext(operand, moduleParameters,
                                               emitError, disallowParamRefs));
    }));

  auto ref = dyn_cast<ParamDeclRefAttr>(value);
  if (!ref)
    return reportError(emitError, ModuleNote::Omit, "invalid parameter value ",
                       value);
  // Comes before the lookup, so a reference is refused here even if it names a known parameter.
  if (disallowParamRefs)
    return reportError(emitError, ModuleNote::Omit, "parameter ", ref.getName(),
                       " cannot be used as a default value for a parameter");
  return checkReference(ref, moduleParameters, emitError);
}

LogicalResult hw::checkParameterInContext(Attribute value, Operation *module,
                                          Operation *usingOp,
                                          bool disallowParamRefs) {
  // A missing `parameters` attribute gives a null list, which `checkReference` handles.
  return checkParameterInContext(
      value, module->getAttrOfType<ArrayAttr>("parameters"),
      emitErrorsOn(usingOp, module), disallowParamRefs);
}

bool hw::isValidParameterExpression(Attribute value, Operation *module) {
  // The null operation silences the errors and leaves the result as the answer.
  return succeeded(checkParameterInContext(value, module, /*usingOp=*/nullptr));
}

LogicalResult hw::checkParameterValueType(ParamDeclAttr parameter,
                                          const EmitErrorFn &emitError) {
  Attribute value = parameter.getValue();
  // A parameter may be declared without a value, and then there is nothing to compare.
  if (!value)
    return success();
  auto typed = dyn_cast<TypedAttr>(value);
  if (!typed)
    return reportError(emitError, ModuleNote::Omit, "parameter ", parameter,
                       " should have a typed value; has value ", value);
  // Types are uniqued, so this asks for the very same type: an `i32` value for an `i8` parameter
  // is an error even if the number would fit.
  if (typed.getType() != parameter.getType())
    return reportError(emitError, ModuleNote::Omit, "parameter ", parameter,
                       " should have type ", parameter.getType(), "; has type ",
                       typed.getType());
  return success();
}

LogicalResult hw::checkParameterValue(ParamDeclAttr parameter,
                                      ArrayAttr moduleParameters,
                                      const EmitErrorFn &emitError,
                                      bool disallowParamRefs) {
  // The type is checked first, so that a mistyped value gets that error alone.
  if (failed(checkParameterValueType(parameter, emitError)))
    return failure();
  // A null value has passed the type check but must not reach `checkParameterInContext`.
  if (!parameter.getValue())
    return success();
  return checkParameterInContext(parameter.getValue(), moduleParameters,
                                 emitError, disallowParamRefs);
}
