// RUN: sarnic-opt %s --verify-roundtrip | sarnic-opt | FileCheck %s

// CHECK-LABEL: @flags
module @flags attributes {test.cases = [
  // CHECK-SAME: [#hw.output_file<"rtl/x.sv">,
  #hw.output_file<"rtl/x.sv">,
  // CHECK-SAME: {{^}} #hw.output_file<"x.sv", includeReplicatedOps>,
  #hw.output_file<"x.sv", includeReplicatedOps>,
  // CHECK-SAME: {{^}} #hw.output_file<"x.sv", excludeFromFileList>,
  #hw.output_file<"x.sv", excludeFromFileList, excludeFromFileList>,
  // CHECK-SAME: {{^}} #hw.output_file<"x.sv", excludeFromFileList, includeReplicatedOps>]
  #hw.output_file<"x.sv", includeReplicatedOps, excludeFromFileList>
]} {}

// CHECK-LABEL: @empty_path
module @empty_path attributes {test.cases = [
  // CHECK-SAME: [#hw.output_file<"/">]
  #hw.output_file<"">
]} {}
