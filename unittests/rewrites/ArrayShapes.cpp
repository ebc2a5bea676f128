// The shapes of `ModuleGenerator` that build, read and update arrays.

#include "ModuleGenerator.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;
using namespace sarnic::test;

/// Returns the type of the elements that a creation or slice of type `array`
/// takes in, which the verifier does not compare with those it yields.
Type ModuleGenerator::getSourceElement(Type array) {
  Type element = getElement(array);
  return mayMixElementTypes && random.oneIn(3) ? types.asWideAs(element)
                                               : element;
}

/// Returns an index into `array`, mostly the constant `position`, which wraps.
Value ModuleGenerator::makeIndex(Type array, uint64_t position,
                                 bool isForSlice) {
  unsigned width = llvm::bit_width(getSize(array) - 1);
  if (width == 0 && !isForSlice)
    width = random.below(2);
  if (!random.oneIn(8))
    return create<ConstantOp>(APInt(64, position).zextOrTrunc(width));
  Type type = builder.getIntegerType(width);
  return make(isForSlice ? loosen(type) : types.maybeAlias(type));
}

/// Returns where to access `count` elements, now and then out of range, and
/// now and then at the end. None are mostly taken at the end, which is past the
/// last index.
uint64_t ModuleGenerator::choosePosition(Type array, uint64_t count) {
  uint64_t size = getSize(array);
  if (count > size || random.oneIn(16))
    return random.below(size + 2);
  if (count == 0 ? random.oneIn(2) : random.oneIn(6))
    return size - count;
  return random.between(0, size - count);
}

/// Returns the position in the array of `cursor` of the next `count` out of
/// `remaining` elements. They mostly follow on from the last, and sometimes do
/// so beyond the end of the array.
uint64_t ModuleGenerator::advance(Cursor &cursor, Type element, uint64_t count,
                                  uint64_t remaining) {
  bool fits =
      cursor.array && cursor.next + count <= getSize(cursor.array.getType());
  if (!cursor.array || (fits ? random.oneIn(10) : !random.oneIn(4))) {
    uint64_t wanted = random.oneIn(3) ? count : remaining;
    cursor.array = make(types.arrayOfAtLeast(element, wanted));
    cursor.next = choosePosition(cursor.array.getType(), wanted);
  } else if (random.oneIn(10)) {
    cursor.next = choosePosition(cursor.array.getType(), count);
  }
  return std::exchange(cursor.next, cursor.next + count);
}

Value ModuleGenerator::read(Value array, uint64_t position) {
  return create<ArrayGetOp>(
      array, makeIndex(array.getType(), position, /*isForSlice=*/false));
}

Value ModuleGenerator::slice(Type type, Value array, uint64_t position) {
  return create<ArraySliceOp>(
      type, array, makeIndex(array.getType(), position, /*isForSlice=*/true));
}

Value ModuleGenerator::makeElementRead(Type type) {
  Type arrayType =
      random.oneIn(20) ? types.arrayOf(type, 0) : types.arrayOfAtLeast(type, 1);
  Value array = random.oneIn(8) ? makeCast(arrayType) : make(arrayType);
  if (auto update = array.getDefiningOp<ArrayInjectOp>();
      update && random.oneIn(2))
    return create<ArrayGetOp>(array, update.getIndex());
  return read(array, choosePosition(arrayType, 1));
}

Value ModuleGenerator::makeSelection(Type type) {
  uint64_t count = random.between(2, 3);
  Value choices = makeArrayCreation(types.arrayOf(type, count));
  return create<ArrayGetOp>(
      choices, makeInput(builder.getIntegerType(llvm::bit_width(count - 1))));
}

Value ModuleGenerator::makeArray(Type type) {
  if (getSize(type) == 0)
    return random.oneIn(2) ? makeSlice(type) : makeArrayUpdates(type);
  switch (random.below(10)) {
  case 0:
    return random.oneIn(2) ? makeSelection(type) : makeLinks(type);
  case 1:
    return makeArrayCreation(type);
  case 2:
    return makeRunsOfReads(type);
  case 3:
  case 4:
    return makeArrayUpdates(type);
  case 5:
  case 6:
    return makeSlice(type);
  default:
    return makeConcatenation(type);
  }
}

Value ModuleGenerator::makeArrayCreation(Type type) {
  bool isUniform = random.oneIn(8);
  Type element = getSourceElement(type);
  SmallVector<Value> elements = {make(element)};
  while (elements.size() < getSize(type))
    elements.push_back(isUniform ? elements.front() : make(element));
  return create<ArrayCreateOp>(type, elements);
}

Value ModuleGenerator::makeRunsOfReads(Type type) {
  Type element = getSourceElement(type);
  Cursor cursor;
  SmallVector<Value> elements;
  // An array of one element may be read at an index that no slice takes.
  if (random.oneIn(4))
    elements.push_back(read(make(types.arrayOf(element, 1)), 0));
  for (uint64_t left = getSize(type) - elements.size(); left > 0; --left) {
    uint64_t position = advance(cursor, element, 1, left);
    elements.insert(elements.begin(), read(cursor.array, position));
  }
  return create<ArrayCreateOp>(type, elements);
}

