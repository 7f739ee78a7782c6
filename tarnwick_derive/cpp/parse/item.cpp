// The item parser: attributes, an optional visibility, the keyword, the name,
// the generics and the body of one struct or enum.
#include "parse/item.h"

#include <string>
#include <utility>

#include "parse/generics.h"
#include "parse/type.h"
#include "token/containers.h"
#include "token/panic.h"
#include "token/token.h"

namespace twk {
namespace item_parse {

Attribute twk_entry(Vec<std::string> words, bool string_value, std::uint32_t key_token,
                    std::uint32_t value_token) {
  bool valued_string = string_value && words.size() == 2;
  return Attribute{"twk", std::move(words), valued_string, key_token, value_token};
}

// The source text of the trees from `from` up to where `to` stands.
std::string text_between(Cursor from, const Cursor& to) {
  Vec<TokenTree> trees;
  while (!from.at_end() && from.peek() != to.peek()) {
    trees.push_back(*from.peek());
    from.advance();
  }
  return print_stream(TokenStream(std::move(trees)));
}

// The id of the tree at the cursor, or of the group around it at its end.
std::uint32_t here(const Cursor& c, std::uint32_t otherwise) {
  const TokenTree* t = c.peek();
  return t != nullptr ? t->id : otherwise;
}

// A raw string's content in the escaped form a plain string would have, so
// that `r#"a"b"#` and `"a\"b"` mean the same; nothing for other literals.
Opt<std::string> raw_string_content(const std::string& lit) {
  if (lit.size() < 3 || lit[0] != 'r') return none;
  std::size_t hashes = 1;
  while (hashes < lit.size() && lit[hashes] == '#') ++hashes;
  hashes -= 1;
  if (lit.size() < 2 * hashes + 3 || lit[hashes + 1] != '"') return none;
  std::string out;
  for (std::size_t i = hashes + 2; i + hashes + 1 < lit.size(); ++i) {
    char ch = lit[i];
    if (ch == '\\' || ch == '"') out += '\\';
    out += ch;
  }
  return out;
}

// The comma-separated entries inside `twk( ... )`. Entries not separated by a
// comma run together into one word list.
Vec<Attribute> twk_entries(Cursor& c, std::uint32_t group) {
  Vec<Attribute> result;
  Vec<std::string> words;
  bool string_value = false;
  std::uint32_t key_token = 0, value_token = 0;
  for (;;) {
    std::uint32_t at = here(c, group);
    Opt<std::string> key = next_ident(c);
    if (!key) panic_at(at, "Expecting attribute name");
    if (words.empty()) key_token = at;
    words.push_back(std::move(*key));
    bool end = next_eof(c);
    Opt<std::string> sep = next_punct(c);
    if (end) break;
    if (sep == ",") {
      result.push_back(twk_entry(std::move(words), false, key_token, 0));
      words.clear();
      continue;
    }
    // The literal itself, also inside a macro fragment's invisible group.
    const TokenTree* lit = c.peek();
    while (lit != nullptr && lit->is_group() && lit->delimiter == Delimiter::None &&
           lit->stream.size() == 1) {
      lit = &lit->stream[0];
    }
    std::uint32_t value_at = here(c, group);
    Opt<std::string> value = next_literal(c);
    if (!value) panic_at(value_at, "Expecting argument value");
    if (words.size() == 1) value_token = value_at;
    string_value = lit->text[0] == '"';
    if (Opt<std::string> raw = raw_string_content(lit->text)) {
      value = std::move(raw);
      string_value = true;
    }
    words.push_back(std::move(*value));
    end = next_eof(c);
    sep = next_punct(c);
    if (end) break;
    if (sep == ",") {
      result.push_back(twk_entry(std::move(words), string_value, key_token, value_token));
      words.clear();
      string_value = false;
      value_token = 0;
    }
  }
  result.push_back(twk_entry(std::move(words), string_value, key_token, value_token));
  return result;
}

// Whether a `<` after `prev` (nullptr: none) opens generic arguments, as in
// `size_of::<T>()` or `<T as Tr>::N`, rather than being a comparison or half
// of `<<`. In an expression a `<` opens them only where an operand starts.
bool opens_generics(const TokenTree* prev) {
  if (prev == nullptr) return true;
  if (!prev->is_punct()) return false;
  return !(prev->text == "<" && prev->spacing == Spacing::Joint);
}

// The expression after a variant's `=`, up to the comma that ends the
// variant, as source text. A comma inside generic arguments
// (`size_of::<A, B>()`) is part of the expression; inside groups it is
// part of the group's tree anyway.
std::string discriminant_text(Cursor& c) {
  Vec<TokenTree> trees;
  std::size_t angles = 0;
  while (const TokenTree* t = c.peek()) {
    const TokenTree* prev = trees.empty() ? nullptr : &trees.back();
    if (t->is_punct()) {
      char ch = t->text[0];
      if (ch == ',' && angles == 0) break;
      if (ch == '<' && (angles > 0 || opens_generics(prev))) {
        ++angles;
      } else if (ch == '>' && angles > 0 &&
                 !(prev != nullptr && prev->is_punct() && prev->text == "-")) {
        --angles;  // not the `>` of an `->`
      }
    }
    trees.push_back(*t);
    c.advance();
  }
  if (trees.empty()) panic("Expected a discriminant after =");
  return print_stream(TokenStream(std::move(trees)));
}

}  // namespace item_parse

Opt<Opt<Vec<Attribute>>> next_attribute(Cursor& c) {
  const TokenTree* hash = c.peek();
  if (hash == nullptr || !hash->is_punct() || hash->text != "#") return none;
  c.advance();
  Opt<TokenTree> body = next_group(c);
  if (!body) panic("Expecting attribute body");
  Cursor inner(body->stream);
  // `#[$m]` in a declarative macro: the `$m:meta` fragment arrives as an
  // invisible group around the attribute's contents.
  if (const TokenTree* meta = inner.peek();
      meta != nullptr && meta->is_group() && meta->delimiter == Delimiter::None) {
    Cursor after = inner;
    after.advance();
    if (next_eof(after)) inner = Cursor(meta->stream);
  }
  Opt<std::string> name = next_ident(inner);
  if (!name) panic("Attributes should start with a name");
  if (*name != "twk") return Opt<Vec<Attribute>>();
  Opt<TokenTree> args = next_group(inner);
  if (!args) panic("Expecting attribute body");
  Cursor entries(args->stream);
  return Opt<Vec<Attribute>>(item_parse::twk_entries(entries, args->id));
}

Vec<Attribute> next_attributes_list(Cursor& c) {
  Vec<Attribute> out;
  while (Opt<Opt<Vec<Attribute>>> attr = next_attribute(c)) {
    if (*attr) {
      for (Attribute& a : **attr) out.push_back(std::move(a));
    }
  }
  return out;
}

Vec<Field> next_fields(Cursor& c, bool named) {
  Vec<Field> fields;
  while (!next_eof(c)) {
    const TokenTree* start = c.peek();
    Field f;
    f.attributes = next_attributes_list(c);
    next_visibility_modifier(c);
    if (named) {
      f.name_token = item_parse::here(c, 0);
      f.field_name = next_ident(c);
      if (!f.field_name) panic_at(f.name_token, "Field name expected");
      if (!eat_punct(c, ':'))
        panic_at(item_parse::here(c, 0), "Delimeter after field name expected");
    }
    f.ty_token = item_parse::here(c, 0);
    Cursor type_start = c;
    Opt<Type> ty = next_type(c);
    if (!ty) panic_at(f.ty_token, "Expected field type");
    f.ty_text = item_parse::text_between(type_start, c);
    f.ty = std::move(*ty);
    next_punct(c);
    // A tuple field the type parser cannot read (a literal) consumes
    // nothing; stop rather than loop on it.
    if (c.peek() == start) panic("Expected field type");
    fields.push_back(std::move(f));
  }
  return fields;
}

Struct next_struct(Cursor& c) {
  Struct s;
  s.name = next_ident(c);
  s.generics = next_generic_params(c);
  // A braced or unit struct has its where clause here, a tuple struct after
  // its fields.
  next_where_clause(c, s.generics);
  Opt<TokenTree> body = next_group(c);
  if (!body) {
    next_punct(c);
    return s;
  }
  switch (body->delimiter) {
    case Delimiter::Parenthesis: s.named = false; break;
    case Delimiter::Brace: s.named = true; break;
    case Delimiter::Bracket:
    case Delimiter::None: panic("Struct with unsupported delimiter");
  }
  Cursor inner(body->stream);
  s.fields = next_fields(inner, s.named);
  if (!s.named) {
    next_where_clause(c, s.generics);
    if (!eat_punct(c, ';')) panic("Expected ; on the end of tuple struct");
  }
  return s;
}

Enum next_enum(Cursor& c) {
  Enum e;
  Opt<std::string> name = next_ident(c);
  if (!name) panic("Unnamed enums are not supported");
  e.name = std::move(*name);
  e.generics = get_all_bounds(c);
  Opt<TokenTree> body = next_group(c);
  if (!body) panic_unwrap_none();
  Cursor inner(body->stream);
  while (!next_eof(inner)) {
    Field v;
    v.attributes = next_attributes_list(inner);
    v.name_token = item_parse::here(inner, 0);
    v.field_name = next_ident(inner);
    if (!v.field_name) panic_at(v.name_token, "Unnamed variants are not supported");
    Opt<Type> payload = next_type(inner);
    // Absent, the payload took the comma after the name.
    if (payload) {
      v.ty = std::move(*payload);
      eat_punct(inner, ';');
      if (eat_punct(inner, '=')) v.discriminant = item_parse::discriminant_text(inner);
    }
    eat_punct(inner, ',');
    e.variants.push_back(std::move(v));
  }
  return e;
}

namespace item_parse {

Data parse(const TokenStream& stream) {
  Cursor c(stream);
  Vec<Attribute> attributes = next_attributes_list(c);
  next_visibility_modifier(c);
  Opt<std::string> keyword = next_ident(c);
  if (!keyword) panic("Not an ident");
  Data data;
  if (*keyword == "struct") {
    data.kind = Data::Kind::Struct;
    data.struct_ = next_struct(c);
    data.struct_.attributes = std::move(attributes);
  } else if (*keyword == "enum") {
    data.kind = Data::Kind::Enum;
    data.enum_ = next_enum(c);
    data.enum_.attributes = std::move(attributes);
  } else if (*keyword == "union") {
    not_implemented("Unions are not supported");
  } else {
    panic("Unexpected keyword: " + *keyword);
  }
  if (!next_eof(c)) panic("Unexpected data after end of the struct: " + debug_current_token(c));
  return data;
}

}  // namespace item_parse

Data parse_data(const TokenStream& stream) {
  last_looked_at = 0;
  try {
    return item_parse::parse(stream);
  } catch (Panic& p) {
    // Shown at the tree the parser stood at when it gave up.
    if (p.token == 0) p.token = last_looked_at;
    throw;
  }
}

}  // namespace twk
