/*
 * Computes the outputs of a module by propagating strings of bits through its operations until
 * nothing changes. The constructor seeds the block arguments with the inputs, then recomputes
 * operations from a worklist, and a result that changes queues its users again. Each operation
 * comes down to encoding a constant, joining operands, or reading or writing a run of characters
 * at an offset. Offsets count from the least significant bit, which is the first character,
 * whereas lists and operands name the most significant part first, so several steps here reverse
 * their order.
 */
#include "Evaluator.h"

#include "llvm/ADT/SetVector.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace sarnic::hw;
using namespace sarnic::test;

static size_t getWidth(Value value) { return getBitWidth(value.getType()); }

static Bits getUndefined(Value value) {
  return Bits(getWidth(value), kUndefined);
}

static Bits encodeNumber(uint64_t number, Type type) {
  Bits bits;
  // The type alone sets the length: 5 as an i4 gives "1010", a zero width gives an empty string,
  // and places past the 64th are '0'.
  for (int64_t left = getBitWidth(type); left > 0; --left, number /= 2)
    bits += number % 2 ? '1' : '0';
  return bits;
}

/// The first entry of a list is the most significant, in an array or a struct.
static Bits encodeConstant(Attribute constant, Type type) {
  return TypeSwitch<Attribute, Bits>(constant)
      .Case([&](ArrayAttr list) {
        Bits bits;
        for (auto [position, entry] : llvm::enumerate(list)) {
          // Integers in a list may differ from the element type in signedness, and enum names
          // carry no width, so the type comes from the aggregate.
          Type entryType =
              type_isa<ArrayType>(type)
                  ? type_cast<ArrayType>(type).getElementType()
                  : type_cast<StructType>(type).getElements()[position].type;
          // Inserting at the front leaves the last entry lowest: [1 : i4, 2 : i4] grows from
          // "1000" to "01001000".
          bits.insert(0, encodeConstant(entry, entryType));
        }
        return bits;
      })
      .Case([&](IntegerAttr integer) {
        return encodeNumber(integer.getValue().getZExtValue(), type);
      })
      .Case([&](ParamVerbatimAttr decimal) {
        return encodeNumber(std::stoull(decimal.getValue().str()), type);
      })
      .Case([&](StringAttr name) {
        return encodeNumber(*type_cast<EnumType>(type).indexOf(name), type);
      })
      .Case([&](EnumFieldAttr field) {
        return encodeConstant(field.getField(), type);
      });
}

/// Returns the bit at which a field of the struct or union `aggregate` starts.
static size_t getFieldOffset(Value aggregate, size_t field) {
  Type type = aggregate.getType();
  if (type_isa<UnionType>(type))
    return type_cast<UnionType>(type).getElements()[field].offset;
  size_t offset = 0;
  // Later struct fields lie lower, so in a struct of hi: i2 and lo: i6, hi starts at bit 6 and lo
  // at bit 0.
  for (auto lower :
       type_cast<StructType>(type).getElements().drop_front(field + 1))
    offset += getBitWidth(lower.type);
  return offset;
}

namespace {

class Evaluator {
public:
  /// Starts with every result undefined. Operations only ever define more bits
  /// when their operands do, so this ends at the least fixed point.
  Evaluator(Block &body, ArrayRef<Bits> inputs) {
    for (auto [port, bits] : llvm::zip_equal(body.getArguments(), inputs))
      values[port] = bits;

    llvm::SetVector<Operation *> worklist;
    // Every result needs an entry before the first computation, as an operand may be defined
    // further down or be the result itself. Reversing the block makes the worklist, which pops
    // from its back, start with the first operation.
    for (Operation &op : llvm::reverse(body)) {
      worklist.insert(&op);
      for (Value result : op.getResults())
        values[result] = getUndefined(result);
    }

    while (!worklist.empty()) {
      for (OpResult result : worklist.pop_back_val()->getResults()) {
        Bits bits = compute(result);
        // Users are queued only on a change. As changes only turn undefined bits into defined
        // ones, the loop ends even on a cycle.
        if (std::exchange(values[result], bits) != bits)
          worklist.insert_range(result.getUsers());
      }
    }
  }

