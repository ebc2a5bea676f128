// A module grows from its outputs: to make a value of some type is to choose a
// shape that yields that type, and to make its operands in the same way.

#include "ModuleGenerator.h"

#include "TypeGenerator.h"
#include "sarnic/hw/HWOps.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;
using namespace sarnic::test;

static uint64_t getSize(Type array) {
  return type_cast<ArrayType>(array).getNumElements();
}

static Type getElement(Type array) {
  return type_cast<ArrayType>(array).getElementType();
}

static ArrayRef<StructType::FieldInfo> getFields(Type type) {
  return type_cast<StructType>(type).getElements();
}

namespace {

class ModuleGenerator {
public:
  ModuleGenerator(MLIRContext *context, Random &random)
      : builder(context), random(random), types(context, random) {}

  GeneratedDesign generate();

private:
  /// Where a run of reads has got to.
  struct Cursor {
    Value array;
    uint64_t next = 0;
  };

  /// No two operations share a location, so that fusing them has work to do.
  template <typename OpT, typename... Args>
  OpT create(Args &&...args) {
    Location loc = FileLineColLoc::get(builder.getContext(), "", ++line, 0);
    return OpT::create(builder, loc, std::forward<Args>(args)...);
  }

  Value make(Type type);
  Value makeLeaf(Type type);
  Value makeOperation(Type type);
  Type loosen(Type type);
  Type getSourceElement(Type array);

  Value makeInput(Type type);
  Value makeConstant(Type type);
  Attribute makeEntry(Type type);
  Value makeWire(Type type);
  Value makeCast(Type type);

  Value makeIndex(Type array, uint64_t position, bool isForSlice);
  uint64_t choosePosition(Type array, uint64_t count);
  uint64_t advance(Cursor &cursor, Type element, uint64_t count,
                   uint64_t remaining);
  Value read(Value array, uint64_t position);
  Value slice(Type type, Value array, uint64_t position);
  Value makeElementRead(Type type);
  Value makeSelection(Type type);
  Value makeArray(Type type);
  Value makeArrayCreation(Type type);
  Value makeRunsOfReads(Type type);
  Value makeConcatenation(Type type);
  Value makeSlice(Type type);
  Value makeArrayUpdates(Type type);

  template <typename AggregateT>
  uint32_t chooseField(Type aggregate, Type field);
  Value makeFieldRead(Type type);
  Value makeStruct(Type type);
  Value makeStructCopy(Type type);
  Value makeStructUpdates(Type type);
  Value makeUnionRead(Type type);
  Value makeUnion(Type type);

  OpBuilder builder;
  Random &random;
  TypeGenerator types;
  const bool mayHaveCycles = random.oneIn(3);
  const bool mayHaveUnwrittenTypes = random.oneIn(10);
  const bool mayMixElementTypes = random.oneIn(10);
  const bool favoursConstants = random.oneIn(4);

  Region body;
  /// The values that operations may share.
  SmallVector<Value> finished;
  /// Stand-ins for the values whose operands are being made, outermost first.
  SmallVector<Value> unfinished;
  /// The number of operations after which only leaves are made.
  unsigned lastLine = 0;
  unsigned line = 0;
  bool hasUnwrittenTypes = false;
};

} // namespace

GeneratedDesign ModuleGenerator::generate() {
  Block &block = body.emplaceBlock();
  builder.setInsertionPointToEnd(&block);
  SmallVector<Value> outputs;
  for (uint64_t left = random.between(1, 3); left > 0; --left) {
    lastLine = line + 40;
    outputs.push_back(make(types.any()));
  }
  // Values in the middle of a shape are seen from outside too.
  for (Operation &op : block)
    if (op.getNumResults() != 0 && random.oneIn(16))
      outputs.push_back(op.getResult(0));

  if (random.oneIn(2)) {
    auto ops = llvm::to_vector(llvm::make_pointer_range(block));
    random.shuffle(ops);
    for (Operation *op : ops)
      op->moveBefore(&block, block.end());
  }
  create<OutputOp>(outputs);

  SmallVector<PortInfo> ports;
  auto addPorts = [&](ValueRange values, ModulePort::Direction direction) {
    for (Type type : values.getTypes())
      ports.push_back({{builder.getStringAttr("p" + Twine(ports.size())), type,
                        direction}});
  };
  addPorts(block.getArguments(), ModulePort::Input);
  addPorts(outputs, ModulePort::Output);

  OwningOpRef<ModuleOp> design = ModuleOp::create(builder.getUnknownLoc());
  builder.setInsertionPointToEnd(design->getBody());
  create<HWModuleOp>(builder.getStringAttr("Top"), ports)
      .getBody()
      .takeBody(body);
  return {std::move(design), hasUnwrittenTypes};
}

