// DeJson: the readers of what ser_json.cpp writes. Objects are read with
// their members in any order; unknown keys are skipped with their values.
#include <string>

#include "json/json.h"
#include "shared/emit.h"

namespace twk {
namespace de_json_gen {

const char* const kSignature =
    "fn de_json(s: &mut tarnwick::DeJsonState, i: &mut core::str::Chars) -> "
    "core::result::Result<Self, tarnwick::DeJsonErr> {";

// The readers that embed named fields allow `clippy::question_mark`: an
// option field's `if let Some(t) = slot { t } else { None }` looks to it like
// a `?`, which would not do the same in a function returning a Result.
const char* const kAllowNamed =
    "#[allow(clippy::ignored_unit_patterns)] #[allow(clippy::question_mark)]";

void tuple_body(std::string& out, const View& v) {
  std::size_t m = v.fields.size();
  std::string elems;
  for (std::size_t n = 0; n < m; ++n) {
    elems += "{ let r = DeJson::de_json(s, i)?;";
    if (m != 1) elems += "s.eat_comma_block(i)?;";
    elems += "r},";
  }
  if (m == 0) {
    // `Self {}` builds unit structs and `struct S();` alike.
    out += "s.curly_open(i)?;let r = Self {};s.curly_close(i)?;";
  } else if (v.transparent) {
    emit(out, "let r = Self($);", {elems});
  } else {
    emit(out, "s.block_open(i)?; let r = Self($); s.block_close(i)?;", {elems});
  }
  out += "core::result::Result::Ok(r)";
}

void enum_body(std::string& out, const View& v) {
  std::string unit_arms, object_arms;
  for (const VariantView& variant : v.variants) {
    switch (variant.shape) {
      case VariantShape::Unit:
        emit(unit_arms, "\"$\" => Self::$,", {variant.key, variant.name});
        break;
      case VariantShape::Tuple: {
        std::string elems;
        for (std::size_t n = 0; n < variant.arity; ++n) {
          elems += "{let r = DeJson::de_json(s,i)?;s.eat_comma_block(i)?;r},";
        }
        emit(object_arms, "\"$\" => {s.block_open(i)?;let r = Self::$($); s.block_close(i)?;r}",
             {variant.key, variant.name, elems});
        break;
      }
      case VariantShape::Struct:
        emit(object_arms, "\"$\" => { ", {variant.key});
        de_json_named(object_arms, "Self::" + variant.name, variant.fields);
        object_arms += " }, ";
        break;
    }
  }
  const char* const unknown = "_ => return core::result::Result::Err(s.err_enum(&s.strbuf))";
  out += "match s.tok {";
  if (!object_arms.empty()) {
    emit(out,
         "tarnwick::DeJsonTok::CurlyOpen => {"
         "s.curly_open(i)?; let _ = s.string(i)?; s.colon(i)?;"
         "let r = core::result::Result::Ok(match s.strbuf.as_ref() { $ $ });"
         "s.curly_close(i)?; r },",
         {object_arms, unknown});
  }
  if (!unit_arms.empty()) {
    emit(out,
         "tarnwick::DeJsonTok::Str => { let _ = s.string(i)?;"
         "core::result::Result::Ok(match s.strbuf.as_ref() { $ $ }) },",
         {unit_arms, unknown});
  }
  out += "_ => core::result::Result::Err(s.err_token(\"String or {\")), }";
}

}  // namespace de_json_gen

void de_json_named(std::string& out, const std::string& ctor, const Vec<FieldView>& fields) {
  std::string lets, arms, inits;
  for (const FieldView& f : fields) {
    emit(inits, "$: ", {f.member});
    if (f.skip) {
      emit(inits, "$,", {*f.missing});
      continue;
    }
    std::string conv = "t";
    if (f.proxy) {
      conv.clear();
      emit(conv, f.option ? "Some(From::<&$>::from(&t))" : "From::<&$>::from(&t)", {*f.proxy});
    }
    emit(inits, "{if let Some(t) = $ { $ } else ", {f.slot, conv});
    if (f.missing) {
      emit(inits, "{ $ } },", {*f.missing});
    } else {
      emit(inits, "{return Err(s.err_nf(\"$\"))} },", {f.name});
    }
    emit(lets, "let mut $ = None;", {f.slot});
    emit(arms, "\"$\" => {s.next_colon(i) ?;$ = Some(DeJson::de_json(s, i) ?)},", {f.key, f.slot});
  }
  // A key that names no field is skipped with its value, whatever fields
  // the container has.
  const char* const skip_value = "{s.next_colon(i)?; s.whole_field(i)?; }";
  out += lets;
  out += "s.curly_open(i) ?;while let Some(_) = s.next_str() {";
  if (arms.empty()) {
    out += skip_value;
  } else {
    emit(out, "match AsRef::<str>::as_ref(&s.strbuf) {$_ => $}", {arms, skip_value});
  }
  emit(out, "s.eat_comma_curly(i) ?}s.curly_close(i) ?;$ {$}", {ctor, inits});
}

void gen_de_json(std::string& out, const View& v) {
  impl_open(out, v);
  if (v.proxy) {
    // The proxy is read on the shared state: the state already holds the
    // value's first token.
    emit(out,
         "#[allow(clippy::ignored_unit_patterns)] $"
         "let proxy: $ = DeJson::de_json(s, i)?; core::result::Result::Ok(Into::into(&proxy))",
         {de_json_gen::kSignature, *v.proxy});
  } else if (v.kind == Data::Kind::Struct && v.named) {
    emit(out, "$ $ core::result::Result::Ok({ ",
         {de_json_gen::kAllowNamed, de_json_gen::kSignature});
    de_json_named(out, v.name, v.fields);
    out += " })";
  } else if (v.kind == Data::Kind::Struct) {
    emit(out, "#[allow(clippy::ignored_unit_patterns)] $", {de_json_gen::kSignature});
    de_json_gen::tuple_body(out, v);
  } else {
    emit(out, "$ $", {de_json_gen::kAllowNamed, de_json_gen::kSignature});
    de_json_gen::enum_body(out, v);
  }
  out += "}}";
}

}  // namespace twk
