// Compact one-line pictures of parsed types and generics, so parser tests can
// state the whole model a declaration gives in one table cell.
//   Named(C)<Named(A), Named(B)>    a path with its wraps
//   &'a Named(str)  & Named(str)    reference prefixes
//   Named(T) as Named(U)            an `as` clause
//   & mut Named(T)  ?Named(Sized)   `&mut T`, a `?Trait` bound
//   for<'a> Fn(...)                 a higher-ranked binder
#pragma once

#include <string>
#include <utility>

#include "parse/cursor.h"
#include "parse/model.h"
#include "tests/support.h"
#include "token/containers.h"

namespace twk::test {

inline std::string shape(const Type& t);

inline std::string shape_of(const Box<Type>& t) { return t ? shape(*t) : "-"; }

inline std::string shape_list(const Vec<Type>& ts, const char* sep = ", ") {
  std::string out;
  for (std::size_t i = 0; i < ts.size(); ++i) out += (i ? sep : "") + shape(ts[i]);
  return out;
}

inline std::string shape(const Type& t) {
  std::string out;
  if (t.maybe) out += "?";
  if (!t.for_lifetimes.empty()) {
    out += "for<";
    for (std::size_t i = 0; i < t.for_lifetimes.size(); ++i) {
      out += (i ? ", '" : "'") + t.for_lifetimes[i].ident;
    }
    out += "> ";
  }
  if (t.ref_type) out += *t.ref_type ? "&'" + (*t.ref_type)->ident + " " : "& ";
  if (t.ref_mut) out += "mut ";
  const Category& c = t.ident;
  switch (c.kind) {
    case Category::Kind::Never: out += "!"; break;
    case Category::Kind::None: out += "None"; break;
    case Category::Kind::Array:
      out += "Array(" + shape_of(c.content_type);
      if (c.len) {
        out += "; ";
        out += c.len->kind == ConstValType::Kind::Value ? std::to_string(c.len->value)
                                                        : "Named " + shape_of(c.len->named);
      }
      out += ")";
      break;
    case Category::Kind::Tuple: out += "Tuple(" + shape_list(c.contents) + ")"; break;
    case Category::Kind::Named: out += "Named(" + c.path + ")"; break;
    case Category::Kind::Lifetime: out += "Lifetime(" + c.path + ")"; break;
    case Category::Kind::Fn: {
      const FnType& f = c.fn_category;
      out += f.kind == FnType::Kind::Bare ? "fn"
             : f.fn_mut                   ? "FnMut"
             : f.reusable                 ? "Fn"
                                          : "FnOnce";
      out += "(" + shape_of(c.args) + " -> " + shape_of(c.return_type) + ")";
      break;
    }
    case Category::Kind::Object: {
      out += c.is_dyn ? "dyn(" : "impl(";
      for (std::size_t i = 0; i < c.trait_names.size(); ++i) {
        out += (i ? " + " : "") + shape_of(c.trait_names[i]);
      }
      out += ")";
      break;
    }
    case Category::Kind::Associated:
      out += "Associated(" + shape_of(c.base) + ", " + shape_of(c.as_trait) + ", " +
             shape_of(c.associated) + ")";
      break;
    case Category::Kind::AssociatedBound:
      out += "AssociatedBound(" + c.path + " = " + shape_of(c.is) + ")";
      break;
    case Category::Kind::AnonymousStruct: {
      out += "Struct{";
      if (c.struct_contents) {
        const Struct& s = *c.struct_contents;
        if (s.name) out += "name " + *s.name + " ";
        if (!s.named) out += "unnamed ";
        for (std::size_t i = 0; i < s.fields.size(); ++i) {
          out +=
              (i ? ", " : "") + s.fields[i].field_name.value_or("?") + ": " + shape(s.fields[i].ty);
        }
      }
      out += "}";
      break;
    }
  }
  if (t.wraps) out += "<" + shape_list(*t.wraps) + ">";
  if (t.as_other) out += " as " + shape(*t.as_other);
  return out;
}

// Kind, name, bounds and default of a generic entry:
//   Lifetime a: 'b + 'c    Generic T: Clone = u8    Const N: usize = 3    Where Vec<T>: Send
inline std::string generic_shape(const Generic& g) {
  static const char* const kinds[] = {"Const", "Generic", "Lifetime", "Where"};
  std::string out = std::string(kinds[static_cast<int>(g.kind)]) + " " + g.name + ":";
  Vec<std::string> bounds = g.get_bounds();
  for (std::size_t i = 0; i < bounds.size(); ++i) out += (i ? " + " : " ") + bounds[i];
  if (g.type_default) out += " = " + g.type_default->full();
  if (g.const_default) {
    out += g.const_default->kind == ConstValType::Kind::Value
               ? " = " + std::to_string(g.const_default->value)
               : " = Named " + shape_of(g.const_default->named);
  }
  return out;
}

inline std::string generics_shape(const Vec<Generic>& gs) {
  std::string out;
  for (std::size_t i = 0; i < gs.size(); ++i) out += (i ? " | " : "") + generic_shape(gs[i]);
  return out;
}

// The trees of `text`, each `$N` in it replaced by an invisible group that
// holds the trees of fragments[N] (themselves read the same way): what the
// compiler hands a derive for a fragment a declarative macro captured
// (`$t:ty`, `$v:vis`). The lexer alone never makes an invisible group.
inline TokenStream with_fragments(const std::string& text, const Vec<std::string>& fragments);

inline TokenStream substitute_fragments(const TokenStream& s, const Vec<std::string>& fragments) {
  Vec<TokenTree> out;
  const Vec<TokenTree>& trees = s.trees();
  for (std::size_t i = 0; i < trees.size(); ++i) {
    const TokenTree& t = trees[i];
    if (t.is_punct() && t.text == "$" && i + 1 < trees.size() && trees[i + 1].is_literal()) {
      const std::string& text = fragments[std::stoul(trees[++i].text)];
      out.push_back(TokenTree::group(Delimiter::None, with_fragments(text, fragments)));
    } else if (t.is_group()) {
      out.push_back(TokenTree::group(t.delimiter, substitute_fragments(t.stream, fragments)));
    } else {
      out.push_back(t);
    }
  }
  return TokenStream(std::move(out));
}

inline TokenStream with_fragments(const std::string& text, const Vec<std::string>& fragments) {
  return substitute_fragments(lex_ok(text), fragments);
}

// What a cursor still holds, as tree texts separated by blanks; a group shows
// only its delimiters: "(..)", "[..]", "{..}", "<none>".
inline std::string rest(Cursor c) {
  std::string out;
  while (const TokenTree* t = c.peek()) {
    if (!out.empty()) out += " ";
    if (t->is_group()) {
      out += t->delimiter == Delimiter::Parenthesis ? "(..)"
             : t->delimiter == Delimiter::Bracket   ? "[..]"
             : t->delimiter == Delimiter::Brace     ? "{..}"
                                                    : "<none>";
    } else {
      out += t->text;
    }
    c.advance();
  }
  return out;
}

// What a parser gave for a text, and what it left of it (as `rest` shows it).
template <class T>
struct Parsed {
  T value;
  std::string rest;
};

// Runs `parser` on a cursor over the trees of `text`.
template <class Parser>
auto parse_with(const std::string& text, Parser parser) {
  Cursor c(lex_ok(text));
  auto value = parser(c);
  return Parsed<decltype(value)>{std::move(value), rest(c)};
}

}  // namespace twk::test
