// RUN: sarnic-opt %s --split-input-file --verify-diagnostics

// expected-error @below {{expects parent op 'hw.type_scope'}}
hw.typedecl @word : i16

// -----

// expected-error @below {{region #0 ('body') failed to verify constraint: region with 1 blocks}}
"hw.type_scope"() <{sym_name = "pkg"}> ({}) : () -> ()

// -----

// expected-error @below {{region should have no arguments}}
hw.type_scope @pkg {
^bb0(%a : i1):
}

// -----

hw.type_scope @pkg {
  // expected-note @below {{see existing symbol definition here}}
  hw.typedecl @word : i16
  // expected-error @below {{redefinition of symbol named 'word'}}
  hw.typedecl @word : i32
}

// -----

hw.type_scope @pkg {
  // expected-error @below {{invalid kind of attribute specified}}
  hw.typedecl @word : "i16"
}

// -----

// expected-error @below {{'hw.type_scope' op symbol cannot have empty name}}
hw.type_scope @"" {}

// -----

hw.type_scope @pkg {
  // expected-error @below {{'hw.typedecl' op symbol cannot have empty name}}
  "hw.typedecl"() <{sym_name = "", type = i16}> : () -> ()
}
