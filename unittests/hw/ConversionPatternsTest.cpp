/*
 * Checks how the types of a design are converted, either by rebuilding operations with
 * doTypeConversion or by rewriting module signatures in place. A test loads a design from text,
 * convert() picks the patterns and runs a full conversion, and the result is compared with the
 * expected text or, after a refusal, with the original. The type converter holds a small table of
 * mappings to one, several or no types. The rebuilding pattern records its match failures in the
 * fixture, so that a refusal without a diagnostic of its own can still be told by its reason.
 */
#include "sarnic/hw/ConversionPatterns.h"

#include "DesignTest.h"
#include "sarnic/hw/HWOps.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;
using namespace sarnic::test;

namespace {

/// A driver without assertions discards the reasons for match failures, so they
/// are caught on their way to it.
struct MatchFailureRecorder : RewriterBase::ForwardingListener {
  // The base class and the driver field take the current listener before setListener() replaces
  // it. Read any later, it would be the recorder itself, which would then forward to itself and
  // never be removed.
  MatchFailureRecorder(OpBuilder &builder, Strings &reasons)
      : ForwardingListener(builder.getListener()), builder(builder),
        driver(builder.getListener()), reasons(reasons) {
    builder.setListener(this);
  }
  // Without this the rewriter would keep a pointer to a local object that is gone once the pattern
  // returns.
  ~MatchFailureRecorder() override { builder.setListener(driver); }

  // Renders the reason into a local diagnostic that is not emitted, so it does not add to the
  // diagnostics that a test counts. It is not forwarded either, while other notifications reach
  // the driver through the base class.
  void notifyMatchFailure(Location loc,
                          function_ref<void(Diagnostic &)> explain) override {
    Diagnostic reason(loc, DiagnosticSeverity::Remark);
    explain(reason);
    reasons.push_back(reason.str());
  }

  OpBuilder &builder;
  OpBuilder::Listener *driver;
  Strings &reasons;
};

struct ConvertAnyOp : ConversionPattern {
  ConvertAnyOp(const TypeConverter &converter, MLIRContext *context,
               Strings &matchFailures)
      : ConversionPattern(converter, MatchAnyOpTypeTag(), 0, context),
        matchFailures(matchFailures) {}

  LogicalResult
  matchAndRewrite(Operation *op, ArrayRef<Value> operands,
                  ConversionPatternRewriter &rewriter) const override {
    MatchFailureRecorder recorder(rewriter, matchFailures);
    return doTypeConversion(op, operands, rewriter, typeConverter);
  }

  Strings &matchFailures;
};

// Replaces an output whose operands may have become no, one or several values. Joining the ranges
// in order keeps them in line with the converted ports: operands of types i16, i0 and i8 give 2, 0
// and 1 values, so three new operands.
struct FlattenOutput : OpConversionPattern<OutputOp> {
  using OpConversionPattern::OpConversionPattern;

  LogicalResult
  matchAndRewrite(OutputOp op, OneToNOpAdaptor adaptor,
                  ConversionPatternRewriter &rewriter) const override {
    SmallVector<Value> outputs;
    for (ValueRange values : adaptor.getOutputs())
      llvm::append_range(outputs, values);
    rewriter.replaceOpWithNewOp<OutputOp>(op, outputs);
    return success();
  }
};

struct ConversionPatternsTest : DesignTest {
  ConversionPatternsTest() {
    // The converter tries the latest conversion first, so the identity must be registered before
    // the others. It then catches just the types that they leave alone, which makes those legal.
    converter.addConversion([](Type type) { return type; });
    map("i8", {"i32"});
    map("!hw.inout<i8>", {"!hw.inout<i32>"});
    map("i16", {"i4", "i12"});
    map("!hw.inout<i16>", {"!hw.inout<i4>", "!hw.inout<i12>"});
    // An empty list is a successful conversion to nothing, so a port of type i0 disappears.
    map("i0", {});
    map("!hw.inout<i2>", {"i2"});
    map("!hw.array<2xi8>", {"i64"});
    map("!hw.array<2xi4>", {"i4", "i4"});
    map("!hw.array<2xi1>", {});
    map("!hw.array<2xi2>", {"!hw.array<2xi3>"});
    map("!hw.inout<!hw.array<2xi2>>", {"!hw.inout<!hw.array<2xi3>>"});
    // A null type is a definite failure: the converter does not go on to the identity, so f32 is
    // never legal.
    converter.addConversion([](Float32Type) { return Type(); });
  }

