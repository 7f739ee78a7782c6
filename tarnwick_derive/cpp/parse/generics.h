// The generics parser: a parameter list and its where clause, merged by name.
#pragma once

#include "parse/cursor.h"
#include "parse/model.h"
#include "token/containers.h"

namespace twk {

Vec<Generic> get_all_bounds(Cursor& c);
Opt<Generic> next_generic(Cursor& c);
Generic next_const_generic(Cursor& c);

}  // namespace twk
