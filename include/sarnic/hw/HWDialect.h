#ifndef SARNIC_HW_HWDIALECT_H
#define SARNIC_HW_HWDIALECT_H

#include "mlir/IR/Dialect.h"

#include "sarnic/hw/HWDialect.h.inc"

#endif // SARNIC_HW_HWDIALECT_H
