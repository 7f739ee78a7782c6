// The syntax model of one declaration: plain value records and tagged
// alternatives, each owning its parts. Copies behave as deep ones, but the
// recursive parts (Box, TypeList) are shared until one copy is changed, so a
// copy costs the same at any depth. Alternatives are tagged records rather
// than std::variant to keep the core quick to compile.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "parse/box.h"
#include "token/containers.h"

namespace twk {

struct Type;
struct Struct;

// A list of types that reads as a `const Vec<Type>&`. Copies share the list
// until one is changed (edit), which is what lets `wraps` hold the very parts
// that `contents` or `content_type` hold. A walk over a type should follow
// either the category's parts or `wraps`, not both: they are the same trees.
class TypeList {
 public:
  TypeList() = default;
  TypeList(Vec<Type> items);                    // NOLINT: implicit by design
  TypeList(std::initializer_list<Type> items);  // NOLINT

  const Vec<Type>& items() const;
  operator const Vec<Type>&() const { return items(); }  // NOLINT
  // The list to change in place, no longer shared with any copy.
  Vec<Type>& edit();
  void push_back(Type t);

  // Defined after Type, which they need complete.
  inline std::size_t size() const;
  inline bool empty() const;
  inline const Type* begin() const;
  inline const Type* end() const;
  inline const Type* data() const;
  inline const Type& operator[](std::size_t i) const;
  inline const Type& front() const;
  inline const Type& back() const;

 private:
  Box<Vec<Type>> items_;
};

struct Attribute {
  std::string name;         // always "twk"
  Vec<std::string> tokens;  // key, then the value's text if any
  // The value was a string literal (plain or raw): tokens[1] is then its
  // content with escapes as a plain string writes them.
  bool string_value = false;
  // The input trees of the key and of the value (TokenTree::id; 0: none),
  // where an error about the entry is shown.
  std::uint32_t key_token = 0;
  std::uint32_t value_token = 0;
};

enum class Visibility { Public, Crate, Restricted, Private };

struct Lifetime {
  std::string ident;  // without the apostrophe
};

struct FnType {
  enum class Kind { Bare, Closure };
  Kind kind = Kind::Bare;
  bool reusable = false;  // Closure only
  bool fn_mut = false;    // Closure only
};

struct ConstValType {
  enum class Kind { Value, Named };
  Kind kind = Kind::Value;
  std::int64_t value = 0;  // Value
  Box<Type> named;         // Named: always set
};

struct Category {
  enum class Kind {
    Never,
    None,
    Array,
    Tuple,
    Named,
    Lifetime,
    Fn,
    Object,
    Associated,
    AssociatedBound,
    AnonymousStruct
  };
  Kind kind = Kind::None;

  // Named, Lifetime: the path (a lifetime's name without apostrophe).
  // AssociatedBound: the `associated` text.
  std::string path;

  // Array
  Box<Type> content_type;
  Opt<ConstValType> len;

  // Tuple
  TypeList contents;

  // Fn
  FnType fn_category;
  Box<Type> args;         // optional
  Box<Type> return_type;  // optional

  // Object
  bool is_dyn = false;
  Vec<Box<Type>> trait_names;

  // Associated
  Box<Type> base;
  Box<Type> as_trait;
  Box<Type> associated;

  // AssociatedBound
  Box<Type> is;

  // AnonymousStruct
  Box<Struct> struct_contents;

  // The text of this category; `owner` is the Type whose ident it is.
  std::string path_text(const Type& owner) const;
};

struct Type {
  Category ident;
  // A path's generic arguments; for the other categories the parts they hold
  // (a tuple's contents, an array's element, ...), shared with them.
  Opt<TypeList> wraps;
  // absent: not a reference; present and empty: &T; with lifetime: &'a T
  Opt<Opt<Lifetime>> ref_type;
  bool ref_mut = false;  // `&mut T`, `&'a mut T` (with ref_type)
  Box<Type> as_other;    // optional
  // `for<'a, 'b>` written before the type: a higher-ranked trait bound such as
  // `for<'a> Fn(&'a u8)`, or the subject of `where for<'a> &'a T: Debug`.
  Vec<Lifetime> for_lifetimes;
  bool maybe = false;  // a `?Trait` bound, as in `T: ?Sized`

