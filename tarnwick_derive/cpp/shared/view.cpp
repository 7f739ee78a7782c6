#include "shared/view.h"

#include <utility>

#include "token/panic.h"

namespace twk {
// File-local helpers, in a named namespace so the unity build keeps them
// apart from other files' helpers.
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
  bool transparent;     // a one-field tuple struct is its field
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
    {"SerRon", true, false, false, false, false, false, false, false, false, kAnonymous},
    {"DeRon", true, false, false, false, false, false, false, false, true, kAnonymous},
    {"SerJson", true, true, true, true, false, true, true, false, true, kAnonymous},
    {"DeJson", true, true, true, true, false, true, true, true, true, kAnonymous},
};

const Rules& rules_of(Derive d) {
  return kRules[static_cast<std::uint32_t>(d) - static_cast<std::uint32_t>(Derive::SerBin)];
}

// The #[twk] entries of one position, each entry looked at once. A valued
// key matches only as two words and a bare key as one; run-together lists
// match nothing; the first matching entry of a key wins.
struct Entries {
  Opt<std::string> proxy;
  Opt<std::string> rename;
  Opt<Opt<std::string>> default_value;  // present but empty: the bare key
  Opt<std::string> default_with;
  Opt<std::string> krate;
  Opt<std::string> bound;
  bool transparent = false;
  bool skip = false;
};

void take_valued(Opt<std::string>& slot, const Attribute& a) {
  if (!slot && a.tokens.size() == 2) slot = a.tokens[1];
}

Entries read_entries(const Vec<Attribute>& attrs) {
  Entries e;
  for (const Attribute& a : attrs) {
    if (a.tokens.empty()) continue;
    const std::string& key = a.tokens[0];
    if (key == "proxy") {
      take_valued(e.proxy, a);
    } else if (key == "rename") {
      take_valued(e.rename, a);
    } else if (key == "default_with") {
      take_valued(e.default_with, a);
    } else if (key == "crate") {
      take_valued(e.krate, a);
    } else if (key == "bound") {
      take_valued(e.bound, a);
    } else if (key == "default") {
      if (e.default_value || a.tokens.size() > 2) continue;
      e.default_value = a.tokens.size() == 1 ? Opt<std::string>() : Opt<std::string>(a.tokens[1]);
    } else if (key == "transparent") {
      e.transparent = e.transparent || a.tokens.size() == 1;
    } else if (key == "skip") {
      e.skip = e.skip || a.tokens.size() == 1;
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
      v += expression_text(value);
    }
    if (option) v += ')';
    return v;
  }
  if (e.default_with) return expression_text(*e.default_with).append("()");
  return none;
}

// A named field (`position` unused) or a tuple field at `position`.
FieldView field_view(const Field& f, bool named, std::size_t position, const Rules& r,
                     bool proxy_allowed, bool container_default) {
  FieldView v;
  Entries e = read_entries(f.attributes);
  v.ty = &f.ty;
  if (named) {
    v.member = declared_name(f);
    v.name = unraw(v.member);
    v.binding = "__f_" + v.name;
    v.slot = "__v_" + v.name;
    v.key = r.rename && e.rename ? *e.rename : v.name;
  } else {
    v.member = std::to_string(position);
    v.binding = "__f" + v.member;
  }
  v.option = is_option_type(f.ty);
  v.skip = named && r.skip && e.skip;
  if (proxy_allowed) v.proxy = e.proxy;
  v.slot_type = v.proxy ? *v.proxy : f.ty.full();
  Opt<std::string> dv = own_default(e, f.ty, v.option);
  // One whose missing value is something else (`default = "v"`,
  // `default_with`) is written even when None, or reading it back would
  // give the default.
  v.omits_none = v.option && (!dv || *dv == "::core::option::Option::None");
  if (dv) {
    v.missing = std::move(dv);
  } else if (v.option) {
    v.missing = std::string("::core::option::Option::None");
  } else if (container_default || v.skip) {
    v.missing = std::string("::core::default::Default::default()");
  }
  return v;
}