  const Bits &get(Value value) const { return values.at(value); }

private:
  Bits compute(OpResult result) const {
    // An operation that yields results needs a case here, as there is no default.
    return TypeSwitch<Operation *, Bits>(result.getOwner())
        .Case<ConstantOp, ParamValueOp>([&](auto op) {
          return encodeConstant(op.getValueAttr(), op.getType());
        })
        .Case([&](AggregateConstantOp op) {
          return encodeConstant(op.getFields(), op.getType());
        })
        .Case([&](EnumConstantOp op) {
          return encodeConstant(op.getField(), op.getType());
        })
        .Case<WireOp, BitcastOp>([&](auto op) { return get(op.getInput()); })
        .Case<ArrayCreateOp, ArrayConcatOp, StructCreateOp>(
            [&](Operation *op) { return join(op->getOperands()); })
        .Case([&](ArrayGetOp op) {
          return read(op.getInput(), locate(op.getInput(), op.getIndex(), 1),
                      result);
        })
        .Case([&](ArraySliceOp op) {
          uint64_t count = type_cast<ArrayType>(op.getType()).getNumElements();
          return read(op.getInput(),
                      locate(op.getInput(), op.getLowIndex(), count), result);
        })
        .Case([&](ArrayInjectOp op) {
          std::optional<size_t> offset =
              locate(op.getInput(), op.getIndex(), 1);
          // An undefined position could touch any element, so the whole array is lost, not just
          // one element.
          return offset ? write(get(op.getInput()), *offset, op.getElement())
                        : getUndefined(result);
        })
        .Case<StructExtractOp, UnionExtractOp>([&](auto op) {
          return readField(op.getInput(), op.getFieldIndex(), result);
        })
        .Case([&](StructExplodeOp op) {
          return readField(op.getInput(), result.getResultNumber(), result);
        })
        .Case([&](StructInjectOp op) {
          return write(get(op.getInput()),
                       getFieldOffset(result, op.getFieldIndex()),
                       op.getNewValue());
        })
        .Case([&](UnionCreateOp op) {
          return write(getUndefined(result),
                       getFieldOffset(result, op.getFieldIndex()),
                       op.getInput());
        });
  }

  /// Returns the bit at which `count` elements of `array` from `index` up
  /// start, or nothing if that access is undefined.
  std::optional<size_t> locate(Value array, Value index, uint64_t count) const {
    // An index of width zero has no bits and so selects position 0.
    uint64_t low = 0;
    for (char bit : llvm::reverse(get(index))) {
      if (bit == kUndefined)
        return std::nullopt;
      low = 2 * low + (bit == '1');
    }
    auto type = type_cast<ArrayType>(array.getType());
    // Checking the count first keeps the subtraction from wrapping. With 4 elements, a slice of 2
    // may start at 0 to 2, and an empty one even at 4, where it reads nothing.
    if (count > type.getNumElements() || low > type.getNumElements() - count)
      return std::nullopt;
    return low * getBitWidth(type.getElementType());
  }

  /// The first of `parts` is the most significant.
  Bits join(ValueRange parts) const {
    Bits bits;
    for (Value part : llvm::reverse(parts))
      bits += get(part);
    return bits;
  }

  Bits read(Value whole, std::optional<size_t> offset, Value part) const {
    return offset ? get(whole).substr(*offset, getWidth(part))
                  : getUndefined(part);
  }

  Bits readField(Value aggregate, size_t field, Value part) const {
    return read(aggregate, getFieldOffset(aggregate, field), part);
  }

  // Taking `whole` by value leaves the stored operand untouched.
  Bits write(Bits whole, size_t offset, Value part) const {
    return whole.replace(offset, getWidth(part), get(part));
  }

  DenseMap<Value, Bits> values;
};

} // namespace

std::vector<Bits> sarnic::test::evaluate(HWModuleOp module,
                                         ArrayRef<Bits> inputs) {
  Block &body = module.getBody().front();
  Evaluator evaluator(body, inputs);
  std::vector<Bits> outputs;
  for (Value output : body.getTerminator()->getOperands())
    outputs.push_back(evaluator.get(output));
  return outputs;
}
