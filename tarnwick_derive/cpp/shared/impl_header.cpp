#include "shared/impl_header.h"

namespace twk {

// Appended piece by piece: at -O0 each `+` of a chain costs a temporary.
std::string impl_header(const std::string& trait, const std::string& name,
                        const ImplBounds& bounds) {
  std::string out = "impl";
  out += bounds.bounded;
  out += ' ';
  out += trait;
  out += " for ";
  out += name;
  out += bounds.args;
  out += ' ';
  out += bounds.where_clause;
  out += " {";
  return out;
}

}  // namespace twk
