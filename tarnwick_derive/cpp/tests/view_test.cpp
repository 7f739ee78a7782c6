// The resolved view: how #[twk(...)] entries become a field's key, proxy,
// missing value and skip flag. Each key in its own form, once: any other
// entry stops the derive with a message.
#include "shared/view.h"

#include <gtest/gtest.h>

#include <string>

#include "parse/item.h"
#include "tests/support.h"

namespace twk {
namespace {

std::string text_or_dash(const Opt<std::string>& s) { return s ? *s : "-"; }

// What DeJson makes of a `u8` field `x` with the attributes `written`:
// proxy | key | missing | skip, or the message the view stops with.
std::string answers(const std::string& written) {
  Cursor c(test::lex_ok(written));
  Struct s = test::named_struct(
      "S", {test::named_field("x", test::named_type("u8"), next_attributes_list(c))});
  std::string out;
  std::string message = test::panic_message([&] {
    View v = test::view_of(Derive::DeJson, s);
    const FieldView& f = v.fields[0];
    out = text_or_dash(f.proxy) + " | " + f.key + " | " + text_or_dash(f.missing) + " | " +
          (f.skip ? "skip" : "-");
  });
  return message == "<no panic>" ? out : message;
}

TEST(View, FieldEntries) {
  const struct {
    const char* written;
    const char* answers;
  } cases[] = {
      {"", "- | x | - | -"},
      {R"(#[twk(proxy = "P")])", "P | x | - | -"},
      {R"(#[twk(proxy)])", R"(twk attribute `proxy` needs a value: `proxy = "..."`)"},
      {R"(#[twk(proxy = "A", proxy = "B")])", "duplicate twk attribute `proxy`"},
      {R"(#[twk(skip = "yes")])", "twk attribute `skip` takes no value: write `skip`"},
      {R"(#[twk(skip)])", "- | x | ::core::default::Default::default() | skip"},
      {R"(#[twk(rename = "a", rename = "b")])", "duplicate twk attribute `rename`"},
      // A key given twice is caught across attributes too.
      {R"(#[twk(rename = "a")] #[twk(rename = "b")])", "duplicate twk attribute `rename`"},
      {R"(#[twk(rename = "a b")])", "- | a b | - | -"},
      // A raw string's value is its text.
      {R"(#[twk(rename = r"x")])", "- | x | - | -"},
      {R"(#[twk(default)])", "- | x | ::core::default::Default::default() | -"},
      {R"(#[twk(default = "5")])", "- | x | 5 | -"},
      {R"(#[twk(default = 5)])", "- | x | 5 | -"},
      {R"(#[twk(default = 'x')])", "- | x | 'x' | -"},
      {R"(#[twk(default, default = "5")])", "duplicate twk attribute `default`"},
      {R"(#[twk(default = "5", default)])", "duplicate twk attribute `default`"},
      {R"(#[twk(default_with = "f", skip)])", "- | x | f() | skip"},
      {R"(#[twk(default_with)])",
       R"(twk attribute `default_with` needs a value: `default_with = "..."`)"},
      // Run together without a comma: one entry of three words.
      {R"(#[twk(rename = "a" skip)])",
       "expected `,` between twk attributes, found `skip` after `rename`"},
      {R"(#[twk(Skip)])",
       "unknown twk attribute `Skip`; valid on a field: `rename`, `alias`, `default`, "
       "`default_with`, `skip`, `skip_serializing`, `skip_deserializing`, "
       "`skip_serializing_if`, `with`, `serialize_with`, `deserialize_with`, `proxy`, `flatten`, "
       "`bound`"},
      // Other attributes are not the view's business.
      {R"(#[doc = "x"] #[twk(skip)] #[serde(rename = "z")])",
       "- | x | ::core::default::Default::default() | skip"},
  };
  for (const auto& c : cases) EXPECT_EQ(answers(c.written), c.answers) << c.written;
}

// Which keys have effect in which derive: one table in the view layer.
TEST(View, KeysPerDerive) {
  Struct s = test::named_struct(
      "S", {test::named_field("x", test::named_type("u8"),
                              {test::twk_attr("rename", "k"), test::twk_attr("skip"),
                               test::twk_attr("proxy", "P")})});
  const struct {
    Derive derive;
    const char* answer;  // key | skip | proxy
  } cases[] = {
      {Derive::SerBin, "x | - | P"},     {Derive::DeBin, "x | - | P"},
      {Derive::SerRon, "k | - | -"},     {Derive::DeRon, "k | - | -"},
      {Derive::SerJson, "k | skip | P"}, {Derive::DeJson, "k | skip | P"},
  };
  for (const auto& c : cases) {
    FieldView f = test::view_of(c.derive, s).fields[0];
    EXPECT_EQ(f.key + " | " + (f.skip ? "skip" : "-") + " | " + text_or_dash(f.proxy), c.answer)
        << static_cast<int>(c.derive);
  }
  // transparent is a key of the text formats on one-field structs, tuple or
  // named; on any other struct, or with a value, it stops the derive.
  Struct one = test::tuple_struct("T", 1, {test::twk_attr("transparent")});
  Struct named = test::named_struct("N", {test::named_field("a", test::named_type("u8"))},
                                    {test::twk_attr("transparent")});
  for (Derive d : {Derive::SerJson, Derive::DeJson, Derive::SerRon, Derive::DeRon}) {
    EXPECT_TRUE(test::view_of(d, one).transparent) << static_cast<int>(d);
    EXPECT_TRUE(test::view_of(d, named).transparent) << static_cast<int>(d);
  }
  EXPECT_FALSE(test::view_of(Derive::SerBin, one).transparent);
  EXPECT_EQ(test::panic_message([] {
              test::view_of(Derive::SerJson,
                            test::tuple_struct("T", 2, {test::twk_attr("transparent")}));
            }),
            "twk attribute `transparent` needs a struct with exactly one field");
  EXPECT_EQ(test::panic_message([] {
              test::view_of(Derive::SerJson,
                            test::tuple_struct("T", 1, {test::twk_attr("transparent", "x")}));
            }),
            "twk attribute `transparent` takes no value: write `transparent`");
}

}  // namespace
}  // namespace twk
