/*
 * Registers the dialect's types, attributes, ops and interfaces, and decides which of its ops may
 * be inlined and which count as combinational. MLIR reaches the inliner rules through the
 * interface that `initialize` adds. The inliner and `isCombinational` keep separate op lists that
 * differ, so a new op has to be considered for each.
 */
#include "sarnic/hw/HWDialect.h"

#include "mlir/Transforms/InliningUtils.h"
#include "sarnic/hw/HWOps.h"

using namespace mlir;
using namespace sarnic::hw;

#include "sarnic/hw/HWDialect.cpp.inc"

namespace {

struct HWOpAsmDialectInterface : OpAsmDialectInterface {
  using OpAsmDialectInterface::OpAsmDialectInterface;
};

// Overriding two of the `isLegalToInline` overloads would hide the one for calls, so the second
// `using` keeps that one visible.
struct HWInlinerInterface : DialectInlinerInterface {
  using DialectInlinerInterface::DialectInlinerInterface;
  using DialectInlinerInterface::isLegalToInline;

  // A region held by an op of this dialect takes in no inlined body.
  bool isLegalToInline(Region *, Region *, bool, IRMapping &) const final {
    return false;
  }

  bool isLegalToInline(Operation *op, Region *, bool, IRMapping &) const final {
    return isa<ConstantOp, AggregateConstantOp, BitcastOp, EnumConstantOp,
               ArrayCreateOp, ArrayConcatOp, ArraySliceOp, ArrayGetOp,
               StructCreateOp, StructExplodeOp, StructExtractOp, StructInjectOp,
               UnionCreateOp, UnionExtractOp>(op);
  }
};

} // namespace

void HWDialect::initialize() {
  registerTypes();
  registerAttributes();
  addOperations<
#define GET_OP_LIST
#include "sarnic/hw/HWOps.cpp.inc"
      >();
  addInterfaces<HWOpAsmDialectInterface, HWInlinerInterface>();
}

Operation *HWDialect::materializeConstant(OpBuilder &builder, Attribute value,
                                          Type type, Location loc) {
  // The qualified name is needed because the plain one would find this member again and recurse.
  return sarnic::hw::materializeConstant(builder, value, type, loc);
}

bool sarnic::hw::isCombinational(Operation *op) {
  Dialect *dialect = op->getDialect();
  if (dialect && dialect->getNamespace() == "comb")
    return true;
  // With assertions on, `isa` is fatal for an unregistered name of ours.
  return op->isRegistered() &&
         isa<ConstantOp, AggregateConstantOp, ParamValueOp, BitcastOp,
             EnumConstantOp, EnumCmpOp, ArrayCreateOp, ArrayConcatOp,
             ArraySliceOp, ArrayGetOp, ArrayInjectOp, StructCreateOp,
             StructExtractOp, StructInjectOp, UnionCreateOp, UnionExtractOp>(
             op);
}
