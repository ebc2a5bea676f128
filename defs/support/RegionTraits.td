#ifndef SARNIC_SUPPORT_REGIONTRAITS_TD
#define SARNIC_SUPPORT_REGIONTRAITS_TD

include "mlir/IR/OpBase.td"

// The traits of sarnic/support/RegionTraits.h.
let cppNamespace = "::sarnic" in {
  def ProceduralRegion : NativeOpTrait<"ProceduralRegion">;
  def NonProceduralRegion : NativeOpTrait<"NonProceduralRegion">;
  def NonProceduralOp : NativeOpTrait<"NonProceduralOp">;
}

#endif // SARNIC_SUPPORT_REGIONTRAITS_TD
