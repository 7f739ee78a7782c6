// The item parser: one struct or enum declaration into a Data.
#pragma once

#include <optional>
#include <vector>

#include "parse/cursor.h"
#include "parse/model.h"

namespace twk {

Data parse_data(const TokenStream& stream);
Struct next_struct(Cursor& c);
Enum next_enum(Cursor& c);
std::vector<Field> next_fields(Cursor& c, bool named);
std::vector<Attribute> next_attributes_list(Cursor& c);
std::optional<std::optional<std::vector<Attribute>>> next_attribute(Cursor& c);

}  // namespace twk
