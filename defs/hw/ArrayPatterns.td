#ifndef SARNIC_HW_ARRAYPATTERNS_TD
#define SARNIC_HW_ARRAYPATTERNS_TD

include "hw/ArrayOps.td"
include "mlir/IR/PatternBase.td"

// Updates at one index are only merged near the start of their run, which
// brings the later ones nearer. One that other users keep is merged into the
// next only once it starts the run, or the next would be merged again for each
// step that the run below shrinks. A run that comes from a cycle has no start.
def NearStartOfRun : Constraint<CPred<"endsShortRun($1, $0)">>;

def GroupLocations : NativeCodeCallVoid<"groupLocations($0)">;

// inject(inject(a, i, x), i, y) -> inject(a, i, y)
def ArrayInjectToSameIndex : Pat<
    (ArrayInjectOp:$op (ArrayInjectOp $array, $index, $_), $index, $element),
    (ArrayInjectOp:$merged $array, $index, $element),
    [(NearStartOfRun $op, $array)],
    [(GroupLocations $merged)]>;

#endif // SARNIC_HW_ARRAYPATTERNS_TD
