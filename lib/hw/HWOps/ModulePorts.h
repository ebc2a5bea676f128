#ifndef SARNIC_LIB_HW_HWOPS_MODULEPORTS_H
#define SARNIC_LIB_HW_HWOPS_MODULEPORTS_H

// The port storage that the three module operations share.

#include "PortDetail.h"
#include "sarnic/hw/HWOpInterfaces.h"

namespace sarnic::hw {

PortInfo makePortInfo(ModuleType type, llvm::ArrayRef<mlir::Attribute> attrs,
                      size_t portId, mlir::Location loc);

/// Returns the stored form of one dictionary, or null, for each port: the empty
/// array if no port has attributes.
mlir::ArrayAttr packPortAttrs(mlir::MLIRContext *context,
                              llvm::ArrayRef<mlir::Attribute> attrs);

/// Returns `attrs`, the dictionaries of the ports of `from`, for the ports of
/// `to` that stand at the same position of the same side.
llvm::SmallVector<mlir::Attribute>
carryPortAttrs(ModuleType from, llvm::ArrayRef<mlir::Attribute> attrs,
               ModuleType to);

ModuleType renamePorts(ModuleType type, llvm::ArrayRef<mlir::Attribute> names);

/// A list of ports, taken apart into the lists that a module stores.
struct PortLists {
  PortLists(mlir::MLIRContext *context, llvm::ArrayRef<PortInfo> ports);

  ModuleType type;
  llvm::SmallVector<mlir::Attribute> attrs;
  llvm::SmallVector<mlir::Attribute> locs;
};

/// Replaces the ports of `module` with their attributes and locations.
void setAllPorts(HWModuleLike module, llvm::ArrayRef<PortInfo> ports);

/// The changes to one side of a module's ports, in ascending order of index.
struct PortEdits {
  llvm::ArrayRef<std::pair<unsigned, PortInfo>> insertions = {};
  llvm::ArrayRef<unsigned> erasures = {};
};

/// Edits the ports of `module` and leaves its body as it is.
void modifyModulePorts(HWModuleLike module, PortEdits inputs,
                       PortEdits outputs);

} // namespace sarnic::hw

#endif // SARNIC_LIB_HW_HWOPS_MODULEPORTS_H
