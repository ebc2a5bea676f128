/*
 * Checks the function-style signature syntax in both directions, using an operation that stores
 * what it parses as attributes and prints a signature back. Parsing is compared attribute by
 * attribute, printing by the text that follows the operation's name. When its own signature is
 * empty, the operation prints the ports of the module or function that precedes it, which is how
 * module ports reach the printer here. The last test covers locations, whose printing depends on
 * flags and on aliases.
 */
#include "DesignTest.h"
#include "mlir/IR/AsmState.h"
#include "llvm/Support/CommandLine.h"

using namespace mlir;
using namespace sarnic::hw;
using namespace sarnic::test;

namespace {

/// Tests the function-style signature.
class SignatureTest : public DesignTest {
protected:
  /// Returns what the signature operation of `text` prints.
  std::string printSignature(StringRef text) {
    // Text that fails to parse yields an empty string, so the comparison in the caller fails
    // instead of dereferencing a null module.
    auto parsed = parseDesign(text);
    std::string printed = parsed ? print(*parsed) : "";
    // The first split drops a preceding module along with the name, the second cuts at the line
    // end. The result is copied because the pieces point into the local `printed`.
    return StringRef(printed)
        .split(SignatureOp::getOperationName())
        .second.split('\n')
        .first.str();
  }
};

} // namespace

TEST_F(SignatureTest, Parsing) {
  // The line break in the literal matters: a missing location defaults to where the name starts,
  // so `%0` gets 1:42 and "y y", on the second line, gets 2:5. A numeric name such as `%0` is
  // stored as an empty one.
  Operation *op = add(R"(test.signature(%a: i1 {test.a} loc("a"), %0: i2)
-> ("y y": i3, z: i4 {test.z} loc("z")))");
  const std::pair<const char *, const char *> expected[] = {
      {"type", "(i1, i2) -> (i3, i4)"},
      {"attrs", "[{test.a}, {}, {}, {test.z}]"},
      {"argNames", R"(["a", ""])"},
      {"argLocs", R"([loc("a"), loc("":1:42)])"},
      {"resultNames", R"(["y y", "z"])"},
      {"resultLocs", R"([loc("":2:5), loc("z")])"}};
  for (auto [key, value] : expected)
    EXPECT_EQ(op->getAttr(key), parseAttr(value)) << str(op->getAttr(key));

  // Result names are keywords or strings, so an SSA-style `%y` is refused.
  EXPECT_FALSE(parseDesign("test.signature() -> (%y: i1)"));
  EXPECT_EQ(takeDiagnostics(), Strings{"custom op 'test.signature' expected "
                                       "valid keyword or string"});
}

TEST_F(SignatureTest, Printing) {
  // Inputs are printed before results whatever their order in the module, and an inout port
  // appears as an input of type `!hw.inout`. The port name "a b" is no valid SSA name, so it
  // prints as `%a_b`, and `renamed` records that the two differ.
  const std::pair<const char *, const char *> cases[] = {
      {"test.signature() {variadic}", "(...)"},
      {R"(test.signature(%a: i1, %0: i2) -> ("y y": i3) {variadic})",
       R"((%a: i1, i2, ...) -> ("y y": i3))"},
      {R"(hw.module @M(out y : i1 {test.y}, in %a : i1, inout %b : i2 {test.b}) {
            hw.output %a : i1
          }
          test.signature())",
       "(%a: i1, %b: !hw.inout<i2> {test.b}) -> (y: i1 {test.y})"},
      {R"(hw.module @M(in %a "a b" : i1) {} test.signature())",
       "(%a_b: i1) renamed"},
      {R"(func.func private @f(i1 {test.a}, i2) -> (i3 {test.y})
              attributes {argNames = ["a"]}
          test.signature())",
       R"((%a: i1 {test.a}, i2) -> ("": i3 {test.y}))"},
  };
  for (auto [text, expected] : cases)
    EXPECT_EQ(printSignature(text), expected);

  // Named after its location, the argument may take the SSA name of a number
  // that is also its port's name, which would read back as no name.
  auto parsed = parseDesign(
      R"(hw.module @M(in %a "0" : i1 loc("")) {} test.signature())");
  ASSERT_TRUE(parsed);
  std::string printed;
  llvm::raw_string_ostream os(printed);
  parsed->print(os, OpPrintingFlags().printNameLocAsPrefix());
  EXPECT_TRUE(StringRef(printed).contains("test.signature(%0: i1) renamed"))
      << printed;
}

