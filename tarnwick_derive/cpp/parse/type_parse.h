// Helpers the two halves of the type parser share (type.cpp and
// type_compound.cpp); not for use outside the parser.
#pragma once

#include <cstddef>

#include "parse/cursor.h"
#include "parse/model.h"
#include "token/containers.h"

namespace twk::type_parse {

// The parts a type holds, itself included.
std::size_t node_count(const Box<Type>& t);

// Counts `n` parts against the declaration's budget of copied type parts.
void charge_copy(std::size_t n);
void charge_copy(const Vec<Type>& ts);
void charge_copy(const Type& t);

bool next_is_ident(const Cursor& c, const char* text);
Type of_category(Category::Kind kind);

}  // namespace twk::type_parse
