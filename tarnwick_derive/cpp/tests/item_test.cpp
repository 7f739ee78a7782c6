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

// Writes `#[rename x]` from the tokens `rename` and `x`; the `twk` wrapper is gone by then. The
// space after the bracket parts an attribute from the field it precedes, and model_of trims it
// when nothing follows.
std::string attrs_text(const Vec<Attribute>& attrs) {
  std::string out;
  for (const Attribute& a : attrs) {
    out += "#[";
    for (std::size_t i = 0; i < a.tokens.size(); ++i) out += (i ? " " : "") + a.tokens[i];
    out += "] ";
  }
  return out;
}

// Serves both struct fields and enum variants, as the model holds both as Field: a variant's
// payload is its type, so `B(u32)` prints as `B: Tuple(Named(u32))<Named(u32)>` and a unit variant
// as `A: None`.
std::string fields_text(const Vec<Field>& fields) {
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const Field& f = fields[i];
    out += (i ? ", " : "") + attrs_text(f.attributes);
    // Tuple fields have no name and print as their type alone.
    if (f.field_name) out += *f.field_name + ": ";
    out += shape(f.ty);
    // Set for variants with an explicit value, as `Low = 1`; the text is the printed tokens, hence
    // `- 1` for a written `-1`.
    if (f.discriminant) out += " = " + *f.discriminant;
  }
  return out;
}

