// The type parser and renderer: what each written form becomes in the model,
// what it leaves for the caller, and how it prints back.
#include "parse/type.h"

#include <gtest/gtest.h>

#include <string>

#include "parse/item.h"
#include "tests/parse_support.h"

namespace twk {
namespace {

using test::lex_ok;
using test::panic_message;
using test::rest;
using test::shape;

using Parsed = test::Parsed<Opt<Type>>;

Parsed parse(const std::string& text) {
  return test::parse_with(text, [](Cursor& c) { return next_type(c); });
}

Type parse_one(const std::string& text) {
  Parsed p = parse(text);
  if (!p.value) throw std::runtime_error("no type in: " + text);
  return *p.value;
}

struct RenderCase {
  const char* written;
  const char* full;
  const char* base;
};

TEST(TypeRender, FullAndBaseOfWrittenTypes) {
  const RenderCase cases[] = {
      {"u32", "u32", "u32"},
      {"Option<Vec<u8>>", "Option<Vec<u8>>", "Option"},
      {"HashMap<K, V>", "HashMap<K,V>", "HashMap"},
      {"std::vec::Vec<T>", "std::vec::Vec<T>", "std::vec::Vec"},
      {"Vec<u8,>", "Vec<u8,>", "Vec"},
      {"&'a str", "&'a str", "&'a str"},
      {"&str", "& str", "& str"},
      {"&'a Option<u8>", "&'a Option<u8>", "&'a Option"},
      {"[u8; 4]", "[u8;4]", "[u8;4]"},
      {"[T; N]", "[T;N]", "[T;N]"},
      {"[u8; N as usize]", "[u8;N as usize]", "[u8;N as usize]"},
      {"&[u8]", "& [u8]", "& [u8]"},
      {"&mut T", "& mut T", "& mut T"},
      {"&'a mut Vec<u8>", "&'a mut Vec<u8>", "&'a mut Vec"},
      {"for<'a> Fn(&'a u8)", "for<'a> Fn(&'a u8)", "for<'a> Fn(&'a u8)"},
      {"for<'a, 'b> fn(&'a u8) -> &'b u8", "for<'a, 'b> fn(&'a u8) -> &'b u8",
       "for<'a, 'b> fn(&'a u8) -> &'b u8"},
      {"for<'a> &'a Vec<T>", "for<'a> &'a Vec<T>", "for<'a> &'a Vec"},
      {"(A, B)", "(A, B)", "(A, B)"},
      {"()", "()", "()"},
      {"(A,)", "(A, )", "(A, )"},
      {"!", "!", "!"},
      {"fn(A) -> B", "fn(A) -> B", "fn(A) -> B"},
      {"Box<dyn Fn(A) -> B + Send>", "Box<dyn Fn(A) -> B + Send>", "Box"},
      {"impl Iterator<Item = u8>", "impl Iterator<Item= u8>", "impl Iterator<Item= u8>"},
      {"<T as Trait>::Out", "<T as Trait>::Out", "<T as Trait>::Out"},
      {"dyn A + 'a", "dyn A + 'a", "dyn A + 'a"},
      // Lossy or surprising forms the renderer is defined to give.
      {"Tr<A, Item = B>", "Tr<A= B>", "Tr<A= B>"},
      {"fn(A, B)", "fn(A)", "fn(A)"},
      {"Fn", "Fn()", "Fn()"},
      {"FnMut(u8) -> u8", "FnMut(u8) -> u8", "FnMut(u8) -> u8"},
      {"FnOnce()", "FnOnce()", "FnOnce()"},
      {"T as U", "T", "T"},
      {"[u8; 4usize]", "[u8;]", "[u8;]"},
      {"::std::string::String", "::std::string::String", "::std::string::String"},
      {"&'static [Option<T>]", "&'static [Option<T>]", "&'static [Option<T>]"},
      {"<T as Tr<X>>::N", "<T as Tr<X>>::N", "<T as Tr<X>>::N"},
      {"&dyn A", "& dyn A", "& dyn A"},
      {"'a", "'a", "'a"},
      // A length above i64::MAX is kept as written rather than printed wrapped.
      {"[u8; 18446744073709551615]", "[u8;18446744073709551615]", "[u8;18446744073709551615]"},
  };
  for (const RenderCase& c : cases) {
    Type t = parse_one(c.written);
    EXPECT_EQ(t.full(), c.full) << c.written;
    EXPECT_EQ(t.base(), c.base) << c.written;
  }
}

TEST(TypeRender, AnonymousStructBlock) {
  Type t = parse_one("{ a: u8, b: T }");
  EXPECT_EQ(t.full(), "{\n\ta: u8\n\tb: T\n}\n");
  EXPECT_EQ(t.base(), t.full());

  // Only a hand-built block can lack a field name.
  Type bad = t;
  bad.ident.struct_contents->fields[1].field_name.reset();
  EXPECT_EQ(panic_message([&] { (void)bad.full(); }), "field must have name");
}

struct ShapeCase {
  const char* written;
  const char* shape;  // "<absent>" when next_type returns nothing
  const char* rest;   // trees left for the caller
};

TEST(TypeParse, ModelOfEachForm) {
  const ShapeCase cases[] = {
      // Paths, references, lifetimes and the never type.
      {"u8, u16", "Named(u8)", ", u16"},
      {", u16", "<absent>", "u16"},
      {"!", "!", ""},
      {"'a", "Lifetime(a)", ""},
      {"a::b::C", "Named(a::b::C)", ""},
      {"::std::string::String", "Named(::std::string::String)", ""},
      {"self::X", "Named(self::X)", ""},
      {"&'a str", "&'a Named(str)", ""},
      {"&str", "& Named(str)", ""},
      {"&mut T", "& mut Named(T)", ""},
      {"&'a mut [u8]", "&'a mut Array(Named(u8))<Named(u8)>", ""},
      {"&mut", "& mut None", ""},
      {"&mut, u8", "& mut None", ", u8"},
      {"&!", "& None", "!"},
      {"", "None", ""},
      {"42", "None", "42"},
      {"? Sized", "None", "? Sized"},
      {"* const u8", "None", "* const u8"},
      {"= 3", "None", "= 3"},
      {"T as U", "Named(T) as Named(U)", ""},
      // Generic arguments, bindings, qualified paths.
      {"C<A, B>", "Named(C)<Named(A), Named(B)>", ""},
      {"Vec<u8,>", "Named(Vec)<Named(u8), None>", ""},
      {"Option<Vec<u8>>", "Named(Option)<Named(Vec)<Named(u8)>>", ""},
      {"C<A as X>", "Named(C)<Named(A) as Named(X)>", ""},
      {"C<A<B> as X>", "Named(C)<Named(A)<Named(B)>> as Named(X)", ""},
      {"Iterator<Item = u32>", "AssociatedBound(Iterator = Named(u32))<Named(Item)>", ""},
      {"C<A, Item = B>", "AssociatedBound(C = Named(B))<Named(A), Named(Item)>", ""},
      {"C<A>::D", "Named(C)<Named(A)>", ": : D"},
      {"C<A> as X", "Named(C)<Named(A)>", "as X"},
      {"<T as Tr>::N", "Associated(Named(T) as Named(Tr), Named(Tr), Named(N))", ""},
      {"<T as Tr<X>>::N",
       "Associated(Named(T) as Named(Tr)<Named(X)>, Named(Tr)<Named(X)>, Named(N))", ""},
      // A base with arguments takes its `as` inside its own brackets.
      {"&<T<B<C> as Tr>>::N",
       "& Associated(Named(T)<Named(B)<Named(C)>> as Named(Tr), Named(Tr), Named(N))"
       "<Named(B)<Named(C)>>",
       ""},
      {"{ a: A, b: B }", "Struct{a: Named(A), b: Named(B)}<Named(A), Named(B)>", ""},
      // Arrays and tuples.
      {"[u8]", "Array(Named(u8))<Named(u8)>", ""},
      {"[u8; 4]", "Array(Named(u8); 4)<Named(u8)>", ""},
      {"[T; N]", "Array(Named(T); Named Named(N))<Named(T)>", ""},
      {"[u8; N as usize]", "Array(Named(u8); Named Named(N) as Named(usize))<Named(u8)>", ""},
      {"[u8; 4usize]", "Array(Named(u8); Named None)<Named(u8)>", ""},
      {"[u8; 0x10]", "Array(Named(u8); Named None)<Named(u8)>", ""},
      {"[u8; N * 2]", "Array(Named(u8); Named Named(N))<Named(u8)>", ""},
      {"[u8; 9223372036854775808]", "Array(Named(u8); -9223372036854775808)<Named(u8)>", ""},
      {"&[u8]", "& Array(Named(u8))<Named(u8)>", ""},
      {"(A, B)", "Tuple(Named(A), Named(B))<Named(A), Named(B)>", ""},
      {"(A)", "Tuple(Named(A))<Named(A)>", ""},
      {"()", "Tuple(None)<None>", ""},
      {"(A,)", "Tuple(Named(A), None)<Named(A), None>", ""},
      {"(A,,B)", "Tuple(Named(A))<Named(A)>", ""},
      // Attributes on the elements of a tuple variant are passed over.
      {"(/// doc\n A, #[cfg(x)] #[twk(skip)] B)", "Tuple(Named(A), Named(B))<Named(A), Named(B)>",
       ""},
      // Function types and closure traits, with their wraps.
      {"fn(Vec<u8>) -> Option<u16>",
       "fn(Named(Vec)<Named(u8)> -> Named(Option)<Named(u16)>)<Named(u16), Named(u8)>", ""},
      {"fn(u8) -> u16", "fn(Named(u8) -> Named(u16))<>", ""},
      {"fn(u8)", "fn(Named(u8) -> -)", ""},
      {"fn()", "fn(None -> -)", ""},
      {"fn(A, B)", "fn(Named(A) -> -)", ""},
      {"Fn(u8)", "Fn(Named(u8) -> -)<>", ""},
      {"Fn", "Fn(- -> -)", ""},
      {"FnMut(A)", "FnMut(Named(A) -> -)<>", ""},
      {"FnOnce() -> R", "FnOnce(None -> Named(R))<>", ""},
      {"Fn(A) -> B + Send", "Fn(Named(A) -> Named(B))<>", "+ Send"},
      // Trait objects and opaque types.
      {"dyn A + B", "dyn(Named(A) + Named(B))", ""},
      {"impl A<X> + B", "impl(Named(A)<Named(X)> + Named(B))<Named(X)>", ""},
      {"dyn A + 'a", "dyn(Named(A) + Lifetime(a))", ""},
      {"&dyn A", "& dyn(Named(A))", ""},
      {"&dyn A + >", "& dyn(Named(A) + None)", ">"},
      {"Box<dyn Fn(A) -> B + Send>", "Named(Box)<dyn(Fn(Named(A) -> Named(B))<> + Named(Send))<>>",
       ""},
      // Higher-ranked binders; `for` without `<` is a plain path.
      {"for<'a> Fn(&'a u8)", "for<'a> Fn(&'a Named(u8) -> -)<>", ""},
      {"for<'a, 'b,> &'a T: X", "for<'a, 'b> &'a Named(T)", ": X"},
      {"for<> T", "Named(T)", ""},
      {"for<'a> for<'b> T", "for<'a, 'b> Named(T)", ""},
      {"Box<dyn for<'a> Fn(&'a u8) + Send>",
       "Named(Box)<dyn(for<'a> Fn(&'a Named(u8) -> -)<> + Named(Send))<>>", ""},
      {"for T", "Named(for)", "T"},
  };
  for (const ShapeCase& c : cases) {
    Parsed p = parse(c.written);
    EXPECT_EQ(p.value ? shape(*p.value) : "<absent>", c.shape) << c.written;
    EXPECT_EQ(p.rest, c.rest) << c.written;
  }
}

// The model holds one reference level: a reference to a reference is named
// as what it is, at its second `&`.
TEST(TypeParse, ReferenceToReferenceIsRefused) {
  for (const char* written : {"&&T", "&'a &'a str", "&mut &T"}) {
    Cursor c(test::lex_ok(written));
    EXPECT_EQ(panic_message([&] { next_type(c); }), "not implemented: a reference to a reference")
        << written;
  }
}

TEST(TypeParse, VariantPayloadPositions) {
  // Right after a variant name: a comma, the end of the body, a group.
  EXPECT_FALSE(parse(", B").value);
  EXPECT_EQ(parse(", B").rest, "B");
  EXPECT_EQ(shape(parse_one("")), "None");
  EXPECT_EQ(shape(parse_one("(A, B)")), "Tuple(Named(A), Named(B))<Named(A), Named(B)>");
  EXPECT_EQ(parse("= 3").rest, "= 3");
}

// A `$t:ty` fragment of a declarative macro arrives as an invisible group
// and reads as the type it holds, wherever a type may stand.
TEST(TypeParse, MacroFragmentIsTheTypeItHolds) {
  const struct {
    const char* written;
    Vec<std::string> fragments;
    const char* shape;
    const char* full;
  } cases[] = {
      {"$0", {"u8"}, "Named(u8)", "u8"},
      {"$0", {"Option<String>"}, "Named(Option)<Named(String)>", "Option<String>"},
      {"$0", {"&'a str"}, "&'a Named(str)", "&'a str"},
      {"&'a mut $0", {"[u8]"}, "&'a mut Array(Named(u8))<Named(u8)>", "&'a mut [u8]"},
      {"HashMap<$0, $1>",
       {"String", "Vec<u8>"},
       "Named(HashMap)<Named(String), Named(Vec)<Named(u8)>>",
       "HashMap<String,Vec<u8>>"},
      {"($0, $0)", {"u8"}, "Tuple(Named(u8), Named(u8))<Named(u8), Named(u8)>", "(u8, u8)"},
      {"[$0; 4]",
       {"(u8, u16)"},
       "Array(Tuple(Named(u8), Named(u16))<Named(u8), Named(u16)>; 4)<Tuple(Named(u8), "
       "Named(u16))<Named(u8), Named(u16)>>",
       "[(u8, u16);4]"},
      {"<$0 as Tr>::N",
       {"T"},
       "Associated(Named(T) as Named(Tr), Named(Tr), Named(N))",
       "<T as Tr>::N"},
      // A fragment a second macro passed on is wrapped twice.
      {"$0", {"$1", "u8"}, "Named(u8)", "u8"},
  };
  for (const auto& c : cases) {
    Cursor cur(test::with_fragments(c.written, c.fragments));
    Opt<Type> t = next_type(cur);
    ASSERT_TRUE(t) << c.written;
    EXPECT_EQ(shape(*t), c.shape) << c.written;
    EXPECT_EQ(t->full(), c.full) << c.written;
    EXPECT_TRUE(cur.at_end()) << c.written;
  }
}

// 10,000 levels must end in a clear panic, not a stack overflow.
TEST(TypeParse, DeepNestingIsBounded) {
  std::string angles;
  for (int i = 0; i < 10000; ++i) angles += "Vec<";
  angles += "u8";
  for (int i = 0; i < 10000; ++i) angles += ">";
  Cursor c(lex_ok(angles));
  EXPECT_EQ(panic_message([&] { next_type(c); }), "type nested too deeply: more than 256 levels");

  // Parentheses nest as groups; build the trees without the lexer.
  TokenStream s({TokenTree::ident("u8")});
  for (int i = 0; i < 10000; ++i) s = TokenStream({TokenTree::group(Delimiter::Parenthesis, s)});
  Cursor p(s);
  EXPECT_EQ(panic_message([&] { next_type(p); }), "type nested too deeply: more than 256 levels");

  // Forms that recurse without a group, each 100,000 times over.
  const char* const repeated[] = {"for<'a> ", "dyn ", "impl ", "&'a Fn() -> ", "T as ", "<"};
  for (const char* unit : repeated) {
    std::string text;
    for (int i = 0; i < 100000; ++i) text += unit;
    text += "u8";
    Cursor r(lex_ok(text));
    EXPECT_EQ(panic_message([&] { next_type(r); }), "type nested too deeply: more than 256 levels")
        << unit;
  }

  // Real depths stay well inside the bound, and a panic leaves none behind.
  std::string deep;
  for (int i = 0; i < 200; ++i) deep += "Option<";
  deep += "u8";
  for (int i = 0; i < 200; ++i) deep += ">";
  EXPECT_EQ(parse_one(deep).base(), "Option");
}

// `levels` levels of one nesting form around u8, as written and as rendered.
struct Nested {
  std::string written;
  std::string full;
};

struct NestingForm {
  const char* open;
  const char* close;
  const char* rendered_open;
  const char* rendered_close;
};

Nested nested(int levels, const NestingForm& f) {
  Nested n{"u8", "u8"};
  for (int i = 0; i < levels; ++i) {
    n.written = f.open + n.written + f.close;
    n.full = f.rendered_open + n.full + f.rendered_close;
  }
  return n;
}

// A tuple's contents are also its wraps, an array's element its wraps'
// one entry: held twice, each level would double what lies below it. The
// parts are shared instead, so 200 levels (serde derives 120) read and
// render at once, and the sharing is what the model shows.
TEST(TypeParse, NestingCostsLinearTime) {
  const NestingForm tuple_form{"(", ", u8)", "(", ", u8)"};
  const NestingForm array_form{"[", "; 2]", "[", ";2]"};
  const NestingForm forms[] = {
      tuple_form,
      array_form,
      {"Vec<", ">", "Vec<", ">"},
      {"&'a [", "]", "&'a [", "]"},
      {"{ a: ", " }", "{\n\ta: ", "\n}\n"},
  };
  for (const NestingForm& f : forms) {
    for (int levels : {15, 120, 200}) {
      Nested n = nested(levels, f);
      EXPECT_EQ(parse_one(n.written).full(), n.full) << f.open << levels;
    }
  }
  // Three levels each (a path, a trait object, a closure trait): the depth
  // bound of 256 counts every one.
  Nested boxed = nested(85, {"Box<dyn Fn(", ")>", "Box<dyn Fn(", ")>"});
  EXPECT_EQ(parse_one(boxed.written).full(), boxed.full);
  // Every level of both forms shares its parts with its wraps.
  Type tuple = parse_one(nested(120, tuple_form).written);
  Type array = parse_one(nested(120, array_form).written);
  for (int i = 0; i < 119; ++i) {
    // Read only: a changing access would give the box a value of its own.
    const Type& t = tuple;
    const Type& a = array;
    ASSERT_TRUE(t.wraps && a.wraps);
    EXPECT_EQ(t.wraps->data(), t.ident.contents.data());
    // The array's wraps hold a copy of its element, whose parts are the
    // element's own.
    EXPECT_EQ(a.wraps->front().ident.content_type.get(),
              a.ident.content_type->ident.content_type.get());
    Type inner_tuple = t.ident.contents[0];
    Type inner_array = *a.ident.content_type;
    tuple = std::move(inner_tuple);
    array = std::move(inner_array);
  }
  EXPECT_EQ(tuple.full(), "(u8, u8)");
  EXPECT_EQ(array.full(), "[u8;2]");
}

}  // namespace
}  // namespace twk
