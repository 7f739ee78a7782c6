// SerJson: a named struct as an object, a tuple struct as an array (or its
// one field when transparent), an enum as its key, or a one-member object
// keyed by the variant.
#include <string>

#include "json/json.h"
#include "shared/emit.h"

namespace twk {
namespace ser_json_gen {

// One member of an object: the separator unless it is the first written,
// then the key and the value. The flag keeps absent options and skipped
// fields from leaving a stray separator.
void member(std::string& out, const std::string& key, const std::string& value) {
  emit(out,
       "if first_field_was_serialized { s.conl(); };first_field_was_serialized = true;"
       "s.field(d+1,\"$\"); $.ser_json(d+1, s);",
       {key, value});
}

void tuple_arm(std::string& out, const VariantView& v) {
  std::string bindings, inner;
  for (std::size_t n = 0; n < v.arity; ++n) {
    std::string f = "f" + std::to_string(n);
    if (n) bindings += ',';
    bindings += f;
    emit(inner, "$.ser_json(d, s);", {f});
    if (n + 1 != v.arity) inner += "s.out.push(',');";
  }
  emit(out,
       "Self::$ ($) => { s.out.push('{'); s.label(\"$\"); s.out.push(':'); s.out.push('[');"
       "$ s.out.push(']'); s.out.push('}'); }",
       {v.name, bindings, v.key, inner});
}

// The fields are keyed and skipped as a named struct's are, so that the
// reader gets them back.
void struct_arm(std::string& out, const VariantView& v) {
  std::string names, inner = "let mut first_field_was_serialized = false;";
  for (const FieldView& f : v.fields) {
    if (f.skip) continue;
    if (!names.empty()) names += ',';
    emit(names, "$: $", {f.member, f.binding});
    // The binding is a reference; a proxy converts from a reference to the
    // field's own type.
    std::string value = ser_json_value(f.proxy ? "(*" + f.binding + ")" : f.binding, f);
    if (f.omits_none) {
      emit(inner, "if $.is_some(){", {f.binding});
      member(inner, f.key, value);
      inner += '}';
    } else {
      member(inner, f.key, value);
    }
  }
  if (v.fields_skipped) names += names.empty() ? ".." : ", ..";
  emit(out,
       "Self::$ { $ } => { s.out.push('{'); s.label(\"$\"); s.out.push(':'); s.st_pre();"
       "$ s.st_post(d); s.out.push('}'); }",
       {v.name, names, v.key, inner});
}

void named_body(std::string& out, const View& v) {
  out += "s.st_pre(); let mut first_field_was_serialized = false;";
  for (const FieldView& f : v.fields) {
    if (f.skip) continue;
    std::string value = ser_json_value("self." + f.member, f);
    if (f.omits_none) {
      emit(out,
           "if let Some(t) = &$ { if first_field_was_serialized { s.conl(); };"
           "first_field_was_serialized = true;s.field(d+1, \"$\");t.ser_json(d+1, s);};",
           {value, f.key});
    } else {
      member(out, f.key, value);
    }
  }
  out += "s.st_post(d);";
}

void tuple_body(std::string& out, const View& v) {
  std::size_t m = v.fields.size();
  if (m == 0) {
    out += "s.out.push('{');s.out.push('}');";
    return;
  }
  if (v.transparent) {
    out += "self.0.ser_json(d, s);";
    return;
  }
  out += "s.out.push('[');";
  for (std::size_t n = 0; n < m; ++n) {
    emit(out, "self.$.ser_json(d, s);", {v.fields[n].member});
    if (n + 1 != m) out += "s.out.push_str(\", \");";
  }
  out += "s.out.push(']');";
}

void arm(std::string& out, const VariantView& v) {
  switch (v.shape) {
    case VariantShape::Unit: emit(out, "Self::$ => s.label(\"$\"),", {v.name, v.key}); break;
    case VariantShape::Tuple: tuple_arm(out, v); break;
    case VariantShape::Struct: struct_arm(out, v); break;
  }
}

}  // namespace ser_json_gen

std::string ser_json_value(const std::string& expr, const FieldView& f) {
  if (!f.proxy) return expr;
  std::string out;
  if (f.option) {
    emit(out, "{$.as_ref().map(|f| {let proxy: $ = Into::into(f);proxy})}", {expr, *f.proxy});
  } else {
    emit(out, "{let proxy: $ = Into::into(&$);proxy}", {*f.proxy, expr});
  }
  return out;
}

void gen_ser_json(std::string& out, const View& v) {
  impl_open(out, v);
  out += "fn ser_json(&self, d: usize, s: &mut tarnwick::SerJsonState) {";
  if (v.proxy) {
    emit(out, "let proxy: $ = self.into(); proxy.ser_json(d, s);", {*v.proxy});
  } else if (v.kind == Data::Kind::Struct) {
    if (v.named) {
      ser_json_gen::named_body(out, v);
    } else {
      ser_json_gen::tuple_body(out, v);
    }
  } else {
    match_self(out, v, ser_json_gen::arm);
  }
  out += "}}";
}

}  // namespace twk
