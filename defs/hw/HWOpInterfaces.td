#ifndef SARNIC_HW_HWOPINTERFACES_TD
#define SARNIC_HW_HWOPINTERFACES_TD

include "mlir/IR/OpBase.td"
include "mlir/IR/SymbolInterfaces.td"
include "support/Emittable.td"
include "support/InstanceGraphInterfaces.td"

class HWOpInterface<string name, list<Interface> bases = []>
    : OpInterface<name, bases> {
  let cppNamespace = "::sarnic::hw";
}

def PortList : HWOpInterface<"PortList"> {
  let description = [{
    An operation with ports, such as a module or an instance. The input side
    holds the input and inout ports. Every index must be in range.

    Example: of `(in %a : i1, out y : i1, inout %b : i1)`, `b` is port 2 and
    input 1, and `y` is port 1 and output 0.
  }];

  let methods = [
    InterfaceMethod<"Returns all ports in order.",
      "::llvm::SmallVector<::sarnic::hw::PortInfo>", "getPortList">,
    InterfaceMethod<"Returns one port.",
      "::sarnic::hw::PortInfo", "getPort", (ins "size_t":$portId)>,
    InterfaceMethod<"Returns the port index of an input-side port.",
      "size_t", "getPortIdForInputId", (ins "size_t":$inputId)>,
    InterfaceMethod<"Returns the port index of an output.",
      "size_t", "getPortIdForOutputId", (ins "size_t":$outputId)>,
    InterfaceMethod<"Returns the number of ports.", "size_t", "getNumPorts">,
    InterfaceMethod<"Returns the number of input-side ports.",
      "size_t", "getNumInputPorts">,
    InterfaceMethod<"Returns the number of outputs.",
      "size_t", "getNumOutputPorts">
  ];
}

def HWModuleLike : HWOpInterface<"HWModuleLike",
    [Symbol, PortList, InstanceGraphModuleOpInterface]> {
  let description = [{
    A module: a symbol with a module type, and an attribute dictionary and a
    location for each port.

    Example: `hw.module`, `hw.module.extern` and `hw.module.generated`.
  }];

  let methods = [
    InterfaceMethod<"Returns the type of the module.",
      "::sarnic::hw::ModuleType", "getHWModuleType">,
    InterfaceMethod<"Returns a dictionary for each port, or none at all.",
      "::llvm::ArrayRef<::mlir::Attribute>", "getAllPortAttrs">,
    InterfaceMethod<"Stores a dictionary, or null, for each port.",
      "void", "setAllPortAttrs",
      (ins "::llvm::ArrayRef<::mlir::Attribute>":$attrs)>,
    InterfaceMethod<"Drops the attributes of all ports.",
      "void", "removeAllPortAttrs">,
    InterfaceMethod<"Returns a location for each port.",
      "::llvm::SmallVector<::mlir::Location>", "getAllPortLocs">,
    InterfaceMethod<"Stores a location for each port.",
      "void", "setAllPortLocsAttrs",
      (ins "::llvm::ArrayRef<::mlir::Attribute>":$locs)>,
    InterfaceMethod<[{
        Replaces the type. Dictionaries keep their position within their side;
        locations and the body are left to the caller.
      }],
      "void", "setHWModuleType", (ins "::sarnic::hw::ModuleType":$type)>,
    InterfaceMethod<"Renames every port, given a string attribute for each.",
      "void", "setAllPortNames",
      (ins "::llvm::ArrayRef<::mlir::Attribute>":$names)>
  ];

  let extraSharedClassDeclaration = [{
    /// Return the dictionaries of one side, or none if the module stores none.
    ::llvm::SmallVector<::mlir::Attribute> getAllInputAttrs() {
      return ::sarnic::hw::detail::selectPortAttrs(
          $_op.getHWModuleType(), $_op.getAllPortAttrs(), /*inputs=*/true);
    }
    ::llvm::SmallVector<::mlir::Attribute> getAllOutputAttrs() {
      return ::sarnic::hw::detail::selectPortAttrs(
          $_op.getHWModuleType(), $_op.getAllPortAttrs(), /*inputs=*/false);
    }

    /// Replace the dictionaries of the first ports of one side.
    void setAllInputAttrs(::llvm::ArrayRef<::mlir::Attribute> attrs) {
      $_op.setAllPortAttrs(::sarnic::hw::detail::mergePortAttrs(
          $_op.getHWModuleType(), $_op.getAllPortAttrs(), attrs,
          /*inputs=*/true));
    }
    void setAllOutputAttrs(::llvm::ArrayRef<::mlir::Attribute> attrs) {
      $_op.setAllPortAttrs(::sarnic::hw::detail::mergePortAttrs(
          $_op.getHWModuleType(), $_op.getAllPortAttrs(), attrs,
          /*inputs=*/false));
    }

    /// Return the locations of the ports of one side.
    ::llvm::SmallVector<::mlir::Location> getInputLocs() {
      return ::sarnic::hw::detail::selectPortLocs(
          $_op.getHWModuleType(), $_op.getAllPortLocs(), /*inputs=*/true);
    }
    ::llvm::SmallVector<::mlir::Location> getOutputLocs() {
      return ::sarnic::hw::detail::selectPortLocs(
          $_op.getHWModuleType(), $_op.getAllPortLocs(), /*inputs=*/false);
    }
  }];

  let extraTraitClassDeclaration = [{
    /// Sets one attribute of one port, or removes it if `value` is null.
    void setPortAttr(size_t portId, ::mlir::StringAttr name,
                     ::mlir::Attribute value) {
      if (auto attrs = ::sarnic::hw::detail::updatePortAttr(
              $_op.getHWModuleType(), $_op.getAllPortAttrs(), portId, name,
              value))
        $_op.setAllPortAttrs(*attrs);
    }
  }];
}

