#include "derive.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>

#include "bin/bin.h"
#include "json/json.h"
#include "parse/item.h"
#include "ron/ron.h"
#include "token/lexer.h"
#include "token/panic.h"
#include "token/wire.h"

namespace twk {
namespace derive_dispatch {

using Generator = void (*)(std::string&, const View&);

// In the order of `Derive` from SerBin on.
const Generator kGenerators[] = {gen_ser_bin, gen_de_bin,   gen_ser_ron,
                                 gen_de_ron,  gen_ser_json, gen_de_json};

// The generator of `derive`, or a panic for a number the face never sends.
Generator generator_of(Derive derive) {
  auto n = static_cast<std::uint32_t>(derive);
  // Unsigned: a number below SerBin wraps past the table's end as well.
  std::uint32_t index = n - static_cast<std::uint32_t>(Derive::SerBin);
  if (index >= sizeof kGenerators / sizeof kGenerators[0]) {
    // As a size_t: the core then instantiates std::to_string for fewer types.
    panic("unknown derive " + std::to_string(static_cast<std::size_t>(n)));
  }
  return kGenerators[index];
}

}  // namespace derive_dispatch

std::string generate(Derive derive, const Data& data) {
  derive_dispatch::Generator generator = derive_dispatch::generator_of(derive);
  std::string text;
  generator(text, build_view(data, derive));
  return text;
}

TokenStream expand(Derive derive, const TokenStream& input) {
  // An unknown derive is refused before its input is read.
  derive_dispatch::generator_of(derive);
  return lex_generated(generate(derive, parse_data(input)));
}

}  // namespace twk

namespace {

// Hands `text` to the caller in a buffer it frees with tarnwick_free.
int answer(int status, std::string_view text, std::uint8_t** out, std::size_t* out_len) {
  // malloc(0) may return null; always allocate at least one byte.
  auto* buffer = static_cast<std::uint8_t*>(std::malloc(text.size() + 1));
  if (buffer == nullptr) {
    *out = nullptr;
    *out_len = 0;
    return 2;
  }
  if (!text.empty()) std::memcpy(buffer, text.data(), text.size());
  *out = buffer;
  *out_len = text.size();
  return status;
}

}  // namespace

namespace {

void put_u32(std::string& out, std::size_t v) {
  for (int k = 0; k < 4; ++k) out += static_cast<char>((v >> (8 * k)) & 0xFF);
}

// Appends (index, id) for every tree of `s` that answers for an input tree,
// indices counted from 0 in pre-order as the face walks the parsed text,
// and (index | kSkip, size) for a group none of whose trees does: the face
// hands such a group on as the compiler parsed it, without walking it.
// Returns whether any tree of `s`, at any depth, answers for one.
bool put_spans(std::string& out, const twk::TokenStream& s, std::size_t& index) {
  constexpr std::size_t kSkip = std::size_t{1} << 31;
  bool any = false;
  for (const twk::TokenTree& t : s.trees()) {
    const std::size_t here = index++;
    if (t.id != 0) {
      put_u32(out, here);
      put_u32(out, t.id);
      any = true;
    }
    if (!t.is_group()) continue;
    // The group's own records, replaced by one that skips it if it has
    // nothing to respan.
    const std::size_t mark = out.size();
    if (put_spans(out, t.stream, index)) {
      any = true;
    } else {
      out.resize(mark);
      put_u32(out, here | kSkip);
      put_u32(out, index - here - 1);
    }
  }
  return any;
}

// A failure about input tree `token` (0: none): its id, then the message.
int fail(std::uint32_t token, std::string_view message, std::uint8_t** out, std::size_t* out_len) {
  std::string text;
  put_u32(text, token);
  text.append(message.data(), message.size());
  return answer(1, text, out, out_len);
}

}  // namespace

extern "C" int tarnwick_expand(std::uint32_t derive, const std::uint8_t* input,
                               std::size_t input_len, std::uint8_t** out, std::size_t* out_len) {
  try {
    twk::TokenStream stream = twk::decode_stream(input, input_len);
    twk::TokenStream generated = twk::expand(static_cast<twk::Derive>(derive), stream);
    std::string text = twk::print_stream(generated);
    std::string answer_text;
    put_u32(answer_text, text.size());
    answer_text += text;
    std::size_t index = 0;
    put_spans(answer_text, generated, index);
    return answer(0, answer_text, out, out_len);
  } catch (const twk::Panic& p) {
    return fail(p.token, p.message, out, out_len);
  } catch (const std::exception& e) {
    return fail(0, std::string("internal error in tarnwick_derive: ") + e.what(), out, out_len);
  } catch (...) {
    return fail(0, "internal error in tarnwick_derive", out, out_len);
  }
}

extern "C" int tarnwick_lex_debug(const std::uint8_t* text, std::size_t text_len,
                                  std::uint8_t** out, std::size_t* out_len) {
  try {
    std::string_view source(reinterpret_cast<const char*>(text), text_len);
    twk::LexResult r = twk::lex(source);
    if (!r.ok) return answer(1, twk::lex_error_debug(r.error), out, out_len);
    return answer(0, twk::stream_debug(r.stream), out, out_len);
  } catch (const twk::Panic& p) {
    return answer(1, p.message, out, out_len);
  } catch (...) {
    return answer(1, "internal error in tarnwick_derive", out, out_len);
  }
}

extern "C" void tarnwick_free(std::uint8_t* buffer, std::size_t) { std::free(buffer); }