  // Registers a conversion of exactly one type. The lambda outlives this call and copies the
  // vector, but the strings still refer to the caller's characters, which must live as long as the
  // converter, as literals do.
  void map(StringRef from, const std::vector<StringRef> &to) {
    converter.addConversion([=, this](Type type, SmallVectorImpl<Type> &results)
                                -> std::optional<LogicalResult> {
      // Unlike a failure, an absent result lets the converter try the conversions registered
      // earlier.
      if (type != parseType(from))
        return std::nullopt;
      for (StringRef text : to)
        results.push_back(parseType(text));
      return success();
    });
  }

  // The converter's own check covers operand and result types. Block arguments, types inside
  // attributes and module signatures are added here, since one left over there would otherwise
  // pass as converted. The walk also enters composite types, so () -> i16 is illegal because of
  // its i16.
  bool isLegal(Operation *op) {
    bool legal = converter.isLegal(op);
    for (Region &region : op->getRegions())
      legal &= converter.isLegal(&region);
    op->getAttrDictionary().walk(
        [&](Type type) { legal &= converter.isLegal(type); });
    if (auto module = dyn_cast<HWModuleLike>(op))
      legal &= converter.isSignatureLegal(getModuleType(module));
    return legal;
  }

  /// Converts the design with `doTypeConversion`, or its modules in place.
  bool convert(bool inPlace) {
    RewritePatternSet patterns(&context);
    if (inPlace) {
      for (StringRef name : {"hw.module", "hw.module.extern"})
        populateHWModuleLikeTypeConversionPattern(name, patterns, converter);
      patterns.add<FlattenOutput>(converter, &context);
    } else {
      patterns.add<ConvertAnyOp>(converter, &context, matchFailures);
    }
    ConversionTarget target(context);
    // A full conversion fails if any operation stays illegal. No operation gets a legality of its
    // own here, so isLegal() decides for all of them.
    target.markUnknownOpDynamicallyLegal(
        [&](Operation *op) { return isLegal(op); });
    ConversionConfig config;
    config.allowPatternRollback = allowRollback;
    return succeeded(
        applyFullConversion(*design, target, std::move(patterns), config));
  }

  /// Expects that the conversion of `text` fails and leaves it as it was, with
  /// `error` before the driver's own, if it is given.
  void expectRefusal(StringRef text, bool inPlace, StringRef error = "") {
    SCOPED_TRACE(text.str());
    ASSERT_TRUE(load(text));
    // Reasons left from an earlier case could otherwise satisfy the caller's search.
    matchFailures.clear();
    EXPECT_FALSE(convert(inPlace));
    Strings diagnostics = takeDiagnostics();
    EXPECT_EQ(diagnostics.size(), error.empty() ? 1u : 2u);
    if (!error.empty() && !diagnostics.empty())
      EXPECT_EQ(diagnostics.front(), error.str());
    expectDesign(text);
  }

