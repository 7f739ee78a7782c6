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

use proc_macro::{Delimiter, Spacing, TokenStream, TokenTree};

/// Writes a stream in the byte form the core decodes (see `cpp/token/wire.h`).
fn encode(stream: TokenStream, out: &mut Vec<u8>) {
    for tree in stream {
        match tree {
            TokenTree::Group(g) => {
                out.push(b'G');
                out.push(match g.delimiter() {
                    Delimiter::Parenthesis => b'(',
                    Delimiter::Brace => b'{',
                    Delimiter::Bracket => b'[',
                    Delimiter::None => b' ',
                });
                encode(g.stream(), out);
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
    fn take(status: c_int, out: *mut u8, out_len: usize) -> Result<String, String> {
        if out.is_null() {
            return Err("tarnwick_derive: the core could not allocate its answer".into());
        }
        // SAFETY: the core returned a buffer of `out_len` initialised bytes
        // that stays valid until tarnwick_free.
        let bytes = unsafe { std::slice::from_raw_parts(out, out_len) }.to_vec();
        // SAFETY: the buffer came from the core and is freed exactly once.
        unsafe { tarnwick_free(out, out_len) };
        let text = String::from_utf8_lossy(&bytes).into_owned();
        if status == 0 {
            Ok(text)
        } else {
            Err(text)
        }
    }

    pub fn expand(derive: u32, input: &[u8]) -> Result<String, String> {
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
        take(status, out, out_len)
    }
}

fn expand(derive: u32, input: TokenStream) -> TokenStream {
    let mut bytes = Vec::with_capacity(4096);
    encode(input, &mut bytes);
    match core::expand(derive, &bytes) {
        // The core has lexed this text itself, so the compiler's lexer
        // agrees with it; a disagreement would still surface here.
        Ok(text) => text.parse::<TokenStream>().unwrap(),
        Err(message) => panic!("{}", message),
    }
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
