// What the text after canonicalisation does not show of the array and struct
// patterns.

#include "HWTest.h"
#include "mlir/Rewrite/PatternApplicator.h"
#include "mlir/Transforms/GreedyPatternRewriteDriver.h"
#include "sarnic/hw/HWOps.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/Support/FormatVariadic.h"

using namespace mlir;
using namespace sarnic::hw;
using namespace sarnic::test;

namespace {

class ArrayPatternsTest : public HWTest {
protected:
  ArrayPatternsTest() {
    ArrayInjectOp::getCanonicalizationPatterns(patterns, &context);
  }

  /// Parses a module with `body`, which defines the output `%out`.
  OwningOpRef<ModuleOp> parseBody(const std::string &body) {
    return parseDesign(R"(
      !t = !hw.array<2xi8>
      hw.module @m(in %a: !t, in %i: i1, in %j: i1, in %x: i8, out o: !t) {
    )" + body + "\nhw.output %out : !t }");
  }

  static Operation *getOutputProducer(ModuleOp design) {
    Value output;
    design.walk([&](OutputOp op) { output = op.getOperand(0); });
    return output.getDefiningOp();
  }

  RewritePatternSet patterns{&context};
};

struct FailureRecorder : RewriterBase::Listener {
  void notifyMatchFailure(Location loc,
                          function_ref<void(Diagnostic &)> explain) override {
    Diagnostic reason(loc, DiagnosticSeverity::Remark);
    explain(reason);
    reasons.push_back(str(loc) + ": " + reason.str());
  }

  Strings reasons;
};

} // namespace

TEST_F(ArrayPatternsTest, SameIndexGivesReasons) {
  const RewritePattern &sameIndex = *patterns.getNativePatterns().front();
  EXPECT_EQ(sameIndex.getBenefit(), PatternBenefit(2));

  const struct {
    std::string old;
    std::string input;
    std::string reason;
  } cases[] = {
      {"hw.array_create %x, %x : i8", "%a",
       R"(loc("new"): There's no operation that defines operand 0 of castedOp0)"},
      {"hw.array_create %x, %x : i8", "%old",
       R"(loc("old"): castedOp1 is not ::sarnic::hw::ArrayInjectOp type)"},
      {"hw.array_inject %a[%j], %x : !t, i1", "%old",
       R"(loc("new"): Operands 'index' and 'index0' must be equal)"},
      {"hw.array_inject %out[%i], %x : !t, i1", "%old",
       R"(loc("new"): entities 'op, array' failed to satisfy constraint: '')"},
  };
  for (const auto &[old, input, reason] : cases) {
    auto design = parseBody(
        llvm::formatv(
            "%old = {0} loc(\"old\")\n"
            "%out = hw.array_inject {1}[%i], %x : !t, i1 loc(\"new\")",
            old, input)
            .str());
    ASSERT_TRUE(design);

    FailureRecorder recorder;
    PatternRewriter rewriter(&context);
    rewriter.setListener(&recorder);
    EXPECT_TRUE(failed(
        sameIndex.matchAndRewrite(getOutputProducer(*design), rewriter)));
    EXPECT_EQ(recorder.reasons, Strings{reason});
  }
}

// Each update is also read, so none is dead when its successor is rewritten.
TEST_F(ArrayPatternsTest, LongChainIsRewrittenFromWhereItCoversTheArray) {
  constexpr unsigned kSize = 40;
  std::string text = "!t = !hw.array<40xi8>\n"
                     "hw.module @m(in %v0: !t, in %x: i8) {\n";
  for (unsigned i = 0; i < kSize + 2; ++i)
    text += llvm::formatv("%c{0} = hw.constant {2} : i6\n"
                          "%v{1} = hw.array_inject %v{0}[%c{0}], %x : !t, i6\n"
                          "hw.wire %v{1} sym @w{0} : !t\n",
                          i, i + 1, i % kSize);
  auto design = parseDesign(text + "}");
  ASSERT_TRUE(design);
  ASSERT_TRUE(succeeded(applyPatternsGreedily(*design, std::move(patterns))));

  std::string kinds;
  design->walk([&](WireOp wire) {
    kinds += wire.getInput().getDefiningOp<ArrayCreateOp>() ? 'c' : 'u';
  });
  EXPECT_EQ(kinds, std::string(kSize - 1, 'u') + "ccc");
}

