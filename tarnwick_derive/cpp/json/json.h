// SerJson and DeJson generators.
#pragma once

#include <string>

#include "parse/model.h"
#include "token/token.h"

namespace twk {

TokenStream derive_ser_json_proxy(const std::string& proxy, const std::string& name);
TokenStream derive_ser_json_struct(const Struct& s);
TokenStream derive_ser_json_struct_unnamed(const Struct& s);
TokenStream derive_ser_json_enum(const Enum& e);

TokenStream derive_de_json_proxy(const std::string& proxy, const std::string& name);
TokenStream derive_de_json_struct(const Struct& s);
TokenStream derive_de_json_struct_unnamed(const Struct& s);
TokenStream derive_de_json_enum(const Enum& e);

}  // namespace twk
