// Helpers shared by the C++ tests.
#pragma once

#include <string>
#include <vector>

#include "token/token.h"

namespace twk::test {

// Lexes `text`, failing the test (by throwing) when it does not lex.
TokenStream lex_ok(const std::string& text);

// The trees of `a` and `b` as token texts, so generated code can be compared
// token by token, ignoring whitespace.
std::vector<std::string> token_texts(const TokenStream& s);

// Runs `f` and returns the Panic message it raised, or "<no panic>".
template <class F>
std::string panic_message(F&& f);

}  // namespace twk::test

#include "token/panic.h"

namespace twk::test {
template <class F>
std::string panic_message(F&& f) {
  try {
    f();
  } catch (const Panic& p) {
    return p.message;
  }
  return "<no panic>";
}
}  // namespace twk::test
