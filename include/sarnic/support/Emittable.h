#ifndef SARNIC_SUPPORT_EMITTABLE_H
#define SARNIC_SUPPORT_EMITTABLE_H

#include "mlir/IR/OpDefinition.h"

#include "sarnic/support/Emittable.h.inc"

#endif // SARNIC_SUPPORT_EMITTABLE_H
