#ifndef SARNIC_HW_HWCONSTRAINTS_TD
#define SARNIC_HW_HWCONSTRAINTS_TD

include "hw/HWAttributes.td"
include "hw/HWDialect.td"

// A type of one of the C++ `classes`, or an alias of one.
class TypeOrAlias<list<string> classes, string summary> : Type<
    CPred<"::sarnic::hw::type_isa<" # !interleave(classes, ", ") # ">($_self)">,
    summary,
    !if(!eq(!size(classes), 1), "::sarnic::hw::TypeAliasOr<",
                                "::sarnic::hw::TypeVariant<")
        # !interleave(classes, ", ") # ">">;

def AnArrayType : TypeOrAlias<["::sarnic::hw::ArrayType"], "an ArrayType">;
def AStructType : TypeOrAlias<["::sarnic::hw::StructType"], "a StructType">;
def AUnionType : TypeOrAlias<["::sarnic::hw::UnionType"], "a UnionType">;
def AnEnumType : TypeOrAlias<["::sarnic::hw::EnumType"], "a EnumType">;
def AnAggregateType : TypeOrAlias<
    ["::sarnic::hw::ArrayType", "::sarnic::hw::UnpackedArrayType",
     "::sarnic::hw::StructType"],
    "an ArrayType or StructType">;

def HWIntegerType : Type<
    CPred<"::sarnic::hw::isHWIntegerType($_self)">,
    "a signless integer bitvector",
    "::sarnic::hw::TypeVariant<::mlir::IntegerType, ::sarnic::hw::IntType>">;

def HWValueType : Type<CPred<"::sarnic::hw::isHWValueType($_self)">,
                       "a known primitive element">;

def HWNonInOutType : Type<CPred<"!::sarnic::hw::hasHWInOutType($_self)">,
                          "a type without inout">;

def KnownBitWidthType : Type<CPred<"::sarnic::hw::getBitWidth($_self) != -1">,
                             "Type wherein the bitwidth in hardware is known">;

// MLIR has no token type of its own, so this admits every type.
def AnyNonTokenType : Type<CPred<"true">, "any non-token type">;

def ModuleTypeAttr : TypeAttrOf<Type<
    CPred<"::llvm::isa<::sarnic::hw::ModuleType>($_self)">, "a module",
    "::sarnic::hw::ModuleType">>;

def ParamDeclArrayAttr
    : TypedArrayAttrBase<ParamDeclAttr, "parameter array attribute">;

def NameRefArrayAttr : TypedArrayAttrBase<
    AnyAttrOf<[FlatSymbolRefAttr, InnerRefAttr]>,
    "name reference array attribute">;

#endif // SARNIC_HW_HWCONSTRAINTS_TD
