#include "token/wire.h"

#include <string>

#include "token/containers.h"
#include "token/panic.h"
#include "token/punct_chars.h"

namespace twk {

namespace wire_decode {

// Deeper nesting than any declaration needs; it keeps a hostile buffer from
// driving the recursive parsers (and the trees' destructors) off the stack.
constexpr std::size_t kMaxWireDepth = 256;

// A punctuation tree holds an operator character or the quote of a lifetime.
bool is_punct_char(std::uint8_t c) { return c == '\'' || is_operator_char(static_cast<char>(c)); }

// "corrupt token stream: " + what + more + " at byte " + at. The parts come
// as plain characters, so that no call site builds a string of its own.
[[noreturn]] void corrupt(const char* what, std::size_t at, const char* more = "") {
  std::string message = "corrupt token stream: ";
  message += what;
  message += more;
  message += " at byte ";
  message += std::to_string(at);
  panic(message);
}

// `what` followed by the byte `b` as 0x.. in lower-case hex.
[[noreturn]] void corrupt_byte(const char* what, std::uint8_t b, std::size_t at) {
  static const char hex[] = "0123456789abcdef";
  const char text[] = {'0', 'x', hex[b >> 4], hex[b & 0xF], '\0'};
  corrupt(what, at, text);
}

struct Frame {
  Delimiter delimiter;
  std::uint32_t id;
  Vec<TokenTree> trees;
};

}  // namespace wire_decode

TokenStream decode_stream(const std::uint8_t* data, std::size_t len) {
  using namespace wire_decode;
  if (data == nullptr && len != 0) corrupt("null buffer", 0);
  Vec<Frame> stack;
  stack.push_back(Frame{Delimiter::None, 0, {}});
  // Each tree's id: its place in pre-order, counted from 1.
  std::uint32_t next_id = 0;
  auto with_id = [&next_id](TokenTree t) {
    t.id = ++next_id;
    return t;
  };
  std::size_t i = 0;
  auto need = [&](std::size_t n, const char* what) {
    if (len - i < n) corrupt("truncated ", i, what);
  };
  auto read_text = [&](const char* what) {
    need(4, what);
    std::uint32_t n = static_cast<std::uint32_t>(data[i]) |
                      static_cast<std::uint32_t>(data[i + 1]) << 8 |
                      static_cast<std::uint32_t>(data[i + 2]) << 16 |
                      static_cast<std::uint32_t>(data[i + 3]) << 24;
    i += 4;
    need(n, what);
    if (n == 0) corrupt("empty ", i, what);
    std::string text(reinterpret_cast<const char*>(data + i), n);
    i += n;
    return text;
  };
  while (i < len) {
    std::size_t at = i;
    std::uint8_t tag = data[i++];
    Vec<TokenTree>& out = stack.back().trees;
    switch (tag) {
      case 'I': out.push_back(with_id(TokenTree::ident(read_text("identifier")))); break;
      case 'L': out.push_back(with_id(TokenTree::literal(read_text("literal")))); break;
      case 'P': {
        need(2, "punctuation");
        std::uint8_t ch = data[i];
        std::uint8_t sp = data[i + 1];
        if (!is_punct_char(ch)) corrupt_byte("invalid punctuation character ", ch, i);
        if (sp != 'J' && sp != 'A') corrupt_byte("invalid spacing ", sp, i + 1);
        out.push_back(with_id(
            TokenTree::punct(static_cast<char>(ch), sp == 'J' ? Spacing::Joint : Spacing::Alone)));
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
          default: corrupt_byte("invalid delimiter ", data[i], i);
        }
        if (stack.size() > kMaxWireDepth) {
          corrupt("groups nested deeper than ", at,
                  (std::to_string(kMaxWireDepth) + " levels").c_str());
        }
        ++i;
        stack.push_back(Frame{d, ++next_id, {}});
        break;
      }
      case 'E': {
        if (stack.size() == 1) corrupt("group end without a group", at);
        Frame done = std::move(stack.back());
        stack.pop_back();
        TokenTree group = TokenTree::group(done.delimiter, TokenStream(std::move(done.trees)));
        group.id = done.id;
        stack.back().trees.push_back(std::move(group));
        break;
      }
      default: corrupt_byte("unknown tag ", tag, at);
    }
  }
  if (stack.size() != 1) corrupt("unterminated group", len);
  return TokenStream(std::move(stack.back().trees));
}

}  // namespace twk
