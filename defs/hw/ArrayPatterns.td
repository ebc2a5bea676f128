#ifndef SARNIC_HW_ARRAYPATTERNS_TD
#define SARNIC_HW_ARRAYPATTERNS_TD

include "hw/ArrayOps.td"
include "mlir/IR/PatternBase.td"

// Only the oldest two of a run of updates at one index are merged, which makes
// the next one the second oldest. A run that comes from a cycle has no oldest.
def StartsRun : Constraint<CPred<"!isUpdateAtSameIndex($1, $0)">>;

def GroupLocations : NativeCodeCallVoid<"groupLocations($0)">;

// inject(inject(a, i, x), i, y) -> inject(a, i, y)
def ArrayInjectToSameIndex : Pat<
    (ArrayInjectOp:$op (ArrayInjectOp $array, $index, $_), $index, $element),
    (ArrayInjectOp:$merged $array, $index, $element),
    [(StartsRun $op, $array)],
    [(GroupLocations $merged)]>;

#endif // SARNIC_HW_ARRAYPATTERNS_TD
