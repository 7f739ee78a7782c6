// The item parser: one struct or enum declaration into a Data.
#pragma once

#include "parse/cursor.h"
#include "parse/model.h"
#include "token/containers.h"

namespace twk {

Data parse_data(const TokenStream& stream);
Struct next_struct(Cursor& c);
Enum next_enum(Cursor& c);
Vec<Field> next_fields(Cursor& c, bool named);
Vec<Attribute> next_attributes_list(Cursor& c);
Opt<Opt<Vec<Attribute>>> next_attribute(Cursor& c);

}  // namespace twk
