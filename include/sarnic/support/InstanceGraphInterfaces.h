#ifndef SARNIC_SUPPORT_INSTANCEGRAPHINTERFACES_H
#define SARNIC_SUPPORT_INSTANCEGRAPHINTERFACES_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/SymbolTable.h"

#include "sarnic/support/InstanceGraphInterfaces.h.inc"

#endif // SARNIC_SUPPORT_INSTANCEGRAPHINTERFACES_H
