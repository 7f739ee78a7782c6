/*
 * Backs the model's shared type lists, selects a declaration's name and attributes by its kind,
 * and turns model records into debug text. Apart from the one for Visibility, the `debug`
 * functions start an empty string in text_of and hand it to the `put` overloads, which append to
 * it and call each other down the tree. Type and Category recurse into one another through their
 * boxes and lists, so the size limit is tested on entry to each Type, and text_of marks a result
 * that reached it.
 */
#include "parse/model.h"

#include "token/panic.h"
#include "token/token.h"

namespace twk {

TypeList::TypeList(Vec<Type> items) : items_(std::move(items)) {}

TypeList::TypeList(std::initializer_list<Type> items) : items_(Vec<Type>(items)) {}

// A default-constructed list has no box at all, so reading it falls back to one static empty
// vector, which keeps the returned reference valid after the call.
const Vec<Type>& TypeList::items() const {
  static const Vec<Type> empty;
  return items_ ? *items_ : empty;
}

// Creates the list on first use, so a default-constructed TypeList can be appended to. Nothing is
// copied explicitly here: parting from other copies is left to Box's non-const access.
Vec<Type>& TypeList::edit() {
  if (!items_) items_ = Vec<Type>();
  return *items_;
}

void TypeList::push_back(Type t) { edit().push_back(std::move(t)); }

// Returns a reference, hence the static empty string for a struct without a name; a temporary
// would be gone before the caller read it. Union leaves the switch and reaches the panic.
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

namespace model_debug {

// A type keeps shared parts twice (its category's and its wraps), so the text
// of a type nested n levels doubles with each level; past this size the
// rest is left out, which keeps a hostile declaration from taking
// exponential time in an error message or a debug dump. The deepest types
// read before parts were shared (14 levels of pairs, 15 of arrays) print
// whole within it, in about 6 MB.
constexpr std::size_t kMaxText = std::size_t{16} << 20;

// These must stand before the templates below. Their calls to `put` depend on T, and at
// instantiation argument-dependent lookup searches the namespaces of the arguments, such as twk
// and std, but not model_debug. An overload for a new element type needs its declaration here too.
void put(std::string& o, const Attribute& v);
void put(std::string& o, const Lifetime& v);
void put(std::string& o, const ConstValType& v);
void put(std::string& o, const Category& v);
void put(std::string& o, const Type& v);
void put(std::string& o, const Field& v);
void put(std::string& o, const Generic& v);
void put(std::string& o, const Struct& v);

void put(std::string& o, const std::string& s) {
  o += '"';
  o += escape_debug(s, false, true);
  o += '"';
}

// A string literal passed to `put` would land here and print `true`, because pointer to bool is a
// standard conversion and wins over building a std::string. Fixed text is appended with `+=`
// instead.
void put(std::string& o, bool b) { o += b ? "true" : "false"; }

template <class T>
void put_list(std::string& o, const Vec<T>& items) {
  o += '[';
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) o += ", ";
    put(o, items[i]);
  }
  o += ']';
}

// An owned member prints as the value it holds; an empty one as None.
void put_box(std::string& o, const Box<Type>& b) {
  if (b) {
    put(o, *b);
  } else {
    o += "None";
  }
}

// Takes whatever tests as a bool and dereferences, so both Opt and Box fit. Unlike put_box it
// wraps the value in `Some(...)`, so the choice between the two decides how a Box member reads.
template <class T>
void put_opt(std::string& o, const T& v) {
  if (v) {
    o += "Some(";
    put(o, *v);
    o += ')';
  } else {
    o += "None";
  }
}

void put(std::string& o, const Attribute& v) {
  o += "Attribute { name: ";
  put(o, v.name);
  o += ", tokens: ";
  put_list(o, v.tokens);
  o += " }";
}

void put(std::string& o, const Lifetime& v) {
  o += "Lifetime { ident: ";
  put(o, v.ident);
  o += " }";
}

