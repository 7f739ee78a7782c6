// The type parser: recursive descent over token trees, never backtracking.
// Where it must look past the next tree it works on a copy of the cursor.
#include "parse/type.h"

#include <cstdint>
#include <string>
#include <utility>

#include "parse/item.h"
#include "parse/type_parse.h"
#include "token/containers.h"
#include "token/panic.h"

namespace twk {
namespace type_parse {

// The compiler limits how deeply real declarations nest, but `expand` and the
// fuzz target read arbitrary text, so a bound keeps the recursion off the
// end of the stack.
constexpr int kMaxTypeDepth = 256;
thread_local int type_depth = 0;

struct DepthGuard {
  DepthGuard() {
    if (++type_depth > kMaxTypeDepth) {
      --type_depth;
      // As a size_t: the core then instantiates std::to_string for fewer types.
      panic("type nested too deeply: more than " +
            std::to_string(static_cast<std::size_t>(kMaxTypeDepth)) + " levels");
    }
  }
  ~DepthGuard() { --type_depth; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;
};

std::string debug_opt(const Opt<std::string>& s) {
  return s ? "Some(" + debug_str(*s) + ")" : "None";
}

// The text `assert_eq!(left, right)` panics with.
[[noreturn]] void assert_eq_failed(const std::string& left, const std::string& right) {
  panic("assertion `left == right` failed\n  left: " + left + "\n right: " + right);
}

bool next_is_ident(const Cursor& c, const char* text) {
  const TokenTree* t = c.peek();
  return t != nullptr && t->is_ident() && t->text == text;
}

Type of_category(Category::Kind kind) {
  Type t;
  t.ident.kind = kind;
  return t;
}

// `as Trait` after a type.
Opt<Type> as_other_type(Cursor& c) {
  if (!next_is_ident(c, "as")) return none;
  c.advance();
  Opt<Type> t = next_type(c);
  if (!t) panic("Missing type after \"as\"");
  return t;
}

// `= Type` of an associated-type binding such as `Item = u32`.
Opt<Type> as_associated_definition(Cursor& c) {
  if (!eat_punct(c, '=')) return none;
  Opt<Type> t = next_type(c);
  if (!t) panic("Missing type after \"as\"");
  return t;
}

// Consumes `::` when the next two trees are both colons.
bool next_path_sep(Cursor& c) {
  Cursor look = c;
  if (!eat_punct(look, ':') || !eat_punct(look, ':')) return false;
  c = look;
  return true;
}

// `<T as Tr>::N`, after the `<`, into `t`.
void qualified_path(Cursor& c, Type& t) {
  Opt<Type> base = next_type(c);
  if (!base) panic("Need a base type before 'as'");
  if (base->ident.kind != Category::Kind::Named) panic("need a named type here");
  Opt<std::string> close = next_exact_punct(c, ">");
  if (!close) assert_eq_failed("Some(\">\")", debug_opt(close));
  Opt<std::string> first = next_exact_punct(c, ":");
  Opt<std::string> second = next_exact_punct(c, ":");
  if (!first || !second) {
    std::string found = "(";
    found += debug_opt(first);
    found += ", ";
    found += debug_opt(second);
    found += ')';
    assert_eq_failed("(Some(\":\"), Some(\":\"))", found);
  }
  Opt<Type> associated = next_type(c);
  if (!associated) panic("Must be an associated type name after the trait");
  if (!base->as_other) panic("Must be an as_other for an associated type");

  t.ident.kind = Category::Kind::Associated;
  t.ident.as_trait = *base->as_other;
  t.wraps = base->wraps;
  t.ident.associated = std::move(*associated);
  t.ident.base = std::move(*base);
}

// `C<A, B>` or `C<A, Item = B>`, after the `<`, into `t`.
void generic_arguments(Cursor& c, std::string& name, Type& t) {
  Vec<Type> args;
  Opt<Type> first = next_type(c);
  if (!first) panic("Expecting at least one generic argument");
  args.push_back(std::move(*first));
  while (eat_punct(c, ',')) {
    Opt<Type> next = next_type(c);
    if (!next) panic("Expecting generic argument after comma");
    args.push_back(std::move(*next));
  }
  Opt<Type> as_other = as_other_type(c);
  Opt<Type> binding = as_associated_definition(c);
  if (!eat_punct(c, '>')) panic("Expecting closing generic bracket");

  t.ident.path = std::move(name);
  if (binding) {
    t.ident.kind = Category::Kind::AssociatedBound;
    t.ident.is = std::move(*binding);
  } else {
    t.ident.kind = Category::Kind::Named;
  }
  t.wraps = std::move(args);
  if (as_other) t.as_other = std::move(*as_other);
}

// The type after any `&` or `&'a` in front of it, into `out` (a fresh Type).
// Filling one value in place, rather than returning a type from each form,
// spares the moves and cleanups of a temporary per form.
void unprefixed_type(Cursor& c, Type& out) {
  if (const TokenTree* t = c.peek(); t != nullptr && t->is_group()) {
    switch (t->delimiter) {
      case Delimiter::Parenthesis: {
        Cursor inner(t->stream);
        c.advance();
        out = next_tuple(inner);
        return;
      }
      case Delimiter::Bracket: {
        Cursor inner(t->stream);
        c.advance();
        out = next_array(inner);
        return;
      }
      case Delimiter::Brace: {
        Struct block = next_struct(c);
        out.ident.kind = Category::Kind::AnonymousStruct;
        Vec<Type> wraps;
        wraps.reserve(block.fields.size());
        for (const Field& f : block.fields) wraps.push_back(f.ty);
        out.wraps = std::move(wraps);
        out.ident.struct_contents = std::move(block);
        return;
      }
      case Delimiter::None: {
        // A `$t:ty` fragment of a declarative macro: one whole type.
        Cursor inner(t->stream);
        c.advance();
        Opt<Type> ty = next_type(inner);
        if (!ty || ty->ident.kind == Category::Kind::None || !next_eof(inner)) {
          not_implemented("Unexpected token in a type from a macro: " + debug_current_token(inner));
        }
        out = std::move(*ty);
        // As after a written path: `<$t as Tr>::N`.
        if (!out.as_other) {
          if (Opt<Type> as_other = as_other_type(c)) out.as_other = std::move(*as_other);
        }
        return;
      }
    }
  }

  if (Opt<Type> object = next_object(c)) {
    out = std::move(*object);
    return;
  }
  if (Opt<Type> fn = next_function_like(c)) {
    out = std::move(*fn);
    return;
  }

  std::string name = next_ident(c).value_or("");
  while (next_path_sep(c)) {
    Opt<std::string> segment = next_ident(c);
    if (!segment) panic("Expecting next path part after ::");
    name += "::";
    name += *segment;
  }

  if (eat_punct(c, '<')) {
    if (name.empty()) {
      qualified_path(c, out);
    } else {
      generic_arguments(c, name, out);
    }
    return;
  }

  Opt<Type> as_other = as_other_type(c);
  out.ident.kind = name.empty() ? Category::Kind::None : Category::Kind::Named;
  out.ident.path = std::move(name);
  if (as_other) out.as_other = std::move(*as_other);
}

// `for<'a, 'b>` before a type, into `out`; false when no binder follows.
bool for_lifetimes(Cursor& c, Vec<Lifetime>& out) {
  if (!next_is_ident(c, "for")) return false;
  Cursor look = c;
  look.advance();
  if (!eat_punct(look, '<')) return false;
  while (Opt<Lifetime> l = next_lifetime(look)) {
    out.push_back(std::move(*l));
    if (!eat_punct(look, ',')) break;
  }
  if (!eat_punct(look, '>')) panic("Expecting closing bracket of for<...>");
  c = look;
  return true;
}

}  // namespace type_parse

Opt<Type> next_type(Cursor& c) {
  type_parse::DepthGuard guard;
  if (eat_punct(c, ',')) return none;
  if (eat_punct(c, '!')) return type_parse::of_category(Category::Kind::Never);
  if (eat_punct(c, '\'')) {
    Opt<std::string> name = next_ident(c);
    if (!name) panic("Need lifetime name");
    Type t = type_parse::of_category(Category::Kind::Lifetime);
    t.ident.path = std::move(*name);
    return t;
  }
  Vec<Lifetime> binder;
  if (type_parse::for_lifetimes(c, binder)) {
    Opt<Type> t = next_type(c);
    if (!t) panic("Missing type after for<...>");
    for (Lifetime& l : t->for_lifetimes) binder.push_back(std::move(l));
    t->for_lifetimes = std::move(binder);
    return t;
  }

  Opt<Opt<Lifetime>> prefix;
  bool prefix_mut = false;
  if (eat_punct(c, '&')) {
    prefix.emplace(next_lifetime(c));
    if (type_parse::next_is_ident(c, "mut")) {
      c.advance();
      prefix_mut = true;
    }
  }
  const TokenTree* first = c.peek();
  // The model holds one reference level.
  if (prefix && first != nullptr && first->is_punct() && first->text == "&") {
    not_implemented("a reference to a reference");
  }
  bool fragment = first != nullptr && first->is_group() && first->delimiter == Delimiter::None;
  Opt<Type> out = Type();
  type_parse::unprefixed_type(c, *out);
  // A macro's type fragment may be a reference itself; the model holds one
  // reference level, so a `&` before such a fragment has no place in it.
  if (fragment && out->ref_type) {
    if (prefix) not_implemented("a reference to a reference");
    return out;
  }
  out->ref_type = std::move(prefix);
  out->ref_mut = prefix_mut;
  return out;
}

}  // namespace twk
