// A small design hierarchy: a register file with a parametric read port, built
// from a generated memory and an external output buffer.

hw.generator.schema @Memory, "synchronous RAM", ["depth"]

hw.module.generated @Ram, @Memory(in %clk : i1, in %addr : i5, out data : i32)
    attributes {depth = 32}

hw.module.extern @Buffer<WIDTH: i32 = 1>(
    in %a : !hw.int<#hw.param.decl.ref<"WIDTH">>,
    out y : !hw.int<#hw.param.decl.ref<"WIDTH">>)
    attributes {verilogName = "BUF_X2"}

hw.module private @ReadPort<WIDTH: i32>(
    in %raw : !hw.int<#hw.param.decl.ref<"WIDTH">>
        {hw.exportPort = #hw<innerSym@raw>},
    out data : !hw.int<#hw.param.decl.ref<"WIDTH">>) {
  %y = hw.instance "buf" @Buffer<WIDTH: i32 = #hw.param.decl.ref<"WIDTH">>(
      a: %raw: !hw.int<#hw.param.decl.ref<"WIDTH">>)
      -> (y: !hw.int<#hw.param.decl.ref<"WIDTH">>)
  hw.output %y : !hw.int<#hw.param.decl.ref<"WIDTH">>
}

hw.module @RegisterFile(in %clk : i1, in %addr : i5, out data : i32) {
  %word = hw.instance "ram" @Ram(clk: %clk: i1, addr: %addr: i5) -> (data: i32)
  %data = hw.instance "port" sym @port @ReadPort<WIDTH: i32 = 32>(raw: %word: i32)
      -> (data: i32)
  hw.output %data : i32
}

hw.hierpath private @probe [@RegisterFile::@port, @ReadPort::@raw]
