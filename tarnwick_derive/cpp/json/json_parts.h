// Pieces the JSON generators share between the writer and reader sides and
// between structs and enum variants.
#pragma once

#include <string>

#include "parse/model.h"
#include "token/containers.h"
#include "token/token.h"

namespace twk {

// The expression to write for `expr`, the value of `field`: unchanged, or
// converted to the field's proxy type (element-wise for an option field).
std::string ser_proxy_guard(const std::string& expr, const Field& field);

// The statements that read one JSON object into the fields and the final
// constructor expression `name { ... }`. `container_default` makes every
// field without a value of its own fall back to `Default::default()`.
TokenStream derive_de_json_named(const std::string& name, bool container_default,
                                 const Vec<Field>& fields);

}  // namespace twk
