// The canonical form of parameter expressions.

#include "ParamDetail.h"
#include "llvm/ADT/MapVector.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/TypeSwitch.h"

#include <compare>

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

namespace {

/// The operands of the expression being built. A simplifier returns the result,
/// or null to have the list, which it may have rewritten, uniqued.
using Operands = SmallVector<TypedAttr, 4>;

using FoldFn = function_ref<APInt(const APInt &, const APInt &)>;
using TestFn = bool (*)(const APInt &);

/// The kinds of operand, in canonical order.
enum class Rank { Expression, Verbatim, Reference, Integer, NotArithmetic };

enum class Signedness : bool { Unsigned, Signed };

} // namespace

/// Multiplying out takes time exponential in the number of sums, so a product
/// that would give more terms than this stays a product.
constexpr uint64_t kMaxDistributedTerms = 4096;

/// MLIR prints a number in time that grows with its digits times its width. A
/// constant that needs more bits than those it is folded from together stays
/// an expression where its bits times its width pass this: in millions of bits,
/// a few bytes such as `shl(1, c)` would otherwise take minutes to print.
constexpr uint64_t kMaxFoldedBitsTimesWidth = uint64_t(1) << 28;

static bool isZero(const APInt &value) { return value.isZero(); }
static bool isOne(const APInt &value) { return value.isOne(); }
static bool isAllOnes(const APInt &value) { return value.isAllOnes(); }

static bool isConstant(TypedAttr operand, TestFn test) {
  auto constant = dyn_cast<IntegerAttr>(operand);
  return constant && test(constant.getValue());
}

static ParamExprAttr getExprWithOpcode(TypedAttr operand, PEO opcode) {
  auto expr = dyn_cast<ParamExprAttr>(operand);
  return expr && expr.getOpcode() == opcode ? expr : ParamExprAttr();
}

static unsigned getWidth(Type integerType) {
  return integerType.isIndex() ? IndexType::kInternalStorageBitWidth
                               : integerType.getIntOrFloatBitWidth();
}

static TypedAttr getOneOfType(Type type) {
  return IntegerAttr::get(type, APInt(1, 1).zextOrTrunc(getWidth(type)));
}

/// Returns `constant` in `width` bits, which must be no fewer than its own.
static APInt extend(IntegerAttr constant, unsigned width,
                    Signedness signedness) {
  APInt value = constant.getValue();
  if (signedness == Signedness::Unsigned || value.getBitWidth() == 0 ||
      constant.getType().isUnsignedInteger())
    return value.zext(width);
  return value.sext(width);
}

/// Returns the bits that the decimal text of `constant` stands for.
static uint64_t getPrintedBits(TypedAttr constant) {
  APInt value = cast<IntegerAttr>(constant).getValue();
  if (value.getBitWidth() == 0 || constant.getType().isUnsignedInteger())
    return value.getActiveBits();
  return value.getSignificantBits();
}

/// Returns `result` unless it is too long to be folded from `constants`.
static TypedAttr boundFolded(IntegerAttr result,
                             ArrayRef<TypedAttr> constants) {
  uint64_t given = 0;
  for (TypedAttr constant : constants)
    given += getPrintedBits(constant);
  uint64_t bits = getPrintedBits(result);
  if (bits <= given ||
      bits * getWidth(result.getType()) <= kMaxFoldedBitsTimesWidth)
    return result;
  return {};
}

static Rank getRank(Attribute operand) {
  return TypeSwitch<Attribute, Rank>(operand)
      .Case([](ParamExprAttr) { return Rank::Expression; })
      .Case([](ParamVerbatimAttr) { return Rank::Verbatim; })
      .Case([](ParamDeclRefAttr) { return Rank::Reference; })
      .Case([](IntegerAttr) { return Rank::Integer; })
      .Default(Rank::NotArithmetic);
}

static bool isArithmetic(ArrayRef<TypedAttr> operands) {
  return llvm::none_of(operands, [](Attribute operand) {
    return getRank(operand) == Rank::NotArithmetic;
  });
}

static std::weak_ordering compareOperands(Attribute lhs, Attribute rhs);

static std::weak_ordering compareText(StringRef lhs, StringRef rhs) {
  return lhs.compare(rhs) <=> 0;
}

