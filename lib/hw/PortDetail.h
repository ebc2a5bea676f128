#ifndef SARNIC_LIB_HW_PORTDETAIL_H
#define SARNIC_LIB_HW_PORTDETAIL_H

// How ports are read from, and stored in, arrays of attributes. A verified
// array may be absent or short, so none of these functions trusts its length.

#include "sarnic/hw/PortInfo.h"

namespace sarnic::hw {

inline llvm::ArrayRef<mlir::Attribute>
getElementsOrNone(mlir::ArrayAttr array) {
  return array ? array.getValue() : llvm::ArrayRef<mlir::Attribute>();
}

/// Returns an element of `elements` if there is one and it is a `T`, else null.
template <typename T>
T getElementOrNull(llvm::ArrayRef<mlir::Attribute> elements, size_t index) {
  if (index >= elements.size())
    return {};
  return llvm::dyn_cast_if_present<T>(elements[index]);
}

inline mlir::DictionaryAttr
getDictionaryOrEmpty(mlir::MLIRContext *context,
                     llvm::ArrayRef<mlir::Attribute> elements, size_t index) {
  auto attrs = getElementOrNull<mlir::DictionaryAttr>(elements, index);
  return attrs ? attrs : mlir::DictionaryAttr::get(context);
}

inline mlir::Location getLocOrUnknown(mlir::MLIRContext *context,
                                      mlir::LocationAttr loc) {
  return loc ? loc : mlir::UnknownLoc::get(context);
}

inline mlir::Location getLocOrUnknown(mlir::MLIRContext *context,
                                      mlir::ArrayAttr locs, size_t index) {
  return getLocOrUnknown(context, getElementOrNull<mlir::LocationAttr>(
                                      getElementsOrNone(locs), index));
}

/// Returns the port of `instance` for its operand or result `index` of `type`.
PortInfo getInstancePort(mlir::Operation *instance, bool isOutput, size_t index,
                         mlir::Type type);

/// Returns the ports that an instance with `parameters` sees of a module of
/// `type`. Types that do not resolve are left as they are, for the verifier to
/// report.
ModuleType getInstanceModuleType(ModuleType type, mlir::ArrayAttr parameters,
                                 mlir::Location loc);

/// Returns the location of `port`, or that of `op` if the port has none. A
/// port stored without a location reads as being at an unknown one.
inline mlir::Location getPortLocOr(const PortInfo &port, mlir::Operation *op) {
  bool hasLoc = port.loc && !llvm::isa<mlir::UnknownLoc>(port.loc);
  return hasLoc ? mlir::Location(port.loc) : op->getLoc();
}

/// Returns the name of `port`, which is empty if it has none.
inline llvm::StringRef getPortName(const PortInfo &port) {
  return port.name ? port.name.getValue() : "";
}

/// Checks that `symbol`, the inner symbol of a port or value of type `from`
/// that is replaced by ports or values of the types `to`, still names what it
/// named. The symbol of the whole goes with the first of them; one on a field
/// stays only where a single one nests its fields alike. Otherwise reports it
/// through `emitError`, which starts the message.
mlir::LogicalResult
checkSymbolsSurvive(InnerSymAttr symbol, mlir::Type from, mlir::TypeRange to,
                    llvm::function_ref<mlir::InFlightDiagnostic()> emitError);

} // namespace sarnic::hw

#endif // SARNIC_LIB_HW_PORTDETAIL_H
