#include "parse/model.h"

#include "token/panic.h"
#include "token/token.h"

namespace twk {

const std::string& Data::name() const {
  static const std::string unnamed;
  switch (kind) {
    case Kind::Struct: return struct_.name ? *struct_.name : unnamed;
    case Kind::Enum: return enum_.name;
    case Kind::Union: break;
  }
  panic("not implemented");
}

const Vec<Attribute>& Data::attributes() const {
  switch (kind) {
    case Kind::Struct: return struct_.attributes;
    case Kind::Enum: return enum_.attributes;
    case Kind::Union: break;
  }
  panic("not implemented");
}

// File-local helpers, named so that the one-unit build cannot mix them up
// with another file's.
namespace model_debug {

std::string debug_bool(bool b) { return b ? "true" : "false"; }

template <class T>
std::string debug_list(const Vec<T>& items) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) out += ", ";
    out += debug(items[i]);
  }
  return out + "]";
}

std::string debug_list(const Vec<std::string>& items) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) out += ", ";
    out += debug_str(items[i]);
  }
  return out + "]";
}

// An owned member prints as the value it holds; an empty one as None.
std::string debug_box(const Box<Type>& b) { return b ? debug(*b) : "None"; }

std::string debug_opt_box(const Box<Type>& b) { return b ? "Some(" + debug(*b) + ")" : "None"; }

template <class T>
std::string debug_opt(const Opt<T>& v) {
  return v ? "Some(" + debug(*v) + ")" : "None";
}

std::string debug_opt(const Opt<std::string>& v) {
  return v ? "Some(" + debug_str(*v) + ")" : "None";
}

}  // namespace model_debug

std::string debug_str(const std::string& s) { return "\"" + escape_debug(s, false, true) + "\""; }

std::string debug(const Attribute& v) {
  using namespace model_debug;
  return "Attribute { name: " + debug_str(v.name) + ", tokens: " + debug_list(v.tokens) + " }";
}

std::string debug(Visibility v) {
  switch (v) {
    case Visibility::Public: return "Public";
    case Visibility::Crate: return "Crate";
    case Visibility::Restricted: return "Restricted";
    case Visibility::Private: return "Private";
  }
  return "Public";
}

std::string debug(const Lifetime& v) { return "Lifetime { ident: " + debug_str(v.ident) + " }"; }

std::string debug(const FnType& v) {
  using namespace model_debug;
  if (v.kind == FnType::Kind::Bare) return "Bare";
  return "Closure { reusable: " + debug_bool(v.reusable) + ", fn_mut: " + debug_bool(v.fn_mut) +
         " }";
}

std::string debug(const ConstValType& v) {
  using namespace model_debug;
  if (v.kind == ConstValType::Kind::Value) return "Value(" + std::to_string(v.value) + ")";
  return "Named(" + debug_box(v.named) + ")";
}

std::string debug(const Category& v) {
  using namespace model_debug;
  using K = Category::Kind;
  switch (v.kind) {
    case K::Never: return "Never";
    case K::None: return "None";
    case K::Array:
      return "Array { content_type: " + debug_box(v.content_type) + ", len: " + debug_opt(v.len) +
             " }";
    case K::Tuple: return "Tuple { contents: " + debug_list(v.contents) + " }";
    case K::Named: return "Named { path: " + debug_str(v.path) + " }";
    case K::Lifetime: return "Lifetime { path: " + debug_str(v.path) + " }";
    case K::Fn:
      return "Fn { category: " + debug(v.fn_category) + ", args: " + debug_opt_box(v.args) +
             ", return_type: " + debug_opt_box(v.return_type) + " }";
    case K::Object: {
      std::string names = "[";
      for (std::size_t i = 0; i < v.trait_names.size(); ++i) {
        if (i) names += ", ";
        names += debug_box(v.trait_names[i]);
      }
      return "Object { is_dyn: " + debug_bool(v.is_dyn) + ", trait_names: " + names + "] }";
    }
    case K::Associated:
      return "Associated { base: " + debug_box(v.base) + ", as_trait: " + debug_box(v.as_trait) +
             ", associated: " + debug_box(v.associated) + " }";
    case K::AssociatedBound:
      return "AssociatedBound { associated: " + debug_str(v.path) + ", is: " + debug_box(v.is) +
             " }";
    case K::AnonymousStruct:
      return "AnonymousStruct { contents: " +
             (v.struct_contents ? debug(*v.struct_contents) : std::string("None")) + " }";
  }
  return "None";
}

std::string debug(const Type& v) {
  using namespace model_debug;
  std::string ref = "None";
  if (v.ref_type) ref = "Some(" + debug_opt(*v.ref_type) + ")";
  return "Type { ident: " + debug(v.ident) +
         ", wraps: " + (v.wraps ? "Some(" + debug_list(*v.wraps) + ")" : std::string("None")) +
         ", ref_type: " + ref + ", as_other: " + debug_opt_box(v.as_other) + " }";
}

std::string debug(const Field& v) {
  using namespace model_debug;
  return "Field { attributes: " + debug_list(v.attributes) + ", vis: " + debug(v.vis) +
         ", field_name: " + debug_opt(v.field_name) + ", ty: " + debug(v.ty) + " }";
}

std::string debug(const Generic& v) {
  using namespace model_debug;
  switch (v.kind) {
    case Generic::Kind::ConstGeneric:
      return "ConstGeneric { name: " + debug_str(v.name) + ", _type: " + debug(v.const_type) +
             ", default: " + debug_opt(v.const_default) + " }";
    case Generic::Kind::Generic:
      return "Generic { name: " + debug_str(v.name) +
             ", default: " + debug_opt_box(v.type_default) + ", bounds: " + debug_list(v.bounds) +
             " }";
    case Generic::Kind::Lifetime:
      return "Lifetime { name: " + debug_str(v.name) +
             ", bounds: " + debug_list(v.lifetime_bounds) + " }";
    case Generic::Kind::WhereBounded:
      return "WhereBounded { name: " + debug_str(v.name) + ", bounds: " + debug_list(v.bounds) +
             " }";
  }
  return "";
}

std::string debug(const Struct& v) {
  using namespace model_debug;
  return "Struct { name: " + debug_opt(v.name) + ", named: " + debug_bool(v.named) +
         ", fields: " + debug_list(v.fields) + ", attributes: " + debug_list(v.attributes) +
         ", generics: " + debug_list(v.generics) + " }";
}

}  // namespace twk
