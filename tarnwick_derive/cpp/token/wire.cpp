#include "token/wire.h"

#include <string>

#include "token/containers.h"
#include "token/panic.h"
#include "token/punct_chars.h"

namespace twk {

// File-local helpers, named so that the one-unit build cannot mix them up
// with another file's.
namespace wire_decode {

// Deeper nesting than any declaration needs; it keeps a hostile buffer from
// driving the recursive parsers (and the trees' destructors) off the stack.
constexpr std::size_t kMaxWireDepth = 256;

// A punctuation tree holds an operator character or the quote of a lifetime.
bool is_punct_char(std::uint8_t c) { return c == '\'' || is_operator_char(static_cast<char>(c)); }

[[noreturn]] void corrupt(const std::string& what, std::size_t at) {
  panic("corrupt token stream: " + what + " at byte " + std::to_string(at));
}

std::string hex_byte(std::uint8_t b) {
  static const char hex[] = "0123456789abcdef";
  return std::string("0x") + hex[b >> 4] + hex[b & 0xF];
}

struct Frame {
  Delimiter delimiter;
  Vec<TokenTree> trees;
};

}  // namespace wire_decode

TokenStream decode_stream(const std::uint8_t* data, std::size_t len) {
  using namespace wire_decode;
  if (data == nullptr && len != 0) corrupt("null buffer", 0);
  Vec<Frame> stack;
  stack.push_back(Frame{Delimiter::None, {}});
  std::size_t i = 0;
  auto need = [&](std::size_t n, const char* what) {
    if (len - i < n) corrupt(std::string("truncated ") + what, i);
  };
  auto read_text = [&](const char* what) {
    need(4, what);
    std::uint32_t n = static_cast<std::uint32_t>(data[i]) |
                      static_cast<std::uint32_t>(data[i + 1]) << 8 |
                      static_cast<std::uint32_t>(data[i + 2]) << 16 |
                      static_cast<std::uint32_t>(data[i + 3]) << 24;
    i += 4;
    need(n, what);
    if (n == 0) corrupt(std::string("empty ") + what, i);
    std::string text(reinterpret_cast<const char*>(data + i), n);
    i += n;
    return text;
  };
  while (i < len) {
    std::size_t at = i;
    std::uint8_t tag = data[i++];
    Vec<TokenTree>& out = stack.back().trees;
    switch (tag) {
      case 'I': out.push_back(TokenTree::ident(read_text("identifier"))); break;
      case 'L': out.push_back(TokenTree::literal(read_text("literal"))); break;
      case 'P': {
        need(2, "punctuation");
        std::uint8_t ch = data[i];
        std::uint8_t sp = data[i + 1];
        if (!is_punct_char(ch)) corrupt("invalid punctuation character " + hex_byte(ch), i);
        if (sp != 'J' && sp != 'A') corrupt("invalid spacing " + hex_byte(sp), i + 1);
        out.push_back(
            TokenTree::punct(static_cast<char>(ch), sp == 'J' ? Spacing::Joint : Spacing::Alone));
        i += 2;
        break;
      }
      case 'G': {
        need(1, "group");
        Delimiter d;
        switch (data[i]) {
          case '(': d = Delimiter::Parenthesis; break;
          case '[': d = Delimiter::Bracket; break;
          case '{': d = Delimiter::Brace; break;
          case ' ': d = Delimiter::None; break;
          default: corrupt("invalid delimiter " + hex_byte(data[i]), i);
        }
        if (stack.size() > kMaxWireDepth) {
          corrupt("groups nested deeper than " + std::to_string(kMaxWireDepth) + " levels", at);
        }
        ++i;
        stack.push_back(Frame{d, {}});
        break;
      }
      case 'E': {
        if (stack.size() == 1) corrupt("group end without a group", at);
        Frame done = std::move(stack.back());
        stack.pop_back();
        stack.back().trees.push_back(
            TokenTree::group(done.delimiter, TokenStream(std::move(done.trees))));
        break;
      }
      default: corrupt("unknown tag " + hex_byte(tag), at);
    }
  }
  if (stack.size() != 1) corrupt("unterminated group", len);
  return TokenStream(std::move(stack.back().trees));
}

}  // namespace twk
