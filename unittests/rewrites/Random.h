#ifndef SARNIC_UNITTESTS_REWRITES_RANDOM_H
#define SARNIC_UNITTESTS_REWRITES_RANDOM_H

#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/SmallVector.h"

#include <random>

namespace sarnic::test {

/// Choices that depend on the seed alone. The standard fixes what its engines
/// yield, but not its distributions, so those are not used. Nor does it fix the
/// order of a call's arguments, so at most one of them may make choices.
class Random {
public:
  explicit Random(uint64_t seed) : engine(seed) {}

  uint64_t below(uint64_t limit) { return engine() % limit; }
  uint64_t between(uint64_t min, uint64_t max) {
    return min + below(max - min + 1);
  }
  bool oneIn(uint64_t count) { return below(count) == 0; }

  /// Returns one of the `items` that `fits`, or null if there is none.
  template <typename T, typename Predicate>
  T pick(const llvm::SmallVectorImpl<T> &items, Predicate fits) {
    auto fitting = llvm::to_vector(llvm::make_filter_range(items, fits));
    return fitting.empty() ? T() : fitting[below(fitting.size())];
  }

  template <typename T>
  void shuffle(llvm::SmallVectorImpl<T> &items) {
    llvm::shuffle(items.begin(), items.end(), engine);
  }

private:
  std::mt19937_64 engine;
};

} // namespace sarnic::test

#endif // SARNIC_UNITTESTS_REWRITES_RANDOM_H
