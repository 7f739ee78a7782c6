// What the JSON and RON generators reject, side by side: the same faulty
// declaration must fail the same way in every generator that reads it.
#include <gtest/gtest.h>

#include <string>

#include "json/json.h"
#include "json/json_parts.h"
#include "parse/model.h"
#include "ron/ron.h"
#include "ron/ron_parts.h"
#include "tests/support.h"
#include "token/containers.h"
#include "token/token.h"

namespace twk {
namespace {

using test::enumeration;
using test::kUnwrapNone;
using test::named_field;
using test::named_struct;
using test::named_type;
using test::panic_message;
using test::struct_variant;
using test::tuple_struct;
using test::twk_attr;
using test::unit_variant;
using test::unnamed_field;

const char* const kAnonymous = "Cannot implement for anonymous struct";
const char* const kNever =
    "not implemented: Unexpected type in enum: Type { ident: Never, wraps: None, ref_type: None, "
    "as_other: None }";
const char* const kNoneWithWraps =
    "not implemented: Unexpected type in enum: Type { ident: None, "
    "wraps: Some(";
const char* const kLexError = "called `Result::unwrap()` on an `Err` value: LexError";

Struct anonymous(Struct s) {
  s.name.reset();
  return s;
}

Enum one_variant(Field v) { return enumeration("E", {std::move(v)}); }

Field never_variant(Opt<std::string> name) {
  Field v = unit_variant(name.value_or(""));
  v.field_name = name;
  v.ty.ident.kind = Category::Kind::Never;
  return v;
}

// A None category with arguments is no unit variant.
Field none_with_wraps() {
  Field v = unit_variant("A");
  v.ty.wraps = Vec<Type>{named_type("u8")};
  return v;
}

struct Case {
  const char* what;
  void (*generate)();
  const char* message;
  bool prefix;  // the message starts with `message`
};

TEST(TextFormats, GenerationFailures) {
  const Case cases[] = {
      // The struct's name, for every struct generator.
      {"ser json named",
       [] { derive_ser_json_struct(anonymous(named_struct("S", {named_field("a", {})}))); },
       kAnonymous, false},
      {"ser ron named",
       [] { derive_ser_ron_struct(anonymous(named_struct("S", {named_field("a", {})}))); },
       kAnonymous, false},
      {"de json named", [] { derive_de_json_struct(anonymous(named_struct("S", {}))); }, kAnonymous,
       false},
      {"de ron named", [] { derive_de_ron_struct(anonymous(named_struct("S", {}))); }, kAnonymous,
       false},
      {"ser json tuple", [] { derive_ser_json_struct_unnamed(anonymous(tuple_struct("T", 1))); },
       kAnonymous, false},
      {"ser ron tuple", [] { derive_ser_ron_struct_unnamed(anonymous(tuple_struct("T", 1))); },
       kAnonymous, false},
      {"de json tuple", [] { derive_de_json_struct_unnamed(anonymous(tuple_struct("T", 1))); },
       kAnonymous, false},
      {"de ron tuple", [] { derive_de_ron_struct_unnamed(anonymous(tuple_struct("T", 0))); },
       kAnonymous, false},
      // The writers walk the fields before they need the struct's name; the
      // readers ask for the name first.
      {"ser json nameless field",
       [] { derive_ser_json_struct(anonymous(named_struct("S", {unnamed_field({})}))); },
       kUnwrapNone, false},
      {"ser ron nameless field",
       [] { derive_ser_ron_struct(anonymous(named_struct("S", {unnamed_field({})}))); },
       kUnwrapNone, false},
      {"de json nameless field",
       [] { derive_de_json_struct(anonymous(named_struct("S", {unnamed_field({})}))); }, kAnonymous,
       false},
      {"de ron nameless field",
       [] { derive_de_ron_struct(anonymous(named_struct("S", {unnamed_field({})}))); }, kAnonymous,
       false},
      {"de json named block", [] { derive_de_json_named("S", false, {unnamed_field({})}); },
       kUnwrapNone, false},
      {"de ron named block", [] { derive_de_ron_named("S", {unnamed_field({})}, {}); }, kUnwrapNone,
       false},
      // Variants of a shape no generator writes.
      {"ser json never", [] { derive_ser_json_enum(one_variant(never_variant("A"))); }, kNever,
       false},
      {"ser ron never", [] { derive_ser_ron_enum(one_variant(never_variant("A"))); }, kNever,
       false},
      {"de json never", [] { derive_de_json_enum(one_variant(never_variant("A"))); }, kNever,
       false},
      {"de ron never", [] { derive_de_ron_enum(one_variant(never_variant("A"))); }, kNever, false},
      {"ser json none with wraps", [] { derive_ser_json_enum(one_variant(none_with_wraps())); },
       kNoneWithWraps, true},
      {"de json none with wraps", [] { derive_de_json_enum(one_variant(none_with_wraps())); },
       kNoneWithWraps, true},
      {"de ron none with wraps", [] { derive_de_ron_enum(one_variant(none_with_wraps())); },
       kNoneWithWraps, true},
      // A variant's name is taken before its shape.
      {"ser json nameless variant", [] { derive_ser_json_enum(one_variant(never_variant(none))); },
       kUnwrapNone, false},
      {"ser ron nameless variant", [] { derive_ser_ron_enum(one_variant(never_variant(none))); },
       kUnwrapNone, false},
      {"de json nameless variant", [] { derive_de_json_enum(one_variant(never_variant(none))); },
       kUnwrapNone, false},
      {"de ron nameless variant", [] { derive_de_ron_enum(one_variant(never_variant(none))); },
       kUnwrapNone, false},
      {"ser ron nameless variant field",
       [] { derive_ser_ron_enum(one_variant(struct_variant("V", {unnamed_field({})}))); },
       kUnwrapNone, false},
      {"de json nameless variant field",
       [] { derive_de_json_enum(one_variant(struct_variant("V", {unnamed_field({})}))); },
       kUnwrapNone, false},
      {"de ron nameless variant field",
       [] { derive_de_ron_enum(one_variant(struct_variant("V", {unnamed_field({})}))); },
       kUnwrapNone, false},
      // Attribute values are inserted as source text; one that does not lex
      // fails with the lexer's error.
      {"ser json proxy", [] { derive_ser_json_proxy("Wire(", "S"); }, kLexError, true},
      {"de json proxy", [] { derive_de_json_proxy("Wire(", "S"); }, kLexError, true},
      {"ser ron proxy", [] { derive_ser_ron_proxy("Wire(", "S"); }, kLexError, true},
      {"de ron proxy", [] { derive_de_ron_proxy("Wire(", "S"); }, kLexError, true},
      {"de json default_with",
       [] {
         derive_de_json_struct(named_struct(
             "S", {named_field("a", named_type("u8"), {twk_attr("default_with", "f(")})}));
       },
       kLexError, true},
      {"de ron default_with",
       [] {
         derive_de_ron_struct(named_struct(
             "S", {named_field("a", named_type("u8"), {twk_attr("default_with", "f(")})}));
       },
       kLexError, true},
      {"ser json rename",
       [] {
         derive_ser_json_struct(
             named_struct("S", {named_field("a", named_type("u8"), {twk_attr("rename", "a\\")})}));
       },
       kLexError, true},
  };
  for (const Case& c : cases) {
    std::string got = panic_message(c.generate);
    if (c.prefix) {
      EXPECT_EQ(got.rfind(c.message, 0), 0u) << c.what << ": " << got;
    } else {
      EXPECT_EQ(got, c.message) << c.what;
    }
  }
}

// Where a generator is lenient: the RON writer takes any None category as
// a unit variant, and the JSON enum writer passes over a nameless field.
TEST(TextFormats, LenientWriters) {
  EXPECT_EQ(panic_message([] { derive_ser_ron_enum(one_variant(none_with_wraps())); }),
            "<no panic>");
  EXPECT_EQ(panic_message([] {
              derive_ser_json_enum(one_variant(struct_variant("V", {unnamed_field({})})));
            }),
            "<no panic>");
}

}  // namespace
}  // namespace twk
