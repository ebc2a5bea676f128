#ifndef SARNIC_HW_HWTYPES_TD
#define SARNIC_HW_HWTYPES_TD

include "hw/HWDialect.td"
include "hw/HWTypeInterfaces.td"
include "mlir/IR/AttrTypeBase.td"
include "mlir/Interfaces/MemorySlotInterfaces.td"

class HWType<string name, string typeMnemonic, list<Trait> traits = []>
    : TypeDef<HWDialect, name, traits> {
  let mnemonic = typeMnemonic;
}

// A type with a verifier, which only `getChecked` runs. MLIR's default `get`
// asserts that it holds, so these types define their builders themselves.
class HWCheckedType<string name, string typeMnemonic, list<Trait> traits = []>
    : HWType<name, typeMnemonic, traits> {
  let genVerifyDecl = 1;
  let skipDefaultBuilders = 1;

  code getChecked = ConvertingGetChecked<name # "Type">.declaration;
  let extraClassDeclaration = getChecked;
}

defvar Destructurable = DeclareTypeInterfaceMethods<DestructurableTypeInterface>;
defvar HasFieldIDs = DeclareTypeInterfaceMethods<FieldIDTypeInterface>;
defvar HasBitWidth = DeclareTypeInterfaceMethods<BitWidthTypeInterface>;

def HWIntType : HWType<"Int", "int"> {
  let summary = "Integer whose width is a parameter";
  let description = [{
    A signless integer whose width is a parameter reference or expression. A
    constant width gives MLIR's builtin integer type instead. The width is read
    as an `i32`; one of another type is written in parentheses with its type.

    Example:

    ```mlir
    !hw.int<#hw.param.decl.ref<"W">>
    !hw.int<(#hw.param.decl.ref<"W"> : i64)>
    !hw.int<8>  // reads as i8
    ```
  }];

  let parameters = (ins "::mlir::TypedAttr":$width);
  let skipDefaultBuilders = 1;
  let hasCustomAssemblyFormat = 1;
  let extraClassDeclaration = [{
    /// Returns the integer type of `width` bits, the builtin one for a
    /// constant, which must be a width that the builtin type can have.
    static ::mlir::Type get(::mlir::TypedAttr width);
  }];
}

class HWArrayTypeBase<string name, string typeMnemonic, list<Trait> traits = []>
    : HWCheckedType<name, typeMnemonic, traits # [HasFieldIDs, HasBitWidth]> {
  let parameters = (ins "::mlir::Type":$elementType,
                        "::mlir::Attribute":$sizeAttr);
  let builders = [
    TypeBuilder<parameters>,
    TypeBuilderWithInferredContext<(ins "::mlir::Type":$elementType,
                                        "uint64_t":$numElements)>
  ];
  let assemblyFormat = "`<` custom<ArrayShape>($sizeAttr, $elementType) `>`";

  let extraClassDeclaration = getChecked # [{
    /// Returns the number of elements, all ones if the size is no constant.
    uint64_t getNumElements() const;
  }];
  let extraClassDefinition = [{
    $cppClass $cppClass::get(::mlir::MLIRContext *context,
                             ::mlir::Type elementType, ::mlir::Attribute size) {
      return getUnverified<$cppClass>(context, elementType, size);
    }
    $cppClass $cppClass::get(::mlir::Type elementType, uint64_t numElements) {
      ::mlir::MLIRContext *context = elementType.getContext();
      return get(context, elementType, getCountAttr(context, numElements));
    }
    $cppClass $cppClass::getChecked(ErrorEmitter emitError,
                                    ::mlir::MLIRContext *context,
                                    ::mlir::Type elementType,
                                    ::mlir::Attribute size) {
      return Base::getChecked(emitError, context, elementType, size);
    }
    $cppClass $cppClass::getChecked(ErrorEmitter emitError,
                                    ::mlir::Type elementType,
                                    uint64_t numElements) {
      ::mlir::MLIRContext *context = elementType.getContext();
      return getChecked(emitError, context, elementType,
                        getCountAttr(context, numElements));
    }
    uint64_t $cppClass::getNumElements() const {
      return ArrayLayout(*this).getNumElements();
    }
    std::optional<int64_t> $cppClass::getBitWidth() const {
      return ArrayLayout(*this).getBitWidth();
    }
    uint64_t $cppClass::getMaxFieldID() const {
      return ArrayLayout(*this).getMaxFieldID();
    }
    std::pair<::mlir::Type, uint64_t>
    $cppClass::getSubTypeByFieldID(uint64_t fieldID) const {
      if (fieldID == 0)
        return {*this, 0};
      return {getElementType(), getIndexAndSubfieldID(fieldID).second};
    }
    std::pair<uint64_t, bool>
    $cppClass::projectToChildFieldID(uint64_t fieldID, uint64_t index) const {
      return ArrayLayout(*this).projectToChildFieldID(fieldID, index);
    }
    uint64_t $cppClass::getIndexForFieldID(uint64_t fieldID) const {
      return getIndexAndSubfieldID(fieldID).first;
    }
    uint64_t $cppClass::getFieldID(uint64_t index) const {
      return ArrayLayout(*this).getFieldID(index);
    }
    std::pair<uint64_t, uint64_t>
    $cppClass::getIndexAndSubfieldID(uint64_t fieldID) const {
      return ArrayLayout(*this).getIndexAndSubfieldID(fieldID);
    }
  }];
}

