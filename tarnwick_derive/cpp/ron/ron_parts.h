// Pieces the RON generators share between the writer and reader sides and
// between structs and struct-like variants.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "parse/model.h"

namespace twk {

struct ImplBounds;

// "impl<...> Trait for Name<...> where ... {"
std::string ron_impl_header(const ImplBounds& b, const std::string& trait, const std::string& name);

// The number of elements of a tuple variant. The type parser keeps the
// empty position after a trailing comma (`A(u8,)`, and `A()`) as a type of
// category None, which is no element.
std::size_t ron_tuple_arity(const std::vector<Type>& contents);

// The block expression that reads one parenthesised list of `key: value`
// entries, in any order, and builds `name { ... }` from it. `container`
// is the container's attribute list: a `default` there lets every field
// without a value fall back to `Default::default()`.
std::string derive_de_ron_named(const std::string& name, const std::vector<Field>& fields,
                                const std::vector<Attribute>& container);

}  // namespace twk
