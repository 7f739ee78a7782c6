// The generics parser and renderer: one entry per name with merged bounds,
// and the texts impl headers are built from.
#include "parse/generics.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/parse_support.h"
#include "token/containers.h"

namespace twk {
namespace {

using test::generics_shape;
using test::lex_ok;
using test::rest;

using Parsed = test::Parsed<Vec<Generic>>;

// Reads the generics of the text that follows a declaration's name.
Parsed parse(const std::string& text) {
  // Hands the parser the whole text and keeps what it left on the cursor, so a case can pin where
  // reading stops as well as what was read.
  return test::parse_with(text, [](Cursor& c) { return get_all_bounds(c); });
}

// Expected entries are joined by ` | `, declared parameters first, then where-clause subjects that
// no parameter matches. Within an entry come its kind, its name and a colon, its bounds joined by
// ` + `, and last a default after `=`, as in `Generic T: Clone = u8`.
struct BoundsCase {
  const char* written;
  const char* generics;
  // A brace group left unread shows as `{..}` and an exhausted cursor as an empty string.
  const char* rest;
};

// Traced through one row: `<'a, T: Clone>` opens entries for `'a` and `T`; then `T: Debug` in the
// where clause finds the entry `T` and makes it `Clone + Debug`, and `'a: 'static` does the same
// for the lifetime, while `Vec<T>: Clone` matches no entry and is added as `Where`. Merging
// appends without removing duplicates, so `Clone` given twice stays twice.
TEST(Generics, EntriesMergedByName) {
  const BoundsCase cases[] = {
      {"", "", ""},
      {"{ a: u8 }", "", "{..}"},
      // A where clause without a parameter list, as `where Self: Sized` has.
      {"where T: Clone", "Where T: Clone", ""},
      {"where Self: Sized { }", "Where Self: Sized", "{..}"},
      {"<>", "", ""},
      {"<T,> { }", "Generic T:", "{..}"},
      {"<'a, T: Clone> where T: Debug, 'a: 'static { }",
       "Lifetime a: 'static | Generic T: Clone + Debug", "{..}"},
      {"<'a, T: Clone> where T: Debug, 'a: 'static, Vec<T>: Clone { }",
       "Lifetime a: 'static | Generic T: Clone + Debug | Where Vec<T>: Clone", "{..}"},
      {"<T: Clone> where T: Clone", "Generic T: Clone + Clone", ""},
      {"<T, T: Clone>", "Generic T: Clone", ""},
      {"<T = Vec<u8>> { }", "Generic T: = Vec<u8>", "{..}"},
      {"<T: Clone = u8>", "Generic T: Clone = u8", ""},
      {"<const N: usize = 3>", "Const N: usize = 3", ""},
      {"<const N: usize = M>", "Const N: usize = Named Named(M)", ""},
      {"<const N: usize>", "Const N: usize", ""},
      {"<'a: 'b + 'static>", "Lifetime a: 'b + 'static", ""},
      {"<'a, 'a: 'b>", "Lifetime a: 'b", ""},
      {"<T: 'a + Clone>", "Generic T: 'a + Clone", ""},
      {"<T: Iterator<Item = u8>>", "Generic T: Iterator<Item= u8>", ""},
      {"<T> where T: Clone, { }", "Generic T: Clone", "{..}"},
      {"<T> where U: Clone", "Generic T: | Where U: Clone", ""},
      {"<T> where Self: Sized", "Generic T: | Where Self: Sized", ""},
      {"<T> where (A, B): Tr", "Generic T: | Where (A, B): Tr", ""},
      {"<T> where [T; 2]: A, [T; 2]: B", "Generic T: | Where [T;2]: A + B", ""},
      // A second predicate on the same undeclared path joins the first.
      {"<T> where Vec<T>: A, Vec<T>: B", "Generic T: | Where Vec<T>: A + B", ""},
      {"<T> where U: A, U: B", "Generic T: | Where U: A + B", ""},
      // A lifetime and a type parameter of the same name are two parameters.
      {"<'a, a>", "Lifetime a: | Generic a:", ""},
      {"<T>;", "Generic T:", ";"},
      // Lifetime bounds and `?Sized`, in the list and in the where clause.
      {"<'a, 'b: 'a, T: 'a + ?Sized>", "Lifetime a: | Lifetime b: 'a | Generic T: 'a + ?Sized", ""},
      {"<'a, T: ?Sized + 'a>", "Lifetime a: | Generic T: ?Sized + 'a", ""},
      {"<'a, 'b, T> where 'b: 'a, T: 'b, T: ?Sized",
       "Lifetime a: | Lifetime b: 'a | Generic T: 'b + ?Sized", ""},
      // Higher-ranked bounds and subjects; a subject may be a reference or a
      // qualified path.
      {"<T: for<'a> Fn(&'a u8)>", "Generic T: for<'a> Fn(&'a u8)", ""},
      {"<T> where for<'a> &'a T: Debug", "Generic T: | Where for<'a> &'a T: Debug", ""},
      {"<T> where T: for<'a, 'b> Tr<'a, 'b> + ?Sized", "Generic T: for<'a, 'b> Tr<'a,'b> + ?Sized",
       ""},
      {"<T> where &'static T: Copy", "Generic T: | Where &'static T: Copy", ""},
      {"<T> where <T as Tr>::X: Copy", "Generic T: | Where <T as Tr>::X: Copy", ""},
      // A tuple struct's where clause ends at its semicolon.
      {"<T> where T: Copy;", "Generic T: Copy", ";"},
      {"<T> where T: Copy,;", "Generic T: Copy", ";"},
  };
  // The written text is streamed into both checks because a failure in a table would otherwise not
  // say which row it came from.
  for (const BoundsCase& c : cases) {
    Parsed p = parse(c.written);
    EXPECT_EQ(generics_shape(p.value), c.generics) << c.written;
    EXPECT_EQ(p.rest, c.rest) << c.written;
  }
}

TEST(Generics, NextGenericStopsWithoutConsuming) {
  // The three texts are ways a list can end: its closing bracket, a body that follows at once, and
  // no input left.
  for (const char* text : {">", "{ }", ""}) {
    Cursor c(lex_ok(text));
    EXPECT_FALSE(next_generic(c)) << text;
    // A second cursor over the same text gives the untouched remainder, so the two agree only if
    // the failed read moved nothing; the caller still has the `>` or the body to read.
    EXPECT_EQ(rest(c), rest(Cursor(lex_ok(text)))) << text;
  }
}

struct RenderCase {
  const char* written;
  // Counts merged entries, not written parameters: in `<T> where X: Copy` the undeclared `X` is
  // entry 1.
  std::size_t index;
  Vec<std::string> extra;
  const char* full_with_const;
  const char* ident_only;
  const char* full;
};

// Extra bounds go after a type's own and are not compared with them, so a `tarnwick::SerJson`
// already written appears twice. Lifetimes and consts take none, since a trait cannot bound them:
// `'a` gives `'a:` and `const N: usize` is unchanged.
TEST(Generics, RenderedForImplHeaders) {
  const Vec<std::string> ser{"tarnwick::SerJson"};
  const RenderCase cases[] = {
      {"<'a>", 0, ser, "'a:", "'a", "a"},
      {"<'a: 'b + 'c>", 0, ser, "'a: 'b + 'c", "'a", "a"},
      {"<T>", 0, ser, "T: tarnwick::SerJson", "T", "T"},
      {"<T: Clone + Default>", 0, ser, "T: Clone + Default + tarnwick::SerJson", "T", "T"},
      {"<const N: usize>", 0, ser, "const N: usize", "N", "N"},
      {"<T> where X: Copy", 1, ser, "X: Copy + tarnwick::SerJson", "X", "X"},
      {"<T: tarnwick::SerJson>", 0, ser, "T: tarnwick::SerJson + tarnwick::SerJson", "T", "T"},
      {"<T: Clone>", 0, {"A", "B"}, "T: Clone + A + B", "T", "T"},
      // Defaults never show.
      {"<T = u8>", 0, ser, "T: tarnwick::SerJson", "T", "T"},
      {"<const N: usize = 3>", 0, ser, "const N: usize", "N", "N"},
      // Without extra bounds only the parameter's own remain.
      {"<T>", 0, {}, "T:", "T", "T"},
      {"<T: Clone>", 0, {}, "T: Clone", "T", "T"},
      {"<'a: 'b>", 0, {}, "'a: 'b", "'a", "a"},
      {"<T: ?Sized>", 0, ser, "T: ?Sized + tarnwick::SerJson", "T", "T"},
      {"<T> where for<'a> &'a T: Debug",
       1,
       {},
       "for<'a> &'a T: Debug",
       "for<'a> &'a T",
       "for<'a> &'a T"},
  };
  for (const RenderCase& c : cases) {
    Parsed p = parse(c.written);
    // Fatal, since the next line indexes with it.
    ASSERT_LT(c.index, p.value.size()) << c.written;
    const Generic& g = p.value[c.index];
    EXPECT_EQ(g.full_with_const(c.extra), c.full_with_const) << c.written;
    EXPECT_EQ(g.ident_only(), c.ident_only) << c.written;
    EXPECT_EQ(g.full(), c.full) << c.written;
  }
}

TEST(Generics, PrefixesAndBoundLists) {
  Parsed p = parse("<'a, T, const N: [u8; 2]>");
  ASSERT_EQ(p.value.size(), 3u);
  const Generic& l = p.value[0];
  const Generic& t = p.value[1];
  const Generic& n = p.value[2];
  EXPECT_STREQ(l.lifetime_prefix(), "'");
  EXPECT_STREQ(l.const_prefix(), "");
  EXPECT_STREQ(t.lifetime_prefix(), "");
  EXPECT_STREQ(t.const_prefix(), "");
  EXPECT_STREQ(n.const_prefix(), "const ");
  EXPECT_TRUE(l.get_bounds().empty());
  EXPECT_TRUE(t.get_bounds().empty());
  // A const parameter keeps its type in the list where other kinds keep bounds, as printed tokens,
  // so the written `[u8; 2]` comes back as `[u8;2]`.
  EXPECT_EQ(n.get_bounds(), Vec<std::string>{"[u8;2]"});
}

}  // namespace
}  // namespace twk
