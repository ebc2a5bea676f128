// The generated attribute classes with the builders that need their storage,
// the dispatch on their mnemonics, the syntax of parameters, and the output
// file and enum field attributes.

#include "sarnic/hw/HWAttributes.h"

#include "ParamDetail.h"
#include "Syntax.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/DialectImplementation.h"
#include "sarnic/hw/HWTypes.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/TypeSwitch.h"
#include "llvm/Support/Path.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

#define GET_ATTRDEF_CLASSES
#include "sarnic/hw/HWAttributes.cpp.inc"

void HWDialect::registerAttributes() {
  addAttributes<
#define GET_ATTRDEF_LIST
#include "sarnic/hw/HWAttributes.cpp.inc"
      >();
}

/// Returns the type that the operands of an expression of `type` are read
/// with: none for an expression without a type, whose operands carry their own.
static Type getOperandReadType(Type type) {
  return isa<NoneType>(type) ? Type() : type;
}

/// Parses the operands that follow `param.expr.<opcodeName>`.
static Attribute parseParamExpr(AsmParser &parser, StringRef opcodeName,
                                Type type) {
  // MLIR writes no none type, so no type means none.
  if (!type)
    type = NoneType::get(parser.getContext());
  SmallVector<TypedAttr, 4> operands;
  if (parseCommaSeparatedList(parser, AsmParser::Delimiter::LessGreater, [&] {
        return parseAttributeReadAs(parser, operands.emplace_back(),
                                    getOperandReadType(type));
      }))
    return {};

  std::optional<PEO> opcode = symbolizePEO(opcodeName);
  if (!opcode) {
    parser.emitError(parser.getNameLoc(),
                     "unknown parameter expr operator name");
    return {};
  }
  if (!takesOperandCount(*opcode, operands.size())) {
    parser.emitError(parser.getNameLoc(), "parameter expr operator '")
        << opcodeName << "' cannot take " << operands.size() << " operand(s)";
    return {};
  }
  return getParamExpr(*opcode, operands, type);
}

/// Parses an attribute of this dialect from its mnemonic on.
static Attribute parseBareAttribute(DialectAsmParser &parser, Type type) {
  StringRef mnemonic;
  Attribute attr;
  if (generatedAttributeParser(parser, &mnemonic, type, attr).has_value())
    return attr;
  if (mnemonic.consume_front("param.expr."))
    return parseParamExpr(parser, mnemonic, type);
  parser.emitError(parser.getNameLoc(), "Unexpected hw attribute '")
      << mnemonic << "'";
  return {};
}

Attribute HWDialect::parseAttribute(DialectAsmParser &parser, Type type) const {
  Attribute attr = parseBareAttribute(parser, type);
  if (!attr || failed(checkAllRead(parser, "attribute")))
    return {};
  return attr;
}

void HWDialect::printAttribute(Attribute attr,
                               DialectAsmPrinter &printer) const {
  (void)generatedAttributePrinter(attr, printer);
}

Attribute ParamDeclAttr::parse(AsmParser &parser, Type type) {
  std::string name;
  if (parser.parseLess() || parser.parseString(&name))
    return {};
  auto declaration = cast_if_present<ParamDeclAttr>(parseParameterTypeAndValue(
      parser, StringAttr::get(parser.getContext(), name)));
  if (!declaration || parser.parseGreater())
    return {};
  // A declaration has the type that it declares, and no other.
  if (type && type != declaration.getType()) {
    parser.emitError(parser.getNameLoc(), "type ")
        << type << " differs from the declared type " << declaration.getType();
    return {};
  }
  return declaration;
}

void ParamDeclAttr::print(AsmPrinter &printer) const {
  printer << '<';
  printer.printString(getName());
  printParameterTypeAndValue(printer, getType(), getValue());
  printer << '>';
}

static ParseResult parseBracketedString(AsmParser &parser, StringAttr &text) {
  return failure(parser.parseLess() || parser.parseAttribute(text) ||
                 parser.parseGreater());
}

