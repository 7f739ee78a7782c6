// Decoding of the flat byte form in which the Rust face hands the core a
// token stream. Layout, one record per tree, trees in source order:
//   'I' u32 len bytes            identifier text as written
//   'P' ch spacing               spacing is 'J' (joint) or 'A' (alone)
//   'L' u32 len bytes            literal source text
//   'G' delim ... 'E'            delim is '(' '[' '{' or ' ' (invisible)
// u32 is little-endian. A truncated or corrupt buffer panics with a clear
// message; it never reads out of bounds.
#pragma once

#include <cstddef>
#include <cstdint>

#include "token/token.h"

namespace twk {

TokenStream decode_stream(const std::uint8_t* data, std::size_t len);

}  // namespace twk
