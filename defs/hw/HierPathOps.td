#ifndef SARNIC_HW_HIERPATHOPS_TD
#define SARNIC_HW_HIERPATHOPS_TD

include "hw/HWConstraints.td"
include "hw/HWOpInterfaces.td"

def HierPathOp : HWOp<"hierpath", [
    IsolatedFromAbove, Symbol, NonEmptySymbolName,
    DeclareOpInterfaceMethods<InnerRefUserOpInterface>]> {
  let summary = "Named path through the instance hierarchy";
  let description = [{
    Every element but the last names an instance, by its module and its inner
    symbol. The last names a module, or something with an inner symbol inside
    one. The elements are resolved when the enclosing inner reference namespace
    is verified.

    Example:

    ```mlir
    hw.hierpath private @probe [@Top::@core, @Core::@alu, @Alu::@carry]
    ```
  }];

  let arguments = (ins SymbolNameAttr:$sym_name, NameRefArrayAttr:$namepath);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;

  let extraClassDeclaration = [{
    /// Return the module and the inner name of an element. They are null where
    /// the element has none, or where there is no such element.
    ::mlir::StringAttr modPart(unsigned index);
    ::mlir::StringAttr refPart(unsigned index);
    ::mlir::StringAttr root() { return modPart(0); }
    ::mlir::StringAttr leafMod() { return modPart(getNamepath().size() - 1); }
    ::mlir::StringAttr ref() { return refPart(getNamepath().size() - 1); }

    /// Return whether the path ends at a module, or inside one.
    bool isModule() { return !ref(); }
    bool isComponent() { return !isModule(); }

    bool hasModule(::mlir::StringAttr module);
    bool hasInnerSym(::mlir::StringAttr module, ::mlir::StringAttr name);

    // Each of the edits below returns whether it changed the path.

    /// Removes the elements of `module`.
    bool dropModule(::mlir::StringAttr module);

    /// Removes the elements of `module`, and prefixes the inner name that
    /// follows them with the last one removed and `_`.
    bool inlineModule(::mlir::StringAttr module);

    /// Moves the elements of `oldModule` to `newModule`.
    bool updateModule(::mlir::StringAttr oldModule,
                      ::mlir::StringAttr newModule);

    /// Moves the first element of `oldModule` to another module, `newModule`,
    /// and changes its inner name if `renames` has an entry for it.
    bool updateModuleAndInnerRef(
        ::mlir::StringAttr oldModule, ::mlir::StringAttr newModule,
        const ::llvm::DenseMap<::mlir::StringAttr, ::mlir::StringAttr> &renames);

    /// Cuts the path behind the first element of `module`, or before it.
    bool truncateAtModule(::mlir::StringAttr module, bool includeMod = true);
  }];
}

#endif // SARNIC_HW_HIERPATHOPS_TD
