// MLIR's stock optimiser driver with the `hw` and `func` dialects.

#include "mlir/Dialect/Func/Extensions/InlinerExtension.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/Tools/mlir-opt/MlirOptMain.h"
#include "mlir/Transforms/Passes.h"
#include "sarnic/hw/HWDialect.h"

// Loads the dialects and the `func` inliner extension into one registry, makes the generic
// transform passes available by name, and turns the driver's result into the exit code of the
// process.
int main(int argc, char **argv) {
  mlir::DialectRegistry registry;
  registry.insert<sarnic::hw::HWDialect, mlir::func::FuncDialect>();
  mlir::func::registerInlinerExtension(registry);
  mlir::registerTransformsPasses();
  return mlir::asMainReturnCode(
      mlir::MlirOptMain(argc, argv, "SARNIC optimiser driver\n", registry));
}
