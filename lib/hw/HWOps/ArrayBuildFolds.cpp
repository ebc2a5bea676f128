// The folds and patterns of `hw.array_create` and `hw.array_concat`.

#include "Arrays.h"
#include "Forwarders.h"
#include "Rewriting.h"
#include "TypeDetail.h"
#include "llvm/ADT/SmallVectorExtras.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

// create(1, 2) -> [1, 2]
OpFoldResult ArrayCreateOp::fold(FoldAdaptor adaptor) {
  return foldToIntegerList(getResult(), adaptor.getInputs());
}

// concat(x) -> x
// concat([1, 2], [3]) -> [1, 2, 3]
OpFoldResult ArrayConcatOp::fold(FoldAdaptor adaptor) {
  if (getInputs().size() == 1)
    // A chain of what passes a value on collapses at once.
    return isPassedOn(getInputs().front())
               ? OpFoldResult()
               : foldTo(getResult(), getInputs().front());
  if (!llvm::all_of(adaptor.getInputs(), llvm::IsaAndPresentPred<ArrayAttr>))
    return {};
  SmallVector<Attribute> entries;
  for (Attribute part : adaptor.getInputs())
    llvm::append_range(entries, cast<ArrayAttr>(part));
  return foldTo(getResult(), ArrayAttr::get(getContext(), entries));
}

/// Returns whether reads of `array` at constant indices stay where they are. A
/// slice of any other array is taken apart again, which on a cycle never ends.
static bool isOpaque(Value array) {
  if (auto slice = array.getDefiningOp<ArraySliceOp>())
    return !getUIntFromValue(slice.getLowIndex());
  return !isa_and_present<ArrayCreateOp, ArrayConcatOp>(array.getDefiningOp());
}

namespace {

/// Consecutive elements of one array that are on their way to being one slice.
struct Run {
  Value array;
  Value index;
  uint64_t count = 0;

  static Run of(ArrayGetOp read) {
    return {read.getInput(), read.getIndex(), 1};
  }

  /// Takes in `next` if it follows on. A slice that leaves its array is
  /// undefined as a whole, so one that does is never joined to a defined one.
  bool tryExtend(const Run &next) {
    if (!array || next.array != array || !isOffset(index, next.index, count) ||
        count == kUnknownCount || next.count == kUnknownCount ||
        !isOpaque(array))
      return false;
    uint64_t size = getNumElements(array);
    std::optional<uint64_t> low = getUIntFromValue(next.index);
    if (!low || next.count > size || *low > size - next.count)
      return false;
    count += next.count;
    return true;
  }

  /// The syntax of a slice cannot give its index an alias for a type.
  bool canBeSliced() const { return isa<IntegerType>(index.getType()); }

  Value createSlice(PatternRewriter &rewriter, Location loc, Type type) const {
    // A single element may be read at an `i1`, but is sliced at an `i0`.
    Value low = index;
    if (getBitWidth(index.getType()) != getIndexWidth(array.getType()))
      low = ConstantOp::create(rewriter, loc, APInt::getZeroWidth());
    return rewriter.createOrFold<ArraySliceOp>(loc, type, array, low);
  }
};

/// An operand of a concatenation, or several that have been merged.
struct Part {
  /// Null once the part has been extended.
  Value operand;
  /// Has a null array unless the operand is taken out of one.
  Run run;
  SmallVector<Location, 2> locs;

  explicit Part(Value operand) : operand(operand), locs{operand.getLoc()} {
    if (auto slice = operand.getDefiningOp<ArraySliceOp>())
      run = {slice.getInput(), slice.getLowIndex(), getNumElements(operand)};
    else if (auto create = operand.getDefiningOp<ArrayCreateOp>();
             create && create.getInputs().size() == 1)
      if (auto read = create.getInputs().front().getDefiningOp<ArrayGetOp>())
        run = Run::of(read);
  }

