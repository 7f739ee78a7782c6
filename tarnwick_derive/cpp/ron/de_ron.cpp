// DeRon: the readers of what ser_ron.cpp writes. Named entries are read in
// any order; a key that names no field ends the read.
#include <string>

#include "ron/ron.h"
#include "shared/chunked.h"
#include "shared/emit.h"

namespace twk {
namespace de_ron_gen {

void signature(std::string& out, const View& v) {
  emit(out,
       "fn de_ron(__s: &mut $::DeRonState, __i: &mut ::core::str::Chars) -> "
       "::core::result::Result<Self, $::DeRonErr> {",
       {v.krate, v.krate});
}

// `let (__f0, (__f1, ())) = __s.tuple_elems(__i)?;`: the elements of a
// tuple, each with its separator, read by one runtime call with one `?`,
// where each took two and a `?` each (an enum of 500 variants of two
// elements checked as slowly as with serde's derive).
std::string elems_binding(std::size_t count) {
  std::string pattern = "()";
  for (std::size_t n = count; n-- > 0;) pattern = "(__f" + std::to_string(n) + ", " + pattern + ")";
  std::string out;
  emit(out, "let $ = __s.tuple_elems(__i)?;", {pattern});
  return out;
}

void enum_body(std::string& out, const View& v) {
  std::string names;
  for (const VariantView& variant : v.variants) emit(names, "\"$\",", {variant.key});
  std::string unknown;
  emit(unknown, "::core::result::Result::Err(__s.err_unknown_variant(&__s.identbuf, &[$]))",
       {names});
  out += "__s.ident(__i)?;";
  // Without variants every name is unknown. A match with only the `_` arm
  // would neither infer the type of `as_ref` nor let `Ok(...)` be reached.
  if (v.variants.empty()) {
    out += unknown;
    return;
  }
  // The arms are results where that pays (see result_arms): `ok` and `ko`
  // then wrap a value in `Ok(..)`.
  bool results = result_arms(v);
  const char* const ok = results ? "::core::result::Result::Ok(" : "";
  const char* const ko = results ? ")" : "";
  Vec<std::string> arms;
  for (const VariantView& variant : v.variants) {
    std::string arm;
    key_pattern(arm, variant.key, variant.aliases);
    switch (variant.shape) {
      case VariantShape::Unit: emit(arm, " => $Self::$$,", {ok, variant.name, ko}); break;
      case VariantShape::Tuple:
        if (variant.arity == 1) {
          // One runtime call for the parentheses and the value: a fifth less
          // to check in an enum's reader.
          emit(arm, " => __s.newtype_variant(__i).map(Self::$),", {variant.name});
          break;
        }
        emit(arm, " => { __s.paren_open(__i)?; $ __s.paren_close(__i)?; $Self::$($)$ },",
             {elems_binding(variant.arity), ok, variant.name, element_bindings(variant.arity), ko});
        break;
      case VariantShape::Struct:
        emit(arm, " => $", {ok});
        de_ron_named(arm, v, "Self::" + variant.name, variant.fields);
        emit(arm, "$,", {ko});
        break;
    }
    arms.push_back(arm);
  }
  // A variant marked `other` takes every name that no variant has.
  std::string fallback = results ? unknown : "return " + unknown;
  for (const VariantView& variant : v.variants) {
    if (variant.other) fallback = std::string(ok) + "Self::" + variant.name + ko;
  }
  NamedForm form{"DeRonState", "DeRonErr", "identbuf", "", "", "", "", "", ""};
  if (!results) out += "::core::result::Result::Ok(";
  chunked_match(out, v, form, arms, fallback, results);
  if (!results) out += ')';
}

// The pieces of a field.
void field_pieces(NamedPieces& p, const View& v, const FieldView& f) {
  if (f.skip) {
    // Built as a missing field is; its value, if given, is read and dropped.
    emit(p.inits, "$: ", {f.member});
    missing_value(p.inits, f);
    p.inits += ',';
    key_pattern(p.arms, f.key, f.aliases);
    emit(p.arms, " => __s.discard::<$>(__i),", {f.slot_type});
    return;
  }
  if (f.missing) {
    emit(p.inits, "$: match $ { ::core::option::Option::Some(__t) => __t, _ => ",
         {f.member, f.slot});
    missing_value(p.inits, f);
    p.inits += " },";
  } else {
    // The field's type says what a missing value is (an option under any
    // name is None); the error names the field as declared, whatever its
    // key. Settled, the slot surely holds the value: see the JSON reader.
    settle_missing(p.checks, f, static_cast<bool>(f.with));
    emit(p.inits, "$: $::__private::take($),", {f.member, v.krate, f.slot});
  }
  slot_and_arm(p, f, f.ty_token);
}

}  // namespace de_ron_gen

void de_ron_named(std::string& out, const View& v, const std::string& ctor,
                  const Vec<FieldView>& fields) {
  // A struct's own reader checks a name the text gives; a variant's has
  // had its name read already.
  std::string open = "__s.paren_open(__i)?;";
  if (ctor.compare(0, 6, "Self::") != 0) {
    open.clear();
    emit(open, "__s.paren_open_named(__i, \"$\")?;", {unraw(v.name)});
  }
  const char* const unknown = "::core::result::Result::Err(__s.err_exp(&__s.identbuf))";
  if (chunked(fields)) {
    NamedForm form{"DeRonState",
                   "DeRonErr",
                   "identbuf",
                   open,
                   "next_ident",
                   unknown,
                   "__s.eat_comma_paren(__i)?;",
                   "__s.paren_close(__i)?;",
                   ""};
    out += '{';
    chunked_named(out, v, form, fields, ctor, de_ron_gen::field_pieces);
    out += '}';
    return;
  }
  NamedPieces p;
  for (const FieldView& f : fields) de_ron_gen::field_pieces(p, v, f);
  std::string& checks = p.checks;
  emit(out, "{ $ $", {p.lets, open});
  out += "while let ::core::option::Option::Some(_) = __s.next_ident() {";
  // Without fields the loop reads no key; the state then reports the key
  // it announced as naming no field.
  if (!fields.empty()) {
    emit(out, "match ::core::convert::AsRef::<str>::as_ref(&__s.identbuf) { $ _ => $ }?;",
         {p.arms, unknown});
  }
  close_settled(checks);
  emit(out, "__s.eat_comma_paren(__i)?; } __s.paren_close(__i)?; $ $ { $ } }",
       {checks, ctor, p.inits});
}

void gen_de_ron(std::string& out, const View& v) {
  impl_open(out, v);
  if (v.proxy) {
    // The proxy is read on the shared state, which may already hold the
    // value's first token; starting a fresh read would lose it.
    de_ron_gen::signature(out, v);
    emit(out,
         "let __proxy: $ = $::DeRon::de_ron(__s, __i)?;"
         "::core::result::Result::Ok(::core::convert::Into::into(&__proxy))",
         {*v.proxy, v.krate});
  } else if (v.from) {
    de_ron_gen::signature(out, v);
    from_body(out, v, "DeRon::de_ron(__s, __i)", "$::DeRonState::de_try_from::<$, Self>(__s, __i)");
  } else if (v.transparent) {
    de_ron_gen::signature(out, v);
    if (v.named) {
      emit(out, "::core::result::Result::Ok(Self { $: $::DeRon::de_ron(__s, __i)? })",
           {v.fields[0].member, v.krate});
    } else {
      emit(out, "::core::result::Result::Ok(Self($::DeRon::de_ron(__s, __i)?))", {v.krate});
    }
  } else if (v.kind == Data::Kind::Struct && v.named) {
    de_ron_gen::signature(out, v);
    out += "::core::result::Result::Ok(";
    de_ron_named(out, v, v.name, v.fields);
    out += ')';
  } else if (v.kind == Data::Kind::Struct) {
    de_ron_gen::signature(out, v);
    if (v.fields.empty()) {
      // `Self {}` builds a unit struct and `struct S();` alike, written
      // `()` or by name.
      emit(out, "__s.unit_named(__i, \"$\")?; ::core::result::Result::Ok(Self {})",
           {unraw(v.name)});
    } else {
      emit(out,
           "__s.paren_open_named(__i, \"$\")?; $ __s.paren_close(__i)?;"
           "::core::result::Result::Ok(Self($))",
           {unraw(v.name), de_ron_gen::elems_binding(v.fields.size()),
            element_bindings(v.fields.size())});
    }
  } else {
    de_ron_gen::signature(out, v);
    de_ron_gen::enum_body(out, v);
  }
  out += "}}";
}

}  // namespace twk