static std::weak_ordering compareExpressions(ParamExprAttr lhs,
                                             ParamExprAttr rhs) {
  if (lhs.getOpcode() != rhs.getOpcode())
    return compareText(stringifyPEO(lhs.getOpcode()),
                       stringifyPEO(rhs.getOpcode()));
  if (lhs.getOperands().size() != rhs.getOperands().size())
    return rhs.getOperands().size() <=> lhs.getOperands().size();
  for (auto [left, right] : llvm::zip(lhs.getOperands(), rhs.getOperands()))
    if (std::weak_ordering order = compareOperands(left, right); order != 0)
      return order;
  return std::weak_ordering::equivalent;
}

static std::weak_ordering compareOperands(Attribute lhs, Attribute rhs) {
  if (lhs == rhs)
    return std::weak_ordering::equivalent;
  if (getRank(lhs) != getRank(rhs))
    return getRank(lhs) <=> getRank(rhs);
  if (auto expr = dyn_cast<ParamExprAttr>(lhs))
    return compareExpressions(expr, cast<ParamExprAttr>(rhs));
  if (auto text = dyn_cast<ParamVerbatimAttr>(lhs))
    return compareText(text.getValue(),
                       cast<ParamVerbatimAttr>(rhs).getValue());
  if (auto ref = dyn_cast<ParamDeclRefAttr>(lhs))
    return compareText(ref.getName(), cast<ParamDeclRefAttr>(rhs).getName());
  return std::weak_ordering::equivalent;
}

static bool paramExprOperandSortPredicate(TypedAttr lhs, TypedAttr rhs) {
  return compareOperands(lhs, rhs) < 0;
}

IntegerAttr hw::convertConstant(IntegerAttr constant, Type type) {
  if (constant.getType() == type)
    return constant;
  if (!type.isIntOrIndex())
    return {};
  APInt value = constant.getValue();
  bool isUnsigned =
      value.getBitWidth() == 0 || constant.getType().isUnsignedInteger();
  if (!isUnsigned && value.isNegative())
    return {};
  unsigned width = getWidth(type);
  unsigned usableBits =
      type.isUnsignedInteger() || width == 0 ? width : width - 1;
  if (!value.isZero() && value.getActiveBits() > usableBits)
    return {};
  return IntegerAttr::get(type, value.zextOrTrunc(width));
}

/// Returns `operand` as an operand of `type` where that keeps its number: as it
/// is, or as a constant of `type`. Returns null otherwise.
static TypedAttr castOperand(TypedAttr operand, Type type) {
  if (operand.getType() == type)
    return operand;
  auto constant = dyn_cast<IntegerAttr>(operand);
  return constant ? convertConstant(constant, type) : TypedAttr();
}

/// Returns the type that the arithmetic of an expression of `type` computes in:
/// `type`, or that of `operand` where `type` is no integer type.
static Type getArithmeticType(Type type, TypedAttr operand) {
  return type.isIntOrIndex() ? type : operand.getType();
}

/// Folds `constants` into one of `type`, or returns null if that is too long
/// or `type` does not hold the number of one of them.
static TypedAttr foldConstants(ArrayRef<TypedAttr> constants, Type type,
                               FoldFn fold) {
  type = getArithmeticType(type, constants.front());
  std::optional<APInt> value;
  for (TypedAttr constant : constants) {
    IntegerAttr converted = convertConstant(cast<IntegerAttr>(constant), type);
    if (!converted)
      return {};
    value = value ? fold(*value, converted.getValue()) : converted.getValue();
  }
  return boundFolded(IntegerAttr::get(type, *value), constants);
}

// op(op(b, 1), a, 2) -> op(a, b, op(1, 2))
static TypedAttr simplifyAssocOp(PEO opcode, Operands &operands, Type type,
                                 FoldFn fold, TestFn isIdentity,
                                 TestFn isAbsorbing = nullptr) {
  if (operands.size() == 1)
    return castOperand(operands.front(), type);
  if (!isArithmetic(operands))
    return {};

  // An operation of another type wraps at another width.
  Operands nested;
  llvm::erase_if(operands, [&](TypedAttr operand) {
    ParamExprAttr expr = getExprWithOpcode(operand, opcode);
    if (!expr || expr.getType() != type || !isArithmetic(expr.getOperands()))
      return false;
    llvm::append_range(nested, expr.getOperands());
    return true;
  });
  operands.append(nested);
  llvm::stable_sort(operands, paramExprOperandSortPredicate);

  ArrayRef<TypedAttr> constants =
      ArrayRef(operands).drop_until(llvm::IsaPred<IntegerAttr>);
  if (!constants.empty()) {
    TypedAttr constant = foldConstants(constants, type, fold);
    if (!constant)
      return {};
    operands.pop_back_n(constants.size());
    if (operands.empty() || (isAbsorbing && isConstant(constant, isAbsorbing)))
      return constant;
    if (!isConstant(constant, isIdentity))
      operands.push_back(constant);
  }
  return operands.size() == 1 ? castOperand(operands.front(), type)
                              : TypedAttr();
}