  // Rendering (type_render.cpp): the type as written, and without the
  // argument list of a path.
  std::string full() const;
  std::string base() const;
};

std::size_t TypeList::size() const { return items().size(); }
bool TypeList::empty() const { return items().empty(); }
const Type* TypeList::begin() const { return items().begin(); }
const Type* TypeList::end() const { return items().end(); }
const Type* TypeList::data() const { return items().data(); }
const Type& TypeList::operator[](std::size_t i) const { return items()[i]; }
const Type& TypeList::front() const { return items().front(); }
const Type& TypeList::back() const { return items().back(); }

struct Field {
  Vec<Attribute> attributes;
  Visibility vis = Visibility::Public;
  Opt<std::string> field_name;
  Type ty;
  // An enum variant's explicit discriminant (`A = 1 << 2`): the expression's
  // source text. Generators ignore it: the binary tag is the variant's
  // position and the text formats write its name.
  Opt<std::string> discriminant;
  // The input trees of its name and of its type's first token
  // (TokenTree::id; 0: none), where errors about it are shown.
  std::uint32_t name_token = 0;
  std::uint32_t ty_token = 0;
  // The type's source tokens as text, exactly as written: generated code
  // that names the type uses it, since the model keeps only what the
  // generators ask of a type. Empty for hand-built models.
  std::string ty_text;
};

struct Generic {
  enum class Kind { ConstGeneric, Generic, Lifetime, WhereBounded };
  Kind kind = Kind::Generic;
  std::string name;
  Type const_type;                  // ConstGeneric: `_type`
  Opt<ConstValType> const_default;  // ConstGeneric: `default`
  Box<Type> type_default;           // Generic: `default` (optional)
  Vec<Type> bounds;                 // Generic, WhereBounded
  Vec<Lifetime> lifetime_bounds;    // Lifetime

  // Rendering (generics_render.cpp).
  std::string full() const;
  const char* lifetime_prefix() const;
  const char* const_prefix() const;
  std::string ident_only() const;
  Vec<std::string> get_bounds() const;
  std::string full_with_const(const Vec<std::string>& extra) const;
};

struct Struct {
  Opt<std::string> name;
  bool named = false;
  Vec<Field> fields;
  Vec<Attribute> attributes;
  Vec<Generic> generics;
};

struct Enum {
  std::string name;
  Vec<Field> variants;
  Vec<Attribute> attributes;
  Vec<Generic> generics;
};

struct Data {
  enum class Kind { Struct, Enum, Union };
  Kind kind = Kind::Struct;
  Struct struct_;  // Kind::Struct
  Enum enum_;      // Kind::Enum

  // The declaration's name ("" for a struct without one); panics with
  // "not implemented" on Union.
  const std::string& name() const;
  // The container's attributes; panics with "not implemented" on Union.
  const Vec<Attribute>& attributes() const;
};

// Debug texts, in the plain structural form used inside panic messages,
// e.g. Type { ident: Named { path: "u8" }, wraps: None, ref_type: None, as_other: None }.
std::string debug(const Attribute& v);
std::string debug(Visibility v);
std::string debug(const Lifetime& v);
std::string debug(const FnType& v);
std::string debug(const ConstValType& v);
std::string debug(const Category& v);
std::string debug(const Type& v);
std::string debug(const Field& v);
std::string debug(const Generic& v);
std::string debug(const Struct& v);
// A string in double quotes with quotes, backslashes and control characters escaped.
std::string debug_str(const std::string& s);

}  // namespace twk
