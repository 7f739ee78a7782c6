/*
 * Builds parser-model values by hand, runs the derive generators on them and flattens the results
 * into token lists that tests can compare. A test assembles fields, variants and attributes into a
 * Struct or Enum and passes it to `generated`, which wraps it in a Data and lexes what the
 * generator wrote; the stream then goes to expect_tokens or header_of. json_named and ron_named
 * take a shorter path: they build a view and call one reader on it directly. No state is shared
 * between calls, so the helpers can be used in any order.
 */
#include "tests/support.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "derive.h"
#include "json/json.h"
#include "ron/ron.h"
#include "token/lexer.h"

namespace twk::test {

// Throws because it has a stream to return: gtest's fatal assertions work only in functions
// returning void. The source text follows the error, so rejected code can be read in the test log.
TokenStream lex_ok(const std::string& text) {
  LexResult r = lex(text);
  if (!r.ok) throw std::runtime_error("does not lex: " + r.error.message + "\n" + text);
  return r.stream;
}

// Walks depth first and appends to `out`, so nesting survives only as delimiter pairs: `f(a[b])`
// gives f ( a [ b ] ).
static void flatten(const TokenStream& s, Vec<std::string>& out) {
  for (const TokenTree& t : s.trees()) {
    if (t.is_group()) {
      // A group with any other delimiter still leaves a visible mark, so it does not compare equal
      // to the same tokens ungrouped.
      const char* open = t.delimiter == Delimiter::Parenthesis ? "("
                         : t.delimiter == Delimiter::Brace     ? "{"
                         : t.delimiter == Delimiter::Bracket   ? "["
                                                               : "<none>";
      const char* close = t.delimiter == Delimiter::Parenthesis ? ")"
                          : t.delimiter == Delimiter::Brace     ? "}"
                          : t.delimiter == Delimiter::Bracket   ? "]"
                                                                : "</none>";
      out.push_back(open);
      flatten(t.stream, out);
      out.push_back(close);
    } else {
      out.push_back(t.text);
    }
  }
}

Vec<std::string> token_texts(const TokenStream& s) {
  Vec<std::string> out;
  flatten(s, out);
  return out;
}

// Where two token sequences part: the first differing position and a few
// tokens of each from there.
static std::string first_difference(const Vec<std::string>& got, const Vec<std::string>& want) {
  // Stops at the first mismatch or at the end of the shorter list. With a b against a b c, n is 2,
  // and the sides print as `<end>` and `c`.
  std::size_t n = 0;
  while (n < got.size() && n < want.size() && got[n] == want[n]) ++n;
  auto from = [n](const Vec<std::string>& t) {
    std::string out;
    for (std::size_t k = n; k < t.size() && k < n + 12; ++k) out += t[k] + " ";
    return out.empty() ? std::string("<end>") : out;
  };
  return "first difference at token " + std::to_string(n) + "\n  generated: " + from(got) +
         "\n  expected:  " + from(want) + "\n";
}

void expect_tokens(const TokenStream& generated, const std::string& expected) {
  // Both sides pass through the same flattening. An `expected` that does not lex throws here,
  // before anything is compared.
  Vec<std::string> got = token_texts(generated), want = token_texts(lex_ok(expected));
  EXPECT_EQ(got, want) << first_difference(got, want) << print_stream(generated);
}

void expect_text_tokens(const std::string& generated, const std::string& expected) {
  Vec<std::string> got = token_texts(lex_ok(generated)), want = token_texts(lex_ok(expected));
  EXPECT_EQ(got, want) << first_difference(got, want) << generated;
}

Vec<std::string> header_of(const TokenStream& generated) {
  Vec<std::string> out;
  for (const std::string& t : token_texts(generated)) {
    // Parentheses and brackets ahead of the brace are kept; without a brace the whole stream is
    // returned.
    if (t == "{") break;
    out.push_back(t);
  }
  return out;
}

TokenStream generated(Derive derive, const Struct& s) {
  Data data;
  // `kind` has to name the member that is filled in next. A Panic raised while generating or
  // lexing passes through to the caller, where panic_message can catch it.
  data.kind = Data::Kind::Struct;
  data.struct_ = s;
  return lex_generated(generate(derive, data));
}

TokenStream generated(Derive derive, const Enum& e) {
  Data data;
  data.kind = Data::Kind::Enum;
  data.enum_ = e;
  return lex_generated(generate(derive, data));
}

Struct proxied(const std::string& name, const std::string& proxy) {
  return unnamed_struct(name, {}, {twk_attr("proxy", proxy)});
}

View view_of(Derive derive, const Struct& s) {
  Data data;
  data.kind = Data::Kind::Struct;
  data.struct_ = s;
  return build_view(data, derive);
}

FieldView field_view(Derive derive, const Field& f) {
  // Needs a view that holds at least one field.
  return view_of(derive, named_struct("S", {f})).fields[0];
}

TokenStream json_named(const std::string& ctor, const Vec<Field>& fields, Vec<Attribute> attrs) {
  std::string out;
  // The view is of `S` whatever `ctor` is; `ctor` reaches only the reader.
  View v = view_of(Derive::DeJson, named_struct("S", fields, attrs));
  de_json_named(out, v, ctor, v.fields);
  return lex_generated(out);
}

std::string ron_named(const std::string& ctor, const Vec<Field>& fields, Vec<Attribute> attrs) {
  std::string out;
  View v = view_of(Derive::DeRon, named_struct("S", fields, attrs));
  // The text is returned unlexed, so expect_text_tokens is the matching check.
  de_ron_named(out, v, ctor, v.fields);
  return out;
}

Type named_type(const std::string& path, Vec<Type> wraps) {
  Type t;
  t.ident.kind = Category::Kind::Named;
  t.ident.path = path;
  // An empty list leaves `wraps` unset, which is a different state from a list that is present but
  // empty.
  if (!wraps.empty()) t.wraps = std::move(wraps);
  return t;
}

Type option_of(Type inner) { return named_type("Option", {std::move(inner)}); }

Attribute twk_attr(const std::string& key) { return Attribute{"twk", {key}}; }

// The parser gives a string value without its quotes and marks it as a
// string: the view accepts only strings for most keys.
Attribute twk_attr(const std::string& key, const std::string& value) {
  return Attribute{"twk", {key, value}, true};
}

Field named_field(const std::string& name, Type ty, Vec<Attribute> attrs) {
  Field f = unnamed_field(std::move(ty), std::move(attrs));
  f.field_name = name;
  return f;
}

Field unnamed_field(Type ty, Vec<Attribute> attrs) {
  Field f;
  f.ty = std::move(ty);
  f.attributes = std::move(attrs);
  return f;
}

Struct named_struct(const std::string& name, Vec<Field> fields, Vec<Attribute> attrs) {
  Struct s = unnamed_struct(name, std::move(fields), std::move(attrs));
  // Set even when there are no fields, which keeps an empty named struct apart from a unit one.
  s.named = true;
  return s;
}

Struct unnamed_struct(const std::string& name, Vec<Field> fields, Vec<Attribute> attrs) {
  Struct s;
  s.name = name;
  s.fields = std::move(fields);
  s.attributes = std::move(attrs);
  return s;
}

Struct tuple_struct(const std::string& name, std::size_t m, Vec<Attribute> attrs) {
  Vec<Field> fields;
  for (std::size_t i = 0; i < m; ++i) fields.push_back(unnamed_field(named_type("u8")));
  return unnamed_struct(name, std::move(fields), std::move(attrs));
}

// The type stays at its default, which stands for a unit variant; tuple_variant and struct_variant
// start from this and fill the type in.
Field unit_variant(const std::string& name, Vec<Attribute> attrs) {
  Field v;
  v.field_name = name;
  v.attributes = std::move(attrs);
  return v;
}

// The type parser keeps a tuple variant's elements both as the tuple's
// contents and as its wraps.
Field tuple_variant(const std::string& name, Vec<Type> elems, Vec<Attribute> attrs) {
  Field v = unit_variant(name, std::move(attrs));
  v.ty.ident.kind = Category::Kind::Tuple;
  // Copied before the move below; in the other order the contents would be taken from a moved-from
  // list.
  v.ty.ident.contents = elems;
  v.ty.wraps = std::move(elems);
  return v;
}

Field struct_variant(const std::string& name, Vec<Field> fields, Vec<Attribute> attrs) {
  Field v = unit_variant(name, std::move(attrs));
  Struct contents;
  contents.named = true;
  Vec<Type> types;
  // The types are copied out while `fields` is still intact, since the next statement moves it
  // away.
  for (const Field& f : fields) types.push_back(f.ty);
  contents.fields = std::move(fields);
  v.ty.ident.kind = Category::Kind::AnonymousStruct;
  v.ty.ident.struct_contents = std::move(contents);
  v.ty.wraps = std::move(types);
  return v;
}

Enum enumeration(const std::string& name, Vec<Field> variants) {
  Enum e;
  e.name = name;
  e.variants = std::move(variants);
  return e;
}

Generic type_param(const std::string& name, Vec<Type> bounds) {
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

}  // namespace twk::test