  TypeConverter converter;
  bool allowRollback = true;
  Strings matchFailures;
};

/// Runs with a driver that rolls back, and with one that does not.
struct EitherDriverTest : ConversionPatternsTest,
                          testing::WithParamInterface<bool> {
  EitherDriverTest() { allowRollback = GetParam(); }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(ConversionPatterns, EitherDriverTest, testing::Bool());

TEST_P(EitherDriverTest, AnyOperationIsRebuilt) {
  // Input and expectation differ in !t alone. The design has uses before their definition (%v
  // takes %u, and %u takes itself), block arguments with a successor, inner symbols, and types
  // that occur in attributes, one of them nested in a function type.
  auto withType = [](StringRef type) {
    return ("!t = " + type + R"(
      hw.module.extern @Leaf(in %a : !t, out y : !t,
          inout %io : !t {hw.exportPort = #hw<innerSym@io>})
      hw.module @Top(inout %io : !t, out y : !t) {
        %v = hw.instance "v" @Leaf(a: %u: !t, io: %io: !hw.inout<!t>) -> (y: !t)
        %u = hw.instance "u" sym @u @Leaf(a: %u: !t, io: %io: !hw.inout<!t>)
            -> (y: !t) {doNotPrint, plain = !t, function = (!t) -> i1}
        hw.output %v : !t
      }
      hw.hierpath @path [@Top::@u, @Leaf::@io]
      func.func @blocks(%a : !t) -> !t {
        "test.jump"(%a)[^next] : (!t) -> ()
      ^next(%b : !t):
        return %b : !t
      })")
        .str();
  };
  ASSERT_TRUE(load(withType("i8")));
  ASSERT_TRUE(convert(/*inPlace=*/false));
  expectDesign(withType("i32"));
}

TEST_P(EitherDriverTest, RebuildingIsRefused) {
  const char *lostInOut = "cannot convert port 'a': an inout port must "
                          "convert to inout types, but '!hw.inout<i2>' "
                          "converts to 'i2'";
  // The pair (i0, i16) shows why counting results is not enough: i0 becomes nothing and i16
  // becomes i4 and i12, so two results would again be two. The f32 block arguments cover an entry
  // block and a later one.
  for (auto [text, error] :
       std::initializer_list<std::pair<const char *, const char *>>{
           {R"("test.op"() {type = f32} : () -> ())", ""},
           {R"("test.op"() {type = () -> i16} : () -> ())", ""},
           {R"(%0 = "test.op"() : () -> i16)", ""},
           // The number of results would stay, but not their meaning.
           {R"(%0:2 = "test.op"() : () -> (i0, i16))", ""},
           {R"("test.op"() ({^entry(%a : f32): "test.end"() : () -> ()})
                  : () -> ())",
            ""},
           {R"("test.op"() ({"test.end"() : () -> ()
                               ^next(%a : f32): "test.end"() : () -> ()})
                  : () -> ())",
            ""},
           {"hw.module.extern @M(in %a : i16)", ""},
           {"hw.module @M(inout %a : i2) {}", lostInOut},
       }) {
    expectRefusal(text, /*inPlace=*/false, error);
    if (StringRef(error).empty())
      EXPECT_TRUE(llvm::is_contained(matchFailures, "type conversion failed"))
          << text;
  }
}

