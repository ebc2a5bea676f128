#ifndef SARNIC_HW_HWATTRIBUTES_TD
#define SARNIC_HW_HWATTRIBUTES_TD

include "hw/HWDialect.td"
include "mlir/IR/AttrTypeBase.td"
include "mlir/IR/BuiltinAttributeInterfaces.td"

class HWAttr<string name, string attrMnemonic, list<Trait> traits = []>
    : AttrDef<HWDialect, name, traits> {
  let mnemonic = attrMnemonic;
  let hasCustomAssemblyFormat = 1;
}

def OutputFileAttr : HWAttr<"OutputFile", "output_file"> {
  let summary = "Output file attribute";
  let description = [{
    Names the file to which something is to be written, or the directory when
    the path ends in a separator. The dialect only carries the two flags.

    Example:

    ```mlir
    #hw.output_file<"rtl/top.sv", excludeFromFileList, includeReplicatedOps>
    ```
  }];

  let parameters = (ins "::mlir::StringAttr":$filename,
                        "::mlir::BoolAttr":$excludeFromFilelist,
                        "::mlir::BoolAttr":$includeReplicatedOps);
  let builders = [
    AttrBuilderWithInferredContext<(ins
        "::mlir::StringAttr":$filename,
        "::mlir::BoolAttr":$excludeFromFilelist,
        "::mlir::BoolAttr":$includeReplicatedOps), [{
      return $_get(filename.getContext(), filename, excludeFromFilelist,
                   includeReplicatedOps);
    }]>
  ];
  let extraClassDeclaration = [{
    /// Joins `directory` and `filename`, unless the latter is absolute. An
    /// empty `filename` names the directory itself.
    static OutputFileAttr getFromDirectoryAndFilename(
        ::mlir::MLIRContext *context, const ::llvm::Twine &directory,
        const ::llvm::Twine &filename, bool excludeFromFileList = false,
        bool includeReplicatedOps = false);
    static OutputFileAttr getFromFilename(
        ::mlir::MLIRContext *context, const ::llvm::Twine &filename,
        bool excludeFromFileList = false, bool includeReplicatedOps = false);
    static OutputFileAttr getAsDirectory(
        ::mlir::MLIRContext *context, const ::llvm::Twine &directory,
        bool excludeFromFileList = false, bool includeReplicatedOps = false);

    /// Returns whether the path ends in a separator.
    bool isDirectory() const;

    /// Returns the path up to and including its last separator.
    ::llvm::StringRef getDirectory() const;
  }];
}

def ParamDeclAttr : HWAttr<"ParamDecl", "param.decl", [TypedAttrInterface]> {
  let summary = "Parameter declaration";
  let description = [{
    A parameter's name and type, with an optional value: the default in the
    list of a module, the value bound in the list of an instance.

    Example:

    ```mlir
    #hw.param.decl<"W": i32 = 8>
    ```
  }];

  let parameters = (ins "::mlir::StringAttr":$name, "::mlir::Type":$type,
                        "::mlir::Attribute":$value);
  let builders = [
    AttrBuilderWithInferredContext<(ins "::mlir::StringAttr":$name,
                                        "::mlir::Type":$type), [{
      return $_get(name.getContext(), name, type, ::mlir::Attribute());
    }]>,
    AttrBuilderWithInferredContext<(ins "::llvm::StringRef":$name,
                                        "::mlir::Type":$type), [{
      return get(name, type, ::mlir::TypedAttr());
    }]>,
    AttrBuilderWithInferredContext<(ins "::mlir::StringAttr":$name,
                                        "::mlir::TypedAttr":$value), [{
      return $_get(name.getContext(), name, value.getType(), value);
    }]>,
    AttrBuilderWithInferredContext<(ins "::llvm::StringRef":$name,
                                        "::mlir::TypedAttr":$value), [{
      return get(name, value.getType(), value);
    }]>,
    AttrBuilderWithInferredContext<(ins "::llvm::StringRef":$name,
                                        "::mlir::Type":$type,
                                        "::mlir::TypedAttr":$value), [{
      ::mlir::MLIRContext *context = type.getContext();
      return $_get(context, ::mlir::StringAttr::get(context, name), type, value);
    }]>
  ];
}