def HWArrayType : HWArrayTypeBase<"Array", "array", [Destructurable]> {
  let summary = "Packed array";
  let description = [{
    A fixed or parametric number of elements laid out without gaps, element 0
    in the least significant bits. The elements may hold no inout type. An
    element type of this dialect is written without its `!hw.` prefix. The size
    is read as an `i64`; one of another type is written in parentheses with its
    type.

    Example:

    ```mlir
    !hw.array<4xi8>
    !hw.array<#hw.param.decl.ref<"N">xarray<2xi1>>
    !hw.array<(4 : i32)xi8>
    ```
  }];
}

def HWUnpackedArrayType : HWArrayTypeBase<"UnpackedArray", "uarray"> {
  let summary = "Unpacked array";
  let description = [{
    A fixed or parametric number of separate hardware values, such as the words
    of a memory. Its size is written as that of `hw.array`.

    Example:

    ```mlir
    !hw.uarray<1024xi32>
    ```
  }];
}

def HWInOutType : HWCheckedType<"InOut", "inout"> {
  let summary = "Reference to a hardware value";
  let description = [{
    A reference through which a value is both read and driven. A module's body
    and its instances see an inout port as a value of this type.

    Example:

    ```mlir
    !hw.inout<i8>
    ```
  }];

  let parameters = (ins "::mlir::Type":$elementType);
  let builders = [
    TypeBuilder<parameters>,
    TypeBuilderWithInferredContext<parameters>
  ];
  let assemblyFormat = "`<` custom<ElementType>($elementType) `>`";
}

class HWFieldListType<string name, string typeMnemonic, string record,
                      list<Trait> traits>
    : HWCheckedType<name, typeMnemonic, traits> {
  let parameters = (ins
    ArrayRefParameter<"::sarnic::hw::detail::" # record, "fields">:$elements);
  let builders = [
    TypeBuilder<(ins
        "::llvm::ArrayRef<::sarnic::hw::detail::" # record # ">":$elements)>
  ];
  let hasCustomAssemblyFormat = 1;

  code fieldLookups = "using FieldInfo = ::sarnic::hw::detail::" # record # [{;

    /// Returns the position of the first field called `name`.
    std::optional<uint32_t> getFieldIndex(::llvm::StringRef name) const;
    std::optional<uint32_t> getFieldIndex(::mlir::StringAttr name) const;

    /// Returns the type of the first field called `name`, or null.
    ::mlir::Type getFieldType(::llvm::StringRef name) const;
  }];
  let extraClassDefinition = [{
    $cppClass $cppClass::get(::mlir::MLIRContext *context,
                             ::llvm::ArrayRef<FieldInfo> elements) {
      return getUnverified<$cppClass>(context, elements);
    }
    $cppClass $cppClass::getChecked(ErrorEmitter emitError,
                                    ::mlir::MLIRContext *context,
                                    ::llvm::ArrayRef<FieldInfo> elements) {
      return Base::getChecked(emitError, context, elements);
    }
    std::optional<uint32_t>
    $cppClass::getFieldIndex(::llvm::StringRef name) const {
      return findField(getElements(), name);
    }
    std::optional<uint32_t>
    $cppClass::getFieldIndex(::mlir::StringAttr name) const {
      return findField(getElements(), name);
    }
    ::mlir::Type $cppClass::getFieldType(::llvm::StringRef name) const {
      std::optional<uint32_t> index = getFieldIndex(name);
      return index ? getElements()[*index].type : ::mlir::Type();
    }
  }];
}

def HWStructType : HWFieldListType<"Struct", "struct", "FieldInfo",
                                   [Destructurable, HasFieldIDs, HasBitWidth]> {
  let summary = "Named fields in order";
  let description = [{
    Fields with distinct names, laid out one after the other.

    Example:

    ```mlir
    !hw.struct<valid: i1, data: !hw.array<4xi8>>
    ```
  }];

  let extraClassDeclaration = getChecked # fieldLookups # [{
    /// Appends the types of the fields to `types`.
    void getInnerTypes(::llvm::SmallVectorImpl<::mlir::Type> &types) const;
  }];
}

def HWEnumType : HWType<"Enum", "enum", [HasBitWidth]> {
  let summary = "Enumeration";
  let description = [{
    One of an ordered list of names, held in as few bits as tell them apart,
    and in at least one.

    Example:

    ```mlir
    !hw.enum<IDLE, BUSY, DONE>
    ```
  }];

  let parameters = (ins "::mlir::ArrayAttr":$fields);
  let hasCustomAssemblyFormat = 1;
  let extraClassDeclaration = [{
    /// Returns whether an enumerator is called `name`.
    bool contains(::llvm::StringRef name) const;

    /// Returns the position of the first enumerator called `name`.
    std::optional<size_t> indexOf(::llvm::StringRef name) const;
  }];
}

