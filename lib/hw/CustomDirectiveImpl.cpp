#include "sarnic/hw/CustomDirectiveImpl.h"

#include "Syntax.h"
#include "mlir/IR/Builders.h"
#include "sarnic/hw/HWAttributes.h"

using namespace mlir;
using namespace sarnic::hw;

/// Parses `(name: entry, ...)`.
static ParseResult parseLabelledList(OpAsmParser &parser, ArrayAttr &names,
                                     function_ref<ParseResult()> parseEntry) {
  SmallVector<Attribute, 16> labels;
  auto parseLabelled = [&]() -> ParseResult {
    StringAttr label;
    if (parseName(parser, label) || parser.parseColon())
      return failure();
    labels.push_back(label);
    return parseEntry();
  };
  if (parser.parseCommaSeparatedList(AsmParser::Delimiter::Paren,
                                     parseLabelled))
    return failure();
  names = parser.getBuilder().getArrayAttr(labels);
  return success();
}

/// Prints `(name: entry, ...)` as far as there are both names and entries.
template <typename Entries, typename PrintFn>
static void printLabelledList(OpAsmPrinter &printer, ArrayAttr names,
                              Entries entries, PrintFn printEntry) {
  printer << '(';
  llvm::interleaveComma(llvm::zip(names, entries), printer, [&](auto pair) {
    auto [name, entry] = pair;
    printer.printKeywordOrString(cast<StringAttr>(name));
    printer << ": ";
    printEntry(entry);
  });
  printer << ')';
}

ParseResult sarnic::parseInputPortList(
    OpAsmParser &parser,
    SmallVectorImpl<OpAsmParser::UnresolvedOperand> &inputs,
    SmallVectorImpl<Type> &inputTypes, ArrayAttr &inputNames) {
  return parseLabelledList(parser, inputNames, [&] {
    return failure(parser.parseOperand(inputs.emplace_back()) ||
                   parser.parseColonType(inputTypes.emplace_back()));
  });
}

void sarnic::printInputPortList(OpAsmPrinter &printer, Operation *,
                                ValueRange inputs, TypeRange,
                                ArrayAttr inputNames) {
  printLabelledList(printer, inputNames, inputs, [&](Value input) {
    printer << input << ": " << input.getType();
  });
}

ParseResult sarnic::parseOutputPortList(OpAsmParser &parser,
                                        SmallVectorImpl<Type> &resultTypes,
                                        ArrayAttr &resultNames) {
  return parseLabelledList(parser, resultNames, [&] {
    return parser.parseType(resultTypes.emplace_back());
  });
}

void sarnic::printOutputPortList(OpAsmPrinter &printer, Operation *,
                                 TypeRange resultTypes, ArrayAttr resultNames) {
  printLabelledList(printer, resultNames, resultTypes,
                    [&](Type type) { printer << type; });
}

ParseResult sarnic::parseOptionalParameterList(OpAsmParser &parser,
                                               ArrayAttr &parameters) {
  SmallVector<Attribute> declarations;
  auto parseParameter = [&]() -> ParseResult {
    StringAttr name;
    if (parseName(parser, name))
      return failure();
    declarations.push_back(parseParameterTypeAndValue(parser, name));
    return success(declarations.back() != nullptr);
  };
  if (parser.parseCommaSeparatedList(AsmParser::Delimiter::OptionalLessGreater,
                                     parseParameter))
    return failure();
  parameters = parser.getBuilder().getArrayAttr(declarations);
  return success();
}

void sarnic::printOptionalParameterList(OpAsmPrinter &printer, Operation *,
                                        ArrayAttr parameters) {
  if (parameters.empty())
    return;
  printer << '<';
  llvm::interleaveComma(parameters.getAsRange<ParamDeclAttr>(), printer,
                        [&](ParamDeclAttr parameter) {
                          printer.printKeywordOrString(parameter.getName());
                          printParameterTypeAndValue(printer,
                                                     parameter.getType(),
                                                     parameter.getValue());
                        });
  printer << '>';
}