/// Splits `mul(x, c)` of `type` into `x` and `c`; anything else has a null
/// coefficient.
static std::pair<TypedAttr, TypedAttr> splitAddend(TypedAttr addend,
                                                   Type type) {
  ParamExprAttr product = getExprWithOpcode(addend, PEO::Mul);
  if (!product || product.getType() != type)
    return {addend, {}};
  TypedAttr coefficient = product.getOperands().back();
  if (!isa<IntegerAttr>(coefficient) || coefficient.getType() != type)
    return {addend, {}};
  ArrayRef<TypedAttr> factors = product.getOperands().drop_back();
  return {factors.size() == 1 ? factors.front()
                              : getParamExpr(PEO::Mul, factors, type),
          coefficient};
}

// add(mul(x, 2), x, y) -> add(mul(x, 3), y)
static TypedAttr simplifyAdd(Operands &operands, Type type, Type ownType) {
  if (TypedAttr result =
          simplifyAssocOp(PEO::Add, operands, ownType, std::plus(), isZero))
    return result;
  // The coefficients and the products are of the sum's type, so that they wrap
  // as it does.
  if (!isArithmetic(operands) || !ownType.isIntOrIndex())
    return {};

  struct Term {
    TypedAttr addend;
    Operands coefficients;
  };
  // Terms that are no integers do not merge.
  Operands merged;
  llvm::SmallMapVector<TypedAttr, Term, 4> terms;
  for (TypedAttr addend : operands) {
    auto [factor, coefficient] = splitAddend(addend, ownType);
    if (!factor.getType().isIntOrIndex()) {
      merged.push_back(addend);
      continue;
    }
    Term &term = terms[factor];
    term.addend = addend;
    term.coefficients.push_back(coefficient ? coefficient
                                            : getOneOfType(ownType));
  }
  if (merged.size() + terms.size() == operands.size())
    return {};

  for (auto &[factor, term] : terms) {
    if (term.coefficients.size() == 1) {
      merged.push_back(term.addend);
      continue;
    }
    TypedAttr sum = getParamExpr(PEO::Add, term.coefficients, ownType);
    merged.push_back(getParamExpr(PEO::Mul, {factor, sum}, ownType));
  }
  return getParamExpr(PEO::Add, merged, type);
}

/// Multiplies modulo the width in time that grows with the significant bits of
/// the operands, not with the width: an integer type may be millions of bits
/// wide, and a full product of that size takes seconds.
static APInt multiply(const APInt &lhs, const APInt &rhs) {
  unsigned width = lhs.getBitWidth();
  if (lhs.isZero() || rhs.isZero())
    return APInt::getZero(width);
  // Modulo 2^width, lhs * rhs is the product of the odd parts of their
  // magnitudes, shifted by their trailing zeros and negated when the signs
  // differ. The magnitude of the minimum signed value is itself, unsigned.
  APInt lhsPart = lhs.abs(), rhsPart = rhs.abs();
  unsigned lhsZeros = lhsPart.countr_zero(), rhsZeros = rhsPart.countr_zero();
  unsigned shift = lhsZeros + rhsZeros;
  if (shift >= width)
    return APInt::getZero(width);
  lhsPart.lshrInPlace(lhsZeros);
  rhsPart.lshrInPlace(rhsZeros);
  unsigned productWidth = std::min<uint64_t>(
      width, uint64_t(lhsPart.getActiveBits()) + rhsPart.getActiveBits());
  APInt product =
      lhsPart.zextOrTrunc(productWidth) * rhsPart.zextOrTrunc(productWidth);
  product = product.zextOrTrunc(width).shl(shift);
  if (lhs.isNegative() != rhs.isNegative())
    product.negate();
  return product;
}