def HWUnionType
    : HWFieldListType<"Union", "union", "OffsetFieldInfo", [HasBitWidth]> {
  let summary = "Named fields that share their bits";
  let description = [{
    Fields with distinct names, each starting at a bit offset of its own, by
    default 0. The union reaches as far as its furthest field.

    Example:

    ```mlir
    !hw.union<byte: i8, high: i4 offset 4>
    ```
  }];

  let extraClassDeclaration = getChecked # fieldLookups # [{
    /// Returns the first field called `name`, or one with null name and type.
    FieldInfo getFieldInfo(::llvm::StringRef name) const;
  }];
}

def HWTypeAliasType : HWType<"TypeAlias", "typealias", [HasBitWidth]> {
  let summary = "Name for a declared type";
  let description = [{
    Refers to an `hw.typedecl` and carries the type it stands for. The alias
    also stores its canonical type, the same type without aliases, which is
    never written.

    Example:

    ```mlir
    !hw.typealias<@pkg::@word, i16>
    ```
  }];

  let parameters = (ins "::mlir::SymbolRefAttr":$ref,
                        "::mlir::Type":$innerType,
                        "::mlir::Type":$canonicalType);
  let builders = [
    TypeBuilderWithInferredContext<(ins "::mlir::SymbolRefAttr":$ref,
                                        "::mlir::Type":$innerType)>
  ];
  let hasCustomAssemblyFormat = 1;
  let extraClassDeclaration = [{
    /// Returns the declaration that the alias names, or null. `cache` supplies
    /// its scope.
    TypedeclOp getTypeDecl(const HWSymbolCache &cache) const;
  }];
}

def HWModuleType : HWCheckedType<"Module", "modty"> {
  let summary = "Ports of a module";
  let description = [{
    An ordered list of named, directed ports. Input and inout ports together
    form the input side. A port has an index among all ports and one among the
    ports of its side; the type translates between them in constant time.

    Example:

    ```mlir
    !hw.modty<input a : i1, output b : i2, inout c : i3>
    ```
  }];

  let parameters = (ins
    ArrayRefParameter<"::sarnic::hw::ModulePort", "ports">:$ports);
  let builders = [
    TypeBuilder<(ins "::llvm::ArrayRef<::sarnic::hw::ModulePort>":$ports)>
  ];
  let genStorageClass = 0;
  let hasCustomAssemblyFormat = 1;
  let extraClassDeclaration = getChecked # [{
    size_t getNumPorts() const;
    size_t getNumInputs() const;
    size_t getNumOutputs() const;

    /// Translate between port indices and the indices of one side. A port of
    /// the other side gives all ones. Every index must be in range.
    size_t getPortIdForInputId(size_t inputId) const;
    size_t getPortIdForOutputId(size_t outputId) const;
    size_t getInputIdForPortId(size_t portId) const;
    size_t getOutputIdForPortId(size_t portId) const;
    bool isOutput(size_t portId) const;

    /// Returns the types as stored: the element type for an inout port.
    ::llvm::SmallVector<::mlir::Type> getPortTypes() const;

    /// Return the types of the values on one side: an `InOutType` for an inout
    /// port.
    ::llvm::SmallVector<::mlir::Type> getInputTypes() const;
    ::llvm::SmallVector<::mlir::Type> getOutputTypes() const;
    ::mlir::Type getInputType(size_t inputId) const;
    ::mlir::Type getOutputType(size_t outputId) const;
    ::mlir::FunctionType getFuncType() const;

    /// Return port names. The text of a null name is empty.
    ::llvm::SmallVector<::mlir::Attribute> getInputNames() const;
    ::llvm::SmallVector<::mlir::Attribute> getOutputNames() const;
    ::mlir::StringAttr getPortNameAttr(size_t portId) const;
    ::mlir::StringAttr getInputNameAttr(size_t inputId) const;
    ::mlir::StringAttr getOutputNameAttr(size_t outputId) const;
    ::llvm::StringRef getPortName(size_t portId) const;
    ::llvm::StringRef getInputName(size_t inputId) const;
    ::llvm::StringRef getOutputName(size_t outputId) const;

    /// Applies `evaluateParametricType` to the type of every port.
    ::mlir::FailureOr<ModuleType>
    resolveParametricTypes(::mlir::ArrayAttr parameters,
                           ::mlir::LocationAttr loc,
                           bool emitErrors = true) const;
  }];
}

def HWStringType : HWType<"String", "string"> {
  let summary = "String";
  let description = [{
    The type of string values. It is no hardware value and has no width.

    Example:

    ```mlir
    !hw.string
    ```
  }];
}

#endif // SARNIC_HW_HWTYPES_TD
