// SerBin and DeBin generators.
#pragma once

#include <string>

#include "parse/model.h"
#include "token/token.h"

namespace twk {

TokenStream derive_ser_bin_proxy(const std::string& proxy, const std::string& name);
TokenStream derive_ser_bin_struct(const Struct& s);
TokenStream derive_ser_bin_struct_unnamed(const Struct& s);
TokenStream derive_ser_bin_enum(const Enum& e);

TokenStream derive_de_bin_proxy(const std::string& proxy, const std::string& name);
TokenStream derive_de_bin_struct(const Struct& s);
TokenStream derive_de_bin_struct_unnamed(const Struct& s);
TokenStream derive_de_bin_enum(const Enum& e);

}  // namespace twk