// One line for a whole declaration:
//   struct S named {a: Named(u32)} #[skip] <Generic T:>
std::string model_of(const TokenStream& decl) {
  Data d = parse_data(decl);
  std::string out;
  if (d.kind == Data::Kind::Struct) {
    const Struct& s = d.struct_;
    // `named` tells braces from the other forms: `struct S {}` gives `named {}`, while `struct S;`
    // and a tuple struct share `unnamed (...)`, the unit struct with nothing inside.
    out = "struct " + s.name.value_or("?") + (s.named ? " named {" : " unnamed (") +
          fields_text(s.fields) + (s.named ? "}" : ")");
  } else {
    out = "enum " + d.enum_.name + " {" + fields_text(d.enum_.variants) + "}";
  }
  // attrs_text leaves a space at its end and the generics add one before `<`, so a declaration
  // with both parts shows two spaces between them; with attributes last, the loop below drops the
  // trailing one.
  if (!d.attributes().empty()) out += " " + attrs_text(d.attributes());
  // Data carries a struct and an enum side by side, and `kind` says which of them was filled, so
  // it has to be asked before reading either.
  const Vec<Generic>& g = d.kind == Data::Kind::Struct ? d.struct_.generics : d.enum_.generics;
  if (!g.empty()) out += " <" + generics_shape(g) + ">";
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string model(const std::string& decl) { return model_of(lex_ok(decl)); }

// A row compares the complete printed model, so a token the parser drops, such as `pub(crate)`, a
// doc comment or `#[derive(Debug)]`, shows by its absence. Separators are read leniently: fields
// may lack the comma between them, and a variant list accepts `A,, B` and a `;`. Where-clause
// bounds land in the entries of the parameters they name.
TEST(Item, AcceptedDeclarations) {
  // In the discriminant rows a `<` can mean two things. In `f::<X, Y>(1, 2)` it opens generic
  // arguments and both commas belong to the value, whereas in `D = X < Y, E` it is a comparison,
  // so the comma ends the value and `E` is the next variant.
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
      // A raw string's value is its text, escaped as a plain string writes it.
      {R"(#[twk(rename = "a b", default = 'x', default = "-1", c = r"\")] struct S;)",
       R"(struct S unnamed () #[rename a b] #[default 'x'] #[default -1] #[c \\])"},
      {R"(#[twk(rename = "a\"b")] struct S;)", R"(struct S unnamed () #[rename a\"b])"},
      {R"--(#[twk(rename = r#"a"b"#)] struct S;)--", R"(struct S unnamed () #[rename a\"b])"},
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
      // Restricted visibility, on the container and on fields.
      {"pub(crate) struct S { a: u8 }", "struct S named {a: Named(u8)}"},
      {"pub(super) struct S(pub(super) u8);", "struct S unnamed (Named(u8))"},
      {"pub(in crate::a) enum E { A }", "enum E {A: None}"},
      {"pub(self) struct S { pub(in super::b) a: u8, pub(self) b: u8 }",
       "struct S named {a: Named(u8), b: Named(u8)}"},
      // Explicit discriminants, kept as the printer writes their tokens; a
      // comma inside generic arguments or a group is part of the expression.
      {"enum Level { Low = 1, High = 10 }", "enum Level {Low: None = 1, High: None = 10}"},
      {"enum E { A = 1 << 2, B = -1, C = CONST + 1, D }",
       "enum E {A: None = 1 << 2, B: None = - 1, C: None = CONST + 1, D: None}"},
      {"enum E { A = f::<X, Y>(1, 2), B = <u8 as Tr<X, Y>>::V, C = 1 << 2 >> 1, D = X < Y, E }",
       "enum E {A: None = f ::< X , Y > (1 , 2), B: None = < u8 as Tr < X , Y >>:: V, C: None = "
       "1 << 2 >> 1, D: None = X < Y, E: None}"},
      {"enum E { A = if X < Y { 1 } else { 2 }, B = size_of::<fn(u8) -> u8>() as isize, }",
       "enum E {A: None = if X < Y {1} else {2}, B: None = size_of ::< fn (u8) -> u8 > () as "
       "isize}"},
      {"#[repr(u8)] enum E { A(u8) = 1, B { x: u8 } = 2 }",
       "enum E {A: Tuple(Named(u8))<Named(u8)> = 1, B: Struct{x: Named(u8)}<Named(u8)> = 2}"},
      // Lifetime bounds and `?Sized` among the parameters and in where clauses.
      {"struct Two<'a, 'b: 'a, T: 'a + ?Sized> { x: &'a T, y: &'b u8 }",
       "struct Two named {x: &'a Named(T), y: &'b Named(u8)} <Lifetime a: | Lifetime b: 'a | "
       "Generic T: 'a + ?Sized>"},
      {"struct S<'a, T: ?Sized + 'a>(&'a T);",
       "struct S unnamed (&'a Named(T)) <Lifetime a: | Generic T: ?Sized + 'a>"},
      {"struct S<'a, 'b, T> where 'b: 'a, T: 'b { x: &'a T }",
       "struct S named {x: &'a Named(T)} <Lifetime a: | Lifetime b: 'a | Generic T: 'b>"},
      // Higher-ranked bounds, on a where-clause subject and inside a bound.
      {"struct S<T> where for<'a> &'a T: Debug { x: T }",
       "struct S named {x: Named(T)} <Generic T: | Where for<'a> &'a T: Debug>"},
      {"struct S<T: for<'a> Fn(&'a u8)>(T);",
       "struct S unnamed (Named(T)) <Generic T: for<'a> Fn(&'a u8)>"},
      // Predicates on Self, with and without a parameter list.
      {"struct S where Self: Sized { x: u8 }", "struct S named {x: Named(u8)} <Where Self: Sized>"},
      {"struct S where Self: Sized;", "struct S unnamed () <Where Self: Sized>"},
      {"struct S<T> where Self: Send + Sized, T: Copy { x: T }",
       "struct S named {x: Named(T)} <Generic T: Copy | Where Self: Send + Sized>"},
      // Mutable references.
      {"struct S<'a, T> { a: &'a mut T, b: &mut [u8] }",
       "struct S named {a: &'a mut Named(T), b: & mut Array(Named(u8))<Named(u8)>} <Lifetime a: "
       "| Generic T:>"},
      // A tuple struct's where clause follows its fields.
      {"struct S<T>(T) where T: Copy;", "struct S unnamed (Named(T)) <Generic T: Copy>"},
      {"struct S<T, U>(T, U) where T: Copy, U: Clone,;",
       "struct S unnamed (Named(T), Named(U)) <Generic T: Copy | Generic U: Clone>"},
  };
  for (const auto& c : cases) EXPECT_EQ(model(c.decl), c.model) << c.decl;
}

