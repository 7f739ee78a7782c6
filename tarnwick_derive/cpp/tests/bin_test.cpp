// The binary generators on hand-built declarations, compared with the code
// they must write token by token. Every impl allows `deprecated`: the calls
// on a field carry the field's span, and the choice to use a deprecated
// field is the user's.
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

// Feeds each declaration to the writer's and the reader's generator, mostly in pairs, because the
// two must agree on a layout that carries no field names: fields go in declaration order, and an
// enum starts with its variant's position as a u16. Expected code is assembled from an impl
// header, one of the shared signatures and a body. Declarations that cannot be generated are
// checked through the panic message instead, and a very large enum by counting tokens.
Attribute proxy(const std::string& type) { return twk_attr("proxy", type); }

// Every expected impl puts its signature between header and body. As this is a plain `const
// char*`, the header in front of it has to be a `std::string` for `+` to join them.
const char* const kSerSig = "fn ser_bin(&self, __s: &mut ::tarnwick::__private::Vec<u8>)";
// `__o` is the read position, shared by every nested call through `&mut`, and `__d` is the whole
// input. Each nested `de_bin` therefore continues where the previous one stopped.
const char* const kDeSig =
    "fn de_bin(__o: &mut usize, __d: &[u8]) -> ::core::result::Result<Self, ::tarnwick::DeBinErr>";

// `self` is already a reference here, so the conversion required of the user is from `&Thing` to
// the proxy, and the value being written is not consumed.
TEST(SerBin, Proxy) {
  expect_tokens(generated(Derive::SerBin, proxied("Thing", "Wire<u8>")),
                std::string("#[allow(deprecated)] impl ::tarnwick::SerBin for Thing {") + kSerSig +
                    "{ let __proxy: Wire<u8> = ::core::convert::Into::into(self);"
                    "  ::tarnwick::SerBin::ser_bin(&__proxy, __s); } }");
}

// The mirror of the writer: the proxy is read first, `?` returns a read error before any
// conversion runs, and the container is then built from `&__proxy`, again a conversion from a
// reference.
TEST(DeBin, Proxy) {
  expect_tokens(generated(Derive::DeBin, proxied("Thing", "Wire<u8>")),
                std::string("#[allow(deprecated)] impl ::tarnwick::DeBin for Thing {") + kDeSig +
                    "{ let __proxy: Wire<u8> = ::tarnwick::DeBin::de_bin(__o, __d)?;"
                    "  ::core::result::Result::Ok(::core::convert::Into::into(&__proxy)) } }");
}

// Each proxied field gets a block of its own, so the two `__proxy` locals, a `u16` and a `Y`, stay
// apart. The raw prefix has to survive in `self.r#type`, since `type` alone is a keyword. A plain
// field is passed by reference without any local.
TEST(SerBin, NamedStructWritesFieldsInOrderAndProxies) {
  Struct s = named_struct("P", {named_field("x", named_type("u8")),
                                named_field("r#type", named_type("Kind"), {proxy("u16")}),
                                named_field("y", named_type("u8"), {proxy("Y")})});
  expect_tokens(generated(Derive::SerBin, s),
                std::string("#[allow(deprecated)] impl ::tarnwick::SerBin for P {") + kSerSig +
                    "{ ::tarnwick::SerBin::ser_bin(&self.x, __s);"
                    "  { let __proxy: u16 = ::core::convert::Into::into(&self.r#type);"
                    "    ::tarnwick::SerBin::ser_bin(&__proxy, __s); }"
                    "  { let __proxy: Y = ::core::convert::Into::into(&self.y);"
                    "    ::tarnwick::SerBin::ser_bin(&__proxy, __s); }"
                    "} }");
}

