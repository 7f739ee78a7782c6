// Lexer, printer, debug texts and byte-form decoder of the token layer.
#include "token/token.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support.h"
#include "token/lexer.h"
#include "token/panic.h"
#include "token/wire.h"

namespace twk {
namespace {

// A compact picture of a stream: identifiers as written, punctuation with a
// trailing "j" when joint, literals as L(text), groups in their delimiters
// (invisible ones in <>).
std::string shape(const TokenStream& s) {
  // Builds the picture by recursion: a group calls back into this function with its inner stream,
  // so nesting in the result mirrors nesting in the trees. Ids are not shown, which is why span
  // marks need a check of their own.
  std::string out;
  for (const TokenTree& t : s.trees()) {
    // The separator depends on the local string, which starts empty for each group, so contents
    // sit directly against their delimiters: `(a, [b])` becomes `(a , [b])`.
    if (!out.empty()) out += ' ';
    switch (t.kind) {
      case TokenTree::Kind::Ident: out += t.text; break;
      case TokenTree::Kind::Punct:
        out += t.text;
        if (t.spacing == Spacing::Joint) out += 'j';
        break;
      case TokenTree::Kind::Literal: out += "L(" + t.text + ")"; break;
      case TokenTree::Kind::Group: {
        const char* d = t.delimiter == Delimiter::Parenthesis ? "()"
                        : t.delimiter == Delimiter::Brace     ? "{}"
                        : t.delimiter == Delimiter::Bracket   ? "[]"
                                                              : "<>";
        // The char and string sum works because the recursive call yields a std::string in the
        // middle; adding d[0] and d[1] directly would add two numbers.
        out += d[0] + shape(t.stream) + d[1];
        break;
      }
    }
  }
  return out;
}

std::string lex_shape(const std::string& text) { return shape(test::lex_ok(text)); }

// A text that lexes although an error was expected returns its trees inside `<ok: ...>`, so a
// failed comparison shows what the lexer accepted instead of an empty message.
std::string lex_err(const std::string& text) {
  LexResult r = lex(text);
  return r.ok ? "<ok: " + shape(r.stream) + ">" : r.error.message;
}

// Pins down where one token ends and the next begins. In `1..2` the number stops before the first
// dot, which is joint because another dot follows, while the second is alone: `L(1) .j . L(2)`. In
// `x.0.1` the lexer knows nothing of field access and gives the float `0.1`. In `;/// d` the
// semicolon stays alone, since the slashes after it form a doc comment and not punctuation.
TEST(Lexer, TrickyTexts) {
  struct Case {
    const char* text;
    const char* shape;
  } cases[] = {
      // lifetimes are a joint quote and an identifier; chars are literals
      {"'a", "'j a"},
      {"'a'", "L('a')"},
      {"'\\''", "L('\\'')"},
      {"'\\\\'", "L('\\\\')"},
      {"'é' '\\u{1F600}'", "L('é') L('\\u{1F600}')"},
      {"&'a T", "& 'j a T"},
      {"<'a, 'b: 'a>", "< 'j a , 'j b : 'j a >"},
      {"'static '_", "'j static 'j _"},
      {"'r#a", "'j r#a"},
      // raw strings with any number of hashes, byte and C strings
      {"r#\"x\"#", "L(r#\"x\"#)"},
      {"r\"x\" r##\"a \"# b\"##", "L(r\"x\") L(r##\"a \"# b\"##)"},
      {"b\"x\" br\"y\" br#\"z\"# c\"c\" cr\"d\" cr#\"e\"#",
       "L(b\"x\") L(br\"y\") L(br#\"z\"#) L(c\"c\") L(cr\"d\") L(cr#\"e\"#)"},
      {"b'\\'' b'x' b'\\xff'", "L(b'\\'') L(b'x') L(b'\\xff')"},
      {"\"\\u{1F600}\" \"a\\\"b\" \"\"", "L(\"\\u{1F600}\") L(\"a\\\"b\") L(\"\")"},
      {"\"a\\\n   b\"", "L(\"a\\\n   b\")"},
      {"\"x\"suffix 'c'u8", "L(\"x\"suffix) L('c'u8)"},
      // numbers: suffixes and exponents stay in; a dot only when it is a float's
      {"1.0e-3f64 2.5E+3 1e10 1_000i64", "L(1.0e-3f64) L(2.5E+3) L(1e10) L(1_000i64)"},
      {"0x1F_u8 0b1010 0o17 0u8 1f32", "L(0x1F_u8) L(0b1010) L(0o17) L(0u8) L(1f32)"},
      {"1..2", "L(1) .j . L(2)"},
      {"1..=2", "L(1) .j .j = L(2)"},
      {"1.", "L(1.)"},
      {"1.foo", "L(1) . foo"},
      {"1.0.1", "L(1.0) . L(1)"},
      {"x.0.1", "x . L(0.1)"},
      {"0x1e3 1.e3", "L(0x1e3) L(1) . e3"},
      // comments, nested block comments, doc comments
      {"/* /* nested */ */ x", "x"},
      {"a // line\nb", "a b"},
      {"/**/ /***/ //// four\n x", "x"},
      {"/// doc", "# [doc = L(\" doc\")]"},
      {"//! inner", "# ! [doc = L(\" inner\")]"},
      {"/** block */", "# [doc = L(\" block \")]"},
      {"/*! inner */", "# ! [doc = L(\" inner \")]"},
      {"///", "# [doc = L(\"\")]"},
      {"/// it's \"q\" \\\t", "# [doc = L(\" it\\'s \\\"q\\\" \\\\\\t\")]"},
      {"/** a\n b */", "# [doc = L(\" a\\n b \")]"},
      {"/// a\r\nx", "# [doc = L(\" a\")] x"},
      // identifiers and raw identifiers
      {"r#type r#match _ __x café", "r#type r#match _ __x café"},
      // punctuation: joint exactly when another punctuation character follows
      {"a::b", "a :j : b"},
      {"::<T>", ":j :j < T >"},
      {"x->y => <<= !=", "x -j > y =j > <j <j = !j ="},
      {"+/* c */+ + +", "+ + + +"},
      {"a/ /b a/b", "a / / b a / b"},
      {";/// d\n", "; # [doc = L(\" d\")]"},
      {"-1 #[a] $x ? @ ~", "- L(1) # [a] $ x ? @ ~"},
      // groups
      {"(a, [b], {c}) () [] {}", "(a , [b] , {c}) () [] {}"},
      // a first line `#!...` is dropped unless `#!` opens an inner attribute
      {"#!/bin/sh\nx", "x"},
      {"#!", ""},
      {"#![a] x", "#j ! [a] x"},
      {"#! // c\n[a]", "#j ! [a]"},
      {"x #!y", "x #j ! y"},
      {"", ""},
      {" \t\r\n\f\v", ""},
  };
  for (const Case& c : cases) {
    // The non-fatal check lets the remaining rows run after a mismatch, and the streamed text
    // tells which row failed.
    EXPECT_EQ(lex_shape(c.text), c.shape) << "text: " << c.text;
  }
}

// The text is a std::string here because the row with 256 hashes, one over the limit of 255, is
// put together at run time. Messages are compared in full, so a change of wording in the lexer
// needs a change here.
TEST(Lexer, Errors) {
  struct Case {
    std::string text;
    const char* message;
  } cases[] = {
      {"(", "unclosed delimiter"},
      {"{ ( }", "mismatched closing delimiter"},
      {"(]", "mismatched closing delimiter"},
      {")", "unexpected closing delimiter"},
      {"a,)", "unexpected closing delimiter"},
      {"\"abc", "unterminated double quote string"},
      {"\"abc\\", "unterminated double quote string"},
      {"b\"abc", "unterminated double quote byte string"},
      {"c\"abc", "unterminated C string"},
      {"'", "unterminated character literal"},
      {"'a\n'", "unterminated character literal"},
      {"'ab'", "character literal may only contain one codepoint"},
      {"''", "empty character literal"},
      {"b'", "unterminated byte constant"},
      {"r#\"x\"", "unterminated raw string"},
      {"r#1", "found invalid character; only `#` is allowed in raw string delimitation"},
      {"r" + std::string(256, '#') + "\"x\"" + std::string(256, '#'),
       "too many `#` symbols: raw strings may be delimited by up to 255 `#` symbols"},
      {"/* x", "unterminated block comment"},
      {"/* /* */", "unterminated block comment"},
      {"/** x", "unterminated block doc-comment"},
      {"1e", "expected at least one digit in exponent"},
      {"1e+x", "expected at least one digit in exponent"},
      {"0x", "no valid digits found for number"},
      {"0b_", "no valid digits found for number"},
      {"0x1.5", "hexadecimal float literal is not supported"},
      {"0b1e3", "binary float literal is not supported"},
      {"\\", "unknown start of token: \\"},
      {"`", "unknown start of token: `"},
      {"\"\\q\"", "unknown character escape"},
      {"'\\\n'", "unknown character escape"},
      {"\"\\x80\"", "out of range hex escape"},
      {"\"\\x8\"", "numeric character escape is too short"},
      {"\"\\u{D800}\"", "invalid unicode character escape"},
      {"\"\\u{110000}\"", "invalid unicode character escape"},
      {"\"\\u{}\"", "empty unicode escape"},
      {"\"\\u{1234567}\"", "overlong unicode escape"},
      {"\"\\u1234\"", "incorrect unicode escape sequence"},
      {"b\"\\u{41}\"", "unicode escape in byte string"},
      {"b\"é\"", "non-ASCII character in byte string literal"},
      {"b'é'", "non-ASCII character in byte literal"},
      {"br\"é\"", "non-ASCII character in raw byte string literal"},
      {"c\"\\0\"", "null characters in C string literals are not supported"},
      {"c\"\\u{0}\"", "null characters in C string literals are not supported"},
      {"\"a\rb\"", "bare CR not allowed in string literal"},
      {"/// a\rb", "bare CR not allowed in doc-comment"},
      {"r#_ ", "`_` cannot be a raw identifier"},
      {"r#self", "`self` cannot be a raw identifier"},
      {"f\"x\"", "prefix `f` is unknown"},
      {"'1", "lifetimes cannot start with a number"},
      {std::string("a \xff b"), "invalid UTF-8 in source text"},
      {std::string("\xc0\x80"), "invalid UTF-8 in source text"},
  };
  for (const Case& c : cases) EXPECT_EQ(lex_err(c.text), c.message) << "text: " << c.text;
}

TEST(Lexer, DeepNestingIsAnErrorNotACrash) {
  // No delimiter is closed, yet the depth message is expected and not the one for an unclosed
  // delimiter: the limit has to strike while groups are being opened, before the end of the text
  // is reached.
  EXPECT_EQ(lex_err(std::string(100000, '(')), "delimiters nested deeper than 256 levels");
  // Balanced text, so depth is the one thing wrong with it.
  EXPECT_EQ(lex_err(std::string(100000, '(') + std::string(100000, ')')),
            "delimiters nested deeper than 256 levels");
  // Exactly 256 levels is still accepted, and the extra pair added below makes 257, which fixes
  // the limit from both sides.
  std::string ok = std::string(256, '[') + "x" + std::string(256, ']');
  LexResult r = lex(ok);
  // Fatal on failure, because the next line indexes the first tree of the stream.
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(tree_text(r.stream[0]), ok);
  EXPECT_FALSE(lex("[" + ok + "]").ok);
}

TEST(Lexer, ErrorDebugAndGeneratedText) {
  EXPECT_EQ(lex_error_debug(LexError{"unclosed delimiter"}),
            "LexError { message: \"unclosed delimiter\" }");
  // The message is escaped as a debug string: the quotes and the backslash inside it each gain a
  // backslash.
  EXPECT_EQ(lex_error_debug(LexError{"a \"q\" \\"}), "LexError { message: \"a \\\"q\\\" \\\\\" }");
  // Angle brackets are plain punctuation to the lexer, so the open `(` is first contradicted by
  // the final `}`, which gives the mismatch. Generated text that does not lex ends in a panic, not
  // in a returned error.
  EXPECT_EQ(test::panic_message([] { lex_generated("fn f() { let x: Vec<(u8> = y; }"); }),
            "called `Result::unwrap()` on an `Err` value: LexError { message: \"mismatched "
            "closing delimiter\" }");
  EXPECT_EQ(test::panic_message([] { lex_generated("impl X {"); }),
            "called `Result::unwrap()` on an `Err` value: LexError { message: \"unclosed "
            "delimiter\" }");
  EXPECT_EQ(shape(lex_generated("impl X { }")), "impl X {}");
}

// The marks the face needs, from built trees: (index, id) for each tree
// with an id, in pre-order, and a skip mark with the size of each group
// that holds none, in place of its inner marks.
bool reference_marks(const TokenStream& s, std::uint32_t& index, Vec<SpanMark>& out) {
  bool any = false;
  for (const TokenTree& t : s.trees()) {
    // The counter is shared by reference through the whole recursion and is taken before
    // descending, so a group is numbered ahead of its contents.
    const std::uint32_t here = index++;
    // Id 0 stands for no id and gets no mark.
    if (t.id != 0) {
      out.push_back(SpanMark{here, t.id, false});
      any = true;
    }
    if (!t.is_group()) continue;
    // Remembers where the marks of this group's contents begin, so they can be taken back if no id
    // turns up inside.
    const std::size_t mark = out.size();
    if (reference_marks(t.stream, index, out)) {
      any = true;
    } else {
      while (out.size() > mark) out.pop_back();
      // After the recursion the counter has moved past the contents, so the difference is the
      // number of trees inside at any depth. For `{ (y) [z] }` starting at index 1, the inner
      // groups first leave `skip 2:1` and `skip 4:1`; both are removed and replaced by `skip 1:4`,
      // as the counter then stands at 6.
      out.push_back(SpanMark{here, index - here - 1, true});
    }
  }
  // True also when just a group itself carries an id, which keeps the enclosing group from being
  // skipped along with it.
  return any;
}

std::string marks_text(const Vec<SpanMark>& marks) {
  std::string out;
  for (const SpanMark& m : marks) {
    // Each mark ends in a space, the last one included, so the expected strings in the tests end
    // in a space too.
    out += (m.skip ? "skip " : "") + std::to_string(m.index) + ":" + std::to_string(m.value) + " ";
  }
  return out;
}

TEST(Lexer, ScanningGeneratedTextCountsTheTreesItWouldBuild) {
  // Returns the marker as a string of its own, so that it can be spliced into the middle of the
  // sample texts.
  auto marked = [](std::uint32_t id) {
    std::string m;
    span_marker(m, id);
    return m;
  };
  // Markers between punctuation, inside and around groups, before a
  // lifetime, a doc comment and literals, and ids switched off again.
  const std::string texts[] = {
      "impl X { }",
      "a::" + marked(3) + "b(c, " + marked(5) + "[d]) { e }",
      marked(1) + "x" + marked(0) + "{ (y) [z] }" + marked(2) + "'a",
      "f(" + marked(4) + ") g { h { " + marked(7) + "i } }",
      "/// doc\n" + marked(9) + "//! inner\nfn f() {}",
      "::" + marked(6) + ":x; 1" + marked(6) + ".5 r#\"s\"# b'c'",
  };
  for (const std::string& text : texts) {
    GeneratedText scanned = scan_generated(text);
    TokenStream built = lex_generated(text);
    // The scanned text has to read under the ordinary lexer as the same trees, joint flags
    // included, even where a marker stood between two punctuation characters.
    EXPECT_EQ(shape(test::lex_ok(scanned.text)), shape(built)) << text;
    std::uint32_t index = 0;
    Vec<SpanMark> want;
    // The result is not needed at the top level, since there is no enclosing group to mark as
    // skipped.
    reference_marks(built, index, want);
    EXPECT_EQ(marks_text(scanned.marks), marks_text(want)) << text;
  }
  // An id holds until the next marker; groups with none inside are skipped.
  EXPECT_EQ(marks_text(scan_generated(texts[1]).marks), "3:3 4:3 5:3 6:3 7:5 8:5 9:5 10:5 ");
  // Traced: `f` is 0 and has no id, the empty parentheses are 1 with 0 trees inside, and `g`, the
  // outer braces, `h` and the inner braces are 2 to 5 under id 4. `i` is 6 under id 7. The
  // parentheses opened before marker 4, so they do not take its id although it stands inside them.
  EXPECT_EQ(marks_text(scan_generated(texts[3]).marks), "skip 1:0 2:4 3:4 4:4 5:4 6:7 ");
  // Scanning builds no trees but must refuse bad text with the same panic as lex_generated.
  EXPECT_EQ(test::panic_message([] { scan_generated("impl X {"); }),
            "called `Result::unwrap()` on an `Err` value: LexError { message: \"unclosed "
            "delimiter\" }");
}

TEST(Debug, TreesAsTheRustSidePrintsThem) {
  // The literal's text includes its own quotes and backslash, and the debug form escapes those
  // once more. The C++ literal adds a third layer, hence the runs of backslashes.
  EXPECT_EQ(stream_debug(test::lex_ok("'a x; \"a\\\"b\" (b)")),
            "[Punct { ch: '\\'', spacing: Joint }, Ident { ident: \"a\" }, "
            "Ident { ident: \"x\" }, Punct { ch: ';', spacing: Alone }, "
            "Literal { lit: \"\\\"a\\\\\\\"b\\\"\" }, "
            "Group { delimiter: Parenthesis, stream: [Ident { ident: \"b\" }] }]");
  EXPECT_EQ(stream_debug(test::lex_ok("[] {} '\"'")),
            "[Group { delimiter: Bracket, stream: [] }, Group { delimiter: Brace, stream: [] }, "
            "Literal { lit: \"'\\\"'\" }]");
  // An invisible group has no written form, so it is built by hand instead of lexed.
  EXPECT_EQ(tree_debug(TokenTree::group(Delimiter::None, TokenStream())),
            "Group { delimiter: None, stream: [] }");
  EXPECT_EQ(stream_debug(TokenStream()), "[]");
}

TEST(Debug, EscapesLikeRust) {
  // str Debug: double quotes escaped, single quotes not; char Debug the reverse.
  EXPECT_EQ(escape_debug("a\"b'c", false, true), "a\\\"b'c");
  EXPECT_EQ(escape_debug("a\"b'c", true, false), "a\"b\\'c");
  // The length of 7 is given because the text holds a NUL; without it the string would end after
  // the tab and the last three characters would go untested.
  EXPECT_EQ(escape_debug(std::string("\\\n\r\t\0\x01\x7f", 7), false, true),
            "\\\\\\n\\r\\t\\0\\u{1}\\u{7f}");
  // printable non-ASCII stays, zero-width and combining characters are escaped
  EXPECT_EQ(escape_debug("é😀", false, true), "é😀");
  EXPECT_EQ(escape_debug("\u200b\u0301\ufeff", false, true), "\\u{200b}\\u{301}\\u{feff}");
  EXPECT_EQ(escape_debug("a\u00a0b\u3000", false, true), "a\\u{a0}b\\u{3000}");
}

TEST(Printer, RoundTripKeepsTreesAndSpacing) {
  const char* texts[] = {
      "a::b::<C>() -> Vec<u8> => x",
      "fn f<'a, T: 'a>(x: &'a T, y: &&'static str) where T: Iterator<Item = u32> {}",
      "x.0.1 1..2 1..=2 1. 1.foo 0x1F_u8 1.0e-3f64 'c' b'\\'' r#\"x\"# \"a\\\"b\"",
      "/// doc\n//! inner\n/** block */ struct S;",
      "#[twk(rename = \"a b\")] pub(crate) r#type: [u8; 4 * 2],",
      "a= =b <<= >>= != && || ..= ... $x #y ?z @ ~ ;; ,, .. ::",
      "{ [ ( ) ] } { } ( ) [ ]",
      "a+/**/+b -1 - 1 !x &mut *y",
  };
  for (const char* text : texts) {
    TokenStream first = test::lex_ok(text);
    std::string printed = print_stream(first);
    TokenStream second = test::lex_ok(printed);
    EXPECT_EQ(stream_debug(second), stream_debug(first))
        << "text: " << text << "\nprinted: " << printed;
  }
}

TEST(Printer, HandBuiltStreams) {
  // Joint punctuation before an identifier keeps the lifetime together; a
  // joint `/` before `/` or `*` must not open a comment.
  Vec<TokenTree> trees = {
      TokenTree::punct('\'', Spacing::Joint), TokenTree::ident("a"),
      TokenTree::punct('/', Spacing::Joint),  TokenTree::punct('/', Spacing::Joint),
      TokenTree::punct('*', Spacing::Alone),  TokenTree::literal("1"),
  };
  TokenStream s(trees);
  std::string printed = print_stream(s);
  // The two slashes were built joint but come back alone. Here the printer gives up the spacing,
  // since `//` would swallow the rest of the line.
  EXPECT_EQ(shape(test::lex_ok(printed)), "'j a / / * L(1)") << printed;
  // An invisible group prints its contents.
  TokenStream g(
      {TokenTree::group(Delimiter::None, test::lex_ok("Vec<u8>")), TokenTree::ident("x")});
  // The grouping does not survive printing: the five trees of `Vec<u8> x` come back side by side.
  EXPECT_EQ(shape(test::lex_ok(print_stream(g))), "Vec < u8 > x");
  EXPECT_EQ(tree_text(g[0]), print_stream(test::lex_ok("Vec<u8>")));
  EXPECT_EQ(tree_text(test::lex_ok("(a)")[0]), "(a)");
  EXPECT_EQ(tree_text(test::lex_ok("'x'")[0]), "'x'");
}

TEST(Printer, LeadingHashBangIsNotReadAsAShebang) {
  TokenStream s({TokenTree::punct('#', Spacing::Joint), TokenTree::punct('!', Spacing::Joint),
                 TokenTree::punct('=', Spacing::Alone), TokenTree::ident("x")});
  // Printed flush as `#!= x`, the line would be dropped as a shebang and read back as no trees.
  // Both marks must still come back joint, so parting them with a space would fail as well.
  EXPECT_EQ(shape(test::lex_ok(print_stream(s))), "#j !j = x");
}

// Arbitrary text built from the characters that matter to the lexer: it
// either lexes or fails with a message, and whatever lexes prints back to
// the same trees.
TEST(Lexer, RandomTextNeverCrashesAndRoundTrips) {
  // Some pieces hold several characters, such as comment openers, `0x` and `1e`, so that short
  // random texts reach those paths often. The last piece is the UTF-8 form of U+2028, a line
  // separator outside ASCII.
  const char* pieces[] = {"'",  "\"", "#",  "r",     "b",   "c",  "/",           "*",  "!",
                          "(",  ")",  "[",  "]",     "{",   "}",  "\\",          "\n", " ",
                          "0",  "1",  ".",  "e",     "x",   "_",  ":",           "-",  ">",
                          "=",  "u",  "{",  "é",     "\r",  "\t", "//",          "/*", "*/",
                          "x'", "0x", "'a", "\"a\"", "///", "1e", "\xe2\x80\xa8"};
  // A fixed seed makes a failure repeat on the next run.
  std::uint32_t seed = 12345;
  auto next = [&] {
    // Unsigned arithmetic wraps modulo 2^32 by definition. The result is taken from bits 16 to 30,
    // giving 0 to 32767, because the low bits of such a generator repeat after short periods.
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7fff;
  };
  int lexed = 0;
  for (int iter = 0; iter < 20000; ++iter) {
    std::string text;
    int n = 1 + static_cast<int>(next() % 12);
    for (int k = 0; k < n; ++k) text += pieces[next() % (sizeof pieces / sizeof *pieces)];
    LexResult r = lex(text);
    if (!r.ok) {
      EXPECT_FALSE(r.error.message.empty()) << text;
      continue;
    }
    ++lexed;
    std::string printed = print_stream(r.stream);
    LexResult again = lex(printed);
    // Fatal, because the stream of a failed second pass says nothing about the round trip.
    ASSERT_TRUE(again.ok) << "text: " << text << "\nprinted: " << printed;
    EXPECT_EQ(stream_debug(again.stream), stream_debug(r.stream))
        << "text: " << text << "\nprinted: " << printed;
  }
  // Guards the test itself: if nearly all texts were rejected, the round-trip checks above would
  // pass without having tested much.
  EXPECT_GT(lexed, 1000);
}

// --- the byte form ---

void put_text(std::vector<std::uint8_t>& b, char tag, const std::string& s) {
  // Writes the tag, a four-byte length with the lowest byte first, then the text. `I` with `a`
  // becomes `I 1 0 0 0 a`. The length counts bytes, not characters.
  b.push_back(static_cast<std::uint8_t>(tag));
  std::uint32_t n = static_cast<std::uint32_t>(s.size());
  for (int k = 0; k < 4; ++k) b.push_back(static_cast<std::uint8_t>(n >> (8 * k)));
  b.insert(b.end(), s.begin(), s.end());
}

std::vector<std::uint8_t> sample() {
  std::vector<std::uint8_t> b;
  put_text(b, 'I', "r#type");
  // Punctuation is three bytes: the tag, the character, and `J` for joint or `A` for alone.
  b.insert(b.end(), {'P', '\'', 'J'});
  put_text(b, 'I', "a");
  b.insert(b.end(), {'G', '('});
  put_text(b, 'L', "\"x\"");
  // The comma is alone, then `G` with a space opens an invisible group inside the parentheses that
  // are still open.
  b.insert(b.end(), {'P', ',', 'A', 'G', ' '});
  put_text(b, 'I', "u8");
  // The first `E` closes the invisible group and the second the parentheses; an empty bracket
  // group and an empty brace group follow.
  b.insert(b.end(), {'E', 'E', 'G', '[', 'E', 'G', '{', 'E'});
  return b;
}

std::string decode_msg(const std::vector<std::uint8_t>& b) {
  return test::panic_message([&] { decode_stream(b.data(), b.size()); });
}

TEST(Wire, DecodesEveryKind) {
  std::vector<std::uint8_t> b = sample();
  TokenStream s = decode_stream(b.data(), b.size());
  EXPECT_EQ(shape(s), "r#type 'j a (L(\"x\") , <u8>) [] {}");
  // A null pointer is accepted together with length 0 and gives an empty stream.
  EXPECT_TRUE(decode_stream(nullptr, 0).empty());
}

TEST(Wire, CorruptBuffersPanicWithWhereNeverCrash) {
  // Claims 4294967295 bytes of text where one is left. Added to the position 5 in 32 bits, that
  // length would wrap to 4 and seem to fit.
  std::vector<std::uint8_t> huge = {'I', 0xff, 0xff, 0xff, 0xff, 'a'};
  struct Case {
    std::vector<std::uint8_t> bytes;
    const char* message;
  } cases[] = {
      {{'I', 1, 0}, "corrupt token stream: truncated identifier at byte 1"},
      {{'L', 5, 0, 0, 0, 'a'}, "corrupt token stream: truncated literal at byte 5"},
      {huge, "corrupt token stream: truncated identifier at byte 5"},
      {{'I', 0, 0, 0, 0}, "corrupt token stream: empty identifier at byte 5"},
      {{'P', ';'}, "corrupt token stream: truncated punctuation at byte 1"},
      {{'P', 'a', 'A'}, "corrupt token stream: invalid punctuation character 0x61 at byte 1"},
      {{'P', ';', 'X'}, "corrupt token stream: invalid spacing 0x58 at byte 2"},
      {{'G'}, "corrupt token stream: truncated group at byte 1"},
      {{'G', '<', 'E'}, "corrupt token stream: invalid delimiter 0x3c at byte 1"},
      {{'G', '(', 'G', '['}, "corrupt token stream: unterminated group at byte 4"},
      {{'E'}, "corrupt token stream: group end without a group at byte 0"},
      {{'P', ';', 'A', 'Z'}, "corrupt token stream: unknown tag 0x5a at byte 3"},
  };
  // The reported byte is where the missing or bad part starts: a cut length is reported at byte 1,
  // right after the tag, but a cut text at byte 5, after the tag and the four length bytes.
  for (const Case& c : cases) EXPECT_EQ(decode_msg(c.bytes), c.message);

  std::vector<std::uint8_t> deep;
  for (int k = 0; k < 100000; ++k) deep.insert(deep.end(), {'G', '('});
  // Each opening takes two bytes, so the 256 allowed groups fill bytes 0 to 511 and the tag of the
  // next one lies at 512.
  EXPECT_EQ(decode_msg(deep),
            "corrupt token stream: groups nested deeper than 256 levels at byte 512");

  // Every truncation and every single-byte corruption of a valid buffer
  // either decodes or panics with the corrupt-stream message.
  std::vector<std::uint8_t> b = sample();
  for (std::size_t n = 0; n < b.size(); ++n) {
    std::vector<std::uint8_t> cut(b.begin(), b.begin() + static_cast<long>(n));
    std::string m = decode_msg(cut);
    // A cut can still decode when it falls between two top-level trees: the first 11 bytes of the
    // sample are the whole identifier `r#type`.
    EXPECT_TRUE(m == "<no panic>" || m.rfind("corrupt token stream: ", 0) == 0) << m;
  }
  for (std::size_t k = 0; k < b.size(); ++k) {
    // The values put structural tags, tiny and huge length bytes and a byte outside ASCII at each
    // position. The braces around the characters turn them into int, as the list needs one element
    // type.
    for (int v : {0, 1, int{'E'}, int{'G'}, int{'I'}, 0x7f, 0xff}) {
      // A fresh copy each time keeps the damage to a single byte.
      std::vector<std::uint8_t> bad = b;
      bad[k] = static_cast<std::uint8_t>(v);
      std::string m = decode_msg(bad);
      EXPECT_TRUE(m == "<no panic>" || m.rfind("corrupt token stream: ", 0) == 0) << m;
    }
  }
}

TEST(Stream, CopiesShareTreesAndCursorCopiesAreIndependent) {
  TokenStream s = test::lex_ok("a b c");
  TokenStream copy = s;
  // Compares addresses, not contents: a copy that duplicated the trees would fail here.
  EXPECT_EQ(&copy.trees(), &s.trees());
  TokenIter it(s);
  it.advance();
  TokenIter look = it;
  // The copy starts at `b`, so two steps take it past `c` to the end, while the iterator it came
  // from must stay on `b`.
  look.advance();
  look.advance();
  EXPECT_TRUE(look.at_end());
  EXPECT_EQ(look.peek(), nullptr);
  look.advance();  // stays at the end
  EXPECT_TRUE(look.at_end());
  // Fatal, because the next line reads through the pointer, and peek gives null at the end.
  ASSERT_NE(it.peek(), nullptr);
  EXPECT_EQ(it.peek()->text, "b");
}

}  // namespace
}  // namespace twk
