#ifndef SARNIC_HW_HW_TD
#define SARNIC_HW_HW_TD

// The whole dialect.

include "hw/HWDialect.td"
include "hw/HWTypes.td"
include "hw/HWAttributes.td"
include "hw/HWEnums.td"

include "hw/HierPathOps.td"
include "hw/InstanceOps.td"
include "hw/ModuleOps.td"

#endif // SARNIC_HW_HW_TD
