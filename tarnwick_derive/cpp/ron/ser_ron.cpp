// SerRon: a named struct as `(key: value, ...)` through the writer's
// structure calls, a tuple struct as `(a, b)`, an enum as its variant's name
// followed by what the variant holds.
#include <string>

#include "ron/ron.h"
#include "ron/ron_parts.h"
#include "shared/bounds.h"
#include "shared/fields.h"
#include "shared/impl_header.h"
#include "shared/shape.h"
#include "token/containers.h"
#include "token/lexer.h"
#include "token/panic.h"

namespace twk {

// File-local helpers, in a named namespace so the unity build keeps them
// apart from other files' helpers.
namespace ser_ron {

const char* const kSignature = "fn ser_ron(&self, d: usize, s: &mut tarnwick::SerRonState) {";

// One `key: value` line of a structure. With `omit_none` the option is
// written only when it holds a value; `option_whole` writes that option as
// it is (`Some(x)`), else only the value inside. The texts here are built by
// appending to one string: at -O0 each `+` of a chain costs a temporary.
void entry(std::string& out, const std::string& key, const std::string& value, bool omit_none,
           bool option_whole) {
  if (!omit_none) {
    out += "s.field(d+1, \"";
    out += key;
    out += "\");";
    out += value;
    out += ".ser_ron(d+1, s);s.conl();";
    return;
  }
  if (option_whole) {
    out += "if ";
    out += value;
    out += ".is_some() {";
  } else {
    out += "if let Some(t) = &";
    out += value;
    out += " {";
  }
  out += "s.field(d+1, \"";
  out += key;
  out += "\");";
  if (option_whole) {
    out += value;
    out += ".ser_ron(d+1, s);s.conl();}";
  } else {
    out += "t.ser_ron(d+1, s);s.conl();};";
  }
}

// The elements of a tuple, each at depth d, separated by ", ": `prefix`
// followed by 0, 1, ... `count` - 1.
void elements(std::string& out, const char* prefix, std::size_t count) {
  for (std::size_t n = 0; n < count; ++n) {
    out += prefix;
    out += std::to_string(n);
    out += ".ser_ron(d, s);";
    if (n + 1 != count) out += "s.out.push_str(\", \");";
  }
}

void tuple_arm(std::string& out, const std::string& v, const std::string& written, std::size_t m) {
  out += "Self::";
  out += v;
  out += " (";
  for (std::size_t n = 0; n < m; ++n) {
    if (n) out += ",";
    out += 'f';
    out += std::to_string(n);
  }
  out += R"() => {
                        s.out.push_str(")";
  out += written;
  out += R"(");
                        s.out.push('(');
                        )";
  elements(out, "f", m);
  out += R"(
                        s.out.push(')');
                    })";
}

// Fields are bound under private names, so no field name can shadow `s` or
// `d`; each is written under its key, as the struct writer does, so that
// the reader finds it under the same key.
void struct_arm(std::string& out, const std::string& v, const std::string& written,
                const Struct& contents) {
  std::string names, inner;
  for (const Field& f : contents.fields) {
    const std::string& field = declared_name(f);
    std::string binding = field_binding(field);
    if (!names.empty()) names += ",";
    names += field;
    names += ": ";
    names += binding;
    entry(inner, text_key(f), binding, omits_none(f), true);
  }
  out += "Self::";
  out += v;
  out += " { ";
  out += names;
  out += R"( } => {
                        s.out.push_str(")";
  out += written;
  out += R"(");
                        s.st_pre();
                        )";
  out += inner;
  out += R"(
                        s.st_post(d);
                    })";
}

// "\n        " and the impl header, then the writer's signature on its own line.
std::string header(const std::string& name, const ImplBounds& bounds) {
  std::string out = "\n        ";
  out += impl_header("SerRon", name, bounds);
  out += R"(
            )";
  out += kSignature;
  return out;
}

}  // namespace ser_ron

TokenStream derive_ser_ron_proxy(const std::string& proxy, const std::string& name) {
  std::string text = "impl SerRon for ";
  text += name;
  text += " {";
  text += ser_ron::kSignature;
  text += R"(
                let proxy: )";
  text += proxy;
  text += R"( = self.into();
                proxy.ser_ron(d, s);
            }
        })";
  return lex_generated(text);
}

TokenStream derive_ser_ron_struct(const Struct& s) {
  std::string body;
  for (const Field& f : s.fields) {
    const std::string& field = declared_name(f);
    ser_ron::entry(body, text_key(f), "self." + field, omits_none(f), false);
  }
  if (!s.name) panic("Cannot implement for anonymous struct");
  ImplBounds bounds = struct_bounds_strings(s, "SerRon");
  std::string text = ser_ron::header(*s.name, bounds);
  text += R"(
                s.st_pre();
                )";
  text += body;
  text += R"(
                s.st_post(d);
            }
        }
    )";
  return lex_generated(text);
}

TokenStream derive_ser_ron_struct_unnamed(const Struct& s) {
  if (!s.name) panic("Cannot implement for anonymous struct");
  ImplBounds bounds = struct_bounds_strings(s, "SerRon");
  std::string text = ser_ron::header(*s.name, bounds);
  text += R"(
                s.out.push('(');
                )";
  ser_ron::elements(text, "self.", s.fields.size());
  text += R"(
                s.out.push(')');
            }
        })";
  return lex_generated(text);
}

TokenStream derive_ser_ron_enum(const Enum& e) {
  std::string arms;
  for (const Field& variant : e.variants) {
    const std::string& v = declared_name(variant);
    // No attribute renames a variant in RON; a raw name is written bare.
    std::string written = unraw(v);
    switch (variant_shape(variant, false)) {
      case VariantShape::Unit:
        arms += "Self::";
        arms += v;
        arms += " => s.out.push_str(\"";
        arms += written;
        arms += "\"),";
        break;
      case VariantShape::Tuple:
        ser_ron::tuple_arm(arms, v, written, tuple_len(variant.ty.ident.contents));
        break;
      case VariantShape::Struct:
        ser_ron::struct_arm(arms, v, written, variant_struct(variant));
        break;
    }
  }
  ImplBounds bounds = enum_bounds_strings(e, "SerRon");
  std::string text = ser_ron::header(e.name, bounds);
  text += R"(
                )";
  text += match_self(e, arms);
  text += R"(
            }
        })";
  return lex_generated(text);
}

}  // namespace twk
