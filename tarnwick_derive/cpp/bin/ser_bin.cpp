// SerBin: every field in declaration order; an enum as its u16 tag, the
// variant's position, followed by the variant's fields.
#include <string>

#include "bin/bin.h"
#include "shared/attrs.h"
#include "shared/bounds.h"
#include "shared/fields.h"
#include "shared/impl_header.h"
#include "shared/shape.h"
#include "token/lexer.h"
#include "token/panic.h"

namespace twk {
// File-local helpers, named so the unity build keeps them apart from others'.
namespace ser_bin_gen {

// `member` is a field name or a tuple position. The texts here are built by
// appending to one string: at -O0 each `+` of a chain costs a temporary.
void field_fragment(std::string& out, const std::string& member, const Field& f) {
  if (Opt<std::string> proxy = attrs_proxy(f.attributes)) {
    out += "let proxy: ";
    out += *proxy;
    out += " = Into::into(&self.";
    out += member;
    out += ");proxy.ser_bin(s);";
    return;
  }
  out += "self.";
  out += member;
  out += ".ser_bin(s);";
}

// The header and signature, then `body`, then the closing braces.
TokenStream finish(const std::string& name, const ImplBounds& bounds, const std::string& body) {
  std::string text = impl_header("SerBin", name, bounds);
  text += R"(
            fn ser_bin(&self, s: &mut Vec<u8>) {
                )";
  text += body;
  text += R"(
            }
        })";
  return lex_generated(text);
}

TokenStream struct_impl(const Struct& s, const std::string& body) {
  if (!s.name) panic("Shouldnt have an anonymous struct here");
  ImplBounds bounds = struct_bounds_strings(s, "SerBin");
  return finish(*s.name, bounds, body);
}

}  // namespace ser_bin_gen

TokenStream derive_ser_bin_proxy(const std::string& proxy, const std::string& name) {
  std::string text = "impl SerBin for ";
  text += name;
  text += R"( {
            fn ser_bin(&self, s: &mut Vec<u8>) {
                let proxy: )";
  text += proxy;
  text += R"( = self.into();
                proxy.ser_bin(s);
            }
        })";
  return lex_generated(text);
}

TokenStream derive_ser_bin_struct(const Struct& s) {
  if (!s.name) panic("Shouldnt have an anonymous struct here");
  std::string body;
  for (const Field& f : s.fields) {
    ser_bin_gen::field_fragment(body, declared_name(f), f);
  }
  return ser_bin_gen::struct_impl(s, body);
}

TokenStream derive_ser_bin_struct_unnamed(const Struct& s) {
  std::string body;
  for (std::size_t n = 0; n < s.fields.size(); ++n) {
    ser_bin_gen::field_fragment(body, std::to_string(n), s.fields[n]);
  }
  return ser_bin_gen::struct_impl(s, body);
}

TokenStream derive_ser_bin_enum(const Enum& e) {
  std::string arms;
  for (std::size_t k = 0; k < e.variants.size(); ++k) {
    const Field& v = e.variants[k];
    if (!v.field_name) panic("Unnamed enum fields are illegal");
    std::string tag = std::to_string(k);
    tag += "u16";
    const std::string& name = *v.field_name;
    switch (variant_shape(v, true)) {
      case VariantShape::Unit:
        arms += "Self::";
        arms += name;
        arms += " => ";
        arms += tag;
        arms += ".ser_bin(s),";
        break;
      case VariantShape::Tuple: {
        std::size_t m = tuple_len(v.ty.ident.contents);
        arms += "Self::";
        arms += name;
        arms += " (";
        for (std::size_t n = 0; n < m; ++n) {
          arms += 'f';
          arms += std::to_string(n);
          arms += ", ";
        }
        arms += ") => {";
        arms += tag;
        arms += ".ser_bin(s);";
        for (std::size_t n = 0; n < m; ++n) {
          arms += 'f';
          arms += std::to_string(n);
          arms += ".ser_bin(s);";
        }
        arms += '}';
        break;
      }
      case VariantShape::Struct: {
        // Fields bind under private names, so a field called `s` cannot
        // shadow the output parameter.
        const Struct& fields = variant_struct(v);
        std::string pattern, writes;
        for (const Field& f : fields.fields) {
          if (!f.field_name) panic("field must be named");
          std::string binding = field_binding(*f.field_name);
          pattern += *f.field_name;
          pattern += ": ";
          pattern += binding;
          pattern += ", ";
          writes += binding;
          writes += ".ser_bin(s);";
        }
        arms += "Self::";
        arms += name;
        arms += " {";
        arms += pattern;
        arms += "} => {";
        arms += tag;
        arms += ".ser_bin(s);";
        arms += writes;
        arms += '}';
        break;
      }
    }
  }
  ImplBounds bounds = enum_bounds_strings(e, "SerBin");
  return ser_bin_gen::finish(e.name, bounds, match_self(e, arms));
}

}  // namespace twk
