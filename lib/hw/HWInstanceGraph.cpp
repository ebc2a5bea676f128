#include "sarnic/hw/HWInstanceGraph.h"

using namespace mlir;
using namespace sarnic;

using igraph::InstanceGraphNode;

hw::InstanceGraph::InstanceGraph(Operation *container)
    : igraph::InstanceGraph(container) {
  for (InstanceGraphNode &node : *this)
    linkIfPublic(node);
}

void hw::InstanceGraph::linkIfPublic(InstanceGraphNode &node) {
  auto module = dyn_cast<HWModuleLike>(node.getModule().getOperation());
  if (module && module.isPublic())
    topLevel.addInstance({}, &node);
}

InstanceGraphNode *hw::InstanceGraph::addHWModule(HWModuleLike module) {
  InstanceGraphNode *node = addModule(module);
  linkIfPublic(*node);
  return node;
}

void hw::InstanceGraph::erase(InstanceGraphNode *node) {
  for (igraph::InstanceRecord &use : llvm::make_early_inc_range(node->uses()))
    if (use.getParent() == &topLevel)
      use.erase();
  igraph::InstanceGraph::erase(node);
}
