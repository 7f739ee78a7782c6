#include "token/token.h"

namespace twk {

namespace printing {

void print_into(const TokenStream& stream, std::string& out);

void print_tree(const TokenTree& t, std::string& out) {
  if (!t.is_group()) {
    out += t.text;
    return;
  }
  const char* open = "";
  const char* close = "";
  switch (t.delimiter) {
    case Delimiter::Parenthesis: open = "(", close = ")"; break;
    case Delimiter::Brace: open = "{", close = "}"; break;
    case Delimiter::Bracket: open = "[", close = "]"; break;
    case Delimiter::None: break;
  }
  out += open;
  print_into(t.stream, out);
  out += close;
}

void print_into(const TokenStream& stream, std::string& out) {
  const Vec<TokenTree>& trees = stream.trees();
  for (std::size_t i = 0; i < trees.size(); ++i) {
    const TokenTree& t = trees[i];
    print_tree(t, out);
    if (i + 1 == trees.size()) break;
    const TokenTree& next = trees[i + 1];
    // Joint punctuation is printed against what follows, so `::`, `->` and
    // `'a` lex back joint; everything else gets one blank. A `/` against `/`
    // or `*` would open a comment, so it keeps its blank.
    bool joint = t.is_punct() && t.spacing == Spacing::Joint;
    if (joint && t.text == "/" && (next.is_punct() && (next.text == "/" || next.text == "*"))) {
      joint = false;
    }
    if (!joint) out += ' ';
  }
}

}  // namespace printing

std::string print_stream(const TokenStream& stream) {
  std::string out;
  // Text that starts with `#!` may be read back as a shebang line and dropped.
  const Vec<TokenTree>& t = stream.trees();
  if (t.size() >= 2 && t[0].is_punct() && t[0].text == "#" && t[0].spacing == Spacing::Joint &&
      t[1].is_punct() && t[1].text == "!") {
    out += ' ';
  }
  printing::print_into(stream, out);
  return out;
}

}  // namespace twk
