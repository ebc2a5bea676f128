#ifndef SARNIC_HW_HWENUMS_H
#define SARNIC_HW_HWENUMS_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/OpImplementation.h"

#include "sarnic/hw/HWEnums.h.inc"

#endif // SARNIC_HW_HWENUMS_H
