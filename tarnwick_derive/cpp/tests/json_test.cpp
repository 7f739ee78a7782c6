// The JSON generators on hand-built declarations, compared with the code
// they must write token by token.
#include "json/json.h"

#include <gtest/gtest.h>

#include <string>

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

// ---- shared field rules ----

TEST(JsonFields, DefaultTexts) {
  struct Case {
    Field f;
    const char* expected;  // nullptr: no default text
  };
  const Case cases[] = {
      {named_field("a", named_type("u8")), nullptr},
      {named_field("a", named_type("u8"), {twk_attr("default", "5")}), "5"},
      {named_field("a", named_type("String"), {twk_attr("default", "x")}), "\"x\".to_string()"},
      {named_field("a", option_of(named_type("String")), {twk_attr("default", "x")}),
       "Some(\"x\".to_string())"},
      {named_field("a", option_of(named_type("u8")), {twk_attr("default", "3")}), "Some(3)"},
      {named_field("a", option_of(named_type("u8")), {twk_attr("default")}), "None"},
      {named_field("a", named_type("Vec", {named_type("u8")}), {twk_attr("default")}),
       "Default::default()"},
      // A collection of strings takes its default as an expression, with
      // the escapes of the attribute's string decoded; a string keeps them.
      {named_field("a", named_type("Vec", {named_type("String")}),
                   {twk_attr("default", R"(vec![String::from(\"en\")])")}),
       R"(vec![String::from("en")])"},
      {named_field("a", named_type("String"), {twk_attr("default", R"(a\"b)")}),
       R"("a\"b".to_string())"},
      {named_field("a", option_of(named_type("char")), {twk_attr("default", R"('\\'')")}),
       R"(Some('\''))"},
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
      EXPECT_EQ(got, none) << debug(c.f);
    }
  }
  // Without a default of its own, an option is None and anything else
  // takes the container's default, if it has one.
  EXPECT_EQ(field_view(Derive::DeJson, named_field("a", option_of(named_type("u8")))).missing,
            Opt<std::string>("None"));
  Struct defaulted = named_struct("S", {named_field("a", named_type("u8"))}, {twk_attr("default")});
  EXPECT_EQ(test::view_of(Derive::DeJson, defaulted).fields[0].missing,
            Opt<std::string>("Default::default()"));
}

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
  EXPECT_EQ(field_view(Derive::SerJson, named_field("r#type", named_type("u8"))).key, "type");
  EXPECT_EQ(
      field_view(Derive::SerJson, named_field("a", named_type("u8"), {twk_attr("rename", "b")}))
          .key,
      "b");
  EXPECT_EQ(panic_message([] { field_view(Derive::SerJson, unnamed_field(named_type("u8"))); }),
            kUnwrapNone);
  // An option under any of its paths counts; an alias cannot be seen.
  for (const char* path : {"Option", "std::option::Option", "::core::option::Option"}) {
    EXPECT_TRUE(is_option_type(named_type(path, {named_type("u8")}))) << path;
  }
  EXPECT_FALSE(is_option_type(named_type("MaybeU8")));
  EXPECT_FALSE(is_option_type(named_type("my::Option", {named_type("u8")})));
  // A default is written as a string literal only where a string goes.
  EXPECT_TRUE(is_string_valued(named_type("String")));
  EXPECT_TRUE(is_string_valued(option_of(named_type("String"))));
  EXPECT_FALSE(is_string_valued(named_type("Vec", {named_type("String")})));
  EXPECT_FALSE(
      is_string_valued(named_type("BTreeMap", {named_type("String"), named_type("String")})));
  EXPECT_FALSE(is_string_valued(option_of(named_type("Vec", {named_type("String")}))));
}

// ---- writers ----

TEST(SerJson, Proxy) {
  expect_tokens(generated(Derive::SerJson, proxied("S", "Wire<u8>")), R"(
    impl SerJson for S {
      fn ser_json(&self, d: usize, s: &mut tarnwick::SerJsonState) {
        let proxy: Wire<u8> = self.into();
        proxy.ser_json(d, s);
      }
    })");
}

