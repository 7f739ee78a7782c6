// The generics parser: one entry per name, bounds from the parameter list and
// the where clause merged into it.
#include "parse/generics.h"

#include <cstdint>
#include <string>
#include <utility>

#include "parse/type.h"
#include "token/containers.h"
#include "token/panic.h"

namespace twk {
namespace generics_parse {

bool next_is_punct(const Cursor& c, const char* text) {
  const TokenTree* t = c.peek();
  return t != nullptr && t->is_punct() && t->text == text;
}

bool next_is_ident(const Cursor& c, const char* text) {
  const TokenTree* t = c.peek();
  return t != nullptr && t->is_ident() && t->text == text;
}

// Rust's `str::parse::<i64>()`: an optional sign and decimal digits.
bool parse_i64(const std::string& text, std::int64_t& out) {
  std::size_t i = 0;
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    i = 1;
  }
  if (i == text.size()) return false;
  // Accumulate the magnitude unsigned so i64::MIN fits.
  const std::uint64_t limit = negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
  std::uint64_t value = 0;
  for (; i < text.size(); ++i) {
    char ch = text[i];
    if (ch < '0' || ch > '9') return false;
    std::uint64_t digit = static_cast<std::uint64_t>(ch - '0');
    if (value > (limit - digit) / 10) return false;
    value = value * 10 + digit;
  }
  out = negative ? static_cast<std::int64_t>(~value + 1) : static_cast<std::int64_t>(value);
  return true;
}

// One bound: a type, or `?Trait` (as in `?Sized`). Absent as next_type is.
Opt<Type> next_bound(Cursor& c) {
  if (!eat_punct(c, '?')) return next_type(c);
  Opt<Type> b = next_type(c);
  if (!b || b->ident.kind == Category::Kind::None) panic("Missing trait after ?");
  b->maybe = true;
  return b;
}

// The bounds after a `:`, types joined by `+`.
Vec<Type> type_bounds(Cursor& c) {
  Vec<Type> bounds;
  if (!eat_punct(c, ':')) return bounds;
  do {
    if (Opt<Type> b = next_bound(c)) bounds.push_back(std::move(*b));
  } while (eat_punct(c, '+'));
  return bounds;
}

// Entries are told apart by how they are written as arguments, so a lifetime
// 'a and a type parameter a stay two entries.
Generic* find_entry(Vec<Generic>& entries, const Generic& g) {
  const bool lifetime = g.kind == Generic::Kind::Lifetime;
  for (Generic& e : entries) {
    if ((e.kind == Generic::Kind::Lifetime) == lifetime && e.name == g.name) return &e;
  }
  return nullptr;
}

void merge(Generic& e, Generic g) {
  if (e.kind != g.kind || e.kind == Generic::Kind::ConstGeneric) panic("mismatched generic types");
  if (e.kind == Generic::Kind::Lifetime) {
    for (Lifetime& l : g.lifetime_bounds) e.lifetime_bounds.push_back(std::move(l));
  } else {
    for (Type& b : g.bounds) e.bounds.push_back(std::move(b));
  }
}

}  // namespace generics_parse

Opt<Generic> next_generic(Cursor& c) {
  const TokenTree* t = c.peek();
  if (t == nullptr) return none;
  if (t->is_ident()) {
    if (t->text == "const") {
      c.advance();
      return next_const_generic(c);
    }
    Opt<Type> ty = next_type(c);
    Generic g;
    g.kind = Generic::Kind::Generic;
    g.name = ty ? ty->full() : std::string();
    g.bounds = generics_parse::type_bounds(c);
    if (eat_punct(c, '=')) {
      Opt<Type> d = next_type(c);
      if (!d) panic("Must be a default after eq sign");
      g.type_default = std::move(*d);
    }
    return g;
  }
  if (t->is_punct()) {
    if (t->text == "'") {
      Opt<Lifetime> l = next_lifetime(c);
      Generic g;
      g.kind = Generic::Kind::Lifetime;
      g.name = l->ident;
      if (eat_punct(c, ':')) {
        do {
          Opt<Lifetime> b = next_lifetime(c);
          if (!b) break;
          g.lifetime_bounds.push_back(std::move(*b));
        } while (eat_punct(c, '+'));
      }
      return g;
    }
    // The end of a parameter list, or of a tuple or unit struct's where clause.
    if (t->text == ">" || t->text == ";") return none;
    // A where-clause subject may be a reference or a qualified path.
    if (t->text != "&" && t->text != "<") {
      not_implemented("unexpected character: " + debug_current_token(c));
    }
  } else if (t->is_literal()) {
    not_implemented("should not be literals here");
  } else if (t->delimiter == Delimiter::Brace) {
    return none;
  }

  // A where-clause subject such as `(A, B)`, `[T; 2]`, `&'a T`, or a macro's
  // type fragment.
  Opt<Type> ty = next_type(c);
  Generic g;
  g.kind = Generic::Kind::WhereBounded;
  g.name = ty ? ty->full() : std::string();
  if (eat_punct(c, ':')) {
    do {
      Opt<Type> b = generics_parse::next_bound(c);
      if (!b) break;
      g.bounds.push_back(std::move(*b));
    } while (eat_punct(c, '+'));
  }
  return g;
}

