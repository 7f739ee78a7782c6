/*
 * Works out, from a field's type and attributes, its key in the text and the Rust expression that
 * stands in for a missing value. field_default_text turns the attributes into source text;
 * omits_none judges that text, and missing_field_text takes it as an argument and fills in when
 * there is none.
 */
#include "shared/fields.h"

#include "shared/attrs.h"
#include "shared/shape.h"
#include "token/panic.h"

namespace twk {

bool is_option_type(const Type& t) { return t.base() == "Option"; }

bool is_string_type(const Type& t) { return t.base() == "String"; }

bool is_string_valued(const Type& t) {
  if (is_string_type(t)) return true;
  // Only an option holds its default as it is: a `Vec<String>` or a map
  // keyed by strings cannot take a string, so its value stays an expression.
  return is_option_type(t) && t.wraps && t.wraps->size() == 1 && is_string_type(t.wraps->front());
}

const std::string& declared_name(const Field& f) {
  if (!f.field_name) panic_unwrap_none();
  return *f.field_name;
}

// The name is fetched first, so an unnamed field panics even when it has a rename.
std::string text_key(const Field& f) {
  const std::string& name = declared_name(f);
  if (auto renamed = attrs_rename(f.attributes)) return *renamed;
  return unraw(name);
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
      // The continue belongs to the loop and skips the extra step below, so the character after
      // the backslash is handled on its own next round.
      default: out += c; continue;  // kept as written
    }
    ++i;
  }
  return out;
}

// A default of 5 gives 5 for a u32 and Some(5) for an Option<u32>; a default of a gives
// Some("a".to_string()) for an Option<String>. A default entry wins over default_with.
Opt<std::string> field_default_text(const Field& f) {
  bool option = is_option_type(f.ty);
  if (auto d = attrs_default(f.attributes)) {
    if (!*d) return std::string(option ? "None" : "Default::default()");
    bool string = is_string_valued(f.ty);
    // A string's value goes back inside quotes, escapes and all.
    std::string v = option ? "Some(" : "";
    if (string) {
      v += '"';
      v += **d;
      v += "\".to_string()";
    } else {
      v += expression_text(**d);
    }
    if (option) v += ')';
    return v;
  }
  // The call is not wrapped in Some, so for an option the function must itself return the option.
  if (auto fn = attrs_default_with(f.attributes)) return expression_text(*fn).append("()");
  return none;
}

// With any other default, a None left out would read back as that default.
bool omits_none(const Field& f) {
  if (!is_option_type(f.ty)) return false;
  Opt<std::string> d = field_default_text(f);
  return !d || *d == "None";
}

std::string missing_field_text(const Field& f, const Opt<std::string>& default_text) {
  if (default_text) return *default_text;
  return is_option_type(f.ty) ? "None" : "Default::default()";
}

std::size_t tuple_len(const Vec<Type>& contents) {
  std::size_t n = contents.size();
  if (n && contents[n - 1].ident.kind == Category::Kind::None) --n;
  return n;
}

}  // namespace twk
