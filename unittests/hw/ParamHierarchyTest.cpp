// Holds the verification of instances to the widths and sizes that elaborating
// a random hierarchy of parametric modules gives.
//
// Each module passes values of its parameters on to the next one down, as
// references, sums and products, and declares as ports of its own the types
// that it expects the child's ports to have: as the library resolves them, or
// as if every value took the type of the reference that it replaces. The top
// instantiates the hierarchy with constants, many near where their types wrap.
//
// The elaborator here computes every width and size with arithmetic of its
// own, each value in the type of its parameter or expression. The instance in
// the top must be accepted exactly where the widths and sizes it gives are
// valid, and it declares them. An instance below must be accepted where its
// module declares what the library resolves, and wherever it is accepted, what
// its module declares must elaborate to what the child has, for the values that
// the top gives and for others.
//
// SARNIC_SEED=n runs that seed alone. SARNIC_NUM_SEEDS=n runs that many, from
// SARNIC_SEED or from 0.

#include "HWTest.h"
#include "sarnic/hw/HWOps.h"
#include "llvm/ADT/APSInt.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/ADT/StringMap.h"

#include <random>

using namespace mlir;
using namespace sarnic::hw;
using namespace sarnic::test;

constexpr uint64_t kDefaultNumSeeds = 400;
/// Values of a module's parameters tried beside those that the top gives.
constexpr int kNumSamples = 6;

namespace {

/// A value of a parameter or expression, in its own type.
struct Number {
  APInt bits;
  Type type;
};

using Environment = llvm::StringMap<Number>;

struct Param {
  std::string name;
  IntegerType type;
};

struct Port {
  std::string name;
  Type type;
  bool isInOut = false;
};

struct Module {
  std::string name;
  SmallVector<Param> params;
  SmallVector<Port> ports;
  /// The values that the module's instance of the next module down passes on.
  SmallVector<TypedAttr> values;
  /// Whether the module declares the child's ports as the library resolves
  /// them, which the verifier must then accept.
  bool declaresResolved = true;
};

/// How many hierarchies and instances were tried, and how the verifier
/// answered.
struct Counts {
  uint64_t hierarchies = 0, instances = 0, accepted = 0;
};

/// Elaborates widths and sizes with arithmetic of its own. An expression
/// computes at the width of its type; an operand of another type enters it
/// only if that type holds its number, which is not negative. A width reads
/// its value as unsigned, and a size as signed unless its type is unsigned.
class Elaborator {
public:
  explicit Elaborator(const Environment &environment)
      : environment(environment) {}

  /// Returns `type` with every width and size a number, or failure where one
  /// is no valid width or size.
  FailureOr<Type> elaborate(Type type) const {
    MLIRContext *context = type.getContext();
    if (auto integer = dyn_cast<IntType>(type)) {
      std::optional<uint64_t> width = readWidth(integer.getWidth());
      if (!width)
        return failure();
      return Type(IntegerType::get(context, *width));
    }
    if (auto array = dyn_cast<ArrayType>(type))
      return elaborateArray(array);
    if (auto array = dyn_cast<UnpackedArrayType>(type))
      return elaborateArray(array);
    if (auto inout = dyn_cast<InOutType>(type)) {
      FailureOr<Type> element = elaborate(inout.getElementType());
      if (failed(element))
        return failure();
      return Type(InOutType::get(*element));
    }
    if (auto structType = dyn_cast<StructType>(type))
      return elaborateFields(structType);
    if (auto unionType = dyn_cast<UnionType>(type))
      return elaborateFields(unionType);
    return type;
  }

