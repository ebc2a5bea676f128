import os

import lit.formats

build_dir = os.path.abspath(lit_config.params["build_dir"])
llvm_tools_dir = lit_config.params.get("llvm_tools_dir", "/usr/lib/llvm-22/bin")

config.name = "SARNIC"
config.test_format = lit.formats.ShTest()
config.suffixes = [".mlir", ".test"]
config.test_source_root = os.path.dirname(__file__)
config.test_exec_root = os.path.join(build_dir, "test")
config.environment["PATH"] = os.pathsep.join(
    [os.path.join(build_dir, "bin"), llvm_tools_dir, os.environ["PATH"]]
)
config.substitutions.append(("%root", os.path.dirname(config.test_source_root)))
