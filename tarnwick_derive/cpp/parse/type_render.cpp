// Types back to source text. The texts are compared (base == "Option") and
// spliced into impl headers, so every blank below is deliberate.
#include <cstdint>
#include <string>
#include <utility>

#include "parse/model.h"
#include "token/panic.h"

namespace twk {
// File-local helpers, in a named namespace so the unity build keeps them
// apart from other files' helpers.
namespace type_render {

std::string full_of(const Box<Type>& t) { return t ? t->full() : std::string(); }

std::string ref_prefix(const Type& t) {
  if (!t.ref_type) return "";
  if (!*t.ref_type) return "& ";
  return "&'" + (*t.ref_type)->ident + " ";
}

std::string array_len(const ConstValType& len) {
  if (len.kind == ConstValType::Kind::Value) {
    // A length is written unsigned; one above i64::MAX is stored wrapped.
    return std::to_string(static_cast<std::uint64_t>(len.value));
  }
  if (!len.named) return "";
  std::string text = len.named->full();
  if (len.named->as_other) text += " as " + len.named->as_other->full();
  return text;
}

const char* fn_keyword(const FnType& f) {
  if (f.kind == FnType::Kind::Bare) return "fn";
  if (f.fn_mut) return "FnMut";
  return f.reusable ? "Fn" : "FnOnce";
}

std::string anonymous_struct(const Struct& s) {
  std::string out = s.name.value_or("");
  out += "{\n";
  for (const Field& f : s.fields) {
    if (!f.field_name) panic("field must have name");
    out += "\t" + *f.field_name + ": " + f.ty.full() + "\n";
  }
  out += "}\n";
  return out;
}

}  // namespace type_render

std::string Category::path_text(const Type& owner) const {
  switch (kind) {
    case Kind::Never: return "!";
    case Kind::None: return "";
    case Kind::Array: {
      std::string out = "[" + type_render::full_of(content_type);
      if (len) out += ";" + type_render::array_len(*len);
      return out + "]";
    }
    case Kind::Tuple: {
      std::string out = "(";
      for (std::size_t i = 0; i < contents.size(); ++i) {
        if (i > 0) out += ", ";
        out += contents[i].full();
      }
      return out + ")";
    }
    case Kind::Named: return path;
    case Kind::Lifetime: return "'" + path;
    case Kind::Fn: {
      std::string out = type_render::fn_keyword(fn_category);
      out += "(" + type_render::full_of(args) + ")";
      if (return_type) out += " -> " + return_type->full();
      return out;
    }
    case Kind::Object: {
      std::string out = is_dyn ? "dyn " : "impl ";
      for (std::size_t i = 0; i < trait_names.size(); ++i) {
        if (i > 0) out += " + ";
        out += type_render::full_of(trait_names[i]);
      }
      return out;
    }
    case Kind::Associated:
      return "<" + type_render::full_of(base) + " as " + type_render::full_of(as_trait) +
             ">::" + type_render::full_of(associated);
    case Kind::AssociatedBound: {
      std::string first =
          owner.wraps && !owner.wraps->empty() ? owner.wraps->front().full() : std::string();
      return path + "<" + first + "= " + type_render::full_of(is) + ">";
    }
    case Kind::AnonymousStruct:
      return struct_contents ? type_render::anonymous_struct(*struct_contents) : "{\n}\n";
  }
  return "";
}

std::string Type::base() const { return type_render::ref_prefix(*this) + ident.path_text(*this); }

std::string Type::full() const {
  std::string out = base();
  if (wraps && ident.kind == Category::Kind::Named) {
    out += "<";
    for (std::size_t i = 0; i < wraps->size(); ++i) {
      if (i > 0) out += ",";
      out += (*wraps)[i].full();
    }
    out += ">";
  }
  return out;
}

Type Type::set_ref_type(Type t, Opt<Opt<Lifetime>> ref_type) {
  t.ref_type = std::move(ref_type);
  return t;
}

}  // namespace twk
