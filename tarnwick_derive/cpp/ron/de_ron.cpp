// DeRon: the readers of what ser_ron.cpp writes. Named entries are read in
// any order; a key that names no field ends the read.
#include <string>

#include "ron/ron.h"
#include "ron/ron_parts.h"
#include "shared/attrs.h"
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
namespace de_ron {

const char* const kSignature =
    "fn de_ron(s: &mut tarnwick::DeRonState, i: &mut core::str::Chars) -> "
    "core::result::Result<Self,tarnwick::DeRonErr> {";

// On readers of named fields: an option field without a value falls back to
// `None`, which clippy would write with `?`; one form serves every field.
const char* const kAllowNamed = "#[allow(clippy::question_mark)]";

// What a field becomes when the list is closed: its slot's value, else
// `otherwise`.
std::string fill(const std::string& local, const std::string& otherwise) {
  return R"({
                    if let Some(t) = )" +
         local + R"( {
                        t
                    } else {
                        )" +
         otherwise + R"(
                    }
                })";
}

// One element of a tuple struct: a block inside a block.
const char* const kTupleStructElement = R"({{
                let r = DeRon::de_ron(s, i)?;
                s.eat_comma_paren(i)?;
                r
            }},)";

// One element of a tuple variant, with the separator after it.
const char* const kElement = R"({
                            let r = DeRon::de_ron(s, i)?;
                            s.eat_comma_paren(i)?;
                            r
                        },)";

}  // namespace de_ron

std::string derive_de_ron_named(const std::string& name, const Vec<Field>& fields,
                                const Vec<Attribute>& container) {
  bool container_default = attrs_default(container).has_value();
  std::string lets, arms, inits;
  for (const Field& f : fields) {
    const std::string& field = declared_name(f);
    std::string local = slot_name(field);
    std::string key = text_key(f);
    // Strings inside options too: `default = "x"` on an Option<String> is
    // the string "x", as in JSON.
    Opt<std::string> dv = field_default_text(f);
    std::string unwrap;
    if (is_option_type(f.ty) || container_default || dv) {
      unwrap = de_ron::fill(local, missing_field_text(f, dv));
    } else {
      // The error names the field as declared, whatever its key.
      unwrap = de_ron::fill(local,
                            "return core::result::Result::Err(s.err_nf(\"" + unraw(field) + "\"))");
    }
    lets += "let mut " + local + " = None;";
    arms += "\"" + key + R"(" => {
                    s.next_colon(i)?;
                    )" +
            local + R"( = Some(DeRon::de_ron(s, i)?)
                },)";
    inits += field + ": " + unwrap + ",";
  }
  // Without fields the loop reads no key; the state then reports the key
  // it announced as naming no field.
  std::string match;
  if (!fields.empty()) {
    match = "match s.identbuf.as_ref() {" + arms +
            "_ => return core::result::Result::Err(s.err_exp(&s.identbuf))}";
  }
  std::string loop = "while let Some(_) = s.next_ident() {" + match + R"(
                s.eat_comma_paren(i)?;
            };)";
  return R"({
            )" +
         lets + R"(
            s.paren_open(i)?;
            )" +
         loop + R"(
            s.paren_close(i)?;
            )" +
         name + R"( {
                )" +
         inits + R"(
            }
        })";
}

TokenStream derive_de_ron_proxy(const std::string& proxy, const std::string& name) {
  // The proxy is read on the shared state, which may already hold the
  // value's first token; starting a fresh read would lose it.
  std::string text = "impl DeRon for " + name + R"( {
            fn de_ron(s: &mut tarnwick::DeRonState, i: &mut core::str::Chars) -> core::result::Result<Self, tarnwick::DeRonErr> {
                let proxy: )" +
                     proxy + R"( = DeRon::de_ron(s, i)?;
                core::result::Result::Ok(Into::into(&proxy))
            }
        })";
  return lex_generated(text);
}

TokenStream derive_de_ron_struct(const Struct& s) {
  if (!s.name) panic("Cannot implement for anonymous struct");
  const std::string& name = *s.name;
  std::string block = derive_de_ron_named(name, s.fields, s.attributes);
  ImplBounds bounds = struct_bounds_strings(s, "DeRon");
  std::string text = impl_header("DeRon", name, bounds) + R"(
            )" + de_ron::kAllowNamed +
                     de_ron::kSignature +
                     R"(
                core::result::Result::Ok()" +
                     block + R"()
            }
        })";
  return lex_generated(text);
}

TokenStream derive_de_ron_struct_unnamed(const Struct& s) {
  std::string elems;
  for (std::size_t n = 0; n < s.fields.size(); ++n) elems += de_ron::kTupleStructElement;
  // `Self {}` builds a unit struct and `struct S();` alike; `Self()` only the latter.
  std::string value = s.fields.empty() ? "Self {}" : "Self(" + elems + ")";
  if (!s.name) panic("Cannot implement for anonymous struct");
  ImplBounds bounds = struct_bounds_strings(s, "DeRon");
  std::string text = "\n        " + impl_header("DeRon", *s.name, bounds) + R"(
            )" + de_ron::kSignature +
                     R"(
                s.paren_open(i)?;
                let r = )" +
                     value +
                     R"(;
                s.paren_close(i)?;
                core::result::Result::Ok(r)
            }
        })";
  return lex_generated(text);
}

TokenStream derive_de_ron_enum(const Enum& e) {
  std::string arms;
  for (const Field& variant : e.variants) {
    const std::string& v = declared_name(variant);
    // Variants are read under their names as written, without a raw prefix.
    std::string written = unraw(v);
    switch (variant_shape(variant, true)) {
      case VariantShape::Unit: arms += "\"" + written + "\" => Self::" + v + ","; break;
      case VariantShape::Tuple: {
        std::string elems;
        for (std::size_t n = 0; n < tuple_len(variant.ty.ident.contents); ++n) {
          elems += de_ron::kElement;
        }
        arms += "\"" + written + R"(" => {
                        s.paren_open(i)?;
                        let r = Self::)" +
                v + " (" + elems + R"();
                        s.paren_close(i)?;
                        r
                    },)";
        break;
      }
      case VariantShape::Struct:
        arms += "\"" + written + "\" => " +
                derive_de_ron_named(e.name + "::" + v, variant_struct(variant).fields, {});
        break;
    }
  }
  std::string unknown = "core::result::Result::Err(s.err_enum(&s.identbuf))";
  // Without variants every name is unknown. A match with only the `_` arm
  // would neither infer the type of `as_ref` nor let `Ok(...)` be reached.
  std::string result = e.variants.empty() ? unknown
                                          : "core::result::Result::Ok(match s.identbuf.as_ref() {" +
                                                arms + "_ => return " + unknown + "})";
  ImplBounds bounds = enum_bounds_strings(e, "DeRon");
  std::string text = "\n        " + impl_header("DeRon", e.name, bounds) + R"(
            )" + de_ron::kAllowNamed +
                     de_ron::kSignature +
                     R"(
                // we are expecting an identifier
                s.ident(i)?;
                )" + result +
                     R"(
            }
        })";
  return lex_generated(text);
}

}  // namespace twk
