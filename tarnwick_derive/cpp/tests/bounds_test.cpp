// The generic lists of impl headers, and the where clause for predicates on
// types other than the declared parameters.
#include "shared/bounds.h"

#include <gtest/gtest.h>

#include <string>

#include "parse/item.h"
#include "tests/support.h"

namespace twk {
namespace {

ImplBounds bounds_of(const std::string& decl, const std::string& trait_name) {
  Data d = parse_data(test::lex_ok(decl));
  return bounds_strings(d.kind == Data::Kind::Struct ? d.struct_.generics : d.enum_.generics,
                        trait_name);
}

TEST(Bounds, HeaderLists) {
  const struct {
    const char* decl;
    const char* trait_name;
    const char* bounded;
    const char* args;
    const char* where_clause;
  } cases[] = {
      {"struct S { a: u8 }", "SerJson", "", "", ""},
      {"struct S<> { a: u8 }", "SerJson", "", "", ""},
      {"struct S<'a, T, const N: usize> { a: &'a [T; N] }", "SerJson",
       "<'a:, T: tarnwick::SerJson, const N: usize, >", "<'a, T, N, >", ""},
      {"enum E<'a, T, const N: usize> { A }", "DeBin",
       "<'a:, T: tarnwick::DeBin, const N: usize, >", "<'a, T, N, >", ""},
      {"struct S<'a: 'b, 'b> { a: &'a u8 }", "SerBin", "<'a: 'b, 'b:, >", "<'a, 'b, >", ""},
      {"struct S<T: Clone> { a: T }", "SerJson", "<T: Clone + tarnwick::SerJson, >", "<T, >", ""},
      {"struct S<T> where T: Clone { a: T }", "SerJson", "<T: Clone + tarnwick::SerJson, >",
       "<T, >", ""},
      {"struct S<T: tarnwick::DeJson> { a: T }", "DeJson",
       "<T: tarnwick::DeJson + tarnwick::DeJson, >", "<T, >", ""},
      {"struct S<T = u8, const N: usize = 3> { a: T }", "SerJson",
       "<T: tarnwick::SerJson, const N: usize, >", "<T, N, >", ""},
      // A predicate on Self is skipped; one on another type becomes a where clause.
      {"struct S<> where Self: Sized { a: u8 }", "SerJson", "<>", "<>", ""},
      {"struct S<T> where Self: Sized { a: T }", "SerJson", "<T: tarnwick::SerJson, >", "<T, >",
       ""},
      {"struct S<T> where Vec<T>: Clone { a: Vec<T> }", "SerJson", "<T: tarnwick::SerJson, >",
       "<T, >", "where Vec<T>: Clone, "},
      {"struct S<T> where Vec<T>: Clone + Send, [T; 2]: Copy, U: 'static { a: T }", "DeJson",
       "<T: tarnwick::DeJson, >", "<T, >", "where Vec<T>: Clone + Send, [T;2]: Copy, U: 'static, "},
      // A predicate with nothing after the colon says nothing.
      {"struct S<T> where Vec<T>:, { a: T }", "SerJson", "<T: tarnwick::SerJson, >", "<T, >", ""},
  };
  for (const auto& c : cases) {
    ImplBounds b = bounds_of(c.decl, c.trait_name);
    EXPECT_EQ(b.bounded, c.bounded) << c.decl;
    EXPECT_EQ(b.args, c.args) << c.decl;
    EXPECT_EQ(b.where_clause, c.where_clause) << c.decl;
  }
}

// The header the generators write must lex as Rust.
TEST(Bounds, HeaderWithWhereClauseLexes) {
  ImplBounds b = bounds_of("struct S<'a, T: Clone> where Vec<T>: Send { a: &'a T }", "SerJson");
  std::string header =
      "impl" + b.bounded + " SerJson for S" + b.args + " " + b.where_clause + "{ fn f() {} }";
  EXPECT_EQ(header,
            "impl<'a:, T: Clone + tarnwick::SerJson, > SerJson for S<'a, T, > "
            "where Vec<T>: Send, { fn f() {} }");
  EXPECT_NO_THROW(test::lex_ok(header));
}

}  // namespace
}  // namespace twk