/// Parses the `: type` that may follow an attribute for which the framework
/// supplied no type. MLIR never prints the none type, so no type means none.
static ParseResult parseOptionalColonType(AsmParser &parser, Type &type) {
  if (type)
    return success();
  if (succeeded(parser.parseOptionalColon()))
    return parser.parseType(type);
  type = NoneType::get(parser.getContext());
  return success();
}

LogicalResult
ParamDeclRefAttr::verify(function_ref<InFlightDiagnostic()> emitError,
                         StringAttr name, Type) {
  if (!isa<NoneType>(name.getType()))
    return emitError() << "parameter reference name cannot have a type";
  return success();
}

Attribute ParamDeclRefAttr::parse(AsmParser &parser, Type type) {
  SMLoc nameLoc = parser.getCurrentLocation();
  StringAttr name;
  if (parseBracketedString(parser, name) ||
      parseOptionalColonType(parser, type))
    return {};
  return parser.getChecked<ParamDeclRefAttr>(nameLoc, parser.getContext(), name,
                                             type);
}

void ParamDeclRefAttr::print(AsmPrinter &printer) const {
  printer << '<' << getName() << '>';
}

Attribute ParamVerbatimAttr::parse(AsmParser &parser, Type type) {
  StringAttr text;
  if (parseBracketedString(parser, text) ||
      parseOptionalColonType(parser, type))
    return {};
  return get(text, type);
}

void ParamVerbatimAttr::print(AsmPrinter &printer) const {
  printer << '<' << getValue() << '>';
}

TypedAttr hw::getParamExpr(PEO opcode, ArrayRef<TypedAttr> operands,
                           Type type) {
  SmallVector<TypedAttr, 4> list(operands);
  Type ownType = type ? type : operands.front().getType();
  if (TypedAttr result = simplifyParamExpr(opcode, list, type))
    return result;
  return ParamExprAttr::Base::get(ownType.getContext(), opcode, ArrayRef(list),
                                  ownType);
}

TypedAttr ParamExprAttr::get(PEO opcode, ArrayRef<TypedAttr> operands) {
  assert(!operands.empty() && "an expression needs an operand");
  return getParamExpr(opcode, operands, Type());
}

Attribute ParamExprAttr::parse(AsmParser &parser, Type) {
  parser.emitError(parser.getNameLoc(),
                   "#hw.param.expr should have opcode suffix");
  return {};
}

void ParamExprAttr::print(AsmPrinter &printer) const {
  printer << '.' << stringifyPEO(getOpcode()) << '<';
  llvm::interleaveComma(getOperands(), printer, [&](TypedAttr operand) {
    printAttributeReadAs(printer, operand, getOperandReadType(getType()));
  });
  printer << '>';
}

InnerSymPropertiesAttr InnerSymPropertiesAttr::get(MLIRContext *context,
                                                   StringAttr name,
                                                   uint64_t fieldID,
                                                   StringAttr visibility) {
  return mlir::detail::AttributeUniquer::get<InnerSymPropertiesAttr>(
      context, name, fieldID, visibility);
}

InnerSymPropertiesAttr
InnerSymPropertiesAttr::getChecked(function_ref<InFlightDiagnostic()> emitError,
                                   MLIRContext *context, StringAttr name,
                                   uint64_t fieldID, StringAttr visibility) {
  return Base::getChecked(emitError, context, name, fieldID, visibility);
}

static SmallString<128> joinPath(const Twine &directory,
                                 const Twine &filename) {
  namespace path = llvm::sys::path;
  SmallString<128> file;
  path::native(filename, file);
  if (path::is_absolute(file))
    return file;

  SmallString<128> joined;
  path::native(directory, joined);
  if (!file.empty())
    path::append(joined, file);
  else if (!joined.ends_with(path::get_separator()))
    joined += path::get_separator();
  return joined;
}

