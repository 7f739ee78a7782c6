#include "shared/view.h"

#include <cstring>
#include <utility>

#include "token/lexer.h"
#include "token/panic.h"

namespace twk {

bool is_std_type(const Type& t, const char* module, const char* name);

bool ident_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         (static_cast<unsigned char>(c) >= 0x80);
}

namespace view_build {

// What one derive makes of the keys: which have effect where. This table is
// the one place that says so.
struct Rules {
  const char* trait;
  bool rename;          // a field's rename sets its key
  bool variant_rename;  // a variant's rename sets its key
  bool skip;            // a skipped field is left out
  bool proxy;           // a named struct field's proxy converts it
  bool tuple_proxy;     // a tuple struct field's proxy converts it
  bool variant_proxy;   // a struct-like variant field's proxy converts it
  bool transparent;     // a one-field struct is its field
  // A container `default_with` also lets missing fields take their type's
  // default, as a container `default` does.
  bool default_with_is_default;
  // A None category with arguments is no unit variant.
  bool unit_needs_no_wraps;
  const char* anonymous;  // the message for a struct without a name
};

const char* const kAnonymousBin = "Shouldnt have an anonymous struct here";
const char* const kAnonymous = "Cannot implement for anonymous struct";

// In the order of `Derive` from SerBin on.
const Rules kRules[] = {
    // trait  rename variant skip  proxy  tproxy vproxy transp dflt_w wraps anonymous
    {"SerBin", false, false, false, true, true, false, false, false, true, kAnonymousBin},
    {"DeBin", false, false, false, true, true, false, false, false, true, kAnonymousBin},
    {"SerRon", true, false, false, false, false, false, true, false, false, kAnonymous},
    {"DeRon", true, false, false, false, false, false, true, false, true, kAnonymous},
    {"SerJson", true, true, true, true, false, true, true, false, true, kAnonymous},
    {"DeJson", true, true, true, true, false, true, true, true, true, kAnonymous},
};

const Rules& rules_of(Derive d) {
  return kRules[static_cast<std::uint32_t>(d) - static_cast<std::uint32_t>(Derive::SerBin)];
}

// Where an entry is written.
enum Position : unsigned {
  kNamedStruct = 1,
  kTupleStruct = 2,  // unit structs too
  kEnum = 4,
  kNamedField = 8,
  kTupleField = 16,
  kVariant = 32,
  kVariantField = 64,
};
const unsigned kContainer = kNamedStruct | kTupleStruct | kEnum;
const unsigned kAnyField = kNamedField | kTupleField | kVariantField;

const char* position_name(Position p) {
  switch (p) {
    case kNamedStruct: return "a struct with named fields";
    case kTupleStruct: return "a tuple or unit struct";
    case kEnum: return "an enum";
    case kNamedField: return "a field";
    case kTupleField: return "a tuple struct's field";
    case kVariant: return "a variant";
    case kVariantField: return "a variant's field";
  }
  return "";
}

enum class Form { Bare, Valued, Either };

// Every key, the form it takes and where some derive gives it a meaning.
// A key that means something in one format and nothing in another is
// accepted wherever one format uses it.
struct KeyRule {
  const char* key;
  Form form;
  unsigned positions;
  bool any_literal;  // the value may be any literal, not only a string
  bool repeatable;   // may be given more than once (alias)
};
const KeyRule kKeys[] = {
    {"rename", Form::Valued, kNamedField | kVariantField | kVariant, false, false},
    {"rename_all", Form::Valued, kNamedStruct | kEnum | kVariant, false, false},
    {"rename_all_fields", Form::Valued, kEnum, false, false},
    {"alias", Form::Valued, kNamedField | kVariantField | kVariant, false, true},
    // `default = 5` is the expression 5.
    {"default", Form::Either, kNamedField | kVariantField | kNamedStruct, true, false},
    {"default_with", Form::Valued, kNamedField | kVariantField | kNamedStruct, false, false},
    {"skip", Form::Bare, kNamedField | kVariantField | kVariant, false, false},
    {"skip_serializing", Form::Bare, kNamedField | kVariantField, false, false},
    {"skip_deserializing", Form::Bare, kNamedField | kVariantField | kVariant, false, false},
    {"skip_serializing_if", Form::Valued, kNamedField | kVariantField, false, false},
    {"with", Form::Valued, kAnyField, false, false},
    {"serialize_with", Form::Valued, kAnyField, false, false},
    {"deserialize_with", Form::Valued, kAnyField, false, false},
    {"proxy", Form::Valued, kContainer | kAnyField, false, false},
    {"from", Form::Valued, kContainer, false, false},
    {"try_from", Form::Valued, kContainer, false, false},
    {"into", Form::Valued, kContainer, false, false},
    {"flatten", Form::Bare, kNamedField | kVariantField, false, false},
    {"transparent", Form::Bare, kNamedStruct | kTupleStruct, false, false},
    {"deny_unknown_fields", Form::Bare, kNamedStruct | kEnum, false, false},
    {"other", Form::Bare, kVariant, false, false},
    {"bound", Form::Valued, kContainer | kAnyField, false, false},
    {"crate", Form::Valued, kContainer, false, false},
    // How JSON tells variants apart; RON and binary keep their own forms.
    {"tag", Form::Valued, kEnum, false, false},
    {"content", Form::Valued, kEnum, false, false},
    {"untagged", Form::Bare, kEnum, false, false},
    {"bare_newtype", Form::Bare, kEnum, false, false},
};

// "`rename`, `default`, ...": the keys valid at `p`.
std::string keys_at(Position p) {
  std::string out;
  for (const KeyRule& k : kKeys) {
    if ((k.positions & p) == 0) continue;
    if (!out.empty()) out += ", ";
    out += '`';
    out += k.key;
    out += '`';
  }
  return out;
}

// Checks one entry against the table: a known key, in its form, where it
// means something, given once.
const KeyRule& check_entry(const Attribute& a, Position p, unsigned& seen) {
  const std::string& key = a.tokens[0];
  if (a.tokens.size() > 2) {
    std::string m = "expected `,` between twk attributes, found `";
    m += a.tokens[2];
    m += "` after `";
    m += key;
    m += '`';
    panic_at(a.key_token, m);
  }
  const KeyRule* rule = nullptr;
  std::size_t index = 0;
  for (; index < sizeof kKeys / sizeof kKeys[0]; ++index) {
    if (key == kKeys[index].key) {
      rule = &kKeys[index];
      break;
    }
  }
  std::string m = "twk attribute `";
  m += key;
  if (rule == nullptr) {
    m.insert(0, "unknown ");
    m += "`; valid on ";
    m += position_name(p);
    m += ": ";
    m += keys_at(p);
    panic_at(a.key_token, m);
  }
  if ((rule->positions & p) == 0) {
    m += "` has no meaning on ";
    m += position_name(p);
    std::string valid = keys_at(p);
    if (!valid.empty()) {
      m += "; valid there: ";
      m += valid;
    }
    panic_at(a.key_token, m);
  }
  bool valued = a.tokens.size() == 2;
  if (valued && rule->form == Form::Bare) {
    m += "` takes no value: write `";
    m += key;
    m += '`';
    panic_at(a.key_token, m);
  }
  if (!valued && rule->form == Form::Valued) {
    m += "` needs a value: `";
    m += key;
    m += " = \"...\"`";
    panic_at(a.key_token, m);
  }
  if (valued && !a.string_value && !rule->any_literal) {
    m += "` takes a string literal, found `";
    m += a.tokens[1];
    m += '`';
    panic_at(a.value_token, m);
  }
  if (!rule->repeatable && (seen & (1u << index))) {
    m.insert(0, "duplicate ");
    m += '`';
    panic_at(a.key_token, m);
  }
  seen |= 1u << index;
  return *rule;
}

// The #[twk] entries of one position, each entry looked at once, here.
struct Entries {
  Opt<std::string> proxy;
  Opt<std::string> rename;
  Opt<Opt<std::string>> default_value;  // present but empty: the bare key
  Opt<std::string> default_with;
  Opt<std::string> krate;
  Opt<std::string> bound;
  Opt<std::string> tag, content;
  bool untagged = false;
  bool bare_newtype = false;
  std::uint32_t tag_token = 0;  // the keys of the enum forms' entries
  std::uint32_t content_token = 0;
  std::uint32_t untagged_token = 0;
  std::uint32_t bare_newtype_token = 0;
  bool transparent = false;
  bool skip = false;
  bool skip_ser = false;
  bool skip_de = false;
  bool deny_unknown = false;
  bool other = false;
  Opt<std::string> skip_if;
  Vec<std::string> aliases;
  Opt<std::string> with, serialize_with, deserialize_with;
  std::uint32_t with_token = 0;
  std::uint32_t other_token = 0;
  int rename_all = -1;                  // a case rule (kCases), or -1
  int rename_all_fields = -1;           // an enum's rule for its variants' fields
  std::uint32_t rename_token = 0;       // the rename's value, where a clash of keys is shown
  std::uint32_t transparent_token = 0;  // the key
  std::uint32_t default_token = 0;      // a valued default's value, else the key
  std::uint32_t default_with_token = 0;
  std::uint32_t proxy_token = 0;
  // from / try_from / into: the type and where each was given.
  Opt<std::string> from, try_from, into;
  std::uint32_t from_token = 0, try_from_token = 0, into_token = 0;
  bool flatten = false;
  std::uint32_t flatten_token = 0;
};

// A value spliced into generated code as code must lex on its own, or the
// generated text would not: the failure is shown at the value.
void check_lexes(const std::string& code, std::uint32_t token) {
  LexResult r = lex(code);
  if (!r.ok) {
    panic_at(token, "called `Result::unwrap()` on an `Err` value: " + lex_error_debug(r.error));
  }
}

// serde's case rules, named as serde names them.
const char* const kCases[] = {"lowercase",  "UPPERCASE",           "PascalCase",
                              "camelCase",  "snake_case",          "SCREAMING_SNAKE_CASE",
                              "kebab-case", "SCREAMING-KEBAB-CASE"};
enum Case { kLower, kUpper, kPascal, kCamel, kSnake, kScreamingSnake, kKebab, kScreamingKebab };

int case_of(const std::string& value, std::uint32_t token) {
  for (int k = 0; k < 8; ++k) {
    if (value == kCases[k]) return k;
  }
  std::string m = "unknown case `";
  m += value;
  m += "` for rename_all; expected one of ";
  for (int k = 0; k < 8; ++k) {
    if (k) m += ", ";
    m += '"';
    m += kCases[k];
    m += '"';
  }
  panic_at(token, m);
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string map_chars(std::string s, char (*f)(char)) {
  for (char& c : s) c = f(c);
  return s;
}

std::string dashes(std::string s) {
  for (char& c : s) {
    if (c == '_') c = '-';
  }
  return s;
}

// A field's name (snake_case as written) under rule `c`, as serde renames it.
std::string case_field(int c, const std::string& name) {
  switch (c) {
    case kUpper:
    case kScreamingSnake: return map_chars(name, upper);
    case kPascal:
    case kCamel: {
      std::string out;
      bool capitalize = true;
      for (char ch : name) {
        if (ch == '_') {
          capitalize = true;
        } else if (capitalize) {
          out += upper(ch);
          capitalize = false;
        } else {
          out += ch;
        }
      }
      // camelCase is PascalCase with its first character lowered.
      if (c == kCamel && !out.empty()) out[0] = lower(out[0]);
      return out;
    }
    case kKebab: return dashes(name);
    case kScreamingKebab: return dashes(map_chars(name, upper));
    default: return name;  // lowercase, snake_case
  }
}

// A variant's name (PascalCase as written) under rule `c`, as serde renames it.
std::string case_variant(int c, const std::string& name) {
  switch (c) {
    case kLower: return map_chars(name, lower);
    case kUpper: return map_chars(name, upper);
    case kCamel: {
      std::string out = name;
      if (!out.empty()) out[0] = lower(out[0]);
      return out;
    }
    case kSnake:
    case kScreamingSnake:
    case kKebab:
    case kScreamingKebab: {
      std::string out;
      for (std::size_t i = 0; i < name.size(); ++i) {
        if (i > 0 && name[i] >= 'A' && name[i] <= 'Z') out += '_';
        out += lower(name[i]);
      }
      if (c == kScreamingSnake || c == kScreamingKebab) out = map_chars(out, upper);
      if (c == kKebab || c == kScreamingKebab) out = dashes(out);
      return out;
    }
    default: return name;  // PascalCase
  }
}

Entries read_entries(const Vec<Attribute>& attrs, Position p) {
  Entries e;
  unsigned seen = 0;
  for (const Attribute& a : attrs) {
    if (a.tokens.empty()) continue;
    const KeyRule& rule = check_entry(a, p, seen);
    const std::string* value = a.tokens.size() == 2 ? &a.tokens[1] : nullptr;
    const std::string key = rule.key;
    if (key == "proxy") {
      check_lexes(*value, a.value_token);
      e.proxy = *value;
      e.proxy_token = a.value_token;
    } else if (key == "rename") {
      e.rename = *value;
      e.rename_token = a.value_token;
    } else if (key == "rename_all") {
      e.rename_all = case_of(*value, a.value_token);
    } else if (key == "rename_all_fields") {
      e.rename_all_fields = case_of(*value, a.value_token);
    } else if (key == "default_with") {
      check_lexes(expression_text(*value), a.value_token);
      e.default_with = *value;
      e.default_with_token = a.value_token;
    } else if (key == "crate") {
      check_lexes(expression_text(*value), a.value_token);
      e.krate = *value;
    } else if (key == "bound") {
      check_lexes(expression_text(*value), a.value_token);
      e.bound = *value;
    } else if (key == "default") {
      e.default_value = value ? Opt<std::string>(*value) : Opt<std::string>();
      e.default_token = value ? a.value_token : a.key_token;
    } else if (key == "transparent") {
      e.transparent = true;
      e.transparent_token = a.key_token;
    } else if (key == "skip") {
      e.skip = true;
    } else if (key == "alias") {
      e.aliases.push_back(*value);
    } else if (key == "skip_serializing") {
      e.skip_ser = true;
    } else if (key == "skip_deserializing") {
      e.skip_de = true;
    } else if (key == "skip_serializing_if") {
      check_lexes(expression_text(*value), a.value_token);
      e.skip_if = expression_text(*value);
    } else if (key == "with" || key == "serialize_with" || key == "deserialize_with") {
      std::string path = expression_text(*value);
      check_lexes(path, a.value_token);
      (key == "with"             ? e.with
       : key == "serialize_with" ? e.serialize_with
                                 : e.deserialize_with) = path;
      e.with_token = a.value_token;
    } else if (key == "deny_unknown_fields") {
      e.deny_unknown = true;
    } else if (key == "other") {
      e.other = true;
      e.other_token = a.key_token;
    } else if (key == "from" || key == "try_from" || key == "into") {
      check_lexes(*value, a.value_token);
      (key == "from" ? e.from : key == "into" ? e.into : e.try_from) = *value;
      (key == "from"   ? e.from_token
       : key == "into" ? e.into_token
                       : e.try_from_token) = a.value_token;
    } else if (key == "flatten") {
      e.flatten = true;
      e.flatten_token = a.key_token;
    } else if (key == "tag") {
      e.tag = *value;
      e.tag_token = a.key_token;
    } else if (key == "content") {
      e.content = *value;
      e.content_token = a.key_token;
    } else if (key == "untagged") {
      e.untagged = true;
      e.untagged_token = a.key_token;
    } else if (key == "bare_newtype") {
      e.bare_newtype = true;
      e.bare_newtype_token = a.key_token;
    }
  }
  return e;
}

const std::string& declared_name(const Field& f) {
  if (!f.field_name) panic_unwrap_none();
  return *f.field_name;
}

// The source text a missing field takes from its own entries, or nothing:
//   default = v: expression_text(v), or "\"v\".to_string()" when the field is
//     string-valued, then wrapped as "Some(...)" for an option field;
//   bare default: "None" for an option field, else "Default::default()";
//   default_with = f (without default): "f()".
Opt<std::string> own_default(const Entries& e, const Type& ty, bool option) {
  const char* const kNone = "::core::option::Option::None";
  const char* const kDefault = "::core::default::Default::default()";
  if (e.default_value) {
    if (!*e.default_value) return std::string(option ? kNone : kDefault);
    const std::string& value = **e.default_value;
    std::string v = option ? "::core::option::Option::Some(" : "";
    if (is_string_valued(ty)) {
      // A string's value goes back inside quotes, escapes and all.
      v += "::core::convert::From::from(\"";
      v += value;
      v += "\")";
    } else {
      std::string code = expression_text(value);
      check_lexes(code, e.default_token);
      v += code;
    }
    if (option) v += ')';
    return v;
  }
  if (e.default_with) return expression_text(*e.default_with).append("()");
  return none;
}

// A map collects the members no other field claims: the standard maps, and
// the runtime's Map and Value (bare or under a `json::` path).
bool is_flat_map(const Type& t) {
  std::string base = t.base();
  std::size_t cut = base.rfind("::");
  std::string last = cut == std::string::npos ? base : base.substr(cut + 2);
  if (last == "HashMap" || last == "BTreeMap") return true;
  if (last != "Map" && last != "Value") return false;
  return cut == std::string::npos || base.compare(0, cut, "json") == 0 ||
         (cut >= 6 && base.compare(cut - 6, 6, "::json") == 0);
}

// A flattened field is its members, not a value under a key: the keys that
// say how that value is read, written or left out have nothing to act on.
void check_flatten(const Entries& e, const Type& ty) {
  const char* clash = e.skip               ? "skip"
                      : e.skip_ser         ? "skip_serializing"
                      : e.skip_de          ? "skip_deserializing"
                      : e.proxy            ? "proxy"
                      : e.with             ? "with"
                      : e.serialize_with   ? "serialize_with"
                      : e.deserialize_with ? "deserialize_with"
                      : e.default_value    ? "default"
                      : e.default_with     ? "default_with"
                      : !e.aliases.empty() ? "alias"
                                           : nullptr;
  if (clash) {
    std::string m = "twk attribute `flatten` cannot be combined with `";
    m += clash;
    m += '`';
    panic_at(e.flatten_token, m);
  }
  if (is_option_type(ty) && ty.wraps && ty.wraps->size() == 1 && is_flat_map(ty.wraps->front())) {
    panic_at(e.flatten_token,
             "twk attribute `flatten` on an optional map: flatten the map itself, which reads "
             "empty when no member is left");
  }
}

// A named field (`position` unused) or a tuple field at `position`.
FieldView field_view(const Field& f, Position at, std::size_t position, const Rules& r,
                     bool proxy_allowed, bool container_default, int rule) {
  FieldView v;
  bool named = at != kTupleField;
  Entries e = read_entries(f.attributes, at);
  v.bound = e.bound;
  v.ty = &f.ty;
  v.ty_source = f.ty_text.empty() ? f.ty.full() : f.ty_text;
  v.ty_token = f.ty_token;
  v.missing_token = e.default_value ? e.default_token : e.default_with_token;
  if (named) {
    v.member = declared_name(f);
    v.name = unraw(v.member);
    v.binding = "__f_" + v.name;
    v.slot = "__v_" + v.name;
    v.key = r.rename && e.rename    ? *e.rename
            : r.rename && rule >= 0 ? case_field(rule, v.name)
                                    : v.name;
    if (r.rename) v.key_token = e.rename_token;
  } else {
    v.member = std::to_string(position);
    v.binding = "__f" + v.member;
  }
  v.option = is_option_type(f.ty);
  // What this derive leaves out: `skip` is a JSON key; skip_serializing and
  // skip_deserializing count in the text formats for their side, and in the
  // binary format only together, since its fields have no names to skip by.
  bool writer = r.trait[0] == 'S';
  bool binary = std::strcmp(r.trait + (writer ? 3 : 2), "Bin") == 0;
  if (named) {
    if (binary) {
      v.skip = e.skip_ser && e.skip_de;
    } else {
      v.skip = (r.skip && e.skip) || (writer ? e.skip_ser : e.skip_de);
      // RON readers reject keys that name no field, so the value of a field
      // they skip is read and dropped.
      v.discard = !writer && !r.skip && e.skip_de;
      if (writer) v.skip_if = e.skip_if;
      if (!writer) v.aliases = e.aliases;
    }
  }
  if (proxy_allowed) {
    v.proxy = e.proxy;
    v.proxy_token = e.proxy_token;
  }
  // The function this derive writes or reads the field with: `with = "m"`
  // names a module of one function per derive (m::ser_json, m::de_json,
  // ...), serialize_with and deserialize_with a function for the side.
  {
    bool writes = r.trait[0] == 'S';
    const Opt<std::string>& side = writes ? e.serialize_with : e.deserialize_with;
    if (side) {
      v.with = side;
    } else if (e.with) {
      std::string fn = *e.with;
      fn += "::";
      fn += writes ? "ser_" : "de_";
      const char* tail = r.trait + (writes ? 3 : 2);
      for (; *tail; ++tail)
        fn += static_cast<char>(*tail >= 'A' && *tail <= 'Z' ? *tail - 'A' + 'a' : *tail);
      v.with = fn;
    }
    if (v.with) {
      v.proxy.reset();
      v.with_token = e.with_token;
    }
  }
  if (e.flatten) check_flatten(e, f.ty);
  // Only JSON spreads a flattened field into its object; RON and the
  // binary format write it as the nested value it is.
  if (e.flatten && std::strcmp(r.trait + (writer ? 3 : 2), "Json") == 0) {
    v.flatten = true;
    v.flatten_map = is_flat_map(f.ty);
    v.aliases.clear();
  }
  v.nested_option =
      v.option && f.ty.wraps && f.ty.wraps->size() == 1 && is_option_type(f.ty.wraps->front());
  // A proxied option reads an option of the proxy, so that the `null` its
  // writer gives for None reads back.
  if (v.proxy && v.option) {
    v.slot_type = "::core::option::Option<" + *v.proxy + ">";
  } else {
    v.slot_type = v.proxy ? *v.proxy : v.ty_source;
  }
  Opt<std::string> dv = own_default(e, f.ty, v.option);
  // One whose missing value is something else (`default = "v"`,
  // `default_with`) is written even when None, or reading it back would
  // give the default.
  // A field written by a function of the user's is always written, as it writes it.
  v.omits_none = v.option && !v.with && (!dv || *dv == "::core::option::Option::None");
  if (dv) {
    v.missing = std::move(dv);
  } else if (v.option) {
    v.missing = std::string("::core::option::Option::None");
  } else if (container_default || v.skip) {
    v.missing = std::string("::core::default::Default::default()");
  }
  return v;
}

Vec<FieldView> field_views(const Vec<Field>& fields, Position at, const Rules& r,
                           bool proxy_allowed, bool container_default, int rule) {
  Vec<FieldView> out;
  out.reserve(fields.size());
  for (std::size_t n = 0; n < fields.size(); ++n) {
    out.push_back(field_view(fields[n], at, n, r, proxy_allowed, container_default, rule));
  }
  return out;
}

VariantShape variant_shape(const Field& variant, bool unit_needs_no_wraps) {
  const Type& ty = variant.ty;
  switch (ty.ident.kind) {
    case Category::Kind::None:
      if (!unit_needs_no_wraps || !ty.wraps) return VariantShape::Unit;
      break;
    case Category::Kind::Tuple: return VariantShape::Tuple;
    case Category::Kind::AnonymousStruct: return VariantShape::Struct;
    default: break;
  }
  not_implemented("Unexpected type in enum: " + debug(ty));
}

// The number of elements of a tuple variant: the empty position a trailing
// comma leaves (`A(u8,)`, stored as a last `None` type) is no element.
std::size_t tuple_len(const Vec<Type>& contents) {
  std::size_t n = contents.size();
  if (n && contents[n - 1].ident.kind == Category::Kind::None) --n;
  return n;
}

// `rule` renames the variants, `fields_rule` their fields (an enum's
// rename_all and rename_all_fields).
VariantView variant_view(const Field& variant, std::size_t tag, const Rules& r, int rule,
                         int fields_rule) {
  VariantView v;
  v.name = declared_name(variant);
  Entries e = read_entries(variant.attributes, kVariant);
  v.key = r.variant_rename && e.rename    ? *e.rename
          : r.variant_rename && rule >= 0 ? case_variant(rule, unraw(v.name))
                                          : unraw(v.name);
  if (r.variant_rename) v.key_token = e.rename_token;
  if (r.variant_rename && r.trait[0] == 'D') v.aliases = e.aliases;
  v.other = e.other;
  // Writers cannot refuse a value, so a skipped variant is still written;
  // readers of the formats that skip do not know its name.
  v.skip = r.skip && r.trait[0] == 'D' && (e.skip || e.skip_de);
  if (v.skip && v.other) {
    panic_at(e.other_token, "twk attribute `other` on a skipped variant reads nothing");
  }
  v.tag = tag;
  v.shape = variant_shape(variant, r.unit_needs_no_wraps);
  if (v.shape == VariantShape::Tuple) v.arity = tuple_len(variant.ty.ident.contents);
  if (v.other && v.shape != VariantShape::Unit) {
    panic_at(e.other_token, "twk attribute `other` needs a unit variant");
  }
  if (v.shape == VariantShape::Struct) {
    v.fields = field_views(variant.ty.ident.struct_contents->fields, kVariantField, r,
                           r.variant_proxy, false, e.rename_all >= 0 ? e.rename_all : fields_rule);
    for (const FieldView& f : v.fields) v.fields_skipped = v.fields_skipped || f.skip;
  }
  return v;
}

// Marks the type parameters `text` (a type or a bound's source text) names,
// outside `PhantomData<...>`: a parameter that only marks a type needs no
// trait of its own.
void mark_params(const std::string& text, const Vec<Generic>& generics, std::string& used) {
  std::size_t i = 0, n = text.size();
  // The last non-blank character before `k`, or '\0'.
  auto before = [&text](std::size_t k) {
    while (k > 0 && text[k - 1] == ' ') --k;
    return k > 0 ? text[k - 1] : '\0';
  };
  while (i < n) {
    if (!ident_char(text[i])) {
      ++i;
      continue;
    }
    std::size_t start = i;
    while (i < n && ident_char(text[i])) ++i;
    // A lifetime's name is no type parameter.
    if (before(start) == '\'') continue;
    std::string word = text.substr(start, i - start);
    if (word == "PhantomData") {
      std::size_t j = i;
      while (j < n && text[j] == ' ') ++j;
      if (j < n && text[j] == '<') {
        int depth = 0;
        for (; j < n; ++j) {
          if (text[j] == '<') ++depth;
          // The `>` of `->` closes nothing.
          if (text[j] == '>' && before(j) != '-' && --depth == 0) break;
        }
        i = j;
      }
      continue;
    }
    // A path segment after `::` is not the parameter itself.
    if (before(start) == ':') continue;
    for (std::size_t k = 0; k < generics.size(); ++k) {
      if (generics[k].kind == Generic::Kind::Generic && generics[k].name == word) used[k] = 1;
    }
  }
}

// What decides the impl's bounds: the type texts of what this derive writes
// or reads, and the predicates of `bound = "..."` entries.
struct BoundInputs {
  Vec<std::string> types;
  std::string predicates;
};

void add_predicates(BoundInputs& in, const std::string& text) {
  std::string p = expression_text(text);
  while (!p.empty() && (p.back() == ' ' || p.back() == ',')) p.pop_back();
  if (p.empty()) return;
  in.predicates += p;
  in.predicates += ", ";
}

// A field's share: its own `bound`, else its slot type unless skipped.
void add_field(BoundInputs& in, const FieldView& f) {
  if (f.bound) {
    add_predicates(in, *f.bound);
  } else if ((!f.skip || f.discard) && !f.with) {
    // A field written or read by a function of the user's needs no trait.
    in.types.push_back(f.slot_type);
  }
}

// Bounds like serde's: a type parameter is bounded by the trait only when a
// type this derive writes or reads names it.
ImplBounds view_bounds(const View& v, const Vec<Generic>& generics, const BoundInputs& in) {
  std::string trait_path = v.krate;
  trait_path += "::";
  trait_path += v.trait;
  // One flag per parameter, held in a string to spare an instantiation.
  std::string used(generics.size(), '\0');
  for (const std::string& t : in.types) mark_params(t, generics, used);
  Vec<std::string> unbounded;
  for (std::size_t k = 0; k < generics.size(); ++k) {
    if (generics[k].kind == Generic::Kind::Generic && !used[k])
      unbounded.push_back(generics[k].name);
  }
  return bounds_strings(generics, trait_path, unbounded, in.predicates);
}

// A RON name is written bare: an identifier, or a raw one (`r#a-b`, as
// `ron` writes a name such as `required-features`), which may also hold
// `-`, `.` and `+` and start with a digit.
bool ron_spellable(const std::string& key) {
  if (key.empty()) return false;
  for (char c : key) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-' || c == '.' || c == '+';
    if (!ok) return false;
  }
  return true;
}

// A name and the key a text format writes it under, with where the key
// was given.
struct KeyEntry {
  std::string name;
  std::string key;
  std::uint32_t token;
};

// Sorts `e` by key, ties in their order: an insertion of each entry into
// place would be quadratic, so a bottom-up merge sort, written out, which
// compiles to far less than std::sort.
void sort_by_key(Vec<KeyEntry>& e) {
  std::size_t n = e.size();
  Vec<KeyEntry> merged;
  merged.reserve(n);
  for (std::size_t width = 1; width < n; width *= 2) {
    merged.clear();
    for (std::size_t lo = 0; lo < n; lo += 2 * width) {
      std::size_t mid = lo + width < n ? lo + width : n;
      std::size_t hi = lo + 2 * width < n ? lo + 2 * width : n;
      std::size_t a = lo, b = mid;
      while (a < mid || b < hi) {
        bool take_a = b == hi || (a < mid && e[a].key <= e[b].key);
        merged.push_back(std::move(e[take_a ? a++ : b++]));
      }
    }
    for (std::size_t k = 0; k < n; ++k) e[k] = std::move(merged[k]);
  }
}

// Two fields (or variants) a text format would write under one key: the
// reader could then not tell them apart. `what` is "fields" or "variants".
void check_keys(Vec<KeyEntry> e, const char* what) {
  sort_by_key(e);
  for (std::size_t n = 1; n < e.size(); ++n) {
    const KeyEntry& a = e[n - 1];
    const KeyEntry& b = e[n];
    if (a.key != b.key) continue;
    std::string m = what;
    m += " `";
    m += a.name;
    m += "` and `";
    m += b.name;
    m += "` have the same key `";
    m += a.key;
    m += '`';
    // Shown at a rename that made the clash, the later one first.
    panic_at(b.token != 0 ? b.token : a.token, m);
  }
}

// The fields' keys: each one RON can spell, where RON writes it; no two
// alike.
void check_field_keys(const Vec<FieldView>& fields, bool ron) {
  Vec<KeyEntry> entries;
  for (const FieldView& f : fields) {
    if (f.skip || f.flatten || f.member.empty() || (f.member[0] >= '0' && f.member[0] <= '9'))
      continue;
    if (ron && !ron_spellable(f.key)) {
      std::string m = "the key `";
      m += f.key;
      m += "` of field `";
      m += f.name;
      m += "` cannot be written in RON, which writes names bare: use letters, digits, `_`, `-`, "
           "`.` and `+`";
      panic_at(f.key_token, m);
    }
    entries.push_back(KeyEntry{f.name, f.key, f.key_token});
    for (const std::string& alias : f.aliases) entries.push_back(KeyEntry{f.name, alias, 0});
  }
  check_keys(std::move(entries), "fields");
}

// The checks of a text format over what the view resolved.
void check_text_keys(const View& v, const Rules& r) {
  bool ron = v.derive == Derive::SerRon || v.derive == Derive::DeRon;
  check_field_keys(v.fields, ron);
  Vec<KeyEntry> variants;
  for (const VariantView& variant : v.variants) {
    check_field_keys(variant.fields, ron);
    variants.push_back(KeyEntry{unraw(variant.name), variant.key, variant.key_token});
    for (const std::string& alias : variant.aliases) {
      variants.push_back(KeyEntry{unraw(variant.name), alias, 0});
    }
  }
  if (r.variant_rename) check_keys(std::move(variants), "variants");
}

// The types that key a JSON object: strings, characters, booleans and
// integers, under any of their paths.
bool is_key_type(const Type& t) {
  static const char* const kPrims[] = {"char",  "bool", "u8",  "u16", "u32", "u64",  "u128",
                                       "usize", "i8",   "i16", "i32", "i64", "i128", "isize"};
  if (is_std_type(t, "string", "String")) return true;
  if (t.ref_type || t.wraps) return false;
  std::string base = t.base();
  for (const char* p : kPrims) {
    if (base == p) return true;
  }
  return false;
}

// from, try_from and into each replace how the container is read or
// written: one way per side.
void check_convert(const Entries& e) {
  auto clash = [](std::uint32_t token, const char* a, const char* b) {
    std::string m = "twk attribute `";
    m += a;
    m += "` cannot be combined with `";
    m += b;
    m += '`';
    panic_at(token, m);
  };
  if (e.from && e.try_from) clash(e.try_from_token, "try_from", "from");
  const char* key = e.from ? "from" : e.try_from ? "try_from" : e.into ? "into" : nullptr;
  std::uint32_t token = e.from ? e.from_token : e.try_from ? e.try_from_token : e.into_token;
  if (!key) return;
  if (e.proxy) clash(token, key, "proxy");
  if (e.transparent) clash(token, key, "transparent");
}

// The JSON form of an enum, from its entries: the keys given must make one
// form, and each variant must have a shape the form can write.
void enum_repr(View& v, const Entries& e, const Vec<Field>& variants) {
  if (e.content && !e.tag) {
    panic_at(e.content_token,
             "twk attribute `content` needs `tag` beside it: `tag = \"t\", content = \"c\"` "
             "writes {\"t\": \"Variant\", \"c\": payload}");
  }
  if (e.untagged && e.tag) {
    panic_at(e.untagged_token,
             "twk attribute `untagged` cannot be combined with `tag`: an enum is tagged or "
             "untagged, not both");
  }
  if (e.bare_newtype && (e.tag || e.untagged)) {
    panic_at(e.bare_newtype_token,
             "twk attribute `bare_newtype` has no effect here: tagged and untagged enums always "
             "write a newtype variant's payload bare");
  }
  if (e.tag && e.content && *e.tag == *e.content) {
    panic_at(e.content_token, "twk attributes `tag` and `content` need different keys");
  }
  v.repr = e.untagged  ? EnumRepr::Untagged
           : e.content ? EnumRepr::Adjacent
           : e.tag     ? EnumRepr::Internal
                       : EnumRepr::External;
  if (e.tag) v.tag = *e.tag;
  if (e.content) v.content = *e.content;
  v.bare_newtype = e.bare_newtype || v.repr != EnumRepr::External;
  if (v.repr == EnumRepr::Untagged) {
    // No name is read that could be unknown.
    for (const Field& variant : variants) {
      for (const Attribute& a : variant.attributes) {
        if (!a.tokens.empty() && a.tokens[0] == "other") {
          panic_at(a.key_token,
                   "twk attribute `other` has no meaning in an untagged enum, which reads no "
                   "variant name");
        }
      }
    }
  }
  if (v.repr != EnumRepr::Internal) return;
  // The tag shares its object with the payload's members, so the payload
  // must be members: a tuple has none, and a field keyed as the tag would
  // be read as the tag.
  for (std::size_t k = 0; k < v.variants.size(); ++k) {
    const VariantView& variant = v.variants[k];
    if (variant.shape == VariantShape::Tuple && variant.arity != 1) {
      std::string m = "twk attribute `tag` cannot be used with tuple variants: `";
      m += unraw(variant.name);
      m += "` has ";
      m += std::to_string(variant.arity);
      m += variant.arity == 0 ? " fields" : " unnamed fields";
      m += ", which an internally tagged enum cannot write beside its tag; give it named fields, "
           "or make it a newtype variant of a struct";
      panic_at(variants[k].name_token, m);
    }
    for (const FieldView& f : variant.fields) {
      if (f.skip || f.key != v.tag) continue;
      std::string m = "field `";
      m += f.name;
      m += "` of variant `";
      m += unraw(variant.name);
      m += "` has the key `";
      m += f.key;
      m += "`, which is the enum's tag";
      panic_at(f.key_token != 0 ? f.key_token : e.tag_token, m);
    }
  }
}

void key_form(View& v, const Data& data, const Vec<Generic>& generics) {
  // A tagged or untagged unit variant is no string, so it keys nothing.
  if (v.proxy || v.from || v.into || v.repr != EnumRepr::External) return;
  if (data.kind == Data::Kind::Enum) {
    for (const VariantView& variant : v.variants) {
      if (variant.shape != VariantShape::Unit) return;
    }
    v.key = View::Key::UnitEnum;
    return;
  }
  const Struct& s = data.struct_;
  if (s.named || s.fields.size() != 1) return;
  const Field& f = s.fields[0];
  if (is_key_type(f.ty)) {
    v.key = View::Key::Newtype;
    return;
  }
  // A parameter's type may be a key: the impl then asks for it.
  std::string used(generics.size(), '\0');
  const std::string& text = f.ty_text.empty() ? f.ty.full() : f.ty_text;
  mark_params(text, generics, used);
  if (used.find('\1') == std::string::npos) return;
  v.key = View::Key::Newtype;
  v.key_where = text;
}

}  // namespace view_build

