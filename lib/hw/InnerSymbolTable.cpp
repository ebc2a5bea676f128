/*
 * Builds and queries tables that map the name of an inner symbol to its target: an operation, a
 * port, or a field of either. One walk over ports and nested operations feeds both the lenient
 * constructor and `get`, which reports redefinitions. A collection keeps one table per operation.
 * The namespace verifier fills that collection on one thread where the map must grow, then checks
 * references in parallel against it. Diagnostics from parallel checks are held per operation and
 * replayed in operation order, so the output does not depend on scheduling.
 */
#include "sarnic/hw/InnerSymbolTable.h"

#include "mlir/IR/Threading.h"
#include "sarnic/hw/HWOpInterfaces.h"
#include "llvm/Support/Threading.h"

using namespace mlir;
using namespace sarnic;
using namespace sarnic::hw;

// Among duplicate names the first one visited wins, because `try_emplace` leaves an existing entry
// alone. The callback cannot fail, so the result of the walk carries nothing.
InnerSymbolTable::InnerSymbolTable(Operation *op) : innerSymTblOp(op) {
  (void)walkSymbols(op, [&](StringAttr name, const InnerSymTarget &target) {
    symbolTable.try_emplace(name, target);
    return success();
  });
}

FailureOr<InnerSymbolTable> InnerSymbolTable::get(Operation *op) {
  if (!op->hasTrait<OpTrait::InnerSymbolTable>())
    return op->emitError("expected operation to have InnerSymbolTable trait");

  Map symbols;
  auto define = [&](StringAttr name,
                    const InnerSymTarget &target) -> LogicalResult {
    auto [entry, isNew] = symbols.try_emplace(name, target);
    if (isNew)
      return success();
    // The map still holds the earlier definition, so the error goes on the later one and the note
    // on the earlier one.
    InFlightDiagnostic error = target.op->emitError();
    error << "redefinition of inner symbol named '" << name.getValue() << "'";
    error.attachNote(entry->second.op->getLoc())
        << "see existing inner symbol definition here";
    // The diagnostic converts to failure, which ends the walk at the first redefinition.
    return error;
  };
  if (failed(walkSymbols(op, define)))
    return failure();
  return InnerSymbolTable(op, std::move(symbols));
}

// Visits the symbols on the ports of `op` first, then those of `op` itself and of the operations
// nested in it, parents before children. The first failure of `callback` stops everything.
LogicalResult InnerSymbolTable::walkSymbols(
    Operation *op,
    function_ref<LogicalResult(StringAttr, const InnerSymTarget &)> callback) {
  // One attribute can define several names, one for each field ID, so the callback may run several
  // times for one owner. A null attribute means no symbol and counts as success.
  auto visit = [&](InnerSymAttr symbol, Operation *owner, size_t portId) {
    return !symbol ||
           llvm::all_of(symbol.getProps(), [&](InnerSymPropertiesAttr props) {
             return succeeded(callback(props.getName(),
                                       {owner, portId, props.getFieldID()}));
           });
  };

  if (auto portList = dyn_cast<PortList>(op))
    for (auto [portId, port] : llvm::enumerate(portList.getPortList()))
      if (!visit(port.getSym(), op, portId))
        return failure();

  WalkResult result =
      op->walk<WalkOrder::PreOrder>([&](InnerSymbolOpInterface owner) {
        // A failure converted to `WalkResult` interrupts the walk, and the interruption is turned
        // back into a failure below.
        return WalkResult(success(
            visit(owner.getInnerSymAttr(), owner, InnerSymTarget::kNoPort)));
      });
  return failure(result.wasInterrupted());
}

// A name on a port or on a nonzero field does not stand for a whole operation, so it yields null:
// field 0 of an operation gives the operation, field 3 of it gives null.
static Operation *getWholeOp(const InnerSymTarget &target) {
  return target.isPort() || target.fieldID != 0 ? nullptr : target.op;
}

InnerSymTarget InnerSymbolTable::lookup(StringAttr name) const {
  return symbolTable.lookup(name);
}

