#ifndef SARNIC_UNITTESTS_FOREIGNDIALECT_H
#define SARNIC_UNITTESTS_FOREIGNDIALECT_H

// Modules and instances of another dialect, written in the generic syntax.

#include "sarnic/hw/HWOpInterfaces.h"

namespace sarnic::test {

/// A module that is not an `HWModuleLike`.
struct ForeignModuleOp
    : mlir::Op<ForeignModuleOp, igraph::ModuleOpInterface::Trait> {
  using Op::Op;
  static llvm::StringRef getOperationName() { return "foreign.module"; }
  static llvm::ArrayRef<llvm::StringRef> getAttributeNames() { return {}; }
};

/// An instance of any of the modules that its attribute `of` lists.
template <typename ConcreteOp, template <typename> class... Traits>
struct ChoiceOpBase
    : mlir::Op<ConcreteOp, igraph::InstanceOpInterface::Trait, Traits...> {
  using ChoiceOpBase::Op::Op;
  static llvm::ArrayRef<llvm::StringRef> getAttributeNames() { return {}; }

  llvm::StringRef getInstanceName() { return getInstanceNameAttr(); }
  mlir::StringAttr getInstanceNameAttr() {
    return (*this)->template getAttrOfType<mlir::StringAttr>("name");
  }
  mlir::ArrayAttr getReferencedModuleNamesAttr() {
    return (*this)->template getAttrOfType<mlir::ArrayAttr>("of");
  }
};

struct ForeignChoiceOp : ChoiceOpBase<ForeignChoiceOp> {
  using ChoiceOpBase::ChoiceOpBase;
  static llvm::StringRef getOperationName() { return "foreign.choice"; }
};

/// The same as an `HWInstanceLike`, without ports.
struct ForeignInstanceOp
    : ChoiceOpBase<ForeignInstanceOp, hw::HWInstanceLike::Trait> {
  using ChoiceOpBase::ChoiceOpBase;
  static llvm::StringRef getOperationName() { return "foreign.instance"; }

  mlir::StringAttr getInputName(size_t) { return {}; }
  mlir::StringAttr getOutputName(size_t) { return {}; }
  void setInputName(size_t, mlir::StringAttr) {}
  void setOutputName(size_t, mlir::StringAttr) {}
  mlir::ArrayAttr getInputNames() { return {}; }
  mlir::ArrayAttr getOutputNames() { return {}; }
  void setInputNames(mlir::ArrayAttr) {}
  void setOutputNames(mlir::ArrayAttr) {}
  bool getDoNotPrint() { return false; }
};

/// Also admits any other operation whose name begins with "foreign.".
struct ForeignDialect : mlir::Dialect {
  explicit ForeignDialect(mlir::MLIRContext *context)
      : Dialect(getDialectNamespace(), context,
                mlir::TypeID::get<ForeignDialect>()) {
    addOperations<ForeignChoiceOp, ForeignInstanceOp, ForeignModuleOp>();
    allowUnknownOperations();
  }
  static llvm::StringRef getDialectNamespace() { return "foreign"; }
};

} // namespace sarnic::test

#endif // SARNIC_UNITTESTS_FOREIGNDIALECT_H