View build_view(const Data& data, Derive derive) {
  const view_build::Rules& r = view_build::rules_of(derive);
  View v;
  v.derive = derive;
  v.trait = r.trait;
  v.kind = data.kind;
  view_build::Position at = data.kind == Data::Kind::Enum ? view_build::kEnum
                            : data.struct_.named          ? view_build::kNamedStruct
                                                          : view_build::kTupleStruct;
  view_build::Entries container = view_build::read_entries(data.attributes(), at);
  if (container.transparent && data.struct_.fields.size() != 1) {
    panic_at(container.transparent_token,
             "twk attribute `transparent` needs a struct with exactly one field");
  }
  v.krate = container.krate ? expression_text(*container.krate) : std::string("::tarnwick");
  const Vec<Generic>& generics =
      data.kind == Data::Kind::Struct ? data.struct_.generics : data.enum_.generics;
  v.proxy = container.proxy;
  view_build::check_convert(container);
  if (r.trait[0] == 'D' && (container.from || container.try_from)) {
    v.from = container.from ? container.from : container.try_from;
    v.try_from = !container.from;
    v.convert_token = container.from ? container.from_token : container.try_from_token;
  } else if (r.trait[0] == 'S' && container.into) {
    v.into = container.into;
    v.convert_token = container.into_token;
  }
  v.deny_unknown = container.deny_unknown;
  if (data.kind == Data::Kind::Struct && data.struct_.name) v.name = *data.struct_.name;
  if (data.kind == Data::Kind::Enum) v.name = data.enum_.name;
  view_build::BoundInputs bound_inputs;
  if (container.bound) {
    // The container's own bounds replace every inferred one.
    view_build::add_predicates(bound_inputs, *container.bound);
  }
  if (v.proxy || v.from || v.into) {
    // A proxied or converted container is written and read as that type alone.
    if (!container.bound)
      bound_inputs.types.push_back(v.proxy ? *v.proxy : v.from ? *v.from : *v.into);
  } else if (data.kind == Data::Kind::Enum) {
    const Vec<Field>& variants = data.enum_.variants;
    v.variants.reserve(variants.size());
    for (std::size_t k = 0; k < variants.size(); ++k) {
      v.variants.push_back(view_build::variant_view(variants[k], k, r, container.rename_all,
                                                    container.rename_all_fields));
      if (v.variants.back().skip) {
        v.variants.pop_back();
        continue;
      }
      if (container.bound) continue;
      const VariantView& variant = v.variants.back();
      const Type& payload = variants[k].ty;
      if (variant.shape == VariantShape::Tuple) {
        for (std::size_t n = 0; n < variant.arity; ++n) {
          bound_inputs.types.push_back(payload.ident.contents[n].full());
        }
      } else if (variant.shape == VariantShape::Struct) {
        for (const FieldView& f : variant.fields) view_build::add_field(bound_inputs, f);
      }
    }
  } else {
    const Struct& s = data.struct_;
    if (!s.name) panic(r.anonymous);
    v.named = s.named;
    v.transparent = r.transparent && s.fields.size() == 1 && container.transparent;
    v.container_default = container.default_value.has_value() ||
                          (r.default_with_is_default && container.default_with);
    v.fields = view_build::field_views(
        s.fields, s.named ? view_build::kNamedField : view_build::kTupleField, r,
        s.named ? r.proxy : r.tuple_proxy, v.container_default, container.rename_all);
    if (!container.bound) {
      for (const FieldView& f : v.fields) view_build::add_field(bound_inputs, f);
    }
    for (const FieldView& f : v.fields) v.flattens = v.flattens || f.flatten;
  }
  if (data.kind == Data::Kind::Enum) view_build::enum_repr(v, container, data.enum_.variants);
  if (derive != Derive::SerBin && derive != Derive::DeBin) view_build::check_text_keys(v, r);
  if (derive == Derive::SerJson || derive == Derive::DeJson)
    view_build::key_form(v, data, generics);
  v.bounds = view_build::view_bounds(v, generics, bound_inputs);
  return v;
}

