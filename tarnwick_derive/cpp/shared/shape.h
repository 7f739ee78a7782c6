// What every enum generator asks of a variant, and the names generated code
// binds user fields under, so that no field name can collide with a local.
#pragma once

#include <string>

#include "parse/model.h"

namespace twk {

enum class VariantShape { Unit, Tuple, Struct };

// Unit (category None), tuple (Tuple) or struct-like (AnonymousStruct).
// When `unit_needs_no_wraps`, a None category with wraps is not a unit
// variant. Anything else panics with
// "not implemented: Unexpected type in enum: " + the Type's debug text.
VariantShape variant_shape(const Field& variant, bool unit_needs_no_wraps);

// The fields of a struct-like variant.
const Struct& variant_struct(const Field& variant);

// A writer's `match self { arms }` over the enum `e`. Without variants it
// matches `*self`: a reference to an empty enum is not itself uninhabited,
// the value is, so the empty match compiles.
std::string match_self(const Enum& e, const std::string& arms);

// An identifier without its raw prefix: "r#type" -> "type". This is the
// name a field or variant has in JSON and RON text.
std::string unraw(const std::string& ident);

// The private binding of a named field in a pattern: "__" + unraw(name).
std::string field_binding(const std::string& name);

// A reader's slot for a named field: "_" + unraw(name).
std::string slot_name(const std::string& name);

}  // namespace twk
