#ifndef SARNIC_HW_HWDIALECT_TD
#define SARNIC_HW_HWDIALECT_TD

include "mlir/IR/OpBase.td"

def HWDialect : Dialect {
  let name = "hw";
  let cppNamespace = "::sarnic::hw";
  let summary = "Structural descriptions of digital hardware";
  let description = [{
    The `hw` dialect describes what hardware flows have in common at the
    structural level: a hierarchy of parametric modules and their instances,
    the types of the values that run between them, and the operations that
    build and take apart aggregate values.

    Example:

    ```mlir
    hw.module @Pair(in %a : i8, in %b : i8, out both : !hw.array<2xi8>) {
      %0 = hw.array_create %a, %b : i8
      hw.output %0 : !hw.array<2xi8>
    }
    ```
  }];

  let hasConstantMaterializer = 1;
  let extraClassDeclaration = [{
    ::mlir::Type parseType(::mlir::DialectAsmParser &parser) const override;
    void printType(::mlir::Type type,
                   ::mlir::DialectAsmPrinter &printer) const override;
    ::mlir::Attribute parseAttribute(::mlir::DialectAsmParser &parser,
                                     ::mlir::Type type) const override;
    void printAttribute(::mlir::Attribute attr,
                        ::mlir::DialectAsmPrinter &printer) const override;

    void registerTypes();
    void registerAttributes();
  }];
}

// For a type or attribute with a verifier, whose `get` and `verify` take the
// same parameters.
class ConvertingGetChecked<string cppClass> {
  code declaration = [{
    /// Takes arguments that only convert to the parameters. It hides MLIR's
    /// template, which would win for them and needs the private storage class.
    template <typename... Args>
    static }] # cppClass # [{ getChecked(
        ::llvm::function_ref<::mlir::InFlightDiagnostic()> emitError,
        ::mlir::MLIRContext *context, Args... args) {
      if (::mlir::failed(verify(emitError, args...)))
        return {};
      return get(context, args...);
    }
  }];
}

class HWOp<string mnemonic, list<Trait> traits = []>
    : Op<HWDialect, mnemonic, traits>;

#endif // SARNIC_HW_HWDIALECT_TD
