// The generic lists of impl headers, and the where clause for predicates on
// types other than the declared parameters.
#include "shared/bounds.h"

#include <gtest/gtest.h>

#include <string>

#include "parse/item.h"
#include "shared/view.h"
#include "tests/support.h"

namespace twk {
namespace {

ImplBounds bounds_of(const std::string& decl, const std::string& trait_path) {
  Data d = parse_data(test::lex_ok(decl));
  return bounds_strings(d.kind == Data::Kind::Struct ? d.struct_.generics : d.enum_.generics,
                        trait_path);
}

TEST(Bounds, HeaderLists) {
  const struct {
    const char* decl;
    const char* trait_path;
    const char* bounded;
    const char* args;
    const char* where_clause;
  } cases[] = {
      {"struct S { a: u8 }", "::tarnwick::SerJson", "", "", ""},
      {"struct S<> { a: u8 }", "::tarnwick::SerJson", "", "", ""},
      {"struct S<'a, T, const N: usize> { a: &'a [T; N] }", "::tarnwick::SerJson",
       "<'a:, T: ::tarnwick::SerJson, const N: usize, >", "<'a, T, N, >", ""},
      {"enum E<'a, T, const N: usize> { A }", "::tarnwick::DeBin",
       "<'a:, T: ::tarnwick::DeBin, const N: usize, >", "<'a, T, N, >", ""},
      {"struct S<'a: 'b, 'b> { a: &'a u8 }", "::tarnwick::SerBin", "<'a: 'b, 'b:, >", "<'a, 'b, >",
       ""},
      {"struct S<T: Clone> { a: T }", "::tarnwick::SerJson", "<T: Clone + ::tarnwick::SerJson, >",
       "<T, >", ""},
      {"struct S<T> where T: Clone { a: T }", "::tarnwick::SerJson",
       "<T: Clone + ::tarnwick::SerJson, >", "<T, >", ""},
      {"struct S<T: tarnwick::DeJson> { a: T }", "::tarnwick::DeJson",
       "<T: tarnwick::DeJson + ::tarnwick::DeJson, >", "<T, >", ""},
      {"struct S<T = u8, const N: usize = 3> { a: T }", "::tarnwick::SerJson",
       "<T: ::tarnwick::SerJson, const N: usize, >", "<T, N, >", ""},
      // A predicate on Self, or on any type other than a parameter, becomes a
      // where clause.
      {"struct S<> where Self: Sized { a: u8 }", "::tarnwick::SerJson", "<>", "<>",
       "where Self: Sized, "},
      {"struct S<T> where Self: Sized { a: T }", "::tarnwick::SerJson",
       "<T: ::tarnwick::SerJson, >", "<T, >", "where Self: Sized, "},
      {"struct S<T> where Vec<T>: Clone { a: Vec<T> }", "::tarnwick::SerJson",
       "<T: ::tarnwick::SerJson, >", "<T, >", "where Vec<T>: Clone, "},
      {"struct S<T> where Vec<T>: Clone + Send, [T; 2]: Copy, U: 'static { a: T }",
       "::tarnwick::DeJson", "<T: ::tarnwick::DeJson, >", "<T, >",
       "where Vec<T>: Clone + Send, [T;2]: Copy, U: 'static, "},
      // A predicate with nothing after the colon says nothing.
      {"struct S<T> where Vec<T>:, { a: T }", "::tarnwick::SerJson", "<T: ::tarnwick::SerJson, >",
       "<T, >", ""},
  };
  for (const auto& c : cases) {
    ImplBounds b = bounds_of(c.decl, c.trait_path);
    EXPECT_EQ(b.bounded, c.bounded) << c.decl;
    EXPECT_EQ(b.args, c.args) << c.decl;
    EXPECT_EQ(b.where_clause, c.where_clause) << c.decl;
  }
}

// The header the generators write must lex as Rust.
TEST(Bounds, HeaderWithWhereClauseLexes) {
  ImplBounds b =
      bounds_of("struct S<'a, T: Clone> where Vec<T>: Send { a: &'a T }", "::tarnwick::SerJson");
  std::string header = "impl" + b.bounded + " ::tarnwick::SerJson for S" + b.args + " " +
                       b.where_clause + "{ fn f() {} }";
  EXPECT_EQ(header,
            "impl<'a:, T: Clone + ::tarnwick::SerJson, > ::tarnwick::SerJson for S<'a, T, > "
            "where Vec<T>: Send, { fn f() {} }");
  EXPECT_NO_THROW(test::lex_ok(header));
}

// The lists with the `unbounded` parameters and the extra predicates.
TEST(Bounds, UnboundedParametersAndPredicates) {
  Data d =
      parse_data(test::lex_ok("struct S<'a, T: Clone, U, const N: usize> where Vec<U>: Send "
                              "{ a: &'a [T; N] }"));
  ImplBounds b = bounds_strings(d.struct_.generics, "::tarnwick::SerJson", {"U"}, "T: Copy, ");
  EXPECT_EQ(b.bounded, "<'a:, T: Clone + ::tarnwick::SerJson, U:, const N: usize, >");
  EXPECT_EQ(b.args, "<'a, T, U, N, >");
  EXPECT_EQ(b.where_clause, "where T: Copy, Vec<U>: Send, ");
  // Predicates without generics still make a where clause.
  ImplBounds plain = bounds_strings({}, "::tarnwick::SerJson", {}, "u8: Copy, ");
  EXPECT_EQ(plain.bounded, "");
  EXPECT_EQ(plain.args, "");
  EXPECT_EQ(plain.where_clause, "where u8: Copy, ");
}

// What the view makes of a declaration: a type parameter gets the trait
// only when a type the derive writes or reads names it outside PhantomData;
// `bound = "..."` replaces what is inferred, `crate = "..."` the runtime's path.
TEST(Bounds, InferredFromWhatTheDeriveHandles) {
  const struct {
    const char* decl;
    Derive derive;
    const char* bounded;
    const char* where_clause;
  } cases[] = {
      {"struct S<T> { a: T }", Derive::SerJson, "<T: ::tarnwick::SerJson, >", ""},
      {"struct S<T>(Vec<T>);", Derive::DeBin, "<T: ::tarnwick::DeBin, >", ""},
      {"struct S<T> { a: <T as Tr>::X }", Derive::SerJson, "<T: ::tarnwick::SerJson, >", ""},
      {"struct S<'a, T> { a: &'a T }", Derive::SerRon, "<'a:, T: ::tarnwick::SerRon, >", ""},
      // Marking a type only, or named by nothing the derive handles.
      {"struct S<T> { a: PhantomData<T> }", Derive::SerJson, "<T:, >", ""},
      {"struct S<T> { a: ::core::marker::PhantomData<T> }", Derive::DeJson, "<T:, >", ""},
      {"struct S<T>(u8, std::marker::PhantomData<T>);", Derive::SerBin, "<T:, >", ""},
      {"struct S<T>;", Derive::DeRon, "<T:, >", ""},
      {"struct S<T, U> { a: Vec<T>, b: PhantomData<U> }", Derive::SerJson,
       "<T: ::tarnwick::SerJson, U:, >", ""},
      // A longer name is not the parameter.
      {"struct S<T> { b: Tx }", Derive::SerJson, "<T:, >", ""},
      // The parameter's own bounds stay.
      {"struct S<T> where T: Clone { a: u8 }", Derive::SerJson, "<T: Clone, >", ""},
      // Variants: only payloads count.
      {"enum E<T> { A, B(T) }", Derive::SerJson, "<T: ::tarnwick::SerJson, >", ""},
      {"enum E<T> { A, B { x: T } }", Derive::DeRon, "<T: ::tarnwick::DeRon, >", ""},
      {"enum E<T> { A, B { x: PhantomData<T> } }", Derive::DeJson, "<T:, >", ""},
      // A skipped field is not written or read; the binary derives skip nothing.
      {"struct S<T> { #[twk(skip)] a: T, b: u8 }", Derive::SerJson, "<T:, >", ""},
      {"struct S<T> { #[twk(skip)] a: T, b: u8 }", Derive::SerBin, "<T: ::tarnwick::SerBin, >", ""},
      // A proxied field is written and read as its proxy.
      {R"(struct S<T> { #[twk(proxy = "W")] a: T })", Derive::SerJson, "<T:, >", ""},
      {R"(struct S<T> { #[twk(proxy = "W<T>")] a: X })", Derive::DeJson,
       "<T: ::tarnwick::DeJson, >", ""},
      {R"(#[twk(proxy = "W")] struct S<T> { a: T })", Derive::SerRon, "<T:, >", ""},
      {R"(#[twk(proxy = "W<T>")] struct S<T>;)", Derive::SerRon, "<T: ::tarnwick::SerRon, >", ""},
      // `bound` on the container replaces every inferred bound, on a field
      // that field's share.
      {R"(#[twk(bound = "T: Clone")] struct S<T> { a: T })", Derive::SerJson, "<T:, >",
       "where T: Clone, "},
      {R"(struct S<T, U> { #[twk(bound = "T: Default")] a: T, b: U })", Derive::DeJson,
       "<T:, U: ::tarnwick::DeJson, >", "where T: Default, "},
      {R"(#[twk(bound = "")] struct S<T> { a: T })", Derive::SerJson, "<T:, >", ""},
      {R"(#[twk(bound = "u8: Copy")] struct S { a: u8 })", Derive::SerJson, "", "where u8: Copy, "},
      // The runtime under another path.
      {R"(#[twk(crate = "::my::tw")] struct S<T> { a: T })", Derive::SerJson,
       "<T: ::my::tw::SerJson, >", ""},
  };
  for (const auto& c : cases) {
    View v = build_view(parse_data(test::lex_ok(c.decl)), c.derive);
    EXPECT_EQ(v.bounds.bounded, c.bounded) << c.decl;
    EXPECT_EQ(v.bounds.where_clause, c.where_clause) << c.decl;
  }
}

// Types the parameter scan misreads today, each naming T (or b) nowhere a
// derive needs its trait: a path segment written `x::T`, a PhantomData whose
// `->` ends the scan of its arguments early, and the tail of a lifetime.
// Disabled until the scan reads them; each currently gets the trait bound.
TEST(Bounds, ParametersTheScanMustNotMisread) {
  const struct {
    const char* decl;
    const char* bounded;
  } cases[] = {
      {"struct S<T> { a: x::T }", "<T:, >"},
      {"struct S<T> { a: PhantomData<fn() -> T> }", "<T:, >"},
      {"struct S<'ab, b> { x: &'ab u8 }", "<'ab:, b:, >"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(build_view(parse_data(test::lex_ok(c.decl)), Derive::DeJson).bounds.bounded,
              c.bounded)
        << c.decl;
  }
}

}  // namespace
}  // namespace twk
