// RUN: sarnic-opt %s --split-input-file --verify-diagnostics

// expected-error @below {{unknown  type `foo` in dialect `hw`}}
!t = !hw.foo

// -----

// expected-error @below {{expected valid keyword}}
!t = !hw<"array">

// -----

// expected-error @below {{unexpected text after the type}}
!t = !hw.string<>

// -----

// expected-error @below {{invalid kind of attribute specified}}
!t = !hw.int<[8]>

// -----

// expected-error @below {{integer width must be between 0 and 16777215, but got -1 : i32}}
!t = !hw.int<-1>

// -----

// expected-error @below {{integer width must be between 0 and 16777215, but got 16777216 : i32}}
!t = !hw.int<16777216>

// -----

// All of the value counts, not only its low 32 bits.
// expected-error @below {{integer width must be between 0 and 16777215, but got 4294967304 : i64}}
!t = !hw.int<(4294967304 : i64)>

// -----

// expected-error @below {{expected integer}}
!t = !hw.array<xi8>

// -----

// expected-error @below {{integer value too large}}
!t = !hw.array<18446744073709551616xi8>

// -----

// expected-error @below {{integer value too large}}
!t = !hw.array<-9223372036854775809xi8>

// -----

// expected-error @below {{unsupported dimension kind in hw.array}}
!t = !hw.uarray<"4"xi8>

// -----

// expected-error @below {{unsupported dimension kind in hw.array}}
!t = !hw.array<("4")xi8>


// -----

// expected-error @below {{invalid kind of attribute specified}}
!t = !hw.int<([8])>

// -----

// expected-error @below {{hw.array cannot contain InOut types}}
!t = !hw.array<3xinout<i1>>

// -----

// expected-error @below {{hw.array cannot contain InOut types}}
!t = !hw.array<3xstruct<a: !hw.inout<i1>>>

// -----

// The search stops at an array inside, which was searched, and goes on past it.
// expected-error @below {{hw.array cannot contain InOut types}}
!t = !hw.array<2xstruct<a: !hw.array<2xi1>, b: !hw.inout<i1>>>

// -----

// expected-error @below {{invalid element for uarray type}}
!t = !hw.uarray<3xstring>

// -----

// expected-error @below {{invalid element for uarray type}}
!t = !hw.uarray<2xstruct<a: !hw.uarray<2xi1>, b: !hw.inout<i1>>>

// -----

// expected-error @below {{invalid element for hw.inout type '!hw.inout<i1>'}}
!t = !hw.inout<!hw.inout<i1>>

// -----

// Every repetition is reported, at its own field.
!t = !hw.struct<a: i1,
  // expected-error-re @below {{duplicate field name 'a'{{$}}}}
  a: i2,
  // expected-error-re @below {{duplicate field name 'a'{{$}}}}
  a: i3>

// -----

// expected-error @below {{expected valid keyword or string}}
!t = !hw.struct<0: i1>

// -----

// expected-error @below {{duplicate field name 'a' in hw.union type}}
!t = !hw.union<a: i1, a: i2>

// -----

// expected-error @below {{expected integer value}}
!t = !hw.union<a: i1 offset>

// -----

// expected-error @below {{expected valid keyword}}
!t = !hw.enum<A, 1>

// -----

// expected-error @below {{invalid kind of attribute specified}}
!t = !hw.typealias<"word", i16>

// -----

// expected-error @below {{invalid direction}}
!t = !hw.modty<wire a : i1>

// -----

// The error points at the keyword, not at what follows the port.
// expected-error @below {{invalid direction}}
!t = !hw.modty<input a : i1, wire b : i1
    >

// -----

// The direction is looked at last.
// expected-error @below {{expected ':'}}
!t = !hw.modty<wire a i1>

// -----

// A type without its list fails, and the parse ends there.
// expected-error @below {{expected '<'}}
func.func private @f(!hw.struct, !hw.foo)

// -----

// expected-error @below {{expected '<'}}
func.func private @f(!hw.union, !hw.foo)

// -----

// expected-error @below {{expected '<'}}
func.func private @f(!hw.enum, !hw.foo)

// -----

// expected-error @below {{expected '<'}}
func.func private @f(!hw.modty, !hw.foo)
