#ifndef SARNIC_SUPPORT_EMITTABLE_TD
#define SARNIC_SUPPORT_EMITTABLE_TD

include "mlir/IR/OpBase.td"

def Emittable : OpInterface<"Emittable"> {
  let cppNamespace = "::sarnic::emit";
  let description = [{
    Marks an operation that can be written to an output file on its own.

    Example: `hw.type_scope`.
  }];
}

#endif // SARNIC_SUPPORT_EMITTABLE_TD
