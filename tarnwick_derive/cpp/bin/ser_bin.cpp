// SerBin: every field in declaration order; an enum as its u16 tag, the
// variant's position, followed by the variant's fields.
#include <string>

#include "bin/bin.h"
#include "shared/emit.h"

namespace twk {
namespace ser_bin_gen {

// Appends the Rust source of a SerBin impl to `out`. gen_ser_bin opens the impl and picks one
// body: the container's proxy first, then `into`, then a struct's fields one by one, else a match
// whose arms bind the payload and write the tag before it. The order of emission is the byte order
// de_bin.cpp reads back, so the two must change together.
void field(std::string& out, const View& v, const FieldView& f) {
  if (f.skip) return;
  if (f.with) {
    emit_at(out, f.with_token, "$(&self.$, __s);", {*f.with, f.member});
    return;
  }
  if (f.proxy) {
    emit_at(out, f.proxy_token,
            "{ let __proxy: $ = ::core::convert::Into::into(&self.$);"
            "$::SerBin::ser_bin(&__proxy, __s); }",
            {*f.proxy, f.member, v.krate});
  } else {
    emit_at(out, f.ty_token, "$::SerBin::ser_bin(&self.$, __s);", {v.krate, f.member});
  }
}

// The tag, then each binding in turn.
void writes(std::string& out, const View& v, const VariantView& variant,
            const Vec<std::string>& bindings) {
  // The suffix fixes the tag's width: tag 3 becomes `&3u16`, two bytes narrower than a default
  // integer.
  emit(out, "$::SerBin::ser_bin(&$u16, __s);", {v.krate, std::to_string(variant.tag)});
  for (const std::string& b : bindings) emit(out, "$::SerBin::ser_bin($, __s);", {v.krate, b});
}

}  // namespace ser_bin_gen

void gen_ser_bin(std::string& out, const View& v) {
  impl_open(out, v);
  emit(out, "fn ser_bin(&self, __s: &mut $::__private::Vec<u8>) {", {v.krate});
  if (v.proxy) {
    emit(out,
         "let __proxy: $ = ::core::convert::Into::into(self); $::SerBin::ser_bin(&__proxy, __s);",
         {*v.proxy, v.krate});
  } else if (v.into) {
    into_body(out, v, "SerBin::ser_bin(&__into, __s)");
  } else if (v.kind == Data::Kind::Struct) {
    for (const FieldView& f : v.fields) ser_bin_gen::field(out, v, f);
  } else {
    match_self(out, v, [](std::string& arms, const View& view, const VariantView& variant) {
      Vec<std::string> bindings;
      std::string pattern;
      switch (variant.shape) {
        case VariantShape::Unit: emit(arms, "Self::$ => {", {variant.name}); break;
        case VariantShape::Tuple:
          // Arity 2 yields the pattern `__f0, __f1, `, and the same names are written in that
          // order.
          for (std::size_t n = 0; n < variant.arity; ++n) {
            bindings.push_back("__f" + std::to_string(n));
            emit(pattern, "$, ", {bindings.back()});
          }
          emit(arms, "Self::$($) => {", {variant.name, pattern});
          break;
        case VariantShape::Struct:
          for (const FieldView& f : variant.fields) {
            if (f.skip) continue;
            // A variant's field is written by its own type; `with` and `proxy` are not consulted,
            // and the reader matches that.
            bindings.push_back(f.binding);
            emit(pattern, "$: $, ", {f.member, f.binding});
          }
          // Rust rejects a struct pattern that leaves out a field without `..`.
          if (variant.fields_skipped) pattern += "..";
          emit(arms, "Self::$ { $ } => {", {variant.name, pattern});
          break;
      }
      ser_bin_gen::writes(arms, view, variant, bindings);
      arms += '}';
    });
  }
  out += "}}";
}

}  // namespace twk
