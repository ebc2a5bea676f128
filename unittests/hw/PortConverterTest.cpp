/*
 * Runs PortConverterImpl on small designs written as text and checks the rewritten modules,
 * instances, symbols, locations and diagnostics. The conversions drop, split or retype a port: the
 * build methods change the module and record the new ports, whose indices the map methods then use
 * at the instances. A test loads a design, calls `convert` with port names and compares the
 * outcome with a second text. The instance graph is made by the first `convert` and kept, so
 * loading another design calls for a reset.
 */
#include "sarnic/hw/PortConverter.h"

#include "DesignTest.h"
#include "sarnic/hw/HWInstanceGraph.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;
using namespace sarnic::test;

namespace {

/// Removes a port, and connects nothing in its place.
struct Drop : PortConversion {
  using PortConversion::PortConversion;

  // Fails for a port called `noInit`, that is, only after the conversion object has been built.
  // `ByName::build` offers the earlier point of failure with `noBuild`.
  LogicalResult init() override { return failure(origPort.name == "noInit"); }
  void buildInputSignals() override {}
  void buildOutputSignals() override {}
  void mapInputSignals(OpBuilder &, Operation *, Value,
                       SmallVectorImpl<Value> &, ArrayRef<Backedge>) override {}
  void mapOutputSignals(OpBuilder &, Operation *, Value,
                        SmallVectorImpl<Value> &, ArrayRef<Backedge>) override {
  }
};

/// Replaces a port by two of its type, between `test.split` at the driving
/// end and `test.join` at the other.
struct Split : PortConversion {
  using PortConversion::PortConversion;

  // `inputs` must not be empty: its first value gives the location and the type of all results.
  // Splitting an i8 thus yields two i8, and joining them one.
  static ResultRange create(OpBuilder &builder, StringRef name,
                            ValueRange inputs, unsigned numResults) {
    SmallVector<Type> types(numResults, inputs[0].getType());
    return builder
        .create(inputs[0].getLoc(), builder.getStringAttr(name), inputs, types)
        ->getResults();
  }
  static ResultRange split(OpBuilder builder, Value whole) {
    return create(builder, "test.split", whole, 2);
  }
  static Value join(OpBuilder builder, Value first, Value second) {
    return create(builder, "test.join", {first, second}, 1)[0];
  }

  void buildInputSignals() override {
    Value first = converter.createNewInput(origPort, "_0", origPort.type, low);
    Value second =
        converter.createNewInput(origPort, "_1", origPort.type, high);
    // An external module has no body block and only gets the new ports. With a body, the join
    // takes over every use of the old argument, as the converter reports an argument still in use.
    if (bodyBlock)
      bodyBlock->getArgument(origPort.argNum)
          .replaceAllUsesWith(
              join(OpBuilder::atBlockBegin(bodyBlock), first, second));
  }

  void buildOutputSignals() override {
    // Without a body both halves stay null. `createNewOutput` is still called, because `low` and
    // `high` have to be set for the instances.
    SmallVector<Value> halves(2);
    // `argNum` of an output counts among the outputs alone, so it picks the terminator operand
    // that drives the old port: with outputs y and z, 0 for y and 1 for z.
    if (bodyBlock)
      halves = split(OpBuilder::atBlockTerminator(bodyBlock),
                     bodyBlock->getTerminator()->getOperand(origPort.argNum));
    converter.createNewOutput(origPort, "_0", origPort.type, halves[0], low);
    converter.createNewOutput(origPort, "_1", origPort.type, halves[1], high);
  }

  void mapInputSignals(OpBuilder &builder, Operation *, Value oldValue,
                       SmallVectorImpl<Value> &newOperands,
                       ArrayRef<Backedge>) override {
    ResultRange halves = split(builder, oldValue);
    newOperands[low.argNum] = halves[0];
    newOperands[high.argNum] = halves[1];
  }

  void mapOutputSignals(OpBuilder &builder, Operation *, Value oldValue,
                        SmallVectorImpl<Value> &,
                        ArrayRef<Backedge> newResults) override {
    // The old result gives way to a join of backedges, values that can be used before the results
    // they are for exist. This lets an instance feed its own inputs while it is being replaced.
    oldValue.replaceAllUsesWith(
        join(builder, newResults[low.argNum], newResults[high.argNum]));
  }

  // Set by the build method for the port's direction and read by the map method for the same
  // direction, so building has to come first.
  PortInfo low;
  PortInfo high;
};

/// Splits a port, but gives an instance only the first of its new operands.
struct SplitForgettingAnOperand : Split {
  using Split::Split;

