// Placeholder until the generators land.
#include "ron/ron.h"

#include "token/panic.h"

namespace twk {

// No return follows the call, here or in the functions below, so each relies on not_implemented
// never returning: running off the end of a function with a TokenStream result is undefined
// behaviour. The string repeats the function's own name and has to follow a rename.
TokenStream derive_ser_ron_proxy(const std::string&, const std::string&) {
  not_implemented("derive_ser_ron_proxy");
}

TokenStream derive_ser_ron_struct(const Struct&) {
  not_implemented("derive_ser_ron_struct");
}

TokenStream derive_ser_ron_struct_unnamed(const Struct&) {
  not_implemented("derive_ser_ron_struct_unnamed");
}

TokenStream derive_ser_ron_enum(const Enum&) {
  not_implemented("derive_ser_ron_enum");
}

TokenStream derive_de_ron_proxy(const std::string&, const std::string&) {
  not_implemented("derive_de_ron_proxy");
}

TokenStream derive_de_ron_struct(const Struct&) {
  not_implemented("derive_de_ron_struct");
}

TokenStream derive_de_ron_struct_unnamed(const Struct&) {
  not_implemented("derive_de_ron_struct_unnamed");
}

TokenStream derive_de_ron_enum(const Enum&) {
  not_implemented("derive_de_ron_enum");
}

}  // namespace twk
