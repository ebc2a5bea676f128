#ifndef SARNIC_HW_ARRAYOPS_TD
#define SARNIC_HW_ARRAYOPS_TD

include "hw/HWConstraints.td"
include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

class IsElementOfInput<string value> : TypesMatchWith<
    "must match array element type", "input", value,
    "::sarnic::hw::type_cast<::sarnic::hw::ArrayType>($_self).getElementType()">;

def IndexFitsInput : PredOpTrait<
    "index bit width equals ceil(log2(length(input))), or 0 or 1 if input "
    "contains only one element",
    CPred<"::sarnic::hw::isValidIndexBitWidth($index, $input)">>;

// An array is built of at least one element or part, which gives it its type.
def AtLeastOneOperand : ParamNativeOpTrait<"AtLeastNOperands", "1">;

// Every array operation is pure, folds and has canonicalisation patterns.
class ArrayOp<string mnemonic, list<Trait> traits = []>
    : HWOp<mnemonic, traits # [Pure]> {
  let hasFolder = 1;
  let hasCanonicalizeMethod = 1;
}

def ArrayCreateOp
    : ArrayOp<"array_create", [AtLeastOneOperand, SameTypeOperands]> {
  let summary = "Builds an array from its elements";
  let description = [{
    The first operand is the element with the highest index. The result type is
    written only when it is not the plain array of the operands.

    Example:

    ```mlir
    %0 = hw.array_create %e2, %e1, %e0 : i8
    ```
  }];

  let arguments = (ins Variadic<HWNonInOutType>:$inputs);
  let results = (outs AnArrayType:$result);

  // There must be at least one input.
  let builders = [OpBuilder<(ins "::mlir::ValueRange":$inputs)>];
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;

  let extraClassDeclaration = [{
    /// Returns the value that all elements are, or null if there is none.
    ::mlir::Value getUniformElement();
  }];
}

def ArrayConcatOp : ArrayOp<"array_concat", [AtLeastOneOperand]> {
  let summary = "Joins arrays";
  let description = [{
    The operands share their element type, and the first holds the elements
    with the highest indices.

    Example:

    ```mlir
    %0 = hw.array_concat %high, %low : !hw.array<2xi8>, !hw.array<3xi8>
    ```
  }];

  let arguments = (ins Variadic<AnArrayType>:$inputs);
  let results = (outs AnArrayType:$result);

  // There must be at least one input.
  let builders = [OpBuilder<(ins "::mlir::ValueRange":$inputs)>];
  let assemblyFormat = [{
    $inputs attr-dict `:` custom<ArrayConcatTypes>(type($inputs), type($result))
  }];
  let hasVerifier = 1;
}

def ArraySliceOp : ArrayOp<"array_slice"> {
  let summary = "Takes a run of elements out of an array";
  let description = [{
    Yields as many elements as its result type has, from `lowIndex` up. That
    index has ceil(log2(n)) bits for an input of n elements. A slice that does
    not lie wholly inside its input is undefined.

    Example:

    ```mlir
    %0 = hw.array_slice %a[%i] : (!hw.array<4xi8>) -> !hw.array<2xi8>
    ```
  }];

  let arguments = (ins AnArrayType:$input, HWIntegerType:$lowIndex);
  let results = (outs AnArrayType:$result);
  let assemblyFormat = [{
    $input `[` $lowIndex `]` attr-dict `:`
    `(` custom<SliceTypes>(type($input), type($lowIndex)) `)`
    `->` qualified(type($result))
  }];
  let hasVerifier = 1;
}

def ArrayGetOp
    : ArrayOp<"array_get", [IsElementOfInput<"result">, IndexFitsInput]> {
  let summary = "Reads an element of an array";
  let description = [{
    The index has ceil(log2(n)) bits for an array of n elements, and no bit or
    one for a single element. Reading outside the array is undefined.

    Example:

    ```mlir
    %0 = hw.array_get %a[%i] : !hw.array<4xi8>, i2
    ```
  }];

  let arguments = (ins AnArrayType:$input, HWIntegerType:$index);
  let results = (outs HWNonInOutType:$result);
  let assemblyFormat = [{
    $input `[` $index `]` attr-dict `:` type($input) `,` type($index)
  }];
}

def ArrayInjectOp : ArrayOp<"array_inject", [
    AllTypesMatch<["input", "result"]>, IsElementOfInput<"element">,
    IndexFitsInput]> {
  let summary = "Replaces an element of an array";
  let description = [{
    Yields a copy of the array with `element` at `index`, which is as wide as
    that of `hw.array_get`. Writing outside the array is undefined.

    Example:

    ```mlir
    %0 = hw.array_inject %a[%i], %v : !hw.array<4xi8>, i2
    ```
  }];

  let arguments = (ins AnArrayType:$input, HWIntegerType:$index,
                       AnyNonTokenType:$element);
  let results = (outs AnArrayType:$result);
  let assemblyFormat = [{
    $input `[` $index `]` `,` $element attr-dict
    `:` type($input) `,` type($index)
  }];
  let hasCanonicalizeMethod = 0;
  let hasCanonicalizer = 1;
}

#endif // SARNIC_HW_ARRAYOPS_TD
