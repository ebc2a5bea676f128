#ifndef SARNIC_SUPPORT_INSTANCEGRAPH_H
#define SARNIC_SUPPORT_INSTANCEGRAPH_H

#include "sarnic/support/InstanceGraphInterfaces.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/simple_ilist.h"

#include <memory>

namespace sarnic::igraph {

class InstanceGraph;
class InstanceGraphNode;

namespace detail {
/// The two lists that a record is linked into.
using InParent = llvm::ilist_tag<struct ParentTag>;
using InTarget = llvm::ilist_tag<struct TargetTag>;
} // namespace detail

/// An edge from a module to a module that it instantiates. An instance that
/// refers to several modules has a record for each.
class InstanceRecord
    : public llvm::ilist_node<InstanceRecord, detail::InParent>,
      public llvm::ilist_node<InstanceRecord, detail::InTarget> {
public:
  InstanceRecord(const InstanceRecord &) = delete;
  InstanceRecord &operator=(const InstanceRecord &) = delete;

  /// Returns the instance, or null if the edge stands for none.
  InstanceOpInterface getInstance() const { return instance; }

  /// Return the nodes at which the edge starts and ends.
  InstanceGraphNode *getParent() const { return parent; }
  InstanceGraphNode *getTarget() const { return target; }

  /// Unlinks and frees this record. The instance stays in the IR.
  void erase();

private:
  friend InstanceGraph;
  friend InstanceGraphNode;

  InstanceRecord(InstanceOpInterface instance, InstanceGraphNode *parent,
                 InstanceGraphNode *target)
      : instance(instance), parent(parent), target(target) {}
  ~InstanceRecord() = default;

  InstanceOpInterface instance;
  InstanceGraphNode *parent;
  InstanceGraphNode *target;
};

/// A module with the edges that start and end at it, each in the order in which
/// they were added. It owns those that start at it.
class InstanceGraphNode : public llvm::ilist_node<InstanceGraphNode> {
public:
  /// Makes a node without a module, which `graph` neither lists nor owns.
  explicit InstanceGraphNode(InstanceGraph &graph) : graph(graph) {}
  InstanceGraphNode(const InstanceGraphNode &) = delete;
  InstanceGraphNode &operator=(const InstanceGraphNode &) = delete;
  ~InstanceGraphNode();

  InstanceGraph &getGraph() const { return graph; }

  /// Returns the module. It is null for a top-level node, and for the target of
  /// an instance whose module is not in the graph.
  ModuleOpInterface getModule() const { return module; }

  /// Returns the records of the edges that start here.
  auto instances() { return llvm::iterator_range(outgoing); }

  /// Returns the records of the edges that end here.
  auto uses() { return llvm::iterator_range(incoming); }

  /// Appends an edge to `target`, a node of the same graph. `instance` may be
  /// null.
  InstanceRecord *addInstance(InstanceOpInterface instance,
                              InstanceGraphNode *target);

private:
  friend InstanceGraph;
  friend InstanceRecord;

  void eraseInstances();

  InstanceGraph &graph;
  mlir::StringAttr name;
  ModuleOpInterface module;
  llvm::simple_ilist<InstanceRecord, detail::InParent> outgoing;
  llvm::simple_ilist<InstanceRecord, detail::InTarget> incoming;
};

/// Which module instantiates which. The graph neither changes nor watches the
/// IR: whoever adds, replaces or erases a module or an instance tells it so.
class InstanceGraph {
public:
  /// Adds each module that stands directly in `container`.
  explicit InstanceGraph(mlir::Operation *container);
  InstanceGraph(const InstanceGraph &) = delete;
  InstanceGraph &operator=(const InstanceGraph &) = delete;
  virtual ~InstanceGraph();

  /// Iterate over the nodes of the modules, in the order they were added.
  auto begin() { return nodes.begin(); }
  auto end() { return nodes.end(); }

  /// Return the node of a module, or null if the graph has none of that name.
  InstanceGraphNode *lookup(mlir::StringAttr name) const;
  InstanceGraphNode *lookup(ModuleOpInterface module) const {
    return lookup(module.getModuleNameAttr());
  }

  /// Returns the node at which the design is entered. This class knows none.
  virtual InstanceGraphNode *getTopLevelNode() { return nullptr; }

  /// Adds `module` with an edge for each instance in it, in place of any module
  /// of its name. The edges of the instances that name it end at its node, also
  /// those that were added first.
  virtual InstanceGraphNode *addModule(ModuleOpInterface module);

  /// Removes the node of a module with the edges that start at it. Edges that
  /// end at it remain, as for any module that is not in the graph.
  virtual void erase(InstanceGraphNode *node);

  /// Hands the records of `oldInstance`, if it has any, to `newInstance`, which
  /// stands in the same module but may refer to other modules.
  virtual void replaceInstance(InstanceOpInterface oldInstance,
                               InstanceOpInterface newInstance);

private:
  friend InstanceGraphNode;
  friend InstanceRecord;

  InstanceGraphNode *getOrAddNode(mlir::StringAttr name);

  llvm::DenseMap<mlir::Operation *, llvm::SmallVector<InstanceRecord *, 1>>
      recordsByInstance;
  /// A node for every name that a module has or an instance refers to.
  llvm::DenseMap<mlir::StringAttr, std::unique_ptr<InstanceGraphNode>>
      nodesByName;
  /// Those of them that have a module.
  llvm::simple_ilist<InstanceGraphNode> nodes;
};

} // namespace sarnic::igraph

#endif // SARNIC_SUPPORT_INSTANCEGRAPH_H
