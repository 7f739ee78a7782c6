// libFuzzer target for the core. A panic is a normal answer to bad input; a
// crash, leak, hang, sanitizer report or uncaught exception is a defect.
//
// The first byte picks what the rest is:
//   0  the byte form the Rust face sends, through the C boundary, for the
//      derive the second byte names
//   1  source text, lexed and handed to every derive; what a derive
//      generates must print as text that lexes again
//   2  source text, parsed, and the model rendered every way generators
//      and error messages render it
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "derive.h"
#include "parse/item.h"
#include "shared/bounds.h"
#include "shared/view.h"
#include "token/lexer.h"
#include "token/panic.h"

namespace {

using namespace twk;

void through_boundary(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  std::uint32_t derive = 1 + data[0] % 6;
  std::uint8_t* out = nullptr;
  std::size_t out_len = 0;
  int status = tarnwick_expand(derive, data + 1, size - 1, &out, &out_len);
  if (status != 0 && status != 1) __builtin_trap();
  tarnwick_free(out, out_len);
}

void every_derive(const TokenStream& input) {
  for (std::uint32_t d = 1; d <= 6; ++d) {
    try {
      TokenStream generated = expand(static_cast<Derive>(d), input);
      // The Rust face hands this text to the compiler's lexer.
      if (!lex(print_stream(generated)).ok) __builtin_trap();
    } catch (const Panic&) {
    }
  }
}

std::size_t render_fields(const Vec<Field>& fields);

std::size_t render_type(const Type& t) {
  std::size_t n = t.full().size() + t.base().size() + debug(t).size();
  if (t.ident.kind == Category::Kind::AnonymousStruct && t.ident.struct_contents) {
    n += render_fields(t.ident.struct_contents->fields);
  }
  return n;
}

std::size_t render_fields(const Vec<Field>& fields) {
  std::size_t n = 0;
  for (const Field& f : fields) {
    n += render_type(f.ty) + debug(f).size() + f.ty_text.size();
  }
  return n;
}

std::size_t render_generics(const Vec<Generic>& generics) {
  std::size_t n = 0;
  for (const Generic& g : generics) {
    n += g.full_with_const({"tarnwick::SerJson"}).size() + g.full_with_const({}).size() +
         g.ident_only().size() + g.get_bounds().size() + debug(g).size();
  }
  return n;
}

void render_model(const TokenStream& input) {
  try {
    Data data = parse_data(input);
    volatile std::size_t n = data.name().size() + data.attributes().size();
    const Vec<Generic>& generics =
        data.kind == Data::Kind::Struct ? data.struct_.generics : data.enum_.generics;
    if (data.kind == Data::Kind::Struct) {
      n = n + debug(data.struct_).size() + render_fields(data.struct_.fields);
    } else {
      n = n + render_fields(data.enum_.variants);
    }
    n = n + render_generics(generics);
    ImplBounds b = bounds_strings(generics, "::tarnwick::DeJson");
    n = n + b.bounded.size() + b.args.size() + b.where_clause.size();
    // Every derive's view: the attribute checks and key resolution.
    for (std::uint32_t d = 1; d <= 6; ++d) {
      try {
        View v = build_view(data, static_cast<Derive>(d));
        n = n + v.fields.size() + v.variants.size() + v.bounds.bounded.size();
      } catch (const Panic&) {
      }
    }
  } catch (const Panic&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t mode = data[0] % 3;
  ++data;
  --size;
  if (mode == 0) {
    through_boundary(data, size);
    return 0;
  }
  LexResult lexed = lex(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!lexed.ok) return 0;
  if (mode == 1) {
    every_derive(lexed.stream);
  } else {
    render_model(lexed.stream);
  }
  return 0;
}
