#include "shared/impl_header.h"

namespace twk {

std::string impl_header(const std::string& trait, const std::string& name,
                        const ImplBounds& bounds) {
  return "impl" + bounds.bounded + " " + trait + " for " + name + bounds.args + " " +
         bounds.where_clause + " {";
}

}  // namespace twk
