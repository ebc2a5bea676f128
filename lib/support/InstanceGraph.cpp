/*
 * Keeps a graph with nodes for module names and a record for each reference from an instance to a
 * module. A record is linked into its parent's outgoing list and its target's incoming list, and
 * also into `recordsByInstance` if it has an instance, so records must be made and erased through
 * the methods that update all three. `nodesByName` owns the nodes, including those that are only
 * referred to and have no module yet.
 */
#include "sarnic/support/InstanceGraph.h"

using namespace mlir;
using namespace sarnic::igraph;

void InstanceRecord::erase() {
  auto &recordsByInstance = parent->graph.recordsByInstance;
  if (auto entry = recordsByInstance.find(instance);
      entry != recordsByInstance.end()) {
    llvm::erase(entry->second, this);
    if (entry->second.empty())
      recordsByInstance.erase(entry);
  }
  parent->outgoing.remove(*this);
  target->incoming.remove(*this);
  delete this;
}

// Each record unlinks itself from `recordsByInstance`, so that map must still be alive when a node
// with records dies.
InstanceGraphNode::~InstanceGraphNode() {
  eraseInstances();
  for (InstanceRecord &use : llvm::make_early_inc_range(incoming))
    use.erase();
}

void InstanceGraphNode::eraseInstances() {
  for (InstanceRecord &record : llvm::make_early_inc_range(outgoing))
    record.erase();
}

InstanceRecord *InstanceGraphNode::addInstance(InstanceOpInterface instance,
                                               InstanceGraphNode *target) {
  auto *record = new InstanceRecord(instance, this, target);
  outgoing.push_back(*record);
  target->incoming.push_back(*record);
  if (instance)
    graph.recordsByInstance[instance].push_back(record);
  return record;
}

InstanceGraph::InstanceGraph(Operation *container) {
  for (Region &region : container->getRegions())
    for (ModuleOpInterface module : region.getOps<ModuleOpInterface>())
      InstanceGraph::addModule(module);
}

InstanceGraph::~InstanceGraph() = default;

InstanceGraphNode *InstanceGraph::lookup(StringAttr name) const {
  auto entry = nodesByName.find(name);
  if (entry == nodesByName.end() || !entry->second->module)
    return nullptr;
  return entry->second.get();
}

InstanceGraphNode *InstanceGraph::getOrAddNode(StringAttr name) {
  std::unique_ptr<InstanceGraphNode> &node = nodesByName[name];
  if (!node) {
    node = std::make_unique<InstanceGraphNode>(*this);
    node->name = name;
  }
  return node.get();
}

static auto getTargetNames(InstanceOpInterface instance) {
  return instance.getReferencedModuleNamesAttr().getAsRange<StringAttr>();
}

InstanceGraphNode *InstanceGraph::addModule(ModuleOpInterface module) {
  InstanceGraphNode *node = getOrAddNode(module.getModuleNameAttr());
  // Adding a module again rebuilds its outgoing records, while its place in `nodes` and the
  // records from other modules stay.
  if (node->module)
    node->eraseInstances();
  else
    nodes.push_back(*node);
  node->module = module;

  module->walk<WalkOrder::PreOrder>([&](InstanceOpInterface instance) {
    for (StringAttr name : getTargetNames(instance))
      node->addInstance(instance, getOrAddNode(name));
  });
  return node;
}

void InstanceGraph::erase(InstanceGraphNode *node) {
  assert(node->module && "only the node of a module can be erased");
  node->eraseInstances();
  node->module = {};
  nodes.remove(*node);
  // A node that other modules still instantiate stays without a module, so their records keep a
  // valid target; `lookup` then returns null for it.
  if (node->incoming.empty())
    nodesByName.erase(nodesByName.find(node->name));
}

void InstanceGraph::replaceInstance(InstanceOpInterface oldInstance,
                                    InstanceOpInterface newInstance) {
  auto records = recordsByInstance.lookup(oldInstance);
  if (records.empty())
    return;
  recordsByInstance.erase(oldInstance);

  // A record whose target stays is reused, so that walks over the edges and
  // pointers to the record survive.
  InstanceGraphNode *parent = records.front()->parent;
  // If the old instance names A and B and the new one B and C, the record to B is reused, C gets a
  // new one and A's is erased below.
  for (StringAttr name : getTargetNames(newInstance)) {
    InstanceGraphNode *target = getOrAddNode(name);
    auto *reused = llvm::find_if(records, [&](InstanceRecord *record) {
      return record->target == target;
    });
    if (reused == records.end()) {
      parent->addInstance(newInstance, target);
      continue;
    }
    (*reused)->instance = newInstance;
    recordsByInstance[newInstance].push_back(*reused);
    // Each record is reused once, so a name given twice needs two.
    records.erase(reused);
  }
  for (InstanceRecord *record : records)
    record->erase();
}
