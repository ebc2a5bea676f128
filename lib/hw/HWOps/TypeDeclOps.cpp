#include "sarnic/hw/HWOps.h"

using namespace mlir;
using namespace sarnic::hw;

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
