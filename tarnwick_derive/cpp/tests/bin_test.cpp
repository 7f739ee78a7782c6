// The binary generators on hand-built declarations, compared with the code
// they must write token by token.
#include "bin/bin.h"

#include <gtest/gtest.h>

#include <string>

#include "parse/model.h"
#include "tests/support.h"
#include "token/containers.h"
#include "token/token.h"

namespace twk {
namespace {

using test::enumeration;
using test::expect_tokens;
using test::generated;
using test::lifetime_param;
using test::named_field;
using test::named_struct;
using test::named_type;
using test::panic_message;
using test::proxied;
using test::struct_variant;
using test::token_texts;
using test::tuple_variant;
using test::twk_attr;
using test::type_param;
using test::unit_variant;
using test::unnamed_field;
using test::unnamed_struct;

Attribute proxy(const std::string& type) { return twk_attr("proxy", type); }

const char* const kDeSig =
    "fn de_bin(o:&mut usize, d:&[u8]) -> core::result::Result<Self, tarnwick::DeBinErr>";

TEST(SerBin, Proxy) {
  expect_tokens(generated(Derive::SerBin, proxied("Thing", "Wire<u8>")),
                "impl SerBin for Thing { fn ser_bin(&self, s: &mut Vec<u8>) {"
                "let proxy: Wire<u8> = self.into(); proxy.ser_bin(s); } }");
}

TEST(DeBin, Proxy) {
  expect_tokens(generated(Derive::DeBin, proxied("Thing", "Wire<u8>")),
                std::string("impl DeBin for Thing {") + kDeSig +
                    "{ let proxy: Wire<u8> = DeBin::de_bin(o, d)?;"
                    "core::result::Result::Ok(Into::into(&proxy)) } }");
}

TEST(SerBin, NamedStructWritesFieldsInOrderAndProxies) {
  Struct s = named_struct("P", {named_field("x", named_type("u8")),
                                named_field("r#type", named_type("Kind"), {proxy("u16")}),
                                named_field("y", named_type("u8"), {proxy("Y")})});
  expect_tokens(generated(Derive::SerBin, s),
                "impl SerBin for P { fn ser_bin(&self, s: &mut Vec<u8>) {"
                "self.x.ser_bin(s);"
                "let proxy: u16 = Into::into(&self.r#type);proxy.ser_bin(s);"
                "let proxy: Y = Into::into(&self.y);proxy.ser_bin(s);"
                "} }");
}

TEST(DeBin, NamedStructReadsFieldsInOrderAndProxies) {
  Struct s = named_struct("P", {named_field("x", named_type("u8")),
                                named_field("r#type", named_type("Kind"), {proxy("u16")})});
  expect_tokens(generated(Derive::DeBin, s),
                std::string("impl DeBin for P {") + kDeSig +
                    "{ core::result::Result::Ok(Self {"
                    "x: DeBin::de_bin(o, d)?,"
                    "r#type: {let proxy: u16 = DeBin::de_bin(o, d)?;Into::into(&proxy)},"
                    "}) } }");
}

TEST(Bin, TupleAndUnitStructs) {
  Struct t = unnamed_struct(
      "T", {unnamed_field(named_type("u8")), unnamed_field(named_type("K"), {proxy("u16")})});
  expect_tokens(generated(Derive::SerBin, t),
                "impl SerBin for T { fn ser_bin(&self, s: &mut Vec<u8>) {"
                "self.0.ser_bin(s);let proxy: u16 = Into::into(&self.1);proxy.ser_bin(s);} }");
  expect_tokens(generated(Derive::DeBin, t),
                std::string("impl DeBin for T { #[allow(clippy::init_numbered_fields)]") + kDeSig +
                    "{ core::result::Result::Ok(Self { 0: DeBin::de_bin(o, d)?,"
                    "1: {let proxy: u16 = DeBin::de_bin(o, d)?;Into::into(&proxy)}, }) } }");

  Struct unit = unnamed_struct("U", {});
  expect_tokens(generated(Derive::SerBin, unit),
                "impl SerBin for U { fn ser_bin(&self, s: &mut Vec<u8>) {} }");
  expect_tokens(generated(Derive::DeBin, unit),
                std::string("impl DeBin for U { #[allow(clippy::init_numbered_fields)]") + kDeSig +
                    "{ core::result::Result::Ok(Self {}) } }");
  Struct empty = named_struct("E", {});
  expect_tokens(generated(Derive::SerBin, empty),
                "impl SerBin for E { fn ser_bin(&self, s: &mut Vec<u8>) {} }");
  expect_tokens(generated(Derive::DeBin, empty), std::string("impl DeBin for E {") + kDeSig +
                                                     "{ core::result::Result::Ok(Self {}) } }");
}

TEST(Bin, GenericHeadersCarryBoundsArgsAndWhereClause) {
  Struct s = named_struct("G", {named_field("a", named_type("T"))});
  s.generics = {lifetime_param("a"), type_param("T", {named_type("Clone")})};
  Generic where;
  where.kind = Generic::Kind::WhereBounded;
  Type vec_t = named_type("Vec");
  vec_t.wraps = Vec<Type>{named_type("T")};
  where.name = vec_t.full();
  where.bounds = {named_type("Default")};
  s.generics.push_back(where);
  std::string tail = "{ fn ser_bin(&self, s: &mut Vec<u8>) { self.a.ser_bin(s); } }";
  expect_tokens(generated(Derive::SerBin, s),
                "impl<'a:, T: Clone + tarnwick::SerBin, > SerBin for G<'a, T, > "
                "where Vec<T>: Default, " +
                    tail);
  expect_tokens(generated(Derive::DeBin, s),
                std::string("impl<'a:, T: Clone + tarnwick::DeBin, > DeBin for G<'a, T, > "
                            "where Vec<T>: Default, {") +
                    kDeSig + "{ core::result::Result::Ok(Self { a: DeBin::de_bin(o, d)?, }) } }");

  Enum e = enumeration("E", {unit_variant("A")});
  e.generics = {type_param("T")};
  expect_tokens(generated(Derive::SerBin, e),
                "impl<T: tarnwick::SerBin, > SerBin for E<T, > { fn ser_bin(&self, s: &mut "
                "Vec<u8>) { match self { Self::A => 0u16.ser_bin(s), } } }");
  expect_tokens(generated(Derive::DeBin, e),
                std::string("impl<T: tarnwick::DeBin, > DeBin for E<T, > {") + kDeSig +
                    "{ let id: u16 = DeBin::de_bin(o,d)?; core::result::Result::Ok(match id {"
                    "0u16 => Self::A, _ => return core::result::Result::Err("
                    "tarnwick::DeBinErr::unknown_tag(\"E\", id, *o, d.len())) }) } }");
  // Proxies never write generics.
  expect_tokens(generated(Derive::SerBin, proxied("G", "W")),
                "impl SerBin for G { fn ser_bin(&self, s: &mut Vec<u8>) {"
                "let proxy: W = self.into(); proxy.ser_bin(s); } }");
}

// What the parser stores for `V()`, and after the comma of `V(u8,)`.
Type none_type() { return Type{}; }

Enum three_shapes() {
  return enumeration(
      "Shape", {unit_variant("Dot"), tuple_variant("Pair", {named_type("u8"), named_type("u16")}),
                tuple_variant("One", {named_type("u8")}),
                struct_variant("Rect", {named_field("s", named_type("u8")),
                                        named_field("r#o", named_type("u8"))}),
                tuple_variant("None", {none_type()}),
                tuple_variant("Trailing", {named_type("u8"), none_type()}), unit_variant("Last")});
}

TEST(SerBin, EnumArmsCountEveryVariantAndBindPrivately) {
  expect_tokens(generated(Derive::SerBin, three_shapes()),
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
  expect_tokens(generated(Derive::DeBin, three_shapes()),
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
  Enum e = enumeration("r#Never", {});
  expect_tokens(generated(Derive::SerBin, e),
                "impl SerBin for r#Never { fn ser_bin(&self, s: &mut Vec<u8>) {"
                "match *self {} } }");
  expect_tokens(generated(Derive::DeBin, e),
                std::string("impl DeBin for r#Never {") + kDeSig +
                    "{ let id: u16 = DeBin::de_bin(o,d)?;"
                    "core::result::Result::Err(tarnwick::DeBinErr::unknown_tag(\"Never\", id, "
                    "*o, d.len())) } }");
}

TEST(Bin, FailureMessages) {
  Struct anonymous;
  anonymous.named = true;
  Struct anonymous_tuple;
  const std::string unwrap = test::kUnwrapNone;
  Struct nameless_field = named_struct("S", {unnamed_field(named_type("u8"))});
  Field nameless_variant = unit_variant("A");
  nameless_variant.field_name.reset();
  Enum nameless = enumeration("E", {nameless_variant});
  Enum nameless_in_struct =
      enumeration("E", {struct_variant("V", {unnamed_field(named_type("u8"))})});
  Field odd = unit_variant("A");
  odd.ty = named_type("u8");
  Enum odd_enum = enumeration("E", {odd});
  Field odd_nameless = odd;
  odd_nameless.field_name.reset();
  Enum odd_nameless_enum = enumeration("E", {odd_nameless});
  // A unit category that still carries wraps is no unit variant.
  Field wrapped_unit = unit_variant("A");
  wrapped_unit.ty.wraps = Vec<Type>{};
  Enum wrapped_enum = enumeration("E", {wrapped_unit});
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
      {"ser anonymous", panic_message([&] { generated(Derive::SerBin, anonymous); }), anon},
      {"ser anonymous tuple", panic_message([&] { generated(Derive::SerBin, anonymous_tuple); }),
       anon},
      {"de anonymous", panic_message([&] { generated(Derive::DeBin, anonymous); }), anon},
      {"de anonymous tuple", panic_message([&] { generated(Derive::DeBin, anonymous_tuple); }),
       anon},
      {"ser nameless field", panic_message([&] { generated(Derive::SerBin, nameless_field); }),
       unwrap},
      {"de nameless field", panic_message([&] { generated(Derive::DeBin, nameless_field); }),
       unwrap},
      {"ser nameless variant", panic_message([&] { generated(Derive::SerBin, nameless); }), unwrap},
      {"de nameless variant", panic_message([&] { generated(Derive::DeBin, nameless); }), unwrap},
      {"ser nameless variant field",
       panic_message([&] { generated(Derive::SerBin, nameless_in_struct); }), unwrap},
      {"de nameless variant field",
       panic_message([&] { generated(Derive::DeBin, nameless_in_struct); }), unwrap},
      {"ser odd variant", panic_message([&] { generated(Derive::SerBin, odd_enum); }), odd_message},
      {"de odd variant", panic_message([&] { generated(Derive::DeBin, odd_enum); }), odd_message},
      // A variant's name is asked for before its shape.
      {"ser odd nameless", panic_message([&] { generated(Derive::SerBin, odd_nameless_enum); }),
       unwrap},
      {"de odd nameless", panic_message([&] { generated(Derive::DeBin, odd_nameless_enum); }),
       unwrap},
      {"ser wrapped unit", panic_message([&] { generated(Derive::SerBin, wrapped_enum); }),
       "not implemented: Unexpected type in enum: Type { ident: None, wraps: Some([]), ref_type: "
       "None, as_other: None }"},
      {"proxy that does not lex",
       panic_message([] { generated(Derive::SerBin, proxied("S", "Vec<(u8>")); }),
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
  Vec<Field> variants;
  for (int i = 0; i < 300; ++i) variants.push_back(unit_variant("V" + std::to_string(i)));
  Vec<std::string> ser = token_texts(generated(Derive::SerBin, enumeration("E", variants)));
  Vec<std::string> de = token_texts(generated(Derive::DeBin, enumeration("E", variants)));
  auto count = [](const Vec<std::string>& t, const std::string& s) {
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
