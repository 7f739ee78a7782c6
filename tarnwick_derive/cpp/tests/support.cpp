#include "tests/support.h"

#include <stdexcept>

#include "token/lexer.h"

namespace twk::test {

TokenStream lex_ok(const std::string& text) {
  LexResult r = lex(text);
  if (!r.ok) throw std::runtime_error("does not lex: " + r.error.message + "\n" + text);
  return r.stream;
}

static void flatten(const TokenStream& s, std::vector<std::string>& out) {
  for (const TokenTree& t : s.trees()) {
    if (t.is_group()) {
      const char* open = t.delimiter == Delimiter::Parenthesis ? "("
                         : t.delimiter == Delimiter::Brace     ? "{"
                         : t.delimiter == Delimiter::Bracket   ? "["
                                                               : "<none>";
      const char* close = t.delimiter == Delimiter::Parenthesis ? ")"
                          : t.delimiter == Delimiter::Brace     ? "}"
                          : t.delimiter == Delimiter::Bracket   ? "]"
                                                                : "</none>";
      out.push_back(open);
      flatten(t.stream, out);
      out.push_back(close);
    } else {
      out.push_back(t.text);
    }
  }
}

std::vector<std::string> token_texts(const TokenStream& s) {
  std::vector<std::string> out;
  flatten(s, out);
  return out;
}

}  // namespace twk::test