def HWMutableModuleLike : HWOpInterface<"HWMutableModuleLike", [HWModuleLike]> {
  let description = [{
    A module whose ports can be inserted and erased. Indices count within their
    side, in the module as it was before the edit, and come in ascending order.
    Afterwards all input-side ports stand before all outputs.

    The edits leave a body as it is, and the caller brings it in step, before
    or after: it inserts an argument for each inserted input-side port and
    erases the argument of each erased one, and does the same to the operands
    of the terminator for the outputs. The arguments hold the locations of the
    input-side ports, so a port that stays keeps its location, and an inserted
    one takes that of its new argument, which the caller gives the location of
    the port. Until then the module does not verify.

    Example: inserting `x` at input 1 and erasing input 1 of `(in %a, in %b)`
    gives `(in %a, in %x)`.
  }];

  defvar insertions =
      "::llvm::ArrayRef<std::pair<unsigned, ::sarnic::hw::PortInfo>>";
  defvar erasures = "::llvm::ArrayRef<unsigned>";

  let methods = [
    InterfaceMethod<"Returns maps from port names to indices.",
      "::sarnic::hw::ModulePortLookupInfo", "getPortLookupInfo", (ins), "", [{
        return ::sarnic::hw::ModulePortLookupInfo($_op->getContext(),
                                                  $_op.getPortList());
      }]>,
    InterfaceMethod<[{
        Inserts and erases ports in one step. Of an inserted port's attributes
        only its inner symbol is kept. A body is left to the caller.
      }],
      "void", "modifyPorts",
      (ins insertions:$insertInputs, insertions:$insertOutputs,
           erasures:$eraseInputs, erasures:$eraseOutputs)>,
    InterfaceMethod<"Inserts ports.", "void", "insertPorts",
      (ins insertions:$inputs, insertions:$outputs), "", [{
        $_op.modifyPorts(inputs, outputs, {}, {});
      }]>,
    InterfaceMethod<"Erases ports.", "void", "erasePorts",
      (ins erasures:$inputs, erasures:$outputs), "", [{
        $_op.modifyPorts({}, {}, inputs, outputs);
      }]>,
    InterfaceMethod<[{
        Appends outputs driven by values of the body. Does nothing to a module
        without a body.
      }],
      "void", "appendOutputs",
      (ins "::llvm::ArrayRef<std::pair<::mlir::StringAttr, ::mlir::Value>>"
           :$outputs)>
  ];
}

def HWEmittableModuleLike
    : HWOpInterface<"HWEmittableModuleLike", [HWModuleLike, Emittable]> {
  let description = [{
    A module that can be written to an output file, such as `hw.module`.
  }];
}

def HWInstanceLike
    : HWOpInterface<"HWInstanceLike", [InstanceGraphInstanceOpInterface]> {
  let description = [{
    An instance that labels its operands and results with port names.

    Example: `hw.instance "u" @M(a: %x: i1) -> (y: i1)` has the input name `a`
    and the output name `y`.
  }];

  let methods = [
    InterfaceMethod<"Returns the name of an input, or null if there is none.",
      "::mlir::StringAttr", "getInputName", (ins "size_t":$index)>,
    InterfaceMethod<"Returns the name of an output, or null if there is none.",
      "::mlir::StringAttr", "getOutputName", (ins "size_t":$index)>,
    InterfaceMethod<"Renames an input, which must exist.",
      "void", "setInputName", (ins "size_t":$index, "::mlir::StringAttr":$name)>,
    InterfaceMethod<"Renames an output, which must exist.",
      "void", "setOutputName",
      (ins "size_t":$index, "::mlir::StringAttr":$name)>,
    InterfaceMethod<"Returns the names of all inputs.",
      "::mlir::ArrayAttr", "getInputNames">,
    InterfaceMethod<"Returns the names of all outputs.",
      "::mlir::ArrayAttr", "getOutputNames">,
    InterfaceMethod<"Replaces the names of all inputs.",
      "void", "setInputNames", (ins "::mlir::ArrayAttr":$names)>,
    InterfaceMethod<"Replaces the names of all outputs.",
      "void", "setOutputNames", (ins "::mlir::ArrayAttr":$names)>,
    InterfaceMethod<"Returns whether the instance is marked not to be printed.",
      "bool", "getDoNotPrint">
  ];
}

