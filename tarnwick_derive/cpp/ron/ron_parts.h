// Pieces the RON generators share between the writer and reader sides and
// between structs and struct-like variants.
#pragma once

#include <string>

#include "parse/model.h"
#include "token/containers.h"

namespace twk {

// The block expression that reads one parenthesised list of `key: value`
// entries, in any order, and builds `name { ... }` from it. `container`
// is the container's attribute list: a `default` there lets every field
// without a value fall back to `Default::default()`.
std::string derive_de_ron_named(const std::string& name, const Vec<Field>& fields,
                                const Vec<Attribute>& container);

}  // namespace twk