// What a declarative macro hands over: its `$t:ty` and `$v:vis` fragments
// arrive as invisible groups, a private `$v` as an empty one.
TEST(Item, MacroFragmentsReadAsWhatTheyHold) {
  // `$0` and `$1` in `decl` stand for the entry of `fragments` with that index, put in as an
  // invisible group. Entries may hold such marks too: with the fragments `$2`, `$3`, `pub`, `u8`
  // the field's `$0` leads to `$2` and so to `pub`, two groups deep.
  const struct {
    const char* decl;
    Vec<std::string> fragments;
    const char* model;
  } cases[] = {
      {"struct S { $0 a: $1, $2 b: $3 }",
       {"pub", "Vec<u8>", "", "&'a str"},
       "struct S named {a: Named(Vec)<Named(u8)>, b: &'a Named(str)}"},
      {"struct S($0 $1, $2 $3);",
       {"pub(crate)", "u8", "", "Option<String>"},
       "struct S unnamed (Named(u8), Named(Option)<Named(String)>)"},
      {"$0 struct S { a: Vec<$1>, b: &'a mut $2, c: [$1; 2] }",
       {"pub(crate)", "u8", "[u8]"},
       "struct S named {a: Named(Vec)<Named(u8)>, b: &'a mut Array(Named(u8))<Named(u8)>, c: "
       "Array(Named(u8); 2)<Named(u8)>}"},
      // A fragment passed on by a second macro is wrapped twice.
      {"struct S { $0 a: $1 }", {"$2", "$3", "pub", "u8"}, "struct S named {a: Named(u8)}"},
      {"enum E { A($0), B { x: $1 } }",
       {"u8", "[u8; 2]"},
       "enum E {A: Tuple(Named(u8))<Named(u8)>, B: Struct{x: Array(Named(u8); 2)<Named(u8)>}"
       "<Array(Named(u8); 2)<Named(u8)>>}"},
      // `#[$m]` with a `$m:meta` fragment, and a `$l:literal` value.
      {"#[$0] #[doc = $1] struct S(#[twk(rename = $1)] u8);",
       {"twk(transparent)", "\"k\""},
       "struct S unnamed (#[rename k] Named(u8)) #[transparent]"},
      {"#[$0] enum E { A = $1 }", {"derive(Debug)", "1 + 2"}, "enum E {A: None = 1 + 2}"},
      // A fragment that names a parameter bounds that parameter.
      {"struct S<T: $0> where $1: Clone, $2: Copy { a: T }",
       {"Default", "T", "Vec<T>"},
       "struct S named {a: Named(T)} <Generic T: Default + Clone | Where Vec<T>: Copy>"},
  };
  for (const auto& c : cases) {
    // The expected text has no trace of the groups: it is what the same declaration written by
    // hand would give.
    EXPECT_EQ(model_of(test::with_fragments(c.decl, c.fragments)), c.model) << c.decl;
  }
}

// The written visibility is read past and not recorded: `pub(crate)` and none at all both come out
// as Public, so code that uses the model cannot tell a private field by `vis`.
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
  // A braced variant has its block behind a pointer in the category of its type; the dereference
  // relies on that pointer being set, which the written `C { x: T }` brings about.
  const Struct& block = *e.enum_.variants[0].ty.ident.struct_contents;
  EXPECT_FALSE(block.name);
  EXPECT_TRUE(block.named);
  EXPECT_TRUE(block.attributes.empty());
  // The `T` belongs to the enum, and the block's own list stays empty although a field uses it.
  EXPECT_TRUE(block.generics.empty());
  EXPECT_EQ(e.name(), "E");
}

TEST(Item, UnitVariantIsTheSameWithOrWithoutComma) {
  // `B` is last in both texts, ended once by the closing brace and once by a comma.
  Data a = parse_data(lex_ok("enum E { A, B }"));
  Data b = parse_data(lex_ok("enum E { A, B, }"));
  // debug() prints the whole field, so a difference in a part that model_of leaves out would show
  // too.
  EXPECT_EQ(debug(a.enum_.variants[1]), debug(b.enum_.variants[1]));
  EXPECT_EQ(debug(a.enum_.variants[1].ty),
            "Type { ident: None, wraps: None, ref_type: None, as_other: None }");
}

// Alone suits a character with no punctuation right after it, such as the second comma of `<T,,
// U>`, which is the one reported there. The apostrophe of a lifetime needs Joint, which the
// hand-built streams pass.
TokenTree punct(char ch, Spacing s = Spacing::Alone) { return TokenTree::punct(ch, s); }

