// The parser primitives over a token cursor. Each looks at the next tree and
// consumes only on success; a mismatch returns nothing and consumes nothing.
#pragma once

#include <string>
#include <string_view>

#include "parse/model.h"
#include "token/containers.h"
#include "token/token.h"

namespace twk {

using Cursor = TokenIter;

Opt<std::string> next_ident(Cursor& c);
Opt<std::string> next_punct(Cursor& c);
Opt<std::string> next_exact_punct(Cursor& c, std::string_view expected);
// Consumes the next tree when it is the punctuation `ch`: next_exact_punct
// for a caller that needs no text back, without building one.
bool eat_punct(Cursor& c, char ch);
// A plain string literal loses its surrounding quotes; others come back as
// written. A macro's `$l:literal` fragment (an invisible group around one
// literal) reads as that literal.
Opt<std::string> next_literal(Cursor& c);
Opt<TokenTree> next_group(Cursor& c);
// True at the end; never consumes.
bool next_eof(Cursor& c);
// `'` and the identifier after it; panics if no identifier follows.
Opt<Lifetime> next_lifetime(Cursor& c);
// `pub`, and a parenthesised group after it (`pub(crate)`, `pub(in a::b)`);
// returns "pub". A macro's `$v:vis` fragment, an invisible group, is taken
// whole: "pub" when it holds one of those, "" when it is empty.
Opt<std::string> next_visibility_modifier(Cursor& c);
// "None" at the end, else "Some(" + the next tree's debug text + ")".
std::string debug_current_token(const Cursor& c);

}  // namespace twk
