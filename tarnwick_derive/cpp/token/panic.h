// The core's single failure path: every error is a Panic carrying the exact
// text the user sees; the C boundary catches it and hands it to the compiler.
#pragma once

#include <cstdint>
#include <string>

namespace twk {

struct Panic {
  std::string message;
  std::uint32_t token = 0;  // the input tree it is about (TokenTree::id), or 0
};

[[noreturn]] void panic(std::string message);
// The same for a literal message, which each call site then passes without
// building a string of its own.
[[noreturn]] void panic(const char* message);

// The same about one input tree, where the user sees it.
[[noreturn]] void panic_at(std::uint32_t token, std::string message);

// "not implemented: " followed by the text, as for an unsupported construct.
[[noreturn]] void not_implemented(const std::string& what);

// The message Rust's `Option::unwrap` gives on `None`, for a required value
// that has no message of its own.
[[noreturn]] void panic_unwrap_none();

}  // namespace twk
