// RUN: sarnic-opt %s --split-input-file --verify-diagnostics

hw.hierpath @p [@A::@b,
    // expected-error @below {{only one nested reference is allowed}}
    @B::@c::@d]

// -----

// expected-error @below {{invalid kind of attribute specified}}
hw.hierpath @p ["A"]

// -----

// expected-error @below {{'hw.hierpath' op attribute 'namepath' failed to satisfy constraint: name reference array attribute}}
"hw.hierpath"() <{sym_name = "p", namepath = [@A::@b]}> : () -> ()

// -----

// expected-error @below {{'hw.hierpath' op symbol cannot have empty name}}
hw.hierpath @"" [@A]

// -----

// expected-error @below {{'hw.hierpath' op the instance path cannot name a module with an empty name}}
hw.hierpath @p [@A::@b, @""]

// -----

// expected-error @below {{'hw.hierpath' op the instance path cannot name a module with an empty name}}
"hw.hierpath"() <{sym_name = "p", namepath = [@""]}> : () -> ()
