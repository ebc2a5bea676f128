/*
 * Extends the instance graph so that public modules hang off `topLevel`. The links are made on
 * construction and whenever a module is added, and `linkToTop` is what adds and removes them.
 */
#include "sarnic/hw/HWInstanceGraph.h"

using namespace mlir;
using namespace sarnic;

using igraph::InstanceGraphNode;

hw::InstanceGraph::InstanceGraph(Operation *container)
    : igraph::InstanceGraph(container) {
  for (InstanceGraphNode &node : *this)
    linkToTop(node, isPublic(node));
}

bool hw::InstanceGraph::isPublic(InstanceGraphNode &node) {
  auto module = dyn_cast<HWModuleLike>(node.getModule().getOperation());
  return module && module.isPublic();
}

void hw::InstanceGraph::linkToTop(InstanceGraphNode &node, bool linked) {
  // A module added again keeps its place among the edges of the top.
  bool found = false;
  // Erasing a use changes the list being walked, so the iterator has to move on before the body
  // runs.
  for (igraph::InstanceRecord &use : llvm::make_early_inc_range(node.uses())) {
    if (use.getParent() != &topLevel)
      continue;
    if (linked && !found)
      found = true;
    else
      use.erase();
  }
  if (linked && !found)
    topLevel.addInstance({}, &node);
}

InstanceGraphNode *hw::InstanceGraph::addHWModule(HWModuleLike module) {
  InstanceGraphNode *node = addModule(cast<igraph::ModuleOpInterface>(*module));
  linkToTop(*node, isPublic(*node));
  return node;
}

void hw::InstanceGraph::erase(InstanceGraphNode *node) {
  // The edge from the top goes first, while the node still exists.
  linkToTop(*node, false);
  igraph::InstanceGraph::erase(node);
}
