// DeJson: the readers of what ser_json.cpp writes. Objects are read with
// their members in any order; unknown keys are skipped with their values.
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

TokenStream derive_de_json_named(const std::string& name, bool container_default,
                                 const Vec<Field>& fields) {
  std::string lets, arms, inits;
  for (const Field& f : fields) {
    const std::string& field = declared_name(f);
    std::string local = slot_name(field);
    Opt<std::string> dv = field_default_text(f);
    std::string key = text_key(f);
    bool option = is_option_type(f.ty);
    std::string conv = "t";
    if (Opt<std::string> proxy = attrs_proxy(f.attributes)) {
      conv = "From::<&" + *proxy + ">::from(&t)";
      if (option) conv = "Some(" + conv + ")";
    }
    std::string init;
    if (attrs_skip(f.attributes)) {
      init = missing_field_text(f, dv);
    } else {
      std::string fill = "{if let Some(t) = " + local + " { " + conv + " } else ";
      if (option || container_default || dv) {
        init = fill + "{ " + missing_field_text(f, dv) + " } }";
      } else {
        init = fill + "{return Err(s.err_nf(\"" + unraw(field) + "\"))} }";
      }
      lets += "let mut " + local + " = None;";
      arms +=
          "\"" + key + "\" => {s.next_colon(i) ?;" + local + " = Some(DeJson::de_json(s, i) ?)},";
    }
    inits += field + ": " + init + ",";
  }
  // A key that names no field is skipped with its value, whatever fields
  // the container has.
  std::string skip_value = "{s.next_colon(i)?; s.whole_field(i)?; }";
  std::string dispatch =
      arms.empty() ? skip_value
                   : "match AsRef::<str>::as_ref(&s.strbuf) {" + arms + "_ => " + skip_value + "}";
  std::string text = lets + "s.curly_open(i) ?;while let Some(_) = s.next_str() {" + dispatch +
                     "s.eat_comma_curly(i) ?}s.curly_close(i) ?;" + name + " {" + inits + "}";
  return lex_generated(text);
}

TokenStream derive_de_json_proxy(const std::string& proxy, const std::string& name) {
  // The proxy is read on the shared state: the state already holds the
  // value's first token.
  std::string text = "impl DeJson for " + name + R"( {
            #[allow(clippy::ignored_unit_patterns)]
            fn de_json(s: &mut tarnwick::DeJsonState, i: &mut core::str::Chars) -> core::result::Result<Self, tarnwick::DeJsonErr> {
                let proxy: )" +
                     proxy + R"( = DeJson::de_json(s, i)?;
                core::result::Result::Ok(Into::into(&proxy))
            }
        })";
  return lex_generated(text);
}

// The readers that embed named fields allow `clippy::question_mark`: an
// option field's `if let Some(t) = slot { t } else { None }` looks to it like
// a `?`, which would not do the same in a function returning a Result.
TokenStream derive_de_json_struct(const Struct& s) {
  if (!s.name) panic("Cannot implement for anonymous struct");
  const std::string& name = *s.name;
  bool container_default = attrs_default(s.attributes) || attrs_default_with(s.attributes);
  std::string block = print_stream(derive_de_json_named(name, container_default, s.fields));
  ImplBounds bounds = struct_bounds_strings(s, "DeJson");
  std::string text = impl_header("DeJson", name, bounds) + R"(
            #[allow(clippy::ignored_unit_patterns)]
            #[allow(clippy::question_mark)]
            fn de_json(s: &mut tarnwick::DeJsonState, i: &mut core::str::Chars) -> core::result::Result<Self,
            tarnwick::DeJsonErr> {
                core::result::Result::Ok({ )" +
                     block + R"( })
            }
        })";
  return lex_generated(text);
}

TokenStream derive_de_json_struct_unnamed(const Struct& s) {
  ImplBounds bounds = struct_bounds_strings(s, "DeJson");
  bool transparent = attrs_transparent(s.attributes);
  std::size_t m = s.fields.size();
  std::string elems;
  for (std::size_t n = 0; n < m; ++n) {
    elems += "{ let r = DeJson::de_json(s, i)?;";
    if (m != 1) elems += "  s.eat_comma_block(i)?;";
    elems += "  r},";
  }
  std::string body;
  if (m == 0) {
    // `Self {}` builds unit structs and `struct S();` alike.
    body = "s.curly_open(i)?;let r = Self {};s.curly_close(i)?;";
  } else if (transparent && m == 1) {
    body = "let r = Self(" + elems + ");";
  } else {
    body = "s.block_open(i)?;\n             let r = Self(" + elems +
           ");\n             s.block_close(i)?;";
  }
  if (!s.name) panic("Cannot implement for anonymous struct");
  std::string text = "\n        " + impl_header("DeJson", *s.name, bounds) + R"(
            #[allow(clippy::ignored_unit_patterns)]
            fn de_json(s: &mut tarnwick::DeJsonState, i: &mut core::str::Chars) -> core::result::Result<Self,tarnwick::DeJsonErr> {
                )" + body +
                     R"(
                core::result::Result::Ok(r)
            }
        })";
  return lex_generated(text);
}

TokenStream derive_de_json_enum(const Enum& e) {
  ImplBounds bounds = enum_bounds_strings(e, "DeJson");
  std::string unit_arms, object_arms;
  for (const Field& variant : e.variants) {
    const std::string& v = declared_name(variant);
    std::string key = text_key(variant);
    switch (variant_shape(variant, true)) {
      case VariantShape::Unit: unit_arms += "\"" + key + "\" => Self::" + v + ","; break;
      case VariantShape::Tuple: {
        std::string elems;
        for (std::size_t n = 0; n < tuple_len(variant.ty.ident.contents); ++n) {
          elems += "{let r = DeJson::de_json(s,i)?;s.eat_comma_block(i)?;r},";
        }
        object_arms += "\"" + key + "\" => {s.block_open(i)?;let r = Self::" + v + "(" + elems +
                       "); s.block_close(i)?;r}";
        break;
      }
      case VariantShape::Struct: {
        std::string block =
            print_stream(derive_de_json_named("Self::" + v, false, variant_struct(variant).fields));
        object_arms += "\"" + key + "\" => { " + block + " }, ";
        break;
      }
    }
  }
  std::string text = impl_header("DeJson", e.name, bounds) + R"(
            #[allow(clippy::ignored_unit_patterns)]
            #[allow(clippy::question_mark)]
            fn de_json(s: &mut tarnwick::DeJsonState, i: &mut core::str::Chars) -> core::result::Result<Self, tarnwick::DeJsonErr> {
                match s.tok {)";
  if (!object_arms.empty()) {
    text += R"(
                    tarnwick::DeJsonTok::CurlyOpen => {
                        s.curly_open(i)?;
                        let _ = s.string(i)?;
                        s.colon(i)?;
                        let r = core::result::Result::Ok(match s.strbuf.as_ref() {
                            )" +
            object_arms + R"(
                            _ => return core::result::Result::Err(s.err_enum(&s.strbuf))
                        });
                        s.curly_close(i)?;
                        r
                    },)";
  }
  if (!unit_arms.empty()) {
    text += R"(
                    tarnwick::DeJsonTok::Str => {
                        let _ = s.string(i)?;
                        core::result::Result::Ok(match s.strbuf.as_ref() {
                            )" +
            unit_arms + R"(
                            _ => return core::result::Result::Err(s.err_enum(&s.strbuf))
                        })
                    },)";
  }
  text += R"(
                    _ => core::result::Result::Err(s.err_token("String or {")),
                }
            }
        })";
  return lex_generated(text);
}

}  // namespace twk