def ParamDeclRefAttr
    : HWAttr<"ParamDeclRef", "param.decl.ref", [TypedAttrInterface]> {
  let summary = "Reference to a parameter";
  let description = [{
    The value of the parameter of that name in the enclosing module.

    Example:

    ```mlir
    #hw.param.decl.ref<"W"> : i32
    ```
  }];

  let parameters = (ins "::mlir::StringAttr":$name, "::mlir::Type":$type);
  let builders = [
    AttrBuilderWithInferredContext<(ins "::mlir::StringAttr":$name,
                                        "::mlir::Type":$type), [{
      return $_get(name.getContext(), name, type);
    }]>
  ];
  // Parameters are looked up by their text, and a typed name would be another
  // attribute with the same text.
  let genVerifyDecl = 1;
}

def ParamVerbatimAttr
    : HWAttr<"ParamVerbatim", "param.verbatim", [TypedAttrInterface]> {
  let summary = "Verbatim parameter value";
  let description = [{
    Text that stands for a parameter value and is never looked into. Without a
    type it has the none type.

    Example:

    ```mlir
    #hw.param.verbatim<"`BUS_WIDTH"> : i32
    ```
  }];

  let parameters = (ins "::mlir::StringAttr":$value, "::mlir::Type":$type);
  let builders = [
    AttrBuilderWithInferredContext<(ins "::mlir::StringAttr":$value,
                                        "::mlir::Type":$type), [{
      return $_get(value.getContext(), value, type);
    }]>,
    AttrBuilderWithInferredContext<(ins "::mlir::StringAttr":$value), [{
      return get(value, ::mlir::NoneType::get(value.getContext()));
    }]>
  ];
}

def ParamExprAttr : HWAttr<"ParamExpr", "param.expr", [TypedAttrInterface]> {
  let summary = "Parameter expression";
  let description = [{
    An operator over parameter values. Expressions are brought to a canonical
    form when they are built or read, so that equal polynomials are the same
    attribute and parametric types compare by identity. An expression read from
    text has the type written after it, or none. Its operands are read with
    that type, and an operand of another type is written in parentheses with
    its type; those of an expression of the none type carry their own.

    An expression computes at the width of its type, and keeps that type
    through the canonical form. A constant of another type is folded in only
    where the expression's type holds its number and the number is not
    negative; otherwise it stays an operand, and evaluation refuses it. An
    operation of another type among the operands wraps at its own width, so it
    is not flattened into the expression or multiplied out.

    Example:

    ```mlir
    #hw.param.expr.add<#hw.param.decl.ref<"W">, 1> : i32
    #hw.param.expr.mul<#hw.param.decl.ref<"W">, (#hw.param.verbatim<"N"> : i8)> : i32
    ```
  }];

  let parameters = (ins "::sarnic::hw::PEO":$opcode,
                        ArrayRefParameter<"::mlir::TypedAttr">:$operands,
                        "::mlir::Type":$type);
  let skipDefaultBuilders = 1;
  let extraClassDeclaration = [{
    /// Returns the canonical form of `opcode` over `operands`, which may be a
    /// constant or one of the operands. There must be at least one operand.
    static ::mlir::TypedAttr get(PEO opcode,
                                 ::llvm::ArrayRef<::mlir::TypedAttr> operands);
  }];
}

def EnumFieldAttr : HWAttr<"EnumField", "enum.field"> {
  let summary = "Enumeration field attribute";
  let description = [{
    One enumerator of an enum type, or of an alias of one.

    Example:

    ```mlir
    #hw.enum.field<BUSY, !hw.enum<IDLE, BUSY>>
    ```
  }];

  let parameters = (ins "::mlir::StringAttr":$field, "::mlir::TypeAttr":$type);
  let skipDefaultBuilders = 1;
  let extraClassDeclaration = [{
    /// Returns the enumerator `field` of `type`, or null after an error at
    /// `loc` if there is none.
    static EnumFieldAttr get(::mlir::Location loc, ::mlir::StringAttr field,
                             ::mlir::Type type);
  }];
}

def InnerRefAttr : HWAttr<"InnerRef", "innerNameRef"> {
  let summary = "Reference to an inner symbol";
  let description = [{
    Names an inner symbol from outside the module that defines it.

    Example:

    ```mlir
    #hw.innerNameRef<@Top::@core>
    ```
  }];

  let parameters = (ins "::mlir::FlatSymbolRefAttr":$moduleRef,
                        "::mlir::StringAttr":$name);
  let builders = [
    AttrBuilderWithInferredContext<(ins "::mlir::StringAttr":$module,
                                        "::mlir::StringAttr":$name), [{
      return $_get(module.getContext(), ::mlir::FlatSymbolRefAttr::get(module),
                   name);
    }]>
  ];
  let extraClassDeclaration = [{
    /// Returns the name of the module that defines the inner symbol.
    ::mlir::StringAttr getModule() const { return getModuleRef().getAttr(); }
  }];
}

def InnerSymPropertiesAttr : HWAttr<"InnerSymProperties", "innerSymProps"> {
  let summary = "One inner symbol";
  let description = [{
    A name, the field ID of the part that it names (0 for the whole target) and
    a visibility: `public`, `private` or `nested`.

    Example:

    ```mlir
    #hw.innerSymProps<@low,1,private>
    ```
  }];

  let parameters = (ins "::mlir::StringAttr":$name, "uint64_t":$fieldID,
                        "::mlir::StringAttr":$sym_visibility);
  // MLIR's default `get` would assert that the verifier holds.
  let skipDefaultBuilders = 1;
  let builders = [
    AttrBuilder<parameters>,
    AttrBuilderWithInferredContext<(ins "::mlir::StringAttr":$name), [{
      ::mlir::MLIRContext *context = name.getContext();
      return get(context, name, 0, ::mlir::StringAttr::get(context, "public"));
    }]>
  ];
  let genVerifyDecl = 1;
  let extraClassDeclaration =
      ConvertingGetChecked<"InnerSymPropertiesAttr">.declaration;
}

def InnerSymAttr : HWAttr<"InnerSym", "innerSym"> {
  let summary = "Inner symbol definition";
  let description = [{
    The inner symbols of one operation or port. A single public symbol for the
    whole target is written as its name alone.

    Example:

    ```mlir
    #hw<innerSym@bus>
    #hw<innerSym[<@bus,0,public>, <@low,1,private>]>
    ```
  }];

  let parameters = (ins
    ArrayRefParameter<"::sarnic::hw::InnerSymPropertiesAttr">:$props);
  let builders = [
    AttrBuilderWithInferredContext<(ins "::mlir::StringAttr":$name), [{
      return get(name.getContext(), InnerSymPropertiesAttr::get(name));
    }]>,
    AttrBuilder<(ins), [{
      return get($_ctxt, ::llvm::ArrayRef<InnerSymPropertiesAttr>());
    }]>
  ];
  let extraClassDeclaration = [{
    /// Returns the name of the first symbol for `fieldID`, or null.
    ::mlir::StringAttr getSymIfExists(uint64_t fieldID) const;

    /// Returns these symbols without the first one for `fieldID`, if any.
    InnerSymAttr erase(uint64_t fieldID) const;

    /// Calls `callback` with each name in turn until it fails.
    ::mlir::LogicalResult walkSymbols(
        ::llvm::function_ref<::mlir::LogicalResult(::mlir::StringAttr)>
            callback) const;
  }];
}

#endif // SARNIC_HW_HWATTRIBUTES_TD
