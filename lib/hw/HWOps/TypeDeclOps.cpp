#include "sarnic/hw/HWOps.h"

using namespace mlir;
using namespace sarnic::hw;

// A declaration is named by types, which MLIR does not count as uses of a
// symbol: it sees the uses in attributes only. So neither a scope nor a
// declaration is ever taken to be unused.
bool TypeScopeOp::canDiscardOnUseEmpty() { return false; }
bool TypedeclOp::canDiscardOnUseEmpty() { return false; }

TypeAliasType TypedeclOp::getAliasType() {
  auto ref = SymbolRefAttr::get(getParentOp().getSymNameAttr(),
                                FlatSymbolRefAttr::get(getSymNameAttr()));
  return TypeAliasType::get(ref, getType());
}

TypedeclOp TypeAliasType::getTypeDecl(const HWSymbolCache &cache) const {
  auto scope = dyn_cast_if_present<TypeScopeOp>(
      cache.getDefinition(getRef().getRootReference()));
  if (!scope)
    return {};
  return scope.lookupSymbol<TypedeclOp>(getRef().getLeafReference());
}