// Rust evaluates the fields of a struct literal in the order they are written, so listing them in
// declaration order is what makes the reads match the writer's byte order. A proxied field
// converts inside its own block, whose last expression becomes the field's value.
TEST(DeBin, NamedStructReadsFieldsInOrderAndProxies) {
  Struct s = named_struct("P", {named_field("x", named_type("u8")),
                                named_field("r#type", named_type("Kind"), {proxy("u16")})});
  expect_tokens(generated(Derive::DeBin, s),
                std::string("#[allow(deprecated)] impl ::tarnwick::DeBin for P {") + kDeSig +
                    "{ ::core::result::Result::Ok(Self {"
                    "    x: ::tarnwick::DeBin::de_bin(__o, __d)?,"
                    "    r#type: { let __proxy: u16 = ::tarnwick::DeBin::de_bin(__o, __d)?;"
                    "              ::core::convert::Into::into(&__proxy) },"
                    "}) } }");
}

TEST(Bin, TupleAndUnitStructs) {
  // The second element has a proxy, so the positional access `self.1` is covered both bare and
  // inside a conversion.
  Struct t = unnamed_struct(
      "T", {unnamed_field(named_type("u8")), unnamed_field(named_type("K"), {proxy("u16")})});
  expect_tokens(generated(Derive::SerBin, t),
                std::string("#[allow(deprecated)] impl ::tarnwick::SerBin for T {") + kSerSig +
                    "{ ::tarnwick::SerBin::ser_bin(&self.0, __s);"
                    "  { let __proxy: u16 = ::core::convert::Into::into(&self.1);"
                    "    ::tarnwick::SerBin::ser_bin(&__proxy, __s); } } }");
  // The reader builds a tuple struct with the braced form and numeric names (`0: ..., 1: ...`),
  // which clippy's `init_numbered_fields` lint reports. That is why this impl carries a second
  // allow, placed inside the braces before the function.
  expect_tokens(generated(Derive::DeBin, t),
                std::string("#[allow(deprecated)] impl ::tarnwick::DeBin for T {"
                            "#[allow(clippy::init_numbered_fields)]") +
                    kDeSig +
                    "{ ::core::result::Result::Ok(Self {"
                    "    0: ::tarnwick::DeBin::de_bin(__o, __d)?,"
                    "    1: { let __proxy: u16 = ::tarnwick::DeBin::de_bin(__o, __d)?;"
                    "         ::core::convert::Into::into(&__proxy) },"
                    "}) } }");

  // With no fields the writer's body is empty, so the value takes no bytes, and the reader
  // succeeds without touching `__o`. The lint allow is still expected, because it goes with the
  // unnamed form and not with the presence of fields.
  Struct unit = unnamed_struct("U", {});
  expect_tokens(
      generated(Derive::SerBin, unit),
      std::string("#[allow(deprecated)] impl ::tarnwick::SerBin for U {") + kSerSig + "{} }");
  expect_tokens(generated(Derive::DeBin, unit),
                std::string("#[allow(deprecated)] impl ::tarnwick::DeBin for U {"
                            "#[allow(clippy::init_numbered_fields)]") +
                    kDeSig + "{ ::core::result::Result::Ok(Self {}) } }");
  // A named struct without fields yields the same bodies as the unit struct, but its reader has no
  // lint allow.
  Struct empty = named_struct("E", {});
  expect_tokens(
      generated(Derive::SerBin, empty),
      std::string("#[allow(deprecated)] impl ::tarnwick::SerBin for E {") + kSerSig + "{} }");
  expect_tokens(generated(Derive::DeBin, empty),
                std::string("#[allow(deprecated)] impl ::tarnwick::DeBin for E {") + kDeSig +
                    "{ ::core::result::Result::Ok(Self {}) } }");
}

