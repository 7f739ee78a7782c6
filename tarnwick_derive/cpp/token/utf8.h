// UTF-8 decoding shared by the lexer and the debug escaper.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace twk {

// Decodes the code point at s[i], setting `len` to its byte length. Returns
// -1 (len 1) for a malformed, overlong or surrogate sequence.
inline std::int32_t utf8_decode(std::string_view s, std::size_t i, std::size_t& len) {
  auto byte = [&](std::size_t k) -> std::uint32_t {
    // Past the end this reads as 0.
    return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0u;
  };
  std::uint32_t b0 = byte(0);
  // Set before any return, so every failure leaves len at 1 and a caller can step over the bad
  // byte.
  len = 1;
  if (b0 < 0x80) return static_cast<std::int32_t>(b0);
  std::size_t n;
  std::uint32_t cp, min;
  if ((b0 & 0xE0) == 0xC0) {
    // min is the smallest code point that needs n bytes; it exposes overlong forms, such as C0 80,
    // which decodes to 0.
    n = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    n = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    n = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    return -1;
  }
  if (i + n > s.size()) return -1;
  for (std::size_t k = 1; k < n; ++k) {
    std::uint32_t b = byte(k);
    if ((b & 0xC0) != 0x80) return -1;
    // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
  len = n;
  return static_cast<std::int32_t>(cp);
}

// Expects a valid code point, as surrogates and values above 0x10FFFF are not rejected here. The
// lead byte takes the top bits and each later byte six more: 0xE9 becomes C3 A9.
inline void utf8_append(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace twk
