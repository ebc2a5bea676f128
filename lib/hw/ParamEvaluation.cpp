// Substitution of parameter values into attributes and types.

#include "ParamDetail.h"
#include "TypeDetail.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

// Replaces references to parameters by their bound values in attributes and, through the widths
// and sizes they hold, in types. Bindings turns a parameter list into a map by name, which the
// static functions pass down by reference as they recurse; a null list leaves it empty, and a
// repeated name keeps its last value. evaluateType walks a type and sends widths and sizes through
// evaluateAttr, which rebuilds expressions bottom up so that they fold. The first failure ends the
// walk, without a message where errorLoc is empty.
Bindings::Bindings(ArrayAttr parameters, Location loc, bool emitErrors)
    : errorLoc(emitErrors ? std::optional(loc) : std::nullopt) {
  if (parameters)
    for (auto parameter : parameters.getAsRange<ParamDeclAttr>())
      values[parameter.getName().getValue()] = parameter.getValue();
}

/// Returns `value` as a value of `type` where that cannot change its number,
/// whatever the parameters: a reference or verbatim text retyped, or a
/// constant that `type` holds. Anything else keeps its own type, as an
/// expression does, which computes at its own width.
static TypedAttr convertToType(TypedAttr value, Type type) {
  // `index` is no IntegerType, so at a reference of type index a value keeps the type it has.
  auto integerType = dyn_cast<IntegerType>(type);
  if (value.getType() == type || !integerType ||
      !isa<IntegerType>(value.getType()))
    return value;
  return TypeSwitch<TypedAttr, TypedAttr>(value)
      .Case([&](IntegerAttr constant) -> TypedAttr {
        IntegerAttr converted = convertConstant(constant, integerType);
        // A constant that does not fit is no failure yet: at an i8 reference 5 : i32 becomes 5 :
        // i8, but 200 : i32 stays as it is, since a signless i8 holds numbers up to 127. Inside an
        // expression, checkConstantsFit can then report it.
        return converted ? converted : constant;
      })
      .Case([&](ParamDeclRefAttr ref) {
        return ParamDeclRefAttr::get(ref.getName(), type);
      })
      .Case([&](ParamVerbatimAttr text) {
        return ParamVerbatimAttr::get(text.getValue(), type);
      })
      .Default(value);
}

/// Refuses an expression that a constant could enter only with another number,
/// rather than let arithmetic wrap it.
static LogicalResult checkConstantsFit(const Bindings &bindings,
                                       TypedAttr value) {
  auto expr = dyn_cast<ParamExprAttr>(value);
  // convertConstant gives null for a target that is neither integer nor index, so without this
  // exit a constant of another type would be refused there whatever its number.
  if (!expr || expr.getOpcode() == PEO::StrConcat ||
      !expr.getType().isIntOrIndex())
    return success();
  for (TypedAttr operand : expr.getOperands()) {
    auto constant = dyn_cast<IntegerAttr>(operand);
    // A constant already of the expression's type passes, even a negative one. A negative constant
    // of another type does not: -1 : i8 is refused in an i32 expression.
    if (constant && !convertConstant(constant, expr.getType()))
      return emitOptionalError(bindings.errorLoc, "cannot take ", constant,
                               " into an expression of type ", expr.getType(),
                               ", which does not hold its number");
  }
  return success();
}

static FailureOr<TypedAttr> replaceDeclRefInExpr(const Bindings &bindings,
                                                 Attribute attr) {
  if (auto expr = dyn_cast<ParamExprAttr>(attr)) {
    SmallVector<TypedAttr, 4> operands;
    for (TypedAttr operand : expr.getOperands()) {
      FailureOr<TypedAttr> replaced = replaceDeclRefInExpr(bindings, operand);
      if (failed(replaced))
        return failure();
      operands.push_back(*replaced);
    }
    // With N = 3, add(mul(N, 2), 4) of type i32 becomes add(6, 4) and then 10. The written type is
    // passed on because simplifyParamExpr would otherwise compute in the type of the first
    // operand, which the replacement may have changed.
    TypedAttr result = getParamExpr(expr.getOpcode(), operands, expr.getType());
    // The check comes after the build because foldConstants gives up on a constant that the type
    // does not hold and leaves it among the operands, where it is found here.
    if (failed(checkConstantsFit(bindings, result)))
      return failure();
    return result;
  }

  auto ref = dyn_cast<ParamDeclRefAttr>(attr);
  if (ref) {
    // The bound value is not searched for references in turn, so N bound to add(N, 1) gives add(N,
    // 1) and does not recurse without end.
    attr = bindings.values.lookup(ref.getName().getValue());
    if (!attr)
      return emitOptionalError(
          bindings.errorLoc, "Could not find parameter ",
          ref.getName().getValue(),
          " in the provided parameters for the expression!");
  }

  auto typed = dyn_cast<TypedAttr>(attr);
  if (!typed)
    return emitOptionalError(bindings.errorLoc, "invalid parameter value ",
                             attr);
  // A value has the type of its parameter, and a reference that of its place,
  // which text makes the i64 of a size or the i32 of a width.
  return ref ? convertToType(typed, ref.getType()) : typed;
}

// A bound expression leaves the reference branch above without passing through getParamExpr, so
// the root is built once more here.
static FailureOr<TypedAttr> evaluateAttr(const Bindings &bindings,
                                         Attribute attr) {
  FailureOr<TypedAttr> result = replaceDeclRefInExpr(bindings, attr);
  if (failed(result))
    return failure();
  // MLIR's replacement of sub-elements may have left a bound expression out of
  // canonical form.
  if (auto expr = dyn_cast<ParamExprAttr>(*result))
    return getParamExpr(expr.getOpcode(), expr.getOperands(), expr.getType());
  return result;
}