Vec<FieldView> named_field_views(const Vec<Field>& fields, Derive derive) {
  const view_build::Rules& r = view_build::rules_of(derive);
  return view_build::field_views(fields, view_build::kNamedField, r, r.proxy, false, -1);
}

std::string unraw(const std::string& ident) {
  if (ident.size() > 2 && ident[0] == 'r' && ident[1] == '#') return ident.substr(2);
  return ident;
}

// A standard type written bare or under its path in std, core or alloc,
// with or without a leading `::`: `Option`, `::std::option::Option`.
bool is_std_type(const Type& t, const char* module, const char* name) {
  std::string base = t.base();
  std::size_t at = base.compare(0, 2, "::") == 0 ? 2 : 0;
  if (base.compare(at, std::string::npos, name) == 0) return true;
  for (const char* root : {"std::", "core::", "alloc::"}) {
    std::string path = root;
    path += module;
    path += "::";
    path += name;
    if (base.compare(at, std::string::npos, path) == 0) return true;
  }
  return false;
}

bool is_option_type(const Type& t) { return is_std_type(t, "option", "Option"); }

bool is_string_valued(const Type& t) {
  if (is_std_type(t, "string", "String")) return true;
  // Only an option holds its default as it is: a `Vec<String>` or a map
  // keyed by strings cannot take a string, so its value stays an expression.
  return is_option_type(t) && t.wraps && t.wraps->size() == 1 &&
         is_std_type(t.wraps->front(), "string", "String");
}

std::string expression_text(const std::string& value) {
  std::string out;
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    char c = value[i];
    if (c != '\\' || i + 1 == value.size()) {
      out += c;
      continue;
    }
    switch (value[i + 1]) {
      case '"': out += '"'; break;
      case '\'': out += '\''; break;
      case '\\': out += '\\'; break;
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case '0': out += '\0'; break;
      default: out += c; continue;  // kept as written
    }
    ++i;
  }
  return out;
}

}  // namespace twk
