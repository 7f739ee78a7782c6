// The two generic lists of an impl header, and a where clause for predicates
// on types other than the declared parameters.
#include "shared/bounds.h"

#include "token/containers.h"

namespace twk {
ImplBounds bounds_strings(const Vec<Generic>& generics, const std::string& trait_name) {
  ImplBounds out;
  if (generics.empty()) return out;
  const Vec<std::string> extra{"tarnwick::" + trait_name};
  out.bounded = "<";
  out.args = "<";
  std::string predicates;
  for (const Generic& g : generics) {
    if (g.ident_only() == "Self") continue;
    if (g.kind == Generic::Kind::WhereBounded) {
      // `Vec<T>: Clone` is no parameter: it constrains the impl as the
      // declaration constrains the type, with its own bounds only.
      Vec<std::string> bounds = g.get_bounds();
      if (bounds.empty()) continue;
      predicates += g.full_with_const({});
      predicates += ", ";
      continue;
    }
    out.bounded += g.full_with_const(extra);
    out.bounded += ", ";
    out.args += g.ident_only();
    out.args += ", ";
  }
  out.bounded += '>';
  out.args += '>';
  if (!predicates.empty()) {
    out.where_clause = "where ";
    out.where_clause += predicates;
  }
  return out;
}

}  // namespace twk
