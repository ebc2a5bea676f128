/*
 * Edits the ports of modules and checks the port list, the locations and, for definitions, the
 * body. `modifyPorts`, `insertPorts` and `erasePorts` leave the body to the caller, while
 * `insertInput`, `insertOutputs` and `appendOutputs` also bring the arguments or the operands of
 * `hw.output` in step. A test adds a module as text, edits it and reads the ports back; those that
 * loop erase the module before they add the next one of the same name.
 */
#include "DesignTest.h"

using namespace mlir;
using namespace sarnic::hw;
using namespace sarnic::test;

namespace {

// Listed by direction, the ports are the inputs a, b and c (0 to 2, as an inout port counts as an
// input) and the output y (0), although y stands second in the text.
class PortEditingTest : public DesignTest {
protected:
  /// Every port is located at its name.
  static constexpr StringLiteral kPorts = R"(
    (in %a : i1 {test.a} loc("a"), out y : i1 {test.y} loc("y"),
     inout %b : i2 loc("b"), in %c : i3 {test.c} loc("c")))";

  HWMutableModuleLike addDeclaration() {
    return add<HWMutableModuleLike>("hw.module.extern @E" + kPorts.str());
  }
  HWModuleOp addDefinition() {
    return add<HWModuleOp>("hw.module @M" + kPorts.str() +
                           "{ hw.output %a : i1 }");
  }
};

} // namespace

TEST_F(PortEditingTest, IndicesCountInTheOldModule) {
  // Indices refer to the inputs before the edit: with `{1, 3}, {0}`, p lands before b and q after
  // c, though a goes. A repeated or out-of-range erasure has no further effect. Insertions are
  // only honoured in rising order: in `{2, 1}` q is left out, as index 1 has been passed, and in
  // `{4, 0}` the 4 lies beyond the end, so neither p nor q appears.
  struct Case {
    std::vector<unsigned> insertions, erasures;
    std::string expected;
  };
  // The inserted inputs are called p and q.
  const Case cases[] = {
      {{}, {}, "a b c y"},        {{0, 0}, {}, "p q a b c y"},
      {{1, 3}, {0}, "p b c q y"}, {{1}, {1}, "a p c y"},
      {{}, {1, 1, 2}, "a y"},     {{}, {2, 0}, "a b y"},
      {{4, 0}, {3}, "a b c y"},   {{2, 1}, {}, "a b p c y"},
  };
  for (const Case &test : cases) {
    SmallVector<std::pair<unsigned, PortInfo>> insertions;
    for (unsigned index : test.insertions)
      insertions.push_back({index, port(kIn, insertions.empty() ? "p" : "q")});
    HWMutableModuleLike module = addDeclaration();
    module.modifyPorts(insertions, {}, test.erasures, {});

    Strings names;
    for (const PortInfo &port : module.getPortList())
      names.push_back(port.name.str());
    EXPECT_EQ(llvm::join(names, " "), test.expected);
    EXPECT_EQ(locNames(module.getAllPortLocs()), test.expected);
    module->erase();
  }
}

// The inserted ports lose `test.q` and `x`, and the empty symbol list of p disappears, while z
// keeps `@s`. Port c was there before and keeps `test.c`. Index 2 is the end of the inputs, since
// only b and c are left.
TEST_F(PortEditingTest, InsertedPortsKeepOnlyTheirSymbol) {
  HWMutableModuleLike module = addDeclaration();
  module.erasePorts({0}, {0});
  module.insertPorts(
      {{0, port(kInOut, "p", "i4", "{hw.exportPort = #hw<innerSym[]>}")},
       {2, port(kIn, "q", "!hw.inout<i5>", "{test.q}")}},
      {{0, port(kOut, "z", "i6", "{hw.exportPort = #hw<innerSym@s>, x}")}});
  // A declaration has no `hw.output` that a value could go to, so this call changes nothing.
  module.appendOutputs({{name("ignored"), Value()}});
  EXPECT_EQ(print(module), "hw.module.extern @E(inout %p : i4, inout %b : i2, "
                           "in %c : i3 {test.c}, inout %q : i5, "
                           "out z : i6 {hw.exportPort = #hw<innerSym@s>})");
  expectReadsBack();
}