TEST_P(EitherDriverTest, AttributesAndLocationsFollowTheirPort) {
  std::string before = R"((
      in %gone : i0 {x.gone} loc("gone"),
      out y : i16 {hw.exportPort = #hw<innerSym@y>, x.y} loc("y"),
      in %a : i16 {hw.exportPort = #hw<innerSym@a>} loc("a"),
      out none : i0 loc("none"), inout %io : i16 {x.io} loc("io"),
      in %b : i8 {hw.exportPort = #hw<innerSym@b>} loc("b"),
      out z : i8 {x.z} loc("z")))";
  // The i0 ports vanish with their attributes, and the i16 ports split in two. Both parts of a
  // split port get its other attributes, but the inner symbol stays on the first, since two
  // definitions of one symbol would clash.
  std::string after = R"((
      out y : i4 {hw.exportPort = #hw<innerSym@y>, x.y}, out y : i12 {x.y},
      in %a : i4 {hw.exportPort = #hw<innerSym@a>}, in %a1 "a" : i12,
      inout %io : i4 {x.io}, inout %io1 "io" : i12 {x.io},
      in %b : i32 {hw.exportPort = #hw<innerSym@b>}, out z : i32 {x.z}))";
  ASSERT_TRUE(load("hw.module.extern @E" + before + "hw.module @M" + before +
                   "{ hw.output %a, %gone, %b : i16, i0, i8 }"));
  ASSERT_TRUE(convert(/*inPlace=*/true));
  expectDesign("hw.module.extern @E" + after + "hw.module @M" + after +
               "{ hw.output %a, %a1, %b : i4, i12, i32 }");
  for (StringRef module : {"E", "M"})
    EXPECT_EQ(locNames(lookup(module).getAllPortLocs()), "y y a a io io b z");
}

TEST_P(EitherDriverTest, SignatureIsRefused) {
  // The convertible i8 port comes first, so these cases also check that nothing of a partly
  // converted signature remains.
  for (auto [text, error] :
       std::initializer_list<std::pair<const char *, const char *>>{
           {"hw.module @M(in %a : i8, in %b : f32) {}", ""},
           {"hw.module.extern @M(in %a : i8, out y : f32)", ""},
           {"hw.module @M(in %a : i8, inout %b : i2) {}",
            "cannot convert port 'b': an inout port must convert to inout "
            "types, but '!hw.inout<i2>' converts to 'i2'"},
       })
    expectRefusal(text, /*inPlace=*/true, error);
}

// The module and its output have patterns but test.sink has none, so its i16 operand makes the
// conversion fail when the signature may already be rewritten. That needs rollback, which the
// plain fixture leaves on.
TEST_F(ConversionPatternsTest, LaterFailureRestoresTheSignature) {
  expectRefusal(R"(
    hw.module @M(in %gone : i0 loc("gone"), out y : i16 loc("y"),
                 in %a : i16 {hw.exportPort = #hw<innerSym@a>} loc("a")) {
      "test.sink"(%a) : (i16) -> ()
      hw.output %a : i16
    })",
                /*inPlace=*/true);
  EXPECT_EQ(locNames(lookup("M").getAllPortLocs()), "gone y a");
}

TEST_P(EitherDriverTest, InnerSymbolsKeepTheirFieldOrRefuse) {
  struct Case {
    const char *type;
    bool inPlace;
    /// Empty if the conversion succeeds.
    const char *error;
  };
  // Ends inside the type, so that a case supplies the element width and the rest of the message.
  const char *hi = "inner symbol 'hi' on field 2 of '!hw.array<2xi";
  // In an array of two, field 0 is the whole and fields 1 and 2 are the elements. An array of two
  // i3 still has a field 2, while i64 has none and two separate i4 have no common type to hold it.
  const Case cases[] = {
      {"!hw.array<2xi2>", true, ""},
      {"!hw.array<2xi2>", false, ""},
      {"!hw.array<2xi8>", true, "8>' has no place in the converted type 'i64'"},
      {"!hw.array<2xi8>", false,
       "8>' has no place in the converted type 'i64'"},
      {"!hw.array<2xi4>", true,
       "4>' has no place in the converted types 'i4', 'i4'"},
      {"!hw.array<2xi1>", true, ""},
  };
  for (const Case &test : cases) {
    // Only the element type that keeps its fields is converted as an inout.
    bool keepsFields = StringRef(test.type) == "!hw.array<2xi2>";
    for (StringRef form : {"in %a : ", "out a : ", "inout %a : "}) {
      if (form.starts_with("inout") && !keepsFields)
        continue;
      std::string text = R"(hw.module.extern @M()" + form.str() + test.type +
                         R"( {hw.exportPort = #hw<innerSym[<@whole,0,public>,
                             <@hi,2,public>]>} loc("a")))";
      SCOPED_TRACE(text);
      ASSERT_TRUE(load(text));
      // The 2xi1 row has an empty error too but must fail. It converts to nothing, so the symbol
      // on field 0 is the first to lose its place, and its message is put together below.
      bool converts = StringRef(test.error).empty() &&
                      StringRef(test.type) != "!hw.array<2xi1>";
      EXPECT_EQ(convert(test.inPlace), converts);
      Strings diagnostics = takeDiagnostics();
      if (converts) {
        EXPECT_EQ(diagnostics, Strings());
        EXPECT_EQ(str(lookup("M").getPort(0).getSym()),
                  "#hw<innerSym[<@whole,0,public>, <@hi,2,public>]>");
        continue;
      }
      ASSERT_FALSE(diagnostics.empty());
      EXPECT_EQ(diagnostics.front(),
                "cannot convert port 'a': " +
                    (StringRef(test.error).empty()
                         ? "inner symbol 'whole' on field 0 of "
                           "'!hw.array<2xi1>' has no place in no converted "
                           "type"
                         : std::string(hi) + test.error));
      expectDesign(text);
    }
  }

  // A value whose inner symbol names its fields is checked alike. A driver that
  // does not roll back takes no failure after the module has been converted.
  auto withType = [](StringRef type) {
    return ("hw.module @W(in %a : " + type + R"(, out y : )" + type + R"() {
      %w = hw.wire %a sym [<@hi,2,public>] : )" +
            type + R"(
      hw.output %w : )" +
            type + "\n}")
        .str();
  };
  ASSERT_TRUE(load(withType("!hw.array<2xi2>")));
  ASSERT_TRUE(convert(/*inPlace=*/false));
  expectDesign(withType("!hw.array<2xi3>"));
  if (!allowRollback)
    return;
  ASSERT_TRUE(load(withType("!hw.array<2xi8>")));
  EXPECT_FALSE(convert(/*inPlace=*/false));
  EXPECT_EQ(takeDiagnostics().front(),
            std::string("cannot convert result 0: ") + hi +
                "8>' has no place in the converted type 'i64'");
  expectDesign(withType("!hw.array<2xi8>"));
}