static FailureOr<Type> evaluateIntType(const Bindings &bindings, IntType type) {
  FailureOr<TypedAttr> width = evaluateAttr(bindings, type.getWidth());
  if (failed(width))
    return failure();
  // A width that still depends on a parameter stays an IntType, so a type can be evaluated in part
  // and again later.
  if (auto constant = dyn_cast<IntegerAttr>(*width))
    return getIntegerTypeChecked(bindings.errorLoc, constant);
  return IntType::get(*width);
}

static FailureOr<TypedAttr> evaluateSize(const Bindings &bindings,
                                         Attribute sizeAttr) {
  FailureOr<TypedAttr> size = evaluateAttr(bindings, sizeAttr);
  // A size that is still an expression goes back without the range check, which needs a number.
  if (failed(size) || !isa<IntegerAttr>(*size))
    return size;

  uint64_t count = getCount(cast<IntegerAttr>(*size));
  // A count of 2^63 or more turns negative in this cast; zero is accepted.
  if (static_cast<int64_t>(count) < 0)
    return emitOptionalError(bindings.errorLoc,
                             "array size must be between 0 and ", INT64_MAX,
                             ", but got ", *size);
  if (size->getType().isSignlessInteger(64))
    return size;
  // Only the number is carried over, so the type of a size such as 16 : i32 does not reach the
  // array type.
  return TypedAttr(getCountAttr(size->getContext(), count));
}

template <typename ArrayT>
static FailureOr<Type> evaluateParametricArrayType(const Bindings &bindings,
                                                   ArrayT type) {
  FailureOr<TypedAttr> size = evaluateSize(bindings, type.getSizeAttr());
  if (failed(size))
    return failure();
  FailureOr<Type> element = evaluateType(bindings, type.getElementType());
  if (failed(element))
    return failure();
  // Attributes and types are uniqued in their context, so these comparisons are cheap and an
  // unchanged array is returned without a new lookup.
  if (*size == type.getSizeAttr() && *element == type.getElementType())
    return type;
  return ArrayT::get(type.getContext(), *element, *size);
}

static FailureOr<Type> evaluateInOutType(const Bindings &bindings,
                                         InOutType type) {
  FailureOr<Type> element = evaluateType(bindings, type.getElementType());
  if (failed(element))
    return failure();
  return InOutType::get(*element);
}

/// Evaluates the fields of a struct or union in order, keeping their names and
/// offsets.
template <typename FieldListT>
static FailureOr<Type> evaluateFieldListType(const Bindings &bindings,
                                             FieldListT type) {
  // The fields are edited in a copy, since the storage of a uniqued type must not change.
  SmallVector<typename FieldListT::FieldInfo> fields(type.getElements());
  for (auto &field : fields) {
    FailureOr<Type> evaluated = evaluateType(bindings, field.type);
    if (failed(evaluated))
      return failure();
    field.type = *evaluated;
  }
  return FieldListT::get(type.getContext(), fields);
}

FailureOr<Type> hw::evaluateType(const Bindings &bindings, Type type) {
  // An alias stays as it is, since its declaration names the aliased type.
  return TypeSwitch<Type, FailureOr<Type>>(type)
      .Case([&](IntType integer) { return evaluateIntType(bindings, integer); })
      .Case<ArrayType, UnpackedArrayType>([&](auto array) {
        return evaluateParametricArrayType(bindings, array);
      })
      .Case([&](InOutType inout) { return evaluateInOutType(bindings, inout); })
      .Case<StructType, UnionType>([&](auto fieldList) {
        return evaluateFieldListType(bindings, fieldList);
      })
      .Default([](Type other) { return other; });
}

FailureOr<TypedAttr> hw::evaluateParametricAttr(Location loc,
                                                ArrayAttr parameters,
                                                Attribute attr,
                                                bool emitErrors) {
  return evaluateAttr({parameters, loc, emitErrors}, attr);
}

FailureOr<Type> hw::evaluateParametricType(Location loc, ArrayAttr parameters,
                                           Type type, bool emitErrors) {
  return evaluateType({parameters, loc, emitErrors}, type);
}

// Looks through nested expressions, so add(mul(N, 2), 1) counts, while constants and verbatim text
// do not.
static bool isParamAttrWithParamRef(Attribute attr) {
  if (auto expr = dyn_cast<ParamExprAttr>(attr))
    return llvm::any_of(expr.getOperands(), isParamAttrWithParamRef);
  return isa<ParamDeclRefAttr>(attr);
}

// Descends through the same kinds of type as evaluateType. An alias gives false even if the type
// it names has parameters, in line with evaluateType leaving it alone.
bool hw::isParametricType(Type type) {
  return TypeSwitch<Type, bool>(type)
      .Case([](IntType integer) {
        return isParamAttrWithParamRef(integer.getWidth());
      })
      .Case<ArrayType, UnpackedArrayType>([](auto array) {
        return isParametricType(array.getElementType()) ||
               isParamAttrWithParamRef(array.getSizeAttr());
      })
      .Case([](InOutType inout) {
        return isParametricType(inout.getElementType());
      })
      .Case<StructType, UnionType>([](auto fieldList) {
        return llvm::any_of(fieldList.getElements(), [](const auto &field) {
          return isParametricType(field.type);
        });
      })
      .Default(false);
}
