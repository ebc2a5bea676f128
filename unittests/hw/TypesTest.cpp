/*
 * Checks the queries, constructors and text form of the hardware types. Many tests are tables of
 * type text and expected answer, since types are uniqued in the context and a parsed type can be
 * compared directly with a built one. A recurring theme is the alias: predicates and casts look
 * through it, while canonicalization removes it only in certain positions. The rest covers which
 * constructors verify, how sizes and widths keep their attribute types when printed, and how
 * members are looked up.
 */
#include "HWTest.h"
#include "sarnic/hw/HWAttributes.h"
#include "sarnic/hw/HWTypes.h"

using namespace mlir;
using namespace sarnic::hw;
using namespace sarnic::test;

using TypesTest = HWTest;

TEST_F(TypesTest, BitWidths) {
  // -1 stands for a width that is not known or not representable. The element is checked even when
  // the count is 0, so `0xf32` gives -1 while `0xi8` gives 0. A struct adds its fields, 1 + 4 = 5.
  // A union takes the largest sum of offset and width, here 6 + 4 = 10 from `b` against 8 from
  // `a`. An enum needs enough bits to number its members, but at least one: four members take 2
  // bits and five take 3.
  const std::pair<const char *, int64_t> cases[] = {
      {"si8", 8},
      {"f32", -1},
      {R"(!hw.int<#hw.param.decl.ref<"W">>)", -1},
      {"!hw.inout<i1>", -1},
      {"!hw.array<0xi8>", 0},
      {"!hw.uarray<4xarray<3xi2>>", 24},
      {"!hw.array<0xf32>", -1},
      {"!hw.array<-2xi0>", -1},
      {R"(!hw.array<#hw.param.decl.ref<"N">xi0>)", -1},
      {"!hw.struct<>", 0},
      {"!hw.struct<a: i1, b: !hw.typealias<@s::@t, i4>>", 5},
      {"!hw.struct<a: i1, b: !hw.string>", -1},
      {"!hw.union<>", 0},
      {"!hw.union<a: i8, b: i4 offset 6, c: i1>", 10},
      {"!hw.union<a: i8, b: f32>", -1},
      {"!hw.enum<>", 1},
      {"!hw.enum<A>", 1},
      {"!hw.enum<A, B, C, D>", 2},
      {"!hw.enum<A, B, C, D, E>", 3},
      {"!hw.typealias<@s::@t, f32>", -1},
      // The largest width there is, and widths that would wrap around.
      {"!hw.array<9223372036854775807xi1>", INT64_MAX},
      {"!hw.array<4611686018427387904xi4>", -1},
      {"!hw.struct<a: !hw.array<9223372036854775807xi1>, "
       "b: !hw.array<9223372036854775807xi1>, c: i2>",
       -1},
      {"!hw.union<a: i1 offset 9223372036854775807>", -1},
      {"!hw.union<a: i2 offset 18446744073709551615>", -1},
  };
  // Plain 64-bit arithmetic would give small, believable widths for the large cases: 2^62 elements
  // of 4 bits make 2^64, which wraps to 0, and so do the struct's two fields of 2^63 - 1 bits plus
  // 2. The union offset 2^64 - 1 plus 2 would wrap to 1.
  for (auto [text, width] : cases)
    EXPECT_EQ(getBitWidth(parseType(text)), width) << text;
}

