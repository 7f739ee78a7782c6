// Token trees as the compiler hands them to a derive, and the streams and
// cursor the parsers walk. Streams are immutable and shared, so copying a
// stream or a cursor position is O(1).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "token/containers.h"

namespace twk {

enum class Delimiter { Parenthesis, Brace, Bracket, None };
enum class Spacing { Alone, Joint };

struct TokenTree;

class TokenStream {
 public:
  TokenStream();
  explicit TokenStream(Vec<TokenTree> trees);

  std::size_t size() const;
  bool empty() const { return size() == 0; }
  const TokenTree& operator[](std::size_t i) const;
  const Vec<TokenTree>& trees() const;

 private:
  Rc<Vec<TokenTree>> trees_;
};

struct TokenTree {
  enum class Kind { Group, Ident, Punct, Literal };
  Kind kind = Kind::Ident;
  // Ident: the name as written (raw identifiers keep "r#"); Punct: the one
  // character; Literal: the source text.
  std::string text;
  Spacing spacing = Spacing::Alone;       // Punct only
  Delimiter delimiter = Delimiter::None;  // Group only
  TokenStream stream;                     // Group only: the contents
  // Which input tree this is, or which one a generated tree answers for:
  // the input's trees are counted from 1 in pre-order (a group before its
  // contents), as the Rust face counts them to find their spans; 0: none.
  std::uint32_t id = 0;

  static TokenTree ident(std::string text);
  static TokenTree punct(char ch, Spacing spacing);
  static TokenTree literal(std::string text);
  static TokenTree group(Delimiter delimiter, TokenStream stream);

  bool is_group() const { return kind == Kind::Group; }
  bool is_ident() const { return kind == Kind::Ident; }
  bool is_punct() const { return kind == Kind::Punct; }
  bool is_literal() const { return kind == Kind::Literal; }
};

// The id of the input tree some cursor looked at last: where a parse
// failure that names no tree of its own is shown.
inline thread_local std::uint32_t last_looked_at = 0;

// Iterates one stream with one tree of lookahead; copies are independent.
class TokenIter {
 public:
  TokenIter() = default;
  explicit TokenIter(TokenStream stream) : stream_(std::move(stream)) {}

  // The next tree, or nullptr at the end.
  const TokenTree* peek() const {
    if (pos_ >= stream_.size()) return nullptr;
    const TokenTree* t = &stream_[pos_];
    if (t->id != 0) last_looked_at = t->id;
    return t;
  }
  bool at_end() const { return pos_ >= stream_.size(); }
  void advance() {
    if (pos_ < stream_.size()) ++pos_;
  }

 private:
  TokenStream stream_;
  std::size_t pos_ = 0;
};

// Source-like text of a tree: identifiers, punctuation and literals as
// written, groups with their delimiters around their printed contents.
std::string tree_text(const TokenTree& tree);

// Debug text of a tree, close to the compiler's without spans, e.g.
// Punct { ch: ';', spacing: Alone }.
std::string tree_debug(const TokenTree& tree);

// Debug text of a whole stream: the trees' debug texts in a list.
std::string stream_debug(const TokenStream& stream);

// Escapes UTF-8 text as Rust's Debug does (char::escape_debug rules): \0 \t \r
// \n \\, the chosen quotes, and unprintable or combining characters as
// \u{..}. Used for debug texts and for the literal of a doc comment.
std::string escape_debug(std::string_view s, bool single_quote, bool double_quote);

// Prints a stream as text that lexes back to the same trees, joint
// punctuation kept joint.
std::string print_stream(const TokenStream& stream);

}  // namespace twk
