// SerJson and DeJson generators: the impl for one resolved declaration,
// appended to `out` as source text.
#pragma once

#include <string>

#include "shared/view.h"
#include "token/containers.h"

namespace twk {

void gen_ser_json(std::string& out, const View& v);
void gen_de_json(std::string& out, const View& v);

// Pieces shared by structs and enum variants, exposed for their tests.

// The expression to write for `expr`, the value of `f`: unchanged, or
// converted to the field's proxy type (element-wise for an option field).
std::string ser_json_value(const std::string& expr, const FieldView& f);

// The statements that read one JSON object into the fields and the final
// constructor expression `ctor { ... }`. A key `passed` (an internal tag) is
// read over even where unknown keys are denied.
void de_json_named(std::string& out, const View& v, const std::string& ctor,
                   const Vec<FieldView>& fields, const char* passed = nullptr);

}  // namespace twk
