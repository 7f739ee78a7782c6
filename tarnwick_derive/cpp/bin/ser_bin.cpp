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

// `member` is a field name or a tuple position.
std::string field_fragment(const std::string& member, const Field& f) {
  if (Opt<std::string> proxy = attrs_proxy(f.attributes)) {
    return "let proxy: " + *proxy + " = Into::into(&self." + member + ");proxy.ser_bin(s);";
  }
  return "self." + member + ".ser_bin(s);";
}

TokenStream struct_impl(const Struct& s, const std::string& body) {
  if (!s.name) panic("Shouldnt have an anonymous struct here");
  ImplBounds bounds = struct_bounds_strings(s, "SerBin");
  std::string text = impl_header("SerBin", *s.name, bounds) + R"(
            fn ser_bin(&self, s: &mut Vec<u8>) {
                )" + body +
                     R"(
            }
        })";
  return lex_generated(text);
}

}  // namespace ser_bin_gen

TokenStream derive_ser_bin_proxy(const std::string& proxy, const std::string& name) {
  std::string text = "impl SerBin for " + name + R"( {
            fn ser_bin(&self, s: &mut Vec<u8>) {
                let proxy: )" +
                     proxy + R"( = self.into();
                proxy.ser_bin(s);
            }
        })";
  return lex_generated(text);
}

TokenStream derive_ser_bin_struct(const Struct& s) {
  if (!s.name) panic("Shouldnt have an anonymous struct here");
  std::string body;
  for (const Field& f : s.fields) {
    body += ser_bin_gen::field_fragment(declared_name(f), f);
  }
  return ser_bin_gen::struct_impl(s, body);
}

TokenStream derive_ser_bin_struct_unnamed(const Struct& s) {
  std::string body;
  for (std::size_t n = 0; n < s.fields.size(); ++n) {
    body += ser_bin_gen::field_fragment(std::to_string(n), s.fields[n]);
  }
  return ser_bin_gen::struct_impl(s, body);
}

TokenStream derive_ser_bin_enum(const Enum& e) {
  std::string arms;
  for (std::size_t k = 0; k < e.variants.size(); ++k) {
    const Field& v = e.variants[k];
    if (!v.field_name) panic("Unnamed enum fields are illegal");
    const std::string tag = std::to_string(k) + "u16";
    const std::string& name = *v.field_name;
    switch (variant_shape(v, true)) {
      case VariantShape::Unit: arms += "Self::" + name + " => " + tag + ".ser_bin(s),"; break;
      case VariantShape::Tuple: {
        std::size_t m = tuple_len(v.ty.ident.contents);
        arms += "Self::" + name + " (";
        for (std::size_t n = 0; n < m; ++n) arms += "f" + std::to_string(n) + ", ";
        arms += ") => {" + tag + ".ser_bin(s);";
        for (std::size_t n = 0; n < m; ++n) arms += "f" + std::to_string(n) + ".ser_bin(s);";
        arms += "}";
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
          pattern += *f.field_name + ": " + binding + ", ";
          writes += binding + ".ser_bin(s);";
        }
        arms += "Self::" + name + " {" + pattern + "} => {" + tag + ".ser_bin(s);" + writes + "}";
        break;
      }
    }
  }
  ImplBounds bounds = enum_bounds_strings(e, "SerBin");
  std::string text = impl_header("SerBin", e.name, bounds) + R"(
            fn ser_bin(&self, s: &mut Vec<u8>) {
                )" + match_self(e, arms) +
                     R"(
            }
        })";
  return lex_generated(text);
}

}  // namespace twk
