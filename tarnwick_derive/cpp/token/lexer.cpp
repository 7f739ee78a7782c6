// A Rust lexer that builds the trees the compiler hands a proc macro: one
// punctuation tree per character (joint when another punctuation character
// follows at once), lifetimes as a joint `'` and an identifier, doc comments
// as #[doc = "..."] attributes, and literals kept as their source text.
#include "token/lexer.h"

#include <cstdint>

#include "token/containers.h"
#include "token/panic.h"
#include "token/punct_chars.h"
#include "token/utf8.h"

namespace twk {

namespace lexing {

// Generated code nests a handful of levels; the limit keeps every recursive
// walk over the trees (printing, parsing, destruction) far from the stack's end.
constexpr std::size_t kMaxLexDepth = 256;

struct Fail {
  std::string message;
};

[[noreturn]] void fail(std::string message) { throw Fail{std::move(message)}; }
// Most messages are literals: taking them as they are spares every call
// site a temporary string and its cleanup.
[[noreturn]] void fail(const char* message) { throw Fail{message}; }
// `before`, the source text `what`, then `after`.
[[noreturn]] void fail(const char* before, std::string_view what, const char* after) {
  std::string message = before;
  message.append(what.data(), what.size());
  message += after;
  throw Fail{std::move(message)};
}

bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }
int hex_value(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }
bool is_hex_digit(char c) {
  return is_ascii_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Non-ASCII white space of the language (Pattern_White_Space).
bool is_unicode_space(std::int32_t cp) {
  return cp == 0x85 || cp == 0x200E || cp == 0x200F || cp == 0x2028 || cp == 0x2029;
}

enum class Mode { Char, Byte, Str, ByteStr, CStr };

class Lexer {
 public:
  // With `markers`, the text is generated code that may say which input
  // tree its tokens answer for (see lex_generated). With `scan`, no trees
  // are built: they are counted into its marks, and the text is copied into
  // it without its markers (see scan_generated).
  Lexer(std::string_view s, bool markers, GeneratedText* scan = nullptr)
      : s_(s), markers_(markers), scan_(scan) {}

  TokenStream run() {
    validate_utf8();
    stack_.push_back(Frame{Delimiter::None, 0, 0, {}});
    skip_shebang();
    while (i_ < s_.size()) step();
    if (stack_.size() > 1) fail("unclosed delimiter");
    if (scan_) scan_->text.append(s_.data() + copied_, s_.size() - copied_);
    return TokenStream(std::move(stack_.back().trees));
  }

 private:
  struct Frame {
    Delimiter delimiter;
    char close;
    std::uint32_t id;
    Vec<TokenTree> trees;
    // Scanning: the group's pre-order index, the marks it started at, and
    // whether a tree inside it answers for an input tree.
    std::uint32_t start = 0;
    std::size_t marks_at = 0;
    bool any = false;
  };

  std::string_view s_;
  bool markers_;
  GeneratedText* scan_;
  std::uint32_t id_ = 0;  // the id the next trees take
  std::size_t i_ = 0;
  Vec<Frame> stack_;
  std::uint32_t index_ = 0;  // scanning: the next tree's pre-order index
  std::size_t copied_ = 0;   // scanning: the text up to here is copied

  // Scanning: one tree of the current level, marked if it answers for an
  // input tree.
  std::uint32_t count(std::uint32_t id) {
    const std::uint32_t index = index_++;
    if (id != 0) {
      scan_->marks.push_back(SpanMark{index, id, false});
      stack_.back().any = true;
    }
    return index;
  }

  void push(TokenTree t) {
    t.id = id_;
    out().push_back(std::move(t));
  }
  void push_punct(char c, Spacing spacing) {
    if (scan_) {
      count(id_);
    } else {
      push(TokenTree::punct(c, spacing));
    }
  }
  void push_ident(std::string_view text) {
    if (scan_) {
      count(id_);
    } else {
      push(TokenTree::ident(std::string(text)));
    }
  }
  void push_literal(std::string_view text) {
    if (scan_) {
      count(id_);
    } else {
      push(TokenTree::literal(std::string(text)));
    }
  }

  void begin_group(Delimiter d, char close, std::uint32_t id) {
    if (stack_.size() > kMaxLexDepth) {
      fail("delimiters nested deeper than ", std::to_string(kMaxLexDepth), " levels");
    }
    Frame frame{d, close, id, {}};
    if (scan_) {
      frame.start = count(id);
      frame.marks_at = scan_->marks.size();
    }
    stack_.push_back(std::move(frame));
  }

  void end_group() {
    Frame done = std::move(stack_.back());
    stack_.pop_back();
    if (scan_) {
      // A group with nothing inside to respan is kept whole by the face:
      // one mark that skips it replaces those of its inner groups.
      if (done.any) {
        stack_.back().any = true;
      } else {
        while (scan_->marks.size() > done.marks_at) scan_->marks.pop_back();
        scan_->marks.push_back(SpanMark{done.start, index_ - done.start - 1, true});
      }
      return;
    }
    TokenTree group = TokenTree::group(done.delimiter, TokenStream(std::move(done.trees)));
    group.id = done.id;
    out().push_back(std::move(group));
  }

  // "\x01" digits "\x02": the following trees answer for that input tree
  // ("\x01\x02": for none).
  void marker() {
    std::uint32_t id = 0;
    std::size_t k = i_ + 1;
    for (; k < s_.size() && s_[k] >= '0' && s_[k] <= '9'; ++k) {
      id = id * 10 + static_cast<std::uint32_t>(s_[k] - '0');
    }
    if (at(k) != '\x02') fail("malformed span marker in generated code");
    id_ = id;
    if (scan_) {
      // A blank in its place keeps the trees on either side apart.
      scan_->text.append(s_.data() + copied_, i_ - copied_);
      scan_->text += ' ';
      copied_ = k + 1;
    }
    i_ = k + 1;
  }

  char at(std::size_t k) const { return k < s_.size() ? s_[k] : '\0'; }
  char first() const { return at(i_); }
  char second() const { return at(i_ + 1); }
  Vec<TokenTree>& out() { return stack_.back().trees; }

  // The core is compiled without optimisation, where every helper is a
  // call: the hot loops below step over ASCII bytes by hand, and decode
  // only what is not ASCII.
  void validate_utf8() {
    const char* const p = s_.data();
    const std::size_t n = s_.size();
    for (std::size_t k = 0; k < n;) {
      if (static_cast<unsigned char>(p[k]) < 0x80) {
        ++k;
        continue;
      }
      std::size_t len;
      if (utf8_decode(s_, k, len) < 0) fail("invalid UTF-8 in source text");
      k += len;
    }
  }

  // Identifier characters: ASCII letters, digits and `_`, and any non-ASCII
  // character other than white space (the compiler's XID tables are not
  // carried; generated code only repeats identifiers the compiler accepted).
  bool ident_start_at(std::size_t k) const {
    char c = at(k);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_') return true;
    if (static_cast<unsigned char>(c) < 0x80) return false;
    std::size_t len;
    return !is_unicode_space(utf8_decode(s_, k, len));
  }
  bool ident_continue_at(std::size_t k) const { return ident_start_at(k) || is_ascii_digit(at(k)); }
  std::size_t char_len(std::size_t k) const {
    std::size_t len;
    utf8_decode(s_, k, len);
    return len;
  }
  // Index after the identifier characters starting at k.
  std::size_t skip_ident(std::size_t k) const {
    const char* const p = s_.data();
    const std::size_t n = s_.size();
    while (k < n) {
      const char c = p[k];
      if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || (c >= '0' && c <= '9')) {
        ++k;
      } else if (static_cast<unsigned char>(c) >= 0x80 && ident_start_at(k)) {
        k += char_len(k);
      } else {
        break;
      }
    }
    return k;
  }

  // As the compiler does, a first line `#!...` is dropped unless the next
  // token after `#!` (past blanks and plain comments) is `[`: `#![attr]`.
  void skip_shebang() {
    if (s_.substr(0, 2) != "#!") return;
    std::size_t k = 2;
    for (;;) {
      std::size_t len;
      if (k < s_.size() &&
          (s_[k] == ' ' || s_[k] == '\t' || s_[k] == '\n' || s_[k] == '\r' || s_[k] == '\v' ||
           s_[k] == '\f' || is_unicode_space(utf8_decode(s_, k, len)))) {
        k += char_len(k);
      } else if (at(k) == '/' && at(k + 1) == '/' && at(k + 2) != '!' &&
                 !(at(k + 2) == '/' && at(k + 3) != '/')) {
        std::size_t end = s_.find('\n', k);
        k = end == std::string_view::npos ? s_.size() : end;
      } else if (at(k) == '/' && at(k + 1) == '*' && at(k + 2) != '!' &&
                 !(at(k + 2) == '*' && at(k + 3) != '*' && at(k + 3) != '/')) {
        std::size_t depth = 1;
        k += 2;
        while (depth > 0 && k < s_.size()) {
          if (s_[k] == '/' && at(k + 1) == '*') {
            ++depth, k += 2;
          } else if (s_[k] == '*' && at(k + 1) == '/') {
            --depth, k += 2;
          } else {
            ++k;
          }
        }
      } else {
        break;
      }
    }
    if (at(k) == '[') return;
    std::size_t end = s_.find('\n');
    i_ = end == std::string_view::npos ? s_.size() : end;
  }

  void step() {
    char c = first();
    if (c == '\x01' && markers_) {
      marker();
      return;
    }
    switch (c) {
      case ' ':
      case '\t':
      case '\n':
      case '\r':
      case '\v':
      case '\f': {
        // A run of blanks in one step: generated text has one between
        // most tokens.
        const char* const p = s_.data();
        const std::size_t n = s_.size();
        ++i_;
        while (i_ < n && (p[i_] == ' ' || p[i_] == '\n' || p[i_] == '\t' || p[i_] == '\r' ||
                          p[i_] == '\v' || p[i_] == '\f')) {
          ++i_;
        }
        return;
      }
      case '/':
        if (second() == '/') return line_comment();
        if (second() == '*') return block_comment();
        return punct();
      case '(': return open(Delimiter::Parenthesis, ')');
      case '[': return open(Delimiter::Bracket, ']');
      case '{': return open(Delimiter::Brace, '}');
      case ')':
      case ']':
      case '}': return close(c);
      case '\'': return lifetime_or_char();
      case '"': {
        std::size_t start = i_;
        ++i_;
        quoted(start, Mode::Str, '"');
        return;
      }
      case 'r':
        if (second() == '#' && ident_start_at(i_ + 2)) return raw_ident();
        if (second() == '#' || second() == '"') return raw_string(i_, 1, Mode::Str);
        return ident();
      case 'b':
      case 'c': return prefixed(c);
      default: break;
    }
    if (is_ascii_digit(c)) return number();
    if (is_operator_char(c)) return punct();
    if (ident_start_at(i_)) return ident();
    std::size_t len;
    std::int32_t cp = utf8_decode(s_, i_, len);
    if (is_unicode_space(cp)) {
      i_ += len;
      return;
    }
    fail("unknown start of token: ", s_.substr(i_, len), "");
  }

  // --- delimiters ---

  void open(Delimiter d, char close) {
    begin_group(d, close, id_);
    ++i_;
  }

  void close(char c) {
    if (stack_.size() == 1) fail("unexpected closing delimiter");
    if (stack_.back().close != c) fail("mismatched closing delimiter");
    ++i_;
    end_group();
  }

  // --- punctuation ---

  void punct() {
    char c = first();
    ++i_;
    // Joint when the next token is punctuation with nothing between; a `/`
    // that opens a comment is not punctuation, nor a `'` (lifetime or char).
    char n = first();
    bool joint = is_operator_char(n) && !(n == '/' && (second() == '/' || second() == '*'));
    push_punct(c, joint ? Spacing::Joint : Spacing::Alone);
  }

  // --- comments ---

  void doc(std::string_view content, bool inner) {
    if (content.find('\r') != std::string_view::npos) fail("bare CR not allowed in doc-comment");
    if (scan_) {
      count(id_);
      if (inner) count(id_);
      begin_group(Delimiter::Bracket, ']', id_);
      for (int k = 0; k < 3; ++k) count(0);  // doc = "..."
      end_group();
      return;
    }
    Vec<TokenTree> attr;
    attr.push_back(TokenTree::ident("doc"));
    attr.push_back(TokenTree::punct('=', Spacing::Alone));
    std::string literal = "\"";
    literal += escape_debug(content, true, true);
    literal += '"';
    attr.push_back(TokenTree::literal(std::move(literal)));
    push(TokenTree::punct('#', Spacing::Alone));
    if (inner) push(TokenTree::punct('!', Spacing::Alone));
    push(TokenTree::group(Delimiter::Bracket, TokenStream(std::move(attr))));
  }

  void line_comment() {
    std::size_t start = i_;
    std::size_t end = s_.find('\n', start);
    if (end == std::string_view::npos) end = s_.size();
    i_ = end;
    char third = at(start + 2);
    bool inner = third == '!';
    bool outer = third == '/' && at(start + 3) != '/';
    if (!inner && !outer) return;
    doc(s_.substr(start + 3, end - (start + 3)), inner);
  }

  void block_comment() {
    std::size_t start = i_;
    char third = at(start + 2);
    bool inner = third == '!';
    bool outer = third == '*' && at(start + 3) != '*' && at(start + 3) != '/';
    std::size_t k = start + 2;
    std::size_t depth = 1;
    while (depth > 0) {
      if (k >= s_.size()) {
        fail(inner || outer ? "unterminated block doc-comment" : "unterminated block comment");
      }
      if (s_[k] == '/' && at(k + 1) == '*') {
        ++depth;
        k += 2;
      } else if (s_[k] == '*' && at(k + 1) == '/') {
        --depth;
        k += 2;
      } else {
        ++k;
      }
    }
    i_ = k;
    if (inner || outer) doc(s_.substr(start + 3, k - 2 - (start + 3)), inner);
  }

  // --- identifiers and lifetimes ---

  void ident() {
    std::size_t start = i_;
    i_ = skip_ident(i_);
    char n = first();
    if (n == '#' || n == '"' || n == '\'') {
      fail("prefix `", s_.substr(start, i_ - start), "` is unknown");
    }
    push_ident(s_.substr(start, i_ - start));
  }

  static bool raw_forbidden(std::string_view name) {
    return name == "_" || name == "crate" || name == "self" || name == "super" || name == "Self";
  }

  void raw_ident() {
    std::size_t start = i_;
    i_ = skip_ident(i_ + 2);
    std::string_view name = s_.substr(start + 2, i_ - start - 2);
    if (raw_forbidden(name)) fail("`", name, "` cannot be a raw identifier");
    push_ident(s_.substr(start, i_ - start));
  }

  void lifetime_or_char() {
    std::size_t start = i_;
    ++i_;  // the quote
    // `'a'` is a char; `'a` (not followed by a quote after one character) a lifetime.
    bool can_be_lifetime = i_ < s_.size() && at(i_ + char_len(i_)) != '\'' &&
                           (ident_start_at(i_) || is_ascii_digit(first()));
    if (!can_be_lifetime) {
      quoted(start, Mode::Char, '\'');
      return;
    }
    std::size_t name_start = i_;
    if (first() == 'r' && second() == '#' && ident_start_at(i_ + 2)) {
      i_ = skip_ident(i_ + 2);
    } else {
      i_ = skip_ident(i_ + char_len(i_));
    }
    if (first() == '\'') {
      fail("character literal may only contain one codepoint");
    }
    std::string name(s_.substr(name_start, i_ - name_start));
    if (is_ascii_digit(name[0])) fail("lifetimes cannot start with a number");
    if (first() == '#') fail("prefix `'", name, "` is unknown");
    if (name.size() > 2 && name[0] == 'r' && name[1] == '#' &&
        raw_forbidden(std::string_view(name).substr(2))) {
      fail("`", std::string_view(name).substr(2), "` cannot be a raw lifetime");
    }
    push_punct('\'', Spacing::Joint);
    push_ident(name);
  }

  // --- literals ---

  // Consumes an optional suffix and pushes the literal [start, i_).
  void finish_literal(std::size_t start) {
    if (ident_start_at(i_)) i_ = skip_ident(i_);
    push_literal(s_.substr(start, i_ - start));
  }

  // `b'x'`, `b"..."`, `br"..."`, `c"..."`, `cr"..."`, or an identifier.
  void prefixed(char p) {
    std::size_t start = i_;
    char n = second();
    if (p == 'b' && n == '\'') {
      i_ += 2;
      quoted(start, Mode::Byte, '\'');
    } else if (n == '"') {
      i_ += 2;
      quoted(start, p == 'b' ? Mode::ByteStr : Mode::CStr, '"');
    } else if (n == 'r' && (at(i_ + 2) == '"' || at(i_ + 2) == '#')) {
      raw_string(start, 2, p == 'b' ? Mode::ByteStr : Mode::CStr);
    } else {
      ident();
    }
  }

  static const char* unterminated(Mode mode) {
    switch (mode) {
      case Mode::Char: return "unterminated character literal";
      case Mode::Byte: return "unterminated byte constant";
      case Mode::Str: return "unterminated double quote string";
      case Mode::ByteStr: return "unterminated double quote byte string";
      case Mode::CStr: return "unterminated C string";
    }
    return "unterminated literal";
  }

  // A quoted literal whose opening quote is just behind i_; validates the
  // escapes and the characters between the quotes as the compiler does.
  void quoted(std::size_t start, Mode mode, char quote) {
    bool single = quote == '\'';
    std::size_t count = 0;
    for (;;) {
      if (i_ >= s_.size()) fail(unterminated(mode));
      char c = s_[i_];
      if (c == quote) {
        ++i_;
        break;
      }
      if (single && c == '\n') fail(unterminated(mode));
      ++count;
      if (c == '\\') {
        escape(mode);
        continue;
      }
      if (c == '\r') fail("bare CR not allowed in string literal");
      if (single && c == '\t') fail("character constant must be escaped: `\\t`");
      std::size_t len = char_len(i_);
      if (len > 1 && (mode == Mode::Byte || mode == Mode::ByteStr)) {
        fail(mode == Mode::Byte ? "non-ASCII character in byte literal"
                                : "non-ASCII character in byte string literal");
      }
      i_ += len;
    }
    if (single && count != 1) {
      fail(count == 0 ? "empty character literal"
                      : "character literal may only contain one codepoint");
    }
    finish_literal(start);
  }

  // One escape sequence at i_ (the backslash).
  void escape(Mode mode) {
    if (i_ + 1 >= s_.size()) fail(unterminated(mode));
    char e = s_[i_ + 1];
    i_ += 2;
    switch (e) {
      case 'n':
      case 'r':
      case 't':
      case '\\':
      case '\'':
      case '"': return;
      case '0':
        if (mode == Mode::CStr) fail("null characters in C string literals are not supported");
        return;
      case 'x': {
        if (!is_hex_digit(first()) || !is_hex_digit(second())) {
          fail("numeric character escape is too short");
        }
        int v = hex_value(first()) * 16 + hex_value(second());
        i_ += 2;
        if ((mode == Mode::Char || mode == Mode::Str) && v > 0x7F) {
          fail("out of range hex escape");
        }
        if (mode == Mode::CStr && v == 0) {
          fail("null characters in C string literals are not supported");
        }
        return;
      }
      case 'u': {
        if (mode == Mode::Byte || mode == Mode::ByteStr) {
          fail("unicode escape in byte string");
        }
        if (first() != '{') fail("incorrect unicode escape sequence");
        ++i_;
        std::uint32_t v = 0;
        int digits = 0;
        for (;;) {
          char d = first();
          if (d == '}') break;
          if (d == '_' && digits > 0) {
            ++i_;
            continue;
          }
          if (!is_hex_digit(d)) fail("invalid character in unicode escape");
          if (++digits > 6) fail("overlong unicode escape");
          v = v * 16 + static_cast<std::uint32_t>(hex_value(d));
          ++i_;
        }
        ++i_;
        if (digits == 0) fail("empty unicode escape");
        if (v > 0x10FFFF) fail("invalid unicode character escape");
        if (v >= 0xD800 && v <= 0xDFFF) fail("invalid unicode character escape");
        if (mode == Mode::CStr && v == 0) {
          fail("null characters in C string literals are not supported");
        }
        return;
      }
      case '\n':
        if (mode == Mode::Char || mode == Mode::Byte) fail("unknown character escape");
        // A line continuation skips the line break and the blanks after it.
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n')) {
          ++i_;
        }
        return;
      default: fail("unknown character escape");
    }
  }

