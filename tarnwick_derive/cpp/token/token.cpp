/*
 * Builds token trees and streams and renders them as text. A stream without trees holds no vector,
 * and size() and trees() hide that from callers. Source-like text comes from tree_text, which
 * hands a group's contents to print_stream. Debug text comes from put_tree and put_stream, which
 * call each other once per nesting level and append to one string, with escape_debug quoting the
 * text of each leaf.
 */
#include "token/token.h"

#include <cstdint>

#include "token/utf8.h"

namespace twk {

namespace token_debug {
const Vec<TokenTree>& empty_trees() {
  // A static, because trees() returns a reference that must outlive the call.
  static const Vec<TokenTree> empty;
  return empty;
}

// An identifier or a literal: a tree that is its text.
TokenTree text_tree(TokenTree::Kind kind, std::string text) {
  // The id stays 0 here, as in the punct and group factories; decode_stream numbers its trees
  // afterwards.
  TokenTree t;
  t.kind = kind;
  t.text = std::move(text);
  return t;
}
}  // namespace token_debug

TokenStream::TokenStream() = default;

TokenStream::TokenStream(Vec<TokenTree> trees) {
  // An empty vector is dropped and trees_ stays null, so an empty group costs no shared
  // allocation.
  if (!trees.empty()) trees_ = Rc<Vec<TokenTree>>(std::move(trees));
}

std::size_t TokenStream::size() const { return trees_ ? trees_->size() : 0; }

// Needs i < size(): nothing is checked here, and an empty stream has no vector to index.
const TokenTree& TokenStream::operator[](std::size_t i) const { return (*trees_)[i]; }

const Vec<TokenTree>& TokenStream::trees() const {
  return trees_ ? *trees_ : token_debug::empty_trees();
}

TokenTree TokenTree::ident(std::string text) {
  return token_debug::text_tree(Kind::Ident, std::move(text));
}

TokenTree TokenTree::punct(char ch, Spacing spacing) {
  TokenTree t;
  t.kind = Kind::Punct;
  t.text = std::string(1, ch);
  t.spacing = spacing;
  return t;
}

TokenTree TokenTree::literal(std::string text) {
  return token_debug::text_tree(Kind::Literal, std::move(text));
}

TokenTree TokenTree::group(Delimiter delimiter, TokenStream stream) {
  TokenTree t;
  t.kind = Kind::Group;
  t.delimiter = delimiter;
  t.stream = std::move(stream);
  return t;
}

std::string tree_text(const TokenTree& tree) {
  if (!tree.is_group()) return tree.text;
  std::string inner = print_stream(tree.stream);
  switch (tree.delimiter) {
    case Delimiter::Parenthesis: return "(" + inner + ")";
    case Delimiter::Brace: return "{" + inner + "}";
    case Delimiter::Bracket: return "[" + inner + "]";
    // An invisible group shows only its contents, so its text does not reveal that it was a group.
    case Delimiter::None: break;
  }
  return inner;
}

namespace token_debug {

// Combining marks and other grapheme extenders Debug writes as \u{..}; the
// common blocks, not the full Unicode table.
bool is_grapheme_extend(std::uint32_t c) {
  return (c >= 0x300 && c <= 0x36F) || (c >= 0x483 && c <= 0x489) || (c >= 0x591 && c <= 0x5BD) ||
         (c >= 0x610 && c <= 0x61A) || (c >= 0x64B && c <= 0x65F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
         (c >= 0x1DC0 && c <= 0x1DFF) || c == 0x200C || (c >= 0x20D0 && c <= 0x20FF) ||
         (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFE20 && c <= 0xFE2F) ||
         (c >= 0xE0020 && c <= 0xE007F) || (c >= 0xE0100 && c <= 0xE01EF);
}

// Control, format, private-use and space-separator characters (other than
// the blank), which Debug does not print as is.
bool is_unprintable(std::uint32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000 || c == 0x61C ||
         c == 0x180E || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
         (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF || (c >= 0xFFF0 && c <= 0xFFFB) ||
         c == 0xFFFE || c == 0xFFFF || (c >= 0xE000 && c <= 0xF8FF) || c >= 0xF0000;
}

void unicode_escape(std::string& out, std::uint32_t c) {
  static const char hex[] = "0123456789abcdef";
  out += "\\u{";
  bool started = false;
  for (int shift = 20; shift >= 0; shift -= 4) {
    unsigned d = (c >> shift) & 0xF;
    if (d != 0 || started || shift == 0) {
      out += hex[d];
      started = true;
    }
  }
  out += '}';
}

}  // namespace token_debug

std::string escape_debug(std::string_view s, bool single_quote, bool double_quote) {
  using namespace token_debug;
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    std::size_t len;
    std::int32_t cp = utf8_decode(s, i, len);
    if (cp < 0) {
      // Not UTF-8; the Rust side never sends such text, but stay readable.
      unicode_escape(out, 0xFFFD);
      i += len;
      continue;
    }
    auto c = static_cast<std::uint32_t>(cp);
    switch (c) {
      case 0: out += "\\0"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '\\': out += "\\\\"; break;
      // Only the quote that surrounds the text needs a backslash: put_tree escapes double quotes
      // in identifiers and literals, and single quotes in punctuation.
      case '"': out += double_quote ? "\\\"" : "\""; break;
      case '\'': out += single_quote ? "\\'" : "'"; break;
      default:
        if (is_grapheme_extend(c) || is_unprintable(c)) {
          unicode_escape(out, c);
        } else {
          // Copies the original bytes, all len of them, so printable non-ASCII text passes through
          // unchanged.
          out.append(s.data() + i, len);
        }
    }
    i += len;
  }
  return out;
}

namespace token_debug {

// Declared ahead because put_tree needs it for a group's contents, while it needs put_tree for
// each tree.
void put_stream(std::string& out, const TokenStream& stream);

void put_tree(std::string& out, const TokenTree& tree) {
  switch (tree.kind) {
    case TokenTree::Kind::Group:
      out += "Group { delimiter: ";
      out += tree.delimiter == Delimiter::Parenthesis ? "Parenthesis"
             : tree.delimiter == Delimiter::Brace     ? "Brace"
             : tree.delimiter == Delimiter::Bracket   ? "Bracket"
                                                      : "None";
      out += ", stream: ";
      put_stream(out, tree.stream);
      out += " }";
      return;
    case TokenTree::Kind::Ident:
      out += "Ident { ident: \"";
      out += escape_debug(tree.text, false, true);
      out += "\" }";
      return;
    case TokenTree::Kind::Punct:
      out += "Punct { ch: '";
      out += escape_debug(tree.text, true, false);
      out += "', spacing: ";
      out += tree.spacing == Spacing::Joint ? "Joint" : "Alone";
      out += " }";
      return;
    case TokenTree::Kind::Literal:
      out += "Literal { lit: \"";
      out += escape_debug(tree.text, false, true);
      out += "\" }";
      return;
  }
}

void put_stream(std::string& out, const TokenStream& stream) {
  out += '[';
  bool first = true;
  for (const TokenTree& t : stream.trees()) {
    if (!first) out += ", ";
    first = false;
    put_tree(out, t);
  }
  out += ']';
}

}  // namespace token_debug

std::string tree_debug(const TokenTree& tree) {
  std::string out;
  token_debug::put_tree(out, tree);
  return out;
}

std::string stream_debug(const TokenStream& stream) {
  std::string out;
  token_debug::put_stream(out, stream);
  return out;
}

}  // namespace twk