// The keys are uniqued attributes, so the text is first turned into the attribute of the same
// context.
InnerSymTarget InnerSymbolTable::lookup(StringRef name) const {
  return lookup(StringAttr::get(innerSymTblOp->getContext(), name));
}

Operation *InnerSymbolTable::lookupOp(StringAttr name) const {
  return getWholeOp(lookup(name));
}

Operation *InnerSymbolTable::lookupOp(StringRef name) const {
  return getWholeOp(lookup(name));
}

StringAttr InnerSymbolTable::getInnerSymbol(Operation *op) {
  auto owner = dyn_cast<InnerSymbolOpInterface>(op);
  return owner ? owner.getInnerNameAttr() : StringAttr();
}

// Reads the attribute on the operation and needs no table. A port target must have an operation,
// since `dyn_cast` does not take null; the other branch accepts a null one.
StringAttr InnerSymbolTable::getInnerSymbol(const InnerSymTarget &target) {
  InnerSymAttr symbol;
  if (target.isPort()) {
    if (auto portList = dyn_cast<PortList>(target.op))
      symbol = portList.getPort(target.portIdx).getSym();
  } else if (auto owner =
                 dyn_cast_if_present<InnerSymbolOpInterface>(target.op)) {
    symbol = owner.getInnerSymAttr();
  }
  return symbol ? symbol.getSymIfExists(target.fieldID) : StringAttr();
}

/// Checks `ops` in parallel and reports what a loop would that stops at the
/// first failure. Left to itself, MLIR's parallel loop also reports whichever
/// later operations happened to be under way by then.
static LogicalResult
checkInParallel(MLIRContext *context, ArrayRef<Operation *> ops,
                function_ref<LogicalResult(Operation *)> check) {
  struct Outcome {
    std::vector<Diagnostic> diagnostics;
    bool failed = false;
  };
  // Sized before the threads start, so each writes to its own slot without a lock and no slot
  // moves.
  std::vector<Outcome> outcomes(ops.size());

  LogicalResult result =
      failableParallelForEachN(context, 0, ops.size(), [&](size_t index) {
        Outcome &outcome = outcomes[index];
        uint64_t thread = llvm::get_threadid();
        ScopedDiagnosticHandler hold(context, [&](Diagnostic &diagnostic) {
          // A handler sees the diagnostics of every thread in the context. Failure passes a
          // foreign one on to the handler of the thread that raised it.
          if (llvm::get_threadid() != thread)
            return failure();
          outcome.diagnostics.push_back(std::move(diagnostic));
          return success();
        });
        outcome.failed = failed(check(ops[index]));
        return failure(outcome.failed);
      });

  // Indices are handed out in rising order, so everything before the first failed operation has
  // been checked to its end. If operations 2 and 5 fail, the diagnostics of 0, 1 and 2 are emitted
  // and those of 5 are dropped.
  for (Outcome &outcome : outcomes) {
    for (Diagnostic &diagnostic : outcome.diagnostics)
      context->getDiagEngine().emit(std::move(diagnostic));
    if (outcome.failed)
      break;
  }
  return result;
}

/// Returns the block that holds the operations of the namespace `op`, or null
/// after an error.
static Block *getNamespaceBody(Operation *op) {
  if (op->getNumRegions() == 0 || op->getRegion(0).empty()) {
    op->emitError("InnerRefNamespace must have a body block");
    return nullptr;
  }
  return &op->getRegion(0).front();
}

InnerSymbolTable &
InnerSymbolTableCollection::getInnerSymbolTable(Operation *op) {
  // Looking up a table that exists must not write, or threads could not do it.
  auto found = symbolTables.find(op);
  // An entry can exist and still be null, since `populateAndVerifyTables` makes the entries before
  // it builds the tables. Such an entry is filled below.
  if (found != symbolTables.end() && found->second)
    return *found->second;
  // The map owns the table through a pointer, so the returned reference stays valid when the map
  // grows.
  return *(symbolTables[op] = std::make_unique<InnerSymbolTable>(op));
}

