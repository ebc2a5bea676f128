// The types with named members: structs, unions and enums.

#include "Syntax.h"
#include "TypeDetail.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

using hw::detail::FieldInfo;

constexpr StringLiteral kInStruct = " in hw.struct type";
constexpr StringLiteral kInUnion = " in hw.union type";

static void reportDuplicate(InFlightDiagnostic diagnostic, StringAttr name,
                            StringRef where) {
  diagnostic << "duplicate field name '" << name.getValue() << "'" << where;
}

template <typename Field>
static LogicalResult
verifyDistinctNames(function_ref<InFlightDiagnostic()> emitError,
                    ArrayRef<Field> fields, StringRef where) {
  llvm::SmallDenseSet<StringAttr, 16> names;
  for (const Field &field : fields)
    if (!names.insert(field.name).second)
      reportDuplicate(emitError(), field.name, where);
  return success(names.size() == fields.size());
}

/// Parses `<name: type, ...>` with `parseSuffix` behind each type, and reports
/// every repeated name.
template <typename AggregateT>
static Type parseFieldList(
    AsmParser &parser, StringRef where,
    function_ref<ParseResult(AsmParser &, StringAttr &)> parseFieldName,
    function_ref<ParseResult(typename AggregateT::FieldInfo &)> parseSuffix) {
  SmallVector<typename AggregateT::FieldInfo, 8> fields;
  llvm::SmallDenseSet<StringAttr, 16> names;
  auto parseField = [&]() -> ParseResult {
    SMLoc loc = parser.getCurrentLocation();
    auto &field = fields.emplace_back();
    if (parseFieldName(parser, field.name) || parser.parseColonType(field.type))
      return failure();
    if (!names.insert(field.name).second)
      reportDuplicate(parser.emitError(loc), field.name, where);
    return parseSuffix(field);
  };
  if (parseCommaSeparatedList(parser, AsmParser::Delimiter::LessGreater,
                              parseField) ||
      names.size() != fields.size())
    return {};
  return AggregateT::get(parser.getContext(), fields);
}

static void printField(AsmPrinter &printer, StringAttr name, Type type) {
  printer.printKeywordOrString(name);
  printer << ": " << type;
}

LogicalResult StructType::verify(function_ref<InFlightDiagnostic()> emitError,
                                 ArrayRef<FieldInfo> elements) {
  return verifyDistinctNames(emitError, elements, kInStruct);
}

Type StructType::parse(AsmParser &parser) {
  return parseFieldList<StructType>(parser, /*where=*/"", parseName,
                                    [](FieldInfo &) { return success(); });
}

void StructType::print(AsmPrinter &printer) const {
  printer << '<';
  llvm::interleaveComma(getElements(), printer, [&](const FieldInfo &field) {
    printField(printer, field.name, field.type);
  });
  printer << '>';
}

void StructType::getInnerTypes(SmallVectorImpl<Type> &types) const {
  for (const FieldInfo &field : getElements())
    types.push_back(field.type);
}

std::optional<int64_t> StructType::getBitWidth() const {
  int64_t total = 0;
  for (const FieldInfo &field : getElements()) {
    std::optional<int64_t> width = getKnownBitWidth(field.type);
    if (!width || llvm::AddOverflow(total, *width, total))
      return std::nullopt;
  }
  return total;
}

/// Returns the number of field IDs that `fields` take together.
static uint64_t countFieldIDs(ArrayRef<FieldInfo> fields) {
  uint64_t count = 0;
  for (const FieldInfo &field : fields)
    count += FieldIdImpl::getMaxFieldID(field.type) + 1;
  return count;
}

uint64_t StructType::getMaxFieldID() const {
  return countFieldIDs(getElements());
}

uint64_t StructType::getFieldID(uint64_t index) const {
  assert(index < getElements().size() && "field index out of range");
  return countFieldIDs(getElements().take_front(index)) + 1;
}

std::pair<uint64_t, uint64_t>
StructType::getIndexAndSubfieldID(uint64_t fieldID) const {
  assert(fieldID != 0 && !getElements().empty() && "ID names no field");
  uint64_t index = 0;
  uint64_t subfieldID = fieldID - 1;
  for (const FieldInfo &field : getElements().drop_back()) {
    uint64_t maxID = FieldIdImpl::getMaxFieldID(field.type);
    if (subfieldID <= maxID)
      break;
    subfieldID -= maxID + 1;
    ++index;
  }
  return {index, subfieldID};
}

