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
//
// The same circuit, as the later write hides the earlier. Each update of a run
// is merged once, into one that starts the run: the wires, casts, field reads
// and concatenations below each link that fold away, which `skipForwarders`
// sees a few at a time, are looked through however many there are. So a run
// costs constant work per update.
def ArrayInjectToSameIndex : Pat<
    (ArrayInjectOp:$op (ArrayInjectOp $array, $index, $_), $index, $element),
    (ArrayInjectOp:$merged $array, $index, $element),
    [(NearStartOfRun $op, $array)],
    [(GroupLocations $merged)]>;

#endif // SARNIC_HW_ARRAYPATTERNS_TD