LogicalResult
InnerSymbolTableCollection::populateAndVerifyTables(Operation *innerRefNSOp) {
  Block *body = getNamespaceBody(innerRefNSOp);
  if (!body)
    return failure();
  // Every entry is made here, so that the threads never grow the map.
  SmallVector<Operation *> ops;
  for (Operation &op : *body) {
    if (!op.hasTrait<OpTrait::InnerSymbolTable>())
      continue;
    ops.push_back(&op);
    symbolTables.try_emplace(&op);
  }

  return checkInParallel(innerRefNSOp->getContext(), ops, [&](Operation *op) {
    // `find` leaves the map's structure alone and each thread assigns to the entry of its own
    // operation, so no lock is needed.
    std::unique_ptr<InnerSymbolTable> &entry = symbolTables.find(op)->second;
    // A table that was built earlier makes this fail without a diagnostic, so the collection
    // should be fresh for these operations.
    if (entry)
      return failure();
    FailureOr<InnerSymbolTable> table = InnerSymbolTable::get(op);
    if (failed(table))
      return failure();
    entry = std::make_unique<InnerSymbolTable>(std::move(*table));
    return success();
  });
}

// Resolves in two steps, the module by its symbol and then the name within its table. An unknown
// module gives a default target.
InnerSymTarget InnerRefNamespace::lookup(InnerRefAttr ref) const {
  Operation *module = symTable.lookup(ref.getModule());
  if (!module)
    return {};
  return innerSymTables.getInnerSymbolTable(module).lookup(ref.getName());
}

Operation *InnerRefNamespace::lookupOp(InnerRefAttr ref) const {
  return getWholeOp(lookup(ref));
}

// Any operation with a symbol table qualifies too, so the builtin `module` can serve as a
// namespace.
static bool isNamespace(OperationName name) {
  return name.hasTrait<OpTrait::InnerRefNamespace>() ||
         name.hasTrait<OpTrait::SymbolTable>();
}

bool InnerRefNamespaceLike::classof(Operation *op) {
  return isNamespace(op->getName());
}

bool InnerRefNamespaceLike::classof(const RegisteredOperationName *name) {
  return isNamespace(*name);
}

LogicalResult hw::detail::verifyInnerRefNamespace(Operation *op) {
  InnerSymbolTableCollection tables;
  if (failed(tables.populateAndVerifyTables(op)))
    return failure();
  SymbolTable symbols(op);
  InnerRefNamespace ns{symbols, tables};

  SmallVector<Operation *> containers;
  // Region 0 is known to have a block here, because `populateAndVerifyTables` fails without one.
  for (Operation &child : op->getRegion(0).front()) {
    // A reference may name any symbol, and the threads must not add tables.
    if (child.hasAttr(SymbolTable::getSymbolAttrName()))
      tables.getInnerSymbolTable(&child);

    // Operations without regions are cheap to check and are handled at once on this thread. Those
    // with regions wait until the loop has added the last table.
    if (child.getNumRegions() != 0)
      containers.push_back(&child);
    else if (auto user = dyn_cast<InnerRefUserOpInterface>(child);
             user && failed(user.verifyInnerRefs(ns)))
      return failure();
  }

  return checkInParallel(op->getContext(), containers, [&](Operation *child) {
    // The walk includes `child` itself, so a container that holds references of its own is checked
    // as well.
    WalkResult result = child->walk([&](InnerRefUserOpInterface user) {
      return WalkResult(user.verifyInnerRefs(ns));
    });
    return failure(result.wasInterrupted());
  });
}

LogicalResult hw::detail::verifyInnerSymbolTable(Operation *op) {
  Operation *parent = op->getParentOp();
  if (!parent || !InnerRefNamespaceLike::classof(parent))
    return op->emitError("InnerSymbolTable must have InnerRefNamespace parent");
  return verifyPortInnerSymsIfPortList(op);
}
