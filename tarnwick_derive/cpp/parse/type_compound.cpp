// The compound type forms: arrays, tuples, function pointer types, closure
// traits and trait objects. next_type hands them over and they call it back
// for every type inside them.
#include <cstdint>
#include <string>
#include <utility>

#include "parse/item.h"
#include "parse/type.h"
#include "parse/type_parse.h"
#include "token/containers.h"
#include "token/panic.h"

namespace twk {

namespace type_parse {

Vec<Type> fn_wraps(const Box<Type>& args, const Box<Type>& return_type) {
  Vec<Type> out;
  if (return_type && return_type->wraps) {
    out.insert(out.end(), return_type->wraps->begin(), return_type->wraps->end());
  }
  if (args && args->wraps) out.insert(out.end(), args->wraps->begin(), args->wraps->end());
  return out;
}

// `-> R`, when both characters follow.
Opt<Type> next_return_type(Cursor& c) {
  Cursor look = c;
  bool dash = eat_punct(look, '-');
  bool gt = eat_punct(look, '>');
  if (!dash || !gt) return none;
  c = look;
  Opt<Type> t = next_type(c);
  if (!t) panic("Missing return type");
  return t;
}

Type fn_type(FnType category, Opt<Type> args, Opt<Type> return_type) {
  Type t = of_category(Category::Kind::Fn);
  t.ident.fn_category = category;
  if (args) t.ident.args = std::move(*args);
  if (return_type) t.ident.return_type = std::move(*return_type);
  const Category& fn = t.ident;
  bool present = category.kind == FnType::Kind::Bare ? (fn.args && fn.args->wraps) || fn.return_type
                                                     : fn.args || fn.return_type;
  if (present) t.wraps = fn_wraps(fn.args, fn.return_type);
  return t;
}

// `Fn(A) -> R`, `FnMut(A)`, `FnOnce`, after the keyword.
Type next_closure(Cursor& c, bool reusable, bool fn_mut) {
  Opt<Type> args;
  if (const TokenTree* t = c.peek(); t != nullptr && t->is_group()) {
    Cursor inner(t->stream);
    c.advance();
    args = next_type(inner);
    if (!args) panic("Missing args");
  }
  Opt<Type> return_type = next_return_type(c);
  FnType category;
  category.kind = FnType::Kind::Closure;
  category.reusable = reusable;
  category.fn_mut = fn_mut;
  return fn_type(category, std::move(args), std::move(return_type));
}

// Rust's `str::parse::<u64>()`: an optional plus sign and decimal digits.
bool parse_u64(const std::string& text, std::uint64_t& out) {
  std::size_t i = !text.empty() && text[0] == '+' ? 1 : 0;
  if (i == text.size()) return false;
  std::uint64_t value = 0;
  for (; i < text.size(); ++i) {
    char ch = text[i];
    if (ch < '0' || ch > '9') return false;
    std::uint64_t digit = static_cast<std::uint64_t>(ch - '0');
    if (value > (UINT64_MAX - digit) / 10) return false;
    value = value * 10 + digit;
  }
  out = value;
  return true;
}

}  // namespace type_parse

Type next_array(Cursor& inner) {
  Opt<Type> element = next_type(inner);
  if (!element) panic("Must be type after array declaration");
  Type t = type_parse::of_category(Category::Kind::Array);
  if (eat_punct(inner, ';')) {
    const TokenTree* len = inner.peek();
    if (len == nullptr) panic_unwrap_none();
    std::uint64_t value = 0;
    ConstValType cv;
    if (type_parse::parse_u64(tree_text(*len), value)) {
      inner.advance();
      cv.kind = ConstValType::Kind::Value;
      // The length keeps its 64 bits; the renderer reads them back unsigned.
      cv.value = static_cast<std::int64_t>(value);
    } else {
      Opt<Type> named = next_type(inner);
      if (!named) panic_unwrap_none();
      cv.kind = ConstValType::Kind::Named;
      cv.named = std::move(*named);
    }
    t.ident.len = std::move(cv);
  }
  // The element once, held by both: a Box and a TypeList share what they copy.
  t.ident.content_type = std::move(*element);
  t.wraps = Vec<Type>{*t.ident.content_type};
  return t;
}

Type next_tuple(Cursor& inner) {
  Vec<Type> contents;
  // The elements of a tuple variant may carry attributes (doc comments,
  // cfg_attr); they mean nothing to the generators, but left in place they
  // would end the element list early and lose the variant's fields.
  for (;;) {
    next_attributes_list(inner);
    Opt<Type> t = next_type(inner);
    if (!t) break;
    contents.push_back(std::move(*t));
    if (!eat_punct(inner, ',')) break;
  }
  Type out = type_parse::of_category(Category::Kind::Tuple);
  out.ident.contents = std::move(contents);
  out.wraps = out.ident.contents;  // shared, not copied
  return out;
}

Opt<Type> next_function_like(Cursor& c) {
  const TokenTree* t = c.peek();
  if (t == nullptr || !t->is_ident()) return none;
  if (t->text == "fn") {
    c.advance();
    Opt<TokenTree> group = next_group(c);
    if (!group) panic("Missing args group");
    Cursor inner(group->stream);
    Opt<Type> args = next_type(inner);
    if (!args) panic("Missing args");
    Opt<Type> return_type = type_parse::next_return_type(c);
    return type_parse::fn_type(FnType{}, std::move(args), std::move(return_type));
  }
  if (t->text == "Fn") {
    c.advance();
    return type_parse::next_closure(c, true, false);
  }
  if (t->text == "FnMut") {
    c.advance();
    return type_parse::next_closure(c, true, true);
  }
  if (t->text == "FnOnce") {
    c.advance();
    return type_parse::next_closure(c, false, false);
  }
  return none;
}

Opt<Type> next_object(Cursor& c) {
  bool is_dyn = type_parse::next_is_ident(c, "dyn");
  if (!is_dyn && !type_parse::next_is_ident(c, "impl")) return none;
  c.advance();
  Vec<Box<Type>> bounds;
  Opt<Type> first = next_type(c);
  if (!first) panic("impl must be followed by trait");
  bounds.emplace_back(std::move(*first));
  while (eat_punct(c, '+')) {
    Opt<Type> next = next_type(c);
    if (!next) panic("impl must be followed by trait");
    bounds.emplace_back(std::move(*next));
  }
  Type out = type_parse::of_category(Category::Kind::Object);
  out.wraps = bounds.front()->wraps;
  out.ref_type = bounds.front()->ref_type;
  out.as_other = bounds.front()->as_other;
  out.ident.is_dyn = is_dyn;
  out.ident.trait_names = std::move(bounds);
  return out;
}

}  // namespace twk
