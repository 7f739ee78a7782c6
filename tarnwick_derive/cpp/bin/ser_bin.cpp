// SerBin: every field in declaration order; an enum as its u16 tag, the
// variant's position, followed by the variant's fields.
#include <string>

#include "bin/bin.h"
#include "shared/emit.h"

namespace twk {
namespace ser_bin_gen {

void field(std::string& out, const FieldView& f) {
  if (f.proxy) {
    emit(out, "let proxy: $ = Into::into(&self.$);proxy.ser_bin(s);", {*f.proxy, f.member});
  } else {
    emit(out, "self.$.ser_bin(s);", {f.member});
  }
}

void arm(std::string& out, const VariantView& v) {
  std::string tag = std::to_string(v.tag);
  switch (v.shape) {
    case VariantShape::Unit: emit(out, "Self::$ => $u16.ser_bin(s),", {v.name, tag}); return;
    case VariantShape::Tuple: {
      std::string pattern, writes;
      for (std::size_t n = 0; n < v.arity; ++n) {
        std::string f = "f" + std::to_string(n);
        emit(pattern, "$, ", {f});
        emit(writes, "$.ser_bin(s);", {f});
      }
      emit(out, "Self::$ ($) => {$u16.ser_bin(s);$}", {v.name, pattern, tag, writes});
      return;
    }
    case VariantShape::Struct: {
      // Fields bind under private names, so a field called `s` cannot
      // shadow the output parameter.
      std::string pattern, writes;
      for (const FieldView& f : v.fields) {
        emit(pattern, "$: $, ", {f.member, f.binding});
        emit(writes, "$.ser_bin(s);", {f.binding});
      }
      emit(out, "Self::$ {$} => {$u16.ser_bin(s);$}", {v.name, pattern, tag, writes});
      return;
    }
  }
}

}  // namespace ser_bin_gen

void gen_ser_bin(std::string& out, const View& v) {
  impl_open(out, v);
  out += "fn ser_bin(&self, s: &mut Vec<u8>) {";
  if (v.proxy) {
    emit(out, "let proxy: $ = self.into(); proxy.ser_bin(s);", {*v.proxy});
  } else if (v.kind == Data::Kind::Struct) {
    for (const FieldView& f : v.fields) ser_bin_gen::field(out, f);
  } else {
    match_self(out, v, ser_bin_gen::arm);
  }
  out += "}}";
}

}  // namespace twk