// Parsing stops at the first problem, so a row holds one fault and the text of its panic.
// Different inputs can share a text: `Not an ident` answers an empty input as well as a literal,
// and the bare unwrap message answers `enum E` without a body as well as `[u8;]` without a length.
TEST(Item, FailureMessages) {
  // This text and the next are what Rust's own assert_eq! and unwrap() print. The rows add the two
  // compared values, such as `(Some(":"), None)` on the right when one colon of a `::` is missing.
  const std::string assert_eq = "assertion `left == right` failed\n  left: ";
  const std::string unwrap = "called `Option::unwrap()` on a `None` value";
  const struct {
    const char* decl;
    // Owned and not a literal, as rows join the shared prefixes or a printed token into it.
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
      {"pub(crate) 1", "Not an ident"},
      {"pub(in a) #[x] struct S;", "Not an ident"},
      {"type S = u8;", "Unexpected keyword: type"},
      {"union U { a: u32 }", "not implemented: Unions are not supported"},
      {"struct S [u8];", "Struct with unsupported delimiter"},
      {"struct S(u8)", "Expected ; on the end of tuple struct"},
      {"struct S<T>(T) where T: Clone", "Expected ; on the end of tuple struct"},
      {"struct S<T>(T) where T: Clone {}", "Expected ; on the end of tuple struct"},
      {"struct S { 1: u8 }", "Field name expected"},
      {"struct S { a u8 }", "Delimeter after field name expected"},
      {"struct S { a: , }", "Expected field type"},
      {"struct S(,);", "Expected field type"},
      // A literal where a tuple field's type belongs consumes nothing.
      {"struct S(1);", "Expected field type"},
      {"enum { A }", "Unnamed enums are not supported"},
      {"enum E { A, = 1 }", "Unnamed variants are not supported"},
      {"enum E { A = , B }", "Expected a discriminant after ="},
      {"enum E { A = }", "Expected a discriminant after ="},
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
      {"struct S<T: ?>;", "Missing trait after ?"},
      {"struct S<T: ?, U>;", "Missing trait after ?"},
      {"struct S<T> where T: 'a + ?, {}", "Missing trait after ?"},
      {"struct S<T: for<'a Fn()>;", "Expecting closing bracket of for<...>"},
      {"struct S<T: for<'a, T> Fn()>;", "Expecting closing bracket of for<...>"},
      {"struct S<T> where for<'a> , {}", "Missing type after for<...>"},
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
    // The parsed value is dropped, as the panic is what counts. A declaration that parses after
    // all gives `<no panic>`, which no row expects, so it fails here.
    EXPECT_EQ(panic_message([&] { parse_data(lex_ok(c.decl)); }), c.message) << c.decl;
  }
}

// Streams the lexer cannot produce: a lone apostrophe in type position, and a
// field type that a declarative macro wrapped in an invisible group.
TEST(Item, FailureMessagesOfHandBuiltStreams) {
  // Builds `struct S(...);` around the given tokens. Outside the parentheses the declaration is
  // well formed, semicolon included, so the panic has to come from the field's type.
  auto decl = [](Vec<TokenTree> field_type) {
    return TokenStream({TokenTree::ident("struct"), TokenTree::ident("S"),
                        TokenTree::group(Delimiter::Parenthesis, TokenStream(field_type)),
                        punct(';')});
  };
  EXPECT_EQ(panic_message([&] {
              parse_data(decl({punct('\'', Spacing::Joint), punct(',')}));
            }),
            "Need lifetime name");
  // After `&` a lifetime has a message of its own: the token behind the apostrophe is the literal
  // `1`, where a name is needed.
  EXPECT_EQ(panic_message([&] {
              parse_data(decl({punct('&'), punct('\'', Spacing::Joint), TokenTree::literal("1")}));
            }),
            "must be an identifier after a single quote");
}

