/*
 * Checks how an instance graph over a small hardware design follows the design as modules and
 * instances are added, replaced or erased. `SetUp` parses the design and builds `graph` from it; a
 * test then changes operations and tells the graph of it through a call of its own. `describe`
 * turns edge records into strings, so an expected list fixes the order of the edges as well as
 * their ends.
 */
#include "DesignTest.h"
#include "sarnic/hw/HWInstanceGraph.h"
#include "sarnic/hw/HWOps.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::test;

using igraph::InstanceGraphNode;
using igraph::InstanceOpInterface;
using igraph::InstanceRecord;

namespace {

// The design covers the awkward shapes: B instantiates itself, one operation in A names three
// modules, and `Late` is named without being declared. A and C are public and get an edge from the
// top node, while the private B gets none.
struct InstanceGraphTest : DesignTest {
  void SetUp() override {
    ASSERT_TRUE(load(R"(
      hw.module @A() {
        hw.instance "b" @B() -> ()
        "test.region"() ({
          "test.choice"() {inner_sym = #hw<innerSym@any>,
                           modules = ["C", "B", "Late"]} : () -> ()
        }) : () -> ()
      }
      hw.module private @B() {
        hw.instance "self" @B() -> ()
        hw.instance "c" @C() -> ()
      }
      hw.module.extern @C()
      "test.module"() {sym_name = "F"} : () -> ()
      func.func private @notAModule()
    )"));
    // The graph is built from the operations of `design`, so a newly loaded design needs a new
    // graph; `emplace` drops the old one when a test calls `SetUp` again.
    graph.emplace(*design);
  }

  InstanceGraphNode *node(StringRef name) {
    return graph->lookup(builder.getStringAttr(name));
  }

  std::string getName(InstanceGraphNode *node) {
    if (node == graph->getTopLevelNode())
      return "top";
    // A module that is named but not declared still gives its record a target node, whose module
    // is null.
    return node->getModule() ? node->getModule().getModuleName().str() : "?";
  }

  /// Returns each of `records` as "parent instance target".
  Strings describe(auto records) {
    Strings edges;
    for (InstanceRecord &record : records) {
      InstanceOpInterface instance = record.getInstance();
      // An edge from the top node has no instance, so "-" stands for its name, as in "top - A".
      edges.push_back(getName(record.getParent()) + " " +
                      (instance ? instance.getInstanceName().str() : "-") +
                      " " + getName(record.getTarget()));
    }
    return edges;
  }

  Strings getNodeNames() {
    Strings names;
    for (InstanceGraphNode &node : *graph)
      names.push_back(getName(&node));
    return names;
  }

  Strings getTopLevelEdges() {
    return describe(graph->getTopLevelNode()->instances());
  }

  hw::HWModuleExternOp declare(StringRef name) {
    builder.setInsertionPointToEnd(design->getBody());
    return hw::HWModuleExternOp::create(
        builder, loc, builder.getStringAttr(name), ArrayRef<hw::PortInfo>());
  }

  std::optional<hw::InstanceGraph> graph;
};

} // namespace

TEST_F(InstanceGraphTest, LinksRecordsBothWays) {
  EXPECT_EQ(getNodeNames(), (Strings{"A", "B", "C", "F"}));
  EXPECT_EQ(getTopLevelEdges(), (Strings{"top - A", "top - C"}));
  EXPECT_EQ(describe(node("A")->instances()),
            (Strings{"A b B", "A any C", "A any B", "A any ?"}));
  EXPECT_EQ(describe(node("B")->uses()),
            (Strings{"A b B", "A any B", "B self B"}));
  // Although A holds a record for `Late`, a lookup by that name finds nothing until such a module
  // is added.
  EXPECT_EQ(node("Late"), nullptr);

  // Erasing a record has to unlink it from the parent's list and from the target's uses; otherwise
  // B would still list "A b B".
  node("A")->instances().begin()->erase();
  EXPECT_EQ(describe(node("A")->instances()),
            (Strings{"A any C", "A any B", "A any ?"}));
  EXPECT_EQ(describe(node("B")->uses()), (Strings{"A any B", "B self B"}));
}

TEST_F(InstanceGraphTest, AddedModuleGetsTheInstancesThatNameIt) {
  // The record left open in A is bound to the new node, and the public module also gets its edge
  // from the top.
  InstanceGraphNode *late = graph->addHWModule(declare("Late"));
  EXPECT_EQ(late, node("Late"));
  EXPECT_EQ(describe(late->uses()), (Strings{"A any Late", "top - Late"}));

  auto hidden = declare("Hidden");
  hidden.setPrivate();
  EXPECT_EQ(describe(graph->addHWModule(hidden)->uses()), Strings());

  // Adding a module again reads its instances anew.
  graph->addModule(lookup("B"));
  EXPECT_EQ(describe(node("B")->instances()), (Strings{"B self B", "B c C"}));
  EXPECT_EQ(getNodeNames(), (Strings{"A", "B", "C", "F", "Late", "Hidden"}));
}

TEST_F(InstanceGraphTest, EraseLeavesNoDanglingEdge) {
  // The node goes while its operation still exists. B's record "c" survives this, but without a
  // module as its target.
  graph->erase(node("C"));
  lookup("C").erase();
  EXPECT_EQ(node("C"), nullptr);
  EXPECT_EQ(getTopLevelEdges(), Strings{"top - A"});
  EXPECT_EQ(describe(node("B")->instances()), (Strings{"B self B", "B c ?"}));

  graph->erase(node("A"));
  graph->erase(node("B"));
  EXPECT_EQ(getNodeNames(), Strings{"F"});
  // The records of A and B went with their nodes, so the new C has no use besides the one from the
  // top.
  EXPECT_EQ(describe(graph->addHWModule(declare("C"))->uses()),
            Strings{"top - C"});
}

TEST_F(InstanceGraphTest, ReplaceInstanceFollowsTheReferencedModules) {
  // The reference is read again on each call of `replace`, so its record must survive them. It
  // does because both lists of modules still name C.
  InstanceRecord &toC = *node("C")->uses().begin();
  auto replace = [&](StringRef name, ArrayRef<StringRef> modules) {
    InstanceOpInterface old = toC.getInstance();
    Operation *replacement = OpBuilder(old).clone(*old);
    replacement->setAttr("inner_sym",
                         hw::InnerSymAttr::get(builder.getStringAttr(name)));
    replacement->setAttr("modules", builder.getStrArrayAttr(modules));
    graph->replaceInstance(old, cast<InstanceOpInterface>(replacement));
    old.erase();
  };

  // C keeps its record and place, F gets a new record after it, and those for B and `Late` go. The
  // order of the names does not count here: {F, C} still gives C before F.
  replace("second", {"F", "C"});
  EXPECT_EQ(describe(node("A")->instances()),
            (Strings{"A b B", "A second C", "A second F"}));
  EXPECT_EQ(describe(node("B")->uses()), (Strings{"A b B", "B self B"}));

  replace("third", {"C"});
  EXPECT_EQ(describe(node("A")->instances()), (Strings{"A b B", "A third C"}));
}

TEST_F(InstanceGraphTest, AddingAgainKeepsOneTopLevelEdge) {
  struct Case {
    const char *module;
    // Without a value, the visibility stays as the design gives it.
    std::optional<bool> makePublic;
    bool throughBase;
    Strings expected;
  };
  const Case cases[] = {
      {"A", std::nullopt, false, {"top - A", "top - C"}},
      {"A", std::nullopt, true, {"top - A", "top - C"}},
      {"A", false, false, {"top - C"}},
      {"C", false, false, {"top - A"}},
      // The base's own way of adding reads no visibility.
      {"C", false, true, {"top - A", "top - C"}},
      {"B", true, false, {"top - A", "top - C", "top - B"}},
      {"B", true, true, {"top - A", "top - C"}},
  };
  for (const Case &test : cases) {
    // A fresh design and graph keep the visibility and edges changed by one case out of the next.
    SetUp();
    auto module = lookup(test.module);
    if (test.makePublic)
      module.setVisibility(*test.makePublic ? SymbolTable::Visibility::Public
                                            : SymbolTable::Visibility::Private);
    // Repeating the call shows that it settles: B made public ends with one "top - B", not three.
    for (int times = 0; times < 3; ++times)
      if (test.throughBase)
        graph->addModule(cast<igraph::ModuleOpInterface>(*module));
      else
        graph->addHWModule(module);
    EXPECT_EQ(getTopLevelEdges(), test.expected)
        << test.module << (test.throughBase ? " through the base" : "");
  }
}
