#ifndef SARNIC_HW_TYPEDECLOPS_TD
#define SARNIC_HW_TYPEDECLOPS_TD

include "hw/HWConstraints.td"
include "hw/HWOpInterfaces.td"
include "mlir/IR/SymbolInterfaces.td"
include "support/Emittable.td"

def TypeScopeOp : HWOp<"type_scope", [
    SingleBlock, NoTerminator, NoRegionArguments,
    DeclareOpInterfaceMethods<Symbol, ["canDiscardOnUseEmpty"]>,
    NonEmptySymbolName, SymbolTable, Emittable]> {
  let summary = "Named container of type declarations";
  let description = [{
    Holds `hw.typedecl` operations with distinct names in a single block. The
    builders leave it to the caller to add that block.

    Example:

    ```mlir
    hw.type_scope @pkg {
      hw.typedecl @word : i16
    }
    ```
  }];

  let arguments = (ins SymbolNameAttr:$sym_name);
  let regions = (region SizedRegion<1>:$body);
  let assemblyFormat = "$sym_name $body attr-dict";
}

def TypedeclOp : HWOp<"typedecl", [
    DeclareOpInterfaceMethods<Symbol, ["canDiscardOnUseEmpty"]>,
    NonEmptySymbolName, HasParent<"TypeScopeOp">]> {
  let summary = "Declaration of a named type";
  let description = [{
    Declares the type that an `!hw.typealias` refers to, optionally with the
    name under which it is emitted.

    Example:

    ```mlir
    hw.typedecl @word, "word_t" : i16
    ```
  }];

  let arguments = (ins SymbolNameAttr:$sym_name, TypeAttr:$type,
                       OptionalAttr<StrAttr>:$verilogName);
  let assemblyFormat = "$sym_name (`,` $verilogName^)? `:` $type attr-dict";

  let extraClassDeclaration = [{
    /// Returns the name under which the type is emitted.
    ::llvm::StringRef getPreferredName() {
      return getVerilogName().value_or(getSymName());
    }

    /// Returns the alias that names this declaration, which must be in a scope.
    TypeAliasType getAliasType();
  }];
}

#endif // SARNIC_HW_TYPEDECLOPS_TD