  /// Returns the value of `attr`, or nothing where an operand cannot enter its
  /// expression.
  std::optional<Number> evaluate(Attribute attr) const {
    if (auto constant = dyn_cast<IntegerAttr>(attr))
      return Number{constant.getValue(), constant.getType()};
    if (auto ref = dyn_cast<ParamDeclRefAttr>(attr))
      return environment.at(ref.getName().getValue());
    auto expr = cast<ParamExprAttr>(attr);
    Type type = expr.getType();
    unsigned width = type.getIntOrFloatBitWidth();
    bool isSum = expr.getOpcode() == PEO::Add;
    EXPECT_TRUE(isSum || expr.getOpcode() == PEO::Mul) << str(attr);
    APInt result(width, isSum ? 0 : 1);
    for (Attribute operand : expr.getOperands()) {
      std::optional<Number> value = evaluate(operand);
      if (!value)
        return std::nullopt;
      std::optional<APInt> bits = takeAs(*value, type);
      if (!bits)
        return std::nullopt;
      result = isSum ? result + *bits : result * *bits;
    }
    return Number{result, type};
  }

private:
  static bool isReadUnsigned(Type type) {
    return type.isUnsignedInteger() || type.getIntOrFloatBitWidth() == 0;
  }

  /// Returns the bits of `value` in `type`, if that holds its number.
  static std::optional<APInt> takeAs(const Number &value, Type type) {
    if (value.type == type)
      return value.bits;
    APSInt number(value.bits, isReadUnsigned(value.type));
    if (number.isNegative())
      return std::nullopt;
    unsigned width = type.getIntOrFloatBitWidth();
    unsigned usable = isReadUnsigned(type) ? width : width - 1;
    if (!number.isZero() && number.getActiveBits() > usable)
      return std::nullopt;
    return number.zextOrTrunc(width);
  }

  std::optional<uint64_t> readWidth(Attribute attr) const {
    std::optional<Number> value = evaluate(attr);
    if (!value || value->bits.getActiveBits() > 32 ||
        value->bits.getZExtValue() > IntegerType::kMaxWidth)
      return std::nullopt;
    return value->bits.getZExtValue();
  }

  std::optional<uint64_t> readSize(Attribute attr) const {
    std::optional<Number> value = evaluate(attr);
    if (!value)
      return std::nullopt;
    APSInt number(value->bits, isReadUnsigned(value->type));
    if (number.isNegative() || number.getActiveBits() > 63)
      return std::nullopt;
    return number.getZExtValue();
  }

  template <typename ArrayT>
  FailureOr<Type> elaborateArray(ArrayT array) const {
    std::optional<uint64_t> size = readSize(array.getSizeAttr());
    if (!size)
      return failure();
    FailureOr<Type> element = elaborate(array.getElementType());
    if (failed(element))
      return failure();
    MLIRContext *context = array.getContext();
    return Type(
        ArrayT::get(context, *element,
                    IntegerAttr::get(IntegerType::get(context, 64), *size)));
  }

  template <typename FieldListT>
  FailureOr<Type> elaborateFields(FieldListT type) const {
    SmallVector<typename FieldListT::FieldInfo> fields(type.getElements());
    for (auto &field : fields) {
      FailureOr<Type> elaborated = elaborate(field.type);
      if (failed(elaborated))
        return failure();
      field.type = *elaborated;
    }
    return Type(FieldListT::get(type.getContext(), fields));
  }

  const Environment &environment;
};

/// Draws the hierarchy of one seed.
class Generator {
public:
  Generator(MLIRContext &context, uint64_t seed)
      : context(context), engine(seed) {}

  /// Returns the modules from the top down.
  SmallVector<Module> generate() {
    SmallVector<Module> modules(between(3, 6));
    for (int level = modules.size() - 1; level >= 0; --level) {
      Module &module = modules[level];
      module.name = "M" + std::to_string(level);
      bool isLeaf = level + 1 == int(modules.size());
      drawParams(module, isLeaf ? nullptr : &modules[level + 1]);
      for (int count = between(1, 2); count > 0; --count)
        module.ports.push_back(drawPort(module));
      if (!isLeaf)
        passOn(module, modules[level + 1]);
    }
    return modules;
  }

