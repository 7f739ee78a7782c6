//! Derive macros for [`tarnwick`](https://docs.rs/tarnwick): `SerBin`, `DeBin`,
//! `SerRon`, `DeRon`, `SerJson` and `DeJson`.
//!
//! This crate is a thin face over a small C++ core, compiled by `build.rs`,
//! which parses the declaration and writes the implementation. It has no
//! dependencies, so it builds in a fraction of the time a `syn`-based derive
//! takes. Use it through `tarnwick`, which re-exports every derive:
//!
//! ```text
//! use tarnwick::{DeJson, SerJson};
//!
//! #[derive(SerJson, DeJson)]
//! struct Point {
//!     x: i32,
//!     #[twk(rename = "why")]
//!     y: i32,
//! }
//! ```
//!
//! Every derive accepts the helper attribute `#[twk(...)]` on the container,
//! its fields and its variants, with the keys `proxy`, `rename`, `default`,
//! `default_with`, `skip` and `transparent`.

// The only unsafe code is the call across the C boundary, kept in `core`.
#![deny(unsafe_code)]
#![warn(missing_docs)]

use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};

/// Writes a stream in the byte form the core decodes (see `cpp/token/wire.h`),
/// keeping each tree's span in pre-order: the core names a tree by its place
/// in that order, counted from 1.
fn encode(stream: TokenStream, out: &mut Vec<u8>, spans: &mut Vec<Span>) {
    for tree in stream {
        spans.push(tree.span());
        match tree {
            TokenTree::Group(g) => {
                out.push(b'G');
                out.push(match g.delimiter() {
                    Delimiter::Parenthesis => b'(',
                    Delimiter::Brace => b'{',
                    Delimiter::Bracket => b'[',
                    Delimiter::None => b' ',
                });
                encode(g.stream(), out, spans);
                out.push(b'E');
            }
            TokenTree::Ident(i) => text(b'I', &i.to_string(), out),
            TokenTree::Punct(p) => {
                out.push(b'P');
                // Punctuation is ASCII; anything else is not a Rust punct.
                out.push(u8::try_from(u32::from(p.as_char())).unwrap_or(b'?'));
                out.push(match p.spacing() {
                    Spacing::Joint => b'J',
                    Spacing::Alone => b'A',
                });
            }
            TokenTree::Literal(l) => text(b'L', &l.to_string(), out),
        }
    }
}

fn text(tag: u8, s: &str, out: &mut Vec<u8>) {
    out.push(tag);
    let len = u32::try_from(s.len()).expect("token text longer than 4 GiB");
    out.extend_from_slice(&len.to_le_bytes());
    out.extend_from_slice(s.as_bytes());
}

#[allow(unsafe_code)]
mod core {
    use std::os::raw::c_int;

    extern "C" {
        fn tarnwick_expand(
            derive: u32,
            input: *const u8,
            input_len: usize,
            out: *mut *mut u8,
            out_len: *mut usize,
        ) -> c_int;
        #[cfg(feature = "lex-check")]
        fn tarnwick_lex_debug(
            text: *const u8,
            text_len: usize,
            out: *mut *mut u8,
            out_len: *mut usize,
        ) -> c_int;
        fn tarnwick_free(buffer: *mut u8, len: usize);
    }

    /// Copies the core's answer out of its buffer and frees the buffer.
    fn take(status: c_int, out: *mut u8, out_len: usize) -> Result<Vec<u8>, Vec<u8>> {
        if out.is_null() {
            let mut failure = vec![0; 4];
            failure.extend_from_slice(b"tarnwick_derive: the core could not allocate its answer");
            return Err(failure);
        }
        // SAFETY: the core returned a buffer of `out_len` initialised bytes
        // that stays valid until tarnwick_free.
        let bytes = unsafe { std::slice::from_raw_parts(out, out_len) }.to_vec();
        // SAFETY: the buffer came from the core and is freed exactly once.
        unsafe { tarnwick_free(out, out_len) };
        if status == 0 {
            Ok(bytes)
        } else {
            Err(bytes)
        }
    }

    pub fn expand(derive: u32, input: &[u8]) -> Result<Vec<u8>, Vec<u8>> {
        let mut out: *mut u8 = std::ptr::null_mut();
        let mut out_len = 0usize;
        // SAFETY: input is a valid slice; out and out_len are valid for writes.
        let status =
            unsafe { tarnwick_expand(derive, input.as_ptr(), input.len(), &mut out, &mut out_len) };
        take(status, out, out_len)
    }

    #[cfg(feature = "lex-check")]
    pub fn lex_debug(text: &str) -> Result<String, String> {
        let mut out: *mut u8 = std::ptr::null_mut();
        let mut out_len = 0usize;
        // SAFETY: as in `expand`.
        let status =
            unsafe { tarnwick_lex_debug(text.as_ptr(), text.len(), &mut out, &mut out_len) };
        let lossy = |b: Vec<u8>| String::from_utf8_lossy(&b).into_owned();
        take(status, out, out_len).map(lossy).map_err(lossy)
    }
}

