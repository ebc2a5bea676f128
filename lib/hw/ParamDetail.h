#ifndef SARNIC_LIB_HW_PARAMDETAIL_H
#define SARNIC_LIB_HW_PARAMDETAIL_H

#include "sarnic/hw/HWAttributes.h"

namespace sarnic::hw {

/// Returns whether an expression with `opcode` can have `count` operands.
bool takesOperandCount(PEO opcode, size_t count);

/// Returns `constant` as a constant of `type` if no place can read another
/// number in it: its number, read as signed unless its type is unsigned, must
/// not be negative, and `type` must hold it with its sign bit clear unless
/// `type` is unsigned. Returns null otherwise.
mlir::IntegerAttr convertConstant(mlir::IntegerAttr constant, mlir::Type type);

/// Returns the canonical form of `opcode` over `operands` as an expression of
/// `type`, which may be a constant or one of the operands. A parser passes the
/// type that is written, which the rewritten expression keeps; the expressions
/// that it gains among its operands take that of their own first operand.
/// `ParamExprAttr::get` passes null: the expression then has the type of its
/// first operand, and so does one that a rewrite makes of it.
mlir::TypedAttr getParamExpr(PEO opcode,
                             llvm::ArrayRef<mlir::TypedAttr> operands,
                             mlir::Type type);

/// Returns the canonical form of `opcode` over `operands` as an expression of
/// `type`, as `getParamExpr` takes it, or null when that is the expression over
/// `operands` as they are left.
mlir::TypedAttr
simplifyParamExpr(PEO opcode, llvm::SmallVector<mlir::TypedAttr, 4> &operands,
                  mlir::Type type);

/// The values to substitute for parameters, and how to report a failure.
struct Bindings {
  Bindings(mlir::ArrayAttr parameters, mlir::Location loc, bool emitErrors);

  /// The value of the last parameter of each name, which may be null.
  llvm::SmallDenseMap<llvm::StringRef, mlir::Attribute, 8> values;
  /// Absent when errors were not asked for.
  std::optional<mlir::Location> errorLoc;
};

/// `evaluateParametricType`, for a caller with many types to evaluate.
mlir::FailureOr<mlir::Type> evaluateType(const Bindings &bindings,
                                         mlir::Type type);

/// Returns an emitter of errors on `op` whose note points at `module`. With a
/// null `op` it reports nothing.
EmitErrorFn emitErrorsOn(mlir::Operation *op, mlir::Operation *module);

/// Whether an error gets the note that points at the module.
enum class ModuleNote : bool { Omit, Attach };

/// Reports the message made of `pieces` and returns failure.
template <typename... Pieces>
mlir::LogicalResult reportError(const EmitErrorFn &emitError, ModuleNote note,
                                Pieces... pieces) {
  emitError([&](mlir::InFlightDiagnostic &diagnostic) {
    (diagnostic << ... << pieces);
    return note == ModuleNote::Attach;
  });
  return mlir::failure();
}

/// Checks that the value of `parameter`, if it has one, is of the declared
/// type.
mlir::LogicalResult checkParameterValueType(ParamDeclAttr parameter,
                                            const EmitErrorFn &emitError);

/// Checks that the value of `parameter`, if it has one, is of the declared type
/// and passes `checkParameterInContext`.
mlir::LogicalResult checkParameterValue(ParamDeclAttr parameter,
                                        mlir::ArrayAttr moduleParameters,
                                        const EmitErrorFn &emitError,
                                        bool disallowParamRefs);

} // namespace sarnic::hw

#endif // SARNIC_LIB_HW_PARAMDETAIL_H
