// The #[twk(...)] queries: exact entry forms, first match wins.
#include "shared/attrs.h"

#include <gtest/gtest.h>

#include <string>

#include "parse/item.h"
#include "tests/support.h"

namespace twk {
namespace {

// Runs attribute source through the lexer and the list parser, asks each of the six queries about
// the result, and flattens their answers into one line that a table row can spell out. A row
// therefore pins the value a query gives together with the silence of the other five. A query that
// finds nothing shows as `-`, or as `false` for the two yes/no ones.
std::string text_or_dash(const Opt<std::string>& s) { return s ? *s : "-"; }

// All six answers for the attributes written before an item:
// proxy | rename | default | default_with | transparent | skip
std::string answers(const std::string& written) {
  Cursor c(test::lex_ok(written));
  Attrs attrs = next_attributes_list(c);
  // Two layers: the outer one says whether a `default` entry exists, the inner one whether it
  // carries a value. No entry prints `-`, `default` alone prints `(bare)`, and `default = "5"`
  // prints `5`.
  Opt<Opt<std::string>> def = attrs_default(attrs);
  return text_or_dash(attrs_proxy(attrs)) + " | " + text_or_dash(attrs_rename(attrs)) + " | " +
         (def ? (*def ? **def : "(bare)") : "-") + " | " + text_or_dash(attrs_default_with(attrs)) +
         " | " + (attrs_transparent(attrs) ? "true" : "false") + " | " +
         (attrs_skip(attrs) ? "true" : "false");
}

TEST(Attrs, QueryAnswers) {
  // A plain string value loses its quotes (`"a b"` gives `a b`), while a raw string or a character
  // literal keeps its spelling, as `r"x"` and `'x'` show.
  const struct {
    const char* written;
    const char* answers;
  } cases[] = {
      {"", "- | - | - | - | false | false"},
      {R"(#[twk(proxy = "P")])", "P | - | - | - | false | false"},
      {R"(#[twk(proxy)])", "- | - | - | - | false | false"},
      {R"(#[twk(proxy = "A", proxy = "B")])", "A | - | - | - | false | false"},
      {R"(#[twk(skip = "yes")])", "- | - | - | - | false | false"},
      {R"(#[twk(skip)])", "- | - | - | - | false | true"},
      {R"(#[twk(transparent = "x")])", "- | - | - | - | false | false"},
      {R"(#[twk(transparent)])", "- | - | - | - | true | false"},
      {R"(#[twk(rename = "a", rename = "b")])", "- | a | - | - | false | false"},
      {R"(#[twk(rename = "a")] #[twk(rename = "b")])", "- | a | - | - | false | false"},
      {R"(#[twk(rename = "a b")])", "- | a b | - | - | false | false"},
      {R"(#[twk(rename = r"x")])", R"(- | r"x" | - | - | false | false)"},
      {R"(#[twk(default)])", "- | - | (bare) | - | false | false"},
      {R"(#[twk(default = "5")])", "- | - | 5 | - | false | false"},
      {R"(#[twk(default = 5)])", "- | - | 5 | - | false | false"},
      {R"(#[twk(default = 'x')])", "- | - | 'x' | - | false | false"},
      {R"(#[twk(default, default = "5")])", "- | - | (bare) | - | false | false"},
      {R"(#[twk(default = "5", default)])", "- | - | 5 | - | false | false"},
      {R"(#[twk(default_with = "f", skip)])", "- | - | - | f | false | true"},
      {R"(#[twk(default_with)])", "- | - | - | - | false | false"},
      // Run together without a comma: one entry of four words, matching nothing.
      {R"(#[twk(rename = "a" skip)])", "- | - | - | - | false | false"},
      {R"(#[twk(Skip)])", "- | - | - | - | false | false"},
      // Other attributes are not the queries' business.
      {R"(#[doc = "x"] #[twk(skip)] #[serde(rename = "z")])", "- | - | - | - | false | true"},
  };
  // EXPECT lets the remaining rows run after a mismatch, and the row's source is printed because
  // the answers alone do not identify it.
  for (const auto& c : cases) EXPECT_EQ(answers(c.written), c.answers) << c.written;
}

}  // namespace
}  // namespace twk