/// Returns the aliases of locations that `text` defines and never uses.
static Strings getUnusedLocAliases(StringRef text) {
  SmallVector<StringRef> lines;
  text.split(lines, '\n');
  Strings unused;
  for (StringRef line : lines) {
    // A definition starts its line with the alias, followed by a space.
    if (!line.starts_with("#loc"))
      continue;
    std::string alias = line.split(' ').first.str();
    // A use is followed by one of these closing characters or a comma. Requiring one keeps the
    // definition from counting as a use, and `#loc1` from matching inside `#loc12`.
    if (!llvm::any_of(StringRef(")],"),
                      [&](char next) { return text.contains(alias + next); }))
      unused.push_back(alias);
  }
  return unused;
}

TEST_F(SignatureTest, LocationsPrintWheneverThePrinterAsks) {
  auto parsed = parseDesign(R"(
    hw.module @B(in %a : i1 loc("a"), out y : i1 loc("y")) {
      hw.output %a : i1
    } loc("B")
    hw.module.extern @M(out y : i1 loc("y"), in %a : i1 loc(unknown),
                        in %b : i1 loc("b")) loc("M")
    test.signature() loc("op"))");
  ASSERT_TRUE(parsed);
  // The lookup below finds the option only once the printer's options are registered.
  registerAsmPrinterCLOptions();
  llvm::cl::Option *debugInfo =
      llvm::cl::getRegisteredOptions().lookup("mlir-print-debuginfo");

  // The process-wide option may say otherwise than the printer's flags, which
  // alone decide. MLIR gives a location that it is handed while it gathers
  // aliases an alias, and prints that whether or not the location is printed.
  const struct {
    bool processWide, printer, localScope;
  } cases[] = {{true, true, true},   {true, true, false},
               {false, true, true},  {false, true, false},
               {true, false, false}, {false, false, false}};
  for (auto [processWide, printer, localScope] : cases) {
    SCOPED_TRACE(testing::Message() << processWide << printer << localScope);
    // The option has to be set before `OpPrintingFlags()` is constructed, since that constructor
    // takes its defaults from the command-line options.
    if (processWide)
      debugInfo->addOccurrence(0, debugInfo->ArgStr, "true");
    std::string printed;
    llvm::raw_string_ostream os(printed);
    parsed->print(os, OpPrintingFlags().enableDebugInfo(printer).useLocalScope(
                          localScope));
    // Back to the default, so that the cases with `processWide` false start with the option off.
    debugInfo->reset();

    EXPECT_EQ(getUnusedLocAliases(printed), Strings()) << printed;
    if (!printer) {
      EXPECT_FALSE(StringRef(printed).contains("loc")) << printed;
      continue;
    }
    // The unknown location of `%a` in `@M` is left out. Fragments for whole operations stop at
    // `loc(` because an alias or the location itself may follow, depending on the scope.
    for (StringRef line :
         {R"(hw.module @B(in %a : i1 loc("a"), out y : i1 loc("y")) {)",
          R"(hw.module.extern @M(out y : i1 loc("y"), in %a : i1, )"
          R"(in %b : i1 loc("b")) loc()",
          R"(test.signature(%a: i1, %b: i1 loc("b")) -> (y: i1 loc("y")) )"
          R"(loc()"})
      EXPECT_TRUE(StringRef(printed).contains(line)) << printed;
  }
}
