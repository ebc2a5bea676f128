#ifndef SARNIC_HW_INNERSYMBOLTABLE_H
#define SARNIC_HW_INNERSYMBOLTABLE_H

#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/SymbolTable.h"
#include "sarnic/hw/HWAttributes.h"

#include <memory>

namespace sarnic::hw {

/// What an inner symbol names: an operation or a port, or a field of either. A
/// lookup that finds nothing gives a target with a null operation.
struct InnerSymTarget {
  /// The `portIdx` of a target that is not a port.
  static constexpr size_t kNoPort = ~size_t(0);

  /// The operation named, or the one whose port is.
  mlir::Operation *op = nullptr;
  /// The position among all ports of `op`, or `kNoPort`.
  size_t portIdx = 0;
  /// The field named; 0 is the whole.
  uint64_t fieldID = 0;

  explicit operator bool() const { return op != nullptr; }
  bool isPort() const { return op && portIdx != kNoPort; }

  friend bool operator==(const InnerSymTarget &,
                         const InnerSymTarget &) = default;
};

/// The inner symbols in the ports and the body of one operation, as they were
/// when the table was built.
class InnerSymbolTable {
public:
  /// Builds the table without checks; the first definition of a name wins.
  explicit InnerSymbolTable(mlir::Operation *op);

  /// Builds the table of an operation with the `InnerSymbolTable` trait, or
  /// reports a name that is defined twice.
  static mlir::FailureOr<InnerSymbolTable> get(mlir::Operation *op);

  /// Calls `callback` for the symbols of the ports of `op`, then for those of
  /// `op` and the operations in it in pre-order, until it fails.
  static mlir::LogicalResult
  walkSymbols(mlir::Operation *op,
              llvm::function_ref<mlir::LogicalResult(mlir::StringAttr,
                                                     const InnerSymTarget &)>
                  callback);

  /// Returns what `name` names, or a null target.
  InnerSymTarget lookup(mlir::StringAttr name) const;
  InnerSymTarget lookup(llvm::StringRef name) const;

  /// Returns the operation that `name` names as a whole, or null.
  mlir::Operation *lookupOp(mlir::StringAttr name) const;
  mlir::Operation *lookupOp(llvm::StringRef name) const;

  /// Returns the inner name of an operation or a target, or null.
  static mlir::StringAttr getInnerSymbol(mlir::Operation *op);
  static mlir::StringAttr getInnerSymbol(const InnerSymTarget &target);

private:
  using Map = llvm::DenseMap<mlir::StringAttr, InnerSymTarget>;

  InnerSymbolTable(mlir::Operation *op, Map symbols)
      : innerSymTblOp(op), symbolTable(std::move(symbols)) {}

  mlir::Operation *innerSymTblOp;
  Map symbolTable;
};

/// Owns the inner symbol tables of the operations in one namespace.
class InnerSymbolTableCollection {
public:
  /// Returns the table of `op`, building it without checks if there is none.
  /// That is not safe from several threads at once.
  InnerSymbolTable &getInnerSymbolTable(mlir::Operation *op);

  /// Builds and checks, in parallel, the table of every operation directly in
  /// `innerRefNSOp` that has the `InnerSymbolTable` trait. Fails without a
  /// diagnostic if one of them is in the collection already.
  mlir::LogicalResult populateAndVerifyTables(mlir::Operation *innerRefNSOp);

private:
  llvm::DenseMap<mlir::Operation *, std::unique_ptr<InnerSymbolTable>>
      symbolTables;
};

/// Resolves inner references.
struct InnerRefNamespace {
  mlir::SymbolTable &symTable;
  InnerSymbolTableCollection &innerSymTables;

  /// Returns what `ref` names, or a null target.
  InnerSymTarget lookup(InnerRefAttr ref) const;

  /// Returns the operation that `ref` names as a whole, or null.
  mlir::Operation *lookupOp(InnerRefAttr ref) const;
};

/// The operations in which inner references can be resolved: those with the
/// `InnerRefNamespace` trait, and symbol tables.
struct InnerRefNamespaceLike {
  static bool classof(mlir::Operation *op);
  static bool classof(const mlir::RegisteredOperationName *name);
  static bool classof(mlir::RegisteredOperationName name) {
    return classof(&name);
  }
};

namespace detail {

/// Checks the inner symbol tables and then the inner references in `op`, a
/// symbol table. It works in parallel but reports as if it did not: only the
/// first failure.
mlir::LogicalResult verifyInnerRefNamespace(mlir::Operation *op);

/// Checks the parent and the port symbols of an inner symbol table operation.
mlir::LogicalResult verifyInnerSymbolTable(mlir::Operation *op);

} // namespace detail
} // namespace sarnic::hw

namespace mlir::OpTrait {

/// Marks a symbol table whose verification checks the inner symbols and inner
/// references in it.
template <typename ConcreteOp>
class InnerRefNamespace : public TraitBase<ConcreteOp, InnerRefNamespace> {
public:
  static LogicalResult verifyRegionTrait(Operation *op) {
    return sarnic::hw::detail::verifyInnerRefNamespace(op);
  }
};

/// Marks an operation whose ports and body are one scope of inner symbols. It
/// must stand directly in an inner reference namespace.
template <typename ConcreteOp>
class InnerSymbolTable : public TraitBase<ConcreteOp, InnerSymbolTable> {
public:
  static LogicalResult verifyRegionTrait(Operation *op) {
    return sarnic::hw::detail::verifyInnerSymbolTable(op);
  }
};

} // namespace mlir::OpTrait

#endif // SARNIC_HW_INNERSYMBOLTABLE_H
