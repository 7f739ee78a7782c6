// The core's single failure path: every error is a Panic carrying the exact
// text the user sees; the C boundary catches it and hands it to the compiler.
#pragma once

#include <string>

namespace twk {

struct Panic {
  std::string message;
};

[[noreturn]] void panic(std::string message);

// "not implemented: " followed by the text, as for an unsupported construct.
[[noreturn]] void not_implemented(const std::string& what);

}  // namespace twk