// mul(add(a, b), c) -> add(mul(c, a), mul(c, b))
static TypedAttr simplifyMul(Operands &operands, Type type, Type ownType) {
  if (TypedAttr result =
          simplifyAssocOp(PEO::Mul, operands, ownType, multiply, isOne, isZero))
    return result;
  if (!isArithmetic(operands) || !ownType.isIntOrIndex())
    return {};

  // Only a sum of the product's type wraps as the terms do.
  auto isSum = [&](TypedAttr factor) {
    ParamExprAttr sum = getExprWithOpcode(factor, PEO::Add);
    return sum && sum.getType() == ownType;
  };
  auto *firstSum = llvm::find_if(operands, isSum);
  if (firstSum == operands.end())
    return {};
  uint64_t numTerms = 1;
  for (TypedAttr factor : llvm::make_filter_range(operands, isSum))
    numTerms = llvm::SaturatingMultiply(
        numTerms, cast<ParamExprAttr>(factor).getOperands().size());
  if (numTerms > kMaxDistributedTerms)
    return {};

  Operands rest(operands.begin(), firstSum);
  rest.append(std::next(firstSum), operands.end());
  Operands terms;
  for (TypedAttr addend : cast<ParamExprAttr>(*firstSum).getOperands()) {
    Operands factors(rest);
    factors.push_back(addend);
    terms.push_back(getParamExpr(PEO::Mul, factors, ownType));
  }
  return getParamExpr(PEO::Add, terms, type);
}

static TypedAttr simplifyAnd(Operands &operands, Type ownType) {
  return simplifyAssocOp(PEO::And, operands, ownType, std::bit_and(), isAllOnes,
                         isZero);
}

static TypedAttr simplifyOr(Operands &operands, Type ownType) {
  return simplifyAssocOp(PEO::Or, operands, ownType, std::bit_or(), isZero,
                         isAllOnes);
}

static TypedAttr simplifyXor(Operands &operands, Type ownType) {
  return simplifyAssocOp(PEO::Xor, operands, ownType, std::bit_xor(), isZero);
}

/// Folds two constants into one of the arithmetic type of `ownType`, unless
/// that does not hold the number of one of them or the result is too long.
static TypedAttr foldBinaryOp(const Operands &operands, Type ownType,
                              Signedness lhsSign, Signedness rhsSign,
                              FoldFn fold) {
  auto lhs = dyn_cast<IntegerAttr>(operands[0]);
  auto rhs = dyn_cast<IntegerAttr>(operands[1]);
  if (!lhs || !rhs)
    return {};
  Type type = getArithmeticType(ownType, lhs);
  lhs = convertConstant(lhs, type);
  rhs = convertConstant(rhs, type);
  if (!lhs || !rhs)
    return {};
  unsigned resultWidth = getWidth(type);
  unsigned width = std::max(resultWidth, 1U);
  APInt value = fold(extend(lhs, width, lhsSign), extend(rhs, width, rhsSign));
  return boundFolded(IntegerAttr::get(type, value.trunc(resultWidth)),
                     operands);
}

// shl(x, c) -> mul(x, 1 << c)
static TypedAttr simplifyShl(Operands &operands, Type type, Type ownType) {
  auto shiftLeft = [](const APInt &l, const APInt &r) { return l.shl(r); };
  TypedAttr amount = operands[1];
  if (!isa<IntegerAttr>(amount) || !isArithmetic(operands))
    return {};
  if (isa<IntegerAttr>(operands[0]))
    return foldBinaryOp(operands, ownType, Signedness::Unsigned,
                        Signedness::Unsigned, shiftLeft);
  // The factor wraps at the width of the shift.
  Type factorType = getArithmeticType(ownType, amount);
  TypedAttr factor =
      foldBinaryOp({getOneOfType(factorType), amount}, factorType,
                   Signedness::Unsigned, Signedness::Unsigned, shiftLeft);
  if (!factor)
    return {};
  return getParamExpr(PEO::Mul, {operands[0], factor}, type);
}

// shr(x, 0) -> x
static TypedAttr simplifyShr(Operands &operands, Type ownType,
                             Signedness signedness, FoldFn fold) {
  if (isConstant(operands[1], isZero))
    if (TypedAttr lhs = castOperand(operands[0], ownType))
      return lhs;
  return foldBinaryOp(operands, ownType, signedness, Signedness::Unsigned,
                      fold);
}

// div(x, 1) -> x
static TypedAttr simplifyDiv(Operands &operands, Type ownType,
                             Signedness signedness, FoldFn fold) {
  if (isConstant(operands[1], isOne))
    if (TypedAttr lhs = castOperand(operands[0], ownType))
      return lhs;
  if (isConstant(operands[1], isZero))
    return {};
  return foldBinaryOp(operands, ownType, signedness, signedness, fold);
}

// mod(x, 1) -> 0
static TypedAttr simplifyMod(Operands &operands, Type ownType,
                             Signedness signedness, FoldFn fold) {
  if (isConstant(operands[1], isOne))
    return IntegerAttr::get(getArithmeticType(ownType, operands[1]), 0);
  return simplifyDiv(operands, ownType, signedness, fold);
}

