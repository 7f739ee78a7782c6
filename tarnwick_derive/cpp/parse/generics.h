// The generics parser: a parameter list and its where clause, merged by name.
#pragma once

#include "parse/cursor.h"
#include "parse/model.h"
#include "token/containers.h"

namespace twk {

// The parameter list and the where clause after it (as a braced or unit
// struct or an enum has them), merged.
Vec<Generic> get_all_bounds(Cursor& c);
// `<...>`, when the next tree opens one; else nothing.
Vec<Generic> next_generic_params(Cursor& c);
// `where ...`, when it follows, merged into `params`.
void next_where_clause(Cursor& c, Vec<Generic>& params);
Opt<Generic> next_generic(Cursor& c);
Generic next_const_generic(Cursor& c);

}  // namespace twk