TEST(Bin, GenericHeadersCarryBoundsArgsAndWhereClause) {
  Struct s = named_struct("G", {named_field("a", named_type("T"))});
  // The lifetime keeps its empty bound list (`'a:`) and gets no trait bound. `T` keeps `Clone` and
  // gains the derived trait, because field `a` holds a `T`. After the type's name both are listed
  // without bounds.
  s.generics = {lifetime_param("a"), type_param("T", {named_type("Clone")})};
  // A where predicate travels in the same generics list as the parameters, told apart by its kind.
  // It must come out only in the where clause, not among the parameters or the arguments of `G`.
  Generic where;
  where.kind = Generic::Kind::WhereBounded;
  Type vec_t = named_type("Vec");
  // Set before `full()` is called, so that the predicate's name is spelled `Vec<T>` and not just
  // `Vec`.
  vec_t.wraps = Vec<Type>{named_type("T")};
  where.name = vec_t.full();
  where.bounds = {named_type("Default")};
  s.generics.push_back(where);
  expect_tokens(
      generated(Derive::SerBin, s),
      std::string(
          "#[allow(deprecated)] impl<'a:, T: Clone + ::tarnwick::SerBin, > ::tarnwick::SerBin "
          "for G<'a, T, > where Vec<T>: Default, {") +
          kSerSig + "{ ::tarnwick::SerBin::ser_bin(&self.a, __s); } }");
  expect_tokens(
      generated(Derive::DeBin, s),
      std::string(
          "#[allow(deprecated)] impl<'a:, T: Clone + ::tarnwick::DeBin, > ::tarnwick::DeBin "
          "for G<'a, T, > where Vec<T>: Default, {") +
          kDeSig +
          "{ ::core::result::Result::Ok(Self {"
          "    a: ::tarnwick::DeBin::de_bin(__o, __d)?,"
          "}) } }");

  // No variant holds a T: the parameter is listed without the trait bound.
  Enum e = enumeration("E", {unit_variant("A")});
  e.generics = {type_param("T")};
  expect_tokens(generated(Derive::SerBin, e),
                std::string("#[allow(deprecated)] impl<T: , > ::tarnwick::SerBin for E<T, > {") +
                    kSerSig +
                    "{ match self {"
                    "    Self::A => { ::tarnwick::SerBin::ser_bin(&0u16, __s); }"
                    "} } }");
  // When all variants are units, one `Ok` wraps the whole match and its arms are bare values, so
  // the unknown tag has to leave through `return`. An enum with payloads gets a `Result` from
  // every arm instead.
  expect_tokens(generated(Derive::DeBin, e),
                std::string("#[allow(deprecated)] impl<T: , > ::tarnwick::DeBin for E<T, > {") +
                    kDeSig +
                    "{ let __id: u16 = ::tarnwick::DeBin::de_bin(__o, __d)?;"
                    "  ::core::result::Result::Ok(match __id {"
                    "    0u16 => Self::A,"
                    "    _ => return ::core::result::Result::Err("
                    "        ::tarnwick::DeBinErr::unknown_tag(\"E\", __id, *__o, __d.len()))"
                    "  }) } }");
  // Proxies never write generics.
  expect_tokens(generated(Derive::SerBin, proxied("G", "W")),
                std::string("#[allow(deprecated)] impl ::tarnwick::SerBin for G {") + kSerSig +
                    "{ let __proxy: W = ::core::convert::Into::into(self);"
                    "  ::tarnwick::SerBin::ser_bin(&__proxy, __s); } }");
}

// What the parser stores for `V()`, and after the comma of `V(u8,)`.
Type none_type() { return Type{}; }

// Seven variants with tags 0 to 6. An empty type entry counts as no element: `None` has tag 4 and
// binds nothing but keeps its parentheses, and `Trailing` has tag 5 and a single element although
// two entries are stored.
Enum three_shapes() {
  return enumeration(
      "Shape", {unit_variant("Dot"), tuple_variant("Pair", {named_type("u8"), named_type("u16")}),
                tuple_variant("One", {named_type("u8")}),
                struct_variant("Rect", {named_field("s", named_type("u8")),
                                        named_field("r#o", named_type("u8"))}),
                tuple_variant("None", {none_type()}),
                tuple_variant("Trailing", {named_type("u8"), none_type()}), unit_variant("Last")});
}

