// SerRon and DeRon generators: the impl for one resolved declaration,
// appended to `out` as source text.
#pragma once

#include <string>

#include "shared/view.h"
#include "token/containers.h"

namespace twk {

void gen_ser_ron(std::string& out, const View& v);
void gen_de_ron(std::string& out, const View& v);

// The block expression that reads one parenthesised list of `key: value`
// entries, in any order, and builds `ctor { ... }` from it; exposed for its
// tests.
void de_ron_named(std::string& out, const View& v, const std::string& ctor,
                  const Vec<FieldView>& fields);

}  // namespace twk