// The second update is used twice, so the third cannot take its place.
TEST_F(ArrayPatternsTest, LongCreationTakesInTheUpdatesThatFollow) {
  auto design = parseDesign(R"(
    !t = !hw.array<40xi8>
    hw.module @m(in %x: i8, in %y: i8, out early: !t, out late: !t) {
      %c0 = hw.constant 0 : i6
      %c1 = hw.constant 1 : i6
      %c39 = hw.constant 39 : i6
      %0 = hw.array_create )" +
                            llvm::join(Strings(40, "%x"), ", ") + R"( : i8
      %1 = hw.array_inject %0[%c0], %y : !t, i6
      %2 = hw.array_inject %1[%c39], %y : !t, i6
      %3 = hw.array_inject %2[%c1], %y : !t, i6
      hw.output %2, %3 : !t, !t
    })");
  ASSERT_TRUE(design);
  ASSERT_TRUE(succeeded(applyPatternsGreedily(*design, std::move(patterns))));

  Strings arrays;
  design->walk([&](ArrayCreateOp create) {
    std::string &elements = arrays.emplace_back();
    for (Value element : create.getInputs())
      elements += "xy"[cast<BlockArgument>(element).getArgNumber()];
  });
  std::string start = "y" + std::string(37, 'x');
  EXPECT_EQ(arrays, (Strings{start + "xy", start + "yy"}));
}

// A flat list would be copied for each update of the run.
TEST_F(ArrayPatternsTest, LongRunKeepsItsLocationsInShortLists) {
  constexpr unsigned kLength = 2000;
  std::string body;
  std::string input = "%a";
  Strings expected;
  for (unsigned position = 1; position <= kLength; ++position) {
    std::string name = position == kLength ? "%out" : "%v" + str(position);
    body += llvm::formatv(
        "{0} = hw.array_inject {1}[%i], %x : !t, i1 loc(\"{0}\")\n", name,
        input);
    expected.insert(expected.begin(), name);
    input = name;
  }
  auto design = parseBody(body);
  ASSERT_TRUE(design);
  ASSERT_TRUE(succeeded(applyPatternsGreedily(*design, std::move(patterns))));

  Strings names;
  size_t longest = 0;
  getOutputProducer(*design)->getLoc()->walk([&](Location nested) {
    if (auto name = dyn_cast<NameLoc>(nested))
      names.push_back(name.getName().str());
    if (auto fused = dyn_cast<FusedLoc>(nested))
      longest = std::max(longest, fused.getLocations().size());
    return WalkResult::advance();
  });
  EXPECT_EQ(names, expected);
  EXPECT_LT(longest, 100U);
}

struct InsertionCounter : RewriterBase::Listener {
  void notifyOperationInserted(Operation *op, OpBuilder::InsertPoint) override {
    count += isa<ArrayInjectOp>(op);
  }

  void notifyOperationModified(Operation *op) override {
    movedToWires += isa<WireOp>(op);
  }

  unsigned count = 0;
  unsigned movedToWires = 0;
};

