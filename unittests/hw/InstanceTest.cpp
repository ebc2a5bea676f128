/*
 * Checks instances of hardware modules: the result types their builder works out from parameters,
 * the order of their ports and values, their names, and the checks against the referenced module.
 * The fixture places an instance of `child` in the body of `top`, and some tests swap in other
 * modules and call `instantiate` again. Types and ports are mostly compared as text, and several
 * tests also have the design read back, so that what the builder makes must agree with what the
 * parser accepts.
 */
#include "DesignTest.h"
#include "sarnic/hw/HWInstanceImplementation.h"

using namespace mlir;
using namespace sarnic::hw;
using namespace sarnic::test;

namespace {

class InstanceTest : public DesignTest {
protected:
  InstanceOp instantiate(ArrayAttr parameters, InnerSymAttr symbol = {}) {
    // At the start of the body the instance stays ahead of the terminator. Its operands are the
    // arguments of `top`, so the inputs of `child` must fit those in number, order and type.
    builder.setInsertionPointToStart(top.getBodyBlock());
    return InstanceOp::create(builder, loc, child, "u",
                              top.getBodyBlock()->getArguments(), parameters,
                              symbol);
  }

  // Members are initialized in the order of declaration, so `child` and `top` must stay above
  // `instance`, whose initializer uses both. The output y lies between the two inputs, which makes
  // the port order differ from the order by side.
  HWModuleLike child = add<HWModuleLike>(R"(
    hw.module.extern @Child<W: i32>(
        in %a : i1, out y : !hw.int<#hw.param.decl.ref<"W">>, inout %b : i8))");
  HWModuleOp top =
      add<HWModuleOp>("hw.module @Top(in %p : i1, inout %q : i8) {}");
  InstanceOp instance =
      instantiate(parseAttr<ArrayAttr>(R"([#hw.param.decl<"W": i32 = 4>])"),
                  InnerSymAttr::get(name("s")));
};

} // namespace

TEST_F(InstanceTest, BuilderResolvesWhatItCan) {
  // With W = 4 the declared `!hw.int<W>` of y becomes i4.
  EXPECT_EQ(print(instance),
            R"(%u.y = hw.instance "u" sym @s @Child<W: i32 = 4>)"
            "(a: %p: i1, b: %q: !hw.inout<i8>) -> (y: i4)");
  expectReadsBack();

  // Without parameters there is no value for W, so the result keeps the type that the port
  // declares.
  InstanceOp unresolved = instantiate({});
  EXPECT_TRUE(unresolved.getParameters().empty());
  EXPECT_EQ(unresolved.getType(0), child.getPort(1).type);
}

TEST_F(InstanceTest, BuilderResolvesInsideAggregates) {
  // The parameter is buried in a struct, an array and a union, and also serves as an array size.
  // Input b depends on it too: W = 8 makes it i8, which is what `%q` refers to.
  child = add<HWModuleLike>(R"(
    hw.module.extern @Nested<W: i32>(
        in %a : i1,
        out y : !hw.struct<f: !hw.uarray<2xunion<u: !hw.int<#hw.param.decl.ref<"W">>>>>,
        inout %b : !hw.int<#hw.param.decl.ref<"W">>,
        out z : !hw.inout<array<#hw.param.decl.ref<"W">xi1>>))");
  InstanceOp nested =
      instantiate(parseAttr<ArrayAttr>(R"([#hw.param.decl<"W": i32 = 8>])"));
  EXPECT_EQ(strs(nested.getResultTypes()),
            (Strings{"!hw.struct<f: !hw.uarray<2xunion<u: i8>>>",
                     "!hw.inout<array<8xi1>>"}));
  expectReadsBack();
}

// A reference passed on to a size or a width makes the type that the text of
// the module around the instance reads, whatever the parameter's type. An
// expression keeps its own type, in which it wraps, and the text writes it.
TEST_F(InstanceTest, PassedOnParametersGiveTheTypesOfTheText) {
  // `$` marks where a size or width goes. The last entry has two, and `at` fills both with the
  // same text.
  const char *places[] = {"!hw.array<$xi1>", "!hw.uarray<2xint<$>>",
                          "!hw.struct<f: !hw.union<u: !hw.uarray<$xi1>>>",
                          "!hw.inout<array<2xarray<$xint<$>>>>"};
  const char *values[] = {R"(#hw.param.decl.ref<"N">)",
                          R"(#hw.param.expr.mul<#hw.param.decl.ref<"N">, 2>)",
                          R"(#hw.param.expr.add<#hw.param.decl.ref<"N">, 1>)"};
  for (std::string type : {"i8", "i16", "i32", "si32", "i64"}) {
    for (std::string place : places) {
      for (std::string value : values) {
        auto at = [&](StringRef size) {
          return llvm::join(llvm::split(place, '$'), size);
        };
        SCOPED_TRACE((Twine(type) + " " + value + " in " + place).str());
        // A new design for each combination lets `Child` and `Top` be declared again under the
        // same names.
        design = ModuleOp::create(loc);
        builder.setInsertionPointToEnd(design->getBody());
        child = add<HWModuleLike>(
            "hw.module.extern @Child<W: " + type +
            ">(out y : " + at(R"(#hw.param.decl.ref<"W">)") + ")");
        std::string written = value;
        if (StringRef(value).contains("expr"))
          written = (Twine("(") + value + " : " + type + ")").str();
        top = add<HWModuleOp>("hw.module @Top<N: " + type +
                              ">(out y : " + at(written) + ") {}");
        InstanceOp passed = instantiate(builder.getArrayAttr(ParamDeclAttr::get(
            "W", parseAttr<TypedAttr>((Twine(value) + " : " + type).str()))));
        // The body was parsed empty although `Top` declares an output. Its terminator needs the
        // instance's result before the design is read back.
        top.getBodyBlock()->getTerminator()->setOperands(passed.getResults());
        EXPECT_EQ(str(passed.getType(0)),
                  str(top.getHWModuleType().getOutputType(0)));
        expectReadsBack();
        // One failing combination is enough; the trace above names its type, value and place.
        if (HasFailure())
          return;
      }
    }
  }
}

TEST_F(InstanceTest, InputsComeBeforeOutputs) {
  // One location for two inputs: the input without an entry reads as a null location, not as an
  // error.
  instance->setAttr("argLocs", parseAttr(R"([loc("a")])"));
  auto ports = cast<PortList>(*instance);
  std::string null = "<<NULL ATTRIBUTE>>";
  Strings expected = {R"(input "a" : i1 (argnum 0, sym )" + null +
                          R"(, loc loc("a"), args {}))",
                      R"(inout "b" : i8 (argnum 1, sym )" + null + ", loc " +
                          null + ", args {})",
                      R"(output "y" : i4 (argnum 0, sym )" + null + ", loc " +
                          null + ", args {})"};
  EXPECT_EQ(strs(ports.getPortList()), expected);
  ASSERT_EQ(ports.getNumPorts(), 3u);
  // An instance numbers its inputs first. Input 1 is port 1 and output 0 is port 2, whereas the
  // module has them at 2 and 1.
  EXPECT_EQ(str(ports.getPort(ports.getPortIdForInputId(1))), expected[1]);
  EXPECT_EQ(str(ports.getPort(ports.getPortIdForOutputId(0))), expected[2]);
  EXPECT_EQ(str(getModuleType(instance)), "(i1, !hw.inout<i8>) -> i4");
}

TEST_F(InstanceTest, ValuesFollowThePortsOfTheModule) {
  // The five slots are more than the three ports need; `getValues` must cut the vector to size. It
  // fills it in the module's order a, y, b, hence operand, result, operand.
  SmallVector<Value> values(5);
  instance.getValues(values, ModulePortInfo(child.getPortList()));
  EXPECT_TRUE((values == SmallVector<Value>{instance.getOperand(0),
                                            instance.getResult(0),
                                            instance.getOperand(1)}));
}

TEST_F(InstanceTest, Names) {
  auto like = cast<HWInstanceLike>(*instance);
  EXPECT_EQ(like.getInstanceName(), "u");
  EXPECT_EQ(strs(like.getReferencedModuleNames()), Strings{"Child"});

  like.setInputName(1, name("c"));
  like.setOutputName(0, name("z"));
  EXPECT_EQ(str(like.getInputNames()), R"(["a", "c"])");
  EXPECT_EQ(like.getInputName(1), "c");
  EXPECT_EQ(like.getOutputName(0), "z");
  // An index past the last name gives a null name, and so does a null array.
  EXPECT_FALSE(like.getOutputName(1));
  EXPECT_FALSE(instance_like_impl::getName({}, 0));
}

TEST_F(InstanceTest, NullParametersAreNeitherResolvedNorChecked) {
  SymbolTableCollection symbols;
  // The result type passed in is the unresolved one of port y, not the i4 of the instance. It
  // matches because, without parameters, the module's types are compared as they stand.
  EXPECT_TRUE(succeeded(instance_like_impl::verifyInstanceOfHWModule(
      instance, instance.getModuleNameAttr(), instance.getInputs(),
      child.getPort(1).type, instance.getArgNames(), instance.getResultNames(),
      /*parameters=*/{}, symbols)));
}

TEST_F(InstanceTest, SidesAreComparedNameByName) {
  auto emitError = [&](const MessageWriter &write) {
    // Qualified because the lambda has the same name, which would hide the function here. The
    // diagnostic is reported when it goes out of scope.
    InFlightDiagnostic diagnostic = mlir::emitError(loc);
    EXPECT_TRUE(write(diagnostic));
  };
  ArrayAttr names = instance.getArgNames();
  ArrayAttr others = builder.getStrArrayAttr({"a", "x"});
  TypeRange types = instance.getOperandTypes();
  using instance_like_impl::verifyInputs, instance_like_impl::verifyOutputs;
  EXPECT_TRUE(succeeded(verifyInputs(names, names, types, types, emitError)));
  // The first list is what the instance has and the second what the module asks for. They agree at
  // 0 and differ at 1, so the message names label 1 with "b" as the required name.
  EXPECT_TRUE(failed(verifyInputs(others, names, types, types, emitError)));
  EXPECT_TRUE(failed(verifyOutputs(others, names, types, types, emitError)));
  EXPECT_EQ(takeDiagnostics(),
            (Strings{R"(input label #1 must be "b", but got "x")",
                     R"(result label #1 must be "b", but got "x")"}));
}

TEST_F(InstanceTest, AnInstanceNamesAtLeastOneModule) {
  // The operation is well formed as text; it is the verifier, run as part of parsing, that refuses
  // the empty list.
  EXPECT_FALSE(parseDesign(R"("test.choice"() {modules = []} : () -> ())"));
  EXPECT_EQ(takeDiagnostics(), Strings{"'test.choice' op expected a non-empty "
                                       "list of referenced modules"});
}
