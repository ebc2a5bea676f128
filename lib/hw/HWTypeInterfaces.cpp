/*
 * Answers questions about field IDs for types of every kind. A type that implements
 * FieldIDTypeInterface is asked itself; any other type is treated as a leaf, whose one valid ID is
 * 0. ID 0 stands for the whole type, and larger IDs lead into its parts.
 */
#include "sarnic/hw/HWTypeInterfaces.h"

#include "llvm/Support/ErrorHandling.h"

using namespace mlir;
using namespace sarnic::hw;

#include "sarnic/hw/HWTypeInterfaces.cpp.inc"

uint64_t FieldIdImpl::getMaxFieldID(Type type) {
  auto aggregate = dyn_cast<FieldIDTypeInterface>(type);
  return aggregate ? aggregate.getMaxFieldID() : 0;
}

std::pair<Type, uint64_t> FieldIdImpl::getSubTypeByFieldID(Type type,
                                                           uint64_t fieldID) {
  // ID 0 is answered before the cast, so it works for leaf types and aggregates alike.
  if (fieldID == 0)
    return {type, 0};
  if (auto aggregate = dyn_cast<FieldIDTypeInterface>(type))
    return aggregate.getSubTypeByFieldID(fieldID);
  // A nonzero ID on a leaf has no meaning, and the program is stopped in release builds too.
  llvm::report_fatal_error("fieldID indexing into a non-aggregate type");
}

Type FieldIdImpl::getFinalTypeByFieldID(Type type, uint64_t fieldID) {
  // Each step enters one level and leaves the ID relative to the type found there, until 0 says
  // that this type itself is meant.
  while (fieldID != 0)
    std::tie(type, fieldID) = getSubTypeByFieldID(type, fieldID);
  return type;
}

std::pair<uint64_t, bool> FieldIdImpl::projectToChildFieldID(Type type,
                                                             uint64_t fieldID,
                                                             uint64_t index) {
  if (auto aggregate = dyn_cast<FieldIDTypeInterface>(type))
    return aggregate.projectToChildFieldID(fieldID, index);
  // A leaf has no children, so the child ID is 0 and the flag tells whether the ID is the leaf's
  // own.
  return {0, fieldID == 0};
}

uint64_t FieldIdImpl::getIndexForFieldID(Type type, uint64_t fieldID) {
  auto aggregate = dyn_cast<FieldIDTypeInterface>(type);
  return aggregate ? aggregate.getIndexForFieldID(fieldID) : 0;
}

uint64_t FieldIdImpl::getFieldID(Type type, uint64_t index) {
  auto aggregate = dyn_cast<FieldIDTypeInterface>(type);
  return aggregate ? aggregate.getFieldID(index) : 0;
}

std::pair<uint64_t, uint64_t>
FieldIdImpl::getIndexAndSubfieldID(Type type, uint64_t fieldID) {
  if (auto aggregate = dyn_cast<FieldIDTypeInterface>(type))
    return aggregate.getIndexAndSubfieldID(fieldID);
  return {0, fieldID == 0 ? 1 : 0};
}