static TypedAttr simplifyShrU(Operands &operands, Type ownType) {
  return simplifyShr(operands, ownType, Signedness::Unsigned,
                     [](const APInt &l, const APInt &r) { return l.lshr(r); });
}

static TypedAttr simplifyShrS(Operands &operands, Type ownType) {
  return simplifyShr(operands, ownType, Signedness::Signed,
                     [](const APInt &l, const APInt &r) { return l.ashr(r); });
}

static TypedAttr simplifyDivU(Operands &operands, Type ownType) {
  return simplifyDiv(operands, ownType, Signedness::Unsigned,
                     [](const APInt &l, const APInt &r) { return l.udiv(r); });
}

static TypedAttr simplifyDivS(Operands &operands, Type ownType) {
  return simplifyDiv(operands, ownType, Signedness::Signed,
                     [](const APInt &l, const APInt &r) { return l.sdiv(r); });
}

static TypedAttr simplifyModU(Operands &operands, Type ownType) {
  return simplifyMod(operands, ownType, Signedness::Unsigned,
                     [](const APInt &l, const APInt &r) { return l.urem(r); });
}

static TypedAttr simplifyModS(Operands &operands, Type ownType) {
  return simplifyMod(operands, ownType, Signedness::Signed,
                     [](const APInt &l, const APInt &r) { return l.srem(r); });
}

// clog2(5) -> 3
static TypedAttr simplifyCLog2(Operands &operands, Type ownType) {
  auto constant = dyn_cast<IntegerAttr>(operands[0]);
  if (!constant)
    return {};
  constant = convertConstant(constant, getArithmeticType(ownType, constant));
  if (!constant)
    return {};
  APInt value = constant.getValue();
  unsigned bits = value.isZero() ? 0 : value.ceilLogBase2();
  return IntegerAttr::get(constant.getType(), APInt(value.getBitWidth(), bits));
}

// str.concat("a", "b", x) -> str.concat("ab", x)
static TypedAttr simplifyStrConcat(Operands &operands, Type type) {
  Operands merged;
  for (ArrayRef<TypedAttr> rest = operands; !rest.empty();) {
    ArrayRef<TypedAttr> run = rest.take_while(llvm::IsaPred<StringAttr>);
    if (run.empty()) {
      merged.push_back(rest.consume_front());
      continue;
    }
    SmallString<64> text;
    for (TypedAttr piece : run)
      text += cast<StringAttr>(piece).getValue();
    merged.push_back(StringAttr::get(run.front().getContext(), text));
    rest = rest.drop_front(run.size());
  }

  if (merged.size() == 1)
    return merged.front();
  if (merged.size() < operands.size())
    return getParamExpr(PEO::StrConcat, merged, type);
  return {};
}

TypedAttr hw::simplifyParamExpr(PEO opcode, Operands &operands, Type type) {
  if (!takesOperandCount(opcode, operands.size()))
    return {};
  // The type that the rewrites keep; what they build anew without a written
  // type takes that of its own first operand.
  Type ownType = type ? type : operands.front().getType();
  switch (opcode) {
  case PEO::Add:
    return simplifyAdd(operands, type, ownType);
  case PEO::Mul:
    return simplifyMul(operands, type, ownType);
  case PEO::And:
    return simplifyAnd(operands, ownType);
  case PEO::Or:
    return simplifyOr(operands, ownType);
  case PEO::Xor:
    return simplifyXor(operands, ownType);
  case PEO::Shl:
    return simplifyShl(operands, type, ownType);
  case PEO::ShrU:
    return simplifyShrU(operands, ownType);
  case PEO::ShrS:
    return simplifyShrS(operands, ownType);
  case PEO::DivU:
    return simplifyDivU(operands, ownType);
  case PEO::DivS:
    return simplifyDivS(operands, ownType);
  case PEO::ModU:
    return simplifyModU(operands, ownType);
  case PEO::ModS:
    return simplifyModS(operands, ownType);
  case PEO::CLog2:
    return simplifyCLog2(operands, ownType);
  case PEO::StrConcat:
    return simplifyStrConcat(operands, type);
  }
  return {};
}

bool hw::takesOperandCount(PEO opcode, size_t count) {
  switch (opcode) {
  case PEO::Shl:
  case PEO::ShrU:
  case PEO::ShrS:
  case PEO::DivU:
  case PEO::DivS:
  case PEO::ModU:
  case PEO::ModS:
    return count == 2;
  case PEO::CLog2:
    return count == 1;
  default:
    return count >= 1;
  }
}
