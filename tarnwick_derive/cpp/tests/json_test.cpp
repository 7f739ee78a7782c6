// The JSON generators on hand-built declarations, compared with the code
// they must write token by token. Every impl allows `deprecated`, as the
// binary tests explain.
#include "json/json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "parse/item.h"
#include "parse/model.h"
#include "shared/view.h"
#include "tests/support.h"
#include "token/containers.h"
#include "token/token.h"

namespace twk {
namespace {

using test::enumeration;
using test::expect_tokens;
using test::field_view;
using test::generated;
using test::json_named;
using test::kUnwrapNone;
using test::lex_ok;
using test::named_field;
using test::named_struct;
using test::named_type;
using test::option_of;
using test::panic_message;
using test::proxied;
using test::struct_variant;
using test::token_texts;
using test::tuple_struct;
using test::tuple_variant;
using test::twk_attr;
using test::type_param;
using test::unit_variant;
using test::unnamed_field;

// The map-key impls the JSON derives add to a one-field tuple struct `T`
// around a u8.
const char* const kSerNewtypeKey =
    "#[allow(deprecated)] impl ::tarnwick::json::SerJsonKey for T {"
    "fn ser_key(&self, __out: &mut ::tarnwick::__private::String) {"
    "::tarnwick::json::SerJsonKey::ser_key(&self.0, __out); } }";
const char* const kDeNewtypeKey =
    "#[allow(deprecated)] impl ::tarnwick::json::DeJsonKey for T {"
    "fn de_key(__s: &::tarnwick::DeJsonState) -> ::core::result::Result<Self, "
    "::tarnwick::DeJsonErr> {"
    "::core::result::Result::Ok(Self(::tarnwick::json::DeJsonKey::de_key(__s)?)) } }";

// ---- shared field rules ----

TEST(JsonFields, DefaultTexts) {
  // A row is one field on its own, without a container, so what `missing` holds comes from the
  // field's attributes and type alone.
  struct Case {
    Field f;
    const char* expected;  // nullptr: no default text
  };
  // The type decides how the same attribute is written. `default = "x"` on a String becomes a
  // quoted literal passed through From, and on an Option of String the same inside Some, while
  // `default = "5"` on a u8 is put in as the expression `5`. A bare `default` gives None for an
  // option and Default::default() for the Vec, and `default_with` becomes a call of the named
  // function. Paths that start with `::core` do not depend on names in scope where the derive is
  // used.
  const Case cases[] = {
      {named_field("a", named_type("u8")), nullptr},
      {named_field("a", named_type("u8"), {twk_attr("default", "5")}), "5"},
      {named_field("a", named_type("String"), {twk_attr("default", "x")}),
       "::core::convert::From::from(\"x\")"},
      {named_field("a", option_of(named_type("String")), {twk_attr("default", "x")}),
       "::core::option::Option::Some(::core::convert::From::from(\"x\"))"},
      {named_field("a", option_of(named_type("u8")), {twk_attr("default", "3")}),
       "::core::option::Option::Some(3)"},
      {named_field("a", option_of(named_type("u8")), {twk_attr("default")}),
       "::core::option::Option::None"},
      {named_field("a", named_type("Vec", {named_type("u8")}), {twk_attr("default")}),
       "::core::default::Default::default()"},
      // Option and String are known under their std, core and alloc paths.
      {named_field("a", named_type("std::string::String"), {twk_attr("default", "x")}),
       "::core::convert::From::from(\"x\")"},
      {named_field("a", named_type("::core::option::Option", {named_type("u8")}),
                   {twk_attr("default")}),
       "::core::option::Option::None"},
      {named_field("a", named_type("std::option::Option", {named_type("::alloc::string::String")}),
                   {twk_attr("default", "x")}),
       "::core::option::Option::Some(::core::convert::From::from(\"x\"))"},
      // A collection of strings takes its default as an expression, with
      // the escapes of the attribute's string decoded; a string keeps them.
      {named_field("a", named_type("Vec", {named_type("String")}),
                   {twk_attr("default", R"(vec![String::from(\"en\")])")}),
       R"(vec![String::from("en")])"},
      {named_field("a", named_type("String"), {twk_attr("default", R"(a\"b)")}),
       R"(::core::convert::From::from("a\"b"))"},
      {named_field("a", option_of(named_type("char")), {twk_attr("default", R"('\\'')")}),
       R"(::core::option::Option::Some('\''))"},
      {named_field("a", named_type("u8"), {twk_attr("default_with", "make")}), "make()"},
      // `default` decides over `default_with`.
      {named_field("a", named_type("u8"),
                   {twk_attr("default_with", "make"), twk_attr("default", "1")}),
       "1"},
  };
  for (const Case& c : cases) {
    Opt<std::string> got = field_view(Derive::DeJson, c.f).missing;
    if (c.expected) {
      EXPECT_EQ(got, Opt<std::string>(c.expected)) << debug(c.f);
    } else {
      // Having no default is an answer of its own and not an empty text: the reader then has to
      // settle the missing key at run time.
      EXPECT_EQ(got, none) << debug(c.f);
    }
  }
  // Without a default of its own, an option is None and anything else
  // takes the container's default, if it has one.
  EXPECT_EQ(field_view(Derive::DeJson, named_field("a", option_of(named_type("u8")))).missing,
            Opt<std::string>("::core::option::Option::None"));
  // The field has no attribute here; `Default::default()` comes from the struct around it, which
  // is why the view of the whole struct is needed.
  Struct defaulted = named_struct("S", {named_field("a", named_type("u8"))}, {twk_attr("default")});
  EXPECT_EQ(test::view_of(Derive::DeJson, defaulted).fields[0].missing,
            Opt<std::string>("::core::default::Default::default()"));
}

// The attribute's value arrives with the escapes of its string literal still in it, and the quotes
// among them have to be plain before the text can be read as an expression: `f(\"a\")` becomes the
// call `f("a")`. The quote, the backslash and `\n`, `\t`, `\r` are decoded. A lone backslash at
// the end has nothing to pair with and is kept.
TEST(JsonFields, ExpressionText) {
  const char* const cases[][2] = {
      {"", ""},
      {R"(f(\"a\"))", R"(f("a"))"},
      {R"(\\)", R"(\)"},
      {R"(\n\t\r)", "\n\t\r"},
      {R"(\x41 \u{1F600})", R"(\x41 \u{1F600})"},  // kept as written
      {R"(tail\)", R"(tail\)"},
  };
  for (const auto& c : cases) EXPECT_EQ(expression_text(c[0]), c[1]) << c[0];
}

TEST(JsonFields, KeysAndNames) {
  // The key is the text in the JSON, so the `r#` that lets `type` be a Rust field name is taken
  // off; a rename, as in the next check, replaces the name altogether.
  EXPECT_EQ(field_view(Derive::SerJson, named_field("r#type", named_type("u8"))).key, "type");
  EXPECT_EQ(
      field_view(Derive::SerJson, named_field("a", named_type("u8"), {twk_attr("rename", "b")}))
          .key,
      "b");
  // A JSON member needs a key, and a tuple field has neither a name nor a rename here, so asking
  // for its view stops with the plain unwrap message.
  EXPECT_EQ(panic_message([] { field_view(Derive::SerJson, unnamed_field(named_type("u8"))); }),
            kUnwrapNone);
  // An option under any of its paths counts; an alias cannot be seen.
  for (const char* path : {"Option", "std::option::Option", "::core::option::Option"}) {
    EXPECT_TRUE(is_option_type(named_type(path, {named_type("u8")}))) << path;
  }
  EXPECT_FALSE(is_option_type(named_type("MaybeU8")));
  // The path in front counts, not just the last part: `my::Option` may be another type altogether,
  // and taking it for an option would put `Some(...)` around its default.
  EXPECT_FALSE(is_option_type(named_type("my::Option", {named_type("u8")})));
  // A default is written as a string literal only where a string goes.
  EXPECT_TRUE(is_string_valued(named_type("String")));
  EXPECT_TRUE(is_string_valued(option_of(named_type("String"))));
  for (const char* path : {"std::string::String", "::alloc::string::String"}) {
    EXPECT_TRUE(is_string_valued(named_type(path))) << path;
    EXPECT_TRUE(is_string_valued(named_type("::std::option::Option", {named_type(path)}))) << path;
  }
  EXPECT_FALSE(is_string_valued(named_type("my::String")));
  // The element type does not count. Were a Vec of String string-valued, `default = "vec![...]"`
  // would be written as one quoted string and not as the expression it is.
  EXPECT_FALSE(is_string_valued(named_type("Vec", {named_type("String")})));
  EXPECT_FALSE(
      is_string_valued(named_type("BTreeMap", {named_type("String"), named_type("String")})));
  EXPECT_FALSE(is_string_valued(option_of(named_type("Vec", {named_type("String")}))));
}

// ---- writers ----

const char* const kTransparentOfOne =
    "twk attribute `transparent` needs a struct with exactly one field";

// Nothing of the struct's own fields is written: the value is converted from `&S` into `Wire<u8>`,
// which is then serialized at the same depth and into the same state. The user has to supply that
// conversion from a reference, and the proxy's generic argument is kept in the `let`.
TEST(SerJson, Proxy) {
  expect_tokens(generated(Derive::SerJson, proxied("S", "Wire<u8>")), R"(
    #[allow(deprecated)]
    impl ::tarnwick::SerJson for S {
      fn ser_json(&self, __d: usize, __s: &mut ::tarnwick::SerJsonState) {
        let __proxy: Wire<u8> = ::core::convert::Into::into(self);
        ::tarnwick::SerJson::ser_json(&__proxy, __d, __s);
      }
    })");
}

TEST(SerJson, ProxyGuard) {
  auto value = [](const Field& f) {
    return ser_json_value("self.a", field_view(Derive::SerJson, f));
  };
  EXPECT_EQ(value(named_field("a", named_type("u8"))), "self.a");
  // The block ends in `__proxy`, so it yields the converted value itself; the struct writer puts
  // `&` before it, and the temporary then lives to the end of the statement that serializes it.
  EXPECT_EQ(value(named_field("a", named_type("u8"), {twk_attr("proxy", "P")})),
            "{ let __proxy: P = ::core::convert::Into::into(&self.a); __proxy }");
  // An option is converted inside, through as_ref() and map(), so that None needs no proxy and the
  // result is still an option, which the writer can test to leave the member out.
  EXPECT_EQ(value(named_field("a", option_of(named_type("u8")), {twk_attr("proxy", "P")})),
            "{ self.a.as_ref().map(|__f| { let __proxy: P = ::core::convert::Into::into(__f); "
            "__proxy }) }");
}

// The comma is part of the key text and is settled when the code is generated. `a` is written in
// any case, so its key is `"a":` and the later ones carry a comma, `,"bee":` and `,"type":`. `b`
// is an option and is written when it is Some. `c` is skipped and leaves no trace, although it
// names a proxy. The access `self.r#type` keeps the raw prefix that the key drops.
TEST(SerJson, NamedStruct) {
  Struct s = named_struct(
      "S", {
               named_field("a", named_type("u8")),
               named_field("b", option_of(named_type("u8")), {twk_attr("rename", "bee")}),
               named_field("c", named_type("u8"), {twk_attr("skip"), twk_attr("proxy", "P")}),
               named_field("r#type", named_type("u8"), {twk_attr("proxy", "P")}),
           });
  expect_tokens(generated(Derive::SerJson, s), R"(
    #[allow(deprecated)]
    impl ::tarnwick::SerJson for S {
      fn ser_json(&self, __d: usize, __s: &mut ::tarnwick::SerJsonState) {
        __s.st_pre();
        let __d1 = __d + 1; __s.member(__d1, "\"a\":", &self.a);
        if let ::core::option::Option::Some(__t) = &self.b {
          __s.member(__d1, ",\"bee\":", __t);
        }
        __s.member(__d1, ",\"type\":", &{ let __proxy: P = ::core::convert::Into::into(&self.r#type); __proxy });
        __s.st_post(__d);
      }
    })");
}

TEST(SerJson, OptionWithADefaultOfItsOwnIsWrittenWhenNone) {
  // Left out, `c` would read back as Some(3) and `d` as `make()`; a bare
  // `default` reads back as None, so `b` may still be left out.
  Vec<Field> fields = {
      named_field("b", option_of(named_type("u8")), {twk_attr("default")}),
      named_field("c", option_of(named_type("u8")), {twk_attr("default", "3")}),
      named_field("d", option_of(named_type("u8")), {twk_attr("default_with", "make")}),
  };
  // `b` comes first and may be absent, so whether `c` follows another member is known only at run
  // time. `__first` starts false and turns true once `b` is written, and only then does conl() run
  // before `c`. After `c`, which is written in any case, the object has a member for certain, so
  // `d` goes back to a comma in its key. `c` and `d` are passed whole, as options, so that None is
  // written too.
  expect_tokens(generated(Derive::SerJson, named_struct("S", fields)), R"(
    #[allow(deprecated)]
    impl ::tarnwick::SerJson for S {
      fn ser_json(&self, __d: usize, __s: &mut ::tarnwick::SerJsonState) {
        __s.st_pre();
        let mut __first = false;
        let __d1 = __d + 1; if let ::core::option::Option::Some(__t) = &self.b {
          __first = true;
          __s.member(__d1, "\"b\":", __t);
        }
        if __first { __s.conl(); }
        __s.member(__d1, "\"c\":", &self.c);
        __s.member(__d1, ",\"d\":", &self.d);
        __s.st_post(__d);
      }
    })");
  // The same rule holds in a variant's fields. `fields[1]` is `c`, which has a default of its own,
  // so no test for Some surrounds it. The pattern matches through the reference `self` and binds
  // `__f_c` as a reference, so it is passed without `&`.
  expect_tokens(generated(Derive::SerJson, enumeration("E", {struct_variant("V", {fields[1]})})),
                R"(
    #[allow(deprecated)]
    impl ::tarnwick::SerJson for E {
      fn ser_json(&self, __d: usize, __s: &mut ::tarnwick::SerJsonState) {
        match self {
          Self::V { c: __f_c, } => {
            __s.variant_open(__d, "V");
            { let __d = __d + 1;
            __s.st_pre();
            let __d1 = __d + 1; __s.member(__d1, "\"c\":", __f_c);
            __s.st_post(__d);
            }
            __s.variant_close(__d);
          }
        }
      }
    })");
}

TEST(SerJson, GenericHeader) {
  // No field names T, so T is listed without the trait bound.
  Struct s = named_struct("S", {});
  s.generics.push_back(type_param("T"));
  // `T: ,` is an empty bound list, legal Rust. `T` still has to be declared after `impl`, or `S<T,
  // >` would name an unknown type.
  expect_tokens(generated(Derive::SerJson, s), R"(
    #[allow(deprecated)]
    impl<T: , > ::tarnwick::SerJson for S<T, > {
      fn ser_json(&self, __d: usize, __s: &mut ::tarnwick::SerJsonState) {
        __s.st_pre();
        __s.st_post(__d);
      }
    })");
}

// Depth tells the forms apart: a transparent struct hands its `__d` straight to the element, as if
// the struct were not there, while the array form writes `[`, the elements at `__d1`, one deeper,
// and closes at `__d`. A struct without fields writes `{}`, which its reader expects as an open
// and a close brace.
TEST(SerJson, TupleStructs) {
  struct Case {
    std::size_t m;
    bool transparent;
    const char* body;
  };
  const Case cases[] = {
      {0, false, "__s.out.push_str(\"{}\");"},
      {1, true, "::tarnwick::SerJson::ser_json(&self.0, __d, __s);"},
      {1, false,
       "let __d1 = __d + 1; __s.out.push('['); __s.tuple_item(__d, 0, true);"
       "::tarnwick::SerJson::ser_json(&self.0, __d1, __s); __s.tuple_close(__d);"},
      {2, false,
       "let __d1 = __d + 1; __s.out.push('['); __s.tuple_item(__d, 0, true);"
       "::tarnwick::SerJson::ser_json(&self.0, __d1, __s); __s.tuple_item(__d, 1, true);"
       "::tarnwick::SerJson::ser_json(&self.1, __d1, __s); __s.tuple_close(__d);"},
      // transparent on any other count of fields stops the derive.
      {0, true, nullptr},
      {2, true, nullptr},
  };
  for (const Case& c : cases) {
    Vec<Attribute> attrs;
    if (c.transparent) attrs.push_back(twk_attr("transparent"));
    Struct t = tuple_struct("T", c.m, attrs);
    if (!c.body) {
      EXPECT_EQ(panic_message([&] { generated(Derive::SerJson, t); }), kTransparentOfOne) << c.m;
      continue;
    }
    // A single field also makes the struct usable as a map key, with or without `transparent`, so
    // the key impl is expected after the first when m is 1.
    expect_tokens(
        generated(Derive::SerJson, t),
        std::string("#[allow(deprecated)] impl ::tarnwick::SerJson for T {"
                    "fn ser_json(&self, __d: usize, __s: &mut ::tarnwick::SerJsonState) {") +
            c.body + "} }" + (c.m == 1 ? kSerNewtypeKey : ""));
  }
}

// Names go two ways. Patterns use the Rust names, raw prefix included, as in `Self::r#B` and
// `r#type: __f_type`; the output uses `rename` or the name without the prefix, so `r#B` is written
// `bee` and `s` is written `x`. Bindings are built from the field's own name, or from its position
// in a tuple.
TEST(SerJson, Enum) {
  Enum e = enumeration(
      "E", {
               unit_variant("A"),
               unit_variant("r#B", {twk_attr("rename", "bee")}),
               tuple_variant("C", {named_type("u8"), named_type("u16")}),
               tuple_variant("D", {named_type("u8")}),
               struct_variant(
                   "F",
                   {
                       named_field("s", named_type("u8"), {twk_attr("rename", "x")}),
                       named_field("d", option_of(named_type("u8")), {twk_attr("proxy", "P")}),
                       named_field("gone", named_type("u8"), {twk_attr("skip")}),
                       named_field("r#type", named_type("u8"), {twk_attr("proxy", "Q")}),
                   }),
               struct_variant("G", {named_field("gone", named_type("u8"), {twk_attr("skip")})}),
           });
  // A unit variant is a bare label; `D`, with one element, goes to newtype_variant(); `C` writes
  // its array between variant_open and variant_close. `let __d = __d + 1` sits in a block of its
  // own, so the payload is one level deeper and variant_close sees the outer depth again. A
  // skipped field turns into `..`, since a Rust pattern must name a struct variant's fields or
  // wave the rest off; `G`, whose one field is skipped, still writes an empty object.
  expect_tokens(generated(Derive::SerJson, e), R"(
    #[allow(deprecated)]
    impl ::tarnwick::SerJson for E {
      fn ser_json(&self, __d: usize, __s: &mut ::tarnwick::SerJsonState) {
        match self {
          Self::A => __s.label("A"),
          Self::r#B => __s.label("bee"),
          Self::C(__f0, __f1, ) => {
            __s.variant_open(__d, "C");
            {
              let __d = __d + 1;
              let __d1 = __d + 1; __s.out.push('[');
              __s.tuple_item(__d, 0, false); ::tarnwick::SerJson::ser_json(__f0, __d1, __s);
              __s.tuple_item(__d, 1, false); ::tarnwick::SerJson::ser_json(__f1, __d1, __s);
              __s.tuple_close(__d);
            }
            __s.variant_close(__d);
          }
          Self::D(__f0, ) => __s.newtype_variant(__d, "D", __f0),
          Self::F { s: __f_s, d: __f_d, r#type: __f_type, .. } => {
            __s.variant_open(__d, "F");
            { let __d = __d + 1;
            __s.st_pre();
            let __d1 = __d + 1; __s.member(__d1, "\"x\":", __f_s);
            if let ::core::option::Option::Some(__t) = &{
              (*__f_d).as_ref().map(|__f| {
                let __proxy: P = ::core::convert::Into::into(__f);
                __proxy
              })
            } {
              __s.member(__d1, ",\"d\":", __t);
            }
            __s.member(__d1, ",\"type\":", &{ let __proxy: Q = ::core::convert::Into::into(&(*__f_type)); __proxy });
            __s.st_post(__d);
            }
            __s.variant_close(__d);
          }
          Self::G { .. } => {
            __s.variant_open(__d, "G");
            { let __d = __d + 1; __s.st_pre(); __s.st_post(__d); }
            __s.variant_close(__d);
          }
        }
      }
    })");
}

// The body matches on `*self`, not `self`: Rust accepts a match without arms on an empty enum, but
// not on a reference to one. The key impl reuses ser_json: it moves the caller's string into a
// fresh state with take(), lets ser_json write there, and moves the string back.
TEST(SerJson, EmptyAndGenericEnum) {
  // An enum of unit variants, none here, keys maps too, by the name it is
  // written under.
  expect_tokens(generated(Derive::SerJson, enumeration("E", {})), R"(
    #[allow(deprecated)]
    impl ::tarnwick::SerJson for E {
      fn ser_json(&self, __d: usize, __s: &mut ::tarnwick::SerJsonState) { match *self { } }
    }
    #[allow(deprecated)]
    impl ::tarnwick::json::SerJsonKey for E {
      fn ser_key(&self, __out: &mut ::tarnwick::__private::String) {
        let mut __s = ::tarnwick::SerJsonState::new();
        __s.out = ::core::mem::take(__out);
        ::tarnwick::SerJson::ser_json(self, 0, &mut __s);
        *__out = __s.out;
      }
    })");
  // A variant holds a T, so T is bounded.
  Enum g = enumeration("G", {tuple_variant("A", {named_type("T")})});
  g.generics.push_back(type_param("T"));
  Vec<std::string> texts = token_texts(generated(Derive::SerJson, g));
  // The start of the impl is compared, up to the self type; the arms are covered by the test
  // above.
  Vec<std::string> header = token_texts(
      lex_ok("#[allow(deprecated)] impl<T: ::tarnwick::SerJson, > ::tarnwick::SerJson for G<T, >"));
  ASSERT_GT(texts.size(), header.size());
  EXPECT_EQ(Vec<std::string>(texts.begin(), texts.begin() + header.size()), header);
}

TEST(Json, TrailingCommaInTupleVariant) {
  // `A(u8,)` keeps an empty last position, which is no element.
  Enum with_comma = enumeration("E", {tuple_variant("A", {named_type("u8"), Type{}})});
  Enum without = enumeration("E", {tuple_variant("A", {named_type("u8")})});
  // Comparing with the plain form, and not with written-out code, ties both to one meaning:
  // `A(u8,)` is still a newtype variant, not a tuple of two, in the writer and in the reader.
  EXPECT_EQ(token_texts(generated(Derive::SerJson, with_comma)),
            token_texts(generated(Derive::SerJson, without)));
  EXPECT_EQ(token_texts(generated(Derive::DeJson, with_comma)),
            token_texts(generated(Derive::DeJson, without)));
}

// ---- readers ----

TEST(DeJson, Proxy) {
  // Read on the shared state, which already holds the value's first token.
  expect_tokens(generated(Derive::DeJson, proxied("S", "Wire")), R"(
    #[allow(deprecated)]
    impl ::tarnwick::DeJson for S {
      #[allow(clippy::ignored_unit_patterns)]
      fn de_json(__s: &mut ::tarnwick::DeJsonState, __i: &mut ::core::str::Chars)
          -> ::core::result::Result<Self, ::tarnwick::DeJsonErr> {
        let __proxy: Wire = ::tarnwick::DeJson::de_json(__s, __i)?;
        ::core::result::Result::Ok(::core::convert::Into::into(&__proxy))
      }
    })");
}

// Fields differ in what a missing key does. `req` and `type` have no default and go to settle(),
// which takes the slot by `&mut` and so can fill it; `prox` goes to require(), which borrows the
// slot shared. Others that are read carry a fallback in their `match`. `__e` is handed from call
// to call and tested once with `__e?`, after the last, so no struct is built when a check failed.
TEST(DeJson, NamedFields) {
  // Skipped fields get no slot and no arm, so their keys in the input fall to skip_member(); they
  // are built from their own default, from None or from Default::default(). For `prox` the arm
  // `loop {}` is not reached once `__e?` has passed; a `match` needs a value in that place, and an
  // endless loop fits whatever type the field has. `rename` changes the arm to `"r"`, while the
  // slot and the name given to settle() stay `req`.
  Vec<Field> fields = {
      named_field("req", named_type("u8"), {twk_attr("rename", "r")}),
      named_field("opt", option_of(named_type("u8"))),
      named_field("dflt", named_type("String"), {twk_attr("default", "x")}),
      named_field("ostr", option_of(named_type("String")), {twk_attr("default", "y")}),
      named_field("bare", named_type("u8"), {twk_attr("default")}),
      named_field("with", named_type("u8"), {twk_attr("default_with", "make")}),
      named_field("prox", named_type("u8"), {twk_attr("proxy", "P")}),
      named_field("oprox", option_of(named_type("u8")), {twk_attr("proxy", "P")}),
      named_field("sk", named_type("Vec", {named_type("u8")}), {twk_attr("skip")}),
      named_field("sko", option_of(named_type("u8")), {twk_attr("skip")}),
      named_field("skd", named_type("u8"), {twk_attr("skip"), twk_attr("default", "4")}),
      named_field("r#type", named_type("u8")),
  };
  // Each slot holds the type read: the field's, or its proxy's; a proxied
  // option reads an option of the proxy, so that a written null reads back.
  // A missing field without a default is asked of its type, except through
  // a proxy, where it is an error.
  expect_tokens(json_named("S", fields), R"(
    let mut __v_req = ::core::option::Option::<u8>::None;
    let mut __v_opt = ::core::option::Option::<Option<u8>>::None;
    let mut __v_dflt = ::core::option::Option::<String>::None;
    let mut __v_ostr = ::core::option::Option::<Option<String>>::None;
    let mut __v_bare = ::core::option::Option::<u8>::None;
    let mut __v_with = ::core::option::Option::<u8>::None;
    let mut __v_prox = ::core::option::Option::<P>::None;
    let mut __v_oprox = ::core::option::Option::<::core::option::Option<P>>::None;
    let mut __v_type = ::core::option::Option::<u8>::None;
    __s.curly_open(__i)?;
    while let ::core::option::Option::Some(_) = __s.next_str() {
      match ::core::convert::AsRef::<str>::as_ref(&__s.strbuf) {
        "r" => __s.member(__i, &mut __v_req),
        "opt" => __s.member(__i, &mut __v_opt),
        "dflt" => __s.member(__i, &mut __v_dflt),
        "ostr" => __s.member(__i, &mut __v_ostr),
        "bare" => __s.member(__i, &mut __v_bare),
        "with" => __s.member(__i, &mut __v_with),
        "prox" => __s.member(__i, &mut __v_prox),
        "oprox" => __s.member(__i, &mut __v_oprox),
        "type" => __s.member(__i, &mut __v_type),
        _ => __s.skip_member(__i)
      }?;
      __s.eat_comma_curly(__i)?
    }
    __s.curly_close(__i)?;
    let __e = ::core::result::Result::Ok(());
    let __e = __s.settle(&mut __v_req, "req", __e);
    let __e = __s.require(&__v_prox, "prox", __e);
    let __e = __s.settle(&mut __v_type, "type", __e);
    __e?;
    S {
      req: ::tarnwick::__private::take(__v_req),
      opt: match __v_opt {
        ::core::option::Option::Some(__t) => __t,
        _ => ::core::option::Option::None },
      dflt: match __v_dflt {
        ::core::option::Option::Some(__t) => __t,
        _ => ::core::convert::From::from("x") },
      ostr: match __v_ostr {
        ::core::option::Option::Some(__t) => __t,
        _ =>
            ::core::option::Option::Some(::core::convert::From::from("y")) },
      bare: match __v_bare {
        ::core::option::Option::Some(__t) => __t,
        _ => ::core::default::Default::default() },
      with: match __v_with {
        ::core::option::Option::Some(__t) => __t,
        _ => make() },
      prox: match __v_prox {
        ::core::option::Option::Some(__t) => ::core::convert::From::<&P>::from(&__t),
        _ => loop {} },
      oprox: match __v_oprox {
        ::core::option::Option::Some(__t) =>
            __t.map(|__p| ::core::convert::From::<&P>::from(&__p)),
        _ => ::core::option::Option::None },
      sk: ::core::default::Default::default(),
      sko: ::core::option::Option::None,
      skd: 4,
      r#type: ::tarnwick::__private::take(__v_type),
    })");
}

// What a reader does when field `a` was not given.
const char* const kMissingA =
    R"(let __e = ::core::result::Result::Ok(()); let __e = __s.settle(&mut __v_a, "a", __e); __e?;)";

// The expected reader of one field `a`, built as `name`, whose missing
// value is `otherwise` (none when `checks` settle it), after the statements
// `checks`.
std::string one_field_block(const std::string& name, const std::string& otherwise,
                            const std::string& checks = "") {
  // `a` is a u8 without proxy or rename wherever this is used, so slot and key are fixed here.
  // `checks` goes between the closing brace of the object and the construction, where a failed
  // check can still return. With an empty `otherwise` the slot is unwrapped by take(), which
  // relies on those checks having run; else the fallback stands in the `_` arm.
  return R"(
    let mut __v_a = ::core::option::Option::<u8>::None;
    __s.curly_open(__i)?;
    while let ::core::option::Option::Some(_) = __s.next_str() {
      match ::core::convert::AsRef::<str>::as_ref(&__s.strbuf) {
        "a" => __s.member(__i, &mut __v_a),
        _ => __s.skip_member(__i)
      }?;
      __s.eat_comma_curly(__i)?
    }
    __s.curly_close(__i)?;
    )" + checks +
         name +
         (otherwise.empty() ? R"( { a: ::tarnwick::__private::take(__v_a), })"
                            : R"( { a: match __v_a {
                 ::core::option::Option::Some(__t) => __t,
                 _ => )" + otherwise +
                                  " }, }");
}

TEST(DeJson, ContainerDefaultAndNoFields) {
  // The container's `default` stands in for the field's missing one, so no settle() is expected
  // and `checks` stays empty.
  expect_tokens(json_named("S", {named_field("a", named_type("u8"))}, {twk_attr("default")}),
                one_field_block("S", "::core::default::Default::default()"));
  // Without a field to match, every key is still skipped with its value.
  const char* skip_all = R"(
    __s.curly_open(__i)?;
    while let ::core::option::Option::Some(_) = __s.next_str() {
      __s.skip_member(__i)?;
      __s.eat_comma_curly(__i)?
    }
    __s.curly_close(__i)?;
    S { )";
  // With no key to compare there is no `match`, and the `?` moves onto skip_member() itself.
  expect_tokens(json_named("S", {}), std::string(skip_all) + "}");
  expect_tokens(json_named("S", {named_field("a", named_type("u8"), {twk_attr("skip")})}),
                std::string(skip_all) + "a: ::core::default::Default::default(), }");
}

// On a container, `default_with` acts here as `default` does: the missing field becomes
// Default::default(), and the value `ignored` turns up nowhere in the code. The impl also gains
// de_json_claims(), which answers whether a key is one this struct reads, here `a`; the tuple
// struct and enum impls below have no such function.
TEST(DeJson, NamedStruct) {
  Struct s = named_struct("S", {named_field("a", named_type("u8"))},
                          {twk_attr("default_with", "ignored")});
  s.generics.push_back(type_param("T"));
  // No field names T, so T is listed without the trait bound.
  expect_tokens(generated(Derive::DeJson, s),
                R"(
    #[allow(deprecated)]
    impl<T: , > ::tarnwick::DeJson for S<T, > {
      
      #[allow(clippy::ignored_unit_patterns)]
      fn de_json(__s: &mut ::tarnwick::DeJsonState, __i: &mut ::core::str::Chars)
          -> ::core::result::Result<Self, ::tarnwick::DeJsonErr> {
        ::core::result::Result::Ok({)" +
                    one_field_block("S", "::core::default::Default::default()") +
                    "})} #[inline] fn de_json_claims(__k: &str) -> bool { "
                    "::core::matches!(__k, \"a\") } }");
}

// A reader mirrors the writer of the same shape: `{}` for no fields, the bare element for
// transparent, one element between block_open and block_close otherwise. With two fields the
// target is inferred: the pattern `(__f0, __f1,)` makes de_json read a tuple, whose types Rust
// takes from the arguments of `Self(...)`, so no brackets are handled here.
TEST(DeJson, TupleStructs) {
  struct Case {
    std::size_t m;
    bool transparent;
    const char* body;
  };
  const Case cases[] = {
      {0, false, "__s.curly_open(__i)?; let __r = Self {}; __s.curly_close(__i)?;"},
      {1, true, "let __r = Self({ let __r = ::tarnwick::DeJson::de_json(__s, __i)?; __r },);"},
      {1, false,
       "__s.block_open(__i)?;"
       "let __r = Self({ let __r = ::tarnwick::DeJson::de_json(__s, __i)?; __r },);"
       "__s.block_close(__i)?;"},
      // Two or more: read as the tuple of the elements.
      {2, false,
       "let __r = { let (__f0, __f1,) = ::tarnwick::DeJson::de_json(__s, __i)?;"
       "  Self(__f0, __f1,) };"},
      // transparent on any other count of fields stops the derive.
      {0, true, nullptr},
      {2, true, nullptr},
  };
  for (const Case& c : cases) {
    Vec<Attribute> attrs;
    if (c.transparent) attrs.push_back(twk_attr("transparent"));
    Struct t = tuple_struct("T", c.m, attrs);
    if (!c.body) {
      EXPECT_EQ(panic_message([&] { generated(Derive::DeJson, t); }), kTransparentOfOne) << c.m;
      continue;
    }
    expect_tokens(generated(Derive::DeJson, t),
                  std::string("#[allow(deprecated)] impl ::tarnwick::DeJson for T {"
                              "#[allow(clippy::ignored_unit_patterns)]"
                              "fn de_json(__s: &mut ::tarnwick::DeJsonState,"
                              "           __i: &mut ::core::str::Chars)"
                              "    -> ::core::result::Result<Self, ::tarnwick::DeJsonErr> {") +
                      c.body + "::core::result::Result::Ok(__r) } }" +
                      (c.m == 1 ? kDeNewtypeKey : ""));
  }
}

// The text stops inside the `match` on the current token, so a test adds its arms and then
// kDeTail, whose braces close the match, the function and the impl. The impl line is left to the
// test, since generics change it.
const char* const kDeHead = R"(
      
      #[allow(clippy::ignored_unit_patterns)]
      fn de_json(__s: &mut ::tarnwick::DeJsonState, __i: &mut ::core::str::Chars)
          -> ::core::result::Result<Self, ::tarnwick::DeJsonErr> {
        match __s.tok {)";
// The `_` arm catches a token that starts neither a string nor an object; where an enum lacks one
// of those arms, that token ends here too.
const char* const kDeTail = R"(
          _ => ::core::result::Result::Err(__s.err_token("String or {")),
        }
      }
    })";

// Variants are split by how they are written: `A` and `B` hold nothing and are read from a string,
// `C`, `D` and `N` from an object keyed by the variant. So the error lists differ, and `"C"` as a
// bare string is refused with the names `A` and `bee`. The string arm has its match inside
// Ok(...), which is why an unknown name leaves through `return`.
TEST(DeJson, Enum) {
  Enum e = enumeration("E", {
                                unit_variant("A"),
                                unit_variant("r#B", {twk_attr("rename", "bee")}),
                                tuple_variant("C", {named_type("u8"), named_type("u16")}),
                                struct_variant("D", {named_field("a", named_type("u8"))}),
                                tuple_variant("N", {named_type("u8")}),
                            });
  // Each object arm steps over the colon only once the key is matched: the
  // value's first token replaces the key in the buffer. The arms are
  // results, with one `?` after the match.
  expect_tokens(generated(Derive::DeJson, e),
                std::string("#[allow(deprecated)] impl ::tarnwick::DeJson for E {") + kDeHead + R"(
          ::tarnwick::DeJsonTok::CurlyOpen => {
            __s.variant_key(__i)?;
            let __r = match ::core::convert::AsRef::<str>::as_ref(&__s.strbuf) {
              "C" => {
                __s.colon(__i)?;
                ::core::result::Result::Ok({
                  let (__f0, __f1,) = ::tarnwick::DeJson::de_json(__s, __i)?; Self::C(__f0, __f1,)
                })
              }
              "D" => { __s.colon(__i)?; ::core::result::Result::Ok({)" +
                    one_field_block("Self::D", "", kMissingA) +
                    R"(}) },
              "N" => __s.newtype_variant(__i).map(Self::N),
              _ => ::core::result::Result::Err(
                  __s.err_unknown_variant(&__s.strbuf, &["C", "D", "N",]))
            }?;
            __s.curly_close(__i)?;
            ::core::result::Result::Ok(__r)
          },
          ::tarnwick::DeJsonTok::Str => {
            let _ = __s.string(__i)?;
            ::core::result::Result::Ok(match ::core::convert::AsRef::<str>::as_ref(&__s.strbuf) {
              "A" => Self::A,
              "bee" => Self::r#B,
              _ => return ::core::result::Result::Err(
                  __s.err_unknown_variant(&__s.strbuf, &["A", "bee",]))
            })
          },)" + kDeTail);
}

// An arm that could match no variant is left out, not generated empty: without variants both go,
// and `_` answers whatever the token is.
TEST(DeJson, EnumBranchesOnlyWhenUsed) {
  const char* const key_head =
      "#[allow(deprecated)] impl ::tarnwick::json::DeJsonKey for E {"
      "fn de_key(__s: &::tarnwick::DeJsonState)"
      "-> ::core::result::Result<Self, ::tarnwick::DeJsonErr> {";
  // The map-key reader has nothing to choose from and is the error alone, without a `match`. An
  // enum with no variants still counts as made of unit variants, so the key impl is expected.
  expect_tokens(generated(Derive::DeJson, enumeration("E", {})),
                std::string("#[allow(deprecated)] impl ::tarnwick::DeJson for E {") + kDeHead +
                    kDeTail + key_head +
                    "::core::result::Result::Err(__s.err_enum(&__s.strbuf)) } }");
  // A unit variant holds no T, so T is listed without the trait bound.
  Enum units = enumeration("U", {unit_variant("A")});
  units.generics.push_back(type_param("T"));
  // In the key reader the text is already in `strbuf`, so there is no call to string() and the
  // state is borrowed shared. An unknown key is reported with err_enum() and no list of names,
  // unlike an unknown variant in de_json.
  expect_tokens(generated(Derive::DeJson, units),
                std::string("#[allow(deprecated)] impl<T: , > ::tarnwick::DeJson for U<T, > {") +
                    kDeHead + R"(
          ::tarnwick::DeJsonTok::Str => {
            let _ = __s.string(__i)?;
            ::core::result::Result::Ok(match ::core::convert::AsRef::<str>::as_ref(&__s.strbuf) {
              "A" => Self::A,
              _ => return ::core::result::Result::Err(__s.err_unknown_variant(&__s.strbuf, &["A",]))
            })
          },)" + kDeTail +
                    R"(
    #[allow(deprecated)]
    impl<T: , > ::tarnwick::json::DeJsonKey for U<T, > {
      fn de_key(__s: &::tarnwick::DeJsonState)
          -> ::core::result::Result<Self, ::tarnwick::DeJsonErr> {
        ::core::result::Result::Ok(match ::core::convert::AsRef::<str>::as_ref(&__s.strbuf) {
          "A" => Self::A,
          _ => return ::core::result::Result::Err(__s.err_enum(&__s.strbuf))
        })
      }
    })");
}

// ---- enum forms: tag, content, untagged, bare_newtype ----

// `E { A, N(u8), S { a: u8 } }` and `extra` variants under the container
// attributes `written`, as `derive` views it: "form tag/content", " bare"
// when newtype payloads are bare; or the message the view stops with.
std::string enum_form(const std::string& written, Vec<Field> extra = {},
                      Derive derive = Derive::SerJson) {
  // The attributes are read from text by the parser itself, so a row can also hold ill-matched
  // ones; the enum they go on is built by hand.
  Cursor c(lex_ok(written));
  Data data;
  data.kind = Data::Kind::Enum;
  data.enum_ = enumeration("E", {unit_variant("A"), tuple_variant("N", {named_type("u8")}),
                                 struct_variant("S", {named_field("a", named_type("u8"))})});
  for (Field& f : extra) data.enum_.variants.push_back(std::move(f));
  data.enum_.attributes = next_attributes_list(c);
  std::string out;
  // `out` is filled inside the lambda and used when nothing panicked; else the panic's text is the
  // answer.
  std::string message = panic_message([&] {
    // Indexed by the numeric value of `repr`, so the names have to stay in the order of that
    // enumeration.
    static const char* const kForms[] = {"external", "internal", "adjacent", "untagged"};
    View v = build_view(data, derive);
    out = kForms[static_cast<int>(v.repr)];
    // A key that is not set is empty, which gives `external /` for a plain enum and `internal
    // type/ bare` for one with a tag alone.
    out += ' ' + v.tag + '/' + v.content + (v.bare_newtype ? " bare" : "");
  });
  return message == "<no panic>" ? out : message;
}

// The form follows from which keys are present, in whatever order they are written: none, `tag`,
// `tag` with `content`, or `untagged`. The external form alone leaves a choice about newtype
// payloads; elsewhere `bare` is set by the form, and asking for it is an error. The remaining rows
// hold keys that need or exclude one another, and values of the wrong kind.
TEST(JsonEnumForms, KeysMakeOneForm) {
  const char* const kBareNoEffect =
      "twk attribute `bare_newtype` has no effect here: tagged and untagged enums always write a "
      "newtype variant's payload bare";
  // For the clash of tag and field, variant `S` has the field `a`: with `tag = "a"` one object
  // would hold two members `a`. Under `rename_all_fields = "UPPERCASE"` the key is `A`, and `tag =
  // "A"` clashes, so it is the final key that is compared and not the Rust name.
  const struct {
    const char* written;
    const char* answers;
  } cases[] = {
      {"", "external /"},
      {"#[twk(bare_newtype)]", "external / bare"},
      {R"(#[twk(tag = "type")])", "internal type/ bare"},
      {R"(#[twk(tag = "t", content = "c")])", "adjacent t/c bare"},
      {R"(#[twk(content = "c", tag = "t")])", "adjacent t/c bare"},
      {"#[twk(untagged)]", "untagged / bare"},
      {R"(#[twk(content = "c")])",
       "twk attribute `content` needs `tag` beside it: `tag = \"t\", content = \"c\"` writes "
       "{\"t\": \"Variant\", \"c\": payload}"},
      {R"(#[twk(untagged, tag = "t")])",
       "twk attribute `untagged` cannot be combined with `tag`: an enum is tagged or untagged, "
       "not both"},
      {R"(#[twk(tag = "t", bare_newtype)])", kBareNoEffect},
      {"#[twk(untagged, bare_newtype)]", kBareNoEffect},
      {R"(#[twk(tag = "t", content = "t")])",
       "twk attributes `tag` and `content` need different keys"},
      // A field keyed as the tag, by its name or by a rename rule.
      {R"(#[twk(tag = "a")])", "field `a` of variant `S` has the key `a`, which is the enum's tag"},
      {R"(#[twk(tag = "A", rename_all_fields = "UPPERCASE")])",
       "field `a` of variant `S` has the key `A`, which is the enum's tag"},
      // The adjacent form keeps fields apart from the tag.
      {R"(#[twk(tag = "a", content = "c")])", "adjacent a/c bare"},
      {R"(#[twk(untagged = "yes")])", "twk attribute `untagged` takes no value: write `untagged`"},
      {"#[twk(tag)]", "twk attribute `tag` needs a value: `tag = \"...\"`"},
      {"#[twk(tag = 1)]", "twk attribute `tag` takes a string literal, found `1`"},
      {R"(#[twk(tag = "a", tag = "b")])", "duplicate twk attribute `tag`"},
  };
  for (const auto& c : cases) EXPECT_EQ(enum_form(c.written), c.answers) << c.written;
  // A tagged unit variant is an object, an untagged one `null`: an enum of
  // them keys no map, as an externally tagged one does.
  for (bool tagged : {true, false}) {
    for (Derive d : {Derive::SerJson, Derive::DeJson}) {
      Enum units = enumeration("E", {unit_variant("A")});
      units.attributes.push_back(tagged ? twk_attr("tag", "t") : twk_attr("untagged"));
      Vec<std::string> texts = token_texts(generated(d, units));
      // One `impl` token means one impl, that of the derived trait; an externally tagged enum of
      // unit variants gives a second, for SerJsonKey or DeJsonKey.
      EXPECT_EQ(std::count(texts.begin(), texts.end(), "impl"), 1) << tagged;
    }
  }
  // The keys mean nothing to RON and binary but are accepted there.
  for (Derive d : {Derive::SerRon, Derive::DeRon, Derive::SerBin, Derive::DeBin}) {
    // Attributes sit on the type and are seen by each derive on it, so a type that derives JSON
    // beside RON or binary needs these views to build as well; they record the keys just as the
    // JSON view does.
    EXPECT_EQ(enum_form(R"(#[twk(tag = "t", content = "c")])", {}, d), "adjacent t/c bare");
  }
}

// The refusals depend on form and shape together. An internally tagged enum puts its payload in
// the object that holds the tag, and an array such as `[1,2]` has no members to add there; one
// unnamed field passes, since it may be a struct.
TEST(JsonEnumForms, VariantsMustSuitTheForm) {
  const char* const tag = R"(#[twk(tag = "type")])";
  Vec<Field> pair;
  pair.push_back(tuple_variant("r#T", {named_type("u8"), named_type("u8")}));
  EXPECT_EQ(enum_form(tag, pair),
            "twk attribute `tag` cannot be used with tuple variants: `T` has 2 unnamed fields, "
            "which an internally tagged enum cannot write beside its tag; give it named fields, or "
            "make it a newtype variant of a struct");
  Vec<Field> none;
  // `Z()` is a tuple variant with no elements, not a unit variant, and so is refused where `A` is
  // accepted.
  none.push_back(tuple_variant("Z", {}));
  EXPECT_EQ(enum_form(tag, none),
            "twk attribute `tag` cannot be used with tuple variants: `Z` has 0 fields, which an "
            "internally tagged enum cannot write beside its tag; give it named fields, or make it "
            "a newtype variant of a struct");
  // Content beside the tag, or no tag, writes any tuple.
  EXPECT_EQ(enum_form(R"(#[twk(tag = "t", content = "c")])", pair), "adjacent t/c bare");
  EXPECT_EQ(enum_form("#[twk(untagged)]", pair), "untagged / bare");
  Vec<Field> other;
  other.push_back(unit_variant("O", {twk_attr("other")}));
  EXPECT_EQ(enum_form("#[twk(untagged)]", other),
            "twk attribute `other` has no meaning in an untagged enum, which reads no variant "
            "name");
  // The keys are an enum's alone.
  EXPECT_EQ(panic_message([] {
              test::view_of(Derive::SerJson, named_struct("S", {named_field("a", named_type("u8"))},
                                                          {twk_attr("untagged")}));
            }).substr(0, 55),
            "twk attribute `untagged` has no meaning on a struct wit");
  // Both cuts, 55 above and 44 here, are the lengths of the expected texts, and the rest of the
  // message is left free. A change to either text needs its number changed too.
  EXPECT_EQ(panic_message([] {
              generated(Derive::SerJson,
                        enumeration("E", {unit_variant("A", {twk_attr("tag", "t")})}));
            }).substr(0, 44),
            "twk attribute `tag` has no meaning on a vari");
}

// An enum of each shape under `attrs`.
Enum shapes(Vec<Attribute> attrs, bool pair) {
  Vec<Field> variants = {unit_variant("A"), tuple_variant("N", {named_type("u8")})};
  // `T` is for forms that can write a tuple: with `tag` alone the view would refuse it, so such
  // callers pass false.
  if (pair) variants.push_back(tuple_variant("T", {named_type("u8"), named_type("u8")}));
  // Has to stay last: the untagged reader test takes it off with pop_back().
  variants.push_back(struct_variant("S", {named_field("a", named_type("u8"))}));
  Enum e = enumeration("E", std::move(variants));
  e.attributes = std::move(attrs);
  return e;
}

const char* const kSerHead = R"(
    #[allow(deprecated)]
    impl ::tarnwick::SerJson for E {
      fn ser_json(&self, __d: usize, __s: &mut ::tarnwick::SerJsonState) {
        match self {)";
const char* const kSerTail = "} } }";

// Where the payload goes decides commas and depth. With `tag` alone it joins the tag's object, so
// the key of `a` has a leading comma, and a newtype's payload is written through spread(). With
// `content` it is a value of its own one level down, in a block that shadows `__d`, and `a` opens
// its own object without a comma. Untagged adds no level at all. A unit variant writes no content
// key: `A` is the tag alone, and untagged it is `null`.
TEST(SerJson, EnumForms) {
  // Internal: the tag first, then the payload's members in the same object.
  expect_tokens(generated(Derive::SerJson, shapes({twk_attr("tag", "type")}, false)),
                std::string(kSerHead) + R"(
          Self::A => {
            __s.st_pre(); __s.field(__d + 1, "type"); __s.label("A"); __s.st_post(__d);
          }
          Self::N(__f0, ) => {
            __s.st_pre(); __s.field(__d + 1, "type"); __s.label("N");
            let mut __first = true;
            __s.spread(__d, &mut __first, "N", |__s| ::tarnwick::SerJson::ser_json(__f0, __d, __s));
            __s.st_post(__d);
          }
          Self::S { a: __f_a, } => {
            __s.st_pre(); __s.field(__d + 1, "type"); __s.label("S");
            let __d1 = __d + 1; __s.member(__d1, ",\"a\":", __f_a);
            __s.st_post(__d);
          })" + kSerTail);
  // Adjacent: the payload one level deeper, under the content key.
  expect_tokens(generated(Derive::SerJson,
                          shapes({twk_attr("tag", "t"), twk_attr("content", "c")}, true)),
                std::string(kSerHead) + R"(
          Self::A => {
            __s.st_pre(); __s.field(__d + 1, "t"); __s.label("A"); __s.st_post(__d);
          }
          Self::N(__f0, ) => {
            __s.st_pre(); __s.field(__d + 1, "t"); __s.label("N");
            __s.conl(); __s.field(__d + 1, "c");
            { let __d = __d + 1; ::tarnwick::SerJson::ser_json(__f0, __d, __s); }
            __s.st_post(__d);
          }
          Self::T(__f0, __f1, ) => {
            __s.st_pre(); __s.field(__d + 1, "t"); __s.label("T");
            __s.conl(); __s.field(__d + 1, "c");
            {
              let __d = __d + 1;
              let __d1 = __d + 1; __s.out.push('[');
              __s.tuple_item(__d, 0, false); ::tarnwick::SerJson::ser_json(__f0, __d1, __s);
              __s.tuple_item(__d, 1, false); ::tarnwick::SerJson::ser_json(__f1, __d1, __s);
              __s.tuple_close(__d);
            }
            __s.st_post(__d);
          }
          Self::S { a: __f_a, } => {
            __s.st_pre(); __s.field(__d + 1, "t"); __s.label("S");
            __s.conl(); __s.field(__d + 1, "c");
            {
              let __d = __d + 1;
              __s.st_pre();
              let __d1 = __d + 1; __s.member(__d1, "\"a\":", __f_a);
              __s.st_post(__d);
            }
            __s.st_post(__d);
          })" + kSerTail);
  // Untagged: the payload alone, at the enum's own depth.
  expect_tokens(generated(Derive::SerJson, shapes({twk_attr("untagged")}, false)),
                std::string(kSerHead) + R"(
          Self::A => { __s.out.push_str("null"); }
          Self::N(__f0, ) => { { ::tarnwick::SerJson::ser_json(__f0, __d, __s); } }
          Self::S { a: __f_a, } => { {
            __s.st_pre();
            let __d1 = __d + 1; __s.member(__d1, "\"a\":", __f_a);
            __s.st_post(__d);
          } })" + kSerTail);
  // bare_newtype: serde's `{"N":3}` in place of `{"N":[3]}`.
  expect_tokens(generated(Derive::SerJson, shapes({twk_attr("bare_newtype")}, false)),
                std::string(kSerHead) + R"(
          Self::A => __s.label("A"),
          Self::N(__f0, ) => {
            __s.variant_open(__d, "N");
            { let __d = __d + 1; ::tarnwick::SerJson::ser_json(__f0, __d, __s); }
            __s.variant_close(__d);
          }
          Self::S { a: __f_a, } => {
            __s.variant_open(__d, "S");
            {
              let __d = __d + 1;
              __s.st_pre();
              let __d1 = __d + 1; __s.member(__d1, "\"a\":", __f_a);
              __s.st_post(__d);
            }
            __s.variant_close(__d);
          })" + kSerTail);
}

// Unlike kDeHead this opens the impl for `E` as well and stops at the start of the function body,
// because these forms do not begin by matching the current token.
const char* const kDeFormHead = R"(
    #[allow(deprecated)]
    impl ::tarnwick::DeJson for E {
      #[allow(clippy::ignored_unit_patterns)]
      fn de_json(__s: &mut ::tarnwick::DeJsonState, __i: &mut ::core::str::Chars)
          -> ::core::result::Result<Self, ::tarnwick::DeJsonErr> {)";

// Order matters in these readers. The variant's name lies in `strbuf`, and reading on replaces it,
// so the variant is chosen first and the payload read inside its arm. In the internal form the arm
// for `S` meets the tag again as a key; with unknown fields denied it needs the arm `"type"`, or
// the tag itself would be an error. In the adjacent form `__c` carries to the arms what
// adjacent_open() found, and adjacent_close() runs once the value is built.
TEST(DeJson, EnumForms) {
  // Internal: the runtime finds the tag and goes back to the `{`, which the
  // variant then reads whole; denying unknown fields, it takes the tag.
  Enum internal = shapes({twk_attr("tag", "type"), twk_attr("deny_unknown_fields")}, false);
  // The variant marked `other` is reached two ways: under its own name `O`, and from `_` for a
  // name that no arm matches, where the enum would otherwise report an unknown variant. Both call
  // whole_field() first, as `A` does.
  internal.variants.push_back(unit_variant("O", {twk_attr("other")}));
  expect_tokens(generated(Derive::DeJson, internal), std::string(kDeFormHead) + R"(
        __s.find_tag(__i, "type", "internally tagged enum E")?;
        let __r = match ::core::convert::AsRef::<str>::as_ref(&__s.strbuf) {
          "A" => { __s.whole_field(__i)?; ::core::result::Result::Ok(Self::A) }
          "N" => { __s.spread_payload(__i, "type", "N").map(Self::N) }
          "S" => { ::core::result::Result::Ok({
            let mut __v_a = ::core::option::Option::<u8>::None;
            __s.curly_open(__i)?;
            while let ::core::option::Option::Some(_) = __s.next_str() {
              match ::core::convert::AsRef::<str>::as_ref(&__s.strbuf) {
                "a" => __s.member(__i, &mut __v_a),
                "type" => __s.skip_member(__i),
                _ => ::core::result::Result::Err(__s.err_unknown_field(&__s.strbuf, &["a",]))
              }?;
              __s.eat_comma_curly(__i)?
            }
            __s.curly_close(__i)?;
            let __e = ::core::result::Result::Ok(()); let __e = __s.settle(&mut __v_a, "a", __e); __e?;
            Self::S { a: ::tarnwick::__private::take(__v_a), }
          }) }
          "O" => { __s.whole_field(__i)?; ::core::result::Result::Ok(Self::O) }
          _ => { __s.whole_field(__i)?; ::core::result::Result::Ok(Self::O) }
        }?;
        ::core::result::Result::Ok(__r)
      }
    })");
  // Adjacent: the content key is stood on, or the `}` when there is none.
  expect_tokens(
      generated(Derive::DeJson, shapes({twk_attr("tag", "t"), twk_attr("content", "c")}, true)),
      std::string(kDeFormHead) + R"(
        let __c = __s.adjacent_open(__i, "t", "c", false, "adjacently tagged enum E")?;
        let __r = match ::core::convert::AsRef::<str>::as_ref(&__s.strbuf) {
          "A" => { __s.unit_content(__i, __c)?; ::core::result::Result::Ok(Self::A) }
          "N" => { __s.content(__i, __c, "c")?; ::tarnwick::DeJson::de_json(__s, __i).map(Self::N) }
          "T" => {
            __s.content(__i, __c, "c")?;
            ::core::result::Result::Ok({
              let (__f0, __f1,) = ::tarnwick::DeJson::de_json(__s, __i)?; Self::T(__f0, __f1,)
            })
          }
          "S" => {
            __s.content(__i, __c, "c")?;
            ::core::result::Result::Ok({
              let mut __v_a = ::core::option::Option::<u8>::None;
              __s.curly_open(__i)?;
              while let ::core::option::Option::Some(_) = __s.next_str() {
                match ::core::convert::AsRef::<str>::as_ref(&__s.strbuf) {
                  "a" => __s.member(__i, &mut __v_a),
                  _ => __s.skip_member(__i)
                }?;
                __s.eat_comma_curly(__i)?
              }
              __s.curly_close(__i)?;
              let __e = ::core::result::Result::Ok(()); let __e = __s.settle(&mut __v_a, "a", __e); __e?;
              Self::S { a: ::tarnwick::__private::take(__v_a), }
            })
          }
          _ => ::core::result::Result::Err(
              __s.err_unknown_variant(&__s.strbuf, &["A", "N", "T", "S",])),
        }?;
        __s.adjacent_close(__i, "t", "c", false)?;
        ::core::result::Result::Ok(__r)
      }
    })");
  // Untagged: one reader a variant, tried in turn by the runtime on the
  // values that start as its shape needs.
  Enum untagged = shapes({twk_attr("untagged")}, false);
  // Takes off `S`, the last variant of shapes(), which leaves a reader for `A` that waits for a
  // Null token and one for `N` that names no token.
  untagged.variants.pop_back();
  // No `?` and no Ok follow, since untagged() gives the result that de_json returns. The closures
  // take `__s` and `__i` as parameters, which lets the runtime call one after another on the same
  // state. The unit variant reads its null as the type `()`.
  expect_tokens(generated(Derive::DeJson, untagged), std::string(kDeFormHead) + R"(
        __s.untagged(__i, "E", &[
          (::core::option::Option::Some(::tarnwick::DeJsonTok::Null), |__s, __i| {
            <() as ::tarnwick::DeJson>::de_json(__s, __i)?;
            ::core::result::Result::Ok(Self::A)
          }),
          (::core::option::Option::None,
           |__s, __i| ::tarnwick::DeJson::de_json(__s, __i).map(Self::N)),
        ])
      }
    })");
  // bare_newtype reads the payload straight after the key.
  auto joined = [](const TokenStream& t) {
    std::string out;
    // A space after each token keeps a match from ending in the middle of one, and makes the
    // search independent of how the generator spaced its text.
    for (const std::string& text : token_texts(t)) out += text + ' ';
    return out;
  };
  // Just the arm for `N` is looked for: with the attribute it steps over the colon and calls
  // de_json directly, where the default form calls newtype_variant().
  EXPECT_NE(
      joined(generated(Derive::DeJson, shapes({twk_attr("bare_newtype")}, false)))
          .find(joined(lex_ok(
              R"("N" => { __s.colon(__i)?; ::tarnwick::DeJson::de_json(__s, __i).map(Self::N) })"))),
      std::string::npos);
}

}  // namespace
}  // namespace twk
