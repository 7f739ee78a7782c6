// The type parser: one type expression from the cursor.
#pragma once

#include "parse/cursor.h"
#include "parse/model.h"
#include "token/containers.h"

namespace twk {

// Absent only before a comma, which is then consumed.
Opt<Type> next_type(Cursor& c);
Type next_array(Cursor& inner);
Type next_tuple(Cursor& inner);
Opt<Type> next_function_like(Cursor& c);
Opt<Type> next_object(Cursor& c);

}  // namespace twk
