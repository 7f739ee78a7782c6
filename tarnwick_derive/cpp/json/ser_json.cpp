// SerJson: a named struct as an object, a tuple struct as an array (or its
// one field when transparent), an enum as its key, or a one-member object
// keyed by the variant.
#include <cstdint>
#include <string>

#include "json/json.h"
#include "shared/emit.h"

namespace twk {
namespace ser_json_gen {

// How a member is separated from those before it: by nothing (none can
// precede it), by a comma (one surely does), or by a comma when the flag
// says a member was written (only absent options and skipped fields came
// before it).
enum class Sep { None, Comma, Check };

// A key written as it is spelled in the literal: no escape in the source
// (so none in the text either) and no control character, which JSON escapes.
bool plain_key(const std::string& key) {
  for (unsigned char c : key) {
    if (c == '\\' || c == '"' || c < 0x20) return false;
  }
  return true;
}

// One member of an object, `value` a reference: its separator, the key and
// the value; `set_flag` when a later member asks the flag.
void member(std::string& out, const View& v, const FieldView& f, const std::string& value, Sep sep,
            bool set_flag) {
  // The key is spelled out here, not found by a runtime call: through one,
  // writing citm and twitter ran 36% more instructions. The value's call
  // takes the field type's span, so that errors about the trait are shown
  // there.
  if (sep == Sep::Check) out += "if __first { __s.conl(); }";
  if (set_flag) out += "__first = true;";
  const std::uint32_t at = f.proxy ? f.proxy_token : f.ty_token;
  if (plain_key(f.key)) {
    // The separator and the quoted key as one piece of text: one copy, and
    // one capacity check in every user's crate, instead of four. Written
    // with the value by one call, unless a function writes the value.
    const char* const sep_text = sep == Sep::Comma ? "," : "";
    if (!f.with) {
      emit_at(out, at, "__s.member(__d1, \"$\\\"$\\\":\", $);", {sep_text, f.key, value});
      return;
    }
    emit(out, "__s.key(__d1, \"$\\\"$\\\":\");", {sep_text, f.key});
  } else {
    if (sep == Sep::Comma) out += "__s.conl();";
    emit(out, "__s.field(__d1, \"$\");", {f.key});
  }
  if (f.with) {
    emit_at(out, f.with_token, "$($, __d1, __s);", {*f.with, value});
    return;
  }
  emit_at(out, at, "$::SerJson::ser_json($, __d1, __s);", {v.krate, value});
}

// The members of named fields; `bound` when each field is bound by a
// pattern. `after` says whether members are written before them (an
// internal tag). Which separator each member needs is known here for all
// but those after absent options and skipped fields: only they keep a
// flag, so the common struct writes its commas without a branch.
void members(std::string& out, const View& v, const Vec<FieldView>& fields, bool bound,
             bool after = false) {
  bool flatten = false;
  for (const FieldView& f : fields) flatten = flatten || (!f.skip && f.flatten);
  // The flag exists when a flattened field spreads into it, or when some
  // member's separator depends on what came before.
  bool flag = flatten;
  {
    bool certain = after, maybe = false;
    for (const FieldView& f : fields) {
      if (f.skip) continue;
      if (!certain && maybe) flag = true;
      (f.omits_none || f.skip_if ? maybe : certain) = true;
    }
  }
  if (flag) emit(out, "let mut __first = $;", {after ? "true" : "false"});
  // The members' depth, added once: each `__d + 1` is an operator the
  // compiler resolves again, a tenth of checking a writer.
  bool keyed = false;
  for (const FieldView& f : fields) keyed = keyed || (!f.skip && !f.flatten);
  if (keyed) out += "let __d1 = __d + 1;";
  bool certain = after, maybe = false;
  for (const FieldView& f : fields) {
    if (f.skip) continue;
    Sep sep = flatten ? Sep::Check : certain ? Sep::Comma : maybe ? Sep::Check : Sep::None;
    bool conditional = f.omits_none || f.skip_if;
    // Only a member that may be absent, before any surely written, tells
    // later members anything through the flag.
    bool set_flag = flag && (flatten || (!certain && conditional));
    // A bound field is already a reference, and a proxy converts from a
    // reference to the field's own type.
    std::string place = bound ? (f.proxy ? "(*" + f.binding + ")" : f.binding) : "self." + f.member;
    std::string value = ser_json_value(place, f);
    // serde's skip_serializing_if: the predicate takes a reference.
    if (f.skip_if) emit(out, "if !$($) {", {*f.skip_if, bound ? f.binding : "&self." + f.member});
    if (f.flatten) {
      // Its members join this object's; a value that is no object stays
      // whole under the field's key.
      emit(out, "__s.spread(__d, &mut __first, \"$\", |__s| ", {f.key});
      emit_at(out, f.ty_token, "$::SerJson::ser_json($, __d, __s)",
              {v.krate, bound ? value : "&" + value});
      out += ");";
    } else if (f.omits_none) {
      emit(out, "if let ::core::option::Option::Some(__t) = &$ {", {value});
      member(out, v, f, "__t", sep, set_flag);
      out += '}';
    } else {
      member(out, v, f, bound && !f.proxy ? value : "&" + value, sep, set_flag);
    }
    if (f.skip_if) out += '}';
    (conditional || f.flatten ? maybe : certain) = true;
  }
}

// The pattern of a variant's arm: `Self::V`, `Self::V(__f0, )`, or
// `Self::V { a: __f_a, .. }` over the fields it writes.
std::string pattern(const VariantView& variant) {
  std::string out = "Self::" + variant.name;
  if (variant.shape == VariantShape::Tuple) {
    emit(out, "($)", {element_bindings(variant.arity)});
  } else if (variant.shape == VariantShape::Struct) {
    out += " { ";
    for (const FieldView& f : variant.fields) {
      if (!f.skip) emit(out, "$: $, ", {f.member, f.binding});
    }
    if (variant.fields_skipped) out += "..";
    out += '}';
  }
  return out;
}

// A tuple variant's elements as an array whose own depth is `__d`.
void tuple_payload(std::string& out, const View& v, std::size_t arity) {
  if (arity == 0) {
    out += "__s.out.push_str(\"[]\");";
    return;
  }
  out += "let __d1 = __d + 1; __s.out.push('[');";
  for (std::size_t n = 0; n < arity; ++n) {
    std::string i = std::to_string(n);
    emit(out, "__s.tuple_item(__d, $, false); $::SerJson::ser_json(__f$, __d1, __s);",
         {i, v.krate, i});
  }
  out += "__s.tuple_close(__d);";
}

// A variant of a tagged or untagged enum, as serde writes it: the tag
// first, then the payload's members (internal) or the payload under the
// content key (adjacent); untagged, the payload alone, a unit `null`.
void repr_arm(std::string& out, const View& v, const VariantView& variant) {
  out += pattern(variant);
  out += " => {";
  bool untagged = v.repr == EnumRepr::Untagged;
  bool internal = v.repr == EnumRepr::Internal;
  if (!untagged) {
    emit(out, "__s.st_pre(); __s.field(__d + 1, \"$\"); __s.label(\"$\");", {v.tag, variant.key});
  }
  if (variant.shape == VariantShape::Unit) {
    if (untagged) out += "__s.out.push_str(\"null\");";
  } else if (internal && variant.shape == VariantShape::Tuple) {
    // A payload that writes no object stays whole, under the variant's key.
    emit(out,
         "let mut __first = true; __s.spread(__d, &mut __first, \"$\","
         "|__s| $::SerJson::ser_json(__f0, __d, __s));",
         {variant.key, v.krate});
  } else if (internal) {
    members(out, v, variant.fields, true, true);
  } else {
    // The payload's own depth: the enum's, or one deeper under the content key.
    if (untagged) {
      out += '{';
    } else {
      emit(out, "__s.conl(); __s.field(__d + 1, \"$\"); { let __d = __d + 1;", {v.content});
    }
    if (variant.shape == VariantShape::Struct) {
      out += "__s.st_pre();";
      members(out, v, variant.fields, true);
      out += "__s.st_post(__d);";
    } else if (variant.arity == 1) {
      emit(out, "$::SerJson::ser_json(__f0, __d, __s);", {v.krate});
    } else {
      tuple_payload(out, v, variant.arity);
    }
    out += '}';
  }
  if (!untagged) out += "__s.st_post(__d);";
  out += '}';
}

void arm(std::string& out, const View& v, const VariantView& variant) {
  if (v.repr != EnumRepr::External) {
    repr_arm(out, v, variant);
    return;
  }
  switch (variant.shape) {
    case VariantShape::Unit:
      emit(out, "Self::$ => __s.label(\"$\"),", {variant.name, variant.key});
      return;
    case VariantShape::Tuple: {
      // The payload is one level deeper than the wrapper: bare (serde's
      // newtype form), or the elements of an array.
      if (variant.arity == 1 && !v.bare_newtype) {
        // One runtime call for the wrapper, the array and the value.
        emit(out, "$ => __s.newtype_variant(__d, \"$\", __f0),", {pattern(variant), variant.key});
        return;
      }
      std::string inner;
      if (variant.arity == 1 && v.bare_newtype) {
        emit(inner, "$::SerJson::ser_json(__f0, __d, __s);", {v.krate});
      } else {
        tuple_payload(inner, v, variant.arity);
      }
      emit(out,
           "$ => { __s.variant_open(__d, \"$\"); { let __d = __d + 1; $ }"
           "__s.variant_close(__d); }",
           {pattern(variant), variant.key, inner});
      return;
    }
    case VariantShape::Struct: {
      // The fields are keyed and skipped as a named struct's are, so that
      // the reader gets them back; the payload is one level deeper than the
      // wrapper.
      std::string inner;
      members(inner, v, variant.fields, true);
      emit(out,
           "$ => { __s.variant_open(__d, \"$\");"
           "{ let __d = __d + 1; __s.st_pre(); $ __s.st_post(__d); } __s.variant_close(__d); }",
           {pattern(variant), variant.key, inner});
      return;
    }
  }
}

void tuple_body(std::string& out, const View& v) {
  std::size_t m = v.fields.size();
  if (m == 0) {
    out += "__s.out.push_str(\"{}\");";
    return;
  }
  if (v.transparent) {
    emit(out, "$::SerJson::ser_json(&self.0, __d, __s);", {v.krate});
    return;
  }
  // Compact, `[1, 2]` with a blank, this format's own; pretty, serde_json's
  // layout of one element a line.
  out += "let __d1 = __d + 1; __s.out.push('[');";
  for (std::size_t n = 0; n < m; ++n) {
    emit(out, "__s.tuple_item(__d, $, true); $::SerJson::ser_json(&self.$, __d1, __s);",
         {std::to_string(n), v.krate, v.fields[n].member});
  }
  out += "__s.tuple_close(__d);";
}

// The map-key impl of a unit-only enum or a key newtype: keys are written
// as JSON strings.
void key_impl(std::string& out, const View& v) {
  std::string where = v.bounds.where_clause;
  if (!v.key_where.empty()) {
    if (where.empty()) where = "where ";
    emit(where, "$: $::json::SerJsonKey,", {v.key_where, v.krate});
  }
  emit(out,
       "#[allow(deprecated)] impl$ $::json::SerJsonKey for $$ $ {"
       "fn ser_key(&self, __out: &mut $::__private::String) {",
       {v.bounds.bounded, v.krate, v.name, v.bounds.args, where, v.krate});
  if (v.key == View::Key::Newtype) {
    emit(out, "$::json::SerJsonKey::ser_key(&self.0, __out);", {v.krate});
  } else {
    // The variant's name written as the enum writes it, through a writer
    // over the same buffer.
    emit(out,
         "let mut __s = $::SerJsonState::new(); __s.out = ::core::mem::take(__out);"
         "$::SerJson::ser_json(self, 0, &mut __s); *__out = __s.out;",
         {v.krate, v.krate});
  }
  out += "}}";
}

}  // namespace ser_json_gen

std::string ser_json_value(const std::string& expr, const FieldView& f) {
  if (!f.proxy) return expr;
  std::string out;
  if (f.option) {
    emit(out,
         "{ $.as_ref().map(|__f| { let __proxy: $ = ::core::convert::Into::into(__f); __proxy }) }",
         {expr, *f.proxy});
  } else {
    emit(out, "{ let __proxy: $ = ::core::convert::Into::into(&$); __proxy }", {*f.proxy, expr});
  }
  return out;
}

void gen_ser_json(std::string& out, const View& v) {
  impl_open(out, v);
  emit(out, "fn ser_json(&self, __d: usize, __s: &mut $::SerJsonState) {", {v.krate});
  if (v.proxy) {
    emit(out,
         "let __proxy: $ = ::core::convert::Into::into(self);"
         "$::SerJson::ser_json(&__proxy, __d, __s);",
         {*v.proxy, v.krate});
  } else if (v.into) {
    into_body(out, v, "SerJson::ser_json(&__into, __d, __s)");
  } else if (v.transparent) {
    emit(out, "$::SerJson::ser_json(&self.$, __d, __s);", {v.krate, v.fields[0].member});
  } else if (v.kind == Data::Kind::Struct && v.named) {
    out += "__s.st_pre();";
    ser_json_gen::members(out, v, v.fields, false);
    out += "__s.st_post(__d);";
  } else if (v.kind == Data::Kind::Struct) {
    ser_json_gen::tuple_body(out, v);
  } else {
    match_self(out, v, ser_json_gen::arm);
  }
  out += "}}";
  if (v.key != View::Key::None) ser_json_gen::key_impl(out, v);
}

}  // namespace twk
