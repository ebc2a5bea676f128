#include "sarnic/support/Namespace.h"

#include "llvm/ADT/SmallString.h"

using namespace llvm;

StringRef sarnic::Namespace::newName(const Twine &name) {
  SmallString<64> buffer;
  auto [entry, isFree] = nextSuffix.try_emplace(name.toStringRef(buffer), 0);
  // Entries keep their address when the map grows; iterators do not.
  StringMapEntry<size_t> &requested = *entry;
  while (!isFree) {
    buffer.clear();
    (requested.getKey() + "_" + Twine(requested.second++)).toVector(buffer);
    std::tie(entry, isFree) = nextSuffix.try_emplace(buffer, 0);
  }
  return entry->getKey();
}
