#ifndef SARNIC_HW_MODULEOPS_TD
#define SARNIC_HW_MODULEOPS_TD

include "hw/HWConstraints.td"
include "hw/HWOpInterfaces.td"
include "mlir/IR/OpAsmInterface.td"
include "mlir/IR/RegionKindInterface.td"
include "mlir/Interfaces/ControlFlowInterfaces.td"
include "mlir/Interfaces/SideEffectInterfaces.td"
include "support/RegionTraits.td"

// What the three module operations share: everything about their ports but
// where the locations are kept.
class HWModuleOpBase<string mnemonic, list<Trait> traits> : HWOp<mnemonic,
    traits # [
      HWMutableModuleLike, NonEmptySymbolName, InnerSymbolTable,
      HasParent<"::mlir::ModuleOp">,
      DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmBlockArgumentNames"]>
    ]> {
  let skipDefaultBuilders = 1;
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;

  code moduleDeclarations = [{
    // `PortList`, `HWModuleLike` and `HWMutableModuleLike` describe these.
    ModuleType getHWModuleType() { return getModuleType(); }
    size_t getNumPorts() { return getModuleType().getNumPorts(); }
    size_t getNumInputPorts() { return getModuleType().getNumInputs(); }
    size_t getNumOutputPorts() { return getModuleType().getNumOutputs(); }
    size_t getPortIdForInputId(size_t inputId) {
      return getModuleType().getPortIdForInputId(inputId);
    }
    size_t getPortIdForOutputId(size_t outputId) {
      return getModuleType().getPortIdForOutputId(outputId);
    }
    ::llvm::SmallVector<PortInfo> getPortList();
    PortInfo getPort(size_t portId);
    ::llvm::ArrayRef<::mlir::Attribute> getAllPortAttrs();
    void setAllPortAttrs(::llvm::ArrayRef<::mlir::Attribute> attrs);
    void removeAllPortAttrs() { setAllPortAttrs({}); }
    ::llvm::SmallVector<::mlir::Location> getAllPortLocs();
    void setAllPortLocsAttrs(::llvm::ArrayRef<::mlir::Attribute> locs);
    void setHWModuleType(ModuleType type);
    void setAllPortNames(::llvm::ArrayRef<::mlir::Attribute> names);
    void modifyPorts(
        ::llvm::ArrayRef<std::pair<unsigned, PortInfo>> insertInputs,
        ::llvm::ArrayRef<std::pair<unsigned, PortInfo>> insertOutputs,
        ::llvm::ArrayRef<unsigned> eraseInputs,
        ::llvm::ArrayRef<unsigned> eraseOutputs);

    /// Sets the inner symbol of a port, or removes it if `symbol` is null.
    void setPortSymbolAttr(size_t portId, InnerSymAttr symbol);

  private:
    ::mlir::Location getPortLoc(size_t portId);

  public:
  }];

  code moduleDefinitions = [{
    ::llvm::SmallVector<PortInfo> $cppClass::getPortList() {
      return ::llvm::map_to_vector(::llvm::seq(getNumPorts()),
                                   [&](size_t id) { return getPort(id); });
    }
    PortInfo $cppClass::getPort(size_t portId) {
      return makePortInfo(getModuleType(), getAllPortAttrs(), portId,
                          getPortLoc(portId));
    }
    ::llvm::ArrayRef<::mlir::Attribute> $cppClass::getAllPortAttrs() {
      return getElementsOrNone(getPerPortAttrsAttr());
    }
    void $cppClass::setAllPortAttrs(::llvm::ArrayRef<::mlir::Attribute> attrs) {
      setPerPortAttrsAttr(packPortAttrs(getContext(), attrs));
    }
    ::llvm::SmallVector<::mlir::Location> $cppClass::getAllPortLocs() {
      return ::llvm::map_to_vector(::llvm::seq(getNumPorts()),
                                   [&](size_t id) { return getPortLoc(id); });
    }
    void $cppClass::setHWModuleType(ModuleType type) {
      setAllPortAttrs(carryPortAttrs(getModuleType(), getAllPortAttrs(), type));
      setModuleType(type);
    }
    void $cppClass::setAllPortNames(::llvm::ArrayRef<::mlir::Attribute> names) {
      setModuleType(renamePorts(getModuleType(), names));
    }
    void $cppClass::modifyPorts(
        ::llvm::ArrayRef<std::pair<unsigned, PortInfo>> insertInputs,
        ::llvm::ArrayRef<std::pair<unsigned, PortInfo>> insertOutputs,
        ::llvm::ArrayRef<unsigned> eraseInputs,
        ::llvm::ArrayRef<unsigned> eraseOutputs) {
      modifyModulePorts(*this, {insertInputs, eraseInputs},
                        {insertOutputs, eraseOutputs});
    }
    void $cppClass::setPortSymbolAttr(size_t portId, InnerSymAttr symbol) {
      setPortAttr(portId,
                  ::mlir::StringAttr::get(getContext(), kPortSymbolAttrName),
                  symbol);
    }
    void $cppClass::getAsmBlockArgumentNames(
        ::mlir::Region &region, ::mlir::OpAsmSetValueNameFn setName) {
      module_like_impl::getAsmBlockArgumentNamesImpl(region, setName);
    }
  }];
}

