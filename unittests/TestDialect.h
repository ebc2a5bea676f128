#ifndef SARNIC_UNITTESTS_TESTDIALECT_H
#define SARNIC_UNITTESTS_TESTDIALECT_H

// Stands for another dialect: a client of our interfaces, traits and syntax in
// ways that no `hw` operation is.

#include "sarnic/hw/HWOps.h"
#include "sarnic/hw/ModuleImplementation.h"

namespace sarnic::test {

template <typename ConcreteOp, template <typename> class... Traits>
struct TestOp : mlir::Op<ConcreteOp, Traits...> {
  using mlir::Op<ConcreteOp, Traits...>::Op;
  static llvm::ArrayRef<llvm::StringRef> getAttributeNames() { return {}; }
};

/// An inner reference namespace.
struct NamespaceOp
    : TestOp<NamespaceOp, mlir::OpTrait::NoTerminator,
             mlir::OpTrait::SymbolTable, mlir::OpTrait::InnerRefNamespace> {
  using TestOp::TestOp;
  static llvm::StringRef getOperationName() { return "test.namespace"; }
};

/// The same, verified as a namespace before it is as a symbol table.
struct RefNamespaceOp
    : TestOp<RefNamespaceOp, mlir::OpTrait::NoTerminator,
             mlir::OpTrait::InnerRefNamespace, mlir::OpTrait::SymbolTable> {
  using TestOp::TestOp;
  static llvm::StringRef getOperationName() { return "test.ref_namespace"; }
};

/// An inner symbol table that may stand anywhere.
struct ScopeOp : TestOp<ScopeOp, mlir::OpTrait::InnerSymbolTable> {
  using TestOp::TestOp;
  static llvm::StringRef getOperationName() { return "test.scope"; }
};

/// Has inner symbols for the fields of its result.
struct ValueOp : TestOp<ValueOp, hw::InnerSymbolOpInterface::Trait> {
  using TestOp::TestOp;
  static llvm::StringRef getOperationName() { return "test.value"; }
  static std::optional<size_t> getTargetResultIndex() { return 0; }
};

/// Requires that its attribute "ref" resolves.
struct UseOp : TestOp<UseOp, hw::InnerRefUserOpInterface::Trait> {
  using TestOp::TestOp;
  static llvm::StringRef getOperationName() { return "test.use"; }

  mlir::LogicalResult verifyInnerRefs(hw::InnerRefNamespace &ns) {
    auto ref = (*this)->getAttrOfType<hw::InnerRefAttr>("ref");
    if (ns.lookup(ref))
      return mlir::success();
    return emitError("unresolved ") << ref.getName().getValue();
  }
};

/// A module that is not an `HWModuleLike`.
struct BareModuleOp : TestOp<BareModuleOp, igraph::ModuleOpInterface::Trait> {
  using TestOp::TestOp;
  static llvm::StringRef getOperationName() { return "test.module"; }
};

/// An instance of any one of the modules in its attribute "modules", named by
/// its inner symbol.
template <typename ConcreteOp, template <typename> class... Traits>
struct ChoiceOpBase : TestOp<ConcreteOp, igraph::InstanceOpInterface::Trait,
                             hw::InnerSymbolOpInterface::Trait, Traits...> {
  using ChoiceOpBase::TestOp::TestOp;
  static std::optional<size_t> getTargetResultIndex() { return std::nullopt; }

  llvm::StringRef getInstanceName() { return getInstanceNameAttr(); }
  mlir::StringAttr getInstanceNameAttr() { return this->getInnerNameAttr(); }
  mlir::ArrayAttr getReferencedModuleNamesAttr() {
    return (*this)->template getAttrOfType<mlir::ArrayAttr>("modules");
  }
};

/// Such an instance that is not an `HWInstanceLike`.
struct ChoiceOp : ChoiceOpBase<ChoiceOp> {
  using ChoiceOpBase::ChoiceOpBase;
  static llvm::StringRef getOperationName() { return "test.choice"; }
};

/// Such an instance that is one, without ports.
struct InstanceLikeOp
    : ChoiceOpBase<InstanceLikeOp, hw::HWInstanceLike::Trait> {
  using ChoiceOpBase::ChoiceOpBase;
  static llvm::StringRef getOperationName() { return "test.instance"; }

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

/// Keeps all that a function-style signature says in its attributes. It prints
/// the signature of the operation before it, or its own if it is the first.
struct SignatureOp : TestOp<SignatureOp> {
  using TestOp::TestOp;
  static llvm::StringRef getOperationName() { return "test.signature"; }

  static mlir::ParseResult parse(mlir::OpAsmParser &parser,
                                 mlir::OperationState &state) {
    bool isVariadic = false;
    llvm::SmallVector<mlir::OpAsmParser::Argument> args;
    llvm::SmallVector<mlir::Attribute> argNames, argLocs, names, locs;
    llvm::SmallVector<mlir::DictionaryAttr> resultAttrs;
    mlir::TypeAttr type;
    if (hw::module_like_impl::parseModuleFunctionSignature(
            parser, isVariadic, args, argNames, argLocs, names, resultAttrs,
            locs, type))
      return mlir::failure();

    llvm::SmallVector<mlir::Attribute> attrs;
    for (const mlir::OpAsmParser::Argument &arg : args)
      attrs.push_back(arg.attrs);
    llvm::append_range(attrs, resultAttrs);
    mlir::Builder &builder = parser.getBuilder();
    state.addAttribute("type", type);
    state.addAttribute("attrs", builder.getArrayAttr(attrs));
    state.addAttribute("argNames", builder.getArrayAttr(argNames));
    state.addAttribute("argLocs", builder.getArrayAttr(argLocs));
    state.addAttribute("resultNames", builder.getArrayAttr(names));
    state.addAttribute("resultLocs", builder.getArrayAttr(locs));
    return parser.parseOptionalAttrDict(state.attributes);
  }

  void print(mlir::OpAsmPrinter &printer) {
    mlir::Operation *subject = (*this)->getPrevNode();
    auto type = llvm::cast<mlir::FunctionType>(
        subject ? hw::getModuleType(subject)
                : (*this)->getAttrOfType<mlir::TypeAttr>("type").getValue());
    bool needArgNames = false;
    hw::module_like_impl::printModuleSignature(
        printer, subject ? subject : *this, type.getInputs(),
        (*this)->hasAttr("variadic"), type.getResults(), needArgNames);
    if (needArgNames)
      printer << " renamed";
  }
};

/// Also admits any other operation whose name begins with "test.".
struct TestDialect : mlir::Dialect {
  explicit TestDialect(mlir::MLIRContext *context)
      : Dialect(getDialectNamespace(), context,
                mlir::TypeID::get<TestDialect>()) {
    addOperations<BareModuleOp, ChoiceOp, InstanceLikeOp, NamespaceOp,
                  RefNamespaceOp, ScopeOp, SignatureOp, UseOp, ValueOp>();
    allowUnknownOperations();
  }
  static llvm::StringRef getDialectNamespace() { return "test"; }
};

} // namespace sarnic::test

#endif // SARNIC_UNITTESTS_TESTDIALECT_H
