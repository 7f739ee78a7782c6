// The two generic lists of an impl header, and a where clause for predicates
// on types other than the declared parameters.
#include "shared/bounds.h"

#include "token/containers.h"

namespace twk {
ImplBounds bounds_strings(const Vec<Generic>& generics, const std::string& trait_path,
                          const Vec<std::string>& unbounded, const std::string& extra_predicates) {
  ImplBounds out;
  std::string predicates = extra_predicates;
  if (generics.empty()) {
    if (!predicates.empty()) out.where_clause = "where " + predicates;
    return out;
  }
  const Vec<std::string> extra{trait_path};
  out.bounded = "<";
  out.args = "<";
  for (const Generic& g : generics) {
    if (g.kind == Generic::Kind::WhereBounded) {
      // `Vec<T>: Clone` or `Self: Send` is no parameter: it constrains the
      // impl as the declaration constrains the type, with its own bounds only.
      Vec<std::string> bounds = g.get_bounds();
      if (bounds.empty()) continue;
      predicates += g.full_with_const({});
      predicates += ", ";
      continue;
    }
    bool bounded = g.kind == Generic::Kind::Generic;
    for (const std::string& name : unbounded) bounded = bounded && name != g.name;
    out.bounded += g.full_with_const(bounded ? extra : Vec<std::string>{});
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
