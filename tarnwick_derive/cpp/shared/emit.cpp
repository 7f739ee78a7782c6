#include "shared/emit.h"

#include <cstring>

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

void settle_missing(std::string& checks, std::string& inits, const View& v, const FieldView& f,
                    bool fails, const char* missing_fn) {
  if (fails) {
    emit(checks, "if $.is_none() { return ::core::result::Result::Err(__s.err_nf(\"$\")); }",
         {f.slot, f.name});
  } else {
    emit(checks, "if $.is_none() { $ = ::core::option::Option::Some($::$(__s, \"$\")?); }",
         {f.slot, f.slot, v.krate, missing_fn, f.name});
  }
  inits += "loop {}";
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
  out += v.variants.empty() ? "match *self {" : "match self {";
  for (const VariantView& variant : v.variants) arm(out, v, variant);
  out += '}';
}

}  // namespace twk