// A macro's type fragment holds exactly one type; the model has one
// reference level, so `&` before a fragment that is a reference is refused.
TEST(Item, FailureMessagesOfMacroFragments) {
  // `u8 u16` reads `u8` as the type and then finds `u16` left in the group, which is the token
  // named; an empty fragment has no token, and the message says `None`. In `&'a $0` with `&'a u8`
  // the outer reference already fills the one level.
  const struct {
    const char* decl;
    Vec<std::string> fragments;
    std::string message;
  } cases[] = {
      {"struct S($0);",
       {"u8 u16"},
       "not implemented: Unexpected token in a type from a macro: Some(" +
           tree_debug(TokenTree::ident("u16")) + ")"},
      {"struct S(Vec<$0>);",
       {""},
       "not implemented: Unexpected token in a type from a macro: None"},
      {"struct S<'a>(&'a $0);", {"&'a u8"}, "not implemented: a reference to a reference"},
      // A visibility fragment stands before a field's name, never after it.
      {"struct S { a $0: u8 }", {"pub"}, "Delimeter after field name expected"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(panic_message([&] { parse_data(test::with_fragments(c.decl, c.fragments)); }),
              c.message)
        << c.decl;
  }
}

// The declaration a maintainer would try first: every kind of generic and
// every compound type form, rendered as impl headers and generators see them.
TEST(Item, MixedEnumRendersConsistently) {
  // The `Debug` of the where clause has to reach an entry that already has a default: the shape
  // below shows `Clone + Debug = u8`, with the bound put in before the default.
  Data d = parse_data(
      lex_ok("enum E<'a, T: Clone = u8, const N: usize = 3> where T: Debug, Vec<T>: Send "
             "{ A, B(&'a [T; N], fn(u8) -> u16), C { x: Option<Box<dyn Fn(T) -> T + Send>> } }"));
  // Fatal checks guard what follows: a wrong kind would leave `enum_` unfilled, and the indexing
  // further on needs the sizes to hold.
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
  // full() writes a type back as Rust source; an array loses the space after its semicolon,
  // `[T;N]`, which makes no difference to the tokens.
  EXPECT_EQ(b.full(), "(&'a [T;N], fn(u8) -> u16)");
  EXPECT_EQ(b.ident.contents[0].full(), "&'a [T;N]");
  // base() drops generic arguments, as `Option` further down shows, but a reference to an array
  // has none to drop, so here it equals full().
  EXPECT_EQ(b.ident.contents[0].base(), "&'a [T;N]");
  EXPECT_EQ(b.ident.contents[1].full(), "fn(u8) -> u16");
  const Type& c = e.variants[2].ty;
  ASSERT_EQ(c.ident.kind, Category::Kind::AnonymousStruct);
  const Type& x = c.ident.struct_contents->fields[0].ty;
  EXPECT_EQ(x.full(), "Option<Box<dyn Fn(T) -> T + Send>>");
  EXPECT_EQ(x.base(), "Option");
  // An anonymous struct prints over several lines, with a tab before the field and a newline after
  // the closing brace.
  EXPECT_EQ(c.full(), "{\n\tx: Option<Box<dyn Fn(T) -> T + Send>>\n}\n");

  const Vec<std::string> ser{"::tarnwick::SerJson"};
  // In the order of the entries, the where-clause subject last. The trait is added to `T` and to
  // `Vec<T>` but not to the lifetime or the const, and the defaults `u8` and `3` are left out.
  const char* const bounded[] = {"'a:", "T: Clone + Debug + ::tarnwick::SerJson", "const N: usize",
                                 "Vec<T>: Send + ::tarnwick::SerJson"};
  const char* const idents[] = {"'a", "T", "N", "Vec<T>"};
  // The 4 is the length of both arrays and has to change with them.
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(e.generics[i].full_with_const(ser), bounded[i]);
    EXPECT_EQ(e.generics[i].ident_only(), idents[i]);
  }
  // bounds_strings splits the entries by where they may stand: parameters go into the two
  // bracketed lists, `bounded` for use after `impl` and `args` for use after the type's name, and
  // `Vec<T>`, which is no parameter, goes into the where clause.
  ImplBounds h = bounds_strings(e.generics, "::tarnwick::SerJson");
  EXPECT_EQ(h.bounded, "<'a:, T: Clone + Debug + ::tarnwick::SerJson, const N: usize, >");
  EXPECT_EQ(h.args, "<'a, T, N, >");
  // Here `Vec<T>` keeps the bound it was written with, without the trait that full_with_const
  // above adds. The trailing comma is legal Rust in a where clause as in the lists.
  EXPECT_EQ(h.where_clause, "where Vec<T>: Send, ");
}

}  // namespace
}  // namespace twk
