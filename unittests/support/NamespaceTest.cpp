/*
 * Checks that `Namespace` keeps names distinct by adding numeric suffixes, and that the names stay
 * valid.
 */
#include "sarnic/support/Namespace.h"

#include <gtest/gtest.h>

using namespace llvm;
using sarnic::Namespace;

TEST(NamespaceTest, SuffixesSkipWhatIsTaken) {
  // Order matters: with `a`, `a_1` and `a_0` taken, the next `a` becomes `a_2`.
  const std::pair<const char *, const char *> requests[] = {
      {"a", "a"},   {"a_1", "a_1"},   {"a", "a_0"},
      {"a", "a_2"}, {"a_0", "a_0_0"}, {"", "_0"}};
  Namespace names;
  for (auto [wanted, given] : requests)
    EXPECT_EQ(names.newName(wanted), given);
}

TEST(NamespaceTest, NamesOutliveTheRequestAndTheGrowthOfTheMap) {
  Namespace names;
  // The temporaries die with this statement, so `first` must refer to storage that lasts.
  StringRef first = names.newName(Twine("a") + "b");
  for (unsigned suffix = 0; suffix != 100; ++suffix)
    EXPECT_EQ(names.newName(first), "ab_" + std::to_string(suffix));
  EXPECT_EQ(first, "ab");
}
