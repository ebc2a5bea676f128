/*
 * Checks inner symbols: the defaults of their operation interface, the tables that map them to
 * targets, lookups through a namespace, and the verification of definitions and references. Tests
 * assemble modules from the text that define() and use() return, mostly with addModule(), which
 * does not verify them, so that bad symbols get as far as the code under test.
 * expectFailureWithAnyThreads() repeats a failing check with and without threads, because the
 * diagnostics must not depend on which module finishes first.
 */
#include "DesignTest.h"

using namespace mlir;
using namespace sarnic::hw;
using namespace sarnic::test;

using sarnic::hw::detail::verifyInnerRefNamespace;

namespace {

class InnerSymbolsTest : public DesignTest {
protected:
  /// Return the text of an operation that defines `symbol`, or uses `ref`.
  static std::string define(StringRef symbol) {
    // The result is an array of two, so its field IDs run from 0 to 2. The symbol is either a
    // plain @name or a bracketed list that names fields.
    return R"("test.value"() {inner_sym = #hw<innerSym)" + symbol.str() +
           ">} : () -> !hw.array<2xi1>\n";
  }
  static std::string use(StringRef ref) {
    return R"("test.use"() {ref = #hw.innerNameRef<)" + ref.str() +
           ">} : () -> ()\n";
  }

  /// Adds a module whose second port has the symbol `port`.
  HWModuleOp addModule(const Twine &symbol, StringRef body) {
    return add<HWModuleOp>(
        ("hw.module @" + symbol +
         "(in %a : i1, in %b : i1 {hw.exportPort = #hw<innerSym@port>}) {" +
         body + "}")
            .str());
  }

  InnerRefAttr ref(StringRef module, StringRef symbol) {
    return InnerRefAttr::get(name(module), name(symbol));
  }

  /// Expects the same failure of the namespace with and without threads.
  void expectFailureWithAnyThreads(const Strings &expected) {
    // One run is enough without threads. With them the order of completion can vary, so the check
    // runs 20 times.
    for (bool threads : {false, true}) {
      context.enableMultithreading(threads);
      for (unsigned run = 0; run != (threads ? 20 : 1); ++run) {
        EXPECT_TRUE(failed(verifyInnerRefNamespace(*design)));
        ASSERT_EQ(takeDiagnostics(), expected);
      }
    }
  }

  const std::string seeExisting =
      "note: see existing inner symbol definition here";
};

} // namespace

TEST_F(InnerSymbolsTest, InterfaceDefaults) {
  auto op = cast<InnerSymbolOpInterface>(
      addModule("M", define("[<@field,1,public>]")).getBodyBlock()->front());
  EXPECT_TRUE(op.supportsPerFieldSymbols());
  EXPECT_EQ(op.getTargetResult(), op->getResult(0));
  // The symbol names field 1 and not the whole result, so the operation itself has no inner name.
  EXPECT_FALSE(op.getInnerName());
  EXPECT_FALSE(op.getInnerRef());

  op.setInnerSymbol(name("s"));
  EXPECT_EQ(op.getInnerName(), "s");
  EXPECT_EQ(op.getInnerRef(), ref("M", "s"));
  // Setting an empty list of symbols removes the attribute altogether.
  op.setInnerSymbolAttr(parseAttr<InnerSymAttr>("#hw<innerSym[]>"));
  EXPECT_FALSE(op->hasAttr("inner_sym"));

  // This instance has a symbol but stands outside any module, so there is nothing that a reference
  // to it could name.
  auto outside =
      add<InnerSymbolOpInterface>(R"(hw.instance "u" sym @s @M() -> ())");
  EXPECT_FALSE(outside.getInnerRef());
  EXPECT_FALSE(outside.getTargetResult());
  outside.setInnerSymbolAttr({});
  EXPECT_FALSE(outside.getInnerSymAttr());
}

TEST_F(InnerSymbolsTest, FieldsAreThoseOfTheTargetResult) {
  EXPECT_TRUE(parseDesign(define("[<@a,0,public>, <@b,2,public>]")));
  EXPECT_FALSE(parseDesign(define("[<@a,3,public>]")));
  EXPECT_EQ(takeDiagnostics(), Strings{"'test.value' op field id 3 is greater "
                                       "than the maximum field id 2"});
}