  /// Returns a value of `type`, often near where its arithmetic wraps.
  APInt drawValue(IntegerType type) {
    unsigned width = type.getWidth();
    switch (below(6)) {
    case 0:
    case 1:
      return APInt(width, below(21));
    case 2:
      return APInt(width, between(100, 300), /*isSigned=*/false,
                   /*implicitTrunc=*/true);
    default: {
      APInt base = APInt::getOneBitSet(width, width - 1 - below(3));
      base = base.udiv(APInt(width, between(1, 4)));
      return below(2) ? base + below(4) : base - below(4);
    }
    }
  }

  Environment drawEnvironment(const Module &module) {
    Environment environment;
    for (const Param &param : module.params)
      environment[param.name] = {drawValue(param.type), param.type};
    return environment;
  }

private:
  uint64_t below(uint64_t limit) { return engine() % limit; }
  int between(int min, int max) { return min + below(max - min + 1); }

  IntegerType drawType() {
    static constexpr std::pair<unsigned, IntegerType::SignednessSemantics>
        kTypes[] = {{8, IntegerType::Signless},
                    {16, IntegerType::Signless},
                    {32, IntegerType::Signed},
                    {32, IntegerType::Unsigned},
                    {64, IntegerType::Signless}};
    auto [width, signedness] = kTypes[below(std::size(kTypes))];
    return IntegerType::get(&context, width, signedness);
  }

  TypedAttr ref(StringRef name, Type type) {
    return ParamDeclRefAttr::get(StringAttr::get(&context, name), type);
  }

  TypedAttr constant(Type type, uint64_t value) {
    return IntegerAttr::get(type, APInt(type.getIntOrFloatBitWidth(), value));
  }

  /// Gives most of the child's parameter types to the module, so that it can
  /// pass them on.
  void drawParams(Module &module, const Module *child) {
    auto add = [&](IntegerType type) {
      module.params.push_back(
          {module.name + "_" + std::to_string(module.params.size()), type});
    };
    if (child)
      for (const Param &param : child->params)
        if (below(4))
          add(param.type);
    for (int count = between(module.params.empty() ? 1 : 0, 2); count > 0;
         --count)
      add(drawType());
  }

  /// Returns a width or size of `type` over `param`: a reference, a sum or a
  /// product, or one of these of the parameter's own type.
  TypedAttr drawPlace(const Param &param, Type type) {
    if (below(3) == 0)
      type = param.type;
    if (below(3) == 0)
      return ref(param.name, type);
    PEO opcode = below(2) ? PEO::Add : PEO::Mul;
    return ParamExprAttr::get(
        opcode, {ref(param.name, type), constant(type, between(1, 4))});
  }

  Port drawPort(const Module &module) {
    const Param &param = module.params[below(module.params.size())];
    auto i1 = IntegerType::get(&context, 1);
    auto i32 = IntegerType::get(&context, 32);
    auto i64 = IntegerType::get(&context, 64);
    Type width = IntType::get(drawPlace(param, i32));
    TypedAttr size = drawPlace(param, i64);
    auto name = [&](StringRef text) { return StringAttr::get(&context, text); };

    Type type;
    switch (below(7)) {
    case 0:
      type = width;
      break;
    case 1:
      type = ArrayType::get(&context, i1, size);
      break;
    case 2:
      type = UnpackedArrayType::get(&context, width, size);
      break;
    case 3:
      type = StructType::get(&context,
                             {{name("f"), width},
                              {name("g"), ArrayType::get(&context, i1, size)}});
      break;
    case 4:
      type = UnionType::get(
          &context, {{name("u"), UnpackedArrayType::get(&context, i1, size), 0},
                     {name("v"), width, 1}});
      break;
    default:
      type = InOutType::get(ArrayType::get(&context, width, size));
      break;
    }
    std::string portName = "p" + std::to_string(numPorts++);
    if (auto inout = dyn_cast<InOutType>(type))
      return {portName, inout.getElementType(), /*isInOut=*/true};
    return {portName, type};
  }