Generic next_const_generic(Cursor& c) {
  const TokenTree* name = c.peek();
  if (name == nullptr) panic("Missing generic parameter after 'const'");
  Generic g;
  g.kind = Generic::Kind::ConstGeneric;
  g.name = tree_text(*name);
  c.advance();

  const TokenTree* colon = c.peek();
  if (colon == nullptr) panic_unwrap_none();
  std::string colon_text = tree_text(*colon);
  c.advance();
  if (colon_text != ":") {
    panic("assertion `left == right` failed: Colon should follow const generic typename\n  left: " +
          debug_str(colon_text) + "\n right: " + debug_str(":"));
  }

  Opt<Type> ty = next_type(c);
  if (!ty) panic("Missing const generic type after 'colon'");
  g.const_type = std::move(*ty);

  if (eat_punct(c, '=')) {
    const TokenTree* d = c.peek();
    if (d == nullptr) panic("default should follow equal for const generic");
    ConstValType cv;
    std::int64_t value = 0;
    if (generics_parse::parse_i64(tree_text(*d), value)) {
      c.advance();
      cv.kind = ConstValType::Kind::Value;
      cv.value = value;
    } else {
      Opt<Type> named = next_type(c);
      if (!named) panic("must have either a value or other const as default");
      cv.kind = ConstValType::Kind::Named;
      cv.named = std::move(*named);
    }
    g.const_default = std::move(cv);
  }
  return g;
}

Vec<Generic> next_generic_params(Cursor& c) {
  Vec<Generic> result;
  if (!generics_parse::next_is_punct(c, "<")) return result;
  c.advance();
  while (Opt<Generic> g = next_generic(c)) {
    if (Generic* e = generics_parse::find_entry(result, *g)) {
      generics_parse::merge(*e, std::move(*g));
    } else {
      result.push_back(std::move(*g));
    }
    if (!eat_punct(c, ',')) break;
  }
  if (!eat_punct(c, '>')) panic("Need closing generic bracket");
  return result;
}

void next_where_clause(Cursor& c, Vec<Generic>& result) {
  if (!generics_parse::next_is_ident(c, "where")) return;
  c.advance();
  while (Opt<Generic> g = next_generic(c)) {
    Generic* e = generics_parse::find_entry(result, *g);
    if (e == nullptr) {
      switch (g->kind) {
        case Generic::Kind::Generic:
          g->kind = Generic::Kind::WhereBounded;
          g->type_default.reset();
          break;
        case Generic::Kind::WhereBounded: break;
        case Generic::Kind::Lifetime:
        case Generic::Kind::ConstGeneric:
          not_implemented("Shouldn't have unused lifetime or const generic in where bound: " +
                          g->name);
      }
      result.push_back(std::move(*g));
    } else {
      // A second predicate on the same undeclared subject reads as a type
      // parameter; it belongs with the first.
      if (e->kind == Generic::Kind::WhereBounded && g->kind == Generic::Kind::Generic) {
        g->kind = Generic::Kind::WhereBounded;
      }
      // A macro's type fragment naming a parameter (`where $t: Clone`)
      // reads as a subject; it bounds that parameter.
      if (e->kind == Generic::Kind::Generic && g->kind == Generic::Kind::WhereBounded) {
        g->kind = Generic::Kind::Generic;
      }
      generics_parse::merge(*e, std::move(*g));
    }
    if (!eat_punct(c, ',')) break;
  }
}

Vec<Generic> get_all_bounds(Cursor& c) {
  Vec<Generic> result = next_generic_params(c);
  next_where_clause(c, result);
  return result;
}

}  // namespace twk
