#ifndef SARNIC_HW_FIELDOPS_TD
#define SARNIC_HW_FIELDOPS_TD

include "hw/HWConstraints.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

// An operation on one field of a struct or union. It stores the position of the
// field as `fieldIndex`; its text and some of its builders give the name, which
// must be that of a field.
//
// `before` and `after` are the builder arguments around that name, and
// `beforeNames` and `afterNames` pass them on.
class FieldIndexedOp<string mnemonic, list<Trait> traits,
                     dag before, string beforeNames,
                     dag after = (ins), string afterNames = "">
    : HWOp<mnemonic, [Pure] # traits> {
  list<OpBuilder> buildersByName = [
    OpBuilder<!con(before, (ins "::mlir::StringAttr":$fieldName), after)>,
    OpBuilder<!con(before, (ins "::llvm::StringRef":$fieldName), after),
              "build($_builder, $_state, " # beforeNames #
              ", $_builder.getStringAttr(fieldName)" # afterNames # ");">
  ];
  let builders = buildersByName;
  let hasCustomAssemblyFormat = 1;
}

#endif // SARNIC_HW_FIELDOPS_TD