/// The little-endian `u32` at `at`, if the answer holds one there.
fn u32_at(bytes: &[u8], at: usize) -> Option<usize> {
    let b = bytes.get(at..at.checked_add(4)?)?;
    Some(u32::from_le_bytes([b[0], b[1], b[2], b[3]]) as usize)
}

fn expand(derive: u32, input: TokenStream) -> TokenStream {
    let mut bytes = Vec::with_capacity(4096);
    let mut spans = Vec::with_capacity(256);
    encode(input, &mut bytes, &mut spans);
    // The span of input tree `id` (counted from 1), or the derive's own.
    let span_of = |id: usize| match id.checked_sub(1).and_then(|k| spans.get(k)) {
        Some(span) => *span,
        None => Span::call_site(),
    };
    let answer = match core::expand(derive, &bytes) {
        Ok(answer) => answer,
        Err(failure) => {
            let message = String::from_utf8_lossy(failure.get(4..).unwrap_or_default());
            return compile_error(&message, span_of(u32_at(&failure, 0).unwrap_or(0)));
        }
    };
    let len = u32_at(&answer, 0).unwrap_or(0);
    let text = answer
        .get(4..4 + len)
        .and_then(|t| std::str::from_utf8(t).ok());
    // The core has lexed this text itself, so the compiler's lexer agrees
    // with it; a disagreement would still be reported, not panic.
    let parsed = text.map(|t| t.parse::<TokenStream>());
    let stream = match parsed {
        Some(Ok(stream)) => stream,
        Some(Err(e)) => {
            let message = format!("tarnwick_derive: generated code does not parse: {e}");
            return compile_error(&message, Span::call_site());
        }
        None => return compile_error("tarnwick_derive: malformed answer", Span::call_site()),
    };
    // (pre-order index, input id) pairs, in order of the index; an index
    // with the top bit set marks a group to keep whole, with its size.
    const SKIP: usize = 1 << 31;
    let mut table = Vec::new();
    let mut at = 4 + len;
    while let (Some(index), Some(value)) = (u32_at(&answer, at), u32_at(&answer, at + 4)) {
        table.push(if index & SKIP != 0 {
            (index & !SKIP, Mark::Skip(value))
        } else {
            (index, Mark::Span(span_of(value)))
        });
        at += 8;
    }
    if !table.iter().any(|(_, mark)| matches!(mark, Mark::Span(_))) {
        return stream;
    }
    let mut index = 0;
    let mut next = 0;
    respan(stream, &table, &mut index, &mut next)
}

/// What the core's table says of the tree at a pre-order index.
#[derive(Clone, Copy)]
enum Mark {
    /// The tree answers for an input tree and takes its span.
    Span(Span),
    /// A group none of whose trees does, with this many trees inside: kept
    /// as parsed, and not walked.
    Skip(usize),
}

/// Gives the trees the table names the spans of the input trees they answer
/// for, so that the compiler's errors in generated code point at the user's
/// field type or attribute.
fn respan(
    stream: TokenStream,
    table: &[(usize, Mark)],
    index: &mut usize,
    next: &mut usize,
) -> TokenStream {
    let mut out = Vec::new();
    for mut tree in stream {
        let here = *index;
        *index += 1;
        let mut span = None;
        if let Some(&(at, Mark::Span(s))) = table.get(*next) {
            if at == here {
                *next += 1;
                span = Some(s);
            }
        }
        if let TokenTree::Group(g) = &tree {
            match table.get(*next) {
                Some(&(at, Mark::Skip(size))) if at == here => {
                    *next += 1;
                    *index += size;
                }
                _ => {
                    let inner = respan(g.stream(), table, index, next);
                    let mut group = Group::new(g.delimiter(), inner);
                    group.set_span(g.span());
                    tree = TokenTree::Group(group);
                }
            }
        }
        if let Some(span) = span {
            tree.set_span(span);
        }
        out.push(tree);
    }
    out.into_iter().collect()
}

/// `::core::compile_error! { "message" }` at `span`: the derive's error,
/// shown at the token the core names.
fn compile_error(message: &str, span: Span) -> TokenStream {
    let punct = |c, spacing| TokenTree::Punct(Punct::new(c, spacing));
    let mut literal = Literal::string(message);
    literal.set_span(span);
    let trees = [
        punct(':', Spacing::Joint),
        punct(':', Spacing::Alone),
        TokenTree::Ident(Ident::new("core", span)),
        punct(':', Spacing::Joint),
        punct(':', Spacing::Alone),
        TokenTree::Ident(Ident::new("compile_error", span)),
        punct('!', Spacing::Alone),
        TokenTree::Group(Group::new(
            Delimiter::Brace,
            TokenStream::from(TokenTree::Literal(literal)),
        )),
    ];
    trees
        .into_iter()
        .map(|mut t| {
            t.set_span(span);
            t
        })
        .collect()
}