// Each arm writes the tag before the payload, since the reader needs it to choose an arm. Matching
// on `self`, a reference, makes the bindings references too, so `__f0` is passed as it is while
// the literal tag needs `&`.
TEST(SerBin, EnumArmsCountEveryVariantAndBindPrivately) {
  // The fields `s` and `r#o` bind as `__f_s` and `__f_o`, clear of the
  // output parameter `__s`.
  expect_tokens(generated(Derive::SerBin, three_shapes()),
                std::string("#[allow(deprecated)] impl ::tarnwick::SerBin for Shape {") + kSerSig +
                    "{ match self {"
                    "Self::Dot => { ::tarnwick::SerBin::ser_bin(&0u16, __s); }"
                    "Self::Pair(__f0, __f1, ) => {"
                    "  ::tarnwick::SerBin::ser_bin(&1u16, __s);"
                    "  ::tarnwick::SerBin::ser_bin(__f0, __s);"
                    "  ::tarnwick::SerBin::ser_bin(__f1, __s); }"
                    "Self::One(__f0, ) => {"
                    "  ::tarnwick::SerBin::ser_bin(&2u16, __s);"
                    "  ::tarnwick::SerBin::ser_bin(__f0, __s); }"
                    "Self::Rect { s: __f_s, r#o: __f_o, } => {"
                    "  ::tarnwick::SerBin::ser_bin(&3u16, __s);"
                    "  ::tarnwick::SerBin::ser_bin(__f_s, __s);"
                    "  ::tarnwick::SerBin::ser_bin(__f_o, __s); }"
                    "Self::None() => { ::tarnwick::SerBin::ser_bin(&4u16, __s); }"
                    "Self::Trailing(__f0, ) => {"
                    "  ::tarnwick::SerBin::ser_bin(&5u16, __s);"
                    "  ::tarnwick::SerBin::ser_bin(__f0, __s); }"
                    "Self::Last => { ::tarnwick::SerBin::ser_bin(&6u16, __s); }"
                    "} } }");
}

// The shape picks the reading form. Two elements are read as one tuple and taken apart, a single
// element is read directly and mapped through the constructor, and struct fields are read in place
// in declaration order. `Trailing` must take the single-element path, its empty entry not
// counting.
TEST(DeBin, EnumArmsCountEveryVariant) {
  expect_tokens(generated(Derive::DeBin, three_shapes()),
                std::string("#[allow(deprecated)] impl ::tarnwick::DeBin for Shape {") + kDeSig +
                    "{ let __id: u16 = ::tarnwick::DeBin::de_bin(__o, __d)?;"
                    "match __id {"
                    "0u16 => ::core::result::Result::Ok(Self::Dot),"
                    "1u16 => { let (__f0, __f1,) = ::tarnwick::DeBin::de_bin(__o, __d)?;"
                    "          ::core::result::Result::Ok(Self::Pair(__f0, __f1,)) }"
                    "2u16 => ::tarnwick::DeBin::de_bin(__o, __d).map(Self::One),"
                    "3u16 => ::core::result::Result::Ok(Self::Rect {"
                    "  s: ::tarnwick::DeBin::de_bin(__o, __d)?,"
                    "  r#o: ::tarnwick::DeBin::de_bin(__o, __d)?, }),"
                    "4u16 => ::core::result::Result::Ok(Self::None()),"
                    "5u16 => ::tarnwick::DeBin::de_bin(__o, __d).map(Self::Trailing),"
                    "6u16 => ::core::result::Result::Ok(Self::Last),"
                    "_ => ::core::result::Result::Err("
                    "    ::tarnwick::DeBinErr::unknown_tag(\"Shape\", __id, *__o, __d.len()))"
                    "} } }");
}

// `*self` matters in the writer: Rust accepts a match without arms on an empty enum, but not on a
// reference to one. The reader still reads a tag, then reports it as unknown whatever its value.
// The impl header keeps `r#Never`, while the error text gives the name without its prefix.
TEST(Bin, EmptyEnum) {
  Enum e = enumeration("r#Never", {});
  expect_tokens(generated(Derive::SerBin, e),
                std::string("#[allow(deprecated)] impl ::tarnwick::SerBin for r#Never {") +
                    kSerSig + "{ match *self {} } }");
  expect_tokens(
      generated(Derive::DeBin, e),
      std::string("#[allow(deprecated)] impl ::tarnwick::DeBin for r#Never {") + kDeSig +
          "{ let __id: u16 = ::tarnwick::DeBin::de_bin(__o, __d)?;"
          "  ::core::result::Result::Err("
          "      ::tarnwick::DeBinErr::unknown_tag(\"Never\", __id, *__o, __d.len())) } }");
}