OutputFileAttr OutputFileAttr::getFromDirectoryAndFilename(
    MLIRContext *context, const Twine &directory, const Twine &filename,
    bool excludeFromFileList, bool includeReplicatedOps) {
  return get(StringAttr::get(context, joinPath(directory, filename)),
             BoolAttr::get(context, excludeFromFileList),
             BoolAttr::get(context, includeReplicatedOps));
}

OutputFileAttr OutputFileAttr::getFromFilename(MLIRContext *context,
                                               const Twine &filename,
                                               bool excludeFromFileList,
                                               bool includeReplicatedOps) {
  return getFromDirectoryAndFilename(context, "", filename, excludeFromFileList,
                                     includeReplicatedOps);
}

OutputFileAttr OutputFileAttr::getAsDirectory(MLIRContext *context,
                                              const Twine &directory,
                                              bool excludeFromFileList,
                                              bool includeReplicatedOps) {
  return getFromDirectoryAndFilename(context, directory, "",
                                     excludeFromFileList, includeReplicatedOps);
}

bool OutputFileAttr::isDirectory() const {
  return getFilename().getValue().ends_with(llvm::sys::path::get_separator());
}

StringRef OutputFileAttr::getDirectory() const {
  StringRef path = getFilename().getValue();
  StringRef separator = llvm::sys::path::get_separator();
  size_t last = path.rfind(separator);
  return path.take_front(last == StringRef::npos ? 0 : last + separator.size());
}

Attribute OutputFileAttr::parse(AsmParser &parser, Type type) {
  StringAttr filename;
  if (checkNoType(parser, type) || parser.parseLess())
    return {};
  SMLoc filenameLoc = parser.getCurrentLocation();
  if (parser.parseAttribute(filename))
    return {};
  // Only the text of the name is kept.
  if (!isa<NoneType>(filename.getType())) {
    parser.emitError(filenameLoc, "file name has no type, but got ")
        << filename.getType();
    return {};
  }

  bool exclude = false;
  bool include = false;
  while (succeeded(parser.parseOptionalComma())) {
    if (succeeded(parser.parseOptionalKeyword("excludeFromFileList")))
      exclude = true;
    else if (succeeded(parser.parseKeyword("includeReplicatedOps",
                                           "or 'excludeFromFileList'")))
      include = true;
    else
      return {};
  }
  if (parser.parseGreater())
    return {};
  return getFromFilename(parser.getContext(), filename.getValue(), exclude,
                         include);
}

void OutputFileAttr::print(AsmPrinter &printer) const {
  printer << '<' << getFilename();
  if (getExcludeFromFilelist().getValue())
    printer << ", excludeFromFileList";
  if (getIncludeReplicatedOps().getValue())
    printer << ", includeReplicatedOps";
  printer << '>';
}

EnumFieldAttr EnumFieldAttr::get(Location loc, StringAttr field, Type type) {
  auto enumType = dyn_cast<EnumType>(getCanonicalType(type));
  if (!enumType) {
    emitError(loc, "expected enum type");
    return {};
  }
  if (!enumType.contains(field)) {
    emitError(loc, "enum value '")
        << field.getValue() << "' is not a member of enum type " << enumType;
    return {};
  }
  return Base::get(type.getContext(), field, TypeAttr::get(type));
}

Attribute EnumFieldAttr::parse(AsmParser &parser, Type written) {
  if (checkNoType(parser, written) || parser.parseLess())
    return {};
  SMLoc fieldLoc = parser.getCurrentLocation();
  StringAttr field;
  if (parseKeywordName(parser, field) || parser.parseComma())
    return {};
  SMLoc typeLoc = parser.getCurrentLocation();
  Type type;
  if (parser.parseType(type) || parser.parseGreater())
    return {};
  // The error is either that the type is no enum or that the field is none of
  // its members.
  SMLoc loc = isHWEnumType(type) ? fieldLoc : typeLoc;
  return get(parser.getEncodedSourceLoc(loc), field, type);
}

void EnumFieldAttr::print(AsmPrinter &printer) const {
  printer << '<';
  printer.printKeywordOrString(getField());
  printer << ", " << getType().getValue() << '>';
}
