// The model's accessors and its debug texts, one alternative at a time.
#include "parse/model.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/support.h"
#include "token/panic.h"

namespace twk {
namespace {

// Builds model values by hand, without lexing or parsing any text, and compares what `debug`
// prints with literal strings, so a change of spacing, member order or wording in a printer fails
// here. Small builders make the types and categories, and the tables write `@` where a plain `u8`
// type is printed, which `with_u8` expands before the comparison. Later tests check that a change
// to one copy stays out of the others, that the text of deeply shared types is cut off, and that
// the accessors of `Data` follow its kind.
Type named(const std::string& path) {
  Type t;
  t.ident.kind = Category::Kind::Named;
  t.ident.path = path;
  return t;
}

// Puts a bare category where a whole type is needed; the wraps, reference and `as` parts keep
// their defaults, which print as None.
Type of(Category c) {
  Type t;
  t.ident = std::move(c);
  return t;
}

Category kind(Category::Kind k) {
  Category c;
  c.kind = k;
  return c;
}

// Has to stay equal to `debug(named("u8"))`: the first check below holds it to that, and every `@`
// in a pattern relies on it.
const char* kU8 =
    "Type { ident: Named { path: \"u8\" }, wraps: None, ref_type: None, as_other: None }";

// Copies the pattern and puts `kU8` in place of each `@`, so `[@, @]` becomes a list of two
// complete type texts. There is no escape, so a pattern cannot ask for a literal `@`.
std::string with_u8(const std::string& pattern) {
  std::string out;
  for (char ch : pattern) {
    if (ch == '@') {
      out += kU8;
    } else {
      out += ch;
    }
  }
  return out;
}

TEST(ModelDebug, Type) {
  EXPECT_EQ(debug(named("u8")), kU8);

  Type vec = named("Vec");
  vec.wraps = Vec<Type>{named("u8")};
  EXPECT_EQ(debug(vec), with_u8("Type { ident: Named { path: \"Vec\" }, wraps: Some([@]), "
                                "ref_type: None, as_other: None }"));

  // `ref_type` is an option inside an option: the outer one says that the type is a reference, the
  // inner one whether its lifetime is named. `&u8` thus prints Some(None) and `&'a u8` prints
  // Some(Some(..)).
  Type r = named("u8");
  r.ref_type = Opt<Lifetime>();
  EXPECT_EQ(debug(r),
            "Type { ident: Named { path: \"u8\" }, wraps: None, ref_type: Some(None), "
            "as_other: None }");
  r.ref_type = Opt<Lifetime>(Lifetime{"a"});
  r.as_other = named("u8");
  EXPECT_EQ(debug(r), with_u8("Type { ident: Named { path: \"u8\" }, wraps: None, ref_type: "
                              "Some(Some(Lifetime { ident: \"a\" })), as_other: Some(@) }"));

  // A list that is present but empty stays distinct from no list: Some([]) here, None in the cases
  // above.
  Type empty_wraps = named("X");
  empty_wraps.wraps = Vec<Type>{};
  EXPECT_EQ(debug(empty_wraps),
            "Type { ident: Named { path: \"X\" }, wraps: Some([]), "
            "ref_type: None, as_other: None }");
}

TEST(ModelDebug, EveryCategory) {
  using K = Category::Kind;
  Category array = kind(K::Array);
  array.content_type = named("u8");
  // Both variants start as copies, so setting their `len` leaves `array` without one, as its own
  // row in the table expects.
  Category array_len = array;
  array_len.len = ConstValType{ConstValType::Kind::Value, 3, {}};
  // For the Named kind the text comes from the third member; the 0 in the second is not printed.
  Category array_named = array;
  array_named.len = ConstValType{ConstValType::Kind::Named, 0, named("u8")};

  Category tuple = kind(K::Tuple);
  tuple.contents = {named("u8"), named("u8")};

  Category lifetime = kind(K::Lifetime);
  lifetime.path = "a";

  Category bare = kind(K::Fn);
  Category closure = kind(K::Fn);
  // The two flags are `reusable` and then `fn_mut`, in the order the text shows them.
  closure.fn_category = FnType{FnType::Kind::Closure, true, false};
  // The arguments are one tuple type, not a list, so the expected text has a full Type around the
  // Tuple with its two entries.
  closure.args = of(tuple);
  closure.return_type = named("u8");

  Category object = kind(K::Object);
  object.is_dyn = true;
  object.trait_names = {named("u8"), named("u8")};
  Category impl = kind(K::Object);

  Category assoc = kind(K::Associated);
  assoc.base = named("u8");
  assoc.as_trait = named("u8");
  assoc.associated = named("u8");

  Category bound = kind(K::AssociatedBound);
  bound.path = "Iterator";
  bound.is = named("u8");

  Category anon = kind(K::AnonymousStruct);
  Struct fields;
  fields.named = true;
  Field x;
  x.field_name = "x";
  x.ty = named("u8");
  fields.fields = {x};
  anon.struct_contents = fields;

  struct Case {
    Category category;
    const char* debug;
  } cases[] = {
      {kind(K::Never), "Never"},
      {kind(K::None), "None"},
      {array, "Array { content_type: @, len: None }"},
      {array_len, "Array { content_type: @, len: Some(Value(3)) }"},
      {array_named, "Array { content_type: @, len: Some(Named(@)) }"},
      {tuple, "Tuple { contents: [@, @] }"},
      {kind(K::Tuple), "Tuple { contents: [] }"},
      {of(kind(K::Named)).ident, "Named { path: \"\" }"},
      {lifetime, "Lifetime { path: \"a\" }"},
      {bare, "Fn { category: Bare, args: None, return_type: None }"},
      {closure,
       "Fn { category: Closure { reusable: true, fn_mut: false }, args: Some(Type { ident: Tuple "
       "{ contents: [@, @] }, wraps: None, ref_type: None, as_other: None }), return_type: "
       "Some(@) }"},
      {object, "Object { is_dyn: true, trait_names: [@, @] }"},
      {impl, "Object { is_dyn: false, trait_names: [] }"},
      {assoc, "Associated { base: @, as_trait: @, associated: @ }"},
      {bound, "AssociatedBound { associated: \"Iterator\", is: @ }"},
      {anon,
       "AnonymousStruct { contents: Struct { name: None, named: true, fields: [Field { "
       "attributes: [], vis: Public, field_name: Some(\"x\"), ty: @ }], attributes: [], "
       "generics: [] } }"},
  };
  for (const Case& c : cases) EXPECT_EQ(debug(c.category), with_u8(c.debug));
}

TEST(ModelDebug, SmallTypes) {
  EXPECT_EQ(debug(FnType{}), "Bare");
  EXPECT_EQ(debug(FnType{FnType::Kind::Closure, false, false}),
            "Closure { reusable: false, fn_mut: false }");
  EXPECT_EQ(debug(FnType{FnType::Kind::Closure, true, true}),
            "Closure { reusable: true, fn_mut: true }");
  // The lowest 64-bit value is written as a subtraction because 9223372036854775808 alone does not
  // fit a signed 64-bit literal, and the minus sign is not part of the literal.
  EXPECT_EQ(debug(ConstValType{ConstValType::Kind::Value, -9223372036854775807 - 1, {}}),
            "Value(-9223372036854775808)");
  EXPECT_EQ(debug(Visibility::Public), "Public");
  EXPECT_EQ(debug(Visibility::Crate), "Crate");
  EXPECT_EQ(debug(Visibility::Restricted), "Restricted");
  EXPECT_EQ(debug(Visibility::Private), "Private");
  EXPECT_EQ(debug(Lifetime{"static"}), "Lifetime { ident: \"static\" }");
  EXPECT_EQ(debug(Attribute{"twk", {"rename", "a b"}}),
            "Attribute { name: \"twk\", tokens: [\"rename\", \"a b\"] }");
  EXPECT_EQ(debug(Attribute{"twk", {"default", "'x'"}}),
            "Attribute { name: \"twk\", tokens: [\"default\", \"'x'\"] }");
  // Seven characters go in and thirteen come out: a backslash form for the quote, the backslash,
  // the newline and the tab, plus the two outer quotes.
  EXPECT_EQ(debug_str("a\"b\\c\n\t"), "\"a\\\"b\\\\c\\n\\t\"");
}

TEST(ModelDebug, FieldStructAndGenerics) {
  Field f;
  f.attributes = {Attribute{"twk", {"skip"}}};
  f.ty = named("u8");
  EXPECT_EQ(debug(f), with_u8("Field { attributes: [Attribute { name: \"twk\", tokens: "
                              "[\"skip\"] }], vis: Public, field_name: None, ty: @ }"));

  Generic konst;
  konst.kind = Generic::Kind::ConstGeneric;
  konst.name = "N";
  konst.const_type = named("u8");
  konst.const_default = ConstValType{ConstValType::Kind::Value, 3, {}};
  Generic ty;
  ty.kind = Generic::Kind::Generic;
  ty.name = "T";
  ty.bounds = {named("u8")};
  Generic ty_default = ty;
  ty_default.type_default = named("u8");
  Generic life;
  // A lifetime's bounds sit in `lifetime_bounds`, apart from the type bounds of the other kinds,
  // yet both print under the label `bounds`.
  life.kind = Generic::Kind::Lifetime;
  life.name = "a";
  life.lifetime_bounds = {Lifetime{"b"}};
  // For this kind `name` holds the whole bounded type as text, here `Vec<T>`, not just a
  // parameter's name.
  Generic where;
  where.kind = Generic::Kind::WhereBounded;
  where.name = "Vec<T>";
  where.bounds = {named("u8")};
  struct Case {
    Generic generic;
    const char* debug;
  } cases[] = {
      {konst, "ConstGeneric { name: \"N\", _type: @, default: Some(Value(3)) }"},
      {ty, "Generic { name: \"T\", default: None, bounds: [@] }"},
      {ty_default, "Generic { name: \"T\", default: Some(@), bounds: [@] }"},
      {life, "Lifetime { name: \"a\", bounds: [Lifetime { ident: \"b\" }] }"},
      {where, "WhereBounded { name: \"Vec<T>\", bounds: [@] }"},
  };
  for (const Case& c : cases) EXPECT_EQ(debug(c.generic), with_u8(c.debug));

  Struct s;
  s.name = "S";
  s.attributes = {Attribute{"twk", {"transparent"}}};
  s.generics = {life};
  EXPECT_EQ(debug(s),
            "Struct { name: Some(\"S\"), named: false, fields: [], attributes: "
            "[Attribute { name: \"twk\", tokens: [\"transparent\"] }], generics: "
            "[Lifetime { name: \"a\", bounds: [Lifetime { ident: \"b\" }] }] }");
}

TEST(ModelDebug, CopiesAreDeep) {
  Type outer = named("Vec");
  outer.as_other = named("u8");
  Type copy = outer;
  copy.as_other->ident.path = "u16";
  EXPECT_EQ(outer.as_other->ident.path, "u8");
}

// Copies share their parts until one changes them: reading never copies,
// and a change goes to the copy it was made through only.
TEST(Model, SharedPartsCopyOnChange) {
  Type vec = named("Vec");
  vec.wraps = Vec<Type>{named("u8")};
  vec.as_other = named("X");
  const Type copy = vec;
  // Both sides are read through const, since non-const access may split a shared part off and the
  // addresses would then differ.
  EXPECT_EQ(copy.wraps->data(), std::as_const(vec).wraps->data());
  EXPECT_EQ(copy.as_other.get(), std::as_const(vec).as_other.get());

  // Changes an element, then the length, then the boxed type; `copy` must show none of the three.
  vec.wraps->edit()[0].ident.path = "u16";
  vec.wraps->push_back(named("u32"));
  vec.as_other->ident.path = "Y";
  EXPECT_EQ(copy.full(), "Vec<u8>");
  EXPECT_EQ(copy.as_other->full(), "X");
  EXPECT_EQ(vec.full(), "Vec<u16,u32>");
  EXPECT_EQ(vec.as_other->full(), "Y");

  // A list reads as the vector it holds; an empty one as an empty vector.
  TypeList empty;
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(static_cast<const Vec<Type>&>(empty).size(), 0u);
  TypeList two{named("a"), named("b")};
  EXPECT_EQ(two.size(), 2u);
  EXPECT_EQ(two.front().full(), "a");
  EXPECT_EQ(two.back().full(), "b");
  EXPECT_EQ(two[1].full(), "b");
  std::string all;
  for (const Type& t : two) all += t.full();
  EXPECT_EQ(all, "ab");
  Box<Type> box;
  EXPECT_FALSE(box);
  box = named("a");
  Box<Type> other = box;
  // Resetting one holder drops only its own share; `other` still reaches the value.
  box.reset();
  EXPECT_FALSE(box);
  EXPECT_EQ(other->full(), "a");
}

// Forms older models could not hold print only when present, so every other
// type keeps its text.
TEST(ModelDebug, LaterForms) {
  Type r = named("u8");
  r.ref_type = Opt<Lifetime>(Lifetime{"a"});
  r.ref_mut = true;
  EXPECT_EQ(debug(r),
            "Type { ident: Named { path: \"u8\" }, wraps: None, ref_type: Some(Some(Lifetime { "
            "ident: \"a\" })), as_other: None, ref_mut: true }");
  // `for_lifetimes` prints before `maybe`, whatever order they were set in.
  Type bound = named("Sized");
  bound.maybe = true;
  bound.for_lifetimes = {Lifetime{"a"}, Lifetime{"b"}};
  EXPECT_EQ(debug(bound),
            "Type { ident: Named { path: \"Sized\" }, wraps: None, ref_type: None, as_other: None, "
            "for_lifetimes: [Lifetime { ident: \"a\" }, Lifetime { ident: \"b\" }], maybe: true }");
  Field v;
  v.field_name = "A";
  // The discriminant is kept as source text, so it prints as `1 << 2` and not as 4.
  v.discriminant = "1 << 2";
  EXPECT_EQ(debug(v),
            "Field { attributes: [], vis: Public, field_name: Some(\"A\"), ty: Type { ident: None, "
            "wraps: None, ref_type: None, as_other: None }, discriminant: Some(\"1 << 2\") }");
}

// A shared part prints once for each place that holds it, so the text of
// n nested tuples has 2^n parts; it stops at a bound instead.
TEST(ModelDebug, TextOfDeepNestingIsBounded) {
  Type t = named("u8");
  // Each round holds the previous type twice, in the tuple's contents and again in `wraps`, so
  // three rounds already print the innermost type 8 times. Sixty rounds can be built only because
  // the copies share their parts.
  for (int i = 0; i < 60; ++i) {
    Type tuple;
    tuple.ident.kind = Category::Kind::Tuple;
    tuple.ident.contents = {t, named("u8")};
    tuple.wraps = tuple.ident.contents;
    t = std::move(tuple);
  }
  std::string text = debug(t);
  // The limit is 17,825,792 bytes, an upper bound rather than the exact length of the cut.
  EXPECT_LT(text.size(), std::size_t{17} << 20);
  // The mark ends the text: no closing brackets follow the cut.
  EXPECT_EQ(text.substr(text.size() - 4), " ...");
  // Small types are whole.
  EXPECT_EQ(debug(named("u8")), kU8);
}

TEST(Data, Accessors) {
  Data s;
  s.kind = Data::Kind::Struct;
  s.struct_.attributes = {Attribute{"twk", {"proxy", "P"}}};
  // Checked before the name is set: a struct without one gives an empty string, not a panic.
  EXPECT_EQ(s.name(), "");
  s.struct_.name = "S";
  EXPECT_EQ(s.name(), "S");
  EXPECT_EQ(s.attributes().size(), 1u);

  Data e;
  e.kind = Data::Kind::Enum;
  e.enum_.name = "E";
  EXPECT_EQ(e.name(), "E");
  EXPECT_TRUE(e.attributes().empty());

  Data u;
  u.kind = Data::Kind::Union;
  // A union has neither accessor; both panic instead of returning something empty.
  EXPECT_EQ(test::panic_message([&] { u.name(); }), "not implemented");
  EXPECT_EQ(test::panic_message([&] { u.attributes(); }), "not implemented");
}

}  // namespace
}  // namespace twk
