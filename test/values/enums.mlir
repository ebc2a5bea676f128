// RUN: sarnic-opt %s --verify-roundtrip | sarnic-opt | FileCheck %s

!state = !hw.typealias<@pkg::@state, !hw.enum<IDLE, BUSY>>
!again = !hw.typealias<@pkg::@again, !state>

// CHECK-LABEL: @enums
hw.module @enums(in %a : !again) {
  // CHECK-NEXT: %IDLE = hw.enum.constant IDLE : !hw.enum<IDLE, BUSY>{{$}}
  %0 = hw.enum.constant IDLE : !hw.enum<IDLE, BUSY>
  // CHECK-NEXT: %BUSY = hw.enum.constant BUSY : !hw.typealias<@pkg::@state, !hw.enum<IDLE, BUSY>> {test.note}
  %1 = hw.enum.constant BUSY : !state {test.note}
  // CHECK-NEXT: = hw.enum.constant "not ready" : !hw.enum<"not ready">
  %2 = hw.enum.constant "not ready" : !hw.enum<"not ready">
  // CHECK-NEXT: %i8 = hw.enum.constant i8 : !hw.enum<i8>
  %3 = hw.enum.constant i8 : !hw.enum<i8>
  // CHECK-NEXT: hw.enum.cmp %IDLE, %a {test.note} : !hw.enum<IDLE, BUSY>, !hw.typealias<@pkg::@again,
  %4 = hw.enum.cmp %0, %a {test.note} : !hw.enum<IDLE, BUSY>, !again
}