uint64_t StructType::getIndexForFieldID(uint64_t fieldID) const {
  return getIndexAndSubfieldID(fieldID).first;
}

std::pair<Type, uint64_t>
StructType::getSubTypeByFieldID(uint64_t fieldID) const {
  if (fieldID == 0)
    return {*this, 0};
  auto [index, subfieldID] = getIndexAndSubfieldID(fieldID);
  return {getElements()[index].type, subfieldID};
}

std::pair<uint64_t, bool>
StructType::projectToChildFieldID(uint64_t fieldID, uint64_t index) const {
  uint64_t first = getFieldID(index);
  uint64_t maxID = FieldIdImpl::getMaxFieldID(getElements()[index].type);
  return {fieldID - first, first <= fieldID && fieldID - first <= maxID};
}

std::optional<DenseMap<Attribute, Type>>
StructType::getSubelementIndexMap() const {
  auto indexType = IndexType::get(getContext());
  DenseMap<Attribute, Type> fields;
  for (auto [index, field] : llvm::enumerate(getElements()))
    fields[IntegerAttr::get(indexType, index)] = field.type;
  return fields;
}

Type StructType::getTypeAtIndex(Attribute index) const {
  auto position = dyn_cast_if_present<IntegerAttr>(index);
  if (!position || position.getValue().uge(getElements().size()))
    return {};
  return getElements()[position.getValue().getZExtValue()].type;
}

LogicalResult UnionType::verify(function_ref<InFlightDiagnostic()> emitError,
                                ArrayRef<FieldInfo> elements) {
  return verifyDistinctNames(emitError, elements, kInUnion);
}

Type UnionType::parse(AsmParser &parser) {
  return parseFieldList<UnionType>(
      parser, kInUnion, parseKeywordName, [&](FieldInfo &field) -> ParseResult {
        if (failed(parser.parseOptionalKeyword("offset")))
          return success();
        return parser.parseInteger(field.offset);
      });
}

void UnionType::print(AsmPrinter &printer) const {
  printer << '<';
  llvm::interleaveComma(getElements(), printer, [&](const FieldInfo &field) {
    printField(printer, field.name, field.type);
    if (field.offset != 0)
      printer << " offset " << field.offset;
  });
  printer << '>';
}

UnionType::FieldInfo UnionType::getFieldInfo(StringRef name) const {
  std::optional<uint32_t> index = getFieldIndex(name);
  return index ? getElements()[*index] : FieldInfo();
}

std::optional<int64_t> UnionType::getBitWidth() const {
  int64_t total = 0;
  for (const FieldInfo &field : getElements()) {
    std::optional<int64_t> width = getKnownBitWidth(field.type);
    auto end = static_cast<int64_t>(field.offset);
    if (!width || end < 0 || llvm::AddOverflow(end, *width, end))
      return std::nullopt;
    total = std::max(total, end);
  }
  return total;
}

Type EnumType::parse(AsmParser &parser) {
  SmallVector<Attribute> names;
  auto parseEnumerator = [&]() -> ParseResult {
    StringAttr name;
    if (parseKeywordName(parser, name))
      return failure();
    names.push_back(name);
    return success();
  };
  if (parseCommaSeparatedList(parser, AsmParser::Delimiter::LessGreater,
                              parseEnumerator))
    return {};
  return get(parser.getContext(), ArrayAttr::get(parser.getContext(), names));
}

void EnumType::print(AsmPrinter &printer) const {
  printer << '<';
  llvm::interleaveComma(
      getFields().getAsValueRange<StringAttr>(), printer,
      [&](StringRef name) { printer.printKeywordOrString(name); });
  printer << '>';
}

bool EnumType::contains(StringRef name) const {
  return indexOf(name).has_value();
}

std::optional<size_t> EnumType::indexOf(StringRef name) const {
  for (auto [index, field] : llvm::enumerate(getFields()))
    if (cast<StringAttr>(field).getValue() == name)
      return index;
  return std::nullopt;
}

std::optional<int64_t> EnumType::getBitWidth() const {
  return llvm::Log2_64_Ceil(std::max<size_t>(getFields().size(), 2));
}
