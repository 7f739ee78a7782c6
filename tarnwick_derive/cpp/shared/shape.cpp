/*
 * Sorts enum variants into three shapes by their parsed type's category, and builds text pieces
 * for generated match code.
 */
#include "shared/shape.h"

#include "token/panic.h"

namespace twk {

VariantShape variant_shape(const Field& variant, bool unit_needs_no_wraps) {
  const Type& ty = variant.ty;
  switch (ty.ident.kind) {
    case Category::Kind::None:
      // With the flag set, a None category that has wraps leaves the switch and ends in the panic
      // below.
      if (!unit_needs_no_wraps || !ty.wraps) return VariantShape::Unit;
      break;
    case Category::Kind::Tuple: return VariantShape::Tuple;
    case Category::Kind::AnonymousStruct: return VariantShape::Struct;
    default: break;
  }
  not_implemented("Unexpected type in enum: " + debug(ty));
}

// Call only for a variant whose shape is Struct: the pointer is dereferenced as it is.
const Struct& variant_struct(const Field& variant) { return *variant.ty.ident.struct_contents; }

std::string match_self(const Enum& e, const std::string& arms) {
  std::string out = e.variants.empty() ? "match *self {\n" : "match self {\n";
  out += arms;
  out += "\n}";
  return out;
}

std::string unraw(const std::string& ident) {
  // A bare `r#` stays whole, so stripping never leaves an empty name.
  if (ident.size() > 2 && ident[0] == 'r' && ident[1] == '#') return ident.substr(2);
  return ident;
}

// The raw prefix goes first: `r#type` gives `__type`, while `__r#type` would be no identifier.
std::string field_binding(const std::string& name) { return unraw(name).insert(0, "__"); }

std::string slot_name(const std::string& name) { return unraw(name).insert(0, "_"); }

}  // namespace twk
