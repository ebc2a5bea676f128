/*
 * Parses and prints module signatures in two forms: a single list whose ports each start with a
 * direction keyword, and a function-like list of arguments followed by an optional arrow and
 * results. The parsers collect names, types, attributes and locations per port and then build the
 * type attribute. The printers take the same data back from the type, the attributes and the body
 * arguments. In both forms an input's name can be carried by its SSA name; where it is not, the
 * first form writes it out and the second raises a flag for the caller.
 */
#include "sarnic/hw/ModuleImplementation.h"

#include "PortDetail.h"
#include "TypeDetail.h"
#include "mlir/IR/Builders.h"
#include "mlir/Interfaces/FunctionInterfaces.h"
#include "sarnic/support/Naming.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/StringExtras.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;
using namespace sarnic::hw::module_like_impl;

/// Indexed by `ModulePort::Direction`.
constexpr StringLiteral kDirectionKeywords[] = {"in", "out", "inout"};

/// Parses `: type {attrs} loc(...)`. Without a location the port takes that of
/// its name, which `port.ssaName` holds.
static ParseResult parsePortSuffix(OpAsmParser &parser,
                                   OpAsmParser::Argument &port) {
  NamedAttrList attrs;
  if (parser.parseColonType(port.type) || parser.parseOptionalAttrDict(attrs) ||
      parser.parseOptionalLocationSpecifier(port.sourceLoc))
    return failure();
  // An absent dictionary becomes an empty one, so `port.attrs` is not null after a successful
  // parse.
  port.attrs = attrs.getDictionary(parser.getContext());
  // The caller must have set `port.ssaName.location` by now, as it is the fallback.
  if (!port.sourceLoc)
    port.sourceLoc = parser.getEncodedSourceLoc(port.ssaName.location);
  return success();
}

static ParseResult parseOutput(OpAsmParser &parser, PortParse &port) {
  // An output has no SSA name, so the position of its plain name is stored in that place for
  // `parsePortSuffix` to fall back on.
  port.ssaName.location = parser.getCurrentLocation();
  return failure(parser.parseKeywordOrString(&port.rawName) ||
                 parsePortSuffix(parser, port));
}

// The SSA name includes its `%`, which is dropped first: `%clk` passes `clk` on to
// `getImplicitName`. The name must not be empty.
static StringRef getNameOf(const OpAsmParser::Argument &argument) {
  return getImplicitName(argument.ssaName.name.drop_front());
}

static ParseResult parseInput(OpAsmParser &parser, PortParse &port) {
  if (parser.parseOperand(port.ssaName, /*allowResultNumber=*/false))
    return failure();
  // A name written after the SSA name takes precedence: `%arg0 data : i8` declares the port
  // `data`, while `%data : i8` leaves the name to be derived from `%data`.
  if (failed(parser.parseOptionalKeywordOrString(&port.rawName)))
    port.rawName = getNameOf(port);
  return parsePortSuffix(parser, port);
}

static ParseResult parsePort(OpAsmParser &parser, PortParse &port) {
  // Taken before the keyword is consumed, so that the error for an unknown one points at the word
  // itself.
  SMLoc keywordLoc = parser.getCurrentLocation();
  StringRef keyword;
  if (parser.parseKeyword(&keyword))
    return parser.emitError(parser.getCurrentLocation(),
                            "expected port direction");
  const StringLiteral *found = llvm::find(kDirectionKeywords, keyword);
  if (found == std::end(kDirectionKeywords))
    return parser.emitError(keywordLoc, "unknown port direction '")
           << keyword << "'";

  // The position in the table is the enumerator's value: `inout` is the third entry, so the
  // difference 2 becomes the direction. The table and the enum must keep the same order.
  port.direction =
      static_cast<ModulePort::Direction>(found - kDirectionKeywords);
  if (port.direction == ModulePort::Output)
    return parseOutput(parser, port);
  return parseInput(parser, port);
}