Value ModuleGenerator::makeConcatenation(Type type) {
  Type source = getSourceElement(type);
  bool isOfSlices = random.oneIn(2);
  bool isOfCreations = random.oneIn(4);
  Cursor cursor;
  auto makePart = [&](uint64_t count, uint64_t remaining) -> Value {
    Type part = types.arrayOf(getElement(type), count);
    if (!isOfSlices || random.oneIn(8))
      return isOfCreations && count != 0 ? makeArrayCreation(part) : make(part);
    uint64_t position = advance(cursor, source, count, remaining);
    if (count == 1 && random.oneIn(2))
      return create<ArrayCreateOp>(part, read(cursor.array, position));
    return slice(part, cursor.array, position);
  };

  // One part may hold most of the elements and continue a chain.
  uint64_t chained = random.oneIn(4) ? random.between(1, getSize(type)) : 0;
  SmallVector<Value> parts;
  for (uint64_t left = getSize(type); left > 0;) {
    uint64_t count = random.oneIn(30) ? 0 : random.between(1, 4);
    if (chained != 0 && (chained >= left || random.oneIn(2))) {
      count = std::min(chained, left);
      chained = 0;
      // Other shapes may read the link, or take it for a part of their own.
      Value link = makeConcatenation(types.arrayOf(getElement(type), count));
      parts.insert(parts.begin(), finished.emplace_back(link));
      left -= count;
      continue;
    }
    count = std::min(count, left);
    parts.insert(parts.begin(), makePart(count, left));
    left -= count;
  }

  if (isa<ArrayType>(type))
    return create<ArrayConcatOp>(type, parts);
  if (!mayHaveUnwrittenTypes)
    return create<BitcastOp>(type, create<ArrayConcatOp>(parts));
  hasUnwrittenTypes = true;
  return create<ArrayConcatOp>(type, parts);
}

/// Returns a slice of `type`, which `atEnd` takes from the end of its input.
Value ModuleGenerator::makeSlice(Type type, bool atEnd) {
  uint64_t count = getSize(type);
  Type element = getSourceElement(type);
  Type arrayType = types.arrayOfAtLeast(element, random.oneIn(30) ? 1 : count);
  // A chain of slices at constants is collapsed into slices of its root. An
  // empty slice at the end of a chain of such slices starts past the last
  // index of the root.
  Value array = count == 0 || random.oneIn(2)
                    ? makeSlice(arrayType, count == 0 || atEnd)
                    : make(arrayType);
  uint64_t size = getSize(arrayType);
  uint64_t position =
      atEnd && count <= size ? size - count : choosePosition(arrayType, count);
  return slice(type, array, position);
}

Value ModuleGenerator::makeArrayUpdates(Type type) {
  // One chain in three starts out to write every element.
  SmallVector<uint64_t> positions;
  if (random.oneIn(3))
    llvm::append_range(positions, llvm::seq(getSize(type)));
  while (positions.empty() || random.oneIn(2))
    positions.push_back(choosePosition(type, 1));
  random.shuffle(positions);

  Value array = makeChainStart(type);
  for (uint64_t position : positions) {
    Value index = makeIndex(type, position, /*isForSlice=*/false);
    // A long run at one index makes its merged locations nest.
    uint64_t maxRepeats = random.oneIn(200) ? 60 : 3;
    uint64_t repeats = random.oneIn(4) ? random.between(2, maxRepeats) : 1;
    for (; repeats > 0; --repeats) {
      array = create<ArrayInjectOp>(array, index, make(getElement(type)));
      observe(array);
    }
  }
  return array;
}

/// Returns the last of a chain of links of `type`, each made of the one before
/// as registers unrolled in time make them: a shift, a rotation, a selection,
/// a slice of all of it, a concatenation that takes it several times, or an
/// update. Links are often read, and now and then seen through an alias.
Value ModuleGenerator::makeLinks(Type type) {
  uint64_t size = getSize(type);
  Type element = getElement(type);
  Type plain = types.arrayOf(element, size);
  Value link = makeChainStart(type);
  for (uint64_t count = random.between(2, 6); count > 0; --count) {
    if (random.oneIn(4))
      link = create<BitcastOp>(types.alias(plain), link);
    Type linkType = link.getType();
    switch (size < 2 ? 4 + random.below(2) : random.below(6)) {
    case 0:
      link = create<ArrayConcatOp>(
          ValueRange{make(types.arrayOf(element, 1)),
                     slice(types.arrayOf(element, size - 1), link, 1)});
      break;
    case 1:
      link = create<ArrayConcatOp>(
          ValueRange{slice(types.arrayOf(element, 1), link, 0),
                     slice(types.arrayOf(element, size - 1), link, 1)});
      break;
    case 2:
      link = create<ArrayGetOp>(
          create<ArrayCreateOp>(types.arrayOf(linkType, 2),
                                ValueRange{link, make(linkType)}),
          makeInput(builder.getI1Type()));
      break;
    case 3: {
      // The other parts take elements of the repeated link, so that all of
      // them fit the size.
      Value twice = create<ArrayConcatOp>(ValueRange{link, link});
      link = slice(plain, twice, choosePosition(twice.getType(), size));
      break;
    }
    case 4:
      link = slice(plain, link, 0);
      break;
    default:
      link = create<ArrayInjectOp>(
          link, makeIndex(linkType, choosePosition(linkType, 1), false),
          make(element));
      break;
    }
    if (size != 0 && !random.oneIn(3))
      observed.push_back(read(link, choosePosition(link.getType(), 1)));
  }
  return link.getType() == type ? link : create<BitcastOp>(type, link);
}
