// Helpers shared by the C++ tests.
#pragma once

#include <string>

#include "parse/model.h"
#include "shared/view.h"
#include "token/containers.h"
#include "token/token.h"

namespace twk::test {

inline const char* const kUnwrapNone = "called `Option::unwrap()` on a `None` value";

// Lexes `text`, failing the test (by throwing) when it does not lex.
TokenStream lex_ok(const std::string& text);

// The trees of `s` as token texts, groups flattened to their delimiters, so
// generated code can be compared token by token, ignoring whitespace.
Vec<std::string> token_texts(const TokenStream& s);

// Fails the current test unless `generated` and the text `expected` are the
// same token sequence (whitespace is free).
void expect_tokens(const TokenStream& generated, const std::string& expected);
void expect_text_tokens(const std::string& generated, const std::string& expected);

// The tokens of `generated` up to its first brace group: an impl header.
Vec<std::string> header_of(const TokenStream& generated);

// Hand-built declarations, as the item parser would give them, so a
// generator test states only the parts that matter to it.
Type named_type(const std::string& path, Vec<Type> wraps = {});
Type option_of(Type inner);
Attribute twk_attr(const std::string& key);
// `key = "value"`, `value` the string's content.
Attribute twk_attr(const std::string& key, const std::string& value);
Field named_field(const std::string& name, Type ty, Vec<Attribute> attrs = {});
Field unnamed_field(Type ty, Vec<Attribute> attrs = {});
Struct named_struct(const std::string& name, Vec<Field> fields, Vec<Attribute> attrs = {});
// A tuple (or, without fields, unit) struct.
Struct unnamed_struct(const std::string& name, Vec<Field> fields, Vec<Attribute> attrs = {});
// A tuple struct of `m` u8 fields.
Struct tuple_struct(const std::string& name, std::size_t m, Vec<Attribute> attrs = {});
Field unit_variant(const std::string& name, Vec<Attribute> attrs = {});
Field tuple_variant(const std::string& name, Vec<Type> elems, Vec<Attribute> attrs = {});
Field struct_variant(const std::string& name, Vec<Field> fields, Vec<Attribute> attrs = {});
Enum enumeration(const std::string& name, Vec<Field> variants);
Generic type_param(const std::string& name, Vec<Type> bounds = {});
Generic lifetime_param(const std::string& name);

// What `derive` generates for a hand-built declaration, lexed as the
// dispatcher lexes it.
TokenStream generated(Derive derive, const Struct& s);
TokenStream generated(Derive derive, const Enum& e);
// A unit struct `name` with a container proxy.
Struct proxied(const std::string& name, const std::string& proxy);
// The view `derive` builds of `s`.
View view_of(Derive derive, const Struct& s);

// The first field of a named struct `S` holding `f`, as `derive` views it.
FieldView field_view(Derive derive, const Field& f);
// The shared readers of named fields over `fields` of a struct `S` with
// the container attributes `attrs`, as their derives resolve them.
TokenStream json_named(const std::string& ctor, const Vec<Field>& fields,
                       Vec<Attribute> attrs = {});
std::string ron_named(const std::string& ctor, const Vec<Field>& fields, Vec<Attribute> attrs = {});

// Runs `f` and returns the Panic message it raised, or "<no panic>".
template <class F>
std::string panic_message(F&& f);

}  // namespace twk::test

#include "token/panic.h"

namespace twk::test {
template <class F>
std::string panic_message(F&& f) {
  try {
    f();
  } catch (const Panic& p) {
    return p.message;
  }
  return "<no panic>";
}
}  // namespace twk::test