TEST_F(TypesTest, KindsAreTheSameBehindAnAlias) {
  // The values are separate bits, so that one number holds the answers of four predicates.
  enum Kind { None = 0, Value = 1, Integer = 2, Enum = 4, HasInOut = 8 };
  // A signed integer is a value but not a hardware integer, whereas an integer of parametric width
  // is one. The inout search enters structs but not unions, so a union with an inout member has no
  // kind at all.
  const std::pair<const char *, int> cases[] = {
      {"i8", Value | Integer},
      {"si8", Value},
      {R"(!hw.int<#hw.param.decl.ref<"W">>)", Value | Integer},
      {"!hw.enum<A>", Value | Enum},
      {"!hw.string", None},
      {"!hw.inout<i1>", HasInOut},
      {"!hw.array<2xf32>", None},
      {"!hw.uarray<2xunion<a: !hw.struct<>>>", Value},
      {"!hw.struct<a: i1, b: !hw.inout<i1>>", HasInOut},
      {"!hw.union<a: i1, b: !hw.inout<i1>>", None},
  };
  auto kindOf = [](Type type) {
    // Multiplying by the boolean leaves either the predicate's bit or 0.
    return isHWValueType(type) * Value | isHWIntegerType(type) * Integer |
           isHWEnumType(type) * Enum | hasHWInOutType(type) * HasInOut;
  };
  for (auto [text, kind] : cases) {
    Type type = parseType(text);
    EXPECT_EQ(kindOf(type), kind) << text;
    EXPECT_EQ(
        kindOf(TypeAliasType::get(parseAttr<SymbolRefAttr>("@s::@t"), type)),
        kind)
        << text;
  }
}

TEST_F(TypesTest, CanonicalTypes) {
  // Aliases disappear through arrays and structs, even where the array size is a parameter. Inside
  // a union or an inout they stay.
  const std::pair<std::string, const char *> cases[] = {
      {"!hw.typealias<@s::@t, i4>", "i4"},
      {"!hw.uarray<2xstruct<a: !hw.typealias<@s::@t, i4>>>",
       "!hw.uarray<2xstruct<a: i4>>"},
      {R"(!hw.array<#hw.param.decl.ref<"N">xtypealias<@s::@t, i4>>)",
       R"(!hw.array<#hw.param.decl.ref<"N">xi4>)"},
      {"!hw.union<a: !hw.typealias<@s::@t, i4>>",
       "!hw.union<a: !hw.typealias<@s::@t, i4>>"},
      {"!hw.inout<typealias<@s::@t, i4>>", "!hw.inout<typealias<@s::@t, i4>>"},
  };
  // The extra outer alias makes even the last two cases go through canonicalization, which strips
  // it and returns the inner type.
  for (const auto &[inner, canonical] : cases)
    EXPECT_EQ(
        getCanonicalType(parseType("!hw.typealias<@s::@u, " + inner + ">")),
        parseType(canonical))
        << inner;

  auto ref = parseAttr<SymbolRefAttr>("@s::@t");
  // The size is an `i32` attribute, while the parser makes an `i64` one, so the canonical type
  // must also convert the size for the two to be equal.
  Type narrowSize = ArrayType::get(&context, builder.getI1Type(),
                                   builder.getI32IntegerAttr(2));
  EXPECT_EQ(TypeAliasType::get(ref, narrowSize).getCanonicalType(),
            parseType("!hw.array<2xi1>"));

  // A canonical type that a client supplied is itself made canonical.
  Type aliased = parseType("!hw.struct<a: !hw.typealias<@s::@t, i4>>");
  auto given = TypeAliasType::get(&context, ref, aliased, aliased);
  EXPECT_EQ(TypeAliasType::get(ref, given).getCanonicalType(),
            parseType("!hw.struct<a: i4>"));
}

TEST_F(TypesTest, CastsStopAtTheFirstMatch) {
  std::string array = "!hw.array<2xtypealias<@s::@t, i4>>";
  Type alias =
      parseType("!hw.typealias<@s::@v, !hw.typealias<@s::@u, " + array + ">>");
  // The cast removes the two outer aliases and stops at the array, whose element alias is kept.
  // Canonicalizing instead would have lost it.
  EXPECT_EQ(str(type_cast<ArrayType>(alias)), array);
  // The value already is an alias, so nothing is unwrapped.
  EXPECT_EQ(type_cast<TypeAliasType>(alias), alias);
  EXPECT_EQ(dyn_cast<TypeAliasOr<ArrayType>>(alias), alias);
  // The extra parentheses keep the comma in the template arguments from splitting the macro's
  // argument.
  EXPECT_TRUE((isa<TypeVariant<StructType, ArrayType>>(alias)));
  EXPECT_FALSE((isa<TypeVariant<IntegerType, IntType>>(alias)));
}

