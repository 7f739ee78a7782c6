// The core's single failure path: every error is a Panic carrying the exact
// text the user sees; the C boundary catches it and hands it to the compiler.
#pragma once

#include <string>

namespace twk {

struct Panic {
  std::string message;
};

[[noreturn]] void panic(std::string message);
// The same for a literal message, which each call site then passes without
// building a string of its own.
[[noreturn]] void panic(const char* message);

// "not implemented: " followed by the text, as for an unsupported construct.
[[noreturn]] void not_implemented(const std::string& what);

// The message Rust's `Option::unwrap` gives on `None`, for a required value
// that has no message of its own.
[[noreturn]] void panic_unwrap_none();

}  // namespace twk