Vec<FieldView> field_views(const Vec<Field>& fields, bool named, const Rules& r, bool proxy_allowed,
                           bool container_default) {
  Vec<FieldView> out;
  out.reserve(fields.size());
  for (std::size_t n = 0; n < fields.size(); ++n) {
    out.push_back(field_view(fields[n], named, n, r, proxy_allowed, container_default));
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

VariantView variant_view(const Field& variant, std::size_t tag, const Rules& r) {
  VariantView v;
  v.name = declared_name(variant);
  Entries e = read_entries(variant.attributes);
  v.key = r.variant_rename && e.rename ? *e.rename : unraw(v.name);
  v.tag = tag;
  v.shape = variant_shape(variant, r.unit_needs_no_wraps);
  if (v.shape == VariantShape::Tuple) v.arity = tuple_len(variant.ty.ident.contents);
  if (v.shape == VariantShape::Struct) {
    v.fields =
        field_views(variant.ty.ident.struct_contents->fields, true, r, r.variant_proxy, false);
    for (const FieldView& f : v.fields) v.fields_skipped = v.fields_skipped || f.skip;
  }
  return v;
}

bool ident_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         (static_cast<unsigned char>(c) >= 0x80);
}

// Marks the type parameters `text` (a type or a bound's source text) names,
// outside `PhantomData<...>`: a parameter that only marks a type needs no
// trait of its own.
void mark_params(const std::string& text, const Vec<Generic>& generics, std::string& used) {
  std::size_t i = 0, n = text.size();
  while (i < n) {
    if (!ident_char(text[i]) || (i > 0 && text[i - 1] == '\'')) {
      ++i;
      continue;
    }
    std::size_t start = i;
    while (i < n && ident_char(text[i])) ++i;
    std::string word = text.substr(start, i - start);
    if (word == "PhantomData") {
      std::size_t j = i;
      while (j < n && text[j] == ' ') ++j;
      if (j < n && text[j] == '<') {
        int depth = 0;
        for (; j < n; ++j) {
          if (text[j] == '<') ++depth;
          if (text[j] == '>' && --depth == 0) break;
        }
        i = j;
      }
      continue;
    }
    // A path segment after `::` is not the parameter itself.
    if (start >= 2 && text[start - 1] == ':' && text[start - 2] == ':') continue;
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
void add_field(BoundInputs& in, const FieldView& f, const Field& syntax) {
  Entries e = read_entries(syntax.attributes);
  if (e.bound) {
    add_predicates(in, *e.bound);
  } else if (!f.skip) {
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

}  // namespace view_build

View build_view(const Data& data, Derive derive) {
  const view_build::Rules& r = view_build::rules_of(derive);
  View v;
  v.derive = derive;
  v.trait = r.trait;
  v.kind = data.kind;
  view_build::Entries container = view_build::read_entries(data.attributes());
  v.krate = container.krate ? expression_text(*container.krate) : std::string("::tarnwick");
  const Vec<Generic>& generics =
      data.kind == Data::Kind::Struct ? data.struct_.generics : data.enum_.generics;
  v.proxy = container.proxy;
  if (data.kind == Data::Kind::Struct && data.struct_.name) v.name = *data.struct_.name;
  if (data.kind == Data::Kind::Enum) v.name = data.enum_.name;
  view_build::BoundInputs bound_inputs;
  if (container.bound) {
    // The container's own bounds replace every inferred one.
    view_build::add_predicates(bound_inputs, *container.bound);
  }
  if (v.proxy) {
    // A proxied container is written and read as the proxy alone.
    if (!container.bound) bound_inputs.types.push_back(*v.proxy);
  } else if (data.kind == Data::Kind::Enum) {
    const Vec<Field>& variants = data.enum_.variants;
    v.variants.reserve(variants.size());
    for (std::size_t k = 0; k < variants.size(); ++k) {
      v.variants.push_back(view_build::variant_view(variants[k], k, r));
      if (container.bound) continue;
      const VariantView& variant = v.variants.back();
      const Type& payload = variants[k].ty;
      if (variant.shape == VariantShape::Tuple) {
        for (std::size_t n = 0; n < variant.arity; ++n) {
          bound_inputs.types.push_back(payload.ident.contents[n].full());
        }
      } else if (variant.shape == VariantShape::Struct) {
        const Vec<Field>& fields = payload.ident.struct_contents->fields;
        for (std::size_t n = 0; n < fields.size(); ++n) {
          view_build::add_field(bound_inputs, variant.fields[n], fields[n]);
        }
      }
    }
  } else {
    const Struct& s = data.struct_;
    if (!s.name) panic(r.anonymous);
    v.named = s.named;
    v.transparent = r.transparent && !s.named && s.fields.size() == 1 && container.transparent;
    v.container_default = container.default_value.has_value() ||
                          (r.default_with_is_default && container.default_with);
    v.fields = view_build::field_views(s.fields, s.named, r, s.named ? r.proxy : r.tuple_proxy,
                                       v.container_default);
    if (!container.bound) {
      for (std::size_t n = 0; n < s.fields.size(); ++n) {
        view_build::add_field(bound_inputs, v.fields[n], s.fields[n]);
      }
    }
  }
  v.bounds = view_build::view_bounds(v, generics, bound_inputs);
  return v;
}

Vec<FieldView> named_field_views(const Vec<Field>& fields, Derive derive) {
  const view_build::Rules& r = view_build::rules_of(derive);
  return view_build::field_views(fields, true, r, r.proxy, false);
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