TEST_F(InnerSymbolsTest, TableNeedsANamespaceAsParent) {
  EXPECT_TRUE(parseDesign(R"("test.scope"() : () -> ())"));
  EXPECT_FALSE(parseDesign(R"(hw.module @M() { "test.scope"() : () -> () })"));
  // The design still owns the operation until the next line unlinks it, and the reference may
  // destroy it only after that. Without a parent it gives the same error as the scope nested in
  // @M, hence two equal messages.
  OwningOpRef<ScopeOp> detached = add<ScopeOp>(R"("test.scope"() : () -> ())");
  (*detached)->remove();
  EXPECT_TRUE(failed(verify(*detached)));
  EXPECT_EQ(takeDiagnostics(),
            Strings(2, "InnerSymbolTable must have InnerRefNamespace parent"));

  EXPECT_TRUE(InnerRefNamespaceLike::classof(*(*design)->getRegisteredInfo()));
  EXPECT_FALSE(
      InnerRefNamespaceLike::classof(*(*detached)->getRegisteredInfo()));
}

TEST_F(InnerSymbolsTest, Lookups) {
  HWModuleOp module =
      addModule("M", define("[<@whole,0,public>, <@field,2,public>]"));
  Operation *value = &module.getBodyBlock()->front();
  FailureOr<InnerSymbolTable> table = InnerSymbolTable::get(module);
  ASSERT_TRUE(succeeded(table));
  SymbolTable symbols(*design);
  InnerSymbolTableCollection tables;
  InnerRefNamespace ns{symbols, tables};

  // A target holds an operation, a port number or kNoPort, and a field ID. lookupOp() returns the
  // operation if the symbol names it as a whole, so a port and a field give null, and so does a
  // missing symbol, whose target is the default one.
  const std::tuple<StringRef, InnerSymTarget, Operation *> cases[] = {
      {"port", {module, 1, 0}, nullptr},
      {"whole", {value, InnerSymTarget::kNoPort, 0}, value},
      {"field", {value, InnerSymTarget::kNoPort, 2}, nullptr},
      {"missing", {}, nullptr}};
  for (auto [symbol, target, op] : cases) {
    SCOPED_TRACE(symbol.str());
    EXPECT_EQ(table->lookup(symbol), target);
    EXPECT_EQ(table->lookupOp(symbol), op);
    EXPECT_EQ(ns.lookup(ref("M", symbol)), target);
    EXPECT_EQ(ns.lookupOp(ref("M", symbol)), op);
    EXPECT_EQ(InnerSymbolTable::getInnerSymbol(target),
              target ? name(symbol) : StringAttr());
  }
  EXPECT_FALSE(ns.lookup(ref("Missing", "port")));
  EXPECT_EQ(InnerSymbolTable::getInnerSymbol(value), "whole");
  EXPECT_FALSE(InnerSymbolTable::getInnerSymbol(module));
}

TEST_F(InnerSymbolsTest, WalkTakesPortsFirstAndStopsAtAFailure) {
  HWModuleOp module = addModule("M", R"("test.value"() ({)" + define("@inner") +
                                         "}) {inner_sym = #hw<innerSym@outer>} "
                                         ": () -> i1\n" +
                                         define("@last"));
  Strings seen;
  // An operation comes before those nested in it, so outer precedes inner, and the failure on
  // inner keeps last from being seen.
  EXPECT_TRUE(failed(InnerSymbolTable::walkSymbols(
      module, [&](StringAttr symbol, const InnerSymTarget &) {
        seen.push_back(symbol.str());
        return failure(symbol == "inner");
      })));
  EXPECT_EQ(seen, (Strings{"port", "outer", "inner"}));
}

TEST_F(InnerSymbolsTest, Redefinition) {
  HWModuleOp module = addModule("M", define("@port"));
  // Built without the check, the table reports nothing and keeps the first definition, which is
  // the port's.
  EXPECT_TRUE(InnerSymbolTable(module).lookup("port").isPort());

  // Returning failure passes the diagnostic on to the handler installed earlier, so
  // takeDiagnostics() still finds it.
  ScopedDiagnosticHandler checkLocations(&context, [&](Diagnostic &error) {
    EXPECT_EQ(error.getLocation(), module.getBodyBlock()->front().getLoc());
    for (Diagnostic &note : error.getNotes())
      EXPECT_EQ(note.getLocation(), module.getLoc());
    return failure();
  });
  InnerSymbolTableCollection tables;
  EXPECT_TRUE(failed(tables.populateAndVerifyTables(*design)));
  EXPECT_EQ(
      takeDiagnostics(),
      (Strings{"redefinition of inner symbol named 'port'", seeExisting}));

  // The failure has left an entry without a table.
  EXPECT_TRUE(tables.getInnerSymbolTable(module).lookup("port").isPort());
}

