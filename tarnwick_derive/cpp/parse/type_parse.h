// Helpers the two halves of the type parser share (type.cpp and
// type_compound.cpp); not for use outside the parser.
#pragma once

#include <cstddef>

#include "parse/cursor.h"
#include "parse/model.h"
#include "token/containers.h"

namespace twk::type_parse {

bool next_is_ident(const Cursor& c, const char* text);
Type of_category(Category::Kind kind);

}  // namespace twk::type_parse
