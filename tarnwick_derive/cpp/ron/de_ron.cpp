// DeRon: the readers of what ser_ron.cpp writes. Named entries are read in
// any order; a key that names no field ends the read.
#include <string>

#include "ron/ron.h"
#include "shared/emit.h"

namespace twk {
namespace de_ron_gen {

const char* const kSignature =
    "fn de_ron(s: &mut tarnwick::DeRonState, i: &mut core::str::Chars) -> "
    "core::result::Result<Self,tarnwick::DeRonErr> {";

// On readers of named fields: an option field without a value falls back to
// `None`, which clippy would write with `?`; one form serves every field.
const char* const kAllowNamed = "#[allow(clippy::question_mark)]";

// One element of a tuple, with the separator after it.
const char* const kElement = "{ let r = DeRon::de_ron(s, i)?; s.eat_comma_paren(i)?; r }";

void enum_body(std::string& out, const View& v) {
  const char* const unknown = "core::result::Result::Err(s.err_enum(&s.identbuf))";
  out += "s.ident(i)?;";
  // Without variants every name is unknown. A match with only the `_` arm
  // would neither infer the type of `as_ref` nor let `Ok(...)` be reached.
  if (v.variants.empty()) {
    out += unknown;
    return;
  }
  out += "core::result::Result::Ok(match s.identbuf.as_ref() {";
  for (const VariantView& variant : v.variants) {
    switch (variant.shape) {
      case VariantShape::Unit: emit(out, "\"$\" => Self::$,", {variant.key, variant.name}); break;
      case VariantShape::Tuple:
        emit(out, "\"$\" => { s.paren_open(i)?; let r = Self::$ (", {variant.key, variant.name});
        for (std::size_t n = 0; n < variant.arity; ++n) emit(out, "$,", {kElement});
        out += "); s.paren_close(i)?; r },";
        break;
      case VariantShape::Struct:
        emit(out, "\"$\" => ", {variant.key});
        de_ron_named(out, v.name + "::" + variant.name, variant.fields);
        break;
    }
  }
  emit(out, "_ => return $})", {unknown});
}

}  // namespace de_ron_gen

void de_ron_named(std::string& out, const std::string& ctor, const Vec<FieldView>& fields) {
  std::string lets, arms, inits;
  for (const FieldView& f : fields) {
    emit(inits, "$: { if let Some(t) = $ { t } else { ", {f.member, f.slot});
    if (f.missing) {
      inits += *f.missing;
    } else {
      // The error names the field as declared, whatever its key.
      emit(inits, "return core::result::Result::Err(s.err_nf(\"$\"))", {f.name});
    }
    inits += " } },";
    emit(lets, "let mut $ = None;", {f.slot});
    emit(arms, "\"$\" => { s.next_colon(i)?; $ = Some(DeRon::de_ron(s, i)?) },", {f.key, f.slot});
  }
  emit(out, "{ $ s.paren_open(i)?; while let Some(_) = s.next_ident() {", {lets});
  // Without fields the loop reads no key; the state then reports the key
  // it announced as naming no field.
  if (!fields.empty()) {
    emit(out,
         "match s.identbuf.as_ref() {$_ => return "
         "core::result::Result::Err(s.err_exp(&s.identbuf))}",
         {arms});
  }
  emit(out, "s.eat_comma_paren(i)?; }; s.paren_close(i)?; $ { $ } }", {ctor, inits});
}

void gen_de_ron(std::string& out, const View& v) {
  impl_open(out, v);
  if (v.proxy) {
    // The proxy is read on the shared state, which may already hold the
    // value's first token; starting a fresh read would lose it.
    emit(out,
         "fn de_ron(s: &mut tarnwick::DeRonState, i: &mut core::str::Chars) -> "
         "core::result::Result<Self, tarnwick::DeRonErr> {"
         "let proxy: $ = DeRon::de_ron(s, i)?; core::result::Result::Ok(Into::into(&proxy))",
         {*v.proxy});
  } else if (v.kind == Data::Kind::Struct && v.named) {
    emit(out, "$ $ core::result::Result::Ok(", {de_ron_gen::kAllowNamed, de_ron_gen::kSignature});
    de_ron_named(out, v.name, v.fields);
    out += ')';
  } else if (v.kind == Data::Kind::Struct) {
    emit(out, "$ s.paren_open(i)?; let r = ", {de_ron_gen::kSignature});
    // `Self {}` builds a unit struct and `struct S();` alike; `Self()` only the latter.
    if (v.fields.empty()) {
      out += "Self {}";
    } else {
      out += "Self(";
      for (std::size_t n = 0; n < v.fields.size(); ++n) {
        emit(out, "{$},", {de_ron_gen::kElement});
      }
      out += ')';
    }
    out += "; s.paren_close(i)?; core::result::Result::Ok(r)";
  } else {
    emit(out, "$ $", {de_ron_gen::kAllowNamed, de_ron_gen::kSignature});
    de_ron_gen::enum_body(out, v);
  }
  out += "}}";
}

}  // namespace twk
