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
// `otherwise`. The texts here are built by appending to one string: at -O0
// each `+` of a chain costs a temporary.
void fill(std::string& out, const std::string& local, const std::string& otherwise) {
  out += R"({
                    if let Some(t) = )";
  out += local;
  out += R"( {
                        t
                    } else {
                        )";
  out += otherwise;
  out += R"(
                    }
                })";
}

// "\n        " and the impl header.
std::string header(const std::string& name, const ImplBounds& bounds) {
  std::string out = "\n        ";
  out += impl_header("DeRon", name, bounds);
  return out;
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
    inits += field;
    inits += ": ";
    if (is_option_type(f.ty) || container_default || dv) {
      de_ron::fill(inits, local, missing_field_text(f, dv));
    } else {
      // The error names the field as declared, whatever its key.
      std::string err = "return core::result::Result::Err(s.err_nf(\"";
      err += unraw(field);
      err += "\"))";
      de_ron::fill(inits, local, err);
    }
    inits += ',';
    lets += "let mut ";
    lets += local;
    lets += " = None;";
    arms += '"';
    arms += key;
    arms += R"(" => {
                    s.next_colon(i)?;
                    )";
    arms += local;
    arms += R"( = Some(DeRon::de_ron(s, i)?)
                },)";
  }
  std::string out = R"({
            )";
  out += lets;
  out += R"(
            s.paren_open(i)?;
            while let Some(_) = s.next_ident() {)";
  // Without fields the loop reads no key; the state then reports the key
  // it announced as naming no field.
  if (!fields.empty()) {
    out += "match s.identbuf.as_ref() {";
    out += arms;
    out += "_ => return core::result::Result::Err(s.err_exp(&s.identbuf))}";
  }
  out += R"(
                s.eat_comma_paren(i)?;
            };
            s.paren_close(i)?;
            )";
  out += name;
  out += R"( {
                )";
  out += inits;
  out += R"(
            }
        })";
  return out;
}

TokenStream derive_de_ron_proxy(const std::string& proxy, const std::string& name) {
  // The proxy is read on the shared state, which may already hold the
  // value's first token; starting a fresh read would lose it.
  std::string text = "impl DeRon for ";
  text += name;
  text += R"( {
            fn de_ron(s: &mut tarnwick::DeRonState, i: &mut core::str::Chars) -> core::result::Result<Self, tarnwick::DeRonErr> {
                let proxy: )";
  text += proxy;
  text += R"( = DeRon::de_ron(s, i)?;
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
  std::string text = impl_header("DeRon", name, bounds);
  text += R"(
            )";
  text += de_ron::kAllowNamed;
  text += de_ron::kSignature;
  text += R"(
                core::result::Result::Ok()";
  text += block;
  text += R"()
            }
        })";
  return lex_generated(text);
}

TokenStream derive_de_ron_struct_unnamed(const Struct& s) {
  if (!s.name) panic("Cannot implement for anonymous struct");
  ImplBounds bounds = struct_bounds_strings(s, "DeRon");
  std::string text = de_ron::header(*s.name, bounds);
  text += R"(
            )";
  text += de_ron::kSignature;
  text += R"(
                s.paren_open(i)?;
                let r = )";
  // `Self {}` builds a unit struct and `struct S();` alike; `Self()` only the latter.
  if (s.fields.empty()) {
    text += "Self {}";
  } else {
    text += "Self(";
    for (std::size_t n = 0; n < s.fields.size(); ++n) text += de_ron::kTupleStructElement;
    text += ')';
  }
  text += R"(;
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
      case VariantShape::Unit:
        arms += '"';
        arms += written;
        arms += "\" => Self::";
        arms += v;
        arms += ',';
        break;
      case VariantShape::Tuple:
        arms += '"';
        arms += written;
        arms += R"(" => {
                        s.paren_open(i)?;
                        let r = Self::)";
        arms += v;
        arms += " (";
        for (std::size_t n = 0; n < tuple_len(variant.ty.ident.contents); ++n) {
          arms += de_ron::kElement;
        }
        arms += R"();
                        s.paren_close(i)?;
                        r
                    },)";
        break;
      case VariantShape::Struct: {
        arms += '"';
        arms += written;
        arms += "\" => ";
        std::string path = e.name;
        path += "::";
        path += v;
        arms += derive_de_ron_named(path, variant_struct(variant).fields, {});
        break;
      }
    }
  }
  const char* const unknown = "core::result::Result::Err(s.err_enum(&s.identbuf))";
  ImplBounds bounds = enum_bounds_strings(e, "DeRon");
  std::string text = de_ron::header(e.name, bounds);
  text += R"(
            )";
  text += de_ron::kAllowNamed;
  text += de_ron::kSignature;
  text += R"(
                // we are expecting an identifier
                s.ident(i)?;
                )";
  // Without variants every name is unknown. A match with only the `_` arm
  // would neither infer the type of `as_ref` nor let `Ok(...)` be reached.
  if (e.variants.empty()) {
    text += unknown;
  } else {
    text += "core::result::Result::Ok(match s.identbuf.as_ref() {";
    text += arms;
    text += "_ => return ";
    text += unknown;
    text += "})";
  }
  text += R"(
            }
        })";
  return lex_generated(text);
}

}  // namespace twk
