/*
 * Every function here ends in throwing a Panic; only panic_at sets its token, so the other forms
 * leave it 0.
 */
#include "token/panic.h"

namespace twk {

void panic(std::string message) { throw Panic{std::move(message)}; }

void panic(const char* message) { throw Panic{message}; }

void panic_at(std::uint32_t token, std::string message) { throw Panic{std::move(message), token}; }

void not_implemented(const std::string& what) { panic("not implemented: " + what); }

void panic_unwrap_none() { panic("called `Option::unwrap()` on a `None` value"); }

}  // namespace twk
