// The RON generators on hand-built declarations, compared with the code they
// must write token by token.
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
    impl SerRon for S {
      fn ser_ron(&self, d: usize, s: &mut tarnwick::SerRonState) {
        let proxy: Wire<u8> = self.into();
        proxy.ser_ron(d, s);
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
    impl SerRon for S {
      fn ser_ron(&self, d: usize, s: &mut tarnwick::SerRonState) {
        s.st_pre();
        s.field(d+1, "a"); self.a.ser_ron(d+1, s); s.conl();
        if let Some(t) = &self.b { s.field(d+1, "bee"); t.ser_ron(d+1, s); s.conl(); };
        s.field(d+1, "type"); self.r#type.ser_ron(d+1, s); s.conl();
        s.st_post(d);
      }
    })");
  // No fields: only the structure calls.
  expect_tokens(generated(Derive::SerRon, named_struct("E", {})), R"(
    impl SerRon for E {
      fn ser_ron(&self, d: usize, s: &mut tarnwick::SerRonState) { s.st_pre(); s.st_post(d); }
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
    impl SerRon for S {
      fn ser_ron(&self, d: usize, s: &mut tarnwick::SerRonState) {
        s.st_pre();
        if let Some(t) = &self.b { s.field(d+1, "b"); t.ser_ron(d+1, s); s.conl(); };
        s.field(d+1, "c"); self.c.ser_ron(d+1, s); s.conl();
        s.st_post(d);
      }
    })");
  expect_tokens(generated(Derive::SerRon, enumeration("E", {struct_variant("V", fields)})), R"(
    impl SerRon for E {
      fn ser_ron(&self, d: usize, s: &mut tarnwick::SerRonState) {
        match self {
          Self::V { b: __b, c: __c } => {
            s.out.push_str("V");
            s.st_pre();
            if __b.is_some() { s.field(d+1, "b"); __b.ser_ron(d+1, s); s.conl(); }
            s.field(d+1, "c"); __c.ser_ron(d+1, s); s.conl();
            s.st_post(d);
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
      {1, "self.0.ser_ron(d, s);"},
      {3,
       "self.0.ser_ron(d, s); s.out.push_str(\", \"); self.1.ser_ron(d, s);"
       "s.out.push_str(\", \"); self.2.ser_ron(d, s);"},
  };
  for (const Case& c : cases) {
    expect_tokens(generated(Derive::SerRon, tuple_struct("T", c.m)), std::string(R"(
      impl SerRon for T {
        fn ser_ron(&self, d: usize, s: &mut tarnwick::SerRonState) {
          s.out.push('(');)") + c.body +
                                                                         R"( s.out.push(')');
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
  expect_tokens(generated(Derive::SerRon, e), R"(
    impl SerRon for E {
      fn ser_ron(&self, d: usize, s: &mut tarnwick::SerRonState) {
        match self {
          Self::A => s.out.push_str("A"),
          Self::B (f0,f1) => {
            s.out.push_str("B"); s.out.push('(');
            f0.ser_ron(d, s); s.out.push_str(", "); f1.ser_ron(d, s);
            s.out.push(')');
          }
          Self::r#C (f0) => {
            s.out.push_str("C"); s.out.push('('); f0.ser_ron(d, s); s.out.push(')');
          }
          Self::D { x: __x, r#s: __s } => {
            s.out.push_str("D");
            s.st_pre();
            if __x.is_some() { s.field(d+1, "ex"); __x.ser_ron(d+1, s); s.conl(); }
            s.field(d+1, "s"); __s.ser_ron(d+1, s); s.conl();
            s.st_post(d);
          }
          Self::r#type => s.out.push_str("type"),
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
    impl SerRon for E {
      fn ser_ron(&self, d: usize, s: &mut tarnwick::SerRonState) {
        match self {
          Self::A () => { s.out.push_str("A"); s.out.push('('); s.out.push(')'); }
        }
      }
    })");
}

TEST(SerRon, EmptyEnum) {
  // A reference to an empty enum is not uninhabited, so `match self {}`
  // does not compile.
  expect_tokens(generated(Derive::SerRon, enumeration("Never", {})), R"(
    impl SerRon for Never {
      fn ser_ron(&self, d: usize, s: &mut tarnwick::SerRonState) { match *self {} }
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
  const Case cases[] = {
      {generated(Derive::SerRon, s), "impl<T: tarnwick::SerRon, > SerRon for S<T, >"},
      {generated(Derive::DeRon, s), "impl<T: tarnwick::DeRon, > DeRon for S<T, >"},
      {generated(Derive::SerRon, t), "impl<U: tarnwick::SerRon, > SerRon for T<U, >"},
      {generated(Derive::DeRon, t), "impl<U: tarnwick::DeRon, > DeRon for T<U, >"},
      {generated(Derive::SerRon, e),
       "impl<T: tarnwick::SerRon, > SerRon for E<T, > where Vec<T>: Clone, "},
      {generated(Derive::DeRon, e),
       "impl<T: tarnwick::DeRon, > DeRon for E<T, > where Vec<T>: Clone, "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(header_of(c.generated), token_texts(lex_ok(c.header))) << c.header;
  }
  // Proxies keep the bare name: the proxy type names no parameter.
  EXPECT_EQ(header_of(generated(Derive::SerRon, proxied("S", "P"))),
            token_texts(lex_ok("impl SerRon for S")));
  EXPECT_EQ(header_of(generated(Derive::DeRon, proxied("S", "P"))),
            token_texts(lex_ok("impl DeRon for S")));
}

// ---- readers ----

TEST(DeRon, Proxy) {
  // Read on the shared state, which already holds the value's first token.
  expect_tokens(generated(Derive::DeRon, proxied("S", "Wire")), R"(
    impl DeRon for S {
      fn de_ron(s: &mut tarnwick::DeRonState, i: &mut core::str::Chars)
          -> core::result::Result<Self, tarnwick::DeRonErr> {
        let proxy: Wire = DeRon::de_ron(s, i)?;
        core::result::Result::Ok(Into::into(&proxy))
      }
    })");
}

// The expected reader block for fields whose slots, arms and initialisers
// are given.
std::string named_block(const std::string& name, const std::string& lets, const std::string& arms,
                        const std::string& inits) {
  return "{" + lets +
         "s.paren_open(i)?;"
         "while let Some(_) = s.next_ident() {"
         "  match s.identbuf.as_ref() {" +
         arms +
         "    _ => return core::result::Result::Err(s.err_exp(&s.identbuf))"
         "  }"
         "  s.eat_comma_paren(i)?;"
         "};"
         "s.paren_close(i)?;" +
         name + " {" + inits + "}}";
}

std::string arm(const std::string& key, const std::string& local) {
  return "\"" + key + "\" => { s.next_colon(i)?; " + local + " = Some(DeRon::de_ron(s, i)?) },";
}

std::string fill(const std::string& local, const std::string& otherwise) {
  return "{ if let Some(t) = " + local + " { t } else { " + otherwise + " } }";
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
  std::string expected = named_block(
      "S",
      "let mut _req = None; let mut _s = None; let mut _os = None; let mut _ou = None;"
      "let mut _n = None; let mut _on = None; let mut _v = None; let mut _w = None;"
      "let mut _both = None; let mut _o = None; let mut _type = None;",
      arm("r", "_req") + arm("s", "_s") + arm("os", "_os") + arm("ou", "_ou") + arm("n", "_n") +
          arm("on", "_on") + arm("v", "_v") + arm("w", "_w") + arm("both", "_both") +
          arm("o", "_o") + arm("type", "_type"),
      "req: " + fill("_req", "return core::result::Result::Err(s.err_nf(\"req\"))") + "," +
          "s: " + fill("_s", "\"hi\".to_string()") + "," +
          "os: " + fill("_os", "Some(\"hi\".to_string())") + "," + "ou: " + fill("_ou", "Some(3)") +
          "," + "n: " + fill("_n", "7") + "," + "on: " + fill("_on", "None") + "," +
          "v: " + fill("_v", "Default::default()") + "," + "w: " + fill("_w", "make()") + "," +
          "both: " + fill("_both", "1") + "," + "o: " + fill("_o", "None") + "," +
          "r#type: " + fill("_type", "return core::result::Result::Err(s.err_nf(\"type\"))") + ",");
  expect_text_tokens(ron_named("S", fields), expected);
}

TEST(DeRon, ContainerDefault) {
  // A container `default` in either form fills fields without defaults of
  // their own with the type's default; `default_with` on the container does not.
  Vec<Field> fields = {named_field("a", named_type("u8")),
                       named_field("b", named_type("u8"), {twk_attr("default", "2")}),
                       named_field("c", option_of(named_type("u8")))};
  std::string lets = "let mut _a = None; let mut _b = None; let mut _c = None;";
  std::string arms = arm("a", "_a") + arm("b", "_b") + arm("c", "_c");
  std::string defaulted = "a: " + fill("_a", "Default::default()") + ", b: " + fill("_b", "2") +
                          ", c: " + fill("_c", "None") + ",";
  for (const Attribute& a : {twk_attr("default"), twk_attr("default", "S::new()")}) {
    expect_text_tokens(ron_named("S", fields, {a}), named_block("S", lets, arms, defaulted));
  }
  std::string required = "a: " + fill("_a", "return core::result::Result::Err(s.err_nf(\"a\"))") +
                         ", b: " + fill("_b", "2") + ", c: " + fill("_c", "None") + ",";
  expect_text_tokens(ron_named("S", fields, {twk_attr("default_with", "f")}),
                     named_block("S", lets, arms, required));
}

TEST(DeRon, NoFields) {
  // No key names a field: the loop only steps to the state's separator
  // check, which rejects the key it announced.
  expect_text_tokens(ron_named("S", {}), R"({
      s.paren_open(i)?;
      while let Some(_) = s.next_ident() { s.eat_comma_paren(i)?; };
      s.paren_close(i)?;
      S {}
    })");
}

TEST(DeRon, NamedStruct) {
  Struct s = named_struct("S", {named_field("a", named_type("u8"))});
  expect_tokens(
      generated(Derive::DeRon, s),
      "impl DeRon for S {"
      "  #[allow(clippy::question_mark)]"
      "  fn de_ron(s: &mut tarnwick::DeRonState, i: &mut core::str::Chars)"
      "      -> core::result::Result<Self,tarnwick::DeRonErr> {"
      "    core::result::Result::Ok(" +
          named_block(
              "S", "let mut _a = None;", arm("a", "_a"),
              "a: " + fill("_a", "return core::result::Result::Err(s.err_nf(\"a\"))") + ",") +
          ")}}");
}

TEST(DeRon, TupleStructs) {
  const char* const elem = "{{ let r = DeRon::de_ron(s, i)?; s.eat_comma_paren(i)?; r }},";
  struct Case {
    std::size_t m;
    std::string value;
  };
  // No elements: `Self {}`, which builds `struct S;` as well as `struct S();`.
  const Case cases[] = {
      {0, "Self {}"},
      {1, std::string("Self(") + elem + ")"},
      {2, std::string("Self(") + elem + elem + ")"},
  };
  for (const Case& c : cases) {
    expect_tokens(generated(Derive::DeRon, tuple_struct("T", c.m)),
                  R"(
      impl DeRon for T {
        fn de_ron(s: &mut tarnwick::DeRonState, i: &mut core::str::Chars)
            -> core::result::Result<Self,tarnwick::DeRonErr> {
          s.paren_open(i)?;
          let r = )" + c.value +
                      R"(;
          s.paren_close(i)?;
          core::result::Result::Ok(r)
        }
      })");
  }
}

TEST(DeRon, Enum) {
  // Struct-like variants use the named reader with the variant's path and
  // no container attributes, so a container default does not reach them.
  Enum e = enumeration(
      "E", {unit_variant("A"), tuple_variant("B", {named_type("u8"), named_type("u16")}),
            struct_variant("C", {named_field("x", named_type("u8"), {twk_attr("rename", "ex")})}),
            unit_variant("r#type")});
  e.attributes.push_back(twk_attr("default"));
  const std::string elem = "{ let r = DeRon::de_ron(s, i)?; s.eat_comma_paren(i)?; r },";
  expect_tokens(
      generated(Derive::DeRon, e),
      "impl DeRon for E {"
      "  #[allow(clippy::question_mark)]"
      "  fn de_ron(s: &mut tarnwick::DeRonState, i: &mut core::str::Chars)"
      "      -> core::result::Result<Self,tarnwick::DeRonErr> {"
      "    s.ident(i)?;"
      "    core::result::Result::Ok(match s.identbuf.as_ref() {"
      "      \"A\" => Self::A,"
      "      \"B\" => { s.paren_open(i)?; let r = Self::B (" +
          elem + elem +
          "); s.paren_close(i)?; r },"
          "      \"C\" => " +
          named_block(
              "E::C", "let mut _x = None;", arm("ex", "_x"),
              "x: " + fill("_x", "return core::result::Result::Err(s.err_nf(\"x\"))") + ",") +
          "      \"type\" => Self::r#type,"
          "      _ => return core::result::Result::Err(s.err_enum(&s.identbuf))"
          "    })"
          "  }"
          "}");
}

TEST(DeRon, EmptyEnum) {
  // Every name fails; no match that only returns.
  expect_tokens(generated(Derive::DeRon, enumeration("Never", {})), R"(
    impl DeRon for Never {
      #[allow(clippy::question_mark)]
      fn de_ron(s: &mut tarnwick::DeRonState, i: &mut core::str::Chars)
          -> core::result::Result<Self,tarnwick::DeRonErr> {
        s.ident(i)?;
        core::result::Result::Err(s.err_enum(&s.identbuf))
      }
    })");
}

}  // namespace
}  // namespace twk