  // r"..." with any number of `#` (up to 255), also behind b or c.
  void raw_string(std::size_t start, std::size_t prefix, Mode mode) {
    i_ = start + prefix;
    std::size_t hashes = 0;
    while (first() == '#') {
      ++hashes;
      ++i_;
    }
    if (hashes > 255) {
      fail("too many `#` symbols: raw strings may be delimited by up to 255 `#` symbols");
    }
    if (first() != '"') {
      fail("found invalid character; only `#` is allowed in raw string delimitation");
    }
    ++i_;
    for (;;) {
      if (i_ >= s_.size()) fail("unterminated raw string");
      char c = s_[i_];
      if (c == '"') {
        std::size_t k = 0;
        while (k < hashes && at(i_ + 1 + k) == '#') ++k;
        if (k == hashes) {
          i_ += 1 + hashes;
          break;
        }
      }
      if (c == '\r') fail("bare CR not allowed in raw string");
      if (mode == Mode::CStr && c == '\0') {
        fail("null characters in C string literals are not supported");
      }
      std::size_t len = char_len(i_);
      if (len > 1 && mode == Mode::ByteStr) fail("non-ASCII character in raw byte string literal");
      i_ += len;
    }
    finish_literal(start);
  }

  std::size_t eat_digits(bool hex) {
    std::size_t digits = 0;
    for (;;) {
      char c = first();
      if (c == '_') {
        ++i_;
      } else if (hex ? is_hex_digit(c) : is_ascii_digit(c)) {
        ++i_;
        ++digits;
      } else {
        return digits;
      }
    }
  }