/// Derives `SerBin`: a compact little-endian binary writer.
#[proc_macro_derive(SerBin, attributes(twk))]
pub fn derive_ser_bin(input: TokenStream) -> TokenStream {
    expand(1, input)
}

/// Derives `DeBin`: the reader of what `SerBin` writes.
#[proc_macro_derive(DeBin, attributes(twk))]
pub fn derive_de_bin(input: TokenStream) -> TokenStream {
    expand(2, input)
}

/// Derives `SerRon`: a readable RON writer.
#[proc_macro_derive(SerRon, attributes(twk))]
pub fn derive_ser_ron(input: TokenStream) -> TokenStream {
    expand(3, input)
}

/// Derives `DeRon`: a RON reader.
#[proc_macro_derive(DeRon, attributes(twk))]
pub fn derive_de_ron(input: TokenStream) -> TokenStream {
    expand(4, input)
}

/// Derives `SerJson`: a compact JSON writer.
#[proc_macro_derive(SerJson, attributes(twk))]
pub fn derive_ser_json(input: TokenStream) -> TokenStream {
    expand(5, input)
}

/// Derives `DeJson`: a strict, fast JSON reader.
#[proc_macro_derive(DeJson, attributes(twk))]
pub fn derive_de_json(input: TokenStream) -> TokenStream {
    expand(6, input)
}

/// Test-only: lexes the string literal's contents with both the compiler's
/// lexer and the core's, and fails the build when the trees differ.
#[cfg(feature = "lex-check")]
#[doc(hidden)]
#[proc_macro]
pub fn lex_check(input: TokenStream) -> TokenStream {
    let lit = match input.into_iter().next() {
        Some(TokenTree::Literal(l)) => l.to_string(),
        _ => String::new(),
    };
    if !(lit.starts_with('"') || lit.starts_with("r\"") || lit.starts_with("r#")) {
        panic!("lex_check! takes one string literal");
    }
    let text = unquote(&lit);
    let ours = core::lex_debug(&text);
    let theirs = text
        .parse::<TokenStream>()
        .map(stream_debug)
        .map_err(|e| e.to_string());
    match (ours, theirs) {
        (Ok(a), Ok(b)) if a == b => TokenStream::new(),
        (Err(_), Err(_)) => TokenStream::new(),
        (a, b) => panic!("lexers disagree on {text:?}:\n  core:     {a:?}\n  compiler: {b:?}"),
    }
}

/// The contents of a plain or raw string literal, escapes decoded.
#[cfg(feature = "lex-check")]
fn unquote(lit: &str) -> String {
    if let Some(rest) = lit.strip_prefix('r') {
        let hashes = rest.len() - rest.trim_start_matches('#').len();
        return rest[hashes + 1..rest.len() - hashes - 1].to_string();
    }
    let inner = &lit[1..lit.len() - 1];
    let mut out = String::new();
    let mut chars = inner.chars();
    while let Some(c) = chars.next() {
        if c != '\\' {
            out.push(c);
            continue;
        }
        match chars.next() {
            Some('n') => out.push('\n'),
            Some('t') => out.push('\t'),
            Some('r') => out.push('\r'),
            Some('0') => out.push('\0'),
            Some('\\') => out.push('\\'),
            Some('"') => out.push('"'),
            Some('\'') => out.push('\''),
            Some('x') => {
                let hex: String = chars.by_ref().take(2).collect();
                out.push(char::from(
                    u8::from_str_radix(&hex, 16).expect("lex_check!: bad \\x"),
                ));
            }
            Some('u') => {
                let hex: String = chars
                    .by_ref()
                    .skip(1)
                    .take_while(|&c| c != '}')
                    .filter(|&c| c != '_')
                    .collect();
                let code = u32::from_str_radix(&hex, 16).expect("lex_check!: bad \\u{..}");
                out.push(char::from_u32(code).expect("lex_check!: bad \\u{..}"));
            }
            Some('\n') => {
                while chars.as_str().starts_with(char::is_whitespace) {
                    chars.next();
                }
            }
            Some(other) => panic!("lex_check!: unsupported escape \\{other}"),
            None => {}
        }
    }
    out
}

/// The same debug form the core prints for its trees.
#[cfg(feature = "lex-check")]
fn stream_debug(stream: TokenStream) -> String {
    let trees: Vec<String> = stream.into_iter().map(tree_debug).collect();
    format!("[{}]", trees.join(", "))
}

#[cfg(feature = "lex-check")]
fn tree_debug(tree: TokenTree) -> String {
    match tree {
        TokenTree::Group(g) => format!(
            "Group {{ delimiter: {:?}, stream: {} }}",
            g.delimiter(),
            stream_debug(g.stream())
        ),
        TokenTree::Ident(i) => format!("Ident {{ ident: {:?} }}", i.to_string()),
        TokenTree::Punct(p) => format!(
            "Punct {{ ch: {:?}, spacing: {:?} }}",
            p.as_char(),
            p.spacing()
        ),
        TokenTree::Literal(l) => format!("Literal {{ lit: {:?} }}", l.to_string()),
    }
}