  /// Returns a value of `type` over the module's parameters of that type: a
  /// reference, a sum or a product, or a constant if it has none.
  TypedAttr drawParamValue(const Module &module, IntegerType type) {
    SmallVector<TypedAttr> refs;
    for (const Param &param : module.params)
      if (param.type == type)
        refs.push_back(ref(param.name, type));
    if (refs.empty())
      return IntegerAttr::get(type, drawValue(type));
    TypedAttr lhs = refs[below(refs.size())];
    TypedAttr rhs =
        below(2) ? refs[below(refs.size())] : constant(type, between(1, 4));
    switch (below(3)) {
    case 0:
      return lhs;
    case 1:
      return ParamExprAttr::get(PEO::Add, {lhs, rhs});
    default:
      return ParamExprAttr::get(PEO::Mul, {lhs, rhs});
    }
  }

  /// Passes values on to `child` and declares what its ports then are: as the
  /// library resolves them, or with the values converted to the types of the
  /// references that they replace.
  void passOn(Module &module, const Module &child) {
    SmallVector<Attribute> decls;
    for (const Param &param : child.params) {
      module.values.push_back(drawParamValue(module, param.type));
      decls.push_back(
          ParamDeclAttr::get(param.name, param.type, module.values.back()));
    }
    auto parameters = ArrayAttr::get(&context, decls);
    for (const Port &port : child.ports) {
      FailureOr<Type> resolved = evaluateParametricType(
          UnknownLoc::get(&context), parameters, port.type, false);
      bool isResolved = succeeded(resolved) && below(2);
      Type claimed =
          isResolved ? *resolved : substituteRetyped(port.type, parameters);
      // A constant width can make a builtin type that is too wide to read.
      bool isValid = isReadable(claimed);
      if (!isValid)
        claimed = IntegerType::get(&context, 1);
      module.declaresResolved &= isResolved && isValid;
      module.ports.push_back({port.name, claimed, port.isInOut});
    }
  }

  /// Substitutes as if every value, expressions included, took the type of
  /// the reference that it replaces.
  Type substituteRetyped(Type type, ArrayAttr parameters) {
    llvm::StringMap<TypedAttr> values;
    for (auto param : parameters.getAsRange<ParamDeclAttr>())
      values[param.getName().getValue()] = cast<TypedAttr>(param.getValue());
    std::function<TypedAttr(TypedAttr)> substitute = [&](TypedAttr attr) {
      if (auto ref = dyn_cast<ParamDeclRefAttr>(attr))
        return retype(values.lookup(ref.getName().getValue()), ref.getType());
      auto expr = dyn_cast<ParamExprAttr>(attr);
      if (!expr)
        return attr;
      return ParamExprAttr::get(
          expr.getOpcode(),
          llvm::map_to_vector(expr.getOperands(), substitute));
    };
    AttrTypeReplacer replacer;
    replacer.addReplacement(
        [&](Attribute attr) -> AttrTypeReplacer::ReplaceFnResult<Attribute> {
          if (!isa<ParamDeclRefAttr, ParamExprAttr>(attr))
            return std::nullopt;
          return std::pair(substitute(cast<TypedAttr>(attr)),
                           WalkResult::skip());
        });
    return replacer.replace(type);
  }

  bool isReadable(Type type) {
    ScopedDiagnosticHandler ignore(&context,
                                   [](Diagnostic &) { return success(); });
    return parseType(str(type), &context) == type;
  }

  TypedAttr retype(TypedAttr value, Type type) {
    if (auto ref = dyn_cast<ParamDeclRefAttr>(value))
      return ParamDeclRefAttr::get(ref.getName(), type);
    if (auto constant = dyn_cast<IntegerAttr>(value)) {
      APSInt number(constant.getValue(),
                    constant.getType().isUnsignedInteger());
      return IntegerAttr::get(type,
                              number.extOrTrunc(type.getIntOrFloatBitWidth()));
    }
    auto expr = cast<ParamExprAttr>(value);
    auto operands =
        llvm::map_to_vector(expr.getOperands(), [&](TypedAttr operand) {
          return retype(operand, type);
        });
    return ParamExprAttr::get(expr.getOpcode(), operands);
  }

