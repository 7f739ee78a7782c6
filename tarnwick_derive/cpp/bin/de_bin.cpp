// DeBin: reads back exactly what SerBin writes, field by field in declaration
// order; an enum's u16 tag picks the variant.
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
namespace de_bin_gen {

const char* const kSignature =
    "fn de_bin(o:&mut usize, d:&[u8]) -> core::result::Result<Self, tarnwick::DeBinErr> {";

// `member` is a field name or a tuple position. The texts here are built by
// appending to one string: at -O0 each `+` of a chain costs a temporary.
void field_fragment(std::string& out, const std::string& member, const Field& f) {
  out += member;
  if (Opt<std::string> proxy = attrs_proxy(f.attributes)) {
    out += ": {let proxy: ";
    out += *proxy;
    out += " = DeBin::de_bin(o, d)?;Into::into(&proxy)},";
    return;
  }
  out += ": DeBin::de_bin(o, d)?,";
}

// The header, "\n            " and the signature.
std::string header(const std::string& name, const ImplBounds& bounds) {
  std::string text = impl_header("DeBin", name, bounds);
  text += "\n            ";
  return text;
}

// `allow` carries the lint allowances the body needs, or nothing.
TokenStream struct_impl(const Struct& s, const std::string& body, const char* allow) {
  if (!s.name) panic("Shouldnt have an anonymous struct here");
  ImplBounds bounds = struct_bounds_strings(s, "DeBin");
  std::string text = header(*s.name, bounds);
  text += allow;
  text += kSignature;
  text += R"(
                core::result::Result::Ok(Self {
                    )";
  text += body;
  text += R"(
                })
            }
        })";
  return lex_generated(text);
}

}  // namespace de_bin_gen

TokenStream derive_de_bin_proxy(const std::string& proxy, const std::string& name) {
  std::string text = "impl DeBin for ";
  text += name;
  text += " {\n            ";
  text += de_bin_gen::kSignature;
  text += R"(
                let proxy: )";
  text += proxy;
  text += R"( = DeBin::de_bin(o, d)?;
                core::result::Result::Ok(Into::into(&proxy))
            }
        })";
  return lex_generated(text);
}

TokenStream derive_de_bin_struct(const Struct& s) {
  if (!s.name) panic("Shouldnt have an anonymous struct here");
  std::string body;
  for (const Field& f : s.fields) {
    de_bin_gen::field_fragment(body, declared_name(f), f);
  }
  return de_bin_gen::struct_impl(s, body, "");
}

TokenStream derive_de_bin_struct_unnamed(const Struct& s) {
  std::string body;
  for (std::size_t n = 0; n < s.fields.size(); ++n) {
    de_bin_gen::field_fragment(body, std::to_string(n), s.fields[n]);
  }
  // `Self { 0: .., 1: .. }` serves tuple and unit structs alike.
  return de_bin_gen::struct_impl(s, body, "#[allow(clippy::init_numbered_fields)]\n            ");
}

TokenStream derive_de_bin_enum(const Enum& e) {
  std::string arms;
  for (std::size_t k = 0; k < e.variants.size(); ++k) {
    const Field& v = e.variants[k];
    VariantShape shape = variant_shape(v, true);
    const std::string& name = declared_name(v);
    arms += std::to_string(k);
    arms += "u16 => Self::";
    arms += name;
    switch (shape) {
      case VariantShape::Unit: arms += ','; break;
      case VariantShape::Tuple:
        arms += " (";
        for (std::size_t n = 0; n < tuple_len(v.ty.ident.contents); ++n) {
          arms += "DeBin::de_bin(o, d)?,";
        }
        arms += "),";
        break;
      case VariantShape::Struct:
        arms += " {";
        for (const Field& f : variant_struct(v).fields) {
          arms += declared_name(f);
          arms += ": DeBin::de_bin(o, d)?,";
        }
        arms += "},";
        break;
    }
  }
  ImplBounds bounds = enum_bounds_strings(e, "DeBin");
  std::string text = de_bin_gen::header(e.name, bounds);
  text += de_bin_gen::kSignature;
  text += R"(
                let id: u16 = DeBin::de_bin(o,d)?;
                )";
  // The error names the enum as its users know it.
  std::string unknown = "core::result::Result::Err(tarnwick::DeBinErr::unknown_tag(\"";
  unknown += unraw(e.name);
  unknown += "\", id, *o, d.len()))";
  // Without variants every tag is unknown; a match with only the fallback
  // arm would leave the `Ok` unreachable.
  if (e.variants.empty()) {
    text += unknown;
  } else {
    text += "core::result::Result::Ok(match id {\n                    ";
    text += arms;
    text += "\n                    _ => return ";
    text += unknown;
    text += "\n                })";
  }
  text += R"(
            }
        })";
  return lex_generated(text);
}

}  // namespace twk