  void exponent() {
    ++i_;  // e or E
    if (first() == '+' || first() == '-') ++i_;
    if (eat_digits(false) == 0) fail("expected at least one digit in exponent");
  }

  // Integers and floats as the compiler splits them: `1..2` and `1.foo`
  // keep the dot out of the number, `1.` is a float.
  void number() {
    std::size_t start = i_;
    char base = 'd';
    ++i_;
    if (s_[start] == '0' && (first() == 'b' || first() == 'o' || first() == 'x')) {
      base = first();
      ++i_;
      if (eat_digits(base == 'x') == 0) fail("no valid digits found for number");
    } else {
      eat_digits(false);
    }
    bool is_float = false;
    if (first() == '.' && second() != '.' && !ident_start_at(i_ + 1)) {
      is_float = true;
      ++i_;
      if (is_ascii_digit(first())) {
        eat_digits(false);
        if (first() == 'e' || first() == 'E') exponent();
      }
    } else if (base != 'x' && (first() == 'e' || first() == 'E')) {
      is_float = true;
      exponent();
    }
    if (is_float && base != 'd') {
      fail(base == 'x'   ? "hexadecimal float literal is not supported"
           : base == 'o' ? "octal float literal is not supported"
                         : "binary float literal is not supported");
    }
    finish_literal(start);
  }
};

}  // namespace lexing