TEST_F(PortEditingTest, ModifyPortsLeavesTheBodyToTheCaller) {
  HWModuleOp module = addDefinition();
  module.modifyPorts({{3, port(kIn, "p")}}, {}, {}, {0});
  // The location of p reads `?` as long as the body has no argument for it.
  EXPECT_EQ(locNames(module.getAllPortLocs()), "a b c ?");
  EXPECT_EQ(module.getBodyBlock()->getNumArguments(), 3u);
  EXPECT_EQ(module.getBodyBlock()->getTerminator()->getNumOperands(), 1u);
}

TEST_F(PortEditingTest, InsertInput) {
  HWModuleOp module = addDefinition();
  // The name y is taken by the output, so the new input becomes y_0. Afterwards there are four
  // inputs, so index 4 in the next call appends.
  auto [unique, argument] =
      module.insertInput(0, name("y"), parseType("!hw.inout<i4>"));
  EXPECT_EQ(unique, "y_0");
  EXPECT_EQ(argument, module.getBodyBlock()->getArgument(0));
  module.insertInput(4, name("last"), builder.getI8Type());

  EXPECT_EQ(print(module),
            "hw.module @M(inout %y_0 : i4, in %a : i1 {test.a}, inout %b : i2, "
            "in %c : i3 {test.c}, in %last : i8, out y : i1 {test.y}) {\n"
            "  hw.output %a : i1\n}");
  EXPECT_EQ(locNames(module.getAllPortLocs()), "? a b c ? y");
  expectReadsBack();
}

TEST_F(PortEditingTest, InsertOutputs) {
  HWModuleOp module = addDefinition();
  auto inputs = module.getBodyBlock()->getArguments();
  // These values go in front of %a in `hw.output`, and the one appended next goes behind it. The
  // appended output a keeps its name although an input has it as well.
  module.insertOutputs(0, {{name("p"), inputs[2]}, {name("q"), inputs[1]}});
  cast<HWMutableModuleLike>(*module).appendOutputs({{name("a"), inputs[2]}});

  EXPECT_EQ(print(module),
            "hw.module @M(in %a : i1 {test.a}, inout %b : i2, "
            "in %c : i3 {test.c}, out p : i3, out q : !hw.inout<i2>, "
            "out y : i1 {test.y}, out a : i3) {\n"
            "  hw.output %c, %b, %a, %c : i3, !hw.inout<i2>, i1, i3\n}");
  EXPECT_EQ(locNames(module.getAllPortLocs()), "a b c ? ? y ?");
  expectReadsBack();
}