TEST_F(InnerSymbolsTest, CheckedTableNeedsTheTrait) {
  EXPECT_TRUE(failed(InnerSymbolTable::get(*design)));
  EXPECT_EQ(takeDiagnostics(),
            Strings{"expected operation to have InnerSymbolTable trait"});
}

TEST_F(InnerSymbolsTest, SecondPopulationFailsSilently) {
  InnerSymbolTableCollection tables;
  // An empty design leaves no tables in the collection, so a second call is accepted. Once M has
  // its table, the third call fails.
  EXPECT_TRUE(succeeded(tables.populateAndVerifyTables(*design)));
  addModule("M", "");
  EXPECT_TRUE(succeeded(tables.populateAndVerifyTables(*design)));
  EXPECT_TRUE(failed(tables.populateAndVerifyTables(*design)));
}

TEST_F(InnerSymbolsTest, NamespaceNeedsABlock) {
  EXPECT_FALSE(parseDesign(R"("test.ref_namespace"() ({}) : () -> ())"));
  EXPECT_EQ(takeDiagnostics(),
            Strings{"InnerRefNamespace must have a body block"});

  // Parsed without verification, the empty region reaches the population of the tables, which must
  // report it by itself.
  Operation *empty = add(R"("test.ref_namespace"() ({}) : () -> ())");
  InnerSymbolTableCollection tables;
  EXPECT_TRUE(failed(tables.populateAndVerifyTables(empty)));
  EXPECT_EQ(takeDiagnostics(),
            Strings{"InnerRefNamespace must have a body block"});
}

TEST_F(InnerSymbolsTest, NamespaceTraitChecksUsersWithoutRegionsFirst) {
  // The reference inside @f comes first in the text, yet the one directly in the namespace is
  // reported, and nothing after it.
  EXPECT_FALSE(parseDesign(R"("test.namespace"() ({ func.func @f() {)" +
                           use("@f::@nested") + "return }\n" +
                           use("@f::@direct") + "}) : () -> ()"));
  EXPECT_EQ(takeDiagnostics(), Strings{"unresolved direct"});
}

// In the next two tests the first module to fail is slow, so that with threads
// the later ones fail before it does.

TEST_F(InnerSymbolsTest, OnlyTheFirstBadTableIsReported) {
  std::string slow;
  for (unsigned i = 0; i != 2000; ++i)
    slow += define("@s" + std::to_string(i));
  addModule("Good", "");
  // The error comes after 2000 good definitions, while the 16 modules that follow fail on their
  // second symbol.
  addModule("Slow", slow + define("@s0"));
  for (unsigned i = 0; i != 16; ++i)
    addModule("M" + Twine(i), define("@port"));
  expectFailureWithAnyThreads(
      {"redefinition of inner symbol named 's0'", seeExisting});
}

TEST_F(InnerSymbolsTest, OnlyTheFirstBadReferenceIsReported) {
  std::string slow;
  for (unsigned i = 0; i != 2000; ++i)
    slow += use("@Good::@port");
  addModule("Good", "");
  // Of the two bad references in this module the first is reported, and the failures of the later
  // modules are dropped.
  addModule("Slow", slow + use("@Good::@first") + use("@Good::@second"));
  for (unsigned i = 0; i != 16; ++i)
    addModule("M" + Twine(i), use("@Good::@later"));
  expectFailureWithAnyThreads({"unresolved first"});
}

TEST_F(InnerSymbolsTest, ThreadsMayReferToSymbolsWithoutTheTrait) {
  // All 16 modules refer to the same 200 functions, so several threads may look up the symbols of
  // one function at the same time.
  std::string uses;
  for (unsigned i = 0; i != 200; ++i) {
    std::string function = "@f" + std::to_string(i);
    add("func.func " + function + "() {" + define("@s") + "return }");
    uses += use(function + "::@s");
  }
  for (unsigned i = 0; i != 16; ++i)
    addModule("M" + Twine(i), uses);
  EXPECT_TRUE(succeeded(verifyInnerRefNamespace(*design)));
}
