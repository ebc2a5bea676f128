#ifndef SARNIC_HW_TRIGGEREDOPS_TD
#define SARNIC_HW_TRIGGEREDOPS_TD

include "hw/HWConstraints.td"
include "hw/HWEnums.td"
include "support/RegionTraits.td"

def TriggeredOp : HWOp<"triggered", [
    SingleBlock, NoTerminator, IsolatedFromAbove, NonProceduralOp,
    ProceduralRegion]> {
  let summary = "Procedural region that runs on an edge";
  let description = [{
    Runs its body on the rising edge, the falling edge or either edge of the
    trigger. The body sees only the inputs, as its block arguments. It may not
    stand inside another procedural region.

    Example:

    ```mlir
    hw.triggered posedge %clk(%a) : i8 {
    ^bb0(%sample : i8):
      func.call @record(%sample) : (i8) -> ()
    }
    ```
  }];

  let arguments = (ins EventControlAttr:$event, I1:$trigger,
                       Variadic<AnyNonTokenType>:$inputs);
  let regions = (region SizedRegion<1>:$body);

  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "EventControlAttr":$event, "::mlir::Value":$trigger,
                   "::mlir::ValueRange":$inputs), [{
      $_state.addOperands(trigger);
      $_state.addOperands(inputs);
      $_state.getOrAddProperties<Properties>().event = event;
      ::mlir::Block &body = $_state.addRegion()->emplaceBlock();
      for (::mlir::Value input : inputs)
        body.addArgument(input.getType(), input.getLoc());
    }]>
  ];
  let assemblyFormat = [{
    $event $trigger (`(` $inputs^ `)` `:` type($inputs))? $body attr-dict
  }];
}

#endif // SARNIC_HW_TRIGGEREDOPS_TD