ParseResult
module_like_impl::parseModuleSignature(OpAsmParser &parser,
                                       SmallVectorImpl<PortParse> &ports,
                                       TypeAttr &moduleType) {
  // Each port is appended and parsed before the next is added, so the reference into `ports` stays
  // valid while it is in use.
  if (parser.parseCommaSeparatedList(
          AsmParser::Delimiter::Paren,
          [&] { return parsePort(parser, ports.emplace_back()); },
          " in port list"))
    return failure();

  MLIRContext *context = parser.getContext();
  SmallVector<ModulePort, 16> modulePorts;
  // Covers the whole of `ports`, so entries that were there before the call would also become
  // ports of the module type.
  for (PortParse &port : ports) {
    // The module type records the type as written, so this comes before `port.type` is replaced by
    // the type that the body sees. For `inout %a : i8` the module type keeps `i8` with the
    // direction, and `port.type` becomes the inout of `i8`.
    modulePorts.push_back(
        {StringAttr::get(context, port.rawName), port.type, port.direction});
    port.type = getValueType(modulePorts.back());
    // The module verifier refuses such a port too; here the error points at
    // the port.
    if (port.direction == ModulePort::InOut &&
        failed(InOutType::verify(
            [&] { return parser.emitError(port.ssaName.location); },
            cast<InOutType>(port.type).getElementType())))
      return failure();
  }
  moduleType = TypeAttr::get(ModuleType::get(context, modulePorts));
  return success();
}

/// Returns an SSA name for the input `inputId` that has no body argument:
/// `name` itself if that is a valid one and reads back as the name.
static SmallString<32> inventSSAName(StringRef name, size_t inputId) {
  // A nameless input is called after its position among the inputs, so input 3 becomes `%3`.
  if (name.empty())
    return StringRef(llvm::utostr(inputId));
  SmallString<32> ssaName;
  // An SSA name that starts with a digit may hold digits alone, so `3x` becomes `_3x`. Other
  // characters that are not allowed turn into underscores: `a b` becomes `a_b`.
  if (llvm::isDigit(name.front()))
    ssaName += '_';
  for (char c : name)
    ssaName += llvm::isAlnum(c) || StringRef("$._-").contains(c) ? c : '_';
  return ssaName;
}

// With a body argument the SSA name must be the one the printer chose, since uses in the body
// refer to it. The printer may have altered it to keep it unique, and then the real name follows
// it.
static void printInputName(OpAsmPrinter &printer, StringRef name,
                           size_t inputId, ArrayRef<BlockArgument> arguments) {
  SmallString<32> ssaName = inputId < arguments.size()
                                ? getSSAName(printer, arguments[inputId])
                                : inventSSAName(name, inputId);
  printer << '%' << ssaName;
  // `printKeywordOrString` quotes the name where needed, so one that was altered for the SSA name
  // is still written in full.
  if (!isCarriedBySSAName(ssaName, name)) {
    printer << ' ';
    printer.printKeywordOrString(name);
  }
}

/// Returns whether to hand the locations of ports to `printer`. The printer
/// that prints writes them only if its flags ask for debug information. MLIR
/// first runs another one over the operation, which gathers the aliases of what
/// will be printed: that one would give each location an alias, which is then
/// printed whether or not the location is, and neither tells its flags. So that
/// one is handed none, and a location prints in place unless it has an alias
/// from elsewhere. That printer is the one that, asked for a value, writes a
/// bare `%`.
static bool shouldHandPortLocs(OpAsmPrinter &printer) {
  SmallString<16> text;
  llvm::raw_svector_ostream os(text);
  // The probe writes to a local buffer, so nothing of it reaches the real output.
  printer.printOperand(Value(), os);
  return text != "%";
}

/// Prints the dictionary and the location of the port `index`, if it has them.
static void printPortSuffix(OpAsmPrinter &printer, ArrayRef<Attribute> attrs,
                            ArrayRef<Location> locs, size_t index) {
  if (auto dictionary = getElementOrNull<DictionaryAttr>(attrs, index))
    printer.printOptionalAttrDict(dictionary.getValue());
  // An unknown location is left out. When such text is parsed again, the port gets the position of
  // its name instead.
  if (index < locs.size() && !isa<UnknownLoc>(locs[index]))
    printer.printOptionalLocationSpecifier(locs[index]);
}

