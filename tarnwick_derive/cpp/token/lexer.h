// A Rust lexer from text to token trees, as the compiler's own lexer builds
// them for a proc macro (doc comments become #[doc = "..."] attributes).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "token/token.h"

namespace twk {

struct LexError {
  std::string message;
};

// Debug text of a lexer error: LexError { message: "..." }.
std::string lex_error_debug(const LexError& error);

struct LexResult {
  bool ok = false;
  TokenStream stream;  // when ok
  LexError error;      // when not ok
};

LexResult lex(std::string_view text);

// Lexes generated source text, or panics as an unwrap of the lexer's
// result would: "called `Result::unwrap()` on an `Err` value: " followed by
// the error's debug text. Generated text may carry span markers, written by
// span_marker: the trees after one take its input id (TokenTree::id).
TokenStream lex_generated(std::string_view text);

// One mark of a span table, in pre-order of the trees: the tree at `index`
// answers for input tree `value`, or (`skip`) the group at `index` holds
// `value` trees, none of which answers for one.
struct SpanMark {
  std::uint32_t index;
  std::uint32_t value;
  bool skip;
};

struct GeneratedText {
  std::string text;  // without span markers; the compiler lexes the same trees
  Vec<SpanMark> marks;
};

// Lexes generated text as lex_generated does, and panics as it does, but
// counts its trees instead of building them: what the face needs to hand
// the trees to the compiler with their spans.
GeneratedText scan_generated(std::string_view text);

// Appends the marker that gives the trees after it the input id `id`
// (0: none) in text for lex_generated.
void span_marker(std::string& out, std::uint32_t id);

}  // namespace twk
