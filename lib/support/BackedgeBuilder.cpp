#include "sarnic/support/BackedgeBuilder.h"

#include "mlir/IR/BuiltinOps.h"

using namespace mlir;
using namespace sarnic;

void Backedge::setValue(Value newValue) {
  // Moving the uses of a value to that same value would never end.
  if (newValue != value)
    value.replaceAllUsesWith(newValue);
  value = newValue;
}

Backedge BackedgeBuilder::get(Type type, LocationAttr ownLoc) {
  // A listener would keep a pointer to an operation that vanishes unannounced.
  OpBuilder silent(builder);
  silent.setListener(nullptr);
  auto placeholder = UnrealizedConversionCastOp::create(
      silent, ownLoc ? Location(ownLoc) : loc, type, ValueRange());
  placeholders.push_back(placeholder);
  return Backedge(placeholder.getResult(0));
}

LogicalResult BackedgeBuilder::finish() {
  LogicalResult result = success();
  for (Operation *placeholder : placeholders) {
    if (placeholder->use_empty())
      placeholder->erase();
    else
      result = emitError(placeholder->getLoc(), "placeholder of type ")
               << placeholder->getResult(0).getType()
               << " is still in use, but was given no value";
  }
  placeholders.clear();
  return result;
}
