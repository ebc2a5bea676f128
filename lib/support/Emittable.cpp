#include "sarnic/support/Emittable.h"

#include "sarnic/support/Emittable.cpp.inc"
