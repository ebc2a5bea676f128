// A module grows from its outputs: to make a value of some type is to choose a
// shape that yields that type, and to make its operands in the same way.

#include "ModuleGenerator.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;
using namespace sarnic::test;

static ArrayRef<StructType::FieldInfo> getFields(Type type) {
  return type_cast<StructType>(type).getElements();
}

GeneratedDesign ModuleGenerator::generate() {
  Block &block = body.emplaceBlock();
  builder.setInsertionPointToEnd(&block);
  SmallVector<Value> outputs;
  for (uint64_t left = random.between(1, 3); left > 0; --left) {
    lastLine = line + 40;
    outputs.push_back(make(types.any()));
  }
  llvm::append_range(outputs, observed);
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
/// Struct and union operations are then written in the generic form, which
/// keeps it; other operations lose it in text.
Type ModuleGenerator::loosen(Type type, bool isLostInText) {
  if (!mayHaveUnwrittenTypes || !random.oneIn(3))
    return type;
  Type other =
      isa<TypeAliasType>(type) ? getCanonicalType(type) : types.alias(type);
  if (getCanonicalType(other) != getCanonicalType(type))
    return type;
  hasUnwrittenTypes |= isLostInText;
  return other;
}

/// Returns the input of a chain of updates that make a value of `type`, now
/// and then that value itself, which closes a ring.
Value ModuleGenerator::makeChainStart(Type type) {
  assert(unfinished.back().getType() == type && "no chain is being made");
  if (mayHaveCycles && random.oneIn(4))
    return unfinished.back();
  return make(type);
}

/// Now and then reads `whole` for the outputs, so that an update is read
/// while other updates take it in, as input or as the value written. Struct
/// reads favour the field read last, as a read of a record and a read of the
/// record written into it then have the same field number.
void ModuleGenerator::observe(Value whole) {
  if (!random.oneIn(3))
    return;
  Type type = whole.getType();
  if (type_isa<ArrayType>(type)) {
    if (getSize(type) != 0)
      observed.push_back(read(whole, choosePosition(type, 1)));
    return;
  }
  auto fields = getFields(type);
  if (observedField >= fields.size() || random.oneIn(4))
    observedField = random.below(fields.size());
  observed.push_back(create<StructExtractOp>(fields[observedField].type, whole,
                                             observedField));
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

template <typename AggregateT>
uint32_t ModuleGenerator::chooseField(Type aggregate, Type field) {
  SmallVector<uint32_t> positions = findFields<AggregateT>(aggregate, field);
  return positions[random.below(positions.size())];
}

Value ModuleGenerator::makeFieldRead(Type type) {
  Type declared = loosen(type, /*isLostInText=*/false);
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
  Value whole = makeChainStart(type);
  do {
    uint32_t field = random.below(getFields(type).size());
    whole = create<StructInjectOp>(whole, field,
                                   make(loosen(getFields(type)[field].type,
                                               /*isLostInText=*/false)));
    observe(whole);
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
  return create<UnionCreateOp>(
      type, field, make(loosen(fields[field].type, /*isLostInText=*/false)));
}
