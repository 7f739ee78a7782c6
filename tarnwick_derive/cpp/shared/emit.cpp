#include "shared/emit.h"

#include <cstring>

#include "shared/chunked.h"
#include "token/lexer.h"

namespace twk {

Hole::Hole(const char* s) : data(s), size(std::strlen(s)) {}

void emit(std::string& out, const char* tmpl, std::initializer_list<Hole> holes) {
  const Hole* next = holes.begin();
  const char* run = tmpl;
  for (const char* p = tmpl; *p != '\0'; ++p) {
    if (*p != '$' || next == holes.end()) continue;
    out.append(run, static_cast<std::size_t>(p - run));
    out.append(next->data, next->size);
    ++next;
    run = p + 1;
  }
  out.append(run);
}

void mark(std::string& out, std::uint32_t token) { span_marker(out, token); }

void emit_at(std::string& out, std::uint32_t token, const char* tmpl,
             std::initializer_list<Hole> holes) {
  if (token != 0) mark(out, token);
  emit(out, tmpl, holes);
  if (token != 0) mark(out, 0);
}

void missing_value(std::string& out, const FieldView& f) {
  emit_at(out, f.missing_token, f.missing_token ? "($)" : "$", {*f.missing});
}

void settle_missing(std::string& checks, const FieldView& f, bool fails) {
  // With the field type's span: a type that cannot be read is shown
  // there, once, as the member's own call shows it.
  checks += "let __e = ";
  emit_at(checks, fails ? 0 : f.ty_token, "__s.$($$, \"$\", __e)",
          {fails ? "require" : "settle", fails ? "&" : "&mut ", f.slot, f.name});
  checks += ';';
}

void close_settled(std::string& checks) {
  if (checks.empty()) return;
  checks.insert(0, "let __e = ::core::result::Result::Ok(());");
  checks += "__e?;";
}

bool result_arms(const View& v) {
  for (const VariantView& variant : v.variants) {
    if (variant.shape == VariantShape::Tuple && variant.arity == 1) return true;
  }
  return false;
}

std::string element_bindings(std::size_t count) {
  std::string out;
  for (std::size_t n = 0; n < count; ++n) emit(out, "__f$,", {std::to_string(n)});
  return out;
}

void key_pattern(std::string& out, const std::string& key, const Vec<std::string>& aliases) {
  emit(out, "\"$\"", {key});
  for (const std::string& a : aliases) emit(out, " | \"$\"", {a});
}

void impl_open(std::string& out, const View& v) {
  emit(out, "#[allow(deprecated)] impl$ $::$ for $$ $ {",
       {v.bounds.bounded, v.krate, v.trait, v.name, v.bounds.args, v.bounds.where_clause});
}

void into_body(std::string& out, const View& v, const char* call) {
  // serde's `into` takes the value: a clone of it, so that writing needs
  // only a reference. Marked at the attribute, where a missing Clone or
  // From is the user's to fix.
  emit_at(out, v.convert_token,
          "let __into: $ = ::core::convert::Into::into(::core::clone::Clone::clone(self));",
          {*v.into});
  emit(out, "$::$;", {v.krate, call});
}

void from_body(std::string& out, const View& v, const char* read, const char* try_read) {
  if (v.try_from) {
    emit_at(out, v.convert_token, try_read, {v.krate, *v.from});
    return;
  }
  emit(out, "let __from: $ = $::$?;", {*v.from, v.krate, read});
  emit_at(out, v.convert_token, "::core::result::Result::Ok(::core::convert::From::from(__from))",
          {});
}

void match_self(std::string& out, const View& v,
                void (*arm)(std::string&, const View&, const VariantView&)) {
  // A reference to an empty enum is not itself uninhabited, the value is:
  // matching `*self` lets the empty match compile.
  if (v.variants.size() <= kChunkedArmsFrom) {
    out += v.variants.empty() ? "match *self {" : "match self {";
    for (const VariantView& variant : v.variants) arm(out, v, variant);
    out += '}';
    return;
  }
  // Many variants: the arms binding the fields go 64 at a time into
  // closures, each checked on its own (see chunked.h), and the match on
  // self only picks the closure, by patterns that bind nothing.
  out += "#[allow(clippy::redundant_closure_call)] match self {";
  for (std::size_t from = 0; from < v.variants.size(); from += kChunk) {
    std::size_t to = chunk_end(from, v.variants.size());
    for (std::size_t n = from; n < to; ++n) {
      const VariantView& variant = v.variants[n];
      if (n > from) out += " | ";
      const char* rest = variant.shape == VariantShape::Unit    ? ""
                         : variant.shape == VariantShape::Tuple ? "(..)"
                                                                : " { .. }";
      emit(out, "Self::$$", {variant.name, rest});
    }
    out += " => (|| match self {";
    for (std::size_t n = from; n < to; ++n) arm(out, v, v.variants[n]);
    out += "_ => {} })(),";
  }
  out += "};";
}

}  // namespace twk
