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

// `member` is a field name or a tuple position.
std::string field_fragment(const std::string& member, const Field& f) {
  if (Opt<std::string> proxy = attrs_proxy(f.attributes)) {
    return member + ": {let proxy: " + *proxy + " = DeBin::de_bin(o, d)?;Into::into(&proxy)},";
  }
  return member + ": DeBin::de_bin(o, d)?,";
}

// `allow` carries the lint allowances the body needs, or nothing.
TokenStream struct_impl(const Struct& s, const std::string& body, const std::string& allow) {
  if (!s.name) panic("Shouldnt have an anonymous struct here");
  ImplBounds bounds = struct_bounds_strings(s, "DeBin");
  std::string text = impl_header("DeBin", *s.name, bounds) + "\n            " + allow + kSignature +
                     R"(
                core::result::Result::Ok(Self {
                    )" +
                     body + R"(
                })
            }
        })";
  return lex_generated(text);
}

}  // namespace de_bin_gen

TokenStream derive_de_bin_proxy(const std::string& proxy, const std::string& name) {
  std::string text = "impl DeBin for " + name + " {\n            " + de_bin_gen::kSignature + R"(
                let proxy: )" +
                     proxy + R"( = DeBin::de_bin(o, d)?;
                core::result::Result::Ok(Into::into(&proxy))
            }
        })";
  return lex_generated(text);
}

TokenStream derive_de_bin_struct(const Struct& s) {
  if (!s.name) panic("Shouldnt have an anonymous struct here");
  std::string body;
  for (const Field& f : s.fields) {
    body += de_bin_gen::field_fragment(declared_name(f), f);
  }
  return de_bin_gen::struct_impl(s, body, "");
}

TokenStream derive_de_bin_struct_unnamed(const Struct& s) {
  std::string body;
  for (std::size_t n = 0; n < s.fields.size(); ++n) {
    body += de_bin_gen::field_fragment(std::to_string(n), s.fields[n]);
  }
  // `Self { 0: .., 1: .. }` serves tuple and unit structs alike.
  return de_bin_gen::struct_impl(s, body, "#[allow(clippy::init_numbered_fields)]\n            ");
}

TokenStream derive_de_bin_enum(const Enum& e) {
  std::string arms;
  for (std::size_t k = 0; k < e.variants.size(); ++k) {
    const Field& v = e.variants[k];
    VariantShape shape = variant_shape(v, true);
    const std::string tag = std::to_string(k) + "u16";
    const std::string& name = declared_name(v);
    switch (shape) {
      case VariantShape::Unit: arms += tag + " => Self::" + name + ","; break;
      case VariantShape::Tuple:
        arms += tag + " => Self::" + name + " (";
        for (std::size_t n = 0; n < tuple_len(v.ty.ident.contents); ++n) {
          arms += "DeBin::de_bin(o, d)?,";
        }
        arms += "),";
        break;
      case VariantShape::Struct:
        arms += tag + " => Self::" + name + " {";
        for (const Field& f : variant_struct(v).fields) {
          arms += declared_name(f) + ": DeBin::de_bin(o, d)?,";
        }
        arms += "},";
        break;
    }
  }
  ImplBounds bounds = enum_bounds_strings(e, "DeBin");
  // The error names the enum as its users know it.
  const std::string unknown = "core::result::Result::Err(tarnwick::DeBinErr::unknown_tag(\"" +
                              unraw(e.name) + "\", id, *o, d.len()))";
  // Without variants every tag is unknown; a match with only the fallback
  // arm would leave the `Ok` unreachable.
  std::string body = e.variants.empty()
                         ? unknown
                         : "core::result::Result::Ok(match id {\n                    " + arms +
                               "\n                    _ => return " + unknown +
                               "\n                })";
  std::string text = impl_header("DeBin", e.name, bounds) + "\n            " +
                     de_bin_gen::kSignature + R"(
                let id: u16 = DeBin::de_bin(o,d)?;
                )" + body +
                     R"(
            }
        })";
  return lex_generated(text);
}

}  // namespace twk
