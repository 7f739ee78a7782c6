// The first line of a generated implementation, shared by every generator
// that writes the container's generics into its header.
#pragma once

#include <string>

#include "shared/bounds.h"

namespace twk {

// "impl<...> Trait for Name<...> where ... {", with the lists of `bounds`
// (all empty for a container without generics: "impl Trait for Name  {").
std::string impl_header(const std::string& trait, const std::string& name,
                        const ImplBounds& bounds);

}  // namespace twk