  Type getType() const {
    return operand ? operand.getType()
                   : ArrayType::get(getElementType(run.array), run.count);
  }

  Value getValue(PatternRewriter &rewriter, Type type) const {
    return operand
               ? operand
               : run.createSlice(rewriter, rewriter.getFusedLoc(locs), type);
  }
};

} // namespace

// create(get(a, i + 1), get(a, i)) -> slice(a, i)
// create(<long runs of such reads>) -> concat(<a slice for each>)
LogicalResult ArrayCreateOp::canonicalize(ArrayCreateOp op,
                                          PatternRewriter &rewriter) {
  size_t size = op.getInputs().size();
  if (size <= 1)
    return failure();

  SmallVector<Run> runs;
  for (Value element : llvm::reverse(op.getInputs())) {
    auto read = element.getDefiningOp<ArrayGetOp>();
    if (!read)
      return failure();
    if (runs.empty() || !runs.back().tryExtend(Run::of(read)))
      runs.push_back(Run::of(read));
  }

  if (runs.size() == 1) {
    rewriter.replaceOp(
        op, runs.front().createSlice(rewriter, op.getLoc(), op.getType()));
    return success();
  }

  // The syntax of a concatenation can only give it the plain array type.
  Type elementType = getElementType(op.getResult());
  if (2 * runs.size() >= size ||
      op.getType() != ArrayType::get(elementType, size) ||
      !llvm::all_of(runs, std::mem_fn(&Run::canBeSliced)))
    return failure();
  SmallVector<Value> slices;
  for (const Run &run : llvm::reverse(runs))
    slices.push_back(run.createSlice(rewriter, op.getLoc(),
                                     ArrayType::get(elementType, run.count)));
  rewriter.replaceOpWithNewOp<ArrayConcatOp>(op, op.getType(), slices);
  return success();
}

// concat(create(a, b), create(c)) -> create(a, b, c)
static LogicalResult flattenCreations(ArrayConcatOp op,
                                      PatternRewriter &rewriter) {
  SmallVector<Value> elements;
  for (Value part : op.getInputs())
    llvm::append_range(elements, part.getDefiningOp()->getOperands());
  return replaceWithCreation(rewriter, op, elements);
}

// concat(slice(a, i + n), slice(a, i) of n) -> slice(a, i)
static LogicalResult mergeConcatSlices(ArrayConcatOp op,
                                       PatternRewriter &rewriter) {
  SmallVector<Part> parts;
  for (Value operand : llvm::reverse(op.getInputs())) {
    Part next(operand);
    if (parts.empty() || !parts.back().run.tryExtend(next.run)) {
      parts.push_back(std::move(next));
      continue;
    }
    parts.back().operand = {};
    parts.back().locs.push_back(operand.getLoc());
  }
  if (parts.size() == op.getInputs().size())
    return failure();

  if (parts.size() == 1) {
    rewriter.replaceOp(op, parts.front().getValue(rewriter, op.getType()));
    return success();
  }

  auto types = llvm::map_to_vector(parts, std::mem_fn(&Part::getType));
  if (getConcatType(types) != op.getType())
    return failure();
  SmallVector<Value> values;
  for (auto [part, type] : llvm::zip_equal(parts, types))
    values.push_back(part.getValue(rewriter, type));
  std::ranges::reverse(values);
  rewriter.replaceOpWithNewOp<ArrayConcatOp>(op, op.getType(), values);
  return success();
}

LogicalResult ArrayConcatOp::canonicalize(ArrayConcatOp op,
                                          PatternRewriter &rewriter) {
  if (isPassedOn(op.getResult()))
    return collapseForwarders(op.getResult(), rewriter);
  if (llvm::all_of(op.getInputs(), [](Value part) {
        return part.getDefiningOp<ArrayCreateOp>() != nullptr;
      }))
    return flattenCreations(op, rewriter);
  return mergeConcatSlices(op, rewriter);
}
