// Queries over #[twk(...)] entries. Valued keys match exactly two words,
// bare keys exactly one; the first matching entry wins.
#pragma once

#include <string>

#include "parse/model.h"
#include "token/containers.h"

namespace twk {

using Attrs = Vec<Attribute>;

Opt<std::string> attrs_proxy(const Attrs& attrs);
Opt<std::string> attrs_rename(const Attrs& attrs);
// Absent: no entry; present but empty: the bare key; else the value.
Opt<Opt<std::string>> attrs_default(const Attrs& attrs);
Opt<std::string> attrs_default_with(const Attrs& attrs);
bool attrs_transparent(const Attrs& attrs);
bool attrs_skip(const Attrs& attrs);

}  // namespace twk
