#ifndef SARNIC_LIB_HW_SYNTAX_H
#define SARNIC_LIB_HW_SYNTAX_H

// Pieces of syntax that types, attributes and operations share.

#include "mlir/IR/OpImplementation.h"

namespace mlir {
class DialectAsmParser;
} // namespace mlir

namespace sarnic::hw {

/// Returns the text that `parser` has yet to read. MLIR's lexer requires it to
/// be null-terminated.
inline const char *peekText(mlir::AsmParser &parser) {
  return parser.getCurrentLocation().getPointer();
}

/// Parses a comma-separated list as MLIR's parser does, but fails where the
/// `<` that opens a list is missing: MLIR reports it and then goes on as if it
/// had read an empty list.
mlir::ParseResult
parseCommaSeparatedList(mlir::AsmParser &parser,
                        mlir::AsmParser::Delimiter delimiter,
                        llvm::function_ref<mlir::ParseResult()> parseElement);

/// Reports the text that a type or attribute of the dialect leaves unread in
/// its brackets, which MLIR would drop, such as the `<>` of `!hw.string<>`.
/// `kind` names what was read.
mlir::LogicalResult checkAllRead(mlir::DialectAsmParser &parser,
                                 llvm::StringRef kind);

/// Refuses a type given to an attribute that has none, which would be lost.
/// `type` is what MLIR's parser read after the attribute, or null. `parser`
/// must be the one that MLIR hands to the dialect.
mlir::ParseResult checkNoType(mlir::AsmParser &parser, mlir::Type type);

/// Parses a bare identifier or a quoted string.
mlir::ParseResult parseName(mlir::AsmParser &parser, mlir::StringAttr &name);

/// The same where a string only stands in for a name that is no keyword, so
/// that the error asks for a keyword.
mlir::ParseResult parseKeywordName(mlir::AsmParser &parser,
                                   mlir::StringAttr &name);

/// Parses an integer literal, if one follows, as 64 bits. It may be written as
/// a signed or an unsigned number, so that it reads back however it is printed.
mlir::OptionalParseResult parseOptionalWord(mlir::AsmParser &parser,
                                            uint64_t &result);

/// Prints `@module`, or `@module::@name` if `name` is not null. An empty name
/// is quoted, since MLIR's printer writes one as text that does not read back.
void printSymbolPath(mlir::AsmPrinter &printer, mlir::StringAttr module,
                     mlir::StringAttr name);

// Where the syntax reads an attribute with a type that it expects, one of
// another type is written in parentheses with its type, as in
// `!hw.int<(#hw.param.decl.ref<"W"> : i64)>`. The reader also takes a number,
// a string or an attribute of a dialect that is followed by its type without
// parentheses, such as `9 : i64` among the operands of an `i8` expression.

/// Prints `attr`, which reads back through `parseAttributeReadAs` where
/// `readType` is expected, or where no type is expected if it is null.
void printAttributeReadAs(mlir::AsmPrinter &printer, mlir::Attribute attr,
                          mlir::Type readType);

/// Parses an attribute, if one follows, where `readType` is expected, which
/// may be null.
mlir::OptionalParseResult parseOptionalAttributeReadAs(mlir::AsmParser &parser,
                                                       mlir::Attribute &attr,
                                                       mlir::Type readType);
mlir::ParseResult parseAttributeReadAs(mlir::AsmParser &parser,
                                       mlir::Attribute &attr,
                                       mlir::Type readType);
mlir::ParseResult parseAttributeReadAs(mlir::AsmParser &parser,
                                       mlir::TypedAttr &attr,
                                       mlir::Type readType);

/// Parses `: type` and an optional `= value` into a parameter declaration.
mlir::Attribute parseParameterTypeAndValue(mlir::AsmParser &parser,
                                           mlir::StringAttr name);
void printParameterTypeAndValue(mlir::AsmPrinter &printer, mlir::Type type,
                                mlir::Attribute value);

/// Returns where the next token after `text` begins: past white space and
/// comments.
const char *skipSpace(const char *text);

// Where MLIR's parser gives an attribute the type that follows it, a parser
// must look ahead in the text to learn whether one does. These return where
// the literal that `text` opens with ends, or null if it is not one or does
// not end.

/// A string literal.
const char *skipString(const char *text);

/// A number, integer or float.
const char *skipNumber(const char *text);

/// An attribute of a dialect, such as `#hw<innerSym@x>`, but not an alias.
const char *skipDialectAttribute(const char *text);

/// Returns whether a type follows what ends at `end`, which may be null.
inline bool isFollowedByType(const char *end) {
  return end && *skipSpace(end) == ':';
}

/// Returns whether `text` opens with an attribute that has a type of its own,
/// which MLIR refuses where it expects another: an alias, or a number, a string
/// or an attribute of a dialect followed by a type.
bool startsWithTypedAttribute(const char *text);

} // namespace sarnic::hw

#endif // SARNIC_LIB_HW_SYNTAX_H