void put(std::string& o, const FnType& v) {
  if (v.kind == FnType::Kind::Bare) {
    o += "Bare";
    return;
  }
  o += "Closure { reusable: ";
  put(o, v.reusable);
  o += ", fn_mut: ";
  put(o, v.fn_mut);
  o += " }";
}

void put(std::string& o, const ConstValType& v) {
  if (v.kind == ConstValType::Kind::Value) {
    o += "Value(";
    // The magnitude unsigned, so std::to_string is instantiated for one
    // type less; i64::MIN has no positive counterpart, its magnitude does.
    auto magnitude = static_cast<std::uint64_t>(v.value);
    // Negates in unsigned arithmetic, where wrapping is defined. For -5 the cast gives 2^64 - 5,
    // and complement plus one gives 5. For i64::MIN the magnitude is 2^63, which comes out
    // unchanged and prints as -9223372036854775808.
    if (v.value < 0) {
      o += '-';
      magnitude = ~magnitude + 1;
    }
    o += std::to_string(magnitude);
  } else {
    o += "Named(";
    put_box(o, v.named);
  }
  o += ')';
}

// Kinds without parts return at once; the others open a brace and break, so that the closing one
// is written in a single place at the end. A new kind with parts must break as well.
void put(std::string& o, const Category& v) {
  using K = Category::Kind;
  switch (v.kind) {
    case K::Never: o += "Never"; return;
    case K::None: o += "None"; return;
    case K::Array:
      o += "Array { content_type: ";
      put_box(o, v.content_type);
      o += ", len: ";
      put_opt(o, v.len);
      break;
    case K::Tuple:
      o += "Tuple { contents: ";
      put_list(o, v.contents.items());
      break;
    case K::Named:
      o += "Named { path: ";
      put(o, v.path);
      break;
    case K::Lifetime:
      o += "Lifetime { path: ";
      put(o, v.path);
      break;
    case K::Fn:
      o += "Fn { category: ";
      put(o, v.fn_category);
      o += ", args: ";
      put_opt(o, v.args);
      o += ", return_type: ";
      put_opt(o, v.return_type);
      break;
    case K::Object:
      o += "Object { is_dyn: ";
      put(o, v.is_dyn);
      o += ", trait_names: [";
      // Written out by hand because the elements are boxes, for which there is no `put` overload
      // that put_list could call.
      for (std::size_t i = 0; i < v.trait_names.size(); ++i) {
        if (i) o += ", ";
        put_box(o, v.trait_names[i]);
      }
      o += ']';
      break;
    case K::Associated:
      o += "Associated { base: ";
      put_box(o, v.base);
      o += ", as_trait: ";
      put_box(o, v.as_trait);
      o += ", associated: ";
      put_box(o, v.associated);
      break;
    case K::AssociatedBound:
      o += "AssociatedBound { associated: ";
      put(o, v.path);
      o += ", is: ";
      put_box(o, v.is);
      break;
    case K::AnonymousStruct:
      o += "AnonymousStruct { contents: ";
      if (v.struct_contents) {
        put(o, *v.struct_contents);
      } else {
        o += "None";
      }
      break;
    default: o += "None"; return;
  }
  o += " }";
}

void put(std::string& o, const Type& v) {
  // Leaves out the whole type once the text has reached the limit. Types already begun still write
  // their remaining labels and closing braces, so the result can end somewhat beyond kMaxText.
  if (o.size() >= kMaxText) return;
  o += "Type { ident: ";
  put(o, v.ident);
  o += ", wraps: ";
  if (v.wraps) {
    o += "Some(";
    put_list(o, v.wraps->items());
    o += ')';
  } else {
    o += "None";
  }
  o += ", ref_type: ";
  // Two optional layers give three outcomes: `None` for no reference, `Some(None)` for `&T`, and
  // `Some(Some(Lifetime { ident: "a" }))` for `&'a T`.
  if (v.ref_type) {
    o += "Some(";
    put_opt(o, *v.ref_type);
    o += ')';
  } else {
    o += "None";
  }
  o += ", as_other: ";
  put_opt(o, v.as_other);
  // Parts of forms that older models could not hold print only when set, so
  // the texts of all other types stay as they were.
  if (v.ref_mut) o += ", ref_mut: true";
  if (!v.for_lifetimes.empty()) {
    o += ", for_lifetimes: ";
    put_list(o, v.for_lifetimes);
  }
  if (v.maybe) o += ", maybe: true";
  o += " }";
}

