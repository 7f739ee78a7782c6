// Placeholder until the generators land.
#include "bin/bin.h"

#include "token/panic.h"

namespace twk {

// Each function here passes its own name to not_implemented and has no return statement after it,
// although it is declared to give back a TokenStream, so control must not come back from that
// call. The parameters are unnamed because no body reads them.
TokenStream derive_ser_bin_proxy(const std::string&, const std::string&) {
  not_implemented("derive_ser_bin_proxy");
}

TokenStream derive_ser_bin_struct(const Struct&) {
  not_implemented("derive_ser_bin_struct");
}

TokenStream derive_ser_bin_struct_unnamed(const Struct&) {
  not_implemented("derive_ser_bin_struct_unnamed");
}

TokenStream derive_ser_bin_enum(const Enum&) {
  not_implemented("derive_ser_bin_enum");
}

TokenStream derive_de_bin_proxy(const std::string&, const std::string&) {
  not_implemented("derive_de_bin_proxy");
}

TokenStream derive_de_bin_struct(const Struct&) {
  not_implemented("derive_de_bin_struct");
}

TokenStream derive_de_bin_struct_unnamed(const Struct&) {
  not_implemented("derive_de_bin_struct_unnamed");
}

TokenStream derive_de_bin_enum(const Enum&) {
  not_implemented("derive_de_bin_enum");
}

}  // namespace twk
