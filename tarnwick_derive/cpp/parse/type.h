// The type parser: one type expression from the cursor.
#pragma once

#include <optional>

#include "parse/cursor.h"
#include "parse/model.h"

namespace twk {

// Absent only before a comma, which is then consumed.
std::optional<Type> next_type(Cursor& c);
Type next_array(Cursor& inner);
Type next_tuple(Cursor& inner);
std::optional<Type> next_function_like(Cursor& c);
std::optional<Type> next_object(Cursor& c);

}  // namespace twk
