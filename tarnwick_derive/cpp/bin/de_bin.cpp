// DeBin: reads back exactly what SerBin writes, field by field in declaration
// order; an enum's u16 tag picks the variant.
#include <string>

#include "bin/bin.h"
#include "shared/chunked.h"
#include "shared/emit.h"

namespace twk {
namespace de_bin_gen {

// Up to this many fields a reader builds the value in one constructor,
// each field read in place. Beyond it each value is first bound to a typed
// local: a `?` inside one large constructor keeps every earlier operand
// live across its exit, which costs the compiler's checker the square of
// the field count.
constexpr std::size_t kInPlaceMax = 32;
// A function binding more locals than this costs the checker more than
// linear time again, so larger readers bind them in closures of kChunk
// each, as the text readers hold their slots (a closure has a cost of its
// own, which only pays at this size).
constexpr std::size_t kLocalsMax = 1024;

bool bound_in_closures(const Vec<FieldView>& fields) { return fields.size() > kLocalsMax; }

// What reads the field's value, ending in `?`. A variant's fields are read
// by their own type, as the writer writes them.
void value(std::string& out, const View& v, const FieldView& f, bool variant) {
  if (variant) {
    emit(out, "$::DeBin::de_bin(__o, __d)?", {v.krate});
  } else if (f.with) {
    emit_at(out, f.with_token, "$(__o, __d)?", {*f.with});
  } else if (f.proxy) {
    emit_at(out, f.proxy_token,
            "{ let __proxy: $ = $::DeBin::de_bin(__o, __d)?; "
            "::core::convert::Into::into(&__proxy) }",
            {*f.proxy, v.krate});
  } else {
    emit_at(out, f.ty_token, "$::DeBin::de_bin(__o, __d)?", {v.krate});
  }
}

// `let __f: T = <read>;` for each field of `fields[from, to)` read.
void bind(std::string& out, const View& v, const Vec<FieldView>& fields, std::size_t from,
          std::size_t to, bool variant) {
  for (std::size_t n = from; n < to; ++n) {
    const FieldView& f = fields[n];
    if (f.skip) continue;
    emit(out, "let $: $ = ", {f.binding, f.ty_source});
    value(out, v, f, variant);
    out += ';';
  }
}

// The list `a, b,` of each read field of `fields[from, to)`: its binding
// (`types`: its type).
void list(std::string& out, const Vec<FieldView>& fields, std::size_t from, std::size_t to,
          bool types) {
  for (std::size_t n = from; n < to; ++n) {
    if (fields[n].skip) continue;
    out += types ? fields[n].ty_source : fields[n].binding;
    out += ',';
  }
}

// `let (a, b,): (A, B,) = (|..| { let a: A = ..; .. })(__o, __d)?;` for
// each piece of kChunk fields.
void bind_in_closures(std::string& out, const View& v, const Vec<FieldView>& fields, bool variant) {
  for (std::size_t from = 0; from < fields.size(); from += kChunk) {
    std::size_t to = chunk_end(from, fields.size());
    std::string types;
    list(types, fields, from, to, true);
    out += "let (";
    list(out, fields, from, to, false);
    emit(out,
         "): ($) = (|__o: &mut usize, __d: &[u8]| -> "
         "::core::result::Result<($), $::DeBinErr> {",
         {types, types, v.krate});
    bind(out, v, fields, from, to, variant);
    out += "::core::result::Result::Ok((";
    list(out, fields, from, to, false);
    out += "))})(__o, __d)?;";
  }
}

// `ctor { a: .., b: .. }` reading `fields` in order, as a value.
void construct(std::string& out, const View& v, const Vec<FieldView>& fields,
               const std::string& ctor, bool variant) {
  bool in_place = fields.size() <= kInPlaceMax;
  if (!in_place) {
    out += '{';
    if (bound_in_closures(fields)) {
      bind_in_closures(out, v, fields, variant);
    } else {
      bind(out, v, fields, 0, fields.size(), variant);
    }
  }
  emit(out, "$ {", {ctor});
  for (const FieldView& f : fields) {
    emit(out, "$: ", {f.member});
    if (f.skip) {
      missing_value(out, f);
    } else if (in_place) {
      value(out, v, f, variant);
    } else {
      out += f.binding;
    }
    out += ',';
  }
  out += in_place ? "}" : "}}";
}

// An arm, a result with `results` (see result_arms), else a value.
void arm(std::string& out, const View& v, const VariantView& variant, bool results) {
  const char* const ok = results ? "::core::result::Result::Ok(" : "";
  const char* const ko = results ? ")" : "";
  emit(out, "$u16 =>", {std::to_string(variant.tag)});
  switch (variant.shape) {
    case VariantShape::Unit: emit(out, "$Self::$$,", {ok, variant.name, ko}); return;
    case VariantShape::Tuple:
      if (variant.arity == 1) {
        emit(out, "$::DeBin::de_bin(__o, __d).map(Self::$),", {v.krate, variant.name});
        return;
      }
      if (variant.arity >= 2 && variant.arity <= kTupleMax) {
        // The elements as the tuple of them, which the runtime reads in
        // the same order: one `?` where each element had one.
        std::string names = element_bindings(variant.arity);
        emit(out, "{ let ($) = $::DeBin::de_bin(__o, __d)?; $Self::$($)$ }",
             {names, v.krate, ok, variant.name, names, ko});
        return;
      }
      emit(out, "$Self::$(", {ok, variant.name});
      for (std::size_t n = 0; n < variant.arity; ++n) {
        emit(out, "$::DeBin::de_bin(__o, __d)?,", {v.krate});
      }
      emit(out, ")$,", {ko});
      return;
    case VariantShape::Struct:
      out += ok;
      construct(out, v, variant.fields, "Self::" + variant.name, true);
      emit(out, "$,", {ko});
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
  bool closures = de_bin_gen::bound_in_closures(v.fields);
  for (const VariantView& variant : v.variants)
    closures = closures || de_bin_gen::bound_in_closures(variant.fields);
  if (closures) out += "#[allow(clippy::redundant_closure_call, clippy::type_complexity)]";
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
    out += "::core::result::Result::Ok(";
    de_bin_gen::construct(out, v, v.fields, "Self", false);
    out += ')';
  } else {
    emit(out, "let __id: u16 = $::DeBin::de_bin(__o, __d)?;", {v.krate});
    // The error names the enum as its users know it.
    std::string unknown;
    emit(unknown,
         "::core::result::Result::Err($::DeBinErr::unknown_tag(\"$\", __id, *__o, __d.len()))",
         {v.krate, unraw(v.name)});
    // Without variants every tag is unknown, and a match of the fallback
    // alone would be one arm of no use.
    if (v.variants.empty()) {
      out += unknown;
    } else {
      bool results = result_arms(v);
      out += results ? "match __id {" : "::core::result::Result::Ok(match __id {";
      for (const VariantView& variant : v.variants) de_bin_gen::arm(out, v, variant, results);
      emit(out, results ? "_ => $ }" : "_ => return $ })", {unknown});
    }
  }
  out += "}}";
}

}  // namespace twk
