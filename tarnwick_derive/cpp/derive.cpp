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

GeneratedText expand_text(Derive derive, const TokenStream& input) {
  derive_dispatch::generator_of(derive);
  return scan_generated(generate(derive, parse_data(input)));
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
  const char bytes[4] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                         static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 24) & 0xFF)};
  out.append(bytes, 4);
}

// The top bit of an index in the span table: the mark skips a group.
constexpr std::uint32_t kSkip = std::uint32_t{1} << 31;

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
    twk::GeneratedText generated = twk::expand_text(static_cast<twk::Derive>(derive), stream);
    std::string answer_text;
    answer_text.reserve(4 + generated.text.size() + 8 * generated.marks.size());
    put_u32(answer_text, generated.text.size());
    answer_text += generated.text;
    for (const twk::SpanMark& m : generated.marks) {
      put_u32(answer_text, m.skip ? m.index | kSkip : m.index);
      put_u32(answer_text, m.value);
    }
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
