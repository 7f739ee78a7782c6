// SerJson: a named struct as an object, a tuple struct as an array (or its
// one field when transparent), an enum as its key, or a one-member object
// keyed by the variant.
#include <string>

#include "json/json.h"
#include "json/json_parts.h"
#include "shared/attrs.h"
#include "shared/bounds.h"
#include "shared/fields.h"
#include "shared/impl_header.h"
#include "shared/shape.h"
#include "token/lexer.h"
#include "token/panic.h"

namespace twk {

namespace {

// One member of an object: the separator unless it is the first written,
// then the key and the value. The flag keeps absent options and skipped
// fields from leaving a stray separator.
std::string ser_json_member(const std::string& key, const std::string& value) {
  return "if first_field_was_serialized { s.conl(); };first_field_was_serialized = true;"
         "s.field(d+1,\"" +
         key + "\"); " + value + ".ser_json(d+1, s);";
}

}  // namespace

std::string ser_proxy_guard(const std::string& expr, const Field& field) {
  Opt<std::string> proxy = attrs_proxy(field.attributes);
  if (!proxy) return expr;
  if (is_option_type(field.ty)) {
    return "{" + expr + ".as_ref().map(|f| {let proxy: " + *proxy + " = Into::into(f);proxy})}";
  }
  return "{let proxy: " + *proxy + " = Into::into(&" + expr + ");proxy}";
}

TokenStream derive_ser_json_proxy(const std::string& proxy, const std::string& name) {
  std::string text = "impl SerJson for " + name + R"( {
            fn ser_json(&self, d: usize, s: &mut tarnwick::SerJsonState) {
                let proxy: )" +
                     proxy + R"( = self.into();
                proxy.ser_json(d, s);
            }
        })";
  return lex_generated(text);
}

TokenStream derive_ser_json_struct(const Struct& s) {
  ImplBounds bounds = struct_bounds_strings(s, "SerJson");
  std::string body = "let mut first_field_was_serialized = false;";
  for (const Field& f : s.fields) {
    const std::string& field = declared_name(f);
    std::string key = text_key(f);
    if (attrs_skip(f.attributes)) continue;
    std::string value = ser_proxy_guard("self." + field, f);
    if (omits_none(f)) {
      body += "if let Some(t) = &" + value +
              " { if first_field_was_serialized { s.conl(); };first_field_was_serialized = "
              "true;s.field(d+1, \"" +
              key + "\");t.ser_json(d+1, s);};";
    } else {
      body += ser_json_member(key, value);
    }
  }
  if (!s.name) panic("Cannot implement for anonymous struct");
  std::string text = "\n        " + impl_header("SerJson", *s.name, bounds) + R"(
            fn ser_json(&self, d: usize, s: &mut tarnwick::SerJsonState) {
                s.st_pre();
                )" + body +
                     R"(
                s.st_post(d);
            }
        }
    )";
  return lex_generated(text);
}

TokenStream derive_ser_json_struct_unnamed(const Struct& s) {
  ImplBounds bounds = struct_bounds_strings(s, "SerJson");
  bool transparent = attrs_transparent(s.attributes);
  std::size_t m = s.fields.size();
  std::string body;
  if (m == 0) {
    body = "s.out.push('{');s.out.push('}');";
  } else if (transparent && m == 1) {
    body = "self.0.ser_json(d, s);";
  } else {
    body = "s.out.push('[');";
    for (std::size_t n = 0; n < m; ++n) {
      body += "self." + std::to_string(n) + ".ser_json(d, s);";
      if (n + 1 != m) body += "s.out.push_str(\", \");";
    }
    body += "s.out.push(']');";
  }
  if (!s.name) panic("Cannot implement for anonymous struct");
  std::string text = "\n        " + impl_header("SerJson", *s.name, bounds) + R"(
            fn ser_json(&self, d: usize, s: &mut tarnwick::SerJsonState) {
                )" + body +
                     R"(
            }
        })";
  return lex_generated(text);
}

namespace {

// The arm of a tuple variant: {"key":[e0,e1]}.
std::string ser_json_tuple_arm(const std::string& v, const std::string& key,
                               const Vec<Type>& contents) {
  std::string bindings, inner;
  std::size_t m = tuple_len(contents);
  for (std::size_t n = 0; n < m; ++n) {
    std::string f = "f" + std::to_string(n);
    if (n) bindings += ",";
    bindings += f;
    inner += f + ".ser_json(d, s);";
    if (n + 1 != m) inner += " s.out.push(',');";
  }
  return "Self::" + v + "  (" + bindings + R"() => {
                                s.out.push('{');
                                s.label(")" +
         key + R"(");
                                s.out.push(':');
                                s.out.push('[');
                                )" +
         inner + R"(
                                s.out.push(']');
                                s.out.push('}');
                            })";
}

// The arm of a struct-like variant: {"key":{members}}, its fields keyed and
// skipped as a named struct's are, so that the reader gets them back.
std::string ser_json_struct_arm(const std::string& v, const std::string& key,
                                const Struct& contents) {
  std::string names, inner = "let mut first_field_was_serialized = false;";
  bool skipped = false;
  for (const Field& f : contents.fields) {
    if (!f.field_name) continue;
    const std::string& field = *f.field_name;
    std::string fkey = text_key(f);
    if (attrs_skip(f.attributes)) {
      skipped = true;
      continue;
    }
    std::string binding = field_binding(field);
    if (!names.empty()) names += ",";
    names += field + ": " + binding;
    // The binding is a reference; a proxy converts from a reference to the
    // field's own type.
    std::string expr = attrs_proxy(f.attributes) ? "(*" + binding + ")" : binding;
    std::string value = ser_proxy_guard(expr, f);
    if (omits_none(f)) {
      inner += "if " + binding + ".is_some(){" + ser_json_member(fkey, value) + "}";
    } else {
      inner += ser_json_member(fkey, value);
    }
  }
  if (skipped) names += names.empty() ? ".." : ", ..";
  return "Self::" + v + " { " + names + R"( } => {
                                s.out.push('{');
                                s.label(")" +
         key + R"(");
                                s.out.push(':');
                                s.st_pre();
                                )" +
         inner + R"(
                                s.st_post(d);
                                s.out.push('}');
                            })";
}

}  // namespace

TokenStream derive_ser_json_enum(const Enum& e) {
  ImplBounds bounds = enum_bounds_strings(e, "SerJson");
  std::string arms;
  for (const Field& variant : e.variants) {
    const std::string& v = declared_name(variant);
    std::string key = text_key(variant);
    switch (variant_shape(variant, true)) {
      case VariantShape::Unit: arms += "Self::" + v + " => s.label(\"" + key + "\"),"; break;
      case VariantShape::Tuple:
        arms += ser_json_tuple_arm(v, key, variant.ty.ident.contents);
        break;
      case VariantShape::Struct:
        arms += ser_json_struct_arm(v, key, variant_struct(variant));
        break;
    }
  }
  std::string text = "\n        " + impl_header("SerJson", e.name, bounds) + R"(
            fn ser_json(&self, d: usize, s: &mut tarnwick::SerJsonState) {
                )" + match_self(e, arms) +
                     R"(
            }
        })";
  return lex_generated(text);
}

}  // namespace twk
