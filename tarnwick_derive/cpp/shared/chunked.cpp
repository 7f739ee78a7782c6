/*
 * Writes the Rust text of readers split into closures of at most kChunk fields or arms. For named
 * fields, the caller's builder runs twice per field, naming the slot once as a closure sees it and
 * once as the reader's body does; arms and checks come from the first run, constructor entries
 * from the second. The generated loop offers each key to the closures in turn, then settles the
 * slots and builds the value. Matches over arms follow the same plan, but stay one plain match
 * while the list is short.
 */
#include "shared/chunked.h"

#include "shared/emit.h"

namespace twk {

void slot_and_arm(NamedPieces& p, const FieldView& f, std::uint32_t span) {
  // Each slot has its type written out: without it the compiler solves
  // every slot's type at the final constructor at once, which grows with
  // the square of the field count.
  emit(p.lets, "let mut $ = ::core::option::Option::<$>::None;", {f.slot, f.slot_type});
  // Every arm is a result, and one `?` after the match serves them all: a
  // `?` per arm was a tenth of checking a reader.
  key_pattern(p.arms, f.key, f.aliases);
  p.arms += " => ";
  if (f.with) {
    // The user's function gets the state after the colon, so next_colon comes first. The closing
    // Ok(()) gives this arm the same type as the member call in the other branch.
    emit(p.arms, "{ __s.next_colon(__i)?; $ = ::core::option::Option::Some(", {f.slot});
    emit_at(p.arms, f.with_token, "$(__s, __i)?", {*f.with});
    p.arms += "); ::core::result::Result::Ok(()) }";
  } else {
    emit_at(p.arms, span, "__s.member(__i, &mut $)", {f.slot});
  }
  p.arms += ',';
}

// Skipped fields count too. Exactly 800 fields stay in one function; 801 make 13 pieces, the last
// holding 33.
bool chunked(const Vec<FieldView>& fields) { return fields.size() > kChunkedFrom; }

void chunked_named(std::string& out, const View& v, const NamedForm& form,
                   const Vec<FieldView>& fields, const std::string& ctor, FieldPieces pieces) {
  std::string decls, calls, settles, inits;
  for (std::size_t from = 0, chunk = 0; from < fields.size(); from += kChunk, ++chunk) {
    std::size_t to = chunk_end(from, fields.size());
    std::string tuple = "__c" + std::to_string(chunk);
    // The closures see their tuple as `__c`; the constructor names it.
    NamedPieces inner, outer;
    std::string types, nones;
    std::size_t slot = 0;
    for (std::size_t n = from; n < to; ++n) {
      FieldView in = fields[n];
      FieldView out_view = fields[n];
      // Only read fields take a tuple position, so positions stay dense: with the second of three
      // fields skipped, the others are __c.0 and __c.1. The index must match the order in which
      // types and nones grow.
      if (!in.skip) {
        std::string index = std::to_string(slot++);
        in.slot = "__c." + index;
        out_view.slot = tuple + "." + index;
        emit(types, "::core::option::Option<$>,", {in.slot_type});
        nones += "::core::option::Option::None,";
      }
      // Skipped fields are passed as well, since the constructor may still need an entry for them.
      // The lets go unused here: the tuple declares the slots.
      pieces(inner, v, in);
      pieces(outer, v, out_view);
    }
    if (to == fields.size()) inner.arms += form.extra_arms;
    std::string param;
    emit(param, "__c: &mut ($)", {types});
    // A piece of skipped fields only has no slots, and no tuple to keep.
    if (slot == 0) {
      // Extra arms can still give such a piece a closure, which then takes &mut () to match its
      // empty parameter type.
      tuple = "()";
    } else {
      emit(decls, "#[allow(clippy::type_complexity)] let mut $: ($) = ($);", {tuple, types, nones});
    }
    // The closure answers Ok(false) before reading anything when no arm fits, so the next one sees
    // the same key; Ok(true) stops the || chain.
    if (!inner.arms.empty()) {
      emit(decls,
           "#[allow(clippy::type_complexity)] let __k$ = |__s: &mut $::$, __i: &mut "
           "::core::str::Chars, $| -> ::core::result::Result<bool, $::$> {"
           "match ::core::convert::AsRef::<str>::as_ref(&__s.$) { $ _ => return "
           "::core::result::Result::Ok(false) }?; ::core::result::Result::Ok(true) };",
           {std::to_string(chunk), v.krate, form.state, param, v.krate, form.error, form.keybuf,
            inner.arms});
      if (!calls.empty()) calls += " || ";
      emit(calls, "__k$(__s, __i, &mut $)?", {std::to_string(chunk), tuple});
    }
    // Each piece takes __e and returns it, so the first error travels through all pieces to the
    // single ? after the last.
    if (!inner.checks.empty()) {
      emit(settles,
           "#[allow(clippy::type_complexity, clippy::redundant_closure_call)] let __e = (|__s: "
           "&mut $::$, $, __e: ::core::result::Result<(), $::$>| -> ::core::result::Result<(), "
           "$::$> { $ __e })(__s, &mut $, __e);",
           {v.krate, form.state, param, v.krate, form.error, v.krate, form.error, inner.checks,
            tuple});
    }
    // Values are moved out in the reader's body, because the closures only borrow the tuples.
    inits += outer.inits;
  }
  emit(out, "$ $ while let ::core::option::Option::Some(_) = __s.$() {",
       {decls, form.open, form.next});
  if (calls.empty()) {
    emit(out, "$?;", {form.unknown});
  } else {
    emit(out, "if !($) { $?; }", {calls, form.unknown});
  }
  emit(out, "$ } $", {form.separator, form.close});
  if (!settles.empty()) {
    emit(out, "let __e = ::core::result::Result::Ok(()); $ __e?;", {settles});
  }
  emit(out, "$ { $ }", {ctor, inits});
}

void chunked_match(std::string& out, const View& v, const NamedForm& form,
                   const Vec<std::string>& arms, const std::string& fallback, bool results) {
  std::string key;
  emit(key, "::core::convert::AsRef::<str>::as_ref(&__s.$)", {form.keybuf});
  if (arms.size() <= kChunkedArmsFrom) {
    emit(out, "match $ {", {key});
    for (const std::string& arm : arms) out += arm;
    emit(out, "_ => $ }", {fallback});
    return;
  }
  std::string closures, tries;
  for (std::size_t from = 0, chunk = 0; from < arms.size(); from += kChunk, ++chunk) {
    std::size_t to = chunk_end(from, arms.size());
    std::string name = "__m" + std::to_string(chunk);
    emit(closures,
         "let $ = |__s: &mut $::$, __i: &mut ::core::str::Chars| -> "
         "::core::result::Result<::core::option::Option<Self>, $::$> {",
         {name, v.krate, form.state, v.krate, form.error});
    // None means that no arm fitted. Arms that are results get Some through map; plain values are
    // wrapped in Ok(Some(..)) directly.
    emit(closures,
         results ? "(match $ {"
                 : "::core::result::Result::Ok(::core::option::Option::Some(match $ {",
         {key});
    for (std::size_t n = from; n < to; ++n) closures += arms[n];
    closures += "_ => return ::core::result::Result::Ok(::core::option::Option::None) })";
    closures += results ? ".map(::core::option::Option::Some) };" : ") };";
    emit(tries, "if let ::core::option::Option::Some(__r) = $(__s, __i)? { $ } else ",
         {name, results ? "::core::result::Result::Ok(__r)" : "__r"});
  }
  // Each try ends in an open else, which the next try or the fallback's block completes. With 300
  // arms, five closures are tried before the fallback.
  emit(out, "{ $ $ { $ } }", {closures, tries, fallback});
}

}  // namespace twk
