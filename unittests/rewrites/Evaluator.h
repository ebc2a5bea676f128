#ifndef SARNIC_UNITTESTS_REWRITES_EVALUATOR_H
#define SARNIC_UNITTESTS_REWRITES_EVALUATOR_H

#include "sarnic/hw/HWOps.h"

#include <string>
#include <vector>

namespace sarnic::test {

/// The bits of a value from the least significant up, each '0', '1' or
/// `kUndefined`.
using Bits = std::string;
inline constexpr char kUndefined = 'x';

/// Returns what `module` puts out for `inputs`. This is the reference that the
/// folds and patterns are held to, so it shares no code with them.
///
/// The whole result of an access is undefined if any bit of its index is, or if
/// any part of it lies outside the array. So are the bits of a union outside
/// the field it was created from, and bits that only a cycle drives: a bit on a
/// cycle, through inputs or written values alike, is defined only if it follows
/// from the inputs whatever the cycle holds. Every value that the circuit can
/// settle on agrees with those bits, so a rewrite may define more bits of a
/// cycle, but change none that are defined.
std::vector<Bits> evaluate(hw::HWModuleOp module, llvm::ArrayRef<Bits> inputs);

} // namespace sarnic::test

#endif // SARNIC_UNITTESTS_REWRITES_EVALUATOR_H
