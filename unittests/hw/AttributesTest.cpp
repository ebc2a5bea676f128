#include "HWTest.h"
#include "sarnic/hw/HWAttributes.h"

using namespace mlir;
using namespace sarnic::hw;
using namespace sarnic::test;

using AttributesTest = HWTest;

TEST_F(AttributesTest, OutputFilePaths) {
  const struct {
    const char *directory, *filename, *path, *directoryPart;
  } cases[] = {
      {"out", "a.sv", "out/a.sv", "out/"},
      {"out/", "b/a.sv", "out/b/a.sv", "out/b/"},
      {"out", "/abs/a.sv", "/abs/a.sv", "/abs/"},
      {"", "a.sv", "a.sv", ""},
      {"out", "", "out/", "out/"},
      {"out/", "", "out/", "out/"},
      {"", "", "/", "/"},
  };
  for (auto [directory, filename, path, directoryPart] : cases) {
    auto file = OutputFileAttr::getFromDirectoryAndFilename(&context, directory,
                                                            filename);
    EXPECT_EQ(file.getFilename().str(), path);
    EXPECT_EQ(file.getDirectory().str(), directoryPart);
    EXPECT_EQ(file.isDirectory(), StringRef(filename).empty()) << path;
  }
  EXPECT_EQ(str(OutputFileAttr::getAsDirectory(&context, "out",
                                               /*excludeFromFileList=*/true)),
            R"(#hw.output_file<"out/", excludeFromFileList>)");
}

TEST_F(AttributesTest, InnerSymbolsKeepTheOrderTheyAreBuiltIn) {
  auto props = [&](StringRef name, uint64_t fieldID) {
    return InnerSymPropertiesAttr::get(&context, builder.getStringAttr(name),
                                       fieldID,
                                       builder.getStringAttr("public"));
  };
  auto symbol = InnerSymAttr::get(
      &context, {props("b", 2), props("a", 0), props("c", 2)});
  EXPECT_EQ(str(symbol),
            "#hw<innerSym[<@a,0,public>, <@b,2,public>, <@c,2,public>]>");
  EXPECT_EQ(parseAttr(str(symbol)),
            InnerSymAttr::get(&context,
                              {props("a", 0), props("b", 2), props("c", 2)}));

  EXPECT_EQ(symbol.getSymIfExists(2), builder.getStringAttr("b"));
  EXPECT_FALSE(symbol.getSymIfExists(1));
  EXPECT_EQ(symbol.erase(2),
            InnerSymAttr::get(&context, {props("a", 0), props("c", 2)}));
  EXPECT_EQ(symbol.erase(1), symbol);

  Strings visited;
  auto stopAtA = [&](StringAttr name) {
    visited.push_back(name.str());
    return failure(name == "a");
  };
  EXPECT_TRUE(failed(symbol.walkSymbols(stopAtA)));
  EXPECT_TRUE(succeeded(InnerSymAttr::get(&context).walkSymbols(stopAtA)));
  EXPECT_EQ(visited, (Strings{"b", "a"}));
}

TEST_F(AttributesTest, OnlyGetCheckedRefusesAnEmptyInnerSymbol) {
  StringAttr empty = builder.getStringAttr("");
  EXPECT_EQ(InnerSymAttr::get(empty).getSymIfExists(0), empty);
  EXPECT_FALSE(InnerSymPropertiesAttr::getChecked(
      [&] { return emitError(loc); }, &context, StringAttr(), 0,
      builder.getStringAttr("public")));
  EXPECT_EQ(takeDiagnostics(), Strings{"inner symbol cannot have empty name"});
}

TEST_F(AttributesTest, ShortBuildersAgreeWithTheParser) {
  StringAttr name = builder.getStringAttr("W");
  Type i32 = builder.getI32Type();
  IntegerAttr four = builder.getI32IntegerAttr(4);
  const std::pair<Attribute, const char *> cases[] = {
      {ParamDeclAttr::get(name, i32), R"(#hw.param.decl<"W": i32>)"},
      {ParamDeclAttr::get("W", i32), R"(#hw.param.decl<"W": i32>)"},
      {ParamDeclAttr::get(name, four), R"(#hw.param.decl<"W": i32 = 4>)"},
      {ParamDeclAttr::get("W", four), R"(#hw.param.decl<"W": i32 = 4>)"},
      {ParamVerbatimAttr::get(name), R"(#hw.param.verbatim<"W">)"},
      {InnerSymAttr::get(name), "#hw<innerSym@W>"},
  };
  for (auto [built, text] : cases)
    EXPECT_EQ(built, parseAttr(text)) << text;
}

// Bytecode and clients' tables hold these numbers.
TEST_F(AttributesTest, EnumeratorValues) {
  Strings events, opcodes;
  for (uint32_t value = 0; auto event = symbolizeEventControl(value); ++value)
    events.push_back(stringifyEventControl(*event).str());
  for (uint32_t value = 0; auto opcode = symbolizePEO(value); ++value)
    opcodes.push_back(stringifyPEO(*opcode).str());
  EXPECT_EQ(events, (Strings{"posedge", "negedge", "edge"}));
  EXPECT_EQ(opcodes,
            (Strings{"add", "mul", "and", "or", "xor", "shl", "shru", "shrs",
                     "divu", "divs", "modu", "mods", "clog2", "str.concat"}));
}
