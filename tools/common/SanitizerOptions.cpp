// Linked into the executables of a build with AddressSanitizer. The installed
// MLIR is not instrumented. Our code, which compiles LLVM's bump allocator from
// its header, poisons the rest of a slab; MLIR's own copy of the allocator
// hands out memory from there without unpoisoning it, and our code that reads
// it would be reported. The runtime takes its defaults from the executable
// only, and ASAN_OPTIONS still overrides them.

// The name is the runtime's, reserved as it is.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char *__asan_default_options() {
  return "allow_user_poisoning=0";
}
