#ifndef SARNIC_HW_HWENUMS_TD
#define SARNIC_HW_HWENUMS_TD

include "mlir/IR/EnumAttr.td"

def EventControlAttr : I32EnumAttr<"EventControl", "edge control trigger", [
    I32EnumAttrCase<"PosEdge", 0, "posedge">,
    I32EnumAttrCase<"NegEdge", 1, "negedge">,
    I32EnumAttrCase<"Edge", 2, "edge">]> {
  let cppNamespace = "::sarnic::hw";
  let description = [{
    The edge of a trigger on which a region runs: the rising one, the falling
    one or either, as in `hw.triggered posedge %clk {}`.
  }];
}

def PEOAttr : I32EnumAttr<"PEO", "parameter expression opcode", [
    I32EnumAttrCase<"Add", 0, "add">,
    I32EnumAttrCase<"Mul", 1, "mul">,
    I32EnumAttrCase<"And", 2, "and">,
    I32EnumAttrCase<"Or", 3, "or">,
    I32EnumAttrCase<"Xor", 4, "xor">,
    I32EnumAttrCase<"Shl", 5, "shl">,
    I32EnumAttrCase<"ShrU", 6, "shru">,
    I32EnumAttrCase<"ShrS", 7, "shrs">,
    I32EnumAttrCase<"DivU", 8, "divu">,
    I32EnumAttrCase<"DivS", 9, "divs">,
    I32EnumAttrCase<"ModU", 10, "modu">,
    I32EnumAttrCase<"ModS", 11, "mods">,
    I32EnumAttrCase<"CLog2", 12, "clog2">,
    I32EnumAttrCase<"StrConcat", 13, "str.concat">]> {
  let cppNamespace = "::sarnic::hw";
  let description = [{
    The operator of a parameter expression, written after the mnemonic, as in
    `#hw.param.expr.clog2<#hw.param.decl.ref<"DEPTH">> : i32`.
  }];
}

#endif // SARNIC_HW_HWENUMS_TD