// Each update of the run is kept by its wire when the next is merged into it,
// which makes one update.
// Were the next merged before the update starts its run, it would be merged
// again for each step by which the run below shrinks, or grows as the wires
// between its updates fold away. Listed newest first, the run is visited from
// its end.
// Where each link also reads the element that the link below wrote, the reads
// all come out as one, and the uses of each move a few times: were each read to
// hand its uses to the one below, they would move again at every link.
TEST_F(ArrayPatternsTest, ReadRunMergesEachUpdateOnce) {
  constexpr unsigned kLength = 200;
  // A packet pipeline: the flag comes out of fields that fold only as the
  // driver reaches them. Between the two halves of a stage come the update
  // that clears the flag and the one that sets it again.
  const std::string packetReads =
      "%h{0} = hw.struct_extract %p{1}[\"hdr\"] : !packet\n"
      "%a{0} = hw.struct_inject %h{0}[\"a\"], %x : !header\n"
      "%f{0} = hw.struct_extract %a{0}[\"flags\"] : !header\n"
      "%b{0} = hw.array_get %f{0}[%i] : !t, i1\n"
      "hw.wire %b{0} sym @b{0} : i8\n"
      "%z{0} = hw.array_inject %f{0}[%i], %x : !t, i1\n";
  const std::string packetWrites =
      "%v{0} = hw.array_inject %z{0}[%i], %b{0} : !t, i1\n"
      "hw.wire %v{0} sym @w{0} : !t\n"
      "%n{0} = hw.struct_inject %a{0}[\"flags\"], %v{0} : !header\n"
      "%p{0} = hw.struct_inject %p{1}[\"hdr\"], %n{0} : !packet\n";
  const struct {
    std::string link;
    /// The updates of each link that are merged.
    unsigned merged;
    /// How many times the operand of a wire of each link may change, at most.
    unsigned moved = 4;
  } rows[] = {
      {"%v{0} = hw.array_inject %v{1}[%i], %x : !t, i1\n"
       "hw.wire %v{0} sym @w{0} : !t\n",
       1},
      {"%u{0} = hw.wire %v{1} : !t\n"
       "%v{0} = hw.array_inject %u{0}[%i], %x : !t, i1\n"
       "hw.wire %v{0} sym @w{0} : !t\n",
       1},
      // More wires than a few steps show, which fold one by one.
      {"%u{0} = hw.wire %v{1} : !t\n"
       "%u{0}_1 = hw.wire %u{0} : !t\n"
       "%u{0}_2 = hw.wire %u{0}_1 : !t\n"
       "%u{0}_3 = hw.wire %u{0}_2 : !t\n"
       "%u{0}_4 = hw.wire %u{0}_3 : !t\n"
       "%u{0}_5 = hw.wire %u{0}_4 : !t\n"
       "%u{0}_6 = hw.wire %u{0}_5 : !t\n"
       "%u{0}_7 = hw.wire %u{0}_6 : !t\n"
       "%u{0}_8 = hw.wire %u{0}_7 : !t\n"
       "%v{0} = hw.array_inject %u{0}_8[%i], %x : !t, i1\n"
       "hw.wire %v{0} sym @w{0} : !t\n",
       1, 10},
      {"%c{0} = hw.bitcast %v{1} : (!t) -> i16\n"
       "%u{0} = hw.bitcast %c{0} : (i16) -> !t\n"
       "%v{0} = hw.array_inject %u{0}[%i], %x : !t, i1\n"
       "hw.wire %v{0} sym @w{0} : !t\n",
       1},
      {"%h{0} = hw.array_slice %v{1}[%true] : (!t) -> !hw.array<1xi8>\n"
       "%l{0} = hw.array_slice %v{1}[%false] : (!t) -> !hw.array<1xi8>\n"
       "%u{0} = hw.array_concat %h{0}, %l{0} : !hw.array<1xi8>, "
       "!hw.array<1xi8>\n"
       "%v{0} = hw.array_inject %u{0}[%i], %x : !t, i1\n"
       "hw.wire %v{0} sym @w{0} : !t\n",
       1},
      {"%b{0} = hw.array_get %v{1}[%i] : !t, i1\n"
       "hw.wire %b{0} sym @b{0} : i8\n"
       "%v{0} = hw.array_inject %v{1}[%i], %b{0} : !t, i1\n"
       "hw.wire %v{0} sym @w{0} : !t\n",
       1},
      {packetReads + packetWrites, 2},
      // The same with a wire on each update, and so a run of them that starts
      // below fields read out of fields.
      {packetReads + "hw.wire %z{0} sym @z{0} : !t\n" + packetWrites, 2},
  };
  RewritePatternSet rowPatterns(&context);
  ArrayInjectOp::getCanonicalizationPatterns(rowPatterns, &context);
  WireOp::getCanonicalizationPatterns(rowPatterns, &context);
  BitcastOp::getCanonicalizationPatterns(rowPatterns, &context);
  ArrayConcatOp::getCanonicalizationPatterns(rowPatterns, &context);
  ArraySliceOp::getCanonicalizationPatterns(rowPatterns, &context);
  ArrayCreateOp::getCanonicalizationPatterns(rowPatterns, &context);
  ArrayGetOp::getCanonicalizationPatterns(rowPatterns, &context);
  StructExtractOp::getCanonicalizationPatterns(rowPatterns, &context);
  StructInjectOp::getCanonicalizationPatterns(rowPatterns, &context);
  FrozenRewritePatternSet frozen(std::move(rowPatterns));
  for (const auto &[link, merged, moved] : rows) {
    for (auto [newestFirst, topDown] : {std::pair(true, true),
                                        {true, false},
                                        {false, true},
                                        {false, false}}) {
      std::string body =
          "%true = hw.constant true\n%false = hw.constant false\n";
      for (unsigned step = 0; step < kLength; ++step) {
        unsigned position = newestFirst ? kLength - step : step + 1;
        body += llvm::formatv(link.c_str(), position, position - 1);
      }
      auto design = parseDesign(R"(
          !t = !hw.array<2xi8>
          !header = !hw.struct<a: i8, flags: !t>
          !packet = !hw.struct<hdr: !header, data: i8>
          hw.module @m(in %v0: !t, in %p0: !packet, in %i: i1, in %x: i8) {
        )" + body + "}");
      ASSERT_TRUE(design) << link;

      InsertionCounter counter;
      GreedyRewriteConfig config;
      config.setUseTopDownTraversal(topDown).setListener(&counter);
      ASSERT_TRUE(succeeded(applyPatternsGreedily(*design, frozen, config)));
      std::string label = link +
                          (newestFirst ? "newest first, " : "oldest first, ") +
                          (topDown ? "top-down" : "bottom-up");
      EXPECT_EQ(counter.count, merged * kLength - 1) << label;
      EXPECT_LE(counter.movedToWires, moved * kLength) << label;
    }
  }
}

