// What the JSON and RON generators reject, side by side: the same faulty
// declaration must fail the same way in every generator that reads it.
#include <gtest/gtest.h>

#include <string>

#include "json/json.h"
#include "parse/model.h"
#include "ron/ron.h"
#include "tests/support.h"
#include "token/containers.h"
#include "token/token.h"

namespace twk {
namespace {

using test::enumeration;
using test::generated;
using test::kUnwrapNone;
using test::named_field;
using test::named_struct;
using test::named_type;
using test::panic_message;
using test::proxied;
using test::struct_variant;
using test::tuple_struct;
using test::twk_attr;
using test::unit_variant;
using test::unnamed_field;

// Compared as a whole message, with nothing after it.
const char* const kAnonymous = "Cannot implement for anonymous struct";
// never_variant sets nothing in the type but its category, so the other parts print as None and
// the full text can be compared.
const char* const kNever =
    "not implemented: Unexpected type in enum: Type { ident: Never, wraps: None, ref_type: None, "
    "as_other: None }";
// Ends at `Some(` because the printed form of the wrapped types follows. Rows using it must set
// `prefix`.
const char* const kNoneWithWraps =
    "not implemented: Unexpected type in enum: Type { ident: None, "
    "wraps: Some(";
// The lexer's own details come after this, so it too is matched only as a prefix.
const char* const kLexError = "called `Result::unwrap()` on an `Err` value: LexError";

// The struct builders take a string and always set a name, so it is removed afterwards. The fields
// and the `named` flag are left as they were.
Struct anonymous(Struct s) {
  s.name.reset();
  return s;
}

// The enum itself has a name, so a missing-name failure in these rows has to come from the variant
// or its fields.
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
  // Only the wraps are set; the category keeps its default, None. This pair is what the expected
  // text `ident: None, wraps: Some(` describes.
  v.ty.wraps = Vec<Type>{named_type("u8")};
  return v;
}

// One row of the failure table. `generate` is a plain function pointer, so a row's lambda cannot
// capture anything: it builds its declaration when it is called, inside panic_message, and a Panic
// raised at any point of that work is caught.
struct Case {
  const char* what;
  void (*generate)();
  const char* message;
  bool prefix;  // the message starts with `message`
};

// Some rows carry two faults to pin the order of the checks. A nameless struct with a nameless
// field must report kAnonymous, while the same field in a named enum's variant must report
// kUnwrapNone. Likewise a Never variant without a name must give kUnwrapNone, not kNever, so
// swapping two checks in a generator breaks a row here even though it still panics.
TEST(TextFormats, GenerationFailures) {
  const Case cases[] = {
      // The struct's name, for every struct generator.
      {"ser json named",
       [] { generated(Derive::SerJson, anonymous(named_struct("S", {named_field("a", {})}))); },
       kAnonymous, false},
      {"ser ron named",
       [] { generated(Derive::SerRon, anonymous(named_struct("S", {named_field("a", {})}))); },
       kAnonymous, false},
      {"de json named", [] { generated(Derive::DeJson, anonymous(named_struct("S", {}))); },
       kAnonymous, false},
      {"de ron named", [] { generated(Derive::DeRon, anonymous(named_struct("S", {}))); },
       kAnonymous, false},
      {"ser json tuple", [] { generated(Derive::SerJson, anonymous(tuple_struct("T", 1))); },
       kAnonymous, false},
      {"ser ron tuple", [] { generated(Derive::SerRon, anonymous(tuple_struct("T", 1))); },
       kAnonymous, false},
      {"de json tuple", [] { generated(Derive::DeJson, anonymous(tuple_struct("T", 1))); },
       kAnonymous, false},
      {"de ron tuple", [] { generated(Derive::DeRon, anonymous(tuple_struct("T", 0))); },
       kAnonymous, false},
      // The struct's name is asked for before its fields, by every generator.
      {"ser json nameless field",
       [] { generated(Derive::SerJson, anonymous(named_struct("S", {unnamed_field({})}))); },
       kAnonymous, false},
      {"ser ron nameless field",
       [] { generated(Derive::SerRon, anonymous(named_struct("S", {unnamed_field({})}))); },
       kAnonymous, false},
      {"ser json nameless variant field",
       [] { generated(Derive::SerJson, one_variant(struct_variant("V", {unnamed_field({})}))); },
       kUnwrapNone, false},
      {"de json nameless field",
       [] { generated(Derive::DeJson, anonymous(named_struct("S", {unnamed_field({})}))); },
       kAnonymous, false},
      {"de ron nameless field",
       [] { generated(Derive::DeRon, anonymous(named_struct("S", {unnamed_field({})}))); },
       kAnonymous, false},
      {"de json named block", [] { test::json_named("S", {unnamed_field({})}); }, kUnwrapNone,
       false},
      {"de ron named block", [] { test::ron_named("S", {unnamed_field({})}); }, kUnwrapNone, false},
      // Variants of a shape no generator writes.
      {"ser json never", [] { generated(Derive::SerJson, one_variant(never_variant("A"))); },
       kNever, false},
      {"ser ron never", [] { generated(Derive::SerRon, one_variant(never_variant("A"))); }, kNever,
       false},
      {"de json never", [] { generated(Derive::DeJson, one_variant(never_variant("A"))); }, kNever,
       false},
      {"de ron never", [] { generated(Derive::DeRon, one_variant(never_variant("A"))); }, kNever,
       false},
      {"ser json none with wraps",
       [] { generated(Derive::SerJson, one_variant(none_with_wraps())); }, kNoneWithWraps, true},
      {"de json none with wraps", [] { generated(Derive::DeJson, one_variant(none_with_wraps())); },
       kNoneWithWraps, true},
      {"de ron none with wraps", [] { generated(Derive::DeRon, one_variant(none_with_wraps())); },
       kNoneWithWraps, true},
      // A variant's name is taken before its shape.
      {"ser json nameless variant",
       [] { generated(Derive::SerJson, one_variant(never_variant(none))); }, kUnwrapNone, false},
      {"ser ron nameless variant",
       [] { generated(Derive::SerRon, one_variant(never_variant(none))); }, kUnwrapNone, false},
      {"de json nameless variant",
       [] { generated(Derive::DeJson, one_variant(never_variant(none))); }, kUnwrapNone, false},
      {"de ron nameless variant",
       [] { generated(Derive::DeRon, one_variant(never_variant(none))); }, kUnwrapNone, false},
      {"ser ron nameless variant field",
       [] { generated(Derive::SerRon, one_variant(struct_variant("V", {unnamed_field({})}))); },
       kUnwrapNone, false},
      {"de json nameless variant field",
       [] { generated(Derive::DeJson, one_variant(struct_variant("V", {unnamed_field({})}))); },
       kUnwrapNone, false},
      {"de ron nameless variant field",
       [] { generated(Derive::DeRon, one_variant(struct_variant("V", {unnamed_field({})}))); },
       kUnwrapNone, false},
      // Attribute values are inserted as source text; one that does not lex
      // fails with the lexer's error.
      {"ser json proxy", [] { generated(Derive::SerJson, proxied("S", "Wire(")); }, kLexError,
       true},
      {"de json proxy", [] { generated(Derive::DeJson, proxied("S", "Wire(")); }, kLexError, true},
      {"ser ron proxy", [] { generated(Derive::SerRon, proxied("S", "Wire(")); }, kLexError, true},
      {"de ron proxy", [] { generated(Derive::DeRon, proxied("S", "Wire(")); }, kLexError, true},
      {"de json default_with",
       [] {
         // The field has a name and a plain type, leaving the attribute value as the only fault:
         // `f(` opens a parenthesis that it does not close.
         generated(Derive::DeJson,
                   named_struct("S", {named_field("a", named_type("u8"),
                                                  {twk_attr("default_with", "f(")})}));
       },
       kLexError, true},
      {"de ron default_with",
       [] {
         // The same declaration as in the JSON row above, so both readers are held to the same
         // lexer error.
         generated(Derive::DeRon,
                   named_struct("S", {named_field("a", named_type("u8"),
                                                  {twk_attr("default_with", "f(")})}));
       },
       kLexError, true},
      {"ser json rename",
       [] {
         // The C++ literal stands for two characters, an `a` and one backslash. Inserted without
         // escaping, that backslash leaves text the lexer rejects.
         generated(
             Derive::SerJson,
             named_struct("S", {named_field("a", named_type("u8"), {twk_attr("rename", "a\\")})}));
       },
       kLexError, true},
  };
  // The checks in the loop are non-fatal, so one failing row does not hide the rows after it;
  // `what` tells them apart in the log.
  for (const Case& c : cases) {
    // If nothing panics this is `<no panic>`, which matches none of the expected messages, so a
    // generator that starts accepting a faulty declaration fails its row. Only Panic is caught:
    // any other exception ends the test.
    std::string got = panic_message(c.generate);
    if (c.prefix) {
      // Searching backwards from position 0 can match only at the very start, so the result is 0
      // for a prefix and npos otherwise. The comparison would print just those numbers, hence the
      // full message is added.
      EXPECT_EQ(got.rfind(c.message, 0), 0u) << c.what << ": " << got;
    } else {
      // gtest prints both strings here, so the row's label is enough.
      EXPECT_EQ(got, c.message) << c.what;
    }
  }
}

// Where a generator is lenient: the RON writer takes any None category as
// a unit variant.
TEST(TextFormats, LenientWriters) {
  // This is the declaration the other three generators reject in the table above, which is why
  // that table has no such row for SerRon. `generated` also lexes the output, so the check covers
  // the written text lexing as well as the generator not panicking.
  EXPECT_EQ(panic_message([] { generated(Derive::SerRon, one_variant(none_with_wraps())); }),
            "<no panic>");
}

}  // namespace
}  // namespace twk
