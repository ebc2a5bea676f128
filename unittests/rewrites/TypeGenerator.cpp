/*
 * Builds random types for test modules, with a bias towards repeats. Builders such as `structWith`
 * first ask `recall` for an earlier type that fits and otherwise make a new one, which `remember`
 * may wrap in aliases and appends to the shared list `earlier`. Results can thus be aliases, so
 * their kind is tested with `type_isa`. The choices all draw on one `Random`, so adding or moving
 * a draw changes what a seed yields.
 */
#include "TypeGenerator.h"

using namespace mlir;
using namespace sarnic::hw;
using namespace sarnic::test;

// The recursion ends because each step lowers `depth` and zero yields a scalar. A struct as
// `inner` makes two levels with the aggregate around it, hence `depth > 1`.
Type TypeGenerator::any(unsigned depth) {
  if (depth == 0 || random.oneIn(4))
    return scalar();
  Type inner;
  if (random.oneIn(3))
    inner = any(depth - 1);
  else if (nestsRecords && depth > 1 && random.oneIn(2))
    inner = structWith(scalar());
  else
    inner = scalar();
  if (random.oneIn(3))
    return random.oneIn(5) ? unionWith(inner) : structWith(inner);
  return arrayOf(inner, random.oneIn(40) ? 0 : random.between(1, 9));
}

Type TypeGenerator::scalar() {
  if (Type type = recall(type_isa<IntegerType, EnumType>))
    return type;
  if (random.oneIn(8))
    return remember(EnumType::get(builder.getContext(),
                                  builder.getStrArrayAttr({"A", "B", "C"})));
  if (random.oneIn(40))
    return random.oneIn(2) ? builder.getIntegerType(0) : structOf({});
  unsigned width = random.between(1, 4);
  return remember(random.oneIn(6)
                      ? builder.getIntegerType(width, random.oneIn(2))
                      : builder.getIntegerType(width));
}

Type TypeGenerator::arrayOf(Type element, uint64_t size) {
  return remember(ArrayType::get(element, size));
}

// Elements must match exactly, so an alias does not stand in for its target. For a size of 3, a
// new array has 3 to 8 elements.
Type TypeGenerator::arrayOfAtLeast(Type element, uint64_t size) {
  Type type = recall([&](Type type) {
    return type_isa<ArrayType>(type) &&
           type_cast<ArrayType>(type).getElementType() == element &&
           type_cast<ArrayType>(type).getNumElements() >= size;
  });
  if (type)
    return type;
  return arrayOf(element, random.oneIn(4) ? size : size + random.below(6));
}

Type TypeGenerator::structWith(Type field) {
  Type type = recall(
      [&](Type type) { return !findFields<StructType>(type, field).empty(); });
  return type ? type : structOf(fieldsWith(field));
}

Type TypeGenerator::structOf(ArrayRef<Type> types) {
  SmallVector<StructType::FieldInfo> fields;
  for (Type type : types)
    fields.push_back({getFieldName(fields.size()), type});
  return remember(StructType::get(builder.getContext(), fields));
}

Type TypeGenerator::unionWith(Type field) {
  if (Type type = recall([&](Type type) {
        return !findFields<UnionType>(type, field).empty();
      }))
    return type;
  SmallVector<UnionType::FieldInfo> fields;
  for (Type type : fieldsWith(field))
    fields.push_back(
        {getFieldName(fields.size()), type, random.oneIn(4) ? 1U : 0U});
  return remember(UnionType::get(builder.getContext(), fields));
}

SmallVector<Type> TypeGenerator::fieldsWith(Type field) {
  SmallVector<Type> types = {field};
  // Only between fields of one type does a mix-up get past the verifier.
  for (uint64_t left = random.below(4); left > 0; --left)
    types.push_back(random.oneIn(2) ? field : scalar());
  random.shuffle(types);
  return types;
}

StringAttr TypeGenerator::getFieldName(size_t position) {
  return builder.getStringAttr("f" + Twine(position));
}

Type TypeGenerator::asWideAs(Type type) {
  int64_t width = getBitWidth(type);
  if (Type other =
          recall([&](Type other) { return getBitWidth(other) == width; }))
    return other;
  int64_t part = random.between(1, 4);
  // With a width of 12, a `part` of 3 can give an array of four i3, or else a struct of i3 and i9.
  // `part < width` keeps the second field at least one bit wide.
  if (width % part == 0 && width / part <= 9 && random.oneIn(2))
    return arrayOf(builder.getIntegerType(part), width / part);
  if (part < width && random.oneIn(4))
    return structOf(
        {builder.getIntegerType(part), builder.getIntegerType(width - part)});
  return maybeAlias(builder.getIntegerType(width));
}

Type TypeGenerator::maybeAlias(Type type) {
  while (usesAliases && random.oneIn(5))
    type = alias(type);
  return type;
}

// Numbering by target ties each name to one type: the same type finds its old number again, and an
// alias of an alias is a key of its own.
Type TypeGenerator::alias(Type type) {
  size_t number =
      aliasNumbers.insert({type, aliasNumbers.size()}).first->second;
  auto name = SymbolRefAttr::get(builder.getStringAttr("t" + Twine(number)));
  return TypeAliasType::get(
      SymbolRefAttr::get(builder.getStringAttr("types"), name), type);
}

Type TypeGenerator::recall(function_ref<bool(Type)> fits) {
  return random.oneIn(2) ? random.pick(earlier, fits) : Type();
}

// Repeats are appended too, which makes common types likelier picks.
Type TypeGenerator::remember(Type type) {
  return earlier.emplace_back(maybeAlias(type));
}
