#ifndef SARNIC_HW_HWINSTANCEGRAPH_H
#define SARNIC_HW_HWINSTANCEGRAPH_H

#include "sarnic/hw/HWOpInterfaces.h"
#include "sarnic/support/InstanceGraph.h"

namespace sarnic::hw {

/// An instance graph with a top-level node. That node has no module, and one
/// edge without an instance to each `HWModuleLike` that was public when it was
/// last added.
class InstanceGraph : public igraph::InstanceGraph {
public:
  /// Adds each module that stands directly in `container`.
  explicit InstanceGraph(mlir::Operation *container);

  /// Adds `module`, with an edge from the top-level node if it is public. A
  /// module added again keeps one edge if it is still public, and none if not.
  /// The base's `addModule` leaves the edges of the top-level node as they are.
  igraph::InstanceGraphNode *addHWModule(HWModuleLike module);

  igraph::InstanceGraphNode *getTopLevelNode() override { return &topLevel; }

  /// Also removes the edges from the top-level node to `node`.
  void erase(igraph::InstanceGraphNode *node) override;

private:
  static bool isPublic(igraph::InstanceGraphNode &node);
  /// Gives `node` one edge from the top-level node if `linked`, else none.
  void linkToTop(igraph::InstanceGraphNode &node, bool linked);

  igraph::InstanceGraphNode topLevel{*this};
};

} // namespace sarnic::hw

#endif // SARNIC_HW_HWINSTANCEGRAPH_H
