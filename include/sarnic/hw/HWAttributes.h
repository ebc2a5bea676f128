#ifndef SARNIC_HW_HWATTRIBUTES_H
#define SARNIC_HW_HWATTRIBUTES_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/BuiltinTypes.h"
#include "mlir/IR/Diagnostics.h"
#include "sarnic/hw/HWDialect.h"
#include "sarnic/hw/HWEnums.h"

#include <functional>

#define GET_ATTRDEF_CLASSES
#include "sarnic/hw/HWAttributes.h.inc"

namespace sarnic::hw {

/// Replaces the parameter references in `attr` by their values in `parameters`,
/// an array of `ParamDeclAttr` in which the last of a name wins. A value takes
/// the type of the reference that it replaces, such as the `i64` of a size or
/// the `i32` of a width in text, only where that cannot change its number: a
/// reference, verbatim text, or a constant that this type holds and that is
/// not negative. An expression keeps its own type, at whose width it computes.
/// Fails on a parameter without a value, and on a constant that an expression
/// of another type cannot take with its number, with an error at `loc` if
/// `emitErrors` is set.
mlir::FailureOr<mlir::TypedAttr>
evaluateParametricAttr(mlir::Location loc, mlir::ArrayAttr parameters,
                       mlir::Attribute attr, bool emitErrors = true);

/// Applies `evaluateParametricAttr` to integer widths and array sizes, at any
/// depth of arrays, inouts, structs and unions, and fails if one is out of
/// range. Aliases are returned as they are.
mlir::FailureOr<mlir::Type> evaluateParametricType(mlir::Location loc,
                                                   mlir::ArrayAttr parameters,
                                                   mlir::Type type,
                                                   bool emitErrors = true);

/// Returns whether `evaluateParametricType` finds a reference in `type`.
bool isParametricType(mlir::Type type);

/// Writes an error message and returns whether the note "module declared here"
/// belongs to it.
using MessageWriter = std::function<bool(mlir::InFlightDiagnostic &)>;

/// Reports an error in the words of the writer that it is given.
using EmitErrorFn = std::function<void(MessageWriter)>;

/// Checks that `value` is a parameter value that refers only to the given
/// `moduleParameters`, an array of `ParamDeclAttr`, and with their types.
mlir::LogicalResult checkParameterInContext(mlir::Attribute value,
                                            mlir::ArrayAttr moduleParameters,
                                            const EmitErrorFn &emitError,
                                            bool disallowParamRefs = false);

/// The same against the "parameters" of `module`. Errors are reported on
/// `usingOp`, or not at all if it is null.
mlir::LogicalResult checkParameterInContext(mlir::Attribute value,
                                            mlir::Operation *module,
                                            mlir::Operation *usingOp,
                                            bool disallowParamRefs = false);

/// Returns whether `value` is a parameter value that `module` may use.
bool isValidParameterExpression(mlir::Attribute value, mlir::Operation *module);

} // namespace sarnic::hw

#endif // SARNIC_HW_HWATTRIBUTES_H
