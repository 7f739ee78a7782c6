// The generic parameter lists of an impl header, for a trait name such as
// "SerJson". A header reads:
//   "impl" bounded " " Trait " for " Name args " " where_clause " {"
#pragma once

#include <string>

#include "parse/model.h"
#include "token/containers.h"

namespace twk {

struct ImplBounds {
  std::string bounded;       // "<'a:, T: ::tarnwick::SerJson, >" or ""
  std::string args;          // "<'a, T, >" or ""
  std::string where_clause;  // "where Vec<T>: Clone, " or "": predicates on
                             // types other than declared parameters, own bounds only
};

// The lists for an impl of `trait_path` ("::tarnwick::SerJson"). Every type
// parameter is bounded by the trait except those named in `unbounded`;
// `predicates` ("T: Clone, ") join the where clause.
ImplBounds bounds_strings(const Vec<Generic>& generics, const std::string& trait_path,
                          const Vec<std::string>& unbounded = {},
                          const std::string& predicates = {});

}  // namespace twk
