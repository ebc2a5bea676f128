#include "ElementRanges.h"

#include "TypeDetail.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

static ElementRanges lookThroughSlice(ArraySliceOp slice,
                                      const ElementRange &range) {
  std::optional<uint64_t> start = getUIntFromValue(slice.getLowIndex());
  if (!start)
    return {};
  auto mask = llvm::maskTrailingOnes<uint64_t>(
      getIndexWidth(slice.getInput().getType()));
  return {{slice.getInput(), (*start + range.low) & mask, range.count}};
}

static ElementRanges lookThroughConcat(ArrayConcatOp concat,
                                       const ElementRange &range) {
  ElementRanges pieces;
  uint64_t offset = range.low;
  uint64_t remaining = range.count;
  for (Value part : llvm::reverse(concat.getInputs())) {
    uint64_t size = getNumElements(part);
    if (size == kUnknownCount)
      break;
    if (offset >= size) {
      offset -= size;
      continue;
    }
    pieces.push_back({part, offset, std::min(remaining, size - offset)});
    offset = 0;
    remaining -= pieces.back().count;
    if (remaining == 0)
      return pieces;
  }
  return {};
}

ElementRanges hw::lookThrough(const ElementRange &range) {
  if (auto slice = range.array.getDefiningOp<ArraySliceOp>())
    return lookThroughSlice(slice, range);
  if (auto concat = range.array.getDefiningOp<ArrayConcatOp>())
    return lookThroughConcat(concat, range);
  return {};
}

bool hw::leadsIntoCycle(
    const ElementRange &start,
    function_ref<ElementRanges(const ElementRange &)> getSources) {
  struct Step {
    ElementRange range;
    bool isReturn = false;
  };
  SmallVector<Step, 8> steps = {{start}};
  SmallPtrSet<Value, 8> onPath;
  llvm::SmallDenseSet<std::tuple<Value, uint64_t, uint64_t>, 8> seen;

  while (!steps.empty()) {
    auto [range, isReturn] = steps.pop_back_val();
    if (isReturn) {
      onPath.erase(range.array);
      continue;
    }
    if (onPath.contains(range.array))
      return true;
    if (!seen.insert({range.array, range.low, range.count}).second)
      continue;
    onPath.insert(range.array);
    steps.push_back({range, /*isReturn=*/true});
    for (const ElementRange &source : getSources(range))
      steps.push_back({source});
  }
  return false;
}
