// SerBin and DeBin generators: the impl for one resolved declaration,
// appended to `out` as source text.
#pragma once

#include <string>

#include "shared/view.h"

namespace twk {

void gen_ser_bin(std::string& out, const View& v);
void gen_de_bin(std::string& out, const View& v);

}  // namespace twk
