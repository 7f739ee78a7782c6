// The item parser: the accepted declarations and what they become, and every
// message a malformed declaration stops with.
#include "parse/item.h"

#include <gtest/gtest.h>

#include <string>

#include "shared/bounds.h"
#include "tests/parse_support.h"
#include "token/containers.h"

namespace twk {
namespace {

using test::generics_shape;
using test::lex_ok;
using test::panic_message;
using test::shape;

std::string attrs_text(const Vec<Attribute>& attrs) {
  std::string out;
  for (const Attribute& a : attrs) {
    out += "#[";
    for (std::size_t i = 0; i < a.tokens.size(); ++i) out += (i ? " " : "") + a.tokens[i];
    out += "] ";
  }
  return out;
}

std::string fields_text(const Vec<Field>& fields) {
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const Field& f = fields[i];
    out += (i ? ", " : "") + attrs_text(f.attributes);
    if (f.field_name) out += *f.field_name + ": ";
    out += shape(f.ty);
  }
  return out;
}

// One line for a whole declaration:
//   struct S named {a: Named(u32)} #[skip] <Generic T:>
std::string model(const std::string& decl) {
  Data d = parse_data(lex_ok(decl));
  std::string out;
  if (d.kind == Data::Kind::Struct) {
    const Struct& s = d.struct_;
    out = "struct " + s.name.value_or("?") + (s.named ? " named {" : " unnamed (") +
          fields_text(s.fields) + (s.named ? "}" : ")");
  } else {
    out = "enum " + d.enum_.name + " {" + fields_text(d.enum_.variants) + "}";
  }
  if (!d.attributes().empty()) out += " " + attrs_text(d.attributes());
  const Vec<Generic>& g = d.kind == Data::Kind::Struct ? d.struct_.generics : d.enum_.generics;
  if (!g.empty()) out += " <" + generics_shape(g) + ">";
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

TEST(Item, AcceptedDeclarations) {
  const struct {
    const char* decl;
    const char* model;
  } cases[] = {
      {"pub struct S { a: u32 }", "struct S named {a: Named(u32)}"},
      {"struct S(u32);", "struct S unnamed (Named(u32))"},
      {"struct S;", "struct S unnamed ()"},
      {"struct S {}", "struct S named {}"},
      {"struct S<T> where T: Clone;", "struct S unnamed () <Generic T: Clone>"},
      {"struct S(&'static str, ::std::string::String);",
       "struct S unnamed (&'static Named(str), Named(::std::string::String))"},
      {"struct S { pub(crate) a: u32, pub b: u8 }", "struct S named {a: Named(u32), b: Named(u8)}"},
      {"struct S { a: u32 b: u32 }", "struct S named {a: Named(u32), b: Named(u32)}"},
      {"struct S { r#type: u8 }", "struct S named {r#type: Named(u8)}"},
      // Attributes: only #[twk(...)] is kept, on the container, fields and variants.
      {"/// Doc\n#[derive(Debug)] #[twk(transparent)] struct S(#[doc = \"x\"] u8);",
       "struct S unnamed (Named(u8)) #[transparent]"},
      {R"(struct S { #[twk(rename = "x")] #[twk(skip)] a: u8 })",
       "struct S named {#[rename x] #[skip] a: Named(u8)}"},
      {R"(#[twk(rename = "x", skip)] #[twk(a = "1" b = "2")] #[twk(rename "y")] struct S;)",
       "struct S unnamed () #[rename x] #[skip] #[a 1 b 2] #[rename y]"},
      {R"(#[twk(rename = "a b", default = 'x', default = "-1", c = r"\")] struct S;)",
       R"(struct S unnamed () #[rename a b] #[default 'x'] #[default -1] #[c r"\"])"},
      {R"(#[twk(rename = "a\"b")] struct S;)", R"(struct S unnamed () #[rename a\"b])"},
      // Enums: unit, tuple and braced variants.
      {"enum E { A, B(u32), C { x: u32 } }",
       "enum E {A: None, B: Tuple(Named(u32))<Named(u32)>, C: Struct{x: Named(u32)}<Named(u32)>}"},
      {"enum E { A }", "enum E {A: None}"},
      {"enum E { A, }", "enum E {A: None}"},
      {"enum E { A,, B }", "enum E {A: None, B: None}"},
      {"enum E { A(u8); B }", "enum E {A: Tuple(Named(u8))<Named(u8)>, B: None}"},
      {R"(#[twk(proxy = "P")] pub enum E { #[twk(rename = "a")] #[doc = "d"] A })",
       "enum E {#[rename a] A: None} #[proxy P]"},
      {"enum E<'a, T> where T: 'a { A(&'a T) }",
       "enum E {A: Tuple(&'a Named(T))<&'a Named(T)>} <Lifetime a: | Generic T: 'a>"},
  };
  for (const auto& c : cases) EXPECT_EQ(model(c.decl), c.model) << c.decl;
}

TEST(Item, FieldsArePublicAndVariantsNamed) {
  Data d = parse_data(lex_ok("struct S { pub(crate) a: u8, b: u8 }"));
  for (const Field& f : d.struct_.fields) EXPECT_EQ(f.vis, Visibility::Public);
  Data t = parse_data(lex_ok("struct S(pub(crate) u8, u8);"));
  for (const Field& f : t.struct_.fields) {
    EXPECT_EQ(f.vis, Visibility::Public);
    EXPECT_FALSE(f.field_name);
  }
  // A braced variant's block has no name, attributes or generics.
  Data e = parse_data(lex_ok("enum E<T> { C { x: T } }"));
  const Struct& block = *e.enum_.variants[0].ty.ident.struct_contents;
  EXPECT_FALSE(block.name);
  EXPECT_TRUE(block.named);
  EXPECT_TRUE(block.attributes.empty());
  EXPECT_TRUE(block.generics.empty());
  EXPECT_EQ(e.name(), "E");
}

TEST(Item, UnitVariantIsTheSameWithOrWithoutComma) {
  Data a = parse_data(lex_ok("enum E { A, B }"));
  Data b = parse_data(lex_ok("enum E { A, B, }"));
  EXPECT_EQ(debug(a.enum_.variants[1]), debug(b.enum_.variants[1]));
  EXPECT_EQ(debug(a.enum_.variants[1].ty),
            "Type { ident: None, wraps: None, ref_type: None, as_other: None }");
}

TokenTree punct(char ch, Spacing s = Spacing::Alone) { return TokenTree::punct(ch, s); }

TEST(Item, FailureMessages) {
  const std::string assert_eq = "assertion `left == right` failed\n  left: ";
  const std::string unwrap = "called `Option::unwrap()` on a `None` value";
  const struct {
    const char* decl;
    std::string message;
  } cases[] = {
      // Attributes and the declaration itself.
      {"# struct S;", "Expecting attribute body"},
      {"#[twk] struct S;", "Expecting attribute body"},
      {R"(#[twk = "x"] struct S;)", "Expecting attribute body"},
      {R"(#["x"] struct S;)", "Attributes should start with a name"},
      {"#[twk()] struct S;", "Expecting attribute name"},
      {"#[twk(skip,)] struct S;", "Expecting attribute name"},
      {R"(#[twk("x")] struct S;)", "Expecting attribute name"},
      {"#[twk(default = -1)] struct S;", "Expecting argument value"},
      {"#[twk(rename = x)] struct S;", "Expecting argument value"},
      {"#[doc = \"x\"] 1", "Not an ident"},
      {"", "Not an ident"},
      {"pub(crate) struct S;", "pub(whatever) is not supported yet"},
      {"type S = u8;", "Unexpected keyword: type"},
      {"union U { a: u32 }", "not implemented: Unions are not supported"},
      {"struct S [u8];", "Struct with unsupported delimiter"},
      {"struct S(u8)", "Expected ; on the end of tuple struct"},
      {"struct S<T>(T) where T: Clone;", "Expected ; on the end of tuple struct"},
      {"struct S { 1: u8 }", "Field name expected"},
      {"struct S { a u8 }", "Delimeter after field name expected"},
      {"struct S { a: , }", "Expected field type"},
      {"struct S(,);", "Expected field type"},
      // A literal where a tuple field's type belongs consumes nothing.
      {"struct S(1);", "Expected field type"},
      {"enum { A }", "Unnamed enums are not supported"},
      {"enum E { A = 1, B }", "Unnamed variants are not supported"},
      {"enum E", unwrap},
      {"struct S {} ;",
       "Unexpected data after end of the struct: Some(" + tree_debug(punct(';')) + ")"},
      {"struct S; struct T;", "Unexpected data after end of the struct: Some(" +
                                  tree_debug(TokenTree::ident("struct")) + ")"},
      // Paths, references and generic arguments.
      {"struct S(Vec::<u8>);", "Expecting next path part after ::"},
      {"struct S(<,>);", "Need a base type before 'as'"},
      {"struct S(<[T] as Tr>::N);", "need a named type here"},
      {"struct S(<T as Tr;>::N);", assert_eq + "Some(\">\")\n right: None"},
      {"struct S(<T<A> as Tr>::N);", assert_eq + "Some(\">\")\n right: None"},
      {"struct S(<T as Tr> N);", assert_eq + "(Some(\":\"), Some(\":\"))\n right: (None, None)"},
      {"struct S(<T as Tr>:N);",
       assert_eq + "(Some(\":\"), Some(\":\"))\n right: (Some(\":\"), None)"},
      {"struct S(<T as Tr>::,);", "Must be an associated type name after the trait"},
      {"struct S(<T>::N);", "Must be an as_other for an associated type"},
      {"struct S(Vec<,>);", "Expecting at least one generic argument"},
      {"struct S(Vec<u8,,>);", "Expecting generic argument after comma"},
      {"struct S(C<Item = X, Y>);", "Expecting closing generic bracket"},
      {"struct S(Vec<u8);", "Expecting closing generic bracket"},
      {"struct S(T as ,);", "Missing type after \"as\""},
      {"struct S(C<Item = ,>);", "Missing type after \"as\""},
      // Arrays, tuples, function types and trait objects.
      {"struct S([,]);", "Must be type after array declaration"},
      {"struct S([u8;]);", unwrap},
      {"struct S([u8; ,]);", unwrap},
      {"struct S(fn);", "Missing args group"},
      {"struct S(fn(,));", "Missing args"},
      {"struct S(Fn(,));", "Missing args"},
      {"struct S(fn() -> ,);", "Missing return type"},
      {"struct S(Box<dyn ,>);", "impl must be followed by trait"},
      {"struct S(Box<impl A + ,>);", "impl must be followed by trait"},
      // Generics and where clauses.
      {"struct S<T: ?Sized>;", "Need closing generic bracket"},
      {"struct S<const N: usize = -1>;", "Need closing generic bracket"},
      {"struct S<const N: usize, N>;", "mismatched generic types"},
      {"struct S<const N: usize, const N: usize>;", "mismatched generic types"},
      {"struct S<T> where 'x: 'y {}",
       "not implemented: Shouldn't have unused lifetime or const generic in where bound: x"},
      {"struct S<?T>;",
       "not implemented: unexpected character: Some(" + tree_debug(punct('?')) + ")"},
      {"struct S<T,, U>;",
       "not implemented: unexpected character: Some(" + tree_debug(punct(',')) + ")"},
      {"struct S<1>;", "not implemented: should not be literals here"},
      {"struct S<T = ,>;", "Must be a default after eq sign"},
      {"struct S<const", "Missing generic parameter after 'const'"},
      {"struct S<const N = 3>;",
       "assertion `left == right` failed: Colon should follow const generic typename\n"
       "  left: \"=\"\n right: \":\""},
      {"struct S<const N", unwrap},
      {"struct S<const N: ,>;", "Missing const generic type after 'colon'"},
      {"struct S<const N: usize =", "default should follow equal for const generic"},
      {"struct S<const N: usize = ,>;", "must have either a value or other const as default"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(panic_message([&] { parse_data(lex_ok(c.decl)); }), c.message) << c.decl;
  }
}

// Streams the lexer cannot produce: a lone apostrophe in type position, and a
// field type that a declarative macro wrapped in an invisible group.
TEST(Item, FailureMessagesOfHandBuiltStreams) {
  auto decl = [](Vec<TokenTree> field_type) {
    return TokenStream({TokenTree::ident("struct"), TokenTree::ident("S"),
                        TokenTree::group(Delimiter::Parenthesis, TokenStream(field_type)),
                        punct(';')});
  };
  EXPECT_EQ(panic_message([&] {
              parse_data(decl({punct('\'', Spacing::Joint), punct(',')}));
            }),
            "Need lifetime name");
  EXPECT_EQ(panic_message([&] {
              parse_data(decl({punct('&'), punct('\'', Spacing::Joint), TokenTree::literal("1")}));
            }),
            "must be an identifier after a single quote");
  TokenTree u8 = TokenTree::ident("u8");
  EXPECT_EQ(panic_message(
                [&] { parse_data(decl({TokenTree::group(Delimiter::None, TokenStream({u8}))})); }),
            "not implemented: Unexpected token: Some(" + tree_debug(u8) + ")");
}

// The declaration a maintainer would try first: every kind of generic and
// every compound type form, rendered as impl headers and generators see them.
TEST(Item, MixedEnumRendersConsistently) {
  Data d = parse_data(
      lex_ok("enum E<'a, T: Clone = u8, const N: usize = 3> where T: Debug, Vec<T>: Send "
             "{ A, B(&'a [T; N], fn(u8) -> u16), C { x: Option<Box<dyn Fn(T) -> T + Send>> } }"));
  ASSERT_EQ(d.kind, Data::Kind::Enum);
  const Enum& e = d.enum_;
  EXPECT_EQ(
      generics_shape(e.generics),
      "Lifetime a: | Generic T: Clone + Debug = u8 | Const N: usize = 3 | Where Vec<T>: Send");

  ASSERT_EQ(e.variants.size(), 3u);
  EXPECT_EQ(e.variants[0].ty.ident.kind, Category::Kind::None);
  const Type& b = e.variants[1].ty;
  ASSERT_EQ(b.ident.kind, Category::Kind::Tuple);
  ASSERT_EQ(b.ident.contents.size(), 2u);
  EXPECT_EQ(b.full(), "(&'a [T;N], fn(u8) -> u16)");
  EXPECT_EQ(b.ident.contents[0].full(), "&'a [T;N]");
  EXPECT_EQ(b.ident.contents[0].base(), "&'a [T;N]");
  EXPECT_EQ(b.ident.contents[1].full(), "fn(u8) -> u16");
  const Type& c = e.variants[2].ty;
  ASSERT_EQ(c.ident.kind, Category::Kind::AnonymousStruct);
  const Type& x = c.ident.struct_contents->fields[0].ty;
  EXPECT_EQ(x.full(), "Option<Box<dyn Fn(T) -> T + Send>>");
  EXPECT_EQ(x.base(), "Option");
  EXPECT_EQ(c.full(), "{\n\tx: Option<Box<dyn Fn(T) -> T + Send>>\n}\n");

  const Vec<std::string> ser{"tarnwick::SerJson"};
  const char* const bounded[] = {"'a:", "T: Clone + Debug + tarnwick::SerJson", "const N: usize",
                                 "Vec<T>: Send + tarnwick::SerJson"};
  const char* const idents[] = {"'a", "T", "N", "Vec<T>"};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(e.generics[i].full_with_const(ser), bounded[i]);
    EXPECT_EQ(e.generics[i].ident_only(), idents[i]);
  }
  ImplBounds h = bounds_strings(e.generics, "SerJson");
  EXPECT_EQ(h.bounded, "<'a:, T: Clone + Debug + tarnwick::SerJson, const N: usize, >");
  EXPECT_EQ(h.args, "<'a, T, N, >");
  EXPECT_EQ(h.where_clause, "where Vec<T>: Send, ");
}

}  // namespace
}  // namespace twk
