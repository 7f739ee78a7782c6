// The generics parser: a parameter list and its where clause, merged by name.
#pragma once

#include <optional>
#include <vector>

#include "parse/cursor.h"
#include "parse/model.h"

namespace twk {

std::vector<Generic> get_all_bounds(Cursor& c);
std::optional<Generic> next_generic(Cursor& c);
Generic next_const_generic(Cursor& c);

}  // namespace twk