  void mapInputSignals(OpBuilder &builder, Operation *instance, Value oldValue,
                       SmallVectorImpl<Value> &newOperands,
                       ArrayRef<Backedge> newResults) override {
    Split::mapInputSignals(builder, instance, oldValue, newOperands,
                           newResults);
    newOperands[high.argNum] = {};
  }
};

/// Replaces an input by one of the type in its attribute `test.to`, behind a
/// `test.cast` at either end.
struct Retype : PortConversion {
  using PortConversion::PortConversion;

  Type getNewType() {
    return cast<TypeAttr>(origPort.attrs.get("test.to")).getValue();
  }
  static Value cast(OpBuilder builder, Value value, Type type) {
    return builder
        .create(value.getLoc(), builder.getStringAttr("test.cast"), value, type)
        ->getResult(0);
  }

  void buildInputSignals() override {
    Value argument =
        converter.createNewInput(origPort, "", getNewType(), newPort);
    if (bodyBlock)
      bodyBlock->getArgument(origPort.argNum)
          .replaceAllUsesWith(cast(OpBuilder::atBlockBegin(bodyBlock), argument,
                                   origPort.type));
  }
  void buildOutputSignals() override {}

  void mapInputSignals(OpBuilder &builder, Operation *, Value oldValue,
                       SmallVectorImpl<Value> &newOperands,
                       ArrayRef<Backedge>) override {
    newOperands[newPort.argNum] = cast(builder, oldValue, getNewType());
  }
  void mapOutputSignals(OpBuilder &, Operation *, Value,
                        SmallVectorImpl<Value> &, ArrayRef<Backedge>) override {
  }

  PortInfo newPort;
};

/// Applies `Conversion` to the ports of the given names.
template <typename Conversion>
struct ByName : PortConversionBuilder {
  ByName(PortConverterImpl &converter, Strings names)
      : PortConversionBuilder(converter), names(std::move(names)) {}

  // A port that is not listed goes to the base class and is expected to come out unchanged. This
  // is decided before the check for `noBuild`, so `convert<Drop>({})` succeeds on a module with
  // such a port.
  FailureOr<std::unique_ptr<PortConversion>> build(PortInfo port) override {
    if (!llvm::is_contained(names, port.name.getValue()))
      return PortConversionBuilder::build(port);
    if (port.name == "noBuild")
      return failure();
    return {std::make_unique<Conversion>(converter, port)};
  }

  Strings names;
};

struct PortConverterTest : DesignTest {
  /// Converts `ports` of `module`. All calls share one graph.
  template <typename Conversion>
  bool convert(Strings ports, StringRef module = "M") {
    // The graph is built from the design loaded at this moment. Later calls reuse it, which checks
    // that a conversion keeps it up to date, but it knows nothing of a design loaded afterwards.
    if (!graph)
      graph.emplace(*design);
    PortConverterImpl converter(graph->lookup(lookup(module)));
    converter.conversionBuilder =
        std::make_unique<ByName<Conversion>>(converter, std::move(ports));
    return succeeded(converter.run());
  }

  std::optional<InstanceGraph> graph;
};

} // namespace

