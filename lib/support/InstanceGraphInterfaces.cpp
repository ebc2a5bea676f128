#include "sarnic/support/InstanceGraphInterfaces.h"

#include "sarnic/support/InstanceGraphInterfaces.cpp.inc"