  MLIRContext &context;
  std::mt19937_64 engine;
  unsigned numPorts = 0;
};

class ParamHierarchyTest : public HWTest {
protected:
  /// Checks the hierarchy of `seed`, counting into `counts`.
  testing::AssertionResult checkSeed(uint64_t seed, Counts &counts) {
    Generator generator(context, seed);
    SmallVector<Module> modules = generator.generate();
    Environment top = generator.drawEnvironment(modules.front());
    std::string text = printDesign(modules, top);
    ParserConfig config(&context, /*verifyAfterParse=*/false);
    OwningOpRef<ModuleOp> design = parseSourceString<ModuleOp>(text, config);
    if (!design)
      return testing::AssertionFailure()
             << "does not read: " << llvm::join(takeDiagnostics(), "\n") << "\n"
             << text;
    ++counts.hierarchies;

    // The answer for the instance of each module, from the one in the top on.
    SymbolTableCollection symbols;
    SmallVector<bool> accepted;
    Strings messages;
    for (size_t level : llvm::seq(modules.size())) {
      auto parent = design->lookupSymbol<HWModuleOp>(
          level == 0 ? StringRef("Top") : modules[level - 1].name);
      auto instance = *parent.getBodyBlock()->getOps<InstanceOp>().begin();
      accepted.push_back(succeeded(instance.verify()) &&
                         succeeded(instance.verifySymbolUses(symbols)));
      messages.push_back(llvm::join(takeDiagnostics(), "\n"));
      ++counts.instances;
      counts.accepted += accepted.back();
    }

    // The top declares what elaboration gives, and is refused where that has
    // no valid width or size.
    bool valid = llvm::all_of(modules.front().ports, [&](const Port &port) {
      return succeeded(Elaborator(top).elaborate(port.type));
    });
    if (accepted.front() != valid)
      return testing::AssertionFailure()
             << "the verifier " << (accepted.front() ? "accepts" : "refuses")
             << " the instance in Top, which elaboration "
             << (valid ? "accepts" : "refuses") << "\n"
             << messages.front() << "\n"
             << text;

    // Where an instance below is accepted, what its module declares must be
    // what the child has, for the values that the top gives and for others.
    Environment environment = top;
    for (size_t level : llvm::seq(modules.size() - 1)) {
      const Module &module = modules[level], &child = modules[level + 1];
      if (module.declaresResolved && !accepted[level + 1])
        return testing::AssertionFailure()
               << "the verifier refuses the instance of " << child.name
               << " in " << module.name
               << ", which declares the ports as they resolve:\n"
               << messages[level + 1] << "\n"
               << text;
      SmallVector<Environment> samples = {environment};
      for (int i = 0; i < kNumSamples; ++i)
        samples.push_back(generator.drawEnvironment(module));
      for (auto [sample, values] : llvm::enumerate(samples)) {
        Elaborator parent(values);
        Environment childValues;
        for (auto [param, value] : llvm::zip(child.params, module.values))
          childValues[param.name] = *parent.evaluate(value);
        if (sample == 0)
          environment = childValues;
        if (!accepted[level + 1])
          continue;
        Elaborator elaborator(childValues);
        for (const Port &port : child.ports) {
          FailureOr<Type> declared =
              parent.elaborate(findPort(module, port.name).type);
          FailureOr<Type> actual = elaborator.elaborate(port.type);
          if (succeeded(declared) != succeeded(actual) ||
              (succeeded(declared) && *declared != *actual))
            return testing::AssertionFailure()
                   << "the verifier accepts the instance of " << child.name
                   << " in " << module.name << ", but with " << describe(values)
                   << " its port " << port.name << " elaborates to "
                   << describe(actual) << " where " << describe(declared)
                   << " is declared\n"
                   << text;
        }
      }
    }
    return testing::AssertionSuccess();
  }

private:
  static const Port &findPort(const Module &module, StringRef name) {
    return *llvm::find_if(module.ports,
                          [&](const Port &port) { return port.name == name; });
  }

