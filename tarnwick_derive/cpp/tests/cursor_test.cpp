// The cursor primitives: each consumes exactly what it returns, nothing on a mismatch.
#include "parse/cursor.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support.h"
#include "token/panic.h"

namespace twk {
namespace {

// The lexed stream is a temporary, so every test built on this helper relies on the returned
// cursor still reading its tokens after that stream is gone.
Cursor cursor(const std::string& text) { return Cursor(test::lex_ok(text)); }

// The text of the next tree, or "<end>".
std::string rest(const Cursor& c) { return c.peek() ? tree_text(*c.peek()) : "<end>"; }

TEST(Cursor, MismatchConsumesNothing) {
  // Some rows fix what is dropped from the result: a plain string loses its quotes but keeps its
  // escapes as written, while raw and byte strings keep their full spelling. For `pub(crate) x`
  // the result is just `pub`, yet the next tree is `x`, so the parenthesised restriction is
  // consumed too. In `pub [x]` the bracket group is not a restriction and stays.
  struct Case {
    const char* text;
    // Only primitives of this exact signature fit the table; those that take a second argument or
    // return a tree or a lifetime have tests of their own.
    Opt<std::string> (*primitive)(Cursor&);
    // An empty string and `none` are different results: the literal `""` is read successfully as
    // an empty text, while `none` means nothing matched.
    Opt<std::string> result;
    const char* next;
  } cases[] = {
      {"x y", next_ident, "x", "y"},
      {"pub struct", next_ident, "pub", "struct"},
      {"r#type", next_ident, "r#type", "<end>"},
      {"; x", next_ident, none, ";"},
      {"'a'", next_ident, none, "'a'"},
      {"::", next_punct, ":", ":"},
      {"x", next_punct, none, "x"},
      {"(a)", next_punct, none, "(a)"},
      {"'a", next_punct, "'", "a"},
      {"\"abc\"", next_literal, "abc", "<end>"},
      {"\"\"", next_literal, "", "<end>"},
      {"\"a\\\"b\"", next_literal, "a\\\"b", "<end>"},
      {"r\"x\"", next_literal, "r\"x\"", "<end>"},
      {"b\"x\"", next_literal, "b\"x\"", "<end>"},
      {"'c'", next_literal, "'c'", "<end>"},
      {"42u8 x", next_literal, "42u8", "x"},
      {"x", next_literal, none, "x"},
      {"pub(crate) x", next_visibility_modifier, "pub", "x"},
      {"pub(in some::path) x", next_visibility_modifier, "pub", "x"},
      {"pub x", next_visibility_modifier, "pub", "x"},
      {"pub [x]", next_visibility_modifier, "pub", "[x]"},
      {"crate x", next_visibility_modifier, none, "crate"},
      {"x", next_visibility_modifier, none, "x"},
      {"(pub)", next_visibility_modifier, none, "(pub)"},
  };
  for (const Case& c : cases) {
    Cursor cur = cursor(c.text);
    EXPECT_EQ(c.primitive(cur), c.result) << c.text;
    // On a mismatch this column repeats the first tree of the input, which is how the table shows
    // that nothing was consumed.
    EXPECT_EQ(rest(cur), c.next) << c.text;
  }
  // Every primitive at the end returns absent.
  Cursor end = cursor("");
  // One cursor serves all these calls, which works because a primitive that finds nothing leaves
  // it at the end.
  EXPECT_EQ(next_ident(end), none);
  EXPECT_EQ(next_punct(end), none);
  EXPECT_EQ(next_exact_punct(end, ","), none);
  EXPECT_EQ(next_literal(end), none);
  EXPECT_FALSE(next_group(end).has_value());
  EXPECT_FALSE(next_lifetime(end).has_value());
  EXPECT_EQ(next_visibility_modifier(end), none);
}

// A `$v:vis` fragment is an invisible group: taken whole when it holds a
// visibility or nothing, left alone when it holds anything else (a type).
TEST(Cursor, VisibilityFragment) {
  const struct {
    const char* fragment;
    // For the empty fragment the result is a present, empty string: the group was taken and holds
    // no visibility. A `none` here means the group was refused.
    Opt<std::string> result;
  } cases[] = {
      {"", std::string()}, {"pub", "pub"},   {"pub(crate)", "pub"}, {"pub(in a::b)", "pub"},
      {"u8", none},        {"pub u8", none}, {"(pub)", none},
  };
  for (const auto& c : cases) {
    // The group is assembled by hand because source text has no way to spell an invisible
    // delimiter.
    TokenStream s(
        {TokenTree::group(Delimiter::None, test::lex_ok(c.fragment)), TokenTree::ident("x")});
    Cursor cur(s);
    EXPECT_EQ(next_visibility_modifier(cur), c.result) << c.fragment;
    // After a refusal the whole group is still next, and it prints as its contents without
    // delimiters. The fragment `pub u8` thus gives `none` and leaves `pub u8`, with not even the
    // `pub` taken.
    EXPECT_EQ(rest(cur), c.result ? "x" : c.fragment) << c.fragment;
  }
}

// A `$l:literal` fragment reads as its literal; no other group does.
TEST(Cursor, LiteralFragment) {
  const struct {
    const char* fragment;
    Opt<std::string> result;
  } cases[] = {
      {"\"k\"", "k"}, {"42u8", "42u8"}, {"x", none}, {"1 2", none}, {"", none},
  };
  for (const auto& c : cases) {
    TokenStream s(
        {TokenTree::group(Delimiter::None, test::lex_ok(c.fragment)), TokenTree::ident("x")});
    Cursor cur(s);
    EXPECT_EQ(next_literal(cur), c.result) << c.fragment;
    // The empty fragment is refused here, unlike for a visibility, and the untouched group prints
    // as an empty text rather than `<end>`.
    EXPECT_EQ(rest(cur), c.result ? "x" : c.fragment) << c.fragment;
  }
  // Only an invisible group is looked through; a literal in written parentheses is a group like
  // any other.
  Cursor bracketed = cursor("(\"k\")");
  EXPECT_EQ(next_literal(bracketed), none);
}

TEST(Cursor, ExactPunct) {
  Cursor c = cursor("; , ::");
  EXPECT_EQ(next_exact_punct(c, ","), none);
  EXPECT_EQ(rest(c), ";");
  EXPECT_EQ(next_exact_punct(c, ";"), ";");
  EXPECT_EQ(next_exact_punct(c, ","), ",");
  // Two-character operators arrive as two trees; a longer text never matches.
  EXPECT_EQ(next_exact_punct(c, "::"), none);
  EXPECT_EQ(next_exact_punct(c, ":"), ":");
  EXPECT_EQ(next_exact_punct(c, ":"), ":");
  EXPECT_TRUE(next_eof(c));
}

// The parsers test most punctuation with eat_punct; it must take exactly what
// next_exact_punct takes: only a punctuation tree of that character.
TEST(Cursor, EatPunctAgreesWithExactPunct) {
  const char* texts[] = {"; x", ", y", "x", "'a", "(,)", "\",\"", "1", ""};
  // The parenthesis and the `x` are here because they begin a group and an identifier in the
  // texts, so a comparison by first character alone would wrongly take them.
  const char chars[] = {',', ';', '\'', '(', 'x'};
  for (const char* text : texts) {
    for (char ch : chars) {
      // Each function gets a cursor of its own, so that what one consumes cannot change what the
      // other sees.
      Cursor eaten = cursor(text);
      Cursor exact = cursor(text);
      bool took = eat_punct(eaten, ch);
      EXPECT_EQ(took, next_exact_punct(exact, std::string(1, ch)).has_value()) << text << ch;
      EXPECT_EQ(rest(eaten), rest(exact)) << text << ch;
    }
  }
}

TEST(Cursor, GroupsOfEveryDelimiter) {
  TokenStream s({TokenTree::group(Delimiter::Parenthesis, test::lex_ok("a")),
                 TokenTree::group(Delimiter::Bracket, TokenStream()),
                 TokenTree::group(Delimiter::Brace, TokenStream()),
                 TokenTree::group(Delimiter::None, test::lex_ok("u8")), TokenTree::ident("x")});
  Cursor c(s);
  Delimiter expected[] = {Delimiter::Parenthesis, Delimiter::Bracket, Delimiter::Brace,
                          Delimiter::None};
  for (Delimiter d : expected) {
    Opt<TokenTree> g = next_group(c);
    // This has to be a fatal check, since the next line dereferences the result.
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->delimiter, d);
  }
  EXPECT_FALSE(next_group(c).has_value());
  EXPECT_EQ(rest(c), "x");
  // A group's contents are read through a cursor of their own.
  Cursor outer = cursor("(a, b) c");
  // Taking the group moves `outer` past all of `(a, b)` at once, so reading only `a` through
  // `inner` still leaves `outer` at `c`.
  Cursor inner(next_group(outer)->stream);
  EXPECT_EQ(next_ident(inner), "a");
  EXPECT_EQ(rest(outer), "c");
}

TEST(Cursor, Lifetime) {
  Cursor c = cursor("'a 'static &");
  Opt<Lifetime> a = next_lifetime(c);
  ASSERT_TRUE(a.has_value());
  // The apostrophe is consumed but is not part of the name.
  EXPECT_EQ(a->ident, "a");
  EXPECT_EQ(next_lifetime(c)->ident, "static");
  // Punctuation other than an apostrophe is an ordinary mismatch and returns absent; only an
  // apostrophe with no identifier after it panics, as below.
  EXPECT_FALSE(next_lifetime(c).has_value());
  EXPECT_EQ(rest(c), "&");

  // An apostrophe without an identifier after it (only a hand-built stream
  // can hold one).
  TokenStream bad({TokenTree::punct('\'', Spacing::Joint), TokenTree::punct(',', Spacing::Alone)});
  Cursor b(bad);
  EXPECT_EQ(test::panic_message([&] { next_lifetime(b); }),
            "must be an identifier after a single quote");
  // Here the stream ends right after the apostrophe, which must give the same message as a wrong
  // tree in that place.
  TokenStream lone({TokenTree::punct('\'', Spacing::Joint)});
  Cursor l(lone);
  EXPECT_EQ(test::panic_message([&] { next_lifetime(l); }),
            "must be an identifier after a single quote");
}

TEST(Cursor, EofNeverConsumes) {
  Cursor c = cursor("x");
  EXPECT_FALSE(next_eof(c));
  EXPECT_EQ(rest(c), "x");
  // The test has to step past `x` itself, because next_eof only looks and never moves the cursor.
  c.advance();
  EXPECT_TRUE(next_eof(c));
  EXPECT_TRUE(next_eof(c));
}

TEST(Cursor, DebugCurrentToken) {
  Cursor c = cursor("; x");
  EXPECT_EQ(debug_current_token(c), "Some(Punct { ch: ';', spacing: Alone })");
  c.advance();
  EXPECT_EQ(debug_current_token(c), "Some(Ident { ident: \"x\" })");
  c.advance();
  EXPECT_EQ(debug_current_token(c), "None");
}

TEST(Cursor, CopyLooksAheadWithoutMoving) {
  Cursor c = cursor("a b c");
  Cursor look = c;
  EXPECT_EQ(next_ident(look), "a");
  EXPECT_EQ(next_ident(look), "b");
  EXPECT_EQ(next_ident(c), "a");
  // The two positions are independent: `look` has read two identifiers and stands at `c`, while
  // the original has read one and stands at `b`.
  EXPECT_EQ(rest(look), "c");
  EXPECT_EQ(rest(c), "b");
}

}  // namespace
}  // namespace twk
