#ifndef SARNIC_HW_ENUMOPS_TD
#define SARNIC_HW_ENUMOPS_TD

include "hw/HWConstraints.td"
include "mlir/IR/OpAsmInterface.td"
include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

def EnumConstantOp : HWOp<"enum.constant", [
    Pure, ConstantLike,
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>]> {
  let summary = "Enum constant";
  let description = [{
    Yields one enumerator of an enum type, or of an alias of one.

    Example:

    ```mlir
    %IDLE = hw.enum.constant IDLE : !hw.enum<IDLE, BUSY>
    ```
  }];

  let arguments = (ins EnumFieldAttr:$field);
  let results = (outs AnEnumType:$result);

  let builders = [
    OpBuilder<(ins "EnumFieldAttr":$field), [{
      build($_builder, $_state, field.getType().getValue(), field);
    }]>
  ];
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let hasFolder = 1;
}

def EnumCmpOp : HWOp<"enum.cmp", [Pure]> {
  let summary = "Compares two enum values";
  let description = [{
    Yields whether two values of one enum type, aliases aside, are equal.

    Example:

    ```mlir
    %idle = hw.enum.cmp %state, %IDLE : !hw.enum<IDLE, BUSY>, !hw.enum<IDLE, BUSY>
    ```
  }];

  let arguments = (ins AnEnumType:$lhs, AnEnumType:$rhs);
  let results = (outs I1:$result);
  let assemblyFormat = [{
    $lhs `,` $rhs attr-dict `:` qualified(type($lhs)) `,` qualified(type($rhs))
  }];
  let hasVerifier = 1;
}

#endif // SARNIC_HW_ENUMOPS_TD
