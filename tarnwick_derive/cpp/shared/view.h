// The resolved view of one declaration, built once per derive between the
// parser and the generators. Every #[twk(...)] entry is read here and only
// here: the generators see what each field and variant means in their
// format (its key, whether it is skipped, its proxy, what a missing value
// is built from), never raw attribute words. A new key touches this layer
// and the generators that use it, nothing else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "parse/model.h"
#include "shared/bounds.h"
#include "token/containers.h"

namespace twk {

// In the order the Rust face registers them.
enum class Derive : std::uint32_t { SerBin = 1, DeBin, SerRon, DeRon, SerJson, DeJson };

enum class VariantShape { Unit, Tuple, Struct };

// How JSON tells an enum's variants apart, as serde names the forms:
// `{"V": payload}` (external), `{"tag": "V", ...payload's members}`
// (internal, `tag`), `{"tag": "V", "content": payload}` (adjacent, `tag` and
// `content`) or by the payload alone (untagged). The other formats keep
// their own enum forms.
enum class EnumRepr { External, Internal, Adjacent, Untagged };

struct FieldView {
  std::string member;  // `self.<member>`: the declared name (raw prefix kept) or the position
  // Generated code binds only `__`-prefixed names, distinct from its own
  // parameters and locals (`__s`, `__d`, `__i`, `__o`, `__t`, `__r`, ...).
  std::string binding;          // the name a pattern binds it under: "__f_" + name, or "__f<n>"
  std::string slot;             // a reader's local for a named field: "__v_" + name
  std::string key;              // its key in the text (rename honoured where the format has it)
  std::string name;             // the declared name without raw prefix, as errors give it
  std::uint32_t key_token = 0;  // where its key was given (a rename's value), or 0
  // Where the compiler's errors in what is generated for it are shown: its
  // type's first token; its default's or proxy's entry.
  std::uint32_t ty_token = 0;
  std::uint32_t missing_token = 0;
  std::uint32_t proxy_token = 0;
  const Type* ty = nullptr;
  std::string ty_source;     // its type as the source spells it
  bool skip = false;         // left out by this derive
  Opt<std::string> skip_if;  // writers: left out when this predicate holds
  Vec<std::string> aliases;  // readers: other keys it is read under
  bool discard = false;      // skipped by a reader that must still read its value (RON)
  Opt<std::string> with;     // the user's function this derive writes or reads it with
  std::uint32_t with_token = 0;
  bool option = false;         // an Option field: absent when missing, not an error
  bool omits_none = false;     // a writer leaves it out when it holds None
  bool nested_option = false;  // an option of an option: `Some(None)` must be spelled out
  Opt<std::string> proxy;      // written and read through this type
  std::string slot_type;       // the type a reader's slot holds: the proxy's, else the field's
  Opt<std::string> bound;      // `bound = "..."`: replaces the bounds this field implies
  // JSON: its members are the container's (a struct, or an option of one,
  // read again from the same object), or it collects the members no other
  // field claims (a map).
  bool flatten = false;
  bool flatten_map = false;
  // The source text a missing (or skipped) field is built from in readers
  // of named fields, or nothing when a missing field is an error.
  Opt<std::string> missing;
};

struct VariantView {
  std::string name;             // as declared (raw prefix kept)
  std::string key;              // its name in the text
  std::uint32_t key_token = 0;  // where its key was given (a rename's value), or 0
  VariantShape shape = VariantShape::Unit;
  std::size_t tag = 0;          // its position, the binary tag
  std::size_t arity = 0;        // Tuple: its element count
  Vec<FieldView> fields;        // Struct: its fields
  bool fields_skipped = false;  // Struct: some field is left out by this derive
  bool other = false;           // Unit: any unknown variant name reads as it
  Vec<std::string> aliases;     // readers: other names it is read under
  bool skip = false;            // left out by this reader (the binary tags keep their places)
};

struct View {
  Derive derive = Derive::SerBin;
  const char* trait = "";  // "SerJson"
  std::string krate;       // the runtime's path: "::tarnwick", or `crate = "path"`
  Data::Kind kind = Data::Kind::Struct;
  bool named = false;      // a struct with named fields
  std::string name;        // the container's name
  ImplBounds bounds;       // for `trait`
  Opt<std::string> proxy;  // the whole container goes through this type
  // The reader reads `from` and converts it (TryFrom when `try_from`); the
  // writer converts a clone into `into` and writes that.
  Opt<std::string> from;
  bool try_from = false;
  Opt<std::string> into;
  std::uint32_t convert_token = 0;  // where the conversion this derive uses was given
  bool flattens = false;            // some field is flattened
  bool transparent = false;         // a one-field struct written and read as its field
  bool container_default = false;   // every missing field falls back to Default::default()
  bool deny_unknown = false;        // readers: a key that names no field is an error
  Vec<FieldView> fields;            // Struct
  Vec<VariantView> variants;        // Enum
  // Enum, JSON: how variants are told apart, and the keys of the tag and
  // content members (Internal, Adjacent).
  EnumRepr repr = EnumRepr::External;
  std::string tag, content;
  // A one-field tuple variant holds its payload bare (`{"V":3}`, serde's
  // form), not in a one-element array (`{"V":[3]}`, this format's default).
  // Every form but the external one holds it bare.
  bool bare_newtype = false;
  // Whether the JSON derives also make the type a map key: an enum of unit
  // variants (keyed by name), or a one-field tuple struct around a key type
  // (`key_where` then holds the predicate its impl needs, if any).
  enum class Key { None, UnitEnum, Newtype } key = Key::None;
  std::string key_where;
};

// Resolves `data` for `derive`, checking what the derive needs (a named
// container, a variant shape it can write).
View build_view(const Data& data, Derive derive);

// The views of named fields as `derive` resolves them inside a struct-like
// body; exposed for tests of the readers' shared pieces.
Vec<FieldView> named_field_views(const Vec<Field>& fields, Derive derive);

// A character that may stand in an identifier: ASCII letters, digits, `_`,
// and any byte of a non-ASCII character.
bool ident_char(char c);

// An identifier without its raw prefix: "r#type" -> "type". This is the
// name a field or variant has in JSON and RON text.
std::string unraw(const std::string& ident);

// `Type::base` is "Option", or the same under std::option or core::option
// (an alias of Option is not).
bool is_option_type(const Type& t);
// A String, or an option of one (Option<String>): a valued `default` on
// such a field is the text itself, not an expression.
bool is_string_valued(const Type& t);

// The source text of an attribute value that stands as an expression: the
// string's content, its escapes decoded (`\"` is a quote), so that
// `default = "vec![String::from(\"a\")]"` is the code it reads as.
std::string expression_text(const std::string& value);

}  // namespace twk