def InnerSymbolOpInterface : HWOpInterface<"InnerSymbolOpInterface"> {
  let description = [{
    An operation that may define inner symbols in its attribute `inner_sym`,
    for itself or for the fields of one of its results.

    Example: `hw.wire %x sym @probe : i8`.
  }];

  let methods = [
    InterfaceMethod<"Returns the name of the symbol for field ID 0, or null.",
      "::mlir::StringAttr", "getInnerNameAttr", (ins), "", [{
        ::sarnic::hw::InnerSymAttr symbol = $_op.getInnerSymAttr();
        return symbol ? symbol.getSymIfExists(0) : ::mlir::StringAttr();
      }]>,
    InterfaceMethod<"Returns the name of the symbol for field ID 0, if any.",
      "std::optional<::llvm::StringRef>", "getInnerName", (ins), "", [{
        if (::mlir::StringAttr name = $_op.getInnerNameAttr())
          return name.getValue();
        return std::nullopt;
      }]>,
    InterfaceMethod<"Replaces the symbols by a public one for field ID 0.",
      "void", "setInnerSymbol", (ins "::mlir::StringAttr":$name), "", [{
        $_op.setInnerSymbolAttr(::sarnic::hw::InnerSymAttr::get(name));
      }]>,
    InterfaceMethod<"Replaces the symbols; null or an empty list removes them.",
      "void", "setInnerSymbolAttr",
      (ins "::sarnic::hw::InnerSymAttr":$symbol), "", [{
        if (symbol && !symbol.getProps().empty())
          $_op->setAttr("inner_sym", symbol);
        else
          $_op->removeAttr("inner_sym");
      }]>,
    InterfaceMethod<[{
        Returns a reference to the symbol for field ID 0, or null if there is
        none or no inner symbol table encloses the operation.
      }],
      "::sarnic::hw::InnerRefAttr", "getInnerRef", (ins), "", [{
        return ::sarnic::hw::detail::getInnerRef($_op);
      }]>,
    InterfaceMethod<"Returns the symbols, or null.",
      "::sarnic::hw::InnerSymAttr", "getInnerSymAttr", (ins), "", [{
        return $_op->template getAttrOfType<::sarnic::hw::InnerSymAttr>(
            "inner_sym");
      }]>,
    StaticInterfaceMethod<"Returns whether symbols may name fields.",
      "bool", "supportsPerFieldSymbols", (ins), "", [{
        return ConcreteOp::getTargetResultIndex().has_value();
      }]>,
    StaticInterfaceMethod<"Returns which result the symbols name, if any.",
      "std::optional<size_t>", "getTargetResultIndex">,
    InterfaceMethod<"Returns the result that the symbols name, or null.",
      "::mlir::OpResult", "getTargetResult", (ins), "", [{
        std::optional<size_t> index = ConcreteOp::getTargetResultIndex();
        return index ? $_op->getResult(*index) : ::mlir::OpResult();
      }]>
  ];

  let verify = [{
    return ::sarnic::hw::verifyInnerSymOp(
        ::llvm::cast<::sarnic::hw::InnerSymbolOpInterface>($_op));
  }];
}

def InnerRefUserOpInterface : HWOpInterface<"InnerRefUserOpInterface"> {
  let description = [{
    An operation that holds inner references, such as `hw.hierpath`. They are
    checked when the namespace around the operation is verified.
  }];

  let methods = [
    InterfaceMethod<"Checks every inner reference of the operation.",
      "::mlir::LogicalResult", "verifyInnerRefs",
      (ins "::sarnic::hw::InnerRefNamespace &":$ns)>
  ];
}

def CombDataFlow : HWOpInterface<"CombDataFlow"> {
  let description = [{
    An operation that tells which of its values depend on which others without
    state in between. No operation of this dialect implements it.
  }];

  let methods = [
    InterfaceMethod<"Returns each path as its source and its destination.",
      "::llvm::SmallVector<std::pair<::mlir::Value, ::mlir::Value>>",
      "computeDataFlow">
  ];
}

// A symbol whose name is not empty, which MLIR would print as text that does not
// read back.
def NonEmptySymbolName : NativeOpTrait<"NonEmptySymbolName"> {
  let cppNamespace = "::sarnic::hw";
}

// The traits of sarnic/hw/InnerSymbolTable.h.
def InnerSymbolTable : NativeOpTrait<"InnerSymbolTable">;
def InnerRefNamespace : NativeOpTrait<"InnerRefNamespace">;

#endif // SARNIC_HW_HWOPINTERFACES_TD
