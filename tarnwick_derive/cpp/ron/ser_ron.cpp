// SerRon: a named struct as `(key: value, ...)` through the writer's
// structure calls, a tuple struct as `(a, b)`, an enum as its variant's name
// followed by what the variant holds.
#include <string>

#include "ron/ron.h"
#include "shared/emit.h"

namespace twk {
namespace ser_ron_gen {

// A key as RON spells it: bare when it is an identifier, else raw
// (`r#a-b`), decided here once rather than for every value written.
std::string spelled(const std::string& key) {
  bool plain = !key.empty() && !(key[0] >= '0' && key[0] <= '9');
  for (char c : key) plain = plain && ident_char(c);
  return plain ? key : "r#" + key;
}

// One `key: value` line of a structure, `place` a reference to the field.
// An option that omits None is written only when it holds a value: in a
// struct only the value inside, in a variant (`whole`) as `Some(..)`; an
// option of an option always as `Some(..)`, or `Some(None)` would read back
// as None.
void entry(std::string& out, const FieldView& f, const std::string& place, bool whole) {
  if (f.skip) return;
  std::string key = spelled(f.key);
  if (f.skip_if) emit(out, "if !$($) {", {*f.skip_if, place});
  if (f.omits_none) {
    emit(out, "if let ::core::option::Option::Some(__t) = $ {", {place});
  }
  // One runtime call per entry; it takes the field type's span, so that
  // errors about the trait are shown there.
  if (f.with) {
    emit(out, "__s.key(__d + 1, \"$\");", {key});
    emit_at(out, f.with_token, "$($, __d + 1, __s);", {*f.with, place});
    out += "__s.conl();";
  } else {
    // The key comes with its `: `, which then takes no push of its own.
    emit_at(out, f.ty_token, "__s.entry(__d, \"$: \", $);",
            {key, f.omits_none && !whole && !f.nested_option ? "__t" : place});
  }
  if (f.omits_none) out += '}';
  if (f.skip_if) out += '}';
}

// The elements of a tuple, each at depth d, separated by ", ".
void elements(std::string& out, const View& v, const Vec<std::string>& places) {
  for (std::size_t n = 0; n < places.size(); ++n) {
    if (n) out += "__s.out.push_str(\", \");";
    emit(out, "$::SerRon::ser_ron($, __d, __s);", {v.krate, places[n]});
  }
}

// Fields are bound under private names, so no field name can shadow a
// parameter; each is written under its key, as the struct writer does, so
// that the reader finds it under the same key.
void arm(std::string& out, const View& v, const VariantView& variant) {
  switch (variant.shape) {
    case VariantShape::Unit:
      emit(out, "Self::$ => __s.out.push_str(\"$\"),", {variant.name, variant.key});
      return;
    case VariantShape::Tuple: {
      if (variant.arity == 1) {
        // One runtime call, as for a struct's entry.
        emit(out, "Self::$(__f0) => __s.newtype_variant(__d, \"$\", __f0),",
             {variant.name, variant.key});
        return;
      }
      Vec<std::string> places;
      std::string bindings;
      for (std::size_t n = 0; n < variant.arity; ++n) {
        places.push_back("__f" + std::to_string(n));
        emit(bindings, "$,", {places.back()});
      }
      emit(out, "Self::$($) => { __s.out.push_str(\"$\"); __s.out.push('(');",
           {variant.name, bindings, variant.key});
      elements(out, v, places);
      out += "__s.out.push(')'); }";
      return;
    }
    case VariantShape::Struct: {
      std::string names, inner;
      for (const FieldView& f : variant.fields) {
        if (f.skip) continue;
        emit(names, "$: $, ", {f.member, f.binding});
        entry(inner, f, f.binding, true);
      }
      if (variant.fields_skipped) names += "..";
      emit(out, "Self::$ { $ } => { __s.out.push_str(\"$\"); __s.st_pre(); $ __s.st_post(__d); }",
           {variant.name, names, variant.key, inner});
      return;
    }
  }
}

}  // namespace ser_ron_gen

void gen_ser_ron(std::string& out, const View& v) {
  impl_open(out, v);
  emit(out, "fn ser_ron(&self, __d: usize, __s: &mut $::SerRonState) {", {v.krate});
  if (v.proxy) {
    emit(out,
         "let __proxy: $ = ::core::convert::Into::into(self);"
         "$::SerRon::ser_ron(&__proxy, __d, __s);",
         {*v.proxy, v.krate});
  } else if (v.transparent) {
    emit(out, "$::SerRon::ser_ron(&self.$, __d, __s);", {v.krate, v.fields[0].member});
  } else if (v.into) {
    into_body(out, v, "SerRon::ser_ron(&__into, __d, __s)");
  } else if (v.kind == Data::Kind::Struct && v.named) {
    out += "__s.st_pre();";
    for (const FieldView& f : v.fields) ser_ron_gen::entry(out, f, "&self." + f.member, false);
    out += "__s.st_post(__d);";
  } else if (v.kind == Data::Kind::Struct) {
    Vec<std::string> places;
    for (const FieldView& f : v.fields) places.push_back("&self." + f.member);
    out += "__s.out.push('(');";
    ser_ron_gen::elements(out, v, places);
    out += "__s.out.push(')');";
  } else {
    match_self(out, v, ser_ron_gen::arm);
  }
  out += "}}";
}

}  // namespace twk
