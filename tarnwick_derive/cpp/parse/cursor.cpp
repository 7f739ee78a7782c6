/*
 * Reads small pieces of Rust syntax from the front of a token cursor. Each reader peeks, tests the
 * tree and advances only once the test passes, so a caller can try several readers in turn at one
 * position. Where a macro fragment wraps the piece in an invisible group, a second cursor walks
 * the contents and the caller's cursor steps over the whole group only if they fit.
 */
#include "parse/cursor.h"

#include "token/panic.h"

namespace twk {

namespace cursor_take {

// The text of the next tree when it is of `kind`, consuming it; else nothing.
Opt<std::string> take_text(Cursor& c, TokenTree::Kind kind) {
  const TokenTree* t = c.peek();
  if (t == nullptr || t->kind != kind) return none;
  std::string text = t->text;
  c.advance();
  return text;
}

}  // namespace cursor_take

Opt<std::string> next_ident(Cursor& c) { return cursor_take::take_text(c, TokenTree::Kind::Ident); }

Opt<std::string> next_punct(Cursor& c) { return cursor_take::take_text(c, TokenTree::Kind::Punct); }

Opt<std::string> next_exact_punct(Cursor& c, std::string_view expected) {
  const TokenTree* t = c.peek();
  if (t == nullptr || t->text != expected) return none;
  // Only the text has been compared so far; next_punct also checks the kind, so a literal or
  // identifier spelled the same gives nothing and stays unread.
  return next_punct(c);
}

bool eat_punct(Cursor& c, char ch) {
  const TokenTree* t = c.peek();
  if (t == nullptr || !t->is_punct() || t->text.size() != 1 || t->text[0] != ch) return false;
  c.advance();
  return true;
}

Opt<std::string> next_literal(Cursor& c) {
  if (const TokenTree* t = c.peek();
      t != nullptr && t->is_group() && t->delimiter == Delimiter::None && t->stream.size() == 1) {
    // A `$l:literal` fragment of a declarative macro.
    Cursor inner(t->stream);
    // The recursion unwraps groups nested in groups.
    Opt<std::string> text = next_literal(inner);
    if (text) c.advance();
    return text;
  }
  Opt<std::string> text = cursor_take::take_text(c, TokenTree::Kind::Literal);
  // Only a plain string loses its quotes; the lexer guarantees it ends in one.
  if (text && !text->empty() && (*text)[0] == '"') {
    *text = text->size() >= 2 ? text->substr(1, text->size() - 2) : std::string();
  }
  return text;
}

Opt<TokenTree> next_group(Cursor& c) {
  const TokenTree* t = c.peek();
  if (t == nullptr || !t->is_group()) return none;
  TokenTree group = *t;
  c.advance();
  return group;
}

bool next_eof(Cursor& c) { return c.at_end(); }

Opt<Lifetime> next_lifetime(Cursor& c) {
  const TokenTree* t = c.peek();
  if (t == nullptr || !t->is_punct() || t->text != "'") return none;
  c.advance();
  Opt<std::string> ident = next_ident(c);
  // The quote is already consumed here, so this case cannot be reported as a mismatch.
  if (!ident) panic("must be an identifier after a single quote");
  return Lifetime{std::move(*ident)};
}

Opt<std::string> next_visibility_modifier(Cursor& c) {
  const TokenTree* t = c.peek();
  if (t == nullptr) return none;
  if (t->is_group() && t->delimiter == Delimiter::None) {
    // A `$v:vis` fragment of a declarative macro; empty for a private item.
    Cursor inner(t->stream);
    Opt<std::string> vis = next_eof(inner) ? std::string() : next_visibility_modifier(inner);
    // Anything left over after the visibility means the group is some other fragment, which stays
    // unread for the next reader.
    if (!vis || !next_eof(inner)) return none;
    c.advance();
    return vis;
  }
  if (!t->is_ident() || t->text != "pub") return none;
  c.advance();
  const TokenTree* g = c.peek();
  if (g != nullptr && g->is_group() && g->delimiter == Delimiter::Parenthesis) c.advance();
  return std::string("pub");
}

std::string debug_current_token(const Cursor& c) {
  const TokenTree* t = c.peek();
  if (t == nullptr) return "None";
  std::string out = "Some(";
  out += tree_debug(*t);
  out += ')';
  return out;
}

}  // namespace twk