// The text mixes directions, but the new list has the inputs a_0, a_1, io, b, c first and then
// y_0, y_1, z. The symbol of a split port moves to its first half, while `x.lost` goes; untouched
// ports keep their attributes. On the instance, `x.kept` survives and `lost` does not.
TEST_F(PortConverterTest, SplitKeepsEverythingElse) {
  ASSERT_TRUE(load(R"(
    hw.module @M(
        out y : i8 {hw.exportPort = #hw<innerSym@py>} loc("y"),
        in %a : i8 {hw.exportPort = #hw<innerSym@pa>, x.lost} loc("a"),
        inout %io : i1 {hw.exportPort = #hw<innerSym@io>, x.kept} loc("io"),
        out z : i4 {hw.verilogName = "Z"} loc("z"), in %b : i4 loc("b"),
        inout %c : !hw.inout<i2> loc("c")) {
      "test.sink"(%io) : (!hw.inout<i1>) -> ()
      hw.output %a, %b : i8, i4
    }
    hw.module @Top(in %a : i8, inout %io : i1, in %b : i4, inout %c : i2,
                   out z : i4) {
      %y, %z = hw.instance "u" sym @u @M(a: %a: i8, io: %io: !hw.inout<i1>,
          b: %b: i4, c: %c: !hw.inout<i2>) -> (y: i8, z: i4)
          {doNotPrint, x.kept, lost} loc("u")
      "test.sink"(%y) : (i8) -> ()
      hw.output %z : i4
    }
    hw.hierpath @path [@Top::@u, @M::@io]
    hw.hierpath @pa [@Top::@u, @M::@pa]
    hw.hierpath @py [@Top::@u, @M::@py])"));
  ASSERT_TRUE(convert<Split>({"a", "y"}));
  expectDesign(R"(
    hw.module @M(
        in %a_0 : i8 {hw.exportPort = #hw<innerSym@pa>}, in %a_1 : i8,
        inout %io : i1 {hw.exportPort = #hw<innerSym@io>, x.kept}, in %b : i4,
        inout %c : !hw.inout<i2>,
        out y_0 : i8 {hw.exportPort = #hw<innerSym@py>}, out y_1 : i8,
        out z : i4 {hw.verilogName = "Z"}) {
      %a = "test.join"(%a_0, %a_1) : (i8, i8) -> i8
      "test.sink"(%io) : (!hw.inout<i1>) -> ()
      %y:2 = "test.split"(%a) : (i8) -> (i8, i8)
      hw.output %y#0, %y#1, %b : i8, i8, i4
    }
    hw.module @Top(in %a : i8, inout %io : i1, in %b : i4, inout %c : i2,
                   out z : i4) {
      %s:2 = "test.split"(%a) : (i8) -> (i8, i8)
      %y = "test.join"(%y_0, %y_1) : (i8, i8) -> i8
      %y_0, %y_1, %z = hw.instance "u" sym @u @M(a_0: %s#0: i8, a_1: %s#1: i8,
          io: %io: !hw.inout<i1>, b: %b: i4, c: %c: !hw.inout<i2>)
          -> (y_0: i8, y_1: i8, z: i4)
          {doNotPrint, x.kept}
      "test.sink"(%y) : (i8) -> ()
      hw.output %z : i4
    }
    hw.hierpath @path [@Top::@u, @M::@io]
    hw.hierpath @pa [@Top::@u, @M::@pa]
    hw.hierpath @py [@Top::@u, @M::@py])");
  EXPECT_EQ(locNames(lookup("M").getAllPortLocs()), "a a io b c y y z");
  // The instance is reached through the graph rather than the design, so this also checks that the
  // graph refers to the rebuilt instance.
  auto rebuilt = graph->lookup(lookup("M"))->uses().begin()->getInstance();
  EXPECT_EQ(str(rebuilt.getLoc()), R"(loc("u"))");
}

// Old results are also old operands of the same instance here. After y is split, z of u is result
// 2, so the split for b_0 and b_1 of u reads `%u#2`. Input b of v comes from a join of v's own new
// results, which is then split again.
TEST_F(PortConverterTest, FeedbackSurvivesTwoConversions) {
  ASSERT_TRUE(load(R"(
    hw.module.extern @M(in %a : i1 loc("a"), out y : i1 loc("y"),
                        in %b : i1 loc("b"), out z : i1 loc("z"))
    hw.module @Top() {
      %uy, %uz = hw.instance "u" @M(a: %uy: i1, b: %uz: i1) -> (y: i1, z: i1)
      %vy, %vz = hw.instance "v" @M(a: %uz: i1, b: %vy: i1) -> (y: i1, z: i1)
    })"));
  ASSERT_TRUE(convert<Split>({"y"}));
  ASSERT_TRUE(convert<Split>({"b"}));
  expectDesign(R"(
    hw.module.extern @M(in %a : i1, in %b_0 : i1, in %b_1 : i1,
                        out y_0 : i1, out y_1 : i1, out z : i1)
    hw.module @Top() {
      %uy = "test.join"(%u#0, %u#1) : (i1, i1) -> i1
      %ub:2 = "test.split"(%u#2) : (i1) -> (i1, i1)
      %u:3 = hw.instance "u" @M(a: %uy: i1, b_0: %ub#0: i1, b_1: %ub#1: i1)
          -> (y_0: i1, y_1: i1, z: i1)
      %vy = "test.join"(%v#0, %v#1) : (i1, i1) -> i1
      %vb:2 = "test.split"(%vy) : (i1) -> (i1, i1)
      %v:3 = hw.instance "v" @M(a: %u#2: i1, b_0: %vb#0: i1, b_1: %vb#1: i1)
          -> (y_0: i1, y_1: i1, z: i1)
    })");
  EXPECT_EQ(locNames(lookup("M").getAllPortLocs()), "a b b y y z");
}

// The body and the instance in it change in the same run. Argument a is used by the old instance,
// b by the `hw.output` operand for y, and the result y by the old instance's input b. These uses
// vanish with the ports, so `Drop` succeeds though it replaces nothing.
TEST_F(PortConverterTest, ModuleInstantiatesItself) {
  // The ports that go are in use, but only by each other.
  ASSERT_TRUE(load(R"(
    hw.module @M(in %a : i1, in %b : i1, in %io : !hw.inout<i1>,
                 out y : i1, out z : !hw.inout<i1>) {
      %y, %z = hw.instance "u" @M(a: %a: i1, b: %y: i1, io: %io: !hw.inout<i1>)
          -> (y: i1, z: !hw.inout<i1>)
      hw.output %b, %z : i1, !hw.inout<i1>
    })"));
  ASSERT_TRUE(convert<Drop>({"a", "b", "y"}));
  expectDesign(R"(
    hw.module @M(in %io : !hw.inout<i1>, out z : !hw.inout<i1>) {
      %z = hw.instance "u" @M(io: %io: !hw.inout<i1>) -> (z: !hw.inout<i1>)
      hw.output %z : !hw.inout<i1>
    })");
}

// The port types depend on W, which the instance sets to 8. The new results must be concrete from
// the start, because `Split::create` gives the join the type of its first input, and that join
// replaces a value of type i8.
TEST_F(PortConverterTest, ParametricResultsAreResolved) {
  ASSERT_TRUE(load(R"(
    !s = !hw.struct<f: !hw.int<#hw.param.decl.ref<"W">>>
    hw.module.extern @M<W: i32>(out y : !hw.int<#hw.param.decl.ref<"W">>,
                                out z : !s)
    hw.module @Top(out y : i8, out z : !hw.struct<f: i8>) {
      %y, %z = hw.instance "u" @M<W: i32 = 8>()
          -> (y: i8, z: !hw.struct<f: i8>)
      hw.output %y, %z : i8, !hw.struct<f: i8>
    })"));
  ASSERT_TRUE(convert<Split>({"y", "z"}));
  expectDesign(R"(
    !s = !hw.struct<f: !hw.int<#hw.param.decl.ref<"W">>>
    hw.module.extern @M<W: i32>(out y_0 : !hw.int<#hw.param.decl.ref<"W">>,
                                out y_1 : !hw.int<#hw.param.decl.ref<"W">>,
                                out z_0 : !s, out z_1 : !s)
    hw.module @Top(out y : i8, out z : !hw.struct<f: i8>) {
      %y = "test.join"(%u#0, %u#1) : (i8, i8) -> i8
      %z = "test.join"(%u#2, %u#3)
          : (!hw.struct<f: i8>, !hw.struct<f: i8>) -> !hw.struct<f: i8>
      %u:4 = hw.instance "u" @M<W: i32 = 8>()
          -> (y_0: i8, y_1: i8, z_0: !hw.struct<f: i8>, z_1: !hw.struct<f: i8>)
      hw.output %y, %z : i8, !hw.struct<f: i8>
    })");
}

// W is bound to N, a parameter of the module around the instance. The new results must therefore
// be arrays of size N: W means nothing in Top, and no number is known.
TEST_F(PortConverterTest, PassedOnParametersKeepTheTypesOfTheText) {
  ASSERT_TRUE(load(R"(
    !n = !hw.array<#hw.param.decl.ref<"N">xi1>
    hw.module.extern @M<W: i32>(out y : !hw.array<#hw.param.decl.ref<"W">xi1>)
    hw.module @Top<N: i32>(out y : !n) {
      %y = hw.instance "u" @M<W: i32 = #hw.param.decl.ref<"N">>() -> (y: !n)
      hw.output %y : !n
    })"));
  ASSERT_TRUE(convert<Split>({"y"}));
  expectDesign(R"(
    !n = !hw.array<#hw.param.decl.ref<"N">xi1>
    hw.module.extern @M<W: i32>(out y_0 : !hw.array<#hw.param.decl.ref<"W">xi1>,
                                out y_1 : !hw.array<#hw.param.decl.ref<"W">xi1>)
    hw.module @Top<N: i32>(out y : !n) {
      %y = "test.join"(%u#0, %u#1) : (!n, !n) -> !n
      %u:2 = hw.instance "u" @M<W: i32 = #hw.param.decl.ref<"N">>()
          -> (y_0: !n, y_1: !n)
      hw.output %y : !n
    })");
}

TEST_F(PortConverterTest, NothingChangesWithoutWorkOrOnRefusal) {
  const char *text = R"(
    hw.module.extern @M(out y : i1, in %noBuild : i1, in %noInit : i1)
    hw.module @Top(in %a : i1) {
      %y = hw.instance "u" @M(noBuild: %a: i1, noInit: %a: i1) -> (y: i1) {kept}
      "test.choice"() {inner_sym = #hw<innerSym@skipped>,
                       modules = ["M"]} : () -> ()
      "test.instance"() {inner_sym = #hw<innerSym@refused>,
                         modules = ["M"]} : () -> ()
    })";
  ASSERT_TRUE(load(text));
  EXPECT_TRUE(convert<Drop>({}));
  // Port y alone passes both steps, but the second name fails in `build` here and in `init` in the
  // next call. One failure refuses the whole run, without a diagnostic.
  EXPECT_FALSE(convert<Drop>({"y", "noBuild"}));
  EXPECT_FALSE(convert<Drop>({"y", "noInit"}));
  EXPECT_EQ(takeDiagnostics(), Strings());

  EXPECT_FALSE(convert<Drop>({"y"}));
  EXPECT_EQ(takeDiagnostics(),
            Strings{"This code only converts hw.instance instances - ask your "
                    "friendly neighborhood compiler engineers to implement "
                    "support for something like an hw::HWMutableInstanceLike "
                    "interface"});
  expectDesign(text);

  // Erasing the visited operation is allowed because `walk` goes in post-order by default. Each
  // erased operation takes the last record out of Top's node, so records and operations dwindle
  // together.
  design->walk([&](InstanceLikeOp op) {
    std::prev(graph->lookup(lookup("Top"))->instances().end())->erase();
    op.erase();
  });
  EXPECT_TRUE(convert<Drop>({"y"}));
}

// A symbol without a place is found before anything changes. A value left in use or unset is found
// only after the rewrite, which leaves a changed but valid design. The instance of Leaf inside M
// serves to check the graph after a failure.
TEST_F(PortConverterTest, SlipsOfAConversionAreErrors) {
  const char *text = R"(
    hw.module @M(in %a : i1 {hw.exportPort = #hw<innerSym@pa>}, in %b : i1,
        in %f : !hw.array<2xi1>
            {hw.exportPort = #hw<innerSym[<@pf,1,public>]>, test.to = i2},
        in %g : !hw.array<2xi1> {hw.exportPort = #hw<innerSym[<@pg,1,public>]>,
                                 test.to = !hw.array<2xi3>},
        out y : i2) {
      %y = "test.gate"(%a, %b, %f, %g)
          : (i1, i1, !hw.array<2xi1>, !hw.array<2xi1>) -> i2
      hw.instance "l" @Leaf(x: %b: i1) -> ()
      hw.output %y : i2
    }
    hw.module.extern @Leaf(in %x : i1)
    hw.module @Top(in %a : i1, in %f : !hw.array<2xi1>, out y : i2) {
      %y = hw.instance "u" sym @u @M(a: %a: i1, b: %a: i1,
          f: %f: !hw.array<2xi1>, g: %f: !hw.array<2xi1>) -> (y: i2)
      hw.output %y : i2
    }
    hw.hierpath @pa [@Top::@u, @M::@pa]
    hw.hierpath @pg [@Top::@u, @M::@pg])";
  struct Case {
    const char *slip;
    std::function<bool()> convert;
    /// Empty if the conversion succeeds.
    std::string error;
    /// Whether a failure leaves the design as it was.
    bool changesNothing;
  };
  // A symbol on the whole port, field 0, can move to the first new port, but one on field 1 needs
  // a single converted type with the same fields. For f, i2 has no field 1, and a split is refused
  // although both arrays have one. For g, both types are arrays of two, so field 1 stays valid.
  const Case cases[] = {
      {"a port with a symbol goes", [&] { return convert<Drop>({"a"}); },
       "cannot convert port 'a' of module 'M': inner symbol 'pa' on field 0 "
       "of 'i1' has no place in no converted type",
       true},
      {"a symbol on a field meets other fields",
       [&] { return convert<Retype>({"f"}); },
       "cannot convert port 'f' of module 'M': inner symbol 'pf' on field 1 "
       "of '!hw.array<2xi1>' has no place in the converted type 'i2'",
       true},
      {"a symbol on a field meets two ports",
       [&] { return convert<Split>({"f"}); },
       "cannot convert port 'f' of module 'M': inner symbol 'pf' on field 1 "
       "of '!hw.array<2xi1>' has no place in the converted types "
       "'!hw.array<2xi1>', '!hw.array<2xi1>'",
       true},
      {"a symbol on a field meets the same fields",
       [&] { return convert<Retype>({"g"}); }, "", false},
      {"the body argument stays in use", [&] { return convert<Drop>({"b"}); },
       "buildInputSignals of port 'b' of module 'M' left the old body "
       "argument in use",
       false},
      {"an instance result stays in use", [&] { return convert<Drop>({"y"}); },
       "mapOutputSignals of port 'y' of module 'M' left the old result of "
       "instance 'u' in use",
       false},
      {"an instance operand stays unset",
       [&] { return convert<SplitForgettingAnOperand>({"b"}); },
       "mapInputSignals of port 'b' of module 'M' gave instance 'u' no "
       "operand for port 'b_1'",
       false},
  };
  for (const Case &test : cases) {
    SCOPED_TRACE(test.slip);
    ASSERT_TRUE(load(text));
    // The graph still describes the design of the previous case; dropping it makes `convert` build
    // one for the design just loaded.
    graph.reset();
    EXPECT_EQ(test.convert(), test.error.empty());
    EXPECT_EQ(takeDiagnostics(),
              test.error.empty() ? Strings() : Strings{test.error});
    if (test.changesNothing) {
      // The comparison has to come before the conversion of Leaf, which changes the design. The
      // `verify` after that would fail if instance l had kept its single operand.
      expectDesign(text);
      // The graph has followed the body.
      EXPECT_TRUE(convert<Split>({"x"}, "Leaf"));
      EXPECT_TRUE(succeeded(verify(*design))) << str(*design);
      continue;
    }
    // What a conversion left undone stays visible, but the design verifies.
    EXPECT_TRUE(succeeded(verify(*design))) << str(*design);
    // A failure that gets this far leaves a cast where a value is missing, so the text holds one
    // exactly when an error is expected.
    EXPECT_EQ(str(*design).find("builtin.unrealized_conversion_cast") !=
                  std::string::npos,
              !test.error.empty());
    if (test.error.empty()) {
      // Port 3 is g, after a, b and f. Its symbol must still sit on field 1, and the path through
      // `@M::@pg` must still resolve.
      EXPECT_TRUE(succeeded(hw::detail::verifyInnerRefNamespace(*design)));
      EXPECT_EQ(str(lookup("M").getPort(3).getSym()),
                "#hw<innerSym[<@pg,1,public>]>");
    }
  }
}

// Inside `hw.triggered` a value must be defined before its use, unlike directly in a module body.
// The joins therefore have to follow the new instance, while the split of the operand stays in
// front of it.
TEST_F(PortConverterTest, ResultsAreUsedAfterTheInstanceInAnSSARegion) {
  ASSERT_TRUE(load(R"(
    hw.module.extern @M(in %a : i1, out y : i1, out z : i1)
    hw.module @Top(in %clk : i1, in %a : i1) {
      hw.triggered posedge %clk(%a) : i1 {
      ^bb0(%x : i1):
        %y, %z = hw.instance "u" @M(a: %x: i1) -> (y: i1, z: i1)
        "test.sink"(%y, %z) : (i1, i1) -> ()
      }
    })"));
  ASSERT_TRUE(convert<Split>({"a", "y", "z"}));
  expectDesign(R"(
    hw.module.extern @M(in %a_0 : i1, in %a_1 : i1, out y_0 : i1,
                        out y_1 : i1, out z_0 : i1, out z_1 : i1)
    hw.module @Top(in %clk : i1, in %a : i1) {
      hw.triggered posedge %clk(%a) : i1 {
      ^bb0(%x : i1):
        %s:2 = "test.split"(%x) : (i1) -> (i1, i1)
        %u:4 = hw.instance "u" @M(a_0: %s#0: i1, a_1: %s#1: i1)
            -> (y_0: i1, y_1: i1, z_0: i1, z_1: i1)
        %y = "test.join"(%u#0, %u#1) : (i1, i1) -> i1
        %z = "test.join"(%u#2, %u#3) : (i1, i1) -> i1
        "test.sink"(%y, %z) : (i1, i1) -> ()
      }
    })");
}
