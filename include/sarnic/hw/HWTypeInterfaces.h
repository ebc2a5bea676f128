#ifndef SARNIC_HW_HWTYPEINTERFACES_H
#define SARNIC_HW_HWTYPEINTERFACES_H

#include "mlir/IR/Types.h"

#include "sarnic/hw/HWTypeInterfaces.h.inc"

/// The questions of `FieldIDTypeInterface`, answered for any type. A type
/// without the interface is a leaf whose only field ID is 0.
namespace sarnic::hw::FieldIdImpl {

/// Returns the largest field ID inside `type`.
uint64_t getMaxFieldID(mlir::Type type);

/// Returns the child type that holds `fieldID` and the ID relative to it.
/// A non-zero `fieldID` into a leaf is a fatal error.
std::pair<mlir::Type, uint64_t> getSubTypeByFieldID(mlir::Type type,
                                                    uint64_t fieldID);

/// Returns the type of the innermost part that `fieldID` names.
mlir::Type getFinalTypeByFieldID(mlir::Type type, uint64_t fieldID);

/// Returns `fieldID` relative to child `index`, and whether it lies in there.
std::pair<uint64_t, bool>
projectToChildFieldID(mlir::Type type, uint64_t fieldID, uint64_t index);

/// Returns the index of the child that holds `fieldID`.
uint64_t getIndexForFieldID(mlir::Type type, uint64_t fieldID);

/// Returns the field ID of child `index`.
uint64_t getFieldID(mlir::Type type, uint64_t index);

/// Returns the index of the child that holds `fieldID` and the ID relative to
/// it.
std::pair<uint64_t, uint64_t> getIndexAndSubfieldID(mlir::Type type,
                                                    uint64_t fieldID);

} // namespace sarnic::hw::FieldIdImpl

#endif // SARNIC_HW_HWTYPEINTERFACES_H