TEST_F(PortEditingTest, PortsThatAnEditLeavesStayAsTheyWere) {
  static constexpr StringLiteral kOddPorts = R"(
    (inout %a : !hw.inout<i1> {test.a} loc("a"),
     in %b : !hw.inout<i2> {hw.exportPort = #hw<innerSym@b>} loc("b"),
     out y : !hw.inout<i3> loc("y"), inout %c : i4 loc("c"),
     in %d : i5 loc("d"), out z : i6 {test.z} loc("z")))";
  auto describe = [](const PortInfo &port) {
    return (Twine(std::to_string(port.dir)) + " " + port.name.getValue() +
            " : " + str(port.type) + " " + str(port.attrs) + " " +
            str(port.loc))
        .str();
  };
  struct Case {
    const char *edit;
    std::function<void(HWModuleLike)> apply;
    std::string kept;
    /// Otherwise a declaration stays as it was.
    bool editsDeclarations = false;
  };
  PortInfo inserted = port(kIn, "n");
  auto asMutable = [](HWModuleLike module) {
    return cast<HWMutableModuleLike>(*module);
  };
  const Case cases[] = {
      {"nothing",
       [&](HWModuleLike module) {
         asMutable(module).modifyPorts({}, {}, {}, {});
       },
       "a b c d y z", true},
      {"insertion",
       [&](HWModuleLike module) {
         asMutable(module).insertPorts({{4, port(kIn, "p")}},
                                       {{1, port(kOut, "q")}});
       },
       "a b c d y z", true},
      {"erasure",
       [&](HWModuleLike module) { asMutable(module).erasePorts({3}, {0}); },
       "a b c z", true},
      {"appended outputs",
       [&](HWModuleLike module) {
         Value value;
         // A declaration has no argument to offer, so the value stays null and the edit is
         // ignored. Argument 3 of a definition is d.
         if (auto definition = dyn_cast<HWModuleOp>(*module))
           value = definition.getBodyBlock()->getArgument(3);
         asMutable(module).appendOutputs({{name("q"), value}});
       },
       "a b c d y z"},
      {"an input of a definition",
       [&](HWModuleLike module) {
         if (auto definition = dyn_cast<HWModuleOp>(*module))
           definition.insertInput(2, name("p"), builder.getI1Type());
       },
       "a b c d y z"},
      // The caller brings the arguments of a body in step, before or after.
      {"erasure, then of the argument",
       [&](HWModuleLike module) {
         // Port 1 and argument 1 are both b, which `hw.output` does not use; an argument still in
         // use could not be erased.
         asMutable(module).erasePorts({1}, {});
         if (auto definition = dyn_cast<HWModuleOp>(*module))
           definition.getBodyBlock()->eraseArgument(1);
       },
       "a c d y z", true},
      {"erasure of the argument, then of the port",
       [&](HWModuleLike module) {
         if (auto definition = dyn_cast<HWModuleOp>(*module))
           definition.getBodyBlock()->eraseArgument(1);
         asMutable(module).erasePorts({1}, {});
       },
       "a c d y z", true},
      {"insertion, then of the argument",
       [&](HWModuleLike module) {
         asMutable(module).insertPorts({{0, inserted}}, {});
         // `0u` selects the overload that takes an index, as a plain 0 would match the one that
         // takes an iterator just as well.
         if (auto definition = dyn_cast<HWModuleOp>(*module))
           definition.getBodyBlock()->insertArgument(0u, inserted.type,
                                                     inserted.loc);
       },
       "n a b c d y z", true},
      {"insertion of the argument, then of the port",
       [&](HWModuleLike module) {
         if (auto definition = dyn_cast<HWModuleOp>(*module))
           definition.getBodyBlock()->insertArgument(0u, inserted.type,
                                                     inserted.loc);
         asMutable(module).insertPorts({{0, inserted}}, {});
       },
       "n a b c d y z", true},
      {"outputs of a definition",
       [&](HWModuleLike module) {
         if (auto definition = dyn_cast<HWModuleOp>(*module))
           definition.insertOutputs(
               1, {{name("q"), definition.getBodyBlock()->getArgument(0)}});
       },
       "a b c d y z"},
  };
  const std::string kinds[] = {"hw.module @M" + kOddPorts.str() +
                                   "{ hw.output %a, %d : !hw.inout<i1>, i5 }",
                               "hw.module.extern @M" + kOddPorts.str(),
                               "hw.module.generated @M, @G" + kOddPorts.str()};
  for (const std::string &kind : kinds) {
    for (const Case &test : cases) {
      auto module = add<HWModuleLike>(kind);
      std::map<std::string, std::string> before;
      for (const PortInfo &port : module.getPortList())
        before[port.name.str()] = describe(port);
      // An inserted port keeps nothing but its symbol, of which it has none.
      PortInfo expectedInsertion = inserted;
      expectedInsertion.attrs = DictionaryAttr::get(&context);
      // This entry only counts in the cases that insert n. Inserted ports called p or q have no
      // entry and are skipped when the ports are read back.
      before["n"] = describe(expectedInsertion);
      test.apply(module);

      Strings expected, kept;
      // An edit lists the inputs before the outputs, even if it changes nothing, as in the first
      // case. A declaration that is not edited keeps the order of its text, a b y c d z.
      bool edited = test.editsDeclarations || isa<HWModuleOp>(*module);
      StringRef order = edited ? StringRef(test.kept) : "a b y c d z";
      for (StringRef name : llvm::split(order, ' '))
        expected.push_back(before[name.str()]);
      for (const PortInfo &port : module.getPortList())
        if (before.count(port.name.str()))
          kept.push_back(describe(port));
      EXPECT_EQ(kept, expected) << kind << ", " << test.edit;
      module->erase();
    }
  }
}
