// RUN: sarnic-opt %s --verify-roundtrip | FileCheck %s

// A size of zero is not the start of a hexadecimal number.
// CHECK: @zero_size(!hw.array<0xarray<2xi1>>, !hw.array<0xf32>, !hw.array<16xi8>)
func.func private @zero_size(!hw.array<0x!hw.array<2xi1>>, !hw.array<0 x f32>, !hw.array<0x10xi8>)
