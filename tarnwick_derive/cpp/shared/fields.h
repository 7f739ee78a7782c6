// Field-level rules the text-format readers and writers share: which
// fields count as options or strings, the key a field or variant has in the
// text, and what a missing or skipped field is built from.
#pragma once

#include <string>

#include "parse/model.h"
#include "token/containers.h"

namespace twk {

// `Type::base` is "Option" (an option under another path or alias is not).
bool is_option_type(const Type& t);
// `Type::base` is "String".
bool is_string_type(const Type& t);
// A string type, or an option of one (Option<String>).
bool is_string_valued(const Type& t);

// The declared name of a named field or variant; panics with
// "called `Option::unwrap()` on a `None` value" when it has none.
const std::string& declared_name(const Field& f);

// The key a field or variant has in the text: its `rename` value, else its
// declared name without a raw prefix (`r#type` is keyed "type").
std::string text_key(const Field& f);

// The source text of an attribute value that stands as an expression: the
// string's content, its escapes decoded (`\"` is a quote), so that
// `default = "vec![String::from(\"a\")]"` is the code it reads as.
std::string expression_text(const std::string& value);

// The source text a missing field takes from its own attributes, or nothing:
//   default = v: expression_text(v), or "\"v\".to_string()" when the field is
//     string-valued (a String or an option of one), then wrapped as
//     "Some(...)" for an option field;
//   bare default: "None" for an option field, else "Default::default()";
//   default_with = f (without default): "f()".
Opt<std::string> field_default_text(const Field& f);

// An option field that is left out of the text when it holds `None`. One
// whose missing value is something else (`default = "v"`, `default_with`)
// is written even when `None`, or reading it back would give the default.
bool omits_none(const Field& f);

// What a field that has no value is built from: `default_text` when
// present, "None" for an option field, "Default::default()" otherwise.
std::string missing_field_text(const Field& f, const Opt<std::string>& default_text);

// The number of elements of a tuple variant: the empty position a trailing
// comma leaves (`A(u8,)`, stored as a last `None` type) is no element.
std::size_t tuple_len(const Vec<Type>& contents);

}  // namespace twk
