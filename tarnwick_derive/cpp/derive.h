// The derive entry point and the C boundary the Rust face calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "shared/view.h"
#include "token/lexer.h"
#include "token/token.h"

namespace twk {

// The generated source text of `derive` over `data`, not yet lexed.
std::string generate(Derive derive, const Data& data);

// Parses the declaration, generates the impl and lexes it: the one place
// generated text is lexed.
TokenStream expand(Derive derive, const TokenStream& input);

// The same, as the text and span marks the face hands the compiler.
GeneratedText expand_text(Derive derive, const TokenStream& input);

}  // namespace twk

extern "C" {

// Expands one derive over the byte form of its input (token/wire.h).
// Returns 0 with, in *out, the generated source text's length (u32, little
// endian), the text, then pairs of u32 (pre-order index of a generated tree,
// id of the input tree whose span it takes; or, with the index's top bit
// set, the index of a group none of whose trees takes one, and how many
// trees it holds); or 1 with the id of the input
// tree the failure is about (u32, 0: none) followed by the message. *out is
// allocated by the core and must be released with tarnwick_free. Never
// throws.
int tarnwick_expand(std::uint32_t derive, const std::uint8_t* input, std::size_t input_len,
                    std::uint8_t** out, std::size_t* out_len);

// Lexes `text` with the core's lexer and answers the debug text of the
// trees (0) or of the lexer error (1); used only to test the lexer against
// the compiler's. Same buffer rules as tarnwick_expand.
int tarnwick_lex_debug(const std::uint8_t* text, std::size_t text_len, std::uint8_t** out,
                       std::size_t* out_len);

void tarnwick_free(std::uint8_t* buffer, std::size_t len);
}