TEST(SerJson, ProxyGuard) {
  auto value = [](const Field& f) {
    return ser_json_value("self.a", field_view(Derive::SerJson, f));
  };
  EXPECT_EQ(value(named_field("a", named_type("u8"))), "self.a");
  EXPECT_EQ(value(named_field("a", named_type("u8"), {twk_attr("proxy", "P")})),
            "{let proxy: P = Into::into(&self.a);proxy}");
  EXPECT_EQ(value(named_field("a", option_of(named_type("u8")), {twk_attr("proxy", "P")})),
            "{self.a.as_ref().map(|f| {let proxy: P = Into::into(f);proxy})}");
}

TEST(SerJson, NamedStruct) {
  Struct s = named_struct(
      "S", {
               named_field("a", named_type("u8")),
               named_field("b", option_of(named_type("u8")), {twk_attr("rename", "bee")}),
               named_field("c", named_type("u8"), {twk_attr("skip"), twk_attr("proxy", "P")}),
               named_field("r#type", named_type("u8"), {twk_attr("proxy", "P")}),
           });
  expect_tokens(generated(Derive::SerJson, s), R"(
    impl SerJson for S {
      fn ser_json(&self, d: usize, s: &mut tarnwick::SerJsonState) {
        s.st_pre();
        let mut first_field_was_serialized = false;
        if first_field_was_serialized { s.conl(); };
        first_field_was_serialized = true;
        s.field(d+1,"a"); self.a.ser_json(d+1, s);
        if let Some(t) = &self.b {
          if first_field_was_serialized { s.conl(); };
          first_field_was_serialized = true;
          s.field(d+1, "bee");
          t.ser_json(d+1, s);
        };
        if first_field_was_serialized { s.conl(); };
        first_field_was_serialized = true;
        s.field(d+1,"type"); {let proxy: P = Into::into(&self.r#type);proxy}.ser_json(d+1, s);
        s.st_post(d);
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
  expect_tokens(generated(Derive::SerJson, named_struct("S", fields)), R"(
    impl SerJson for S {
      fn ser_json(&self, d: usize, s: &mut tarnwick::SerJsonState) {
        s.st_pre();
        let mut first_field_was_serialized = false;
        if let Some(t) = &self.b {
          if first_field_was_serialized { s.conl(); };
          first_field_was_serialized = true;
          s.field(d+1, "b"); t.ser_json(d+1, s);
        };
        if first_field_was_serialized { s.conl(); };
        first_field_was_serialized = true;
        s.field(d+1,"c"); self.c.ser_json(d+1, s);
        if first_field_was_serialized { s.conl(); };
        first_field_was_serialized = true;
        s.field(d+1,"d"); self.d.ser_json(d+1, s);
        s.st_post(d);
      }
    })");
  expect_tokens(generated(Derive::SerJson, enumeration("E", {struct_variant("V", {fields[1]})})),
                R"(
    impl SerJson for E {
      fn ser_json(&self, d: usize, s: &mut tarnwick::SerJsonState) {
        match self {
          Self::V { c: __c } => {
            s.out.push('{'); s.label("V"); s.out.push(':');
            s.st_pre();
            let mut first_field_was_serialized = false;
            if first_field_was_serialized { s.conl(); };
            first_field_was_serialized = true;
            s.field(d+1,"c"); __c.ser_json(d+1, s);
            s.st_post(d);
            s.out.push('}');
          }
        }
      }
    })");
}

TEST(SerJson, GenericHeader) {
  Struct s = named_struct("S", {});
  s.generics.push_back(type_param("T"));
  expect_tokens(generated(Derive::SerJson, s), R"(
    impl<T: tarnwick::SerJson, > SerJson for S<T, > {
      fn ser_json(&self, d: usize, s: &mut tarnwick::SerJsonState) {
        s.st_pre();
        let mut first_field_was_serialized = false;
        s.st_post(d);
      }
    })");
}

TEST(SerJson, TupleStructs) {
  struct Case {
    std::size_t m;
    bool transparent;
    const char* body;
  };
  const Case cases[] = {
      {0, false, "s.out.push('{');s.out.push('}');"},
      {0, true, "s.out.push('{');s.out.push('}');"},
      {1, true, "self.0.ser_json(d, s);"},
      {1, false, "s.out.push('[');self.0.ser_json(d, s);s.out.push(']');"},
      {2, true,
       "s.out.push('[');self.0.ser_json(d, s);s.out.push_str(\", \");self.1.ser_json(d, "
       "s);s.out.push(']');"},
  };
  for (const Case& c : cases) {
    Vec<Attribute> attrs;
    if (c.transparent) attrs.push_back(twk_attr("transparent"));
    expect_tokens(generated(Derive::SerJson, tuple_struct("T", c.m, attrs)),
                  std::string("impl SerJson for T { fn ser_json(&self, d: usize, s: &mut "
                              "tarnwick::SerJsonState) {") +
                      c.body + "} }");
  }
}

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
  expect_tokens(generated(Derive::SerJson, e), R"(
    impl SerJson for E {
      fn ser_json(&self, d: usize, s: &mut tarnwick::SerJsonState) {
        match self {
          Self::A => s.label("A"),
          Self::r#B => s.label("bee"),
          Self::C (f0,f1) => {
            s.out.push('{'); s.label("C"); s.out.push(':'); s.out.push('[');
            f0.ser_json(d, s); s.out.push(','); f1.ser_json(d, s);
            s.out.push(']'); s.out.push('}');
          }
          Self::D (f0) => {
            s.out.push('{'); s.label("D"); s.out.push(':'); s.out.push('[');
            f0.ser_json(d, s);
            s.out.push(']'); s.out.push('}');
          }
          Self::F { s: __s, d: __d, r#type: __type, .. } => {
            s.out.push('{'); s.label("F"); s.out.push(':');
            s.st_pre();
            let mut first_field_was_serialized = false;
            if first_field_was_serialized { s.conl(); };
            first_field_was_serialized = true;
            s.field(d+1,"x"); __s.ser_json(d+1, s);
            if __d.is_some() {
              if first_field_was_serialized { s.conl(); };
              first_field_was_serialized = true;
              s.field(d+1,"d");
              {(*__d).as_ref().map(|f| {let proxy: P = Into::into(f);proxy})}.ser_json(d+1, s);
            }
            if first_field_was_serialized { s.conl(); };
            first_field_was_serialized = true;
            s.field(d+1,"type"); {let proxy: Q = Into::into(&(*__type));proxy}.ser_json(d+1, s);
            s.st_post(d);
            s.out.push('}');
          }
          Self::G { .. } => {
            s.out.push('{'); s.label("G"); s.out.push(':');
            s.st_pre();
            let mut first_field_was_serialized = false;
            s.st_post(d);
            s.out.push('}');
          }
        }
      }
    })");
}

TEST(SerJson, EmptyAndGenericEnum) {
  expect_tokens(generated(Derive::SerJson, enumeration("E", {})), R"(
    impl SerJson for E {
      fn ser_json(&self, d: usize, s: &mut tarnwick::SerJsonState) { match *self { } }
    })");
  Enum g = enumeration("G", {tuple_variant("A", {named_type("T")})});
  g.generics.push_back(type_param("T"));
  Vec<std::string> texts = token_texts(generated(Derive::SerJson, g));
  Vec<std::string> header = token_texts(lex_ok("impl<T: tarnwick::SerJson, > SerJson for G<T, >"));
  ASSERT_GT(texts.size(), header.size());
  EXPECT_EQ(Vec<std::string>(texts.begin(), texts.begin() + header.size()), header);
}

TEST(Json, TrailingCommaInTupleVariant) {
  // `A(u8,)` keeps an empty last position, which is no element.
  Enum with_comma = enumeration("E", {tuple_variant("A", {named_type("u8"), Type{}})});
  Enum without = enumeration("E", {tuple_variant("A", {named_type("u8")})});
  EXPECT_EQ(token_texts(generated(Derive::SerJson, with_comma)),
            token_texts(generated(Derive::SerJson, without)));
  EXPECT_EQ(token_texts(generated(Derive::DeJson, with_comma)),
            token_texts(generated(Derive::DeJson, without)));
}

// ---- readers ----

TEST(DeJson, Proxy) {
  // Read on the shared state, which already holds the value's first token.
  expect_tokens(generated(Derive::DeJson, proxied("S", "Wire")), R"(
    impl DeJson for S {
      #[allow(clippy::ignored_unit_patterns)]
      fn de_json(s: &mut tarnwick::DeJsonState, i: &mut core::str::Chars)
          -> core::result::Result<Self, tarnwick::DeJsonErr> {
        let proxy: Wire = DeJson::de_json(s, i)?;
        core::result::Result::Ok(Into::into(&proxy))
      }
    })");
}

TEST(DeJson, NamedFields) {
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
  expect_tokens(json_named("S", fields), R"(
    let mut _req = None; let mut _opt = None; let mut _dflt = None; let mut _ostr = None;
    let mut _bare = None; let mut _with = None; let mut _prox = None; let mut _oprox = None;
    let mut _type = None;
    s.curly_open(i) ?;
    while let Some(_) = s.next_str() {
      match AsRef::<str>::as_ref(&s.strbuf) {
        "r" => {s.next_colon(i) ?;_req = Some(DeJson::de_json(s, i) ?)},
        "opt" => {s.next_colon(i) ?;_opt = Some(DeJson::de_json(s, i) ?)},
        "dflt" => {s.next_colon(i) ?;_dflt = Some(DeJson::de_json(s, i) ?)},
        "ostr" => {s.next_colon(i) ?;_ostr = Some(DeJson::de_json(s, i) ?)},
        "bare" => {s.next_colon(i) ?;_bare = Some(DeJson::de_json(s, i) ?)},
        "with" => {s.next_colon(i) ?;_with = Some(DeJson::de_json(s, i) ?)},
        "prox" => {s.next_colon(i) ?;_prox = Some(DeJson::de_json(s, i) ?)},
        "oprox" => {s.next_colon(i) ?;_oprox = Some(DeJson::de_json(s, i) ?)},
        "type" => {s.next_colon(i) ?;_type = Some(DeJson::de_json(s, i) ?)},
        _ => {s.next_colon(i)?; s.whole_field(i)?; }
      }
      s.eat_comma_curly(i) ?
    }
    s.curly_close(i) ?;
    S {
      req: {if let Some(t) = _req { t } else {return Err(s.err_nf("req"))} },
      opt: {if let Some(t) = _opt { t } else { None } },
      dflt: {if let Some(t) = _dflt { t } else { "x".to_string() } },
      ostr: {if let Some(t) = _ostr { t } else { Some("y".to_string()) } },
      bare: {if let Some(t) = _bare { t } else { Default::default() } },
      with: {if let Some(t) = _with { t } else { make() } },
      prox: {if let Some(t) = _prox { From::<&P>::from(&t) } else {return Err(s.err_nf("prox"))} },
      oprox: {if let Some(t) = _oprox { Some(From::<&P>::from(&t)) } else { None } },
      sk: Default::default(),
      sko: None,
      skd: 4,
      r#type: {if let Some(t) = _type { t } else {return Err(s.err_nf("type"))} },
    })");
}

// The expected reader of one field `a`, built as `name`, whose missing
// value is `otherwise`.
std::string one_field_block(const std::string& name, const std::string& otherwise) {
  return R"(
    let mut _a = None;
    s.curly_open(i) ?;
    while let Some(_) = s.next_str() {
      match AsRef::<str>::as_ref(&s.strbuf) {
        "a" => {s.next_colon(i) ?;_a = Some(DeJson::de_json(s, i) ?)},
        _ => {s.next_colon(i)?; s.whole_field(i)?; }
      }
      s.eat_comma_curly(i) ?
    }
    s.curly_close(i) ?;
    )" + name +
         " { a: {if let Some(t) = _a { t } else { " + otherwise + " } }, }";
}

TEST(DeJson, ContainerDefaultAndNoFields) {
  expect_tokens(json_named("S", {named_field("a", named_type("u8"))}, {twk_attr("default")}),
                one_field_block("S", "Default::default()"));
  // Without a field to match, every key is still skipped with its value.
  const char* skip_all = R"(
    s.curly_open(i) ?;
    while let Some(_) = s.next_str() {
      {s.next_colon(i)?; s.whole_field(i)?; }
      s.eat_comma_curly(i) ?
    }
    s.curly_close(i) ?;
    S { )";
  expect_tokens(json_named("S", {}), std::string(skip_all) + "}");
  expect_tokens(json_named("S", {named_field("a", named_type("u8"), {twk_attr("skip")})}),
                std::string(skip_all) + "a: Default::default(), }");
}

TEST(DeJson, NamedStruct) {
  Struct s = named_struct("S", {named_field("a", named_type("u8"))},
                          {twk_attr("default_with", "ignored")});
  s.generics.push_back(type_param("T"));
  expect_tokens(generated(Derive::DeJson, s), R"(
    impl<T: tarnwick::DeJson, > DeJson for S<T, > {
      #[allow(clippy::ignored_unit_patterns)]
      #[allow(clippy::question_mark)]
      fn de_json(s: &mut tarnwick::DeJsonState, i: &mut core::str::Chars)
          -> core::result::Result<Self, tarnwick::DeJsonErr> {
        core::result::Result::Ok({)" + one_field_block("S", "Default::default()") +
                                                  "})}}");
}

TEST(DeJson, TupleStructs) {
  struct Case {
    std::size_t m;
    bool transparent;
    const char* body;
  };
  const Case cases[] = {
      {0, false, "s.curly_open(i)?;let r = Self {};s.curly_close(i)?;"},
      {1, true, "let r = Self({ let r = DeJson::de_json(s, i)?; r},);"},
      {1, false,
       "s.block_open(i)?;let r = Self({ let r = DeJson::de_json(s, i)?; r},);s.block_close(i)?;"},
      {2, true,
       "s.block_open(i)?;let r = Self({ let r = DeJson::de_json(s, i)?; s.eat_comma_block(i)?; "
       "r},{ let r = DeJson::de_json(s, i)?; s.eat_comma_block(i)?; r},);s.block_close(i)?;"},
  };
  for (const Case& c : cases) {
    Vec<Attribute> attrs;
    if (c.transparent) attrs.push_back(twk_attr("transparent"));
    expect_tokens(generated(Derive::DeJson, tuple_struct("T", c.m, attrs)),
                  std::string("impl DeJson for T { #[allow(clippy::ignored_unit_patterns)] fn "
                              "de_json(s: &mut tarnwick::DeJsonState, i: &mut core::str::Chars) "
                              "-> core::result::Result<Self,tarnwick::DeJsonErr> {") +
                      c.body + "core::result::Result::Ok(r) } }");
  }
}

const char* const kDeHead = R"(
      #[allow(clippy::ignored_unit_patterns)]
      #[allow(clippy::question_mark)]
      fn de_json(s: &mut tarnwick::DeJsonState, i: &mut core::str::Chars)
          -> core::result::Result<Self, tarnwick::DeJsonErr> {
        match s.tok {)";
const char* const kDeTail = R"(
          _ => core::result::Result::Err(s.err_token("String or {")),
        }
      }
    })";

TEST(DeJson, Enum) {
  Enum e = enumeration("E", {
                                unit_variant("A"),
                                unit_variant("r#B", {twk_attr("rename", "bee")}),
                                tuple_variant("C", {named_type("u8"), named_type("u16")}),
                                struct_variant("D", {named_field("a", named_type("u8"))}),
                            });
  expect_tokens(generated(Derive::DeJson, e), std::string("impl DeJson for E {") + kDeHead + R"(
          tarnwick::DeJsonTok::CurlyOpen => {
            s.curly_open(i)?;
            let _ = s.string(i)?;
            s.colon(i)?;
            let r = core::result::Result::Ok(match s.strbuf.as_ref() {
              "C" => {s.block_open(i)?;let r = Self::C(
                {let r = DeJson::de_json(s,i)?;s.eat_comma_block(i)?;r},
                {let r = DeJson::de_json(s,i)?;s.eat_comma_block(i)?;r},); s.block_close(i)?;r}
              "D" => {)" + one_field_block("Self::D", "return Err(s.err_nf(\"a\"))") +
                                                  R"(},
              _ => return core::result::Result::Err(s.err_enum(&s.strbuf))
            });
            s.curly_close(i)?;
            r
          },
          tarnwick::DeJsonTok::Str => {
            let _ = s.string(i)?;
            core::result::Result::Ok(match s.strbuf.as_ref() {
              "A" => Self::A,
              "bee" => Self::r#B,
              _ => return core::result::Result::Err(s.err_enum(&s.strbuf))
            })
          },)" + kDeTail);
}

TEST(DeJson, EnumBranchesOnlyWhenUsed) {
  expect_tokens(generated(Derive::DeJson, enumeration("E", {})),
                std::string("impl DeJson for E {") + kDeHead + kDeTail);
  Enum units = enumeration("U", {unit_variant("A")});
  units.generics.push_back(type_param("T"));
  expect_tokens(generated(Derive::DeJson, units),
                std::string("impl<T: tarnwick::DeJson, > DeJson for U<T, > {") + kDeHead + R"(
          tarnwick::DeJsonTok::Str => {
            let _ = s.string(i)?;
            core::result::Result::Ok(match s.strbuf.as_ref() {
              "A" => Self::A,
              _ => return core::result::Result::Err(s.err_enum(&s.strbuf))
            })
          },)" + kDeTail);
}

}  // namespace
}  // namespace twk