TEST_F(TypesTest, BuildersAgreeWithTheParser) {
  Type i8 = builder.getI8Type();
  auto emit = [&] { return emitError(loc); };
  // A constant width gives the builtin integer type, so `IntType` remains for parametric widths.
  EXPECT_EQ(IntType::get(builder.getI64IntegerAttr(8)), i8);
  EXPECT_EQ(ArrayType::get(i8, 5), parseType("!hw.array<5xi8>"));
  EXPECT_EQ(UnpackedArrayType::getChecked(emit, i8, 5),
            parseType("!hw.uarray<5xi8>"));
  EXPECT_EQ(InOutType::getChecked(emit, i8), parseType("!hw.inout<i8>"));
  EXPECT_EQ(
      ArrayType::getChecked(emit, &context, i8, builder.getI64IntegerAttr(5)),
      parseType("!hw.array<5xi8>"));

  auto parametric = parseType<ArrayType>(
      R"(!hw.array<#hw.param.decl.ref<"N">xint<#hw.param.decl.ref<"W">>>)");
  // A size that is no constant has no count, which is reported as the largest 64-bit value.
  EXPECT_EQ(parametric.getNumElements(), UINT64_MAX);
  // A parameter reference written without a type takes it from its position: `i64` as an array
  // size, `i32` as an integer width.
  EXPECT_EQ(cast<TypedAttr>(parametric.getSizeAttr()).getType(),
            builder.getI64Type());
  EXPECT_EQ(cast<IntType>(parametric.getElementType()).getWidth().getType(),
            builder.getI32Type());
}

