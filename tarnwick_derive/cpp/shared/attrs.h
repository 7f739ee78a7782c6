// Queries over #[twk(...)] entries. Valued keys match exactly two words,
// bare keys exactly one; the first matching entry wins.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "parse/model.h"

namespace twk {

using Attrs = std::vector<Attribute>;

std::optional<std::string> attrs_proxy(const Attrs& attrs);
std::optional<std::string> attrs_rename(const Attrs& attrs);
// Absent: no entry; present but empty: the bare key; else the value.
std::optional<std::optional<std::string>> attrs_default(const Attrs& attrs);
std::optional<std::string> attrs_default_with(const Attrs& attrs);
bool attrs_transparent(const Attrs& attrs);
bool attrs_skip(const Attrs& attrs);

}  // namespace twk
