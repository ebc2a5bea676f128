// Holds canonicalisation, and the passes that fold constants, to their promises
// on generated modules.
//
// SARNIC_SEED=n runs that seed alone. SARNIC_NUM_SEEDS=n runs that many, from
// SARNIC_SEED or from 0.

#include "Evaluator.h"
#include "HWTest.h"
#include "ModuleGenerator.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Pass/PassManager.h"
#include "mlir/Transforms/GreedyPatternRewriteDriver.h"
#include "mlir/Transforms/Passes.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/Support/PrettyStackTrace.h"

#include <csignal>
#include <unistd.h>

using namespace mlir;
using namespace sarnic::hw;
using namespace sarnic::test;
using testing::AssertionFailure;
using testing::AssertionResult;
using testing::AssertionSuccess;

constexpr uint64_t kDefaultNumSeeds = 4000;
constexpr size_t kNumSamples = 6;
/// Far more than any of the modules needs.
constexpr int64_t kMaxRewrites = 2000;
constexpr unsigned kMaxSecondsPerSeed = 60;

static HWModuleOp getModule(ModuleOp design) {
  return *design.getOps<HWModuleOp>().begin();
}

/// Returns whether `after` has every bit that `before` defines.
static bool refines(const Bits &before, const Bits &after) {
  return std::ranges::equal(before, after, [](char was, char is) {
    return was == kUndefined || was == is;
  });
}

namespace {

/// What a module puts out for one choice of inputs.
struct Sample {
  std::vector<Bits> inputs;
  std::vector<Bits> outputs;
};

/// The driver's limit counts only patterns, and nothing can make it leave a
/// loop of folds but the end of the process.
class FoldLoopGuard : public RewriterBase::Listener {
  void notifyOperationModified(Operation *) override {
    if (++numChanges > 1000 * kMaxRewrites)
      llvm::report_fatal_error("folding does not end");
  }

  int64_t numChanges = 0;
};

/// A pattern that loops never returns to the driver, so only a clock can end
/// it. The abort prints the seed, which is on the stack of pretty traces.
class Deadline {
public:
  explicit Deadline(unsigned seconds) {
    std::signal(SIGALRM, [](int) {
      constexpr llvm::StringLiteral message = "a seed takes too long\n";
      (void)!write(STDERR_FILENO, message.data(), message.size());
      std::abort();
    });
    alarm(seconds);
  }
  Deadline(const Deadline &) = delete;
  Deadline &operator=(const Deadline &) = delete;
  ~Deadline() { alarm(0); }
};

class EquivalenceTest : public HWTest {
protected:
  EquivalenceTest() {
    context.disableMultithreading();
    RewritePatternSet all(&context);
    for (RegisteredOperationName name : context.getRegisteredOperations())
      name.getCanonicalizationPatterns(all, &context);
    patterns = std::move(all);
  }

  AssertionResult checkSeed(uint64_t seed) {
    Random random(seed);
    auto [design, hasUnwrittenTypes] =
        ModuleGenerator(&context, random).generate();
    if (failed(verify(*design)))
      return AssertionFailure() << "the generated module does not verify:\n"
                                << str(*design);

    std::vector<Sample> samples;
    while (samples.size() < kNumSamples)
      samples.push_back(takeSample(getModule(*design), random));

    const std::pair<const char *, std::function<AssertionResult(ModuleOp)>>
        rewrites[] = {
            {"top-down",
             [&](ModuleOp copy) { return canonicalize(copy, true); }},
            {"bottom-up",
             [&](ModuleOp copy) { return canonicalize(copy, false); }},
            {"with --sccp --cse",
             [&](ModuleOp copy) { return propagate(copy); }}};
    for (const auto &[how, rewrite] : rewrites) {
      OwningOpRef<ModuleOp> copy = design->clone();
      AssertionResult result = rewrite(*copy);
      if (result && !hasUnwrittenTypes)
        result = readsBack(*copy);
      if (result)
        result = agreesWith(getModule(*copy), samples);
      if (!result)
        return result << "\nbefore:\n"
                      << str(*design) << "\nafter rewriting " << how << ":\n"
                      << str(*copy);
    }
    return AssertionSuccess();
  }

  uint64_t numOutputBits = 0;
  uint64_t numUndefinedBits = 0;

private:
  Sample takeSample(HWModuleOp module, Random &random) {
    Sample sample;
    for (Type type : module.getBody().getArgumentTypes())
      for (char &bit : sample.inputs.emplace_back(getBitWidth(type), '0'))
        bit += random.below(2);
    sample.outputs = evaluate(module, sample.inputs);
    for (const Bits &output : sample.outputs) {
      numOutputBits += output.size();
      numUndefinedBits += llvm::count(output, kUndefined);
    }
    return sample;
  }

  AssertionResult canonicalize(ModuleOp design, bool topDown) {
    FoldLoopGuard guard;
    GreedyRewriteConfig config;
    config.setUseTopDownTraversal(topDown)
        .setMaxNumRewrites(kMaxRewrites)
        .setListener(&guard);
    if (failed(applyPatternsGreedily(design, patterns, config)))
      return AssertionFailure() << "rewriting does not converge";
    if (failed(verify(design)))
      return AssertionFailure() << "the result does not verify";
    return AssertionSuccess();
  }

