// Types back to source text. The texts are compared (base == "Option") and
// spliced into impl headers, so every blank below is deliberate.
#include <cstdint>
#include <string>

#include "parse/model.h"
#include "token/panic.h"

namespace twk {
namespace type_render {

// Declared ahead because the helpers below call it for nested types, while its own body needs
// put_base and so comes last.
void put_full(std::string& o, const Type& t);

// An empty box writes nothing, so a bare `FnOnce` without an argument group comes out as
// `FnOnce()`.
void put_full(std::string& o, const Box<Type>& t) {
  if (t) put_full(o, *t);
}

void put_array_len(std::string& o, const ConstValType& len) {
  if (len.kind == ConstValType::Kind::Value) {
    // A length is written unsigned; one above i64::MAX is stored wrapped.
    o += std::to_string(static_cast<std::uint64_t>(len.value));
    return;
  }
  if (!len.named) return;
  put_full(o, *len.named);
  // put_full never writes as_other, so the cast is added here: `[u8; N as usize]` keeps its `N as
  // usize`.
  if (len.named->as_other) {
    o += " as ";
    put_full(o, *len.named->as_other);
  }
}

// fn_mut is tested before reusable because next_closure sets reusable for both Fn and FnMut;
// reusable alone only separates Fn from FnOnce.
const char* fn_keyword(const FnType& f) {
  if (f.kind == FnType::Kind::Bare) return "fn";
  if (f.fn_mut) return "FnMut";
  return f.reusable ? "Fn" : "FnOnce";
}

void put_anonymous_struct(std::string& o, const Struct& s) {
  if (s.name) o += *s.name;
  o += "{\n";
  for (const Field& f : s.fields) {
    if (!f.field_name) panic("field must have name");
    o += '\t';
    o += *f.field_name;
    o += ": ";
    put_full(o, f.ty);
    o += '\n';
  }
  o += "}\n";
}

// Writes the type without its prefixes and, for Named, without its arguments. The owner is read
// only for AssociatedBound, whose left-hand name sits in the owner's wraps: `Iterator<Item = u32>`
// becomes `Iterator<Item= u32>`.
void put_path(std::string& o, const Category& c, const Type& owner) {
  using Kind = Category::Kind;
  switch (c.kind) {
    case Kind::Never: o += '!'; return;
    case Kind::None: return;
    case Kind::Array:
      o += '[';
      put_full(o, c.content_type);
      if (c.len) {
        o += ';';
        put_array_len(o, *c.len);
      }
      o += ']';
      return;
    case Kind::Tuple:
      o += '(';
      for (std::size_t i = 0; i < c.contents.size(); ++i) {
        if (i > 0) o += ", ";
        put_full(o, c.contents[i]);
      }
      o += ')';
      return;
    case Kind::Named: o += c.path; return;
    case Kind::Lifetime:
      o += '\'';
      o += c.path;
      return;
    case Kind::Fn:
      o += fn_keyword(c.fn_category);
      o += '(';
      put_full(o, c.args);
      o += ')';
      if (c.return_type) {
        o += " -> ";
        put_full(o, *c.return_type);
      }
      return;
    case Kind::Object:
      o += c.is_dyn ? "dyn " : "impl ";
      for (std::size_t i = 0; i < c.trait_names.size(); ++i) {
        if (i > 0) o += " + ";
        put_full(o, c.trait_names[i]);
      }
      return;
    case Kind::Associated:
      o += '<';
      // The base may still carry the trait in its as_other; put_full leaves that out, so the trait
      // appears once, from as_trait.
      put_full(o, c.base);
      o += " as ";
      put_full(o, c.as_trait);
      o += ">::";
      put_full(o, c.associated);
      return;
    case Kind::AssociatedBound:
      o += c.path;
      o += '<';
      if (owner.wraps && !owner.wraps->empty()) put_full(o, owner.wraps->front());
      o += "= ";
      put_full(o, c.is);
      o += '>';
      return;
    case Kind::AnonymousStruct:
      if (c.struct_contents) {
        put_anonymous_struct(o, *c.struct_contents);
      } else {
        o += "{\n}\n";
      }
      return;
  }
}

void put_base(std::string& o, const Type& t) {
  if (t.maybe) o += '?';
  if (!t.for_lifetimes.empty()) {
    o += "for<";
    for (std::size_t i = 0; i < t.for_lifetimes.size(); ++i) {
      if (i > 0) o += ", ";
      o += '\'';
      o += t.for_lifetimes[i].ident;
    }
    o += "> ";
  }
  // Two optionals are nested: the outer one says there is a reference, the inner one whether it
  // names a lifetime. A blank follows either way, so `&T` gives `& T` and `&'a mut T` stays as
  // written.
  if (t.ref_type) {
    if (*t.ref_type) {
      o += "&'";
      o += (*t.ref_type)->ident;
    } else {
      o += '&';
    }
    o += ' ';
    if (t.ref_mut) o += "mut ";
  }
  put_path(o, t.ident, t);
}

void put_full(std::string& o, const Type& t) {
  put_base(o, t);
  // Only Named gets its wraps in angle brackets. For a tuple or an array they repeat the elements
  // put_path has just written. Arguments are joined without a blank: `HashMap<String, u32>` gives
  // `HashMap<String,u32>`.
  if (t.wraps && t.ident.kind == Category::Kind::Named) {
    o += '<';
    for (std::size_t i = 0; i < t.wraps->size(); ++i) {
      if (i > 0) o += ',';
      put_full(o, (*t.wraps)[i]);
    }
    o += '>';
  }
}

}  // namespace type_render

std::string Category::path_text(const Type& owner) const {
  std::string out;
  type_render::put_path(out, *this, owner);
  return out;
}

// For a named type this drops the arguments but keeps the prefixes: `Option<u32>` gives `Option`,
// yet `&Option<u32>` gives `& Option`, which does not equal it.
std::string Type::base() const {
  std::string out;
  type_render::put_base(out, *this);
  return out;
}

std::string Type::full() const {
  std::string out;
  type_render::put_full(out, *this);
  return out;
}

}  // namespace twk