Value ModuleGenerator::make(Type type) {
  constexpr size_t kMaxDepth = 5;
  constexpr int64_t kMaxWidth = 200;
  if (line >= lastLine || getBitWidth(type) > kMaxWidth ||
      random.below(kMaxDepth * kMaxDepth) <
          unfinished.size() * unfinished.size())
    return makeLeaf(type);

  auto standIn = create<UnrealizedConversionCastOp>(type, ValueRange());
  unfinished.push_back(standIn.getResult(0));
  Value value = makeOperation(type);
  unfinished.pop_back_val().replaceAllUsesWith(value);
  standIn.erase();
  return finished.emplace_back(value);
}

Value ModuleGenerator::makeLeaf(Type type) {
  auto fits = [&](Value value) { return value.getType() == type; };
  if (mayHaveCycles && random.oneIn(2))
    if (Value user = random.pick(unfinished, fits))
      return user;
  if (random.oneIn(3))
    if (Value shared = random.pick(finished, fits))
      return shared;
  if (random.oneIn(6) != favoursConstants)
    if (Value constant = makeConstant(type))
      return constant;
  return makeInput(type);
}

Value ModuleGenerator::makeOperation(Type type) {
  if (!random.oneIn(4)) {
    if (type_isa<ArrayType>(type))
      return makeArray(type);
    if (type_isa<StructType>(type))
      return makeStruct(type);
    if (type_isa<UnionType>(type))
      return makeUnion(type);
  }
  switch (random.below(10)) {
  case 0:
    return makeWire(type);
  case 1:
  case 2:
    return makeCast(type);
  case 3:
    return makeUnionRead(type);
  case 4:
  case 5:
    return makeFieldRead(type);
  default:
    return makeElementRead(type);
  }
}

/// Returns the type for a value whose own type the syntax takes to be `type`.
Type ModuleGenerator::loosen(Type type) {
  if (!mayHaveUnwrittenTypes || !random.oneIn(3))
    return type;
  Type other =
      isa<TypeAliasType>(type) ? getCanonicalType(type) : types.alias(type);
  if (getCanonicalType(other) != getCanonicalType(type))
    return type;
  hasUnwrittenTypes = true;
  return other;
}

/// Returns the type of the elements that a creation or slice of type `array`
/// takes in, which the verifier does not compare with those it yields.
Type ModuleGenerator::getSourceElement(Type array) {
  Type element = getElement(array);
  return mayMixElementTypes && random.oneIn(3) ? types.asWideAs(element)
                                               : element;
}

Value ModuleGenerator::makeInput(Type type) {
  return finished.emplace_back(body.addArgument(type, builder.getUnknownLoc()));
}

/// Returns null for a type that holds a union.
Value ModuleGenerator::makeConstant(Type type) {
  Attribute entry = makeEntry(type);
  if (!entry)
    return {};
  if (auto list = dyn_cast<ArrayAttr>(entry))
    return create<AggregateConstantOp>(type, list);
  if (auto name = dyn_cast<StringAttr>(entry))
    return create<EnumConstantOp>(
        EnumFieldAttr::get(builder.getUnknownLoc(), name, type));

  if (random.oneIn(10)) {
    auto text = builder.getStringAttr(Twine(random.below(16)));
    return create<ParamValueOp>(type, ParamVerbatimAttr::get(text, type));
  }
  const APInt &number = cast<IntegerAttr>(entry).getValue();
  if (type.isSignlessInteger())
    return create<ConstantOp>(number);
  return create<ParamValueOp>(type,
                              IntegerAttr::get(getCanonicalType(type), number));
}

/// Returns a constant as a list would hold it, or null if there can be none.
Attribute ModuleGenerator::makeEntry(Type type) {
  type = getCanonicalType(type);
  if (auto integer = dyn_cast<IntegerType>(type)) {
    unsigned width = integer.getWidth();
    // A list only minds the widths of its integers.
    if (width != 0 && random.oneIn(20))
      type = builder.getIntegerType(width, /*isSigned=*/false);
    return IntegerAttr::get(type,
                            APInt(64, random.below(~0ULL)).zextOrTrunc(width));
  }
  if (auto enumType = dyn_cast<EnumType>(type))
    return enumType.getFields()[random.below(enumType.getFields().size())];
  if (isa<UnionType>(type))
    return {};

  SmallVector<Attribute> entries;
  if (isa<StructType>(type)) {
    for (auto field : getFields(type))
      entries.push_back(makeEntry(field.type));
  } else if (random.oneIn(6)) {
    entries.assign(getSize(type), makeEntry(getElement(type)));
  } else {
    while (entries.size() < getSize(type))
      entries.push_back(makeEntry(getElement(type)));
  }
  if (llvm::is_contained(entries, Attribute()))
    return {};
  return builder.getArrayAttr(entries);
}

Value ModuleGenerator::makeWire(Type type) {
  auto wire = create<WireOp>(make(type));
  StringAttr name = builder.getStringAttr("w" + Twine(line));
  if (random.oneIn(2))
    wire.setNameAttr(name);
  if (random.oneIn(6))
    wire.setInnerSymAttr(InnerSymAttr::get(name));
  return wire;
}

