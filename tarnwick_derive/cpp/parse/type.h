// The type parser: one type expression from the cursor.
#pragma once

#include "parse/cursor.h"
#include "parse/model.h"
#include "token/containers.h"

namespace twk {

// The model keeps copies of inner types in `wraps`, so each level of nesting
// such as `[[[u8]]]` doubles what lies below it. While a scope is alive, every
// type read shares one budget of copied parts and overrunning it panics;
// outside any scope each outermost next_type call has a budget of its own.
class TypeBudgetScope {
 public:
  TypeBudgetScope();
  ~TypeBudgetScope();
  TypeBudgetScope(const TypeBudgetScope&) = delete;
  TypeBudgetScope& operator=(const TypeBudgetScope&) = delete;
};

// Absent only before a comma, which is then consumed.
Opt<Type> next_type(Cursor& c);
Type next_array(Cursor& inner);
Type next_tuple(Cursor& inner);
Opt<Type> next_function_like(Cursor& c);
Opt<Type> next_object(Cursor& c);

}  // namespace twk
