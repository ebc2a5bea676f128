// Random bytes rarely get past the parser, so most mutations work on whole
// tokens and lines. Exchanging SSA names is what rewires a design into cycles,
// and new parameter expressions mix the types that their canonical form meets.

#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/ADT/StringRef.h"

#include <random>
#include <string>

using namespace llvm;

extern "C" size_t LLVMFuzzerMutate(uint8_t *data, size_t size, size_t maxSize);

constexpr StringLiteral kNumbers[] = {
    "0",  "1",  "2",  "3",          "4",
    "-1", "64", "65", "4294967296", "9223372036854775807"};
constexpr StringLiteral kIntegerTypes[] = {
    "i0",  "i1",    "i2",  "i64",  "i65",
    "si8", "index", "f32", "none", "!hw.typealias<@s::@t, i8>"};
constexpr StringLiteral kOpcodes[] = {"add",  "mul",  "and",   "or",
                                      "xor",  "shl",  "shru",  "shrs",
                                      "divu", "mods", "clog2", "str.concat"};
constexpr StringLiteral kNames[] = {"A", "B", "W"};
constexpr StringLiteral kOperandNumbers[] = {"0", "1", "-1", "9"};

/// Returns the numbers, words and prefixed names in `text`.
static SmallVector<StringRef> splitTokens(StringRef text) {
  auto isWordChar = [](char c) { return isAlnum(c) || c == '_' || c == '.'; };
  SmallVector<StringRef> tokens;
  while (!text.empty()) {
    size_t size = 1;
    if (isDigit(text.front()))
      size = text.take_while(isDigit).size();
    else if (isWordChar(text.front()) ||
             StringRef("%@!#").contains(text.front()))
      size += text.drop_front().take_while(isWordChar).size();
    if (size > 1 || isAlnum(text.front()))
      tokens.push_back(text.take_front(size));
    text = text.drop_front(size);
  }
  return tokens;
}

/// Returns `text` with `piece`, a part of it, replaced.
static std::string substitute(StringRef text, StringRef piece,
                              const Twine &replacement) {
  return (text.take_front(piece.begin() - text.begin()) + replacement +
          text.drop_front(piece.end() - text.begin()))
      .str();
}

template <typename Range>
static StringRef pick(const Range &range, std::minstd_rand &random) {
  return range[random() % std::size(range)];
}

static std::string mutateToken(StringRef text, std::minstd_rand &random) {
  SmallVector<StringRef> tokens = splitTokens(text);
  if (tokens.empty())
    return text.str();
  StringRef token = pick(tokens, random);
  if (isDigit(token.front()))
    return substitute(text, token, pick(kNumbers, random));
  if ((token.size() > 1 && token[0] == 'i' && isDigit(token[1])) ||
      token == "none")
    return substitute(text, token, pick(kIntegerTypes, random));
  // MLIR's printer cannot write an empty symbol name.
  if (token.front() == '@' && random() % 4 == 0)
    return substitute(text, token, "@\"\"");
  // Tokens of one kind begin alike.
  erase_if(tokens, [&](StringRef other) { return other[0] != token[0]; });
  return substitute(text, token, pick(tokens, random));
}

/// Appends a parameter value to `text`, an expression at most `depth` deep.
static void appendParameter(std::string &text, std::minstd_rand &random,
                            unsigned depth) {
  switch (random() % (depth == 0 ? 4 : 6)) {
  case 0:
    text += ("#hw.param.decl.ref<\"" + pick(kNames, random) + "\">").str();
    break;
  case 1:
    text += ("#hw.param.verbatim<\"" + pick(kNames, random) + "\">").str();
    break;
  case 2:
    text += pick(kOperandNumbers, random);
    break;
  case 3:
    text += "\"s\"";
    break;
  default: {
    StringRef opcode = pick(kOpcodes, random);
    unsigned count = opcode == "clog2" ? 1
                     : opcode.starts_with("sh") || opcode.starts_with("div") ||
                             opcode.starts_with("mod")
                         ? 2
                         : 1 + random() % 4;
    text += ("#hw.param.expr." + opcode + "<").str();
    for (unsigned i = 0; i < count; ++i) {
      if (i != 0)
        text += ", ";
      appendParameter(text, random, depth - 1);
    }
    text += '>';
  }
  }
  if (random() % 3 != 0)
    text += (" : " + pick(kIntegerTypes, random)).str();
}

/// Returns the end of the brackets that `text` begins with, past strings and
/// nested brackets, or `text` if they do not end.
static const char *skipBrackets(const char *text, const char *end) {
  const char *cursor = text;
  unsigned depth = 0;
  for (; cursor != end; ++cursor) {
    if (*cursor == '"') {
      for (++cursor; cursor != end && *cursor != '"'; ++cursor)
        if (*cursor == '\\' && cursor + 1 != end)
          ++cursor;
      if (cursor == end)
        return text;
      continue;
    }
    depth += *cursor == '<';
    depth -= *cursor == '>';
    if (depth == 0)
      return cursor + 1;
  }
  return text;
}

/// Replaces a parameter attribute by a new one.
static std::string mutateParameter(StringRef text, std::minstd_rand &random) {
  SmallVector<size_t> starts;
  for (size_t at = text.find("#hw.param."); at != StringRef::npos;
       at = text.find("#hw.param.", at + 1))
    starts.push_back(at);
  if (starts.empty())
    return mutateToken(text, random);
  size_t start = starts[random() % starts.size()];
  size_t open = text.find('<', start);
  if (open == StringRef::npos)
    return text.str();
  const char *end = skipBrackets(text.data() + open, text.end());
  std::string replacement;
  appendParameter(replacement, random, /*depth=*/3);
  return substitute(text, text.slice(start, end - text.data()), replacement);
}

/// Changes every occurrence of a number or word, which keeps types consistent.
static std::string mutateEverywhere(StringRef text, std::minstd_rand &random) {
  SmallVector<StringRef> tokens = splitTokens(text);
  if (tokens.empty())
    return text.str();
  StringRef chosen = pick(tokens, random);
  StringRef replacement = isDigit(chosen.front()) ? pick(kNumbers, random)
                                                  : pick(kIntegerTypes, random);
  std::string result = text.str();
  for (StringRef token : reverse(tokens))
    if (token == chosen)
      result.replace(token.begin() - text.begin(), token.size(), replacement);
  return result;
}

/// Moves a line, or drops it.
static std::string mutateLine(StringRef text, std::minstd_rand &random) {
  SmallVector<StringRef> lines;
  text.split(lines, '\n');
  StringRef *from = lines.begin() + random() % lines.size();
  StringRef line = *from;
  lines.erase(from);
  if (random() % 2 == 0)
    lines.insert(lines.begin() + random() % (lines.size() + 1), line);
  return join(lines, "\n");
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t *data, size_t size,
                                          size_t maxSize, unsigned seed) {
  std::minstd_rand random(seed);
  unsigned kind = random() % 10;
  if (kind < 2)
    return LLVMFuzzerMutate(data, size, maxSize);

  StringRef text = toStringRef(ArrayRef(data, size));
  std::string mutated = kind == 2   ? mutateLine(text, random)
                        : kind == 3 ? mutateEverywhere(text, random)
                        : kind < 6  ? mutateParameter(text, random)
                                    : mutateToken(text, random);
  return mutated.copy(reinterpret_cast<char *>(data), maxSize);
}
