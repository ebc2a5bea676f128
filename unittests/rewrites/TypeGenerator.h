#ifndef SARNIC_UNITTESTS_REWRITES_TYPEGENERATOR_H
#define SARNIC_UNITTESTS_REWRITES_TYPEGENERATOR_H

#include "Random.h"
#include "mlir/IR/Builders.h"
#include "sarnic/hw/HWTypes.h"

namespace sarnic::test {

/// Makes up the small types of one module. Any of them may be an alias, and
/// they tend to repeat, so that values can be shared and cycles closed.
class TypeGenerator {
public:
  TypeGenerator(mlir::MLIRContext *context, Random &random)
      : builder(context), random(random), usesAliases(random.oneIn(2)),
        nestsRecords(random.oneIn(2)) {}

  /// Returns a type with at most `depth` levels of aggregates.
  mlir::Type any(unsigned depth = 2);

  mlir::Type arrayOf(mlir::Type element, uint64_t size);
  mlir::Type arrayOfAtLeast(mlir::Type element, uint64_t size);
  mlir::Type structWith(mlir::Type field);
  mlir::Type unionWith(mlir::Type field);
  mlir::Type asWideAs(mlir::Type type);

  /// Returns `type`, or now and then an alias of it.
  mlir::Type maybeAlias(mlir::Type type);
  mlir::Type alias(mlir::Type type);

private:
  mlir::Type scalar();
  mlir::Type structOf(llvm::ArrayRef<mlir::Type> types);
  mlir::StringAttr getFieldName(size_t position);

  /// Returns a few types in any order, `field` among them.
  llvm::SmallVector<mlir::Type> fieldsWith(mlir::Type field);

  /// Half of the time returns an earlier type that `fits`, otherwise null.
  mlir::Type recall(llvm::function_ref<bool(mlir::Type)> fits);
  mlir::Type remember(mlir::Type type);

  mlir::Builder builder;
  Random &random;
  /// Aliases hold many rewrites back, so some modules do without.
  bool usesAliases;
  /// Structs in aggregates let a chain of updates be written into another.
  bool nestsRecords;
  llvm::SmallVector<mlir::Type> earlier;
  llvm::DenseMap<mlir::Type, size_t> aliasNumbers;
};

/// These take an array type or an alias of one.
inline uint64_t getSize(mlir::Type array) {
  return hw::type_cast<hw::ArrayType>(array).getNumElements();
}

inline mlir::Type getElement(mlir::Type array) {
  return hw::type_cast<hw::ArrayType>(array).getElementType();
}

/// Returns the positions of the fields of type `field` in `aggregate`, none if
/// that is no `AggregateT`.
template <typename AggregateT>
llvm::SmallVector<uint32_t> findFields(mlir::Type aggregate, mlir::Type field) {
  llvm::SmallVector<uint32_t> positions;
  if (hw::type_isa<AggregateT>(aggregate))
    for (auto [position, info] :
         llvm::enumerate(hw::type_cast<AggregateT>(aggregate).getElements()))
      if (info.type == field)
        positions.push_back(position);
  return positions;
}

} // namespace sarnic::test

#endif // SARNIC_UNITTESTS_REWRITES_TYPEGENERATOR_H
