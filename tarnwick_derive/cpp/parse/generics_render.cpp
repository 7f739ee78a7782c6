// Generic parameters back to source text, as names, arguments and bounded
// entries of an impl header. Defaults never appear.
#include <string>

#include "parse/model.h"
#include "token/containers.h"

namespace twk {
// File-local helpers, in a named namespace so the unity build keeps them
// apart from other files' helpers.
namespace generics_render {

std::string join(const Vec<std::string>& parts, const char* sep) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += sep;
    out += parts[i];
  }
  return out;
}

}  // namespace generics_render

std::string Generic::full() const { return name; }

const char* Generic::lifetime_prefix() const { return kind == Kind::Lifetime ? "'" : ""; }

const char* Generic::const_prefix() const { return kind == Kind::ConstGeneric ? "const " : ""; }

std::string Generic::ident_only() const { return lifetime_prefix() + full(); }

Vec<std::string> Generic::get_bounds() const {
  Vec<std::string> out;
  switch (kind) {
    case Kind::ConstGeneric: out.push_back(const_type.full()); break;
    case Kind::Generic:
    case Kind::WhereBounded:
      for (const Type& b : bounds) out.push_back(b.full());
      break;
    case Kind::Lifetime:
      for (const Lifetime& l : lifetime_bounds) out.push_back("'" + l.ident);
      break;
  }
  return out;
}

std::string Generic::full_with_const(const Vec<std::string>& extra) const {
  std::string bound_text;
  switch (kind) {
    case Kind::Lifetime: bound_text = generics_render::join(get_bounds(), " + "); break;
    case Kind::ConstGeneric: bound_text = const_type.full(); break;
    case Kind::Generic:
    case Kind::WhereBounded: {
      bound_text = generics_render::join(get_bounds(), " + ");
      if (!extra.empty()) {
        std::string more = generics_render::join(extra, " + ");
        bound_text = bound_text.empty() ? more : bound_text + " + " + more;
      }
      break;
    }
  }
  std::string head = std::string(const_prefix()) + lifetime_prefix() + full() + ":";
  return bound_text.empty() ? head : head + " " + bound_text;
}

}  // namespace twk