  static std::string describe(FailureOr<Type> type) {
    return succeeded(type) ? str(*type) : "no valid type";
  }

  static std::string describe(const Environment &environment) {
    SmallVector<std::string> values;
    for (const auto &entry : environment)
      values.push_back(
          (entry.getKey() + " = " +
           str(IntegerAttr::get(entry.getValue().type, entry.getValue().bits)))
              .str());
    llvm::sort(values);
    return llvm::join(values, ", ");
  }

  static std::string printValue(Attribute value) {
    std::string text;
    llvm::raw_string_ostream os(text);
    value.print(os, /*elideType=*/true);
    return text;
  }

  static std::string printPorts(const Module &module) {
    return llvm::join(
        llvm::map_range(module.ports,
                        [](const Port &port) {
                          return (port.isInOut ? "inout %" : "in %") +
                                 port.name + " : " + str(port.type);
                        }),
        ", ");
  }

  static std::string printInstance(const Module &child,
                                   ArrayRef<std::string> values,
                                   const Module &ports) {
    std::string params;
    for (auto [param, value] : llvm::zip(child.params, values))
      params += (params.empty() ? "" : ", ") + param.name + ": " +
                str(param.type) + " = " + value;
    std::string operands =
        llvm::join(llvm::map_range(child.ports,
                                   [&](const Port &port) {
                                     Type type =
                                         findPort(ports, port.name).type;
                                     if (port.isInOut)
                                       type = InOutType::get(type);
                                     return port.name + ": %" + port.name +
                                            ": " + str(type);
                                   }),
                   ", ");
    return "  hw.instance \"u\" @" + child.name + "<" + params + ">(" +
           operands + ") -> ()\n";
  }

  std::string printDesign(ArrayRef<Module> modules, const Environment &top) {
    std::string text;
    for (auto [level, module] : llvm::enumerate(modules)) {
      std::string params = llvm::join(
          llvm::map_range(module.params,
                          [](const Param &param) {
                            return param.name + ": " + str(param.type);
                          }),
          ", ");
      bool isLeaf = level + 1 == modules.size();
      text += (isLeaf ? "hw.module.extern @" : "hw.module @") + module.name +
              "<" + params + ">(" + printPorts(module) + ")";
      if (!isLeaf)
        text += " {\n" +
                printInstance(modules[level + 1],
                              llvm::map_to_vector(module.values, printValue),
                              module) +
                "}";
      text += "\n";
    }

    // The top declares the types that elaboration gives, or any type where
    // there is none.
    Module topModule{"Top", {}, {}, {}};
    for (const Port &port : modules.front().ports) {
      FailureOr<Type> type = Elaborator(top).elaborate(port.type);
      topModule.ports.push_back(
          {port.name, succeeded(type) ? *type : IntegerType::get(&context, 1),
           port.isInOut});
    }
    SmallVector<std::string> values;
    for (const Param &param : modules.front().params) {
      const Number &number = top.at(param.name);
      values.push_back(printValue(IntegerAttr::get(number.type, number.bits)));
    }
    return text + "hw.module @Top(" + printPorts(topModule) + ") {\n" +
           printInstance(modules.front(), values, topModule) + "}\n";
  }
};

} // namespace

TEST_F(ParamHierarchyTest, InstancesAgreeWithElaboration) {
  Counts counts;
  uint64_t numFailed = 0;
  std::string firstFailure;
  for (uint64_t seed : SeedRange(kDefaultNumSeeds).seeds()) {
    testing::AssertionResult result = checkSeed(seed, counts);
    takeDiagnostics();
    if (result)
      continue;
    if (numFailed++ == 0)
      firstFailure =
          "SARNIC_SEED=" + std::to_string(seed) + ": " + result.message();
  }
  EXPECT_EQ(numFailed, 0u) << "hierarchies fail of " << counts.hierarchies
                           << ", which hold " << counts.instances
                           << " instances, " << counts.accepted
                           << " of them accepted. The first:\n"
                           << firstFailure;
}
