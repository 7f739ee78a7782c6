// The six #[twk(...)] queries. An entry matches only in its exact form: a
// valued key has two words, a bare key one; run-together lists match nothing.
#include "shared/attrs.h"

namespace twk {
// File-local helpers, in a named namespace so the unity build keeps them
// apart from other files' helpers.
namespace attrs_query {

// The value of the first entry written `key = value`.
Opt<std::string> valued(const Attrs& attrs, const char* key) {
  for (const Attribute& a : attrs) {
    if (a.tokens.size() == 2 && a.tokens[0] == key) return a.tokens[1];
  }
  return none;
}

bool bare(const Attrs& attrs, const char* key) {
  for (const Attribute& a : attrs) {
    if (a.tokens.size() == 1 && a.tokens[0] == key) return true;
  }
  return false;
}

}  // namespace attrs_query

Opt<std::string> attrs_proxy(const Attrs& attrs) { return attrs_query::valued(attrs, "proxy"); }

Opt<std::string> attrs_rename(const Attrs& attrs) { return attrs_query::valued(attrs, "rename"); }

Opt<Opt<std::string>> attrs_default(const Attrs& attrs) {
  for (const Attribute& a : attrs) {
    if (a.tokens.empty() || a.tokens[0] != "default") continue;
    if (a.tokens.size() == 1) return Opt<std::string>();
    if (a.tokens.size() == 2) return Opt<std::string>(a.tokens[1]);
  }
  return none;
}

Opt<std::string> attrs_default_with(const Attrs& attrs) {
  return attrs_query::valued(attrs, "default_with");
}

bool attrs_transparent(const Attrs& attrs) { return attrs_query::bare(attrs, "transparent"); }

bool attrs_skip(const Attrs& attrs) { return attrs_query::bare(attrs, "skip"); }

}  // namespace twk
