#ifndef SARNIC_SUPPORT_NAMESPACE_H
#define SARNIC_SUPPORT_NAMESPACE_H

#include "llvm/ADT/StringMap.h"
#include "llvm/ADT/Twine.h"

namespace sarnic {

/// Hands out names that are unique within one scope.
class Namespace {
public:
  /// The empty name is taken from the start.
  Namespace() { nextSuffix[""] = 0; }

  /// Returns `name` if it is free, else the next free one of `name_0`, `name_1`
  /// and so on. The result is then taken, and lives as long as this object.
  llvm::StringRef newName(const llvm::Twine &name);

private:
  /// The next suffix to try for each name that is taken.
  llvm::StringMap<size_t> nextSuffix;
};

} // namespace sarnic

#endif // SARNIC_SUPPORT_NAMESPACE_H
