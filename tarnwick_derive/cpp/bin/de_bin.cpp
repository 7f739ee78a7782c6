// DeBin: reads back exactly what SerBin writes, field by field in declaration
// order; an enum's u16 tag picks the variant.
#include <string>

#include "bin/bin.h"
#include "shared/emit.h"

namespace twk {
namespace de_bin_gen {

void field(std::string& out, const View& v, const FieldView& f) {
  emit(out, "$: ", {f.member});
  if (f.skip) {
    missing_value(out, f);
    out += ',';
    return;
  }
  if (f.with) {
    emit_at(out, f.with_token, "$(__o, __d)?,", {*f.with});
    return;
  }
  if (f.proxy) {
    emit_at(out, f.proxy_token,
            "{ let __proxy: $ = $::DeBin::de_bin(__o, __d)?; "
            "::core::convert::Into::into(&__proxy) }",
            {*f.proxy, v.krate});
  } else {
    emit_at(out, f.ty_token, "$::DeBin::de_bin(__o, __d)?", {v.krate});
  }
  out += ',';
}

void arm(std::string& out, const View& v, const VariantView& variant) {
  emit(out, "$u16 => Self::$", {std::to_string(variant.tag), variant.name});
  switch (variant.shape) {
    case VariantShape::Unit: out += ','; return;
    case VariantShape::Tuple:
      out += '(';
      for (std::size_t n = 0; n < variant.arity; ++n) {
        emit(out, "$::DeBin::de_bin(__o, __d)?,", {v.krate});
      }
      out += "),";
      return;
    case VariantShape::Struct:
      out += " {";
      for (const FieldView& f : variant.fields) {
        if (f.skip) {
          emit(out, "$: ", {f.member});
          missing_value(out, f);
          out += ',';
        } else {
          emit(out, "$: $::DeBin::de_bin(__o, __d)?,", {f.member, v.krate});
        }
      }
      out += "},";
      return;
  }
}

}  // namespace de_bin_gen

void gen_de_bin(std::string& out, const View& v) {
  impl_open(out, v);
  // `Self { 0: .., 1: .. }` serves tuple and unit structs alike.
  if (v.kind == Data::Kind::Struct && !v.named && !v.proxy && !v.from) {
    out += "#[allow(clippy::init_numbered_fields)]";
  }
  emit(out, "fn de_bin(__o: &mut usize, __d: &[u8]) -> ::core::result::Result<Self, $::DeBinErr> {",
       {v.krate});
  if (v.proxy) {
    emit(out,
         "let __proxy: $ = $::DeBin::de_bin(__o, __d)?;"
         "::core::result::Result::Ok(::core::convert::Into::into(&__proxy))",
         {*v.proxy, v.krate});
  } else if (v.from) {
    from_body(out, v, "DeBin::de_bin(__o, __d)", "$::bin::de_try_from::<$, Self>(__o, __d)");
  } else if (v.kind == Data::Kind::Struct) {
    out += "::core::result::Result::Ok(Self {";
    for (const FieldView& f : v.fields) de_bin_gen::field(out, v, f);
    out += "})";
  } else {
    emit(out, "let __id: u16 = $::DeBin::de_bin(__o, __d)?;", {v.krate});
    // The error names the enum as its users know it.
    std::string unknown;
    emit(unknown,
         "::core::result::Result::Err($::DeBinErr::unknown_tag(\"$\", __id, *__o, __d.len()))",
         {v.krate, unraw(v.name)});
    // Without variants every tag is unknown; a match with only the fallback
    // arm would leave the `Ok` unreachable.
    if (v.variants.empty()) {
      out += unknown;
    } else {
      out += "::core::result::Result::Ok(match __id {";
      for (const VariantView& variant : v.variants) de_bin_gen::arm(out, v, variant);
      emit(out, "_ => return $})", {unknown});
    }
  }
  out += "}}";
}

}  // namespace twk