void module_like_impl::printModuleSignatureNew(OpAsmPrinter &printer,
                                               Region &body, ModuleType type,
                                               ArrayRef<Attribute> portAttrs,
                                               ArrayRef<Location> portLocs) {
  // An empty list is enough to suppress the locations, because `printPortSuffix` skips an index
  // beyond its end.
  if (!shouldHandPortLocs(printer))
    portLocs = {};

  printer << '(';
  llvm::interleaveComma(llvm::seq(type.getNumPorts()), printer, [&](size_t id) {
    const ModulePort &port = type.getPorts()[id];
    printer << kDirectionKeywords[port.dir] << ' ';
    // An output has no body argument, so its name is always written. For other ports the port
    // number must first be turned into the input number: in `in a, out b, in c`, port 2 is input 1
    // and belongs to the second argument.
    if (type.isOutput(id))
      printer.printKeywordOrString(type.getPortName(id));
    else
      printInputName(printer, type.getPortName(id),
                     type.getInputIdForPortId(id), body.getArguments());
    printer << " : " << port.type;
    printPortSuffix(printer, portAttrs, portLocs, id);
  });
  printer << ')';
}

void module_like_impl::printModuleSignatureNew(OpAsmPrinter &printer,
                                               HWModuleLike module) {
  // Stands in for the body of an operation without regions. It has no arguments, so the SSA names
  // of the inputs are made up from the port names.
  Region noBody;
  printModuleSignatureNew(
      printer, module->getNumRegions() != 0 ? module->getRegion(0) : noBody,
      module.getHWModuleType(), module.getAllPortAttrs(),
      module.getAllPortLocs());
}

void module_like_impl::getAsmBlockArgumentNamesImpl(
    Region &region, OpAsmSetValueNameFn setName) {
  // The region must belong to a module-like operation, as the cast does not allow for another
  // parent.
  ModuleType type = cast<HWModuleLike>(region.getParentOp()).getHWModuleType();
  // `zip` ends with the shorter range, so a body with fewer arguments than the type has inputs is
  // accepted.
  for (auto [argument, inputId] :
       llvm::zip(region.getArguments(), llvm::seq(type.getNumInputs())))
    setName(argument, type.getInputName(inputId));
}

ParseResult module_like_impl::parseModuleFunctionSignature(
    OpAsmParser &parser, bool & /*isVariadic*/,
    SmallVectorImpl<OpAsmParser::Argument> &args,
    SmallVectorImpl<Attribute> &argNames, SmallVectorImpl<Attribute> &argLocs,
    SmallVectorImpl<Attribute> &resultNames,
    SmallVectorImpl<DictionaryAttr> &resultAttrs,
    SmallVectorImpl<Attribute> &resultLocs, TypeAttr &type) {
  Builder &builder = parser.getBuilder();
  SmallVector<Type> resultTypes;
  // Appends to the four lists together, so that one index means the same result in each. The
  // location can be dereferenced because `parsePortSuffix` fills it in.
  auto parseResult = [&]() -> ParseResult {
    PortParse result;
    if (parseOutput(parser, result))
      return failure();
    resultNames.push_back(builder.getStringAttr(result.rawName));
    resultTypes.push_back(result.type);
    resultAttrs.push_back(result.attrs);
    resultLocs.push_back(*result.sourceLoc);
    return success();
  };
  // The arrow is optional, but once it is there a parenthesized result list must follow, which may
  // be empty.
  if (parser.parseArgumentList(args, AsmParser::Delimiter::Paren,
                               /*allowType=*/true, /*allowAttrs=*/true) ||
      (succeeded(parser.parseOptionalArrow()) &&
       parser.parseCommaSeparatedList(AsmParser::Delimiter::Paren,
                                      parseResult)))
    return failure();

  SmallVector<Type> argTypes;
  for (OpAsmParser::Argument &arg : args) {
    // Must come before `argLocs` is filled, which dereferences the optional location.
    if (!arg.sourceLoc)
      arg.sourceLoc = parser.getEncodedSourceLoc(arg.ssaName.location);
    // This form has no place for a separate argument name, so it is derived from the SSA name
    // alone.
    argNames.push_back(builder.getStringAttr(getNameOf(arg)));
    argTypes.push_back(arg.type);
    argLocs.push_back(*arg.sourceLoc);
  }
  type = TypeAttr::get(builder.getFunctionType(argTypes, resultTypes));
  return success();
}

