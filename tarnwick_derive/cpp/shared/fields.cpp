#include "shared/fields.h"

#include "shared/attrs.h"
#include "shared/shape.h"
#include "token/panic.h"

namespace twk {

bool is_option_type(const Type& t) { return t.base() == "Option"; }

bool is_string_type(const Type& t) { return t.base() == "String"; }

bool is_string_valued(const Type& t) {
  if (is_string_type(t)) return true;
  if (t.wraps) {
    for (const Type& w : *t.wraps) {
      if (is_string_type(w)) return true;
    }
  }
  return false;
}

const std::string& declared_name(const Field& f) {
  if (!f.field_name) panic("called `Option::unwrap()` on a `None` value");
  return *f.field_name;
}

std::string text_key(const Field& f) {
  const std::string& name = declared_name(f);
  if (auto renamed = attrs_rename(f.attributes)) return *renamed;
  return unraw(name);
}

std::optional<std::string> field_default_text(const Field& f, bool strings_inside_options) {
  bool option = is_option_type(f.ty);
  if (auto d = attrs_default(f.attributes)) {
    if (!*d) return std::string(option ? "None" : "Default::default()");
    std::string v = **d;
    bool string = strings_inside_options ? is_string_valued(f.ty) : is_string_type(f.ty);
    if (string) v = "\"" + v + "\".to_string()";
    if (option) v = "Some(" + v + ")";
    return v;
  }
  if (auto fn = attrs_default_with(f.attributes)) return *fn + "()";
  return std::nullopt;
}

std::string missing_field_text(const Field& f, const std::optional<std::string>& default_text) {
  if (default_text) return *default_text;
  return is_option_type(f.ty) ? "None" : "Default::default()";
}

std::size_t tuple_len(const std::vector<Type>& contents) {
  std::size_t n = contents.size();
  if (n && contents[n - 1].ident.kind == Category::Kind::None) --n;
  return n;
}

}  // namespace twk
