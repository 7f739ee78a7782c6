// Readers of very many named fields, in pieces the compiler checks in
// linear time.
//
// A text format's reader of named fields keeps a slot per field, matches
// each key against every field's and settles the slots afterwards. In one
// function, the compiler's borrow checker and its match checks grow with
// the square of the field count (one struct of 4,000 fields took four
// times as long per field as one of 1,000). Past kChunkedFrom fields the
// slots are held in tuples of kChunk, and each tuple's keys are matched,
// and its slots settled, by closures of their own: each closure is checked
// on its own, and the reader's body refers to a tuple, not to each slot.
// Below it the closures cost more than they save.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "shared/view.h"
#include "token/containers.h"

namespace twk {

constexpr std::size_t kChunkedFrom = 800;
constexpr std::size_t kChunk = 64;

// The end of the piece of kChunk that starts at `from`, of `size` in all.
inline std::size_t chunk_end(std::size_t from, std::size_t size) {
  return from + kChunk < size ? from + kChunk : size;
}

// The pieces a reader builds for each field: the slot's declaration, the
// match arm of its keys, the check that settles it and its constructor
// entry (`member: value,`), each naming the slot `f.slot`.
struct NamedPieces {
  std::string lets, arms, checks, inits;
};
using FieldPieces = void (*)(NamedPieces&, const View&, const FieldView&);

// Appends a read field's typed slot and the arm of its keys, which reads
// the member into the slot: by the user's function (`with`), else by one
// runtime call marked as answering for `span`.
void slot_and_arm(NamedPieces& p, const FieldView& f, std::uint32_t span);

// What a format's reader of named fields is made of around its fields.
struct NamedForm {
  const char* state;       // the state's type under the runtime: "DeJsonState"
  const char* error;       // its error type: "DeJsonErr"
  const char* keybuf;      // the state's member holding the key: "strbuf"
  std::string open;        // statements that open the container
  const char* next;        // the state's method announcing the next key: "next_str"
  std::string unknown;     // a result for a key that no field takes
  const char* separator;   // the statement after each member
  const char* close;       // the statement that closes the container
  std::string extra_arms;  // arms of keys read without a field
};

// `match <key> { <arms> _ => <fallback> }`, a value of `Self`: the key is
// the state's `keybuf`, and the arms (each ending in a comma) may use `?`.
// Past kChunkedArmsFrom arms, kChunk at a time are matched in closures, for
// the reason the named readers are split: an enum's reader holds every
// variant's, which made one of 2,000 variants take 3.5 ms a variant to
// check against 2.2 ms at 500.
constexpr std::size_t kChunkedArmsFrom = 256;
// With `results`, each arm and the fallback is a `Result<Self, _>` and so
// is the match: one `?` after it in place of one in each arm, which halved
// the cost of checking an enum reader of one-field variants.
void chunked_match(std::string& out, const View& v, const NamedForm& form,
                   const Vec<std::string>& arms, const std::string& fallback, bool results = false);

// Whether `fields` are read in pieces.
bool chunked(const Vec<FieldView>& fields);

// The statements of a reader of `fields` in pieces, then `ctor { .. }`, its
// value; `pieces` builds each field's parts.
void chunked_named(std::string& out, const View& v, const NamedForm& form,
                   const Vec<FieldView>& fields, const std::string& ctor, FieldPieces pieces);

}  // namespace twk
