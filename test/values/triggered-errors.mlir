// RUN: sarnic-opt %s --split-input-file --verify-diagnostics

hw.module @m(in %clk : i1) {
  // expected-error @below {{expected string or keyword containing one of the following enum values for attribute 'event' [posedge, negedge, edge]}}
  hw.triggered rising %clk {}
}

// -----

hw.module @m(in %clk : i1) {
  // expected-error @below {{attribute 'event' failed to satisfy constraint: edge control trigger}}
  hw.triggered edge %clk {} {event = 3 : i32}
}

// -----

hw.module @m(in %a : i8) {
  // expected-error @below {{operand #0 must be 1-bit signless integer, but got 'i8'}}
  "hw.triggered"(%a) <{event = 0 : i32}> ({^bb0:}) : (i8) -> ()
}

// -----

hw.module @m(in %clk : i1) {
  // expected-error @below {{region #0 ('body') failed to verify constraint: region with 1 blocks}}
  "hw.triggered"(%clk) <{event = 0 : i32}> ({}) : (i1) -> ()
}

// -----

hw.module @m(in %clk : i1) {
  // expected-note @below {{required by region isolation constraints}}
  hw.triggered posedge %clk {
    // expected-error @below {{using value defined outside the region}}
    hw.wire %clk : i1
  }
}

// -----

// An operation in between does not end the procedural region.
hw.module @m(in %clk : i1) {
  hw.triggered posedge %clk {
    builtin.module {
      %true = hw.constant true
      // expected-error @below {{'hw.triggered' op must not be in a procedural region}}
      hw.triggered negedge %true {}
    }
  }
}