TEST_F(TypesTest, BuiltSizesAndWidthsReadBackTheSame) {
  Type i8 = builder.getI8Type();
  Type i32 = builder.getI32Type();
  Type i64 = builder.getI64Type();
  auto ref = [&](Type type) {
    return ParamDeclRefAttr::get(builder.getStringAttr("N"), type);
  };
  auto array = [&](Attribute size) {
    return ArrayType::get(&context, i8, size);
  };
  // The position decides what needs a type: a reference of type `i64` is bare as an array size but
  // parenthesized as an integer width, and one of type `i32` the other way round.
  const std::pair<Type, const char *> cases[] = {
      // Of the type that they are read with, they are printed without it.
      {ArrayType::get(i8, 3), "!hw.array<3xi8>"},
      {array(ref(i64)), R"(!hw.array<#hw.param.decl.ref<"N">xi8>)"},
      {IntType::get(ref(i32)), R"(!hw.int<#hw.param.decl.ref<"N">>)"},
      // Otherwise they are printed with it.
      {array(builder.getI32IntegerAttr(3)), "!hw.array<(3 : i32)xi8>"},
      {array(builder.getBoolAttr(true)), "!hw.array<(true)xi8>"},
      {UnpackedArrayType::get(&context, i8, builder.getIndexAttr(3)),
       "!hw.uarray<(3 : index)xi8>"},
      {UnpackedArrayType::get(
           &context, i8,
           IntegerAttr::get(builder.getIntegerType(64, /*isSigned=*/false), 3)),
       "!hw.uarray<(3 : ui64)xi8>"},
      {array(ref(i32)), R"(!hw.array<(#hw.param.decl.ref<"N"> : i32)xi8>)"},
      {array(ref(builder.getNoneType())),
       R"(!hw.array<(#hw.param.decl.ref<"N"> : none)xi8>)"},
      {array(ParamExprAttr::get(PEO::Add,
                                {ref(i32), builder.getI32IntegerAttr(1)})),
       R"(!hw.array<(#hw.param.expr.add<#hw.param.decl.ref<"N">, 1> : i32))"
       "xi8>"},
      {IntType::get(ref(i64)), R"(!hw.int<(#hw.param.decl.ref<"N"> : i64)>)"},
      {IntType::get(ParamVerbatimAttr::get(builder.getStringAttr("`N"))),
       R"(!hw.int<(#hw.param.verbatim<"`N"> : none)>)"},
      {ArrayType::get(IntType::get(ref(i64)), 2),
       R"(!hw.array<2xint<(#hw.param.decl.ref<"N"> : i64)>>)"},
  };
  for (auto [type, text] : cases) {
    EXPECT_EQ(str(type), text);
    // Types are uniqued by their parameters, so if `3 : i32` were printed as a bare 3, it would
    // read back as an `i64` size and a different type.
    EXPECT_EQ(parseType(str(type)), type) << text;
  }
}

TEST_F(TypesTest, OnlyGetCheckedVerifies) {
  auto emit = [&] { return emitError(loc); };
  Type inout = parseType("!hw.inout<i1>");
  StringAttr a = builder.getStringAttr("a");
  // The same field is repeated, so that both the duplicate name and the inout type are present.
  SmallVector<StructType::FieldInfo> fields(3, {a, inout});
  SmallVector<UnionType::FieldInfo> variants(2, {a, inout});

  EXPECT_TRUE(hasHWInOutType(ArrayType::get(inout, 2)));
  EXPECT_TRUE(hasHWInOutType(UnpackedArrayType::get(inout, 2)));
  EXPECT_EQ(InOutType::get(inout).getElementType(), inout);
  // With duplicate names, the lookup returns the first match.
  EXPECT_EQ(StructType::get(&context, fields).getFieldIndex(a), 0u);
  EXPECT_EQ(UnionType::get(&context, variants).getFieldIndex(a), 0u);
  // The unchecked constructors above must not have emitted anything.
  EXPECT_EQ(takeDiagnostics(), Strings());

  EXPECT_FALSE(ArrayType::getChecked(emit, inout, 2));
  EXPECT_FALSE(InOutType::getChecked(emit, inout));
  EXPECT_FALSE(StructType::getChecked(emit, &context, fields));
  EXPECT_FALSE(UnionType::getChecked(emit, &context, variants));
  // A diagnostic is emitted for each repetition of a name: three struct fields give two, two union
  // variants give one. The inout member of a struct or union is not reported.
  EXPECT_EQ(takeDiagnostics(),
            (Strings{"hw.array cannot contain InOut types",
                     "invalid element for hw.inout type '!hw.inout<i1>'",
                     "duplicate field name 'a' in hw.struct type",
                     "duplicate field name 'a' in hw.struct type",
                     "duplicate field name 'a' in hw.union type"}));
}

TEST_F(TypesTest, MembersAreFoundByName) {
  Type i1 = builder.getI1Type();
  Type i4 = builder.getI4Type();
  auto structType = parseType<StructType>("!hw.struct<a: i1, b: i4>");
  EXPECT_EQ(structType.getFieldIndex("b"), 1u);
  EXPECT_EQ(structType.getFieldIndex(builder.getStringAttr("c")), std::nullopt);
  EXPECT_EQ(structType.getFieldType("b"), i4);
  EXPECT_FALSE(structType.getFieldType("c"));
  // The list starts with an element to show that the inner types are appended and that earlier
  // contents are kept.
  SmallVector<Type> types = {i4};
  structType.getInnerTypes(types);
  EXPECT_EQ(types, (SmallVector<Type>{i4, i1, i4}));

  auto unionType = parseType<UnionType>("!hw.union<a: i1, b: i4 offset 2>");
  EXPECT_EQ(unionType.getFieldInfo("b"),
            (UnionType::FieldInfo{builder.getStringAttr("b"), i4, 2}));
  // An unknown name gives a default-constructed entry, where the struct lookups give `nullopt` or
  // a null type.
  EXPECT_EQ(unionType.getFieldInfo("c"), UnionType::FieldInfo());

  auto enumType = parseType<EnumType>("!hw.enum<A, B, B>");
  // `B` occurs twice, and the first position counts.
  EXPECT_EQ(enumType.indexOf("B"), 1u);
  EXPECT_TRUE(enumType.contains("A"));
  EXPECT_FALSE(enumType.contains("C"));
}
