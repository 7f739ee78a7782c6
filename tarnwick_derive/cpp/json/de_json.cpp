// DeJson: the readers of what ser_json.cpp writes. Objects are read with
// their members in any order; unknown keys are skipped with their values.
#include <string>

#include "json/json.h"
#include "shared/chunked.h"
#include "shared/emit.h"

namespace twk {
namespace de_json_gen {

void signature(std::string& out, const View& v) {
  emit(out,
       "#[allow(clippy::ignored_unit_patterns)]"
       "fn de_json(__s: &mut $::DeJsonState, __i: &mut ::core::str::Chars) -> "
       "::core::result::Result<Self, $::DeJsonErr> {",
       {v.krate, v.krate});
}

// `count` elements of an array, each followed by its separator unless it is
// the only element of a tuple struct.
std::string elements(const View& v, std::size_t count, bool separated) {
  std::string out;
  for (std::size_t n = 0; n < count; ++n) {
    emit(out, "{ let __r = $::DeJson::de_json(__s, __i)?;", {v.krate});
    if (separated) out += "__s.eat_comma_block(__i)?;";
    out += "__r },";
  }
  return out;
}

// `{ let (__f0, ..) = <read>; ctor(__f0, ..) }` for 2 to kTupleMax
// elements, the payload read as the tuple of its elements by the runtime's
// reader of tuples (the same array, the same errors): one `?` and one call
// where the elements took one each and a separator. An enum of 500 such
// variants checked in 1.9 s this way against 0.6 s (serde's derive: 1.5 s).
// False, and nothing appended, for other counts.
bool tuple_value(std::string& out, const View& v, const std::string& ctor, std::size_t count) {
  if (count < 2 || count > kTupleMax) return false;
  std::string names = element_bindings(count);
  emit(out, "{ let ($) = $::DeJson::de_json(__s, __i)?; $($) }", {names, v.krate, ctor, names});
  return true;
}

// `Ok(..)` of a tuple variant of other than one element, read from its
// array.
void tuple_payload(std::string& out, const View& v, const VariantView& variant) {
  out += "::core::result::Result::Ok(";
  if (!tuple_value(out, v, "Self::" + variant.name, variant.arity)) {
    emit(out, "{ __s.block_open(__i)?; let __r = Self::$($); __s.block_close(__i)?; __r }",
         {variant.name, elements(v, variant.arity, true)});
  }
  out += ')';
}

void tuple_body(std::string& out, const View& v) {
  std::size_t m = v.fields.size();
  if (m == 0) {
    // `Self {}` builds unit structs and `struct S();` alike.
    out += "__s.curly_open(__i)?; let __r = Self {}; __s.curly_close(__i)?;";
  } else if (v.transparent) {
    emit(out, "let __r = Self($);", {elements(v, m, false)});
  } else if (m >= 2 && m <= kTupleMax) {
    out += "let __r = ";
    tuple_value(out, v, "Self", m);
    out += ';';
  } else {
    emit(out, "__s.block_open(__i)?; let __r = Self($); __s.block_close(__i)?;",
         {elements(v, m, m != 1)});
  }
  out += "::core::result::Result::Ok(__r)";
}

void enum_body(std::string& out, const View& v) {
  Vec<std::string> unit_arms, object_arms;
  for (const VariantView& variant : v.variants) {
    std::string arm;
    key_pattern(arm, variant.key, variant.aliases);
    switch (variant.shape) {
      case VariantShape::Unit:
        emit(arm, " => Self::$,", {variant.name});
        unit_arms.push_back(arm);
        continue;
      // Each arm steps over the colon itself: the key must be matched
      // before the value's first token replaces it in the buffer.
      case VariantShape::Tuple:
        // Each arm is a result (see chunked_match).
        if (variant.arity == 1 && v.bare_newtype) {
          emit(arm, " => { __s.colon(__i)?; $::DeJson::de_json(__s, __i).map(Self::$) }",
               {v.krate, variant.name});
        } else if (variant.arity == 1) {
          // The colon, the array and the value by one runtime call: a fifth
          // less to check in an enum's reader.
          emit(arm, " => __s.newtype_variant(__i).map(Self::$),", {variant.name});
        } else {
          arm += " => { __s.colon(__i)?;";
          tuple_payload(arm, v, variant);
          arm += '}';
        }
        break;
      case VariantShape::Struct:
        arm += " => { __s.colon(__i)?; ::core::result::Result::Ok({";
        de_json_named(arm, v, "Self::" + variant.name, variant.fields);
        arm += "}) },";
        break;
    }
    object_arms.push_back(arm);
  }
  // An unknown name is reported with the names that could stand there (in
  // an object, the variants with a payload; in a string, the unit ones), as
  // serde_json words it.
  std::string unit_names, object_names;
  for (const VariantView& variant : v.variants) {
    std::string& names = variant.shape == VariantShape::Unit ? unit_names : object_names;
    emit(names, "\"$\",", {variant.key});
    for (const std::string& a : variant.aliases) emit(names, "\"$\",", {a});
  }
  const char* const unknown_tmpl =
      "::core::result::Result::Err(__s.err_unknown_variant(&__s.strbuf, &[$]))";
  std::string unknown, unit_unknown = "return ";
  emit(unknown, unknown_tmpl, {object_names});
  emit(unit_unknown, unknown_tmpl, {unit_names});
  NamedForm form{"DeJsonState", "DeJsonErr", "strbuf", "", "", "", "", "", ""};
  emit(out, "match __s.tok {", {});
  if (!object_arms.empty()) {
    emit(out,
         "$::DeJsonTok::CurlyOpen => {"
         "__s.variant_key(__i)?;"
         "let __r = ",
         {v.krate});
    chunked_match(out, v, form, object_arms, unknown, true);
    out += "?; __s.curly_close(__i)?; ::core::result::Result::Ok(__r) },";
  }
  // A variant marked `other` takes every name that no variant has.
  std::string unit_fallback = unit_unknown;
  for (const VariantView& variant : v.variants) {
    if (variant.other) unit_fallback = "Self::" + variant.name;
  }
  if (!unit_arms.empty()) {
    emit(out,
         "$::DeJsonTok::Str => { let _ = __s.string(__i)?;"
         "::core::result::Result::Ok(",
         {v.krate});
    chunked_match(out, v, form, unit_arms, unit_fallback);
    out += ") },";
  }
  out += "_ => ::core::result::Result::Err(__s.err_token(\"String or {\")), }";
}

// The reader of one variant's payload in a tagged or untagged enum: an
// expression that reads it from where the reader stands (the tagged object
// itself for the internal form, the content's value for the adjacent one, the
// whole value untagged) and builds the variant.
std::string repr_payload(const View& v, const VariantView& variant) {
  // A result, so that the match on the tag takes one `?` after it rather
  // than one in each arm (see chunked_match).
  std::string out;
  switch (variant.shape) {
    case VariantShape::Unit:
      emit(out, "::core::result::Result::Ok(Self::$)", {variant.name});
      break;
    case VariantShape::Tuple:
      if (v.repr == EnumRepr::Internal) {
        // A payload that writes no object was written under the variant's key.
        emit(out, "__s.spread_payload(__i, \"$\", \"$\").map(Self::$)",
             {v.tag, variant.key, variant.name});
      } else if (variant.arity == 1) {
        emit(out, "$::DeJson::de_json(__s, __i).map(Self::$)", {v.krate, variant.name});
      } else {
        tuple_payload(out, v, variant);
      }
      break;
    case VariantShape::Struct:
      out += "::core::result::Result::Ok({";
      // The tag is one more member of the object, to be passed over.
      de_json_named(out, v, "Self::" + variant.name, variant.fields,
                    v.repr == EnumRepr::Internal ? v.tag.c_str() : nullptr);
      out += "})";
      break;
  }
  return out;
}

// Internally and adjacently tagged: the runtime finds the tag's value,
// wherever it stands in the object, and leaves it in the string buffer; the
// variant it names reads its payload. Untagged: each variant is tried in
// turn on the same text.
void repr_body(std::string& out, const View& v) {
  if (v.variants.empty()) {
    // Nothing to tell apart: any value is an error, as for any empty enum.
    enum_body(out, v);
    return;
  }
  std::string expected;
  for (const VariantView& variant : v.variants) emit(expected, "\"$\",", {variant.key});
  if (v.repr == EnumRepr::Untagged) {
    emit(out, "__s.untagged(__i, \"$\", &[", {v.name});
    for (const VariantView& variant : v.variants) {
      // The token the variant's value must start with, where its shape says
      // it: the others are not tried on it.
      const char* start = variant.shape == VariantShape::Unit     ? "Null"
                          : variant.shape == VariantShape::Struct ? "CurlyOpen"
                          : variant.arity != 1                    ? "BlockOpen"
                                                                  : nullptr;
      if (start) {
        emit(out, "(::core::option::Option::Some($::DeJsonTok::$),", {v.krate, start});
      } else {
        out += "(::core::option::Option::None,";
      }
      out += "|__s, __i| ";
      if (variant.shape == VariantShape::Unit)
        emit(out, "{ <() as $::DeJson>::de_json(__s, __i)?;", {v.krate});
      out += repr_payload(v, variant);
      if (variant.shape == VariantShape::Unit) out += '}';
      out += "),";
    }
    out += "])";
    return;
  }
  bool adjacent = v.repr == EnumRepr::Adjacent;
  if (adjacent) {
    emit(out, "let __c = __s.adjacent_open(__i, \"$\", \"$\", $, \"adjacently tagged enum $\")?;",
         {v.tag, v.content, v.deny_unknown ? "true" : "false", v.name});
  } else {
    emit(out, "__s.find_tag(__i, \"$\", \"internally tagged enum $\")?;", {v.tag, v.name});
  }
  out += "let __r = match ::core::convert::AsRef::<str>::as_ref(&__s.strbuf) {";
  std::string fallback;
  emit(fallback, "_ => ::core::result::Result::Err(__s.err_unknown_variant(&__s.strbuf, &[$])),",
       {expected});
  for (const VariantView& variant : v.variants) {
    key_pattern(out, variant.key, variant.aliases);
    out += " => {";
    if (variant.shape == VariantShape::Unit) {
      // A unit variant's object holds nothing more it needs.
      out += adjacent ? "__s.unit_content(__i, __c)?;" : "__s.whole_field(__i)?;";
    } else if (adjacent) {
      emit(out, "__s.content(__i, __c, \"$\")?;", {v.content});
    }
    out += repr_payload(v, variant);
    out += '}';
    // A variant marked `other` takes every tag that no variant has.
    if (variant.other) {
      fallback.clear();
      emit(fallback, "_ => { $ ::core::result::Result::Ok(Self::$) }",
           {adjacent ? "__s.unit_content(__i, __c)?;" : "__s.whole_field(__i)?;", variant.name});
    }
  }
  out += fallback;
  out += "}?;";
  if (adjacent) {
    emit(out, "__s.adjacent_close(__i, \"$\", \"$\", $)?;",
         {v.tag, v.content, v.deny_unknown ? "true" : "false"});
  }
  out += "::core::result::Result::Ok(__r)";
}

// The counterpart of the writer's map-key impl.
void key_impl(std::string& out, const View& v) {
  std::string where = v.bounds.where_clause;
  if (!v.key_where.empty()) {
    if (where.empty()) where = "where ";
    emit(where, "$: $::json::DeJsonKey,", {v.key_where, v.krate});
  }
  emit(out,
       "#[allow(deprecated)] impl$ $::json::DeJsonKey for $$ $ {"
       "fn de_key(__s: &$::DeJsonState) -> ::core::result::Result<Self, $::DeJsonErr> {",
       {v.bounds.bounded, v.krate, v.name, v.bounds.args, where, v.krate, v.krate});
  if (v.key == View::Key::Newtype) {
    emit(out, "::core::result::Result::Ok(Self($::json::DeJsonKey::de_key(__s)?))", {v.krate});
  } else if (v.variants.empty()) {
    out += "::core::result::Result::Err(__s.err_enum(&__s.strbuf))";
  } else {
    out += "::core::result::Result::Ok(match ::core::convert::AsRef::<str>::as_ref(&__s.strbuf) {";
    for (const VariantView& variant : v.variants) {
      emit(out, "\"$\" => Self::$,", {variant.key, variant.name});
    }
    out += "_ => return ::core::result::Result::Err(__s.err_enum(&__s.strbuf)) })";
  }
  out += "}}";
}

// A field's value in the constructor, from its slot, and the check that
// settles it first when it has no missing value of its own. A slot that is
// surely full then is taken by a call, in place of a match: a tenth less to
// check per field. Otherwise the match has a proxy's conversion, a missing
// value, or (with flattened fields) the missing field's error in field
// order.
void field_init(std::string& inits, std::string& checks, const View& v, const FieldView& f,
                bool flat) {
  if (!f.proxy && !f.missing && !flat) {
    emit(inits, "$::__private::take($),", {v.krate, f.slot});
    settle_missing(checks, f, static_cast<bool>(f.with));
    return;
  }
  emit(inits, "match $ { ::core::option::Option::Some(__t) => ", {f.slot});
  if (f.proxy) {
    emit(inits,
         f.option ? "__t.map(|__p| ::core::convert::From::<&$>::from(&__p))"
                  : "::core::convert::From::<&$>::from(&__t)",
         {*f.proxy});
  } else {
    inits += "__t";
  }
  inits += ", _ => ";
  if (f.missing) {
    missing_value(inits, f);
  } else if (flat) {
    // Flattened fields are read in the constructor, in field order, so a
    // missing field is reported there too, in the order serde reports it.
    if (f.proxy || f.with) {
      emit(inits, "return ::core::result::Result::Err(__s.err_nf(\"$\"))", {f.name});
    } else {
      // The field's type says what a missing value is: an option under
      // any name is None. (A generic call here, in place of the match,
      // made the compiler's work grow with the square of the field count.)
      emit(inits, "$::DeJson::de_json_missing(__s, \"$\")?", {v.krate, f.name});
    }
  } else {
    // Settled first: this cuts the optimised reader by a third against a
    // clean-up per field.
    settle_missing(checks, f, f.proxy || f.with);
    inits += "loop {}";
  }
  inits += " },";
}

// The pieces of a field that is not flattened; `flat`: some other is.
void field_pieces(NamedPieces& p, const View& v, const FieldView& f, bool flat) {
  emit(p.inits, "$: ", {f.member});
  if (f.skip) {
    missing_value(p.inits, f);
    p.inits += ',';
    return;
  }
  field_init(p.inits, p.checks, v, f, flat);
  // The member's call carries the field type's span (the proxy's, for a
  // proxied one) for errors about the trait.
  slot_and_arm(p, f, f.proxy ? f.proxy_token : f.ty_token);
}

void unflat_pieces(NamedPieces& p, const View& v, const FieldView& f) {
  field_pieces(p, v, f, false);
}

}  // namespace de_json_gen

void de_json_named(std::string& out, const View& v, const std::string& ctor,
                   const Vec<FieldView>& fields, const char* passed) {
  // Flattened fields: whether there are any (known before the first field,
  // whose missing value depends on it), the structs (read again from the
  // object's text, from `__mark`), the first map (which collects the
  // members no one claims), and whether an option needs `__end` to return
  // to when it reads as None.
  bool flat = false;
  for (const FieldView& f : fields) flat = flat || (f.flatten && !f.skip);
  NamedPieces pieces;
  std::string& lets = pieces.lets;
  std::string& arms = pieces.arms;
  std::string& inits = pieces.inits;
  std::string& checks = pieces.checks;
  std::string claims;
  const FieldView* map = nullptr;
  bool flat_option = false;
  for (const FieldView& f : fields) {
    if (f.skip || !f.flatten) {
      de_json_gen::field_pieces(pieces, v, f, flat);
      continue;
    }
    emit(inits, "$: ", {f.member});
    if (f.flatten_map) {
      if (!map) {
        map = &f;
        emit(lets, "let mut $: $ = $::json::DeJsonFlatMap::flat_new();",
             {f.slot, f.slot_type, v.krate});
      } else {
        emit(lets, "let $: $ = $::json::DeJsonFlatMap::flat_new();",
             {f.slot, f.slot_type, v.krate});
      }
      emit(inits, "$,", {f.slot});
      continue;
    }
    if (!claims.empty()) claims += " || ";
    emit(claims, "<$ as $::DeJson>::de_json_claims(__k)", {f.slot_type, v.krate});
    flat_option = flat_option || f.option;
    emit_at(inits, f.ty_token,
            f.option ? "__s.flat_option(__i, &__mark, &__end)" : "__s.flat(__i, &__mark)?", {});
    inits += ',';
  }
  // A key that names no field is skipped with its value, whatever fields
  // the container has, unless the container denies unknown fields. With
  // flattened fields, a key a flattened struct reads is no stranger, and
  // one no one reads goes to the map.
  const char* const skip = "__s.skip_member(__i)";
  std::string skip_value = skip;
  if (map) {
    skip_value.clear();
    emit(skip_value, "$::json::DeJsonFlatMap::flat_entry(&mut $, __s, __i)", {v.krate, map->slot});
  } else if (v.deny_unknown && flat) {
    // serde's words when flattened fields have taken theirs.
    skip_value = "::core::result::Result::Err(__s.err_unknown_flat(&__s.strbuf))";
  } else if (v.deny_unknown) {
    std::string expected;
    for (const FieldView& f : fields) {
      if (f.skip) continue;
      // Aliases too, each after its key, as serde lists them.
      emit(expected, "\"$\",", {f.key});
      for (const std::string& a : f.aliases) emit(expected, "\"$\",", {a});
    }
    skip_value.clear();
    emit(skip_value, "::core::result::Result::Err(__s.err_unknown_field(&__s.strbuf, &[$]))",
         {expected});
  }
  if (!claims.empty() && (map || v.deny_unknown)) {
    std::string guarded;
    emit(guarded, "{ let __k: &str = &__s.strbuf; if $ { $ } else { $ } }",
         {claims, skip, skip_value});
    skip_value = guarded;
  }
  std::string passed_arm;
  if (passed && v.deny_unknown) {
    emit(passed_arm, "\"$\" => __s.skip_member(__i),", {passed});
  }
  if (!flat && chunked(fields)) {
    NamedForm form{"DeJsonState",
                   "DeJsonErr",
                   "strbuf",
                   "__s.curly_open(__i)?;",
                   "next_str",
                   skip_value,
                   "__s.eat_comma_curly(__i)?;",
                   "__s.curly_close(__i)?;",
                   passed_arm};
    chunked_named(out, v, form, fields, ctor, de_json_gen::unflat_pieces);
    return;
  }
  arms += passed_arm;
  out += lets;
  if (flat) out += "let __mark = __s.mark(__i);";
  out += "__s.curly_open(__i)?; while let ::core::option::Option::Some(_) = __s.next_str() {";
  if (arms.empty()) {
    emit(out, "$?;", {skip_value});
  } else {
    emit(out, "match ::core::convert::AsRef::<str>::as_ref(&__s.strbuf) { $ _ => $ }?;",
         {arms, skip_value});
  }
  out += "__s.eat_comma_curly(__i)? } __s.curly_close(__i)?;";
  if (flat_option) out += "let __end = __s.mark(__i);";
  close_settled(checks);
  emit(out, "$ $ { $ }", {checks, ctor, inits});
}

namespace de_json_gen {

// The keys a derived named struct reads, for the readers of structs that
// flatten it: its own, and those of what it flattens; a struct that
// flattens a map reads every key.
void de_json_claims(std::string& out, const View& v) {
  std::string keys, inner;
  bool all = false;
  // In pieces of one `matches!` each where the reader is: one pattern of
  // all the keys costs the match checks the square of their count.
  std::size_t in_piece = 0;
  for (const FieldView& f : v.fields) {
    if (f.skip) continue;
    if (f.flatten) {
      all = all || f.flatten_map;
      emit(inner, " || <$ as $::DeJson>::de_json_claims(__k)", {f.slot_type, v.krate});
      continue;
    }
    if (chunked(v.fields) && in_piece == kChunk) {
      keys += ") || ::core::matches!(__k, ";
      in_piece = 0;
    } else if (!keys.empty()) {
      keys += " | ";
    }
    key_pattern(keys, f.key, f.aliases);
    ++in_piece;
  }
  out += "#[inline] fn de_json_claims(__k: &str) -> bool {";
  if (all) {
    out += "let _ = __k; true";
  } else if (keys.empty() && inner.empty()) {
    out += "let _ = __k; false";
  } else {
    emit(out, "$$",
         {keys.empty() ? std::string("false") : "::core::matches!(__k, " + keys + ")", inner});
  }
  out += '}';
}

}  // namespace de_json_gen

void gen_de_json(std::string& out, const View& v) {
  impl_open(out, v);
  if (v.proxy) {
    // The proxy is read on the shared state: the state already holds the
    // value's first token.
    de_json_gen::signature(out, v);
    emit(out,
         "let __proxy: $ = $::DeJson::de_json(__s, __i)?;"
         "::core::result::Result::Ok(::core::convert::Into::into(&__proxy))",
         {*v.proxy, v.krate});
  } else if (v.from) {
    de_json_gen::signature(out, v);
    from_body(out, v, "DeJson::de_json(__s, __i)",
              "$::DeJsonState::de_try_from::<$, Self>(__s, __i)");
  } else if (v.transparent && v.named) {
    de_json_gen::signature(out, v);
    emit(out, "::core::result::Result::Ok(Self { $: $::DeJson::de_json(__s, __i)? })",
         {v.fields[0].member, v.krate});
  } else if (v.kind == Data::Kind::Struct && v.named) {
    de_json_gen::signature(out, v);
    out += "::core::result::Result::Ok({";
    de_json_named(out, v, v.name, v.fields);
    out += "})}";
    de_json_gen::de_json_claims(out, v);
    out += '}';
    if (v.key != View::Key::None) de_json_gen::key_impl(out, v);
    return;
  } else if (v.kind == Data::Kind::Struct) {
    de_json_gen::signature(out, v);
    de_json_gen::tuple_body(out, v);
  } else {
    de_json_gen::signature(out, v);
    if (v.repr == EnumRepr::External) {
      de_json_gen::enum_body(out, v);
    } else {
      de_json_gen::repr_body(out, v);
    }
  }
  out += "}}";
  if (v.key != View::Key::None) de_json_gen::key_impl(out, v);
}

}  // namespace twk
