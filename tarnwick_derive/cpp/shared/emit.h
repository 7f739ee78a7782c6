// Generated Rust is written as templates: `$` in a template is replaced by
// the next hole, so a generator reads like the code it produces.
//
// The core is compiled at -O0 in every clean build of a user's crate, so text
// is built by appending to one string, never by `+` chains (at -O0 each `+`
// builds and tears down a temporary), and this helper is a plain function
// over a small hole type rather than a variadic template.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

#include "shared/view.h"

namespace twk {

struct Hole {
  const char* data;
  std::size_t size;
  Hole(const std::string& s) : data(s.data()), size(s.size()) {}  // NOLINT: implicit by design
  Hole(const char* s);                                            // NOLINT
};

// Appends `tmpl` to `out`, each `$` replaced by the next of `holes`.
void emit(std::string& out, const char* tmpl, std::initializer_list<Hole> holes = {});

// Appends "impl<...> Trait for Name<...> where ... {", the container's
// generics bounded by the view's trait. The impl allows `deprecated`: the
// calls that touch the user's fields carry the fields' spans, and using a
// deprecated field is the user's own choice, made where it is declared. The caller writes the items
// and the closing brace.
void impl_open(std::string& out, const View& v);

// Appends a span marker: what follows answers for input tree `token`, so
// that the compiler's errors in it are shown there; 0 ends the marking.
void mark(std::string& out, std::uint32_t token);

// `emit`, with what it appends marked as answering for `token` (if not 0).
void emit_at(std::string& out, std::uint32_t token, const char* tmpl,
             std::initializer_list<Hole> holes);

// Appends what a missing field is built from: a default of the user's
// goes in parentheses that carry the attribute's span, so that an
// expression that does not parse, or has the wrong type, is shown there.
void missing_value(std::string& out, const FieldView& f);

// A required field the text left out, settled before the constructor while
// every slot is still live, so that all error exits share one clean-up: an
// error when `fails`, else what the field's type reads as missing. Each
// check passes the first error on to the next, and close_settled asks `?`
// once for all of them (a `?` costs the compiler's checker dearly). The
// field's slot then never holds None. settle_missing appends one check,
// which passes on `__e`; close_settled starts the checks with `__e` and
// ends them with the `?`.
void settle_missing(std::string& checks, const FieldView& f, bool fails);
void close_settled(std::string& checks);

// Whether an enum reader's arms should be results, with one `?` after the
// match: only a one-field variant's arm saves its `?` that way, and every
// other arm then pays for an `Ok(..)` (an enum of 200 unit variants took
// 87.6 M rustc instructions to check with plain arms, 111.2 M as results).
bool result_arms(const View& v);

// The runtime reads tuples of up to this many elements.
constexpr std::size_t kTupleMax = 16;

// `__f0,__f1,`: the bindings of `count` tuple elements, for a pattern and
// for the constructor or tuple that takes them back.
std::string element_bindings(std::size_t count);

// Appends a match pattern of `key` and its aliases: `"k" | "a"`.
void key_pattern(std::string& out, const std::string& key, const Vec<std::string>& aliases);

// The body of a writer of a container with `into`: a clone of self
// converted into that type as `__into`, then `call` (a path under the
// runtime, which writes `__into`).
void into_body(std::string& out, const View& v, const char* call);

// The body of a reader of a container with `from` or `try_from`: `read` (a
// path under the runtime) reads the source type; for try_from, `try_read`
// (holes: the runtime, the source type) reads and converts it, placing a
// failed conversion where the value started.
void from_body(std::string& out, const View& v, const char* read, const char* try_read);

// Appends a writer's `match self { .. }` over the view's variants, each arm
// written by `arm`.
void match_self(std::string& out, const View& v,
                void (*arm)(std::string&, const View&, const VariantView&));

}  // namespace twk