TEST(Bin, FailureMessages) {
  // Neither struct has a name, and they differ only in `named`. Both must stop with the same
  // message, so the missing name is noticed for either form.
  Struct anonymous;
  anonymous.named = true;
  Struct anonymous_tuple;
  const std::string unwrap = test::kUnwrapNone;
  // An unnamed field inside a named struct: the generators need its name for `self.<name>` and for
  // the struct literal, so they panic instead of writing code.
  Struct nameless_field = named_struct("S", {unnamed_field(named_type("u8"))});
  Field nameless_variant = unit_variant("A");
  nameless_variant.field_name.reset();
  Enum nameless = enumeration("E", {nameless_variant});
  Enum nameless_in_struct =
      enumeration("E", {struct_variant("V", {unnamed_field(named_type("u8"))})});
  // Given type `u8`, the entry is no longer a unit, tuple or struct variant, and the message must
  // print the whole type it met.
  Field odd = unit_variant("A");
  odd.ty = named_type("u8");
  Enum odd_enum = enumeration("E", {odd});
  Field odd_nameless = odd;
  odd_nameless.field_name.reset();
  Enum odd_nameless_enum = enumeration("E", {odd_nameless});
  // A unit category that still carries wraps is no unit variant.
  Field wrapped_unit = unit_variant("A");
  // An empty list that is present, not an absent one. It prints as `Some([])` where a true unit
  // has `None`, and that difference alone makes the shape unexpected.
  wrapped_unit.ty.wraps = Vec<Type>{};
  Enum wrapped_enum = enumeration("E", {wrapped_unit});
  const std::string odd_message =
      "not implemented: Unexpected type in enum: Type { ident: Named { path: \"u8\" }, wraps: "
      "None, ref_type: None, as_other: None }";

  // `got` is filled while the array is being built, so every generator has already run and
  // panicked before the loop compares the first message.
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
    // A `want` ending in a space is only the start of the message: the lexer's own error text
    // follows it and is not pinned here. `rfind` with position 0 can match only at the beginning,
    // so it works as a prefix test. `back()` requires that no `want` is empty.
    if (c.want.back() == ' ') {
      EXPECT_EQ(c.got.rfind(c.want, 0), 0u) << c.what << ": " << c.got;
    } else {
      EXPECT_EQ(c.got, c.want) << c.what;
    }
  }
}

// 300 variants take the tags past 255, so one that was cut to a single byte would show up. The
// full code would be too long to spell out, so only the tokens at the upper end are counted.
TEST(Bin, ManyVariantsGetTheirPositionAsTag) {
  Vec<Field> variants;
  for (int i = 0; i < 300; ++i) variants.push_back(unit_variant("V" + std::to_string(i)));
  Vec<std::string> ser = token_texts(generated(Derive::SerBin, enumeration("E", variants)));
  Vec<std::string> de = token_texts(generated(Derive::DeBin, enumeration("E", variants)));
  // Whole tokens are compared, and the suffixed literal is one token, so a search for `299u16` is
  // not satisfied by a part of another one. The comparison binds tighter than `+=`, so each match
  // adds one.
  auto count = [](const Vec<std::string>& t, const std::string& s) {
    int n = 0;
    for (const std::string& x : t) n += x == s;
    return n;
  };
  // Positions run from 0 to 299, so the last tag appears exactly once in the writer and once in
  // the reader.
  EXPECT_EQ(count(ser, "299u16"), 1);
  EXPECT_EQ(count(de, "299u16"), 1);
  // A tag of 300 would mean that counting started at one, or that an arm was written beyond the
  // last variant.
  EXPECT_EQ(count(de, "300u16"), 0);
}

}  // namespace
}  // namespace twk