std::string lex_error_debug(const LexError& error) {
  std::string out = "LexError { message: \"";
  out += escape_debug(error.message, false, true);
  out += "\" }";
  return out;
}

namespace lexing {

LexResult run(std::string_view text, bool markers, GeneratedText* scan = nullptr) {
  LexResult r;
  // The compiler reads CRLF line endings as LF before lexing; a CR left
  // alone inside a literal or doc comment is then an error.
  std::string normalized;
  if (text.find("\r\n") != std::string_view::npos) {
    normalized.reserve(text.size());
    for (std::size_t k = 0; k < text.size(); ++k) {
      if (text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n') continue;
      normalized += text[k];
    }
    text = normalized;
  }
  try {
    r.stream = Lexer(text, markers, scan).run();
    r.ok = true;
  } catch (const Fail& f) {
    r.error.message = f.message;
  }
  return r;
}

}  // namespace lexing

LexResult lex(std::string_view text) { return lexing::run(text, false); }

TokenStream lex_generated(std::string_view text) {
  LexResult r = lexing::run(text, true);
  if (!r.ok) panic("called `Result::unwrap()` on an `Err` value: " + lex_error_debug(r.error));
  return std::move(r.stream);
}

GeneratedText scan_generated(std::string_view text) {
  GeneratedText scanned;
  LexResult r = lexing::run(text, true, &scanned);
  if (!r.ok) panic("called `Result::unwrap()` on an `Err` value: " + lex_error_debug(r.error));
  return scanned;
}

void span_marker(std::string& out, std::uint32_t id) {
  out += '\x01';
  if (id != 0) out += std::to_string(static_cast<std::size_t>(id));
  out += '\x02';
}

}  // namespace twk
