// Generic parameters back to source text, as names, arguments and bounded
// entries of an impl header. Defaults never appear.
#include <string>

#include "parse/model.h"
#include "token/containers.h"

namespace twk {
namespace generics_render {

// Appends to `out` rather than replacing it, and writes `sep` only between parts. A separator
// between text already in `out` and the first part is left to the caller, as in full_with_const.
void join(std::string& out, const Vec<std::string>& parts, const char* sep) {
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += sep;
    out += parts[i];
  }
}

}  // namespace generics_render

std::string Generic::full() const { return name; }

const char* Generic::lifetime_prefix() const { return kind == Kind::Lifetime ? "'" : ""; }

const char* Generic::const_prefix() const { return kind == Kind::ConstGeneric ? "const " : ""; }

std::string Generic::ident_only() const {
  std::string out = lifetime_prefix();
  out += name;
  return out;
}

// One entry per bound, unjoined. A const parameter yields its type as the single entry, and
// lifetime bounds get back the apostrophe that the model stores them without.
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

// Builds the text after the colon first, then puts prefix and name before it. `T` with a bound
// rendered `Clone` and `extra` holding `Debug` gives `T: Clone + Debug`; a const `N` of type
// `usize` gives `const N: usize`. `extra` is used for type parameters and where-bounded entries
// only.
std::string Generic::full_with_const(const Vec<std::string>& extra) const {
  std::string bound_text;
  switch (kind) {
    case Kind::Lifetime:
      for (std::size_t i = 0; i < lifetime_bounds.size(); ++i) {
        if (i > 0) bound_text += " + ";
        bound_text += '\'';
        bound_text += lifetime_bounds[i].ident;
      }
      break;
    case Kind::ConstGeneric: bound_text = const_type.full(); break;
    case Kind::Generic:
    case Kind::WhereBounded:
      for (std::size_t i = 0; i < bounds.size(); ++i) {
        if (i > 0) bound_text += " + ";
        bound_text += bounds[i].full();
      }
      if (!extra.empty()) {
        // Without bounds of its own the text must start with the first extra, as in `T: Debug`,
        // not with a plus.
        if (!bound_text.empty()) bound_text += " + ";
        generics_render::join(bound_text, extra, " + ");
      }
      break;
  }
  std::string out = const_prefix();
  out += lifetime_prefix();
  out += name;
  // Written even when no bound follows: Rust accepts `T:` and `'a:` with an empty bound list.
  out += ':';
  if (!bound_text.empty()) {
    out += ' ';
    out += bound_text;
  }
  return out;
}

}  // namespace twk
