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
// it is (`Some(x)`), else only the value inside.
std::string entry(const std::string& key, const std::string& value, bool omit_none,
                  bool option_whole) {
  std::string write = "s.field(d+1, \"" + key + "\");";
  if (!omit_none) return write + value + ".ser_ron(d+1, s);s.conl();";
  if (option_whole) {
    return "if " + value + ".is_some() {" + write + value + ".ser_ron(d+1, s);s.conl();}";
  }
  return "if let Some(t) = &" + value + " {" + write + "t.ser_ron(d+1, s);s.conl();};";
}

// The elements of a tuple, each at depth d, separated by ", ".
std::string elements(const Vec<std::string>& values) {
  std::string out;
  for (std::size_t n = 0; n < values.size(); ++n) {
    out += values[n] + ".ser_ron(d, s);";
    if (n + 1 != values.size()) out += "s.out.push_str(\", \");";
  }
  return out;
}

std::string tuple_arm(const std::string& v, const std::string& written, std::size_t m) {
  Vec<std::string> bindings;
  std::string pattern;
  for (std::size_t n = 0; n < m; ++n) {
    bindings.push_back("f" + std::to_string(n));
    if (n) pattern += ",";
    pattern += bindings.back();
  }
  return "Self::" + v + " (" + pattern + R"() => {
                        s.out.push_str(")" +
         written + R"(");
                        s.out.push('(');
                        )" +
         elements(bindings) + R"(
                        s.out.push(')');
                    })";
}

// Fields are bound under private names, so no field name can shadow `s` or
// `d`; each is written under its key, as the struct writer does, so that
// the reader finds it under the same key.
std::string struct_arm(const std::string& v, const std::string& written, const Struct& contents) {
  std::string names, inner;
  for (const Field& f : contents.fields) {
    const std::string& field = declared_name(f);
    std::string binding = field_binding(field);
    if (!names.empty()) names += ",";
    names += field + ": " + binding;
    inner += entry(text_key(f), binding, omits_none(f), true);
  }
  return "Self::" + v + " { " + names + R"( } => {
                        s.out.push_str(")" +
         written + R"(");
                        s.st_pre();
                        )" +
         inner + R"(
                        s.st_post(d);
                    })";
}

}  // namespace ser_ron

TokenStream derive_ser_ron_proxy(const std::string& proxy, const std::string& name) {
  std::string text = "impl SerRon for " + name + " {" + ser_ron::kSignature + R"(
                let proxy: )" +
                     proxy +
                     R"( = self.into();
                proxy.ser_ron(d, s);
            }
        })";
  return lex_generated(text);
}

TokenStream derive_ser_ron_struct(const Struct& s) {
  std::string body;
  for (const Field& f : s.fields) {
    const std::string& field = declared_name(f);
    body += ser_ron::entry(text_key(f), "self." + field, omits_none(f), false);
  }
  if (!s.name) panic("Cannot implement for anonymous struct");
  ImplBounds bounds = struct_bounds_strings(s, "SerRon");
  std::string text = "\n        " + impl_header("SerRon", *s.name, bounds) + R"(
            )" + ser_ron::kSignature +
                     R"(
                s.st_pre();
                )" + body +
                     R"(
                s.st_post(d);
            }
        }
    )";
  return lex_generated(text);
}

TokenStream derive_ser_ron_struct_unnamed(const Struct& s) {
  Vec<std::string> values;
  for (std::size_t n = 0; n < s.fields.size(); ++n) values.push_back("self." + std::to_string(n));
  if (!s.name) panic("Cannot implement for anonymous struct");
  ImplBounds bounds = struct_bounds_strings(s, "SerRon");
  std::string text = "\n        " + impl_header("SerRon", *s.name, bounds) + R"(
            )" + ser_ron::kSignature +
                     R"(
                s.out.push('(');
                )" + ser_ron::elements(values) +
                     R"(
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
        arms += "Self::" + v + " => s.out.push_str(\"" + written + "\"),";
        break;
      case VariantShape::Tuple:
        arms += ser_ron::tuple_arm(v, written, tuple_len(variant.ty.ident.contents));
        break;
      case VariantShape::Struct:
        arms += ser_ron::struct_arm(v, written, variant_struct(variant));
        break;
    }
  }
  ImplBounds bounds = enum_bounds_strings(e, "SerRon");
  std::string text = "\n        " + impl_header("SerRon", e.name, bounds) + R"(
            )" + ser_ron::kSignature +
                     R"(
                )" + match_self(e, arms) +
                     R"(
            }
        })";
  return lex_generated(text);
}

}  // namespace twk
