// The binary generators on hand-built declarations, compared with the code
// they must write token by token.
#include "bin/bin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parse/model.h"
#include "tests/support.h"
#include "token/token.h"

namespace twk {
namespace {

using test::lex_ok;
using test::panic_message;
using test::token_texts;

Type named(const std::string& path) {
  Type t;
  t.ident.kind = Category::Kind::Named;
  t.ident.path = path;
  return t;
}

Field field(const std::string& name, Type ty, std::vector<Attribute> attrs = {}) {
  Field f;
  f.field_name = name;
  f.ty = std::move(ty);
  f.attributes = std::move(attrs);
  return f;
}

Field unnamed(Type ty, std::vector<Attribute> attrs = {}) {
  Field f;
  f.ty = std::move(ty);
  f.attributes = std::move(attrs);
  return f;
}

Attribute proxy(const std::string& type) { return Attribute{"twk", {"proxy", type}}; }

Struct make_struct(const std::string& name, bool is_named, std::vector<Field> fields) {
  Struct s;
  s.name = name;
  s.named = is_named;
  s.fields = std::move(fields);
  return s;
}

Generic type_param(const std::string& name, std::vector<Type> bounds = {}) {
  Generic g;
  g.kind = Generic::Kind::Generic;
  g.name = name;
  g.bounds = std::move(bounds);
  return g;
}

Generic lifetime_param(const std::string& name) {
  Generic g;
  g.kind = Generic::Kind::Lifetime;
  g.name = name;
  return g;
}

Field unit_variant(const std::string& name) {
  Field v;
  v.field_name = name;
  return v;
}

Field tuple_variant(const std::string& name, std::vector<Type> elements) {
  Field v;
  v.field_name = name;
  v.ty.ident.kind = Category::Kind::Tuple;
  v.ty.ident.contents = elements;
  v.ty.wraps = std::move(elements);
  return v;
}

Field struct_variant(const std::string& name, std::vector<Field> fields) {
  Struct body;
  body.named = true;
  body.fields = std::move(fields);
  Field v;
  v.field_name = name;
  v.ty.ident.kind = Category::Kind::AnonymousStruct;
  v.ty.ident.struct_contents = body;
  return v;
}

Enum make_enum(const std::string& name, std::vector<Field> variants) {
  Enum e;
  e.name = name;
  e.variants = std::move(variants);
  return e;
}

void expect_tokens(const TokenStream& got, const std::string& expected) {
  EXPECT_EQ(token_texts(got), token_texts(lex_ok(expected)));
}

const char* const kDeSig =
    "fn de_bin(o:&mut usize, d:&[u8]) -> core::result::Result<Self, tarnwick::DeBinErr>";

TEST(SerBin, Proxy) {
  expect_tokens(derive_ser_bin_proxy("Wire<u8>", "Thing"),
                "impl SerBin for Thing { fn ser_bin(&self, s: &mut Vec<u8>) {"
                "let proxy: Wire<u8> = self.into(); proxy.ser_bin(s); } }");
}

TEST(DeBin, Proxy) {
  expect_tokens(derive_de_bin_proxy("Wire<u8>", "Thing"),
                std::string("impl DeBin for Thing {") + kDeSig +
                    "{ let proxy: Wire<u8> = DeBin::de_bin(o, d)?;"
                    "core::result::Result::Ok(Into::into(&proxy)) } }");
}

TEST(SerBin, NamedStructWritesFieldsInOrderAndProxies) {
  Struct s = make_struct("P", true,
                         {field("x", named("u8")), field("r#type", named("Kind"), {proxy("u16")}),
                          field("y", named("u8"), {proxy("Y")})});
  expect_tokens(derive_ser_bin_struct(s),
                "impl SerBin for P { fn ser_bin(&self, s: &mut Vec<u8>) {"
                "self.x.ser_bin(s);"
                "let proxy: u16 = Into::into(&self.r#type);proxy.ser_bin(s);"
                "let proxy: Y = Into::into(&self.y);proxy.ser_bin(s);"
                "} }");
}

TEST(DeBin, NamedStructReadsFieldsInOrderAndProxies) {
  Struct s = make_struct("P", true,
                         {field("x", named("u8")), field("r#type", named("Kind"), {proxy("u16")})});
  expect_tokens(derive_de_bin_struct(s),
                std::string("impl DeBin for P {") + kDeSig +
                    "{ core::result::Result::Ok(Self {"
                    "x: DeBin::de_bin(o, d)?,"
                    "r#type: {let proxy: u16 = DeBin::de_bin(o, d)?;Into::into(&proxy)},"
                    "}) } }");
}

TEST(Bin, TupleAndUnitStructs) {
  Struct t = make_struct("T", false, {unnamed(named("u8")), unnamed(named("K"), {proxy("u16")})});
  expect_tokens(derive_ser_bin_struct_unnamed(t),
                "impl SerBin for T { fn ser_bin(&self, s: &mut Vec<u8>) {"
                "self.0.ser_bin(s);let proxy: u16 = Into::into(&self.1);proxy.ser_bin(s);} }");
  expect_tokens(derive_de_bin_struct_unnamed(t),
                std::string("impl DeBin for T { #[allow(clippy::init_numbered_fields)]") + kDeSig +
                    "{ core::result::Result::Ok(Self { 0: DeBin::de_bin(o, d)?,"
                    "1: {let proxy: u16 = DeBin::de_bin(o, d)?;Into::into(&proxy)}, }) } }");

  Struct unit = make_struct("U", false, {});
  expect_tokens(derive_ser_bin_struct_unnamed(unit),
                "impl SerBin for U { fn ser_bin(&self, s: &mut Vec<u8>) {} }");
  expect_tokens(derive_de_bin_struct_unnamed(unit),
                std::string("impl DeBin for U { #[allow(clippy::init_numbered_fields)]") + kDeSig +
                    "{ core::result::Result::Ok(Self {}) } }");
  Struct empty = make_struct("E", true, {});
  expect_tokens(derive_ser_bin_struct(empty),
                "impl SerBin for E { fn ser_bin(&self, s: &mut Vec<u8>) {} }");
  expect_tokens(derive_de_bin_struct(empty), std::string("impl DeBin for E {") + kDeSig +
                                                 "{ core::result::Result::Ok(Self {}) } }");
}

TEST(Bin, GenericHeadersCarryBoundsArgsAndWhereClause) {
  Struct s = make_struct("G", true, {field("a", named("T"))});
  s.generics = {lifetime_param("a"), type_param("T", {named("Clone")})};
  Generic where;
  where.kind = Generic::Kind::WhereBounded;
  Type vec_t = named("Vec");
  vec_t.wraps = std::vector<Type>{named("T")};
  where.name = vec_t.full();
  where.bounds = {named("Default")};
  s.generics.push_back(where);
  std::string tail = "{ fn ser_bin(&self, s: &mut Vec<u8>) { self.a.ser_bin(s); } }";
  expect_tokens(derive_ser_bin_struct(s),
                "impl<'a:, T: Clone + tarnwick::SerBin, > SerBin for G<'a, T, > "
                "where Vec<T>: Default, " +
                    tail);
  expect_tokens(derive_de_bin_struct(s),
                std::string("impl<'a:, T: Clone + tarnwick::DeBin, > DeBin for G<'a, T, > "
                            "where Vec<T>: Default, {") +
                    kDeSig + "{ core::result::Result::Ok(Self { a: DeBin::de_bin(o, d)?, }) } }");

  Enum e = make_enum("E", {unit_variant("A")});
  e.generics = {type_param("T")};
  expect_tokens(derive_ser_bin_enum(e),
                "impl<T: tarnwick::SerBin, > SerBin for E<T, > { fn ser_bin(&self, s: &mut "
                "Vec<u8>) { match self { Self::A => 0u16.ser_bin(s), } } }");
  expect_tokens(derive_de_bin_enum(e),
                std::string("impl<T: tarnwick::DeBin, > DeBin for E<T, > {") + kDeSig +
                    "{ let id: u16 = DeBin::de_bin(o,d)?; core::result::Result::Ok(match id {"
                    "0u16 => Self::A, _ => return core::result::Result::Err("
                    "tarnwick::DeBinErr::unknown_tag(\"E\", id, *o, d.len())) }) } }");
  // Proxies never write generics.
  expect_tokens(derive_ser_bin_proxy("W", "G"),
                "impl SerBin for G { fn ser_bin(&self, s: &mut Vec<u8>) {"
                "let proxy: W = self.into(); proxy.ser_bin(s); } }");
}

// What the parser stores for `V()`, and after the comma of `V(u8,)`.
Type none_type() { return Type{}; }

Enum three_shapes() {
  return make_enum("Shape",
                   {unit_variant("Dot"), tuple_variant("Pair", {named("u8"), named("u16")}),
                    tuple_variant("One", {named("u8")}),
                    struct_variant("Rect", {field("s", named("u8")), field("r#o", named("u8"))}),
                    tuple_variant("None", {none_type()}),
                    tuple_variant("Trailing", {named("u8"), none_type()}), unit_variant("Last")});
}

TEST(SerBin, EnumArmsCountEveryVariantAndBindPrivately) {
  expect_tokens(derive_ser_bin_enum(three_shapes()),
                "impl SerBin for Shape { fn ser_bin(&self, s: &mut Vec<u8>) { match self {"
                "Self::Dot => 0u16.ser_bin(s),"
                "Self::Pair (f0, f1, ) => {1u16.ser_bin(s);f0.ser_bin(s);f1.ser_bin(s);}"
                "Self::One (f0, ) => {2u16.ser_bin(s);f0.ser_bin(s);}"
                "Self::Rect {s: __s, r#o: __o, } => {3u16.ser_bin(s);__s.ser_bin(s);"
                "__o.ser_bin(s);}"
                "Self::None () => {4u16.ser_bin(s);}"
                "Self::Trailing (f0, ) => {5u16.ser_bin(s);f0.ser_bin(s);}"
                "Self::Last => 6u16.ser_bin(s),"
                "} } }");
}

TEST(DeBin, EnumArmsCountEveryVariant) {
  expect_tokens(derive_de_bin_enum(three_shapes()),
                std::string("impl DeBin for Shape {") + kDeSig +
                    "{ let id: u16 = DeBin::de_bin(o,d)?;"
                    "core::result::Result::Ok(match id {"
                    "0u16 => Self::Dot,"
                    "1u16 => Self::Pair (DeBin::de_bin(o, d)?,DeBin::de_bin(o, d)?,),"
                    "2u16 => Self::One (DeBin::de_bin(o, d)?,),"
                    "3u16 => Self::Rect {s: DeBin::de_bin(o, d)?,r#o: DeBin::de_bin(o, d)?,},"
                    "4u16 => Self::None (),"
                    "5u16 => Self::Trailing (DeBin::de_bin(o, d)?,),"
                    "6u16 => Self::Last,"
                    "_ => return core::result::Result::Err("
                    "tarnwick::DeBinErr::unknown_tag(\"Shape\", id, *o, d.len()))"
                    "}) } }");
}

TEST(Bin, EmptyEnum) {
  Enum e = make_enum("r#Never", {});
  expect_tokens(derive_ser_bin_enum(e),
                "impl SerBin for r#Never { fn ser_bin(&self, s: &mut Vec<u8>) {"
                "match *self {} } }");
  expect_tokens(derive_de_bin_enum(e),
                std::string("impl DeBin for r#Never {") + kDeSig +
                    "{ let id: u16 = DeBin::de_bin(o,d)?;"
                    "core::result::Result::Err(tarnwick::DeBinErr::unknown_tag(\"Never\", id, "
                    "*o, d.len())) } }");
}

TEST(Bin, FailureMessages) {
  Struct anonymous;
  anonymous.named = true;
  Struct anonymous_tuple;
  const std::string unwrap = "called `Option::unwrap()` on a `None` value";
  Struct nameless_field = make_struct("S", true, {unnamed(named("u8"))});
  Field nameless_variant = unit_variant("A");
  nameless_variant.field_name.reset();
  Enum nameless = make_enum("E", {nameless_variant});
  Enum nameless_in_struct = make_enum("E", {struct_variant("V", {unnamed(named("u8"))})});
  Field odd = unit_variant("A");
  odd.ty = named("u8");
  Enum odd_enum = make_enum("E", {odd});
  Field odd_nameless = odd;
  odd_nameless.field_name.reset();
  Enum odd_nameless_enum = make_enum("E", {odd_nameless});
  // A unit category that still carries wraps is no unit variant.
  Field wrapped_unit = unit_variant("A");
  wrapped_unit.ty.wraps = std::vector<Type>{};
  Enum wrapped_enum = make_enum("E", {wrapped_unit});
  const std::string odd_message =
      "not implemented: Unexpected type in enum: Type { ident: Named { path: \"u8\" }, wraps: "
      "None, ref_type: None, as_other: None }";

  struct Case {
    const char* what;
    std::string got;
    std::string want;
  };
  const std::string anon = "Shouldnt have an anonymous struct here";
  Case cases[] = {
      {"ser anonymous", panic_message([&] { derive_ser_bin_struct(anonymous); }), anon},
      {"ser anonymous tuple",
       panic_message([&] { derive_ser_bin_struct_unnamed(anonymous_tuple); }), anon},
      {"de anonymous", panic_message([&] { derive_de_bin_struct(anonymous); }), anon},
      {"de anonymous tuple", panic_message([&] { derive_de_bin_struct_unnamed(anonymous_tuple); }),
       anon},
      {"ser nameless field", panic_message([&] { derive_ser_bin_struct(nameless_field); }), unwrap},
      {"de nameless field", panic_message([&] { derive_de_bin_struct(nameless_field); }), unwrap},
      {"ser nameless variant", panic_message([&] { derive_ser_bin_enum(nameless); }),
       "Unnamed enum fields are illegal"},
      {"de nameless variant", panic_message([&] { derive_de_bin_enum(nameless); }), unwrap},
      {"ser nameless variant field",
       panic_message([&] { derive_ser_bin_enum(nameless_in_struct); }), "field must be named"},
      {"de nameless variant field", panic_message([&] { derive_de_bin_enum(nameless_in_struct); }),
       unwrap},
      {"ser odd variant", panic_message([&] { derive_ser_bin_enum(odd_enum); }), odd_message},
      {"de odd variant", panic_message([&] { derive_de_bin_enum(odd_enum); }), odd_message},
      // The writer asks for the name first, the reader for the shape.
      {"ser odd nameless", panic_message([&] { derive_ser_bin_enum(odd_nameless_enum); }),
       "Unnamed enum fields are illegal"},
      {"de odd nameless", panic_message([&] { derive_de_bin_enum(odd_nameless_enum); }),
       odd_message},
      {"ser wrapped unit", panic_message([&] { derive_ser_bin_enum(wrapped_enum); }),
       "not implemented: Unexpected type in enum: Type { ident: None, wraps: Some([]), ref_type: "
       "None, as_other: None }"},
      {"proxy that does not lex", panic_message([] { derive_ser_bin_proxy("Vec<(u8>", "S"); }),
       "called `Result::unwrap()` on an `Err` value: "},
  };
  for (const Case& c : cases) {
    if (c.want.back() == ' ') {
      EXPECT_EQ(c.got.rfind(c.want, 0), 0u) << c.what << ": " << c.got;
    } else {
      EXPECT_EQ(c.got, c.want) << c.what;
    }
  }
}

TEST(Bin, ManyVariantsGetTheirPositionAsTag) {
  std::vector<Field> variants;
  for (int i = 0; i < 300; ++i) variants.push_back(unit_variant("V" + std::to_string(i)));
  std::vector<std::string> ser = token_texts(derive_ser_bin_enum(make_enum("E", variants)));
  std::vector<std::string> de = token_texts(derive_de_bin_enum(make_enum("E", variants)));
  auto count = [](const std::vector<std::string>& t, const std::string& s) {
    int n = 0;
    for (const std::string& x : t) n += x == s;
    return n;
  };
  EXPECT_EQ(count(ser, "299u16"), 1);
  EXPECT_EQ(count(de, "299u16"), 1);
  EXPECT_EQ(count(de, "300u16"), 0);
}

}  // namespace
}  // namespace twk
