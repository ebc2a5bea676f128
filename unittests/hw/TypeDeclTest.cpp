/*
 * Checks type declarations and the aliases that refer to them, in both directions: a declaration
 * yields its alias type, and an alias finds its declaration through a symbol cache filled
 * beforehand with the top-level operations.
 */
#include "HWTest.h"
#include "mlir/IR/Verifier.h"
#include "sarnic/hw/HWOps.h"

using namespace mlir;
using namespace sarnic::hw;
using namespace sarnic::test;

using TypeDeclTest = HWTest;

TEST_F(TypeDeclTest, BuildsADeclarationAndItsAlias) {
  OwningOpRef<TypeScopeOp> scope = TypeScopeOp::create(builder, loc, "pkg");
  EXPECT_TRUE(isa<sarnic::emit::Emittable>(scope->getOperation()));
  // Creating the block also moves the insertion point into it, so the declaration lands in the
  // scope and its alias can name `@pkg`.
  builder.createBlock(&scope->getBody());
  auto decl =
      TypedeclOp::create(builder, loc, "word", builder.getI16Type(), nullptr);
  EXPECT_TRUE(succeeded(verify(*scope)));
  EXPECT_EQ(decl.getPreferredName(), "word");

  decl.setVerilogName("word_t");
  EXPECT_EQ(decl.getPreferredName(), "word_t");
  EXPECT_EQ(decl.getAliasType(), parseType("!hw.typealias<@pkg::@word, i16>"));
  // An empty Verilog name still counts as set and hides the symbol name.
  decl.setVerilogName("");
  EXPECT_EQ(decl.getPreferredName(), "");
}

TEST_F(TypeDeclTest, AliasFindsItsDeclaration) {
  OwningOpRef<ModuleOp> design = parseDesign(R"(
    hw.type_scope @a { hw.typedecl @word, "a_word" : i16 }
    hw.type_scope @b {
      hw.typedecl @word, "b_word" : i16
      hw.typedecl @b, "b_b" : i16
      hw.type_scope @nested {}
    }
    module @module { hw.type_scope @word {} })");
  ASSERT_TRUE(design);
  HWSymbolCache cache;
  // Nested operations are not added; a declaration is reached through its scope.
  for (Operation &op : design->getOps())
    cache.addDefinition(SymbolTable::getSymbolName(&op), &op);

  // The inner type is not compared, and only the first and last names count.
  for (const auto &[ref, expected] :
       {std::pair<std::string, std::string>{"@a::@word", "a_word"},
        {"@b::@word", "b_word"},
        {"@b::@ignored::@word", "b_word"},
        {"@b", "b_b"},
        {"@unknown::@word", "nothing"},
        {"@module::@word", "nothing"},
        {"@a::@a_word", "nothing"},
        {"@b::@nested", "nothing"}}) {
    // `@b` alone serves as both first and last name, so it finds declaration `@b` in scope `@b`.
    // Lookup goes by symbol, hence `@a::@a_word` finds nothing.
    auto alias =
        TypeAliasType::get(parseAttr<SymbolRefAttr>(ref), builder.getI1Type());
    TypedeclOp decl = alias.getTypeDecl(cache);
    EXPECT_EQ(decl ? decl.getPreferredName().str() : "nothing", expected)
        << ref;
  }
}
