// The RON generators on hand-built declarations, compared with the code they
// must write token by token. Every impl allows `deprecated`, as the binary
// tests explain.
#include "ron/ron.h"

#include <gtest/gtest.h>

#include <string>

#include "parse/model.h"
#include "tests/support.h"
#include "token/containers.h"
#include "token/lexer.h"
#include "token/token.h"

namespace twk {
namespace {

using test::enumeration;
using test::expect_text_tokens;
using test::expect_tokens;
using test::generated;
using test::header_of;
using test::kUnwrapNone;
using test::lex_ok;
using test::named_field;
using test::named_struct;
using test::named_type;
using test::option_of;
using test::panic_message;
using test::proxied;
using test::ron_named;
using test::struct_variant;
using test::token_texts;
using test::tuple_struct;
using test::tuple_variant;
using test::twk_attr;
using test::type_param;
using test::unit_variant;
using test::unnamed_field;

// ---- writers ----

TEST(SerRon, Proxy) {
  expect_tokens(generated(Derive::SerRon, proxied("S", "Wire<u8>")), R"(
    #[allow(deprecated)]
    impl ::tarnwick::SerRon for S {
      fn ser_ron(&self, __d: usize, __s: &mut ::tarnwick::SerRonState) {
        let __proxy: Wire<u8> = ::core::convert::Into::into(self);
        ::tarnwick::SerRon::ser_ron(&__proxy, __d, __s);
      }
    })");
}

TEST(SerRon, NamedStruct) {
  // Only `rename` counts; an option is written only when it holds a value,
  // and then as the value inside; a raw field is keyed without its prefix.
  Struct s = named_struct(
      "S", {
               named_field("a", named_type("u8"), {twk_attr("skip"), twk_attr("default", "1")}),
               named_field("b", option_of(named_type("u8")), {twk_attr("rename", "bee")}),
               named_field("r#type", named_type("String"), {twk_attr("proxy", "P")}),
           });
  expect_tokens(generated(Derive::SerRon, s), R"(
    #[allow(deprecated)]
    impl ::tarnwick::SerRon for S {
      fn ser_ron(&self, __d: usize, __s: &mut ::tarnwick::SerRonState) {
        __s.st_pre();
        __s.entry(__d, "a: ", &self.a);
        if let ::core::option::Option::Some(__t) = &self.b {
          __s.entry(__d, "bee: ", __t);
        }
        __s.entry(__d, "type: ", &self.r#type);
        __s.st_post(__d);
      }
    })");
  // No fields: only the structure calls.
  expect_tokens(generated(Derive::SerRon, named_struct("E", {})), R"(
    #[allow(deprecated)]
    impl ::tarnwick::SerRon for E {
      fn ser_ron(&self, __d: usize, __s: &mut ::tarnwick::SerRonState) {
        __s.st_pre();
        __s.st_post(__d);
      }
    })");
}

TEST(SerRon, OptionWithADefaultOfItsOwnIsWrittenWhenNone) {
  // Left out, `c` would read back as Some(3); a bare `default` reads back
  // as None, so `b` may still be left out.
  Vec<Field> fields = {
      named_field("b", option_of(named_type("u8")), {twk_attr("default")}),
      named_field("c", option_of(named_type("u8")), {twk_attr("default", "3")}),
  };
  expect_tokens(generated(Derive::SerRon, named_struct("S", fields)), R"(
    #[allow(deprecated)]
    impl ::tarnwick::SerRon for S {
      fn ser_ron(&self, __d: usize, __s: &mut ::tarnwick::SerRonState) {
        __s.st_pre();
        if let ::core::option::Option::Some(__t) = &self.b {
          __s.entry(__d, "b: ", __t);
        }
        __s.entry(__d, "c: ", &self.c);
        __s.st_post(__d);
      }
    })");
  // In a variant a present option is written whole, as `Some(..)`.
  expect_tokens(generated(Derive::SerRon, enumeration("E", {struct_variant("V", fields)})), R"(
    #[allow(deprecated)]
    impl ::tarnwick::SerRon for E {
      fn ser_ron(&self, __d: usize, __s: &mut ::tarnwick::SerRonState) {
        match self {
          Self::V { b: __f_b, c: __f_c, } => {
            __s.out.push_str("V");
            __s.st_pre();
            if let ::core::option::Option::Some(__t) = __f_b {
              __s.entry(__d, "b: ", __f_b);
            }
            __s.entry(__d, "c: ", __f_c);
            __s.st_post(__d);
          }
        }
      }
    })");
}

TEST(SerRon, TupleStructs) {
  struct Case {
    std::size_t m;
    const char* body;
  };
  const Case cases[] = {
      {0, ""},
      {1, "::tarnwick::SerRon::ser_ron(&self.0, __d, __s);"},
      {3,
       "::tarnwick::SerRon::ser_ron(&self.0, __d, __s); __s.out.push_str(\", \");"
       "::tarnwick::SerRon::ser_ron(&self.1, __d, __s); __s.out.push_str(\", \");"
       "::tarnwick::SerRon::ser_ron(&self.2, __d, __s);"},
  };
  for (const Case& c : cases) {
    expect_tokens(generated(Derive::SerRon, tuple_struct("T", c.m)), std::string(R"(
      #[allow(deprecated)]
      impl ::tarnwick::SerRon for T {
        fn ser_ron(&self, __d: usize, __s: &mut ::tarnwick::SerRonState) {
          __s.out.push('(');)") + c.body +
                                                                         R"( __s.out.push(')');
        }
      })");
  }
}

TEST(SerRon, Enum) {
  // Struct-like fields are bound under private names and announced under
  // their keys, renames included, so the reader finds them again.
  Enum e = enumeration(
      "E", {unit_variant("A"), tuple_variant("B", {named_type("u8"), named_type("u16")}),
            tuple_variant("r#C", {named_type("u8")}),
            struct_variant(
                "D", {named_field("x", option_of(named_type("u8")), {twk_attr("rename", "ex")}),
                      named_field("r#s", named_type("u8"))}),
            unit_variant("r#type")});
  // `r#s` binds as `__f_s`, clear of the output parameter `__s`.
  expect_tokens(generated(Derive::SerRon, e), R"(
    #[allow(deprecated)]
    impl ::tarnwick::SerRon for E {
      fn ser_ron(&self, __d: usize, __s: &mut ::tarnwick::SerRonState) {
        match self {
          Self::A => __s.out.push_str("A"),
          Self::B(__f0, __f1, ) => {
            __s.out.push_str("B"); __s.out.push('(');
            ::tarnwick::SerRon::ser_ron(__f0, __d, __s);
            __s.out.push_str(", ");
            ::tarnwick::SerRon::ser_ron(__f1, __d, __s);
            __s.out.push(')');
          }
          Self::r#C(__f0) => __s.newtype_variant(__d, "C", __f0),
          Self::D { x: __f_x, r#s: __f_s, } => {
            __s.out.push_str("D");
            __s.st_pre();
            if let ::core::option::Option::Some(__t) = __f_x {
              __s.entry(__d, "ex: ", __f_x);
            }
            __s.entry(__d, "s: ", __f_s);
            __s.st_post(__d);
          }
          Self::r#type => __s.out.push_str("type"),
        }
      }
    })");
}

TEST(Ron, TrailingCommaInTupleVariant) {
  // `A(u8,)` keeps an empty last position and `A()` one empty position;
  // neither is an element.
  Enum with_comma = enumeration("E", {tuple_variant("A", {named_type("u8"), Type{}})});
  Enum without = enumeration("E", {tuple_variant("A", {named_type("u8")})});
  EXPECT_EQ(token_texts(generated(Derive::SerRon, with_comma)),
            token_texts(generated(Derive::SerRon, without)));
  EXPECT_EQ(token_texts(generated(Derive::DeRon, with_comma)),
            token_texts(generated(Derive::DeRon, without)));
  expect_tokens(generated(Derive::SerRon, enumeration("E", {tuple_variant("A", {Type{}})})), R"(
    #[allow(deprecated)]
    impl ::tarnwick::SerRon for E {
      fn ser_ron(&self, __d: usize, __s: &mut ::tarnwick::SerRonState) {
        match self {
          Self::A() => { __s.out.push_str("A"); __s.out.push('('); __s.out.push(')'); }
        }
      }
    })");
}

TEST(SerRon, EmptyEnum) {
  // A reference to an empty enum is not uninhabited, so `match self {}`
  // does not compile.
  expect_tokens(generated(Derive::SerRon, enumeration("Never", {})), R"(
    #[allow(deprecated)]
    impl ::tarnwick::SerRon for Never {
      fn ser_ron(&self, __d: usize, __s: &mut ::tarnwick::SerRonState) { match *self {} }
    })");
}

TEST(Ron, GenericHeaders) {
  Struct s = named_struct("S", {named_field("a", named_type("T"))});
  s.generics.push_back(type_param("T"));
  Struct t = tuple_struct("T", 1);
  t.generics.push_back(type_param("U"));
  Enum e = enumeration("E", {unit_variant("A")});
  e.generics.push_back(type_param("T"));
  // A where-clause predicate on another type is kept, after the arguments.
  Generic pred;
  pred.kind = Generic::Kind::WhereBounded;
  pred.name = "Vec<T>";
  pred.bounds.push_back(named_type("Clone"));
  e.generics.push_back(pred);

  struct Case {
    TokenStream generated;
    const char* header;
  };
  // Only S's field names its parameter: T's u8 field and E's unit variant
  // leave theirs without the trait bound.
  const Case cases[] = {
      {generated(Derive::SerRon, s),
       "#[allow(deprecated)] impl<T: ::tarnwick::SerRon, > ::tarnwick::SerRon for S<T, >"},
      {generated(Derive::DeRon, s),
       "#[allow(deprecated)] impl<T: ::tarnwick::DeRon, > ::tarnwick::DeRon for S<T, >"},
      {generated(Derive::SerRon, t),
       "#[allow(deprecated)] impl<U: , > ::tarnwick::SerRon for T<U, >"},
      {generated(Derive::DeRon, t),
       "#[allow(deprecated)] impl<U: , > ::tarnwick::DeRon for T<U, >"},
      {generated(Derive::SerRon, e),
       "#[allow(deprecated)] impl<T: , > ::tarnwick::SerRon for E<T, > where Vec<T>: Clone, "},
      {generated(Derive::DeRon, e),
       "#[allow(deprecated)] impl<T: , > ::tarnwick::DeRon for E<T, > where Vec<T>: Clone, "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(header_of(c.generated), token_texts(lex_ok(c.header))) << c.header;
  }
  // Proxies keep the bare name: the proxy type names no parameter.
  EXPECT_EQ(header_of(generated(Derive::SerRon, proxied("S", "P"))),
            token_texts(lex_ok("#[allow(deprecated)] impl ::tarnwick::SerRon for S")));
  EXPECT_EQ(header_of(generated(Derive::DeRon, proxied("S", "P"))),
            token_texts(lex_ok("#[allow(deprecated)] impl ::tarnwick::DeRon for S")));
}

// ---- readers ----

TEST(DeRon, Proxy) {
  // Read on the shared state, which already holds the value's first token.
  expect_tokens(generated(Derive::DeRon, proxied("S", "Wire")), R"(
    #[allow(deprecated)]
    impl ::tarnwick::DeRon for S {
      fn de_ron(__s: &mut ::tarnwick::DeRonState, __i: &mut ::core::str::Chars)
          -> ::core::result::Result<Self, ::tarnwick::DeRonErr> {
        let __proxy: Wire = ::tarnwick::DeRon::de_ron(__s, __i)?;
        ::core::result::Result::Ok(::core::convert::Into::into(&__proxy))
      }
    })");
}

// The expected reader block for fields whose slots, arms and initialisers
// are given, with the statements `checks` before the constructor: a struct's
// own block checks a written name, a variant's does not.
std::string named_block(const std::string& name, const std::string& lets, const std::string& arms,
                        const std::string& inits, const std::string& checks = "") {
  std::string open = name.compare(0, 6, "Self::") == 0
                         ? "__s.paren_open(__i)?;"
                         : "__s.paren_open_named(__i, \"" + name + "\")?;";
  return "{" + lets + open +
         "while let ::core::option::Option::Some(_) = __s.next_ident() {"
         "  match ::core::convert::AsRef::<str>::as_ref(&__s.identbuf) {" +
         arms +
         "    _ => ::core::result::Result::Err(__s.err_exp(&__s.identbuf))"
         "  }?;"
         "  __s.eat_comma_paren(__i)?;"
         "}"
         "__s.paren_close(__i)?;" +
         checks + name + " {" + inits + "}}";
}

// The typed slot of a field.
std::string slot(const std::string& local, const std::string& type) {
  return "let mut " + local + " = ::core::option::Option::<" + type + ">::None;";
}

std::string arm(const std::string& key, const std::string& local) {
  return "\"" + key + "\" => __s.member(__i, &mut " + local + "),";
}

std::string fill(const std::string& local, const std::string& otherwise) {
  return "match " + local + " { ::core::option::Option::Some(__t) => __t, _ => " + otherwise + " }";
}

// The initialiser of `member` from its slot.
std::string init(const std::string& member, const std::string& local,
                 const std::string& otherwise) {
  return member + ": " + fill(local, otherwise) + ",";
}

// The initialiser of a settled field, whose slot is surely full.
std::string taken(const std::string& member, const std::string& local) {
  return member + ": ::tarnwick::__private::take(" + local + "),";
}

// A field without a default of its own is settled before the constructor,
// which then never meets it missing: its type is asked what a missing value
// is, each check passing the first error on, and one `?` asks for it.
std::string check(const std::string& local, const std::string& name) {
  return "let __e = __s.settle(&mut " + local + ", \"" + name + "\", __e);";
}
std::string settled(const std::string& checks) {
  return "let __e = ::core::result::Result::Ok(());" + checks + "__e?;";
}

TEST(DeRon, NamedFields) {
  // Every row of the default table, a rename, a raw name, and the keys that
  // the reader ignores (skip, proxy).
  Vec<Field> fields = {
      named_field("req", named_type("u8"),
                  {twk_attr("rename", "r"), twk_attr("skip"), twk_attr("proxy", "P")}),
      named_field("s", named_type("String"), {twk_attr("default", "hi")}),
      named_field("os", option_of(named_type("String")), {twk_attr("default", "hi")}),
      named_field("ou", option_of(named_type("u8")), {twk_attr("default", "3")}),
      named_field("n", named_type("u8"), {twk_attr("default", "7")}),
      named_field("on", option_of(named_type("u8")), {twk_attr("default")}),
      named_field("v", named_type("Vec", {named_type("u8")}), {twk_attr("default")}),
      named_field("w", named_type("u8"), {twk_attr("default_with", "make")}),
      named_field("both", named_type("u8"),
                  {twk_attr("default_with", "make"), twk_attr("default", "1")}),
      named_field("o", option_of(named_type("u8"))),
      named_field("r#type", named_type("u8")),
  };
  const std::string none = "::core::option::Option::None";
  std::string expected = named_block(
      "S",
      slot("__v_req", "u8") + slot("__v_s", "String") + slot("__v_os", "Option<String>") +
          slot("__v_ou", "Option<u8>") + slot("__v_n", "u8") + slot("__v_on", "Option<u8>") +
          slot("__v_v", "Vec<u8>") + slot("__v_w", "u8") + slot("__v_both", "u8") +
          slot("__v_o", "Option<u8>") + slot("__v_type", "u8"),
      arm("r", "__v_req") + arm("s", "__v_s") + arm("os", "__v_os") + arm("ou", "__v_ou") +
          arm("n", "__v_n") + arm("on", "__v_on") + arm("v", "__v_v") + arm("w", "__v_w") +
          arm("both", "__v_both") + arm("o", "__v_o") + arm("type", "__v_type"),
      taken("req", "__v_req") + init("s", "__v_s", "::core::convert::From::from(\"hi\")") +
          init("os", "__v_os",
               "::core::option::Option::Some(::core::convert::From::from(\"hi\"))") +
          init("ou", "__v_ou", "::core::option::Option::Some(3)") + init("n", "__v_n", "7") +
          init("on", "__v_on", none) + init("v", "__v_v", "::core::default::Default::default()") +
          init("w", "__v_w", "make()") + init("both", "__v_both", "1") + init("o", "__v_o", none) +
          taken("r#type", "__v_type"),
      settled(check("__v_req", "req") + check("__v_type", "type")));
  expect_text_tokens(ron_named("S", fields), expected);
}

TEST(DeRon, ContainerDefault) {
  // A container `default` in either form fills fields without defaults of
  // their own with the type's default; `default_with` on the container does not.
  Vec<Field> fields = {named_field("a", named_type("u8")),
                       named_field("b", named_type("u8"), {twk_attr("default", "2")}),
                       named_field("c", option_of(named_type("u8")))};
  std::string lets = slot("__v_a", "u8") + slot("__v_b", "u8") + slot("__v_c", "Option<u8>");
  std::string arms = arm("a", "__v_a") + arm("b", "__v_b") + arm("c", "__v_c");
  std::string defaulted = init("a", "__v_a", "::core::default::Default::default()") +
                          init("b", "__v_b", "2") +
                          init("c", "__v_c", "::core::option::Option::None");
  for (const Attribute& a : {twk_attr("default"), twk_attr("default", "S::new()")}) {
    expect_text_tokens(ron_named("S", fields, {a}), named_block("S", lets, arms, defaulted));
  }
  std::string required = taken("a", "__v_a") + init("b", "__v_b", "2") +
                         init("c", "__v_c", "::core::option::Option::None");
  expect_text_tokens(ron_named("S", fields, {twk_attr("default_with", "f")}),
                     named_block("S", lets, arms, required, settled(check("__v_a", "a"))));
}

TEST(DeRon, NoFields) {
  // No key names a field: the loop only steps to the state's separator
  // check, which rejects the key it announced.
  expect_text_tokens(ron_named("S", {}), R"({
      __s.paren_open_named(__i, "S")?;
      while let ::core::option::Option::Some(_) = __s.next_ident() { __s.eat_comma_paren(__i)?; }
      __s.paren_close(__i)?;
      S {}
    })");
}

TEST(DeRon, NamedStruct) {
  Struct s = named_struct("S", {named_field("a", named_type("u8"))});
  expect_tokens(generated(Derive::DeRon, s),
                "#[allow(deprecated)] impl ::tarnwick::DeRon for S {"
                "  "
                "  fn de_ron(__s: &mut ::tarnwick::DeRonState, __i: &mut ::core::str::Chars)"
                "      -> ::core::result::Result<Self, ::tarnwick::DeRonErr> {"
                "    ::core::result::Result::Ok(" +
                    named_block("S", slot("__v_a", "u8"), arm("a", "__v_a"), taken("a", "__v_a"),
                                settled(check("__v_a", "a"))) +
                    ")}}");
}

TEST(DeRon, TupleStructs) {
  // The elements, each with its separator, by one call, as nested pairs.
  struct Case {
    std::size_t m;
    std::string pattern, value;
  };
  // No elements: `Self {}`, which builds `struct S;` as well as `struct S();`,
  // read as `()` or by name.
  expect_tokens(generated(Derive::DeRon, tuple_struct("T", 0)), R"(
      #[allow(deprecated)]
      impl ::tarnwick::DeRon for T {
        fn de_ron(__s: &mut ::tarnwick::DeRonState, __i: &mut ::core::str::Chars)
            -> ::core::result::Result<Self, ::tarnwick::DeRonErr> {
          __s.unit_named(__i, "T")?;
          ::core::result::Result::Ok(Self {})
        }
      })");
  const Case cases[] = {
      {1, "(__f0, ())", "Self(__f0,)"},
      {2, "(__f0, (__f1, ()))", "Self(__f0, __f1,)"},
  };
  for (const Case& c : cases) {
    expect_tokens(generated(Derive::DeRon, tuple_struct("T", c.m)),
                  R"(
      #[allow(deprecated)]
      impl ::tarnwick::DeRon for T {
        fn de_ron(__s: &mut ::tarnwick::DeRonState, __i: &mut ::core::str::Chars)
            -> ::core::result::Result<Self, ::tarnwick::DeRonErr> {
          __s.paren_open_named(__i, "T")?;
          let )" + c.pattern +
                      R"( = __s.tuple_elems(__i)?;
          __s.paren_close(__i)?;
          ::core::result::Result::Ok()" +
                      c.value + R"()
        }
      })");
  }
}

TEST(DeRon, Enum) {
  // Struct-like variants use the named reader with the variant's path and
  // no container attributes.
  Enum e = enumeration(
      "E", {unit_variant("A"), tuple_variant("B", {named_type("u8"), named_type("u16")}),
            struct_variant("C", {named_field("x", named_type("u8"), {twk_attr("rename", "ex")})}),
            tuple_variant("N", {named_type("u8")}), unit_variant("r#type")});
  expect_tokens(generated(Derive::DeRon, e),
                "#[allow(deprecated)] impl ::tarnwick::DeRon for E {"
                "  "
                "  fn de_ron(__s: &mut ::tarnwick::DeRonState, __i: &mut ::core::str::Chars)"
                "      -> ::core::result::Result<Self, ::tarnwick::DeRonErr> {"
                "    __s.ident(__i)?;"
                "    match ::core::convert::AsRef::<str>::as_ref(&__s.identbuf) {"
                "      \"A\" => ::core::result::Result::Ok(Self::A),"
                "      \"B\" => { __s.paren_open(__i)?;"
                "        let (__f0, (__f1, ())) = __s.tuple_elems(__i)?;"
                "        __s.paren_close(__i)?; ::core::result::Result::Ok(Self::B(__f0, __f1,)) },"
                "      \"C\" => ::core::result::Result::Ok(" +
                    named_block("Self::C", slot("__v_x", "u8"), arm("ex", "__v_x"),
                                taken("x", "__v_x"), settled(check("__v_x", "x"))) +
                    "),"
                    "      \"N\" => __s.newtype_variant(__i).map(Self::N),"
                    "      \"type\" => ::core::result::Result::Ok(Self::r#type),"
                    "      _ => ::core::result::Result::Err("
                    "          __s.err_unknown_variant(&__s.identbuf, &[\"A\", \"B\", \"C\", "
                    "\"N\", \"type\",]))"
                    "    }"
                    "  }"
                    "}");
  // A container default has no meaning on an enum, whose variants it could
  // not reach: it stops the derive.
  e.attributes.push_back(twk_attr("default"));
  EXPECT_EQ(panic_message([&] { generated(Derive::DeRon, e); }),
            "twk attribute `default` has no meaning on an enum; valid there: `rename_all`, "
            "`rename_all_fields`, `proxy`, `from`, `try_from`, `into`, `deny_unknown_fields`, "
            "`bound`, `crate`, `tag`, `content`, `untagged`, `bare_newtype`");
}

TEST(DeRon, EmptyEnum) {
  // Every name fails; no match that only returns.
  expect_tokens(generated(Derive::DeRon, enumeration("Never", {})), R"(
    #[allow(deprecated)]
    impl ::tarnwick::DeRon for Never {
      
      fn de_ron(__s: &mut ::tarnwick::DeRonState, __i: &mut ::core::str::Chars)
          -> ::core::result::Result<Self, ::tarnwick::DeRonErr> {
        __s.ident(__i)?;
        ::core::result::Result::Err(__s.err_unknown_variant(&__s.identbuf, &[]))
      }
    })");
}

}  // namespace
}  // namespace twk