Value ModuleGenerator::makeCast(Type type) {
  Value value = random.oneIn(4)
                    ? makeConstant(builder.getIntegerType(getBitWidth(type)))
                    : make(types.asWideAs(type));
  while (random.oneIn(4))
    value = create<BitcastOp>(types.asWideAs(type), value);
  return create<BitcastOp>(type, value);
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

/// Returns where to access `count` elements, now and then out of range.
uint64_t ModuleGenerator::choosePosition(Type array, uint64_t count) {
  uint64_t size = getSize(array);
  if (count > size || random.oneIn(16))
    return random.below(size + 2);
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
      random.oneIn(50) ? types.arrayOf(type, 0) : types.arrayOfAtLeast(type, 1);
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
    return makeSelection(type);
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

  SmallVector<Value> parts;
  for (uint64_t left = getSize(type); left > 0;) {
    uint64_t count = random.oneIn(30) ? 0 : random.between(1, 4);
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

Value ModuleGenerator::makeSlice(Type type) {
  uint64_t count = getSize(type);
  Type element = getSourceElement(type);
  Value array =
      make(types.arrayOfAtLeast(element, random.oneIn(30) ? 1 : count));
  return slice(type, array, choosePosition(array.getType(), count));
}

Value ModuleGenerator::makeArrayUpdates(Type type) {
  // One chain in three starts out to write every element.
  SmallVector<uint64_t> positions;
  if (random.oneIn(3))
    llvm::append_range(positions, llvm::seq(getSize(type)));
  while (positions.empty() || random.oneIn(2))
    positions.push_back(choosePosition(type, 1));
  random.shuffle(positions);

  Value array = make(type);
  for (uint64_t position : positions) {
    Value index = makeIndex(type, position, /*isForSlice=*/false);
    // A long run at one index makes its merged locations nest.
    uint64_t maxRepeats = random.oneIn(200) ? 60 : 3;
    uint64_t repeats = random.oneIn(4) ? random.between(2, maxRepeats) : 1;
    for (; repeats > 0; --repeats)
      array = create<ArrayInjectOp>(array, index, make(getElement(type)));
  }
  return array;
}

template <typename AggregateT>
uint32_t ModuleGenerator::chooseField(Type aggregate, Type field) {
  SmallVector<uint32_t> positions = findFields<AggregateT>(aggregate, field);
  return positions[random.below(positions.size())];
}

Value ModuleGenerator::makeFieldRead(Type type) {
  Type declared = loosen(type);
  Value whole = make(types.structWith(declared));
  uint32_t field = chooseField<StructType>(whole.getType(), declared);
  if (declared == type && random.oneIn(3))
    return create<StructExplodeOp>(whole)->getResult(field);
  return create<StructExtractOp>(type, whole, field);
}

Value ModuleGenerator::makeStruct(Type type) {
  if (!getFields(type).empty() && !random.oneIn(3))
    return random.oneIn(3) ? makeStructCopy(type) : makeStructUpdates(type);
  SmallVector<Value> values;
  for (auto field : getFields(type))
    values.push_back(make(field.type));
  return create<StructCreateOp>(type, values);
}

/// Takes a struct apart and puts it together again, not always faithfully.
Value ModuleGenerator::makeStructCopy(Type type) {
  Value whole = make(types.maybeAlias(type));
  auto explode =
      random.oneIn(2) ? create<StructExplodeOp>(whole) : StructExplodeOp();
  SmallVector<Value> values;
  for (auto [position, info] : llvm::enumerate(getFields(type))) {
    uint32_t field =
        random.oneIn(6) ? chooseField<StructType>(type, info.type) : position;
    if (random.oneIn(10))
      values.push_back(create<StructExtractOp>(info.type, make(type), field));
    else if (explode)
      values.push_back(explode->getResult(field));
    else
      values.push_back(create<StructExtractOp>(info.type, whole, field));
  }
  return create<StructCreateOp>(type, values);
}

Value ModuleGenerator::makeStructUpdates(Type type) {
  Value whole = make(type);
  do {
    uint32_t field = random.below(getFields(type).size());
    whole = create<StructInjectOp>(whole, field,
                                   make(loosen(getFields(type)[field].type)));
  } while (!random.oneIn(3));
  return whole;
}

Value ModuleGenerator::makeUnionRead(Type type) {
  Value whole = make(types.unionWith(type));
  return create<UnionExtractOp>(whole,
                                chooseField<UnionType>(whole.getType(), type));
}

Value ModuleGenerator::makeUnion(Type type) {
  if (random.oneIn(3))
    return makeCast(type);
  auto fields = type_cast<UnionType>(type).getElements();
  uint32_t field = random.below(fields.size());
  return create<UnionCreateOp>(type, field, make(loosen(fields[field].type)));
}

GeneratedDesign test::generateDesign(MLIRContext *context, Random &random) {
  return ModuleGenerator(context, random).generate();
}