/// Counts the operations built or changed.
struct WorkCounter : RewriterBase::Listener {
  void notifyOperationInserted(Operation *, OpBuilder::InsertPoint) override {
    ++count;
  }

  void notifyOperationModified(Operation *) override { ++count; }

  unsigned count = 0;
};

// Whichever way the driver meets a chain listed newest first, it builds or
// changes a few operations for each link: a slice moves once the links below it
// have moved, rather than through all of them before they have, and a read that
// comes out as the one below hands on its uses once.
TEST_F(ArrayPatternsTest, ChainMetNewestFirstCostsLittlePerLink) {
  constexpr unsigned kLength = 400;
  // Each slice splits into pieces, and each piece into pieces of the links
  // below, which come to a few dozen operations, and as many change.
  constexpr unsigned kPerLink = 100;
  const char *links[] = {
      // A register that rotates by a slice of itself twice over, whose pieces
      // come to single elements as the rotations add up.
      "%r{0} = hw.array_get %v{0}[%i] : !a8, i3\n"
      "hw.wire %r{0} sym @r{0} : i8\n"
      "%v{0} = hw.array_slice %d{0}[%c3] : (!hw.array<16xi8>) -> !a8\n"
      "%d{0} = hw.array_concat %v{1}, %v{1} : !a8, !a8\n",
      "%s{0} = hw.array_slice %v{0}[%c2] : (!a8) -> !hw.array<2xi8>\n"
      "hw.wire %s{0} sym @s{0} : !hw.array<2xi8>\n"
      "%v{0} = hw.array_slice %d{0}[%c1] : (!hw.array<16xi8>) -> !a8\n"
      "%d{0} = hw.array_concat %v{1}, %v{1} : !a8, !a8\n",
      // The same with casts between the links, which fold as the driver meets
      // them.
      "%s{0} = hw.array_slice %k{0}[%c2] : (!a8) -> !hw.array<2xi8>\n"
      "hw.wire %s{0} sym @s{0} : !hw.array<2xi8>\n"
      "%v{0} = hw.array_slice %d{0}[%c1] : (!hw.array<16xi8>) -> !a8\n"
      "%d{0} = hw.array_concat %k{0}, %k{0} : !a8, !a8\n"
      "%k{0} = hw.bitcast %b{0} : (i64) -> !a8\n"
      "%b{0} = hw.bitcast %v{1} : (!a8) -> i64\n",
      // A shift register with wires between the links.
      "%s{0} = hw.array_slice %w{0}[%c5] : (!a8) -> !hw.array<2xi8>\n"
      "hw.wire %s{0} sym @s{0} : !hw.array<2xi8>\n"
      "%w{0} = hw.wire %v{0} : !a8\n"
      "%v{0} = hw.array_concat %t{0}, %x : !hw.array<7xi8>, !hw.array<1xi8>\n"
      "%t{0} = hw.array_slice %w{1}[%c1_3] : (!a8) -> !hw.array<7xi8>\n",
      // A chain of named wires, each used, which collapses at once rather than
      // one wire at a time, each handing on the uses gathered so far.
      "%v{0} = hw.wire %v{1} : !a8\n"
      "hw.wire %v{0} sym @s{0} : !a8\n",
      // A chain of all else that passes a value on, each used: a slice of all
      // of the link below, a concatenation of it alone, and reads of a
      // struct, a union, a struct exploded and an array made of it, which
      // collapses at once too.
      "%t{0} = hw.array_slice %v{1}[%c2] : (!a8) -> !a8\n"
      "hw.wire %t{0} sym @t{0} : !a8\n"
      "%k{0} = hw.array_concat %t{0} : !a8\n"
      "hw.wire %k{0} sym @k{0} : !a8\n"
      "%s{0} = hw.struct_create (%k{0}) : !hw.struct<a: !a8>\n"
      "%e{0} = hw.struct_extract %s{0}[\"a\"] : !hw.struct<a: !a8>\n"
      "hw.wire %e{0} sym @e{0} : !a8\n"
      "%u{0} = hw.union_create \"a\", %e{0} : !hw.union<a: !a8, b: !a8>\n"
      "%f{0} = hw.union_extract %u{0}[\"b\"] : !hw.union<a: !a8, b: !a8>\n"
      "hw.wire %f{0} sym @f{0} : !a8\n"
      "%r{0} = hw.struct_create (%f{0}, %f{0}) : !hw.struct<a: !a8, b: !a8>\n"
      "%g{0}, %h{0} = hw.struct_explode %r{0} : !hw.struct<a: !a8, b: !a8>\n"
      "hw.wire %g{0} sym @g{0} : !a8\n"
      "%a{0} = hw.array_create %g{0}, %g{0}, %g{0}, %g{0}, %g{0}, %g{0}, "
      "%g{0}, %g{0} : !a8\n"
      "%v{0} = hw.array_get %a{0}[%c2] : !hw.array<8x!a8>, i3\n"
      "hw.wire %v{0} sym @s{0} : !a8\n",
      // A register that swaps two elements of the link below at each link.
      "%v{0} = hw.array_create %p{0}, %q{0}, %r{0}, %u{0}, %p{0}, %q{0}, "
      "%r{0}, %u{0} : i8\n"
      "hw.wire %p{0} sym @p{0} : i8\n"
      "%p{0} = hw.array_get %v{1}[%c2] : !a8, i3\n"
      "%q{0} = hw.array_get %v{1}[%c5] : !a8, i3\n"
      "%r{0} = hw.array_get %v{1}[%c1_3] : !a8, i3\n"
      "%u{0} = hw.array_get %v{1}[%i] : !a8, i3\n",
  };
  RewritePatternSet all(&context);
  for (RegisteredOperationName name : context.getRegisteredOperations())
    name.getCanonicalizationPatterns(all, &context);
  FrozenRewritePatternSet patterns(std::move(all));
  for (const char *link : links) {
    for (bool topDown : {true, false}) {
      std::string body;
      for (unsigned position = kLength; position >= 1; --position)
        body += llvm::formatv(link, position, position - 1);
      auto design = parseDesign(R"(
          !a8 = !hw.array<8xi8>
          hw.module @m(in %v0: !a8, in %x: !hw.array<1xi8>, in %i: i3) {
            %c1 = hw.constant 1 : i4
            %c1_3 = hw.constant 1 : i3
            %c2 = hw.constant 2 : i3
            %c3 = hw.constant 3 : i4
            %c5 = hw.constant 5 : i3
            %w0 = hw.wire %v0 : !a8
        )" + body + "}");
      ASSERT_TRUE(design) << link;
      WorkCounter counter;
      GreedyRewriteConfig config;
      config.setUseTopDownTraversal(topDown)
          .setRegionSimplificationLevel(GreedySimplifyRegionLevel::Disabled)
          .setListener(&counter);
      ASSERT_TRUE(succeeded(applyPatternsGreedily(*design, patterns, config)));
      EXPECT_LE(counter.count, kPerLink * kLength)
          << link << (topDown ? "top-down" : "bottom-up");
    }
  }
}