namespace {

/// The arguments or the results of a function-style signature. Any of the lists
/// may be short.
struct SignatureSide {
  // Module-like operations give names through their module type, others through the `argNames` or
  // `resultNames` attribute. Locations come from module-like operations alone and stay empty
  // unless `withLocs` is set.
  SignatureSide(Operation *op, bool inputs, bool withLocs) {
    if (auto module = dyn_cast<HWModuleLike>(op)) {
      ModuleType type = module.getHWModuleType();
      names = inputs ? type.getInputNames() : type.getOutputNames();
      attrs = inputs ? module.getAllInputAttrs() : module.getAllOutputAttrs();
      if (withLocs)
        locs = inputs ? module.getInputLocs() : module.getOutputLocs();
    } else {
      names.assign(getElementsOrNone(
          op->getAttrOfType<ArrayAttr>(inputs ? "argNames" : "resultNames")));
    }
    // Runs for modules as well: if the operation is also a function, the function's attributes
    // replace those taken above.
    if (auto function = dyn_cast<FunctionOpInterface>(op))
      attrs.assign(getElementsOrNone(inputs ? function.getArgAttrsAttr()
                                            : function.getResAttrsAttr()));
  }

  // A missing name reads as empty, which callers treat as having no name.
  StringRef getName(size_t index) const {
    auto name = getElementOrNull<StringAttr>(names, index);
    return name ? name.getValue() : "";
  }

  SmallVector<Attribute> names;
  SmallVector<Attribute> attrs;
  SmallVector<Location> locs;
};

} // namespace

void module_like_impl::printModuleSignature(
    OpAsmPrinter &printer, Operation *op, ArrayRef<Type> argTypes,
    bool isVariadic, ArrayRef<Type> resultTypes, bool &needArgNamesAttr) {
  ArrayRef<BlockArgument> arguments;
  if (op->getNumRegions() != 0)
    arguments = op->getRegion(0).getArguments();

  bool withLocs = shouldHandPortLocs(printer);
  SignatureSide inputs(op, /*inputs=*/true, withLocs);
  printer << '(';
  llvm::interleaveComma(llvm::seq(argTypes.size()), printer, [&](size_t index) {
    StringRef name = inputs.getName(index);
    if (index < arguments.size()) {
      // The flag is only ever raised here, so the caller must initialize it. One argument whose
      // SSA name does not carry its name is enough to set it.
      needArgNamesAttr |=
          !isCarriedBySSAName(getSSAName(printer, arguments[index]), name);
      // Printing the argument itself gives the SSA name that the body uses. Without an argument
      // the stored name is printed after `%`, and without a name the type stands alone.
      printer << arguments[index] << ": ";
    } else if (!name.empty()) {
      printer << '%' << name << ": ";
    }
    printer << argTypes[index];
    printPortSuffix(printer, inputs.attrs, inputs.locs, index);
  });
  if (isVariadic)
    printer << (argTypes.empty() ? "..." : ", ...");
  printer << ')';

  // Leaves out the arrow altogether, which `parseModuleFunctionSignature` accepts as having no
  // results.
  if (resultTypes.empty())
    return;
  SignatureSide outputs(op, /*inputs=*/false, withLocs);
  printer << " -> (";
  llvm::interleaveComma(
      llvm::seq(resultTypes.size()), printer, [&](size_t index) {
        // A result is not an SSA value here, so its name is always printed, and an empty one
        // appears as `""` to keep the syntax regular.
        printer.printKeywordOrString(outputs.getName(index));
        printer << ": " << resultTypes[index];
        printPortSuffix(printer, outputs.attrs, outputs.locs, index);
      });
  printer << ')';
}
