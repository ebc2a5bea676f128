#ifndef SARNIC_SUPPORT_NAMING_H
#define SARNIC_SUPPORT_NAMING_H

#include "mlir/IR/OpImplementation.h"

#include <variant>

namespace sarnic {

/// The attribute that holds the name preferred for an operation's result.
inline constexpr llvm::StringLiteral kNameHintAttrName = "sv.namehint";

/// A name argument in any of the usual forms, or none. Like a `Twine` it only
/// refers to the text, so it is meant for parameters and not to be stored.
class StringAttrOrRef {
public:
  /// What the argument holds, in the order of the constructors.
  enum class Kind { None, StringAttr, StringRef, Twine, CString };

  StringAttrOrRef() = default;
  StringAttrOrRef(mlir::StringAttr name) : name(name) {}
  StringAttrOrRef(llvm::StringRef name) : name(name) {}
  StringAttrOrRef(const std::string &name) : name(llvm::StringRef(name)) {}
  StringAttrOrRef(const llvm::Twine &name) : name(&name) {}
  StringAttrOrRef(const char *name) : name(name) {}

  Kind getKind() const { return static_cast<Kind>(name.index()); }

  /// Returns the name as an attribute. It is null if there is no name or the
  /// attribute held is null, and empty for an empty text.
  mlir::StringAttr get(mlir::MLIRContext *context) const;

private:
  std::variant<std::monostate, mlir::StringAttr, llvm::StringRef,
               const llvm::Twine *, const char *>
      name;
};

/// Parses the name of an operation with one result. It is the result's SSA name
/// unless that is a number, or whatever a clause `name "text"` or `name none`
/// says instead. `name` stays null for no name.
mlir::ParseResult parseImplicitSSAName(mlir::OpAsmParser &parser,
                                       mlir::StringAttr &name);

/// Prints the clause after a blank, if the SSA name of `op`'s result does not
/// carry `name`.
void printImplicitSSAName(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                          mlir::StringAttr name);

/// Returns the name that `producer` should keep when `wire`, which reads from
/// it, goes away: the wire's "name" unless that is empty, else its name hint,
/// else null.
mlir::StringAttr chooseName(mlir::Operation *wire, mlir::Operation *producer);

/// Returns the name that `printer` gives to `value`, without the `%`.
llvm::SmallString<32> getSSAName(mlir::OpAsmPrinter &printer,
                                 mlir::Value value);

/// Returns the name that `ssaName`, without its `%`, stands for: the empty one
/// for a number.
llvm::StringRef getImplicitName(llvm::StringRef ssaName);

/// Returns whether the syntax can leave `name` out beside `ssaName`, without
/// its `%`, since it reads back from that. It cannot for a number, which reads
/// as no name, nor for the empty name, which some syntax tells from none.
bool isCarriedBySSAName(llvm::StringRef ssaName, llvm::StringRef name);

} // namespace sarnic

#endif // SARNIC_SUPPORT_NAMING_H