// Whichever link the driver visits first rewrites every link that is also used
// elsewhere, so that no other walks the chain again.
using ChainPatternsTest = HWTest;

TEST_F(ChainPatternsTest, OneRewriteServesTheWholeChain) {
  RewritePatternSet patterns(&context);
  ArrayGetOp::getCanonicalizationPatterns(patterns, &context);
  ArraySliceOp::getCanonicalizationPatterns(patterns, &context);
  StructExtractOp::getCanonicalizationPatterns(patterns, &context);
  StructInjectOp::getCanonicalizationPatterns(patterns, &context);
  FrozenRewritePatternSet frozen(std::move(patterns));
  PatternApplicator applicator(frozen);
  applicator.applyDefaultCostModel();

  // Each chain of values of the type of %s is listed newest first, and each
  // output is to take its operand from %s.
  const struct {
    const char *type;
    const char *outputs;
    const char *chain;
  } cases[] = {
      {"!abc", "out o0: !abc, out o1: !abc, out o2: !abc",
       R"(%2 = hw.struct_inject %1["a"], %x : !abc loc("newest")
          %1 = hw.struct_inject %0["a"], %x : !abc
          %0 = hw.struct_inject %s["a"], %x : !abc
          hw.output %0, %1, %2 : !abc, !abc, !abc)"},
      {"!abc", "out o0: i8, out o1: i8, out o2: i8",
       R"(%r2 = hw.struct_extract %2["c"] : !abc loc("newest")
          %2 = hw.struct_inject %1["a"], %x : !abc
          %r1 = hw.struct_extract %1["c"] : !abc
          %1 = hw.struct_inject %0["b"], %x : !abc
          %r0 = hw.struct_extract %0["c"] : !abc
          %0 = hw.struct_inject %s["a"], %x : !abc
          hw.output %r0, %r1, %r2 : i8, i8, i8)"},
      {"!a8", "out o0: !a7, out o1: !a6, out o2: !a5",
       R"(%2 = hw.array_slice %1[%c1_3] : (!a6) -> !a5 loc("newest")
          %1 = hw.array_slice %0[%c1_3] : (!a7) -> !a6
          %0 = hw.array_slice %s[%c1_3] : (!a8) -> !a7
          hw.output %0, %1, %2 : !a7, !a6, !a5)"},
      {"!a8", "out o0: !a7, out o1: !a6, out o2: !a5",
       R"(%r = hw.array_get %2[%c0_3] : !a5, i3 loc("newest")
          hw.wire %r sym @r : i8
          %2 = hw.array_slice %1[%c1_3] : (!a6) -> !a5
          %1 = hw.array_slice %0[%c1_3] : (!a7) -> !a6
          %0 = hw.array_slice %s[%c1_3] : (!a8) -> !a7
          hw.output %0, %1, %2 : !a7, !a6, !a5)"},
      {"!a5", "out o0: i8, out o1: i8, out o2: i8",
       R"(%r2 = hw.array_get %2[%c1_3] : !a8, i3
          %2 = hw.array_concat %p, %1 : !hw.array<1xi8>, !a7
          %r1 = hw.array_get %1[%c1_3] : !a7, i3 loc("newest")
          %1 = hw.array_concat %p, %0 : !hw.array<1xi8>, !a6
          %r0 = hw.array_get %0[%c1_3] : !a6, i3
          %0 = hw.array_concat %p, %s : !hw.array<1xi8>, !a5
          %p = hw.array_create %x : i8
          hw.output %r0, %r1, %r2 : i8, i8, i8)"},
      // Slices of all of a link, which fold away, do not end the chain.
      {"!a5", "out o0: i8, out o1: i8, out o2: i8",
       R"(%r2 = hw.array_get %2[%c1_3] : !a8, i3
          %2 = hw.array_concat %p, %w1 : !hw.array<1xi8>, !a7
          %w1 = hw.array_slice %1[%c0_3] : (!a7) -> !a7
          %r1 = hw.array_get %1[%c1_3] : !a7, i3 loc("newest")
          %1 = hw.array_concat %p, %w0 : !hw.array<1xi8>, !a6
          %w0 = hw.array_slice %0[%c0_3] : (!a6) -> !a6
          %r0 = hw.array_get %0[%c1_3] : !a6, i3
          %0 = hw.array_concat %p, %s : !hw.array<1xi8>, !a5
          %p = hw.array_create %x : i8
          hw.output %r0, %r1, %r2 : i8, i8, i8)"},
      // Each read is just above the link below, and so leaves the chain at
      // once; the newest moves all the same.
      {"!hw.array<1xi8>", "out o0: i8, out o1: i8, out o2: i8, out o3: i8",
       R"(%r3 = hw.array_get %3[%c1_3] : !a5, i3 loc("newest")
          %3 = hw.array_concat %2, %s : !hw.array<4xi8>, !hw.array<1xi8>
          %r2 = hw.array_get %2[%c1_2] : !hw.array<4xi8>, i2
          %2 = hw.array_concat %1, %s : !hw.array<3xi8>, !hw.array<1xi8>
          %r1 = hw.array_get %1[%c1_2] : !hw.array<3xi8>, i2
          %1 = hw.array_concat %0, %s : !a2, !hw.array<1xi8>
          %r0 = hw.array_get %0[%true] : !a2, i1
          %0 = hw.array_concat %s, %s : !hw.array<1xi8>, !hw.array<1xi8>
          %c1_2 = hw.constant 1 : i2
          %true = hw.constant true
          hw.output %r0, %r1, %r2, %r3 : i8, i8, i8, i8)"},
      {"!a5", "out o0: !a2, out o1: !a2, out o2: !a2",
       R"(%r2 = hw.array_slice %2[%c1_3] : (!a8) -> !a2
          %2 = hw.array_concat %p, %1 : !hw.array<1xi8>, !a7
          %r1 = hw.array_slice %1[%c1_3] : (!a7) -> !a2 loc("newest")
          %1 = hw.array_concat %p, %0 : !hw.array<1xi8>, !a6
          %r0 = hw.array_slice %0[%c1_3] : (!a6) -> !a2
          %0 = hw.array_concat %p, %s : !hw.array<1xi8>, !a5
          %p = hw.array_create %x : i8
          hw.output %r0, %r1, %r2 : !a2, !a2, !a2)"},
      // Each link reads back what it wrote, through an update of another
      // field, and passes it on through wires and casts, so that every read
      // comes out as %s. The reads below move with the newest.
      {"!a8", "out o0: i8, out o1: i8, out o2: i8",
       R"(%g2 = hw.array_get %e2[%c0_3] : !a8, i3
          %e2 = hw.struct_extract %n2["h"] : !rec loc("newest")
          %n2 = hw.struct_inject %r2["n"], %x : !rec
          %r2 = hw.struct_inject %n1["h"], %w1 : !rec
          %w1 = hw.wire %e1 : !a8
          %g1 = hw.array_get %e1[%c0_3] : !a8, i3
          %e1 = hw.struct_extract %n1["h"] : !rec
          %n1 = hw.struct_inject %r1["n"], %x : !rec
          %r1 = hw.struct_inject %n0["h"], %w0 : !rec
          %w0 = hw.bitcast %i0 : (i64) -> !a8
          %i0 = hw.bitcast %e0 : (!a8) -> i64
          %g0 = hw.array_get %e0[%c0_3] : !a8, i3
          %e0 = hw.struct_extract %n0["h"] : !rec
          %n0 = hw.struct_inject %r0["n"], %x : !rec
          %r0 = hw.struct_inject %c["h"], %s : !rec
          %c = hw.struct_create (%s, %x) : !rec
          hw.output %g0, %g1, %g2 : i8, i8, i8)"},
      // The reads fold by themselves, one link at a time; the last update of
      // the record moves them all.
      {"!a8", "out o0: i8, out o1: i8, out o2: i8",
       R"(%g2 = hw.array_get %e2[%c0_3] : !a8, i3
          %e2 = hw.struct_extract %r2["h"] : !rec
          %r2 = hw.struct_inject %r1["h"], %w1 : !rec loc("newest")
          %w1 = hw.wire %e1 : !a8
          %g1 = hw.array_get %e1[%c0_3] : !a8, i3
          %e1 = hw.struct_extract %r1["h"] : !rec
          %r1 = hw.struct_inject %r0["h"], %w0 : !rec
          %w0 = hw.wire %e0 : !a8
          %g0 = hw.array_get %e0[%c0_3] : !a8, i3
          %e0 = hw.struct_extract %r0["h"] : !rec
          %r0 = hw.struct_inject %c["h"], %s : !rec
          %c = hw.struct_create (%s, %x) : !rec
          hw.output %g0, %g1, %g2 : i8, i8, i8)"},
  };
  for (const auto &[type, outputs, chain] : cases) {
    auto design = parseDesign(llvm::formatv(R"(
        !abc = !hw.struct<a: i8, b: i8, c: i8>
        !a2 = !hw.array<2xi8>
        !a5 = !hw.array<5xi8>
        !a6 = !hw.array<6xi8>
        !a7 = !hw.array<7xi8>
        !a8 = !hw.array<8xi8>
        !rec = !hw.struct<h: !a8, n: i8>
        hw.module @m(in %s: {0}, in %x: i8, {1}) {
          %c0_3 = hw.constant 0 : i3
          %c1_3 = hw.constant 1 : i3
          {2}
        })",
                                            type, outputs, chain)
                                  .str());
    ASSERT_TRUE(design) << chain;
    Operation *newest = nullptr;
    OutputOp output;
    design->walk([&](Operation *op) {
      if (str(op->getLoc()) == R"(loc("newest"))")
        newest = op;
      if (auto found = dyn_cast<OutputOp>(op))
        output = found;
    });

    ASSERT_TRUE(newest && output) << chain;
    PatternRewriter rewriter(&context);
    rewriter.setInsertionPoint(newest);
    ASSERT_TRUE(succeeded(applicator.matchAndRewrite(newest, rewriter)));
    for (Value result : output.getOperands())
      EXPECT_EQ(result.getDefiningOp()->getOperand(0),
                output->getBlock()->getArgument(0))
          << chain;
  }
}