def HWModuleOp : HWModuleOpBase<"module", [
    IsolatedFromAbove, RegionKindInterface,
    SingleBlockImplicitTerminator<"OutputOp">, HWEmittableModuleLike,
    NonProceduralRegion]> {
  let summary = "Module definition";
  let description = [{
    Defines a module by its parameters, its ports and a body. The input-side
    ports are the arguments of the body and the outputs the operands of its
    `hw.output`. The body is a graph region: its order has no meaning, and it
    may hold cycles.

    A port's name is its SSA name unless another follows it. A port may have an
    attribute dictionary, in which `hw.exportPort` is its inner symbol.

    Example:

    ```mlir
    hw.module @Pass<DEPTH: i32 = 4>(in %a "data in" : i8, out y : i8) {
      hw.output %a : i8
    }
    ```
  }];

  let arguments = (ins SymbolNameAttr:$sym_name,
                       ModuleTypeAttr:$module_type,
                       OptionalAttr<DictArrayAttr>:$per_port_attrs,
                       OptionalAttr<LocationArrayAttr>:$result_locs,
                       ParamDeclArrayAttr:$parameters,
                       OptionalAttr<StrAttr>:$comment);
  let regions = (region SizedRegion<1>:$body);

  defvar optionalArguments = (ins
      CArg<"::mlir::ArrayAttr", "{}">:$parameters,
      CArg<"::llvm::ArrayRef<::mlir::NamedAttribute>", "{}">:$attributes,
      CArg<"::mlir::StringAttr", "{}">:$comment);
  let builders = [
    OpBuilder<!con((ins "::mlir::StringAttr":$name,
                        "::llvm::ArrayRef<PortInfo>":$ports),
                   optionalArguments)>,
    OpBuilder<!con((ins "::mlir::StringAttr":$name,
                        "const ModulePortInfo &":$ports),
                   optionalArguments,
                   (ins CArg<"bool", "true">:$shouldEnsureTerminator))>,
    OpBuilder<!con((ins "::mlir::StringAttr":$name,
                        "const ModulePortInfo &":$ports,
                        "HWModuleBuilder":$buildBody),
                   optionalArguments)>
  ];

  let extraClassDeclaration = moduleDeclarations # [{
    static ::mlir::RegionKind getRegionKind(unsigned) {
      return ::mlir::RegionKind::Graph;
    }
    static bool hasSSADominance(unsigned) { return false; }

    ::mlir::Block *getBodyBlock() { return &getBody().front(); }

    /// A body has no rules of its own, so this always succeeds.
    ::mlir::LogicalResult verifyBody() { return ::mlir::success(); }

    /// Inserts an input port with its body argument at the input `index`.
    /// Returns its name, made unique among all ports, and the argument.
    std::pair<::mlir::StringAttr, ::mlir::BlockArgument>
    insertInput(unsigned index, ::mlir::StringAttr name, ::mlir::Type type);

    /// Inserts outputs driven by values of the body at the output `index`.
    /// Their names are used as they are.
    void insertOutputs(
        unsigned index,
        ::llvm::ArrayRef<std::pair<::mlir::StringAttr, ::mlir::Value>> outputs);
    void appendOutputs(
        ::llvm::ArrayRef<std::pair<::mlir::StringAttr, ::mlir::Value>> outputs) {
      insertOutputs(getNumOutputPorts(), outputs);
    }
  }];
  let extraClassDefinition = moduleDefinitions;
}

