// DeBin: reads back exactly what SerBin writes, field by field in declaration
// order; an enum's u16 tag picks the variant.
#include <string>

#include "bin/bin.h"
#include "shared/emit.h"

namespace twk {
namespace de_bin_gen {

void field(std::string& out, const FieldView& f) {
  if (f.proxy) {
    emit(out, "$: {let proxy: $ = DeBin::de_bin(o, d)?;Into::into(&proxy)},", {f.member, *f.proxy});
  } else {
    emit(out, "$: DeBin::de_bin(o, d)?,", {f.member});
  }
}

void arm(std::string& out, const VariantView& v) {
  emit(out, "$u16 => Self::$", {std::to_string(v.tag), v.name});
  switch (v.shape) {
    case VariantShape::Unit: out += ','; return;
    case VariantShape::Tuple:
      out += " (";
      for (std::size_t n = 0; n < v.arity; ++n) out += "DeBin::de_bin(o, d)?,";
      out += "),";
      return;
    case VariantShape::Struct:
      out += " {";
      for (const FieldView& f : v.fields) emit(out, "$: DeBin::de_bin(o, d)?,", {f.member});
      out += "},";
      return;
  }
}

}  // namespace de_bin_gen

void gen_de_bin(std::string& out, const View& v) {
  impl_open(out, v);
  // `Self { 0: .., 1: .. }` serves tuple and unit structs alike.
  if (v.kind == Data::Kind::Struct && !v.named && !v.proxy) {
    out += "#[allow(clippy::init_numbered_fields)]";
  }
  out += "fn de_bin(o:&mut usize, d:&[u8]) -> core::result::Result<Self, tarnwick::DeBinErr> {";
  if (v.proxy) {
    emit(out, "let proxy: $ = DeBin::de_bin(o, d)?; core::result::Result::Ok(Into::into(&proxy))",
         {*v.proxy});
  } else if (v.kind == Data::Kind::Struct) {
    out += "core::result::Result::Ok(Self {";
    for (const FieldView& f : v.fields) de_bin_gen::field(out, f);
    out += "})";
  } else {
    out += "let id: u16 = DeBin::de_bin(o,d)?;";
    // The error names the enum as its users know it.
    std::string unknown;
    emit(unknown,
         "core::result::Result::Err(tarnwick::DeBinErr::unknown_tag(\"$\", id, *o, d.len()))",
         {unraw(v.name)});
    // Without variants every tag is unknown; a match with only the fallback
    // arm would leave the `Ok` unreachable.
    if (v.variants.empty()) {
      out += unknown;
    } else {
      out += "core::result::Result::Ok(match id {";
      for (const VariantView& variant : v.variants) de_bin_gen::arm(out, variant);
      emit(out, "_ => return $})", {unknown});
    }
  }
  out += "}}";
}

}  // namespace twk