// The token ids and `ty_text` are not printed, so fields that differ only in those have equal
// texts.
void put(std::string& o, const Field& v) {
  o += "Field { attributes: ";
  put_list(o, v.attributes);
  o += ", vis: ";
  o += debug(v.vis);
  o += ", field_name: ";
  put_opt(o, v.field_name);
  o += ", ty: ";
  put(o, v.ty);
  if (v.discriminant) {
    o += ", discriminant: ";
    put_opt(o, v.discriminant);
  }
  o += " }";
}

void put(std::string& o, const Generic& v) {
  switch (v.kind) {
    case Generic::Kind::ConstGeneric:
      o += "ConstGeneric { name: ";
      put(o, v.name);
      o += ", _type: ";
      put(o, v.const_type);
      o += ", default: ";
      put_opt(o, v.const_default);
      break;
    case Generic::Kind::Generic:
      o += "Generic { name: ";
      put(o, v.name);
      o += ", default: ";
      put_opt(o, v.type_default);
      o += ", bounds: ";
      put_list(o, v.bounds);
      break;
    case Generic::Kind::Lifetime:
      o += "Lifetime { name: ";
      put(o, v.name);
      o += ", bounds: ";
      put_list(o, v.lifetime_bounds);
      break;
    case Generic::Kind::WhereBounded:
      o += "WhereBounded { name: ";
      put(o, v.name);
      o += ", bounds: ";
      put_list(o, v.bounds);
      break;
    default: return;
  }
  o += " }";
}

void put(std::string& o, const Struct& v) {
  o += "Struct { name: ";
  put_opt(o, v.name);
  o += ", named: ";
  put(o, v.named);
  o += ", fields: ";
  put_list(o, v.fields);
  o += ", attributes: ";
  put_list(o, v.attributes);
  o += ", generics: ";
  put_list(o, v.generics);
  o += " }";
}

// The limit counts per call, since each starts from an empty string. The mark means the limit was
// reached, not that something is surely missing: a plain string of that length prints whole and
// still gets it.
template <class T>
std::string text_of(const T& v) {
  std::string o;
  put(o, v);
  if (o.size() >= kMaxText) o += " ...";
  return o;
}

}  // namespace model_debug

std::string debug_str(const std::string& s) { return model_debug::text_of(s); }

std::string debug(const Attribute& v) { return model_debug::text_of(v); }

// A bare word without quotes, which the Field text inserts as it is. The return after the switch
// covers a value outside the enumerators.
std::string debug(Visibility v) {
  switch (v) {
    case Visibility::Public: return "Public";
    case Visibility::Crate: return "Crate";
    case Visibility::Restricted: return "Restricted";
    case Visibility::Private: return "Private";
  }
  return "Public";
}

std::string debug(const Lifetime& v) { return model_debug::text_of(v); }
std::string debug(const FnType& v) { return model_debug::text_of(v); }
std::string debug(const ConstValType& v) { return model_debug::text_of(v); }
std::string debug(const Category& v) { return model_debug::text_of(v); }
std::string debug(const Type& v) { return model_debug::text_of(v); }
std::string debug(const Field& v) { return model_debug::text_of(v); }
std::string debug(const Generic& v) { return model_debug::text_of(v); }
std::string debug(const Struct& v) { return model_debug::text_of(v); }

}  // namespace twk