// A module without a body. `leadingArguments` stand behind its name, and
// `leadingBuilderArguments` open the arguments of its builders.
class HWModuleDeclarationOp<string mnemonic, list<Trait> traits = [],
                            dag leadingArguments = (ins),
                            dag leadingBuilderArguments = (ins)>
    : HWModuleOpBase<mnemonic, traits # [PortList]> {
  let arguments = !con((ins SymbolNameAttr:$sym_name), leadingArguments,
                       (ins ModuleTypeAttr:$module_type,
                            OptionalAttr<DictArrayAttr>:$per_port_attrs,
                            OptionalAttr<LocationArrayAttr>:$port_locs,
                            ParamDeclArrayAttr:$parameters,
                            OptionalAttr<StrAttr>:$verilogName));
  let regions = (region AnyRegion:$body);

  let builders = !foreach(
      portsType, ["::llvm::ArrayRef<PortInfo>", "const ModulePortInfo &"],
      OpBuilder<!con(leadingBuilderArguments, (ins
          "::mlir::StringAttr":$name, portsType:$ports,
          CArg<"::llvm::StringRef", "{}">:$verilogName,
          CArg<"::mlir::ArrayAttr", "{}">:$parameters,
          CArg<"::llvm::ArrayRef<::mlir::NamedAttribute>", "{}">:$attributes))>);

  code declarationDeclarations = moduleDeclarations # [{
    /// Returns the name under which the module is emitted.
    ::mlir::StringAttr getVerilogModuleNameAttr() {
      return getVerilogNameAttr() ? getVerilogNameAttr() : getSymNameAttr();
    }

    /// Does nothing, as there is no body to drive the outputs.
    void appendOutputs(
        ::llvm::ArrayRef<std::pair<::mlir::StringAttr, ::mlir::Value>>) {}
  }];
  let extraClassDeclaration = declarationDeclarations;
  let extraClassDefinition = moduleDefinitions # [{
    ::mlir::Location $cppClass::getPortLoc(size_t portId) {
      return getLocOrUnknown(getContext(), getPortLocsAttr(), portId);
    }
    void
    $cppClass::setAllPortLocsAttrs(::llvm::ArrayRef<::mlir::Attribute> locs) {
      setPortLocsAttr(::mlir::ArrayAttr::get(getContext(), locs));
    }
  }];
}

def HWModuleExternOp : HWModuleDeclarationOp<"module.extern"> {
  let summary = "Declaration of a module defined elsewhere";
  let description = [{
    Declares the parameters and ports of a module that is defined outside the
    design. `verilogName`, if given, is its name there.

    Example:

    ```mlir
    hw.module.extern @Pad(inout %pin : i1, out level : i1)
        attributes {verilogName = "IOBUF"}
    ```
  }];
}

def HWModuleGeneratedOp : HWModuleDeclarationOp<"module.generated",
    [DeclareOpInterfaceMethods<SymbolUserOpInterface>, IsolatedFromAbove],
    (ins FlatSymbolRefAttr:$generatorKind),
    (ins "::mlir::FlatSymbolRefAttr":$generatorKind)> {
  let summary = "Declaration of a module that a generator produces";
  let description = [{
    Declares a module and names the `hw.generator.schema` of its generator. It
    must carry every attribute that the schema requires.

    Example:

    ```mlir
    hw.module.generated @Ram, @Memory(in %addr : i8, out data : i32)
        attributes {depth = 256}
    ```
  }];

  let extraClassDeclaration = declarationDeclarations # [{
    /// Returns what `generatorKind` names in the enclosing builtin module, or
    /// null.
    ::mlir::Operation *getGeneratorKindOp();
  }];
}

def HWGeneratorSchemaOp
    : HWOp<"generator.schema", [
        Symbol, NonEmptySymbolName, HasParent<"::mlir::ModuleOp">]> {
  let summary = "Description of a module generator";
  let description = [{
    Names a generator, describes it in free text and lists the attributes that
    every `hw.module.generated` that refers to it must have.

    Example:

    ```mlir
    hw.generator.schema @Memory, "single-port RAM", ["depth"]
    ```
  }];

  let arguments = (ins SymbolNameAttr:$sym_name, StrAttr:$descriptor,
                       StrArrayAttr:$requiredAttrs);
  let assemblyFormat = "$sym_name `,` $descriptor `,` $requiredAttrs attr-dict";
}

def OutputOp
    : HWOp<"output", [Terminator, HasParent<"HWModuleOp">, Pure, ReturnLike]> {
  let summary = "Drives the outputs of a module";
  let description = [{
    Ends the body of an `hw.module` with one operand for each output, of
    exactly that output's type. It may be left out when there are no outputs.

    Example:

    ```mlir
    hw.output %sum, %carry : i8, i1
    ```
  }];

  let arguments = (ins Variadic<AnyNonTokenType>:$outputs);
  let builders = [OpBuilder<(ins), [{ /* no operands */ }]>];
  let assemblyFormat = "attr-dict ($outputs^ `:` type($outputs))?";
  let hasVerifier = 1;
}

#endif // SARNIC_HW_MODULEOPS_TD
