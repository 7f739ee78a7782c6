// SerRon: a named struct as `(key: value, ...)` through the writer's
// structure calls, a tuple struct as `(a, b)`, an enum as its variant's name
// followed by what the variant holds.
#include <string>

#include "ron/ron.h"
#include "shared/emit.h"

namespace twk {
namespace ser_ron_gen {

// One `key: value` line of a structure. An option that omits None is
// written only when it holds a value; `option_whole` writes that option as
// it is (`Some(x)`), else only the value inside.
void entry(std::string& out, const FieldView& f, const std::string& value, bool option_whole) {
  if (!f.omits_none) {
    emit(out, "s.field(d+1, \"$\");$.ser_ron(d+1, s);s.conl();", {f.key, value});
  } else if (option_whole) {
    emit(out, "if $.is_some() {s.field(d+1, \"$\");$.ser_ron(d+1, s);s.conl();}",
         {value, f.key, value});
  } else {
    emit(out, "if let Some(t) = &$ {s.field(d+1, \"$\");t.ser_ron(d+1, s);s.conl();};",
         {value, f.key});
  }
}

// The elements of a tuple, each at depth d, separated by ", ".
void elements(std::string& out, const char* prefix, std::size_t count) {
  for (std::size_t n = 0; n < count; ++n) {
    emit(out, "$$.ser_ron(d, s);", {prefix, std::to_string(n)});
    if (n + 1 != count) out += "s.out.push_str(\", \");";
  }
}

void tuple_arm(std::string& out, const VariantView& v) {
  std::string bindings;
  for (std::size_t n = 0; n < v.arity; ++n) {
    if (n) bindings += ',';
    emit(bindings, "f$", {std::to_string(n)});
  }
  emit(out, "Self::$ ($) => { s.out.push_str(\"$\"); s.out.push('(');", {v.name, bindings, v.key});
  elements(out, "f", v.arity);
  out += "s.out.push(')'); }";
}

// Fields are bound under private names, so no field name can shadow `s` or
// `d`; each is written under its key, as the struct writer does, so that
// the reader finds it under the same key.
void struct_arm(std::string& out, const VariantView& v) {
  std::string names, inner;
  for (const FieldView& f : v.fields) {
    if (!names.empty()) names += ',';
    emit(names, "$: $", {f.member, f.binding});
    entry(inner, f, f.binding, true);
  }
  emit(out, "Self::$ { $ } => { s.out.push_str(\"$\"); s.st_pre(); $ s.st_post(d); }",
       {v.name, names, v.key, inner});
}

void arm(std::string& out, const VariantView& v) {
  switch (v.shape) {
    case VariantShape::Unit: emit(out, "Self::$ => s.out.push_str(\"$\"),", {v.name, v.key}); break;
    case VariantShape::Tuple: tuple_arm(out, v); break;
    case VariantShape::Struct: struct_arm(out, v); break;
  }
}

}  // namespace ser_ron_gen

void gen_ser_ron(std::string& out, const View& v) {
  impl_open(out, v);
  out += "fn ser_ron(&self, d: usize, s: &mut tarnwick::SerRonState) {";
  if (v.proxy) {
    emit(out, "let proxy: $ = self.into(); proxy.ser_ron(d, s);", {*v.proxy});
  } else if (v.kind == Data::Kind::Struct && v.named) {
    out += "s.st_pre();";
    for (const FieldView& f : v.fields) ser_ron_gen::entry(out, f, "self." + f.member, false);
    out += "s.st_post(d);";
  } else if (v.kind == Data::Kind::Struct) {
    out += "s.out.push('(');";
    ser_ron_gen::elements(out, "self.", v.fields.size());
    out += "s.out.push(')');";
  } else {
    match_self(out, v, ser_ron_gen::arm);
  }
  out += "}}";
}

}  // namespace twk
