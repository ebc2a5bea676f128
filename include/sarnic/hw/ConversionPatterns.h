#ifndef SARNIC_HW_CONVERSIONPATTERNS_H
#define SARNIC_HW_CONVERSIONPATTERNS_H

#include "mlir/Transforms/DialectConversion.h"

namespace sarnic {

/// Replaces `op` by a copy that has `operands` and converted types: those of
/// its results, its block arguments and its type attributes, looking into
/// function and module types. Only block arguments may convert to other than
/// one type, an inout port must stay one, and inner symbols must keep their
/// fields, as docs/architecture.md says. Otherwise the match fails, with
/// nothing changed; an inner symbol that would lose its field, and an inout
/// port that would become another kind of port, are reported as errors.
mlir::LogicalResult doTypeConversion(mlir::Operation *op,
                                     mlir::ValueRange operands,
                                     mlir::ConversionPatternRewriter &rewriter,
                                     const mlir::TypeConverter *typeConverter);

namespace hw {

/// Adds a pattern that converts, in place, the port types and body arguments of
/// the module-like operations called `opName`. Their terminators and instances
/// are left to other patterns. `typeConverter` must outlive `patterns`.
///
/// A port becomes as many ports as its type converts to. Each has its name,
/// direction, location and attributes, but only the first its inner symbol,
/// which must keep its fields as for `doTypeConversion`. An inout port is
/// converted by its inout type, and must stay one, else it is reported.
void populateHWModuleLikeTypeConversionPattern(
    llvm::StringRef opName, mlir::RewritePatternSet &patterns,
    const mlir::TypeConverter &typeConverter);

} // namespace hw
} // namespace sarnic

#endif // SARNIC_HW_CONVERSIONPATTERNS_H
