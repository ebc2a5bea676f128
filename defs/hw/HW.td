#ifndef SARNIC_HW_HW_TD
#define SARNIC_HW_HW_TD

// The whole dialect.

include "hw/HWDialect.td"
include "hw/HWTypes.td"
include "hw/HWAttributes.td"
include "hw/HWEnums.td"

include "hw/ArrayOps.td"
include "hw/CastOps.td"
include "hw/ConstantOps.td"
include "hw/EnumOps.td"
include "hw/HierPathOps.td"
include "hw/InstanceOps.td"
include "hw/ModuleOps.td"
include "hw/StructOps.td"
include "hw/TriggeredOps.td"
include "hw/TypeDeclOps.td"
include "hw/UnionOps.td"
include "hw/WireOps.td"

#endif // SARNIC_HW_HW_TD
