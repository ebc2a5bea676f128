#include "sarnic/hw/HWEnums.h"

#include "sarnic/hw/HWEnums.cpp.inc"