  /// Runs the passes that fold and materialise constants without patterns.
  AssertionResult propagate(ModuleOp design) {
    PassManager passes(&context);
    passes.addPass(createSCCPPass());
    passes.addPass(createCSEPass());
    if (failed(passes.run(design)))
      return AssertionFailure() << "the passes fail";
    if (failed(verify(design)))
      return AssertionFailure() << "the result does not verify";
    return AssertionSuccess();
  }

  AssertionResult readsBack(ModuleOp design) {
    std::string text = str(design);
    OwningOpRef<ModuleOp> parsed = parseDesign(text);
    if (!parsed || str(*parsed) != text)
      return AssertionFailure() << "the result does not read back";
    return AssertionSuccess();
  }

  static AssertionResult agreesWith(HWModuleOp module,
                                    ArrayRef<Sample> samples) {
    for (const auto &[inputs, before] : samples) {
      std::vector<Bits> after = evaluate(module, inputs);
      if (!std::ranges::equal(before, after, refines))
        return AssertionFailure() << "the outputs differ (lowest bit first)"
                                  << "\ninputs:   " << llvm::join(inputs, ", ")
                                  << "\nexpected: " << llvm::join(before, ", ")
                                  << "\nactual:   " << llvm::join(after, ", ");
    }
    return AssertionSuccess();
  }

  FrozenRewritePatternSet patterns;
};

} // namespace

TEST_F(EquivalenceTest, CanonicalisationKeepsEveryDefinedBit) {
  SeedRange range(kDefaultNumSeeds);
  llvm::EnablePrettyStackTrace();
  for (uint64_t seed : range.seeds()) {
    std::string label = "SARNIC_SEED=" + std::to_string(seed);
    llvm::PrettyStackTraceString onCrash(label.c_str());
    Deadline deadline(kMaxSecondsPerSeed);
    ASSERT_TRUE(checkSeed(seed)) << label;
  }

  // Undefined bits agree with anything, so they must not crowd out the others.
  if (range.count >= kDefaultNumSeeds)
    EXPECT_LT(numUndefinedBits, numOutputBits / 2);
}

// The folds are held to the evaluator, so it must lay out the bits of a value
// as the description of `hw.bitcast` says.
using EvaluatorTest = HWTest;

TEST_F(EvaluatorTest, LaysOutBitsAsBitcastDescribes) {
  struct Case {
    const char *body;
    const char *outputType;
    Bits expected;
  };
  // The input is 0x12: its bits from the least significant up are 01001000.
  const Case cases[] = {
      {"%0 = hw.bitcast %x : (i8) -> !hw.array<2xi4>\n"
       "%c0 = hw.constant 0 : i1\n"
       "%1 = hw.array_get %0[%c0] : !hw.array<2xi4>, i1",
       "i4", "0100"},
      {"%0 = hw.bitcast %x : (i8) -> !hw.struct<hi: i4, lo: i4>\n"
       "%1 = hw.struct_extract %0[\"hi\"] : !hw.struct<hi: i4, lo: i4>",
       "i4", "1000"},
      {"%0 = hw.bitcast %x : (i8) -> !hw.struct<hi: i2, lo: i6>\n"
       "%1 = hw.struct_extract %0[\"lo\"] : !hw.struct<hi: i2, lo: i6>",
       "i6", "010010"},
      {"%0 = hw.bitcast %x : (i8) -> !hw.union<byte: i8, high: i3 offset 4>\n"
       "%1 = hw.union_extract %0[\"high\"] : "
       "!hw.union<byte: i8, high: i3 offset 4>",
       "i3", "100"},
      {"%0 = hw.aggregate_constant [1 : i4, 2 : i4] : !hw.array<2xi4>\n"
       "%1 = hw.bitcast %0 : (!hw.array<2xi4>) -> i8",
       "i8", "01001000"},
      {"%0 = hw.aggregate_constant [1 : i4, 2 : i4] : "
       "!hw.struct<hi: i4, lo: i4>\n"
       "%1 = hw.bitcast %0 : (!hw.struct<hi: i4, lo: i4>) -> i8",
       "i8", "01001000"},
      {"%0 = hw.enum.constant B : !hw.enum<A, B, C>\n"
       "%1 = hw.bitcast %0 : (!hw.enum<A, B, C>) -> i2",
       "i2", "10"},
  };
  for (const Case &each : cases) {
    std::string text = std::string("hw.module @m(in %x : i8, out y : ") +
                       each.outputType + ") {\n" + each.body +
                       "\nhw.output %1 : " + each.outputType + "\n}";
    OwningOpRef<ModuleOp> design = parseDesign(text);
    ASSERT_TRUE(design) << text;
    EXPECT_EQ(evaluate(getModule(*design), {"01001000"}),
              std::vector<Bits>{each.expected})
        << text;
  }
}
