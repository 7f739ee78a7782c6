// Placeholder until the generators land.
#include "json/json.h"

#include "token/panic.h"

namespace twk {

// None of these bodies has a return statement, so each relies on not_implemented never coming
// back. If it did return, control would run off the end of a function that owes a TokenStream,
// which is undefined behaviour.
TokenStream derive_ser_json_proxy(const std::string&, const std::string&) {
  not_implemented("derive_ser_json_proxy");
}

TokenStream derive_ser_json_struct(const Struct&) {
  not_implemented("derive_ser_json_struct");
}

TokenStream derive_ser_json_struct_unnamed(const Struct&) {
  not_implemented("derive_ser_json_struct_unnamed");
}

TokenStream derive_ser_json_enum(const Enum&) {
  not_implemented("derive_ser_json_enum");
}

TokenStream derive_de_json_proxy(const std::string&, const std::string&) {
  not_implemented("derive_de_json_proxy");
}

TokenStream derive_de_json_struct(const Struct&) {
  not_implemented("derive_de_json_struct");
}

TokenStream derive_de_json_struct_unnamed(const Struct&) {
  not_implemented("derive_de_json_struct_unnamed");
}

// The text handed over repeats the function's own name, so renaming one means changing both.
TokenStream derive_de_json_enum(const Enum&) {
  not_implemented("derive_de_json_enum");
}

}  // namespace twk
