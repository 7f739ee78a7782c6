//! The JSON reader state: a tokenizer that scans the input as a slice, and
//! the structural calls that generated readers make.
//!
//! A token that does not lex is not reported at once: the state keeps its
//! error and stands on it, and the call that looks at the token reports it.
//! So a stray character gets the message of what was due there ("expected
//! `,` or `]`", "trailing characters"), as serde_json words it, and a value
//! read from a stream is not failed by the bad text that follows it.

use crate::prelude::*;
use core::str::Chars;

use super::error::Pos;
use super::DeJsonErr;

use crate::error::{unknown_field, unknown_variant, Category};
use crate::text::escape::{json_run, json_stops};
use crate::text::read::{to_float, ReadFloat};
use crate::text::scan::{digit, digits_from, exponent, MAX_DEPTH};

/// A JSON token: the reader state's one token of lookahead.
///
/// Strings leave their decoded text in [`DeJsonState::strbuf`]; floats and
/// integers beyond 64 bits leave their source text in
/// [`DeJsonState::numbuf`].
///
/// ```
/// use tarnwick::{DeJsonState, DeJsonTok};
///
/// let mut s = DeJsonState::new();
/// let mut i = r#"[-1, "a", 2.5]"#.chars();
/// let mut toks = Vec::new();
/// while s.tok != DeJsonTok::Eof {
///     s.next_tok(&mut i).unwrap();
///     toks.push(s.tok);
/// }
/// use DeJsonTok::*;
/// assert_eq!(toks, [BlockOpen, I64(-1), Comma, Str, Comma, Float, BlockClose, Eof]);
/// ```
#[derive(Debug, Clone, Copy, PartialEq)]
pub enum DeJsonTok {
    /// Nothing has been read yet; or, after the start, the text there
    /// starts no token or breaks one, which the next call that looks at it
    /// reports.
    Bof,
    /// The end of the input.
    Eof,
    /// `{`
    CurlyOpen,
    /// `}`
    CurlyClose,
    /// `[`
    BlockOpen,
    /// `]`
    BlockClose,
    /// `:`
    Colon,
    /// `,`
    Comma,
    /// A string; its text is in `strbuf`.
    Str,
    /// `true` or `false`.
    Bool(bool),
    /// `null`
    Null,
    /// A non-negative integer that fits in `u64`.
    U64(u64),
    /// A negative integer that fits in `i64`.
    I64(i64),
    /// A number with a fraction or an exponent (or `-0`); its text is in
    /// `numbuf`.
    Float,
    /// An integer beyond 64 bits; its text is in `numbuf`.
    BigInt,
}

/// What a reader wanted where the current token stands; it picks the
/// message for a token that does not fit.
#[derive(Debug, Clone, Copy)]
enum Want<'a> {
    /// A value of the kind named, as serde names it ("u8", "a string").
    Value(&'a str),
    /// `]` or the first element, just after `[`.
    ListFirst,
    /// `,` or `]` after an element.
    ListNext,
    /// `}` or the first key, just after `{`.
    ObjFirst,
    /// `,` or `}` after a member.
    ObjNext,
    /// `:` after a key.
    Colon,
    /// A key after `,`.
    Key,
    /// The end of the input after the whole value.
    End,
}

/// A token that did not lex, kept until a reader looks at it.
#[derive(Debug, Clone)]
enum Stop {
    /// A character that starts no token.
    Char,
    /// A token that starts well but is broken further on.
    Err(DeJsonErr),
}

/// A float token: `±mant * 10^exp10`, or its text in `numbuf` when `text`.
#[derive(Debug, Clone, Copy, Default)]
struct Num {
    neg: bool,
    mant: u64,
    exp10: i32,
    text: bool,
}

/// The state of a JSON reader: the current token and where it stands.
///
/// Positions are measured as the length of the input that remains, which
/// needs no access to the text already passed; a column is the distance to
/// the remaining length at the start of its line.
///
/// Objects and arrays may nest [`max_depth`](Self::max_depth) levels deep,
/// 128 unless set otherwise; deeper input is the error "recursion limit
/// exceeded", so that hostile input cannot exhaust the stack:
///
/// ```
/// use tarnwick::{DeJson, DeJsonState};
///
/// let mut s = DeJsonState::new().with_max_depth(2);
/// let mut i = "[[[1]]]".chars();
/// s.next_tok(&mut i).unwrap();
/// let e = Vec::<Vec<Vec<u8>>>::de_json(&mut s, &mut i).unwrap_err();
/// assert_eq!(e.to_string(), "recursion limit exceeded at line 1 column 3");
/// ```
#[derive(Debug, Clone)]
pub struct DeJsonState {
    /// The current token, not yet consumed.
    pub tok: DeJsonTok,
    /// The text of the last string token, escapes decoded.
    pub strbuf: String,
    /// The source text of the last big integer token, and of a float token
    /// whose value needs its text: more than 19 significant digits, or a
    /// magnitude beyond what `f32` holds (which its range error quotes).
    pub numbuf: String,
    /// The last float token, as read.
    num: Num,
    depth: usize,
    max_depth: usize,
    line: usize,
    line_start: usize,
    tok_at: usize,
    /// The token that did not lex, where `tok` is `Bof` after the start.
    stop: Option<Stop>,
    /// Where the last key read by `string` stood, for `err_enum`.
    key_pos: Pos,
    /// Where the last `}` stood, for `err_nf`.
    close_pos: Pos,
    /// Errors are not worded: their message is dropped unread, as an
    /// untagged enum's reader drops those of the variants it tries.
    pub(super) quiet: bool,
}

/// What a mark keeps of a reader's state: everything but the buffers, of
/// which it keeps only the text of a current string or number token, so
/// that marking where no such token stands allocates nothing.
#[derive(Debug, Clone)]
pub(super) struct Saved {
    tok: DeJsonTok,
    text: String,
    num: Num,
    depth: usize,
    line: usize,
    line_start: usize,
    tok_at: usize,
    stop: Option<Stop>,
    key_pos: Pos,
    close_pos: Pos,
}

impl DeJsonState {
    /// Whether the current token's text is in `strbuf` (else `numbuf`, if any).
    fn text_in_strbuf(&self) -> bool {
        self.tok == DeJsonTok::Str
    }

    fn text_in_numbuf(&self) -> bool {
        self.tok == DeJsonTok::BigInt || (self.tok == DeJsonTok::Float && self.num.text)
    }

    /// The state to go back to, as [`Saved`] keeps it.
    pub(super) fn save(&self) -> Saved {
        let text = if self.text_in_strbuf() {
            self.strbuf.clone()
        } else if self.text_in_numbuf() {
            self.numbuf.clone()
        } else {
            String::new()
        };
        Saved {
            tok: self.tok,
            text,
            num: self.num,
            depth: self.depth,
            line: self.line,
            line_start: self.line_start,
            tok_at: self.tok_at,
            stop: self.stop.clone(),
            key_pos: self.key_pos,
            close_pos: self.close_pos,
        }
    }

    /// Goes back to `saved`; the buffers keep their capacity.
    pub(super) fn restore(&mut self, saved: &Saved) {
        self.tok = saved.tok;
        self.num = saved.num;
        if self.text_in_strbuf() {
            self.strbuf.clone_from(&saved.text);
        } else if self.text_in_numbuf() {
            self.numbuf.clone_from(&saved.text);
        }
        self.depth = saved.depth;
        self.line = saved.line;
        self.line_start = saved.line_start;
        self.tok_at = saved.tok_at;
        self.stop.clone_from(&saved.stop);
        self.key_pos = saved.key_pos;
        self.close_pos = saved.close_pos;
    }
}

impl Default for DeJsonState {
    fn default() -> Self {
        let start = Pos {
            line: 1,
            line_rem: 0,
            at_rem: 0,
        };
        Self {
            tok: DeJsonTok::Bof,
            strbuf: String::new(),
            numbuf: String::new(),
            num: Num::default(),
            depth: 0,
            max_depth: MAX_DEPTH,
            line: 1,
            line_start: 0,
            tok_at: 0,
            stop: None,
            key_pos: start,
            close_pos: start,
            quiet: false,
        }
    }
}

/// Which punctuation token a byte is, counted from 1; 0 for the others.
static PUNCTUATION: [u8; 256] = {
    let mut t = [0u8; 256];
    t[b',' as usize] = 1;
    t[b':' as usize] = 2;
    t[b'[' as usize] = 3;
    t[b']' as usize] = 4;
    t[b'{' as usize] = 5;
    t[b'}' as usize] = 6;
    t
};

/// The punctuation tokens by their number in [`PUNCTUATION`].
static PUNCTUATION_TOKS: [DeJsonTok; 8] = [
    DeJsonTok::Bof,
    DeJsonTok::Comma,
    DeJsonTok::Colon,
    DeJsonTok::BlockOpen,
    DeJsonTok::BlockClose,
    DeJsonTok::CurlyOpen,
    DeJsonTok::CurlyClose,
    // Never looked up: the table's length is a power of two so that the
    // index needs no bounds check (a `% 7` was a multiply and shifts).
    DeJsonTok::Bof,
];

/// The token of a punctuation byte: loaded from a table, where a `match`
/// would jump through one.
#[inline(always)]
fn punctuation(c: u8) -> Option<DeJsonTok> {
    let k = usize::from(PUNCTUATION[usize::from(c)]);
    (k != 0).then(|| PUNCTUATION_TOKS[k & 7])
}

/// The length of the run at `p` of `b` that a JSON string holds as it is,
/// sixteen bytes at a time.
#[inline(always)]
fn string_run(b: &[u8], p: usize) -> usize {
    let mut q = p;
    while let Some(chunk) = b.get(q..q + 16) {
        let mut w = [0u8; 16];
        w.copy_from_slice(chunk);
        let x = u128::from_le_bytes(w);
        let lo = json_stops(x as u64);
        let hi = json_stops((x >> 64) as u64);
        if lo | hi != 0 {
            let at = if lo != 0 {
                lo.trailing_zeros() / 8
            } else {
                8 + hi.trailing_zeros() / 8
            };
            return q - p + at as usize;
        }
        q += 16;
    }
    q - p + json_run(&b[q..])
}

/// Appends `rest[p..end]`, whose ends are char boundaries, to `buf`. A
/// short text (most keys) goes as a copy of sixteen bytes that is then cut
/// back: a copy of a fixed length is two moves, where one of any length
/// calls `memcpy`, whose tests of the length are mispredicted as keys of
/// many lengths pass.
#[inline(always)]
fn push_text(buf: &mut String, rest: &str, p: usize, end: usize) {
    if end - p <= 16 && rest.is_char_boundary(p + 16) {
        let len = buf.len() + (end - p);
        buf.push_str(rest.split_at(p + 16).0.split_at(p).1);
        buf.truncate(len);
        return;
    }
    // (Cut at each end apart: the one-range cut is not inlined here.)
    buf.push_str(&rest[..end][p..]);
}

/// The JSON integer of plain digits at `p` of `b` and its end, where it
/// has at most 19 digits (so it fits a `u64`) and is no float (no fraction
/// or exponent follows); `None` for anything else, which the general lexer
/// then reads, with its errors.
#[inline(always)]
fn plain_uint(b: &[u8], p: usize) -> Option<(u64, usize)> {
    let mut v = digit(b, p)?;
    let mut q = p + 1;
    if v == 0 {
        if is_digit(b, q) {
            return None;
        }
    } else {
        // Mostly short: one digit at a time, and only a long one by words.
        while let Some(d) = digit(b, q) {
            v = v * 10 + d;
            q += 1;
            if q - p == 4 {
                q = digits_from(b, q, &mut v);
                if q - p > 19 {
                    return None;
                }
                break;
            }
        }
    }
    match b.get(q) {
        Some(b'.' | b'e' | b'E') => None,
        _ => Some((v, q)),
    }
}

fn is_digit(b: &[u8], p: usize) -> bool {
    matches!(b.get(p), Some(b'0'..=b'9'))
}

/// Scans the JSON number at `p` of `b`. Returns its end, or the offset of
/// the byte (or the end) where it breaks the grammar.
fn scan_number(b: &[u8], mut p: usize) -> Result<usize, usize> {
    if b.get(p) == Some(&b'-') {
        p += 1;
    }
    match b.get(p) {
        Some(b'0') => {
            p += 1;
            if is_digit(b, p) {
                return Err(p);
            }
        }
        Some(b'1'..=b'9') => {
            while is_digit(b, p) {
                p += 1;
            }
        }
        _ => return Err(p),
    }
    if b.get(p) == Some(&b'.') {
        p += 1;
        if !is_digit(b, p) {
            return Err(p);
        }
        while is_digit(b, p) {
            p += 1;
        }
    }
    if matches!(b.get(p), Some(b'e' | b'E')) {
        p += 1;
        if matches!(b.get(p), Some(b'+' | b'-')) {
            p += 1;
        }
        if !is_digit(b, p) {
            return Err(p);
        }
        while is_digit(b, p) {
            p += 1;
        }
    }
    Ok(p)
}

/// The power of ten and whether its text is needed (see [`Num`]) of a
/// float of more than 19 digits at `int_start..end` of `b`, whose exponent
/// is `exp`, whose fraction has `frac_len` digits and whose significand,
/// wrapped at 64 bits, is `mant`. Out of line, like all that is rare in the
/// number reader.
#[cold]
#[inline(never)]
fn long_float(
    b: &[u8],
    int_start: usize,
    end: usize,
    exp: i32,
    frac_len: usize,
    mant: u64,
) -> (i32, bool) {
    let exp10 = exp.saturating_sub(frac_len as i32);
    // Leading zeros are not significant and kept the sum at zero.
    let sig = b[int_start..end]
        .iter()
        .skip_while(|&&c| c == b'0' || c == b'.')
        .take_while(|&&c| c != b'e' && c != b'E')
        .filter(|&&c| c != b'.')
        .count() as i32;
    (
        exp10,
        sig > 19 || (mant != 0 && exp10.saturating_add(sig) > 38),
    )
}

/// How the open levels of a skipped value are kinds: bit k of `bits` for
/// level k below 128, a list beyond, which only a raised limit reaches.
struct Levels {
    bits: u128,
    deep: Vec<bool>,
}

impl Levels {
    fn set(&mut self, n: usize, object: bool) {
        if n <= 128 {
            let bit = 1u128 << (n - 1);
            if object {
                self.bits |= bit;
            } else {
                self.bits &= !bit;
            }
        } else {
            self.deep.truncate(n - 129);
            self.deep.push(object);
        }
    }

    fn object(&self, n: usize) -> bool {
        match n {
            0 => false,
            1..=128 => self.bits >> (n - 1) & 1 == 1,
            _ => self.deep.get(n - 129).copied().unwrap_or(false),
        }
    }
}

impl DeJsonState {
    /// A fresh reader state; call [`next_tok`](Self::next_tok) once to load
    /// the first token.
    pub fn new() -> Self {
        Self::default()
    }

    /// This state with the nesting limit set to `max_depth` open objects and
    /// arrays (128 by default). A limit far above the default lets hostile
    /// input nest deep enough to exhaust the stack.
    ///
    /// ```
    /// use tarnwick::DeJsonState;
    /// assert_eq!(DeJsonState::new().with_max_depth(8).max_depth(), 8);
    /// ```
    pub fn with_max_depth(mut self, max_depth: usize) -> Self {
        self.max_depth = max_depth;
        self
    }

    /// Sets the nesting limit; see [`with_max_depth`](Self::with_max_depth).
    ///
    /// ```
    /// let mut s = tarnwick::DeJsonState::new();
    /// s.set_max_depth(1000);
    /// assert_eq!(s.max_depth(), 1000);
    /// ```
    pub fn set_max_depth(&mut self, max_depth: usize) {
        self.max_depth = max_depth;
    }

    /// How many objects and arrays may be open at once.
    ///
    /// ```
    /// assert_eq!(tarnwick::DeJsonState::new().max_depth(), 128);
    /// ```
    pub fn max_depth(&self) -> usize {
        self.max_depth
    }

    /// How many objects and arrays are open.
    pub fn depth(&self) -> usize {
        self.depth
    }

    /// The bytes of input left where the current token starts.
    pub(super) fn tok_rem(&self) -> usize {
        self.tok_at
    }

    fn pos_at(&self, at: usize) -> Pos {
        Pos {
            line: self.line,
            line_rem: self.line_start,
            at_rem: at,
        }
    }

    pub(super) fn pos(&self) -> Pos {
        self.pos_at(self.tok_at)
    }

    /// The error of a quiet state: where, without words.
    #[cold]
    #[inline(never)]
    fn unworded(&self) -> DeJsonErr {
        DeJsonErr::at(String::new(), Category::Data, self.pos())
    }

    /// A syntax error with the message `msg`, `at` bytes before the end.
    #[cold]
    #[inline(never)]
    fn syntax(&self, msg: &str, at: usize) -> DeJsonErr {
        DeJsonErr::at(msg.to_string(), Category::Syntax, self.pos_at(at))
    }

    /// "EOF while parsing `what`", at the end of the input.
    #[cold]
    #[inline(never)]
    fn eof_in(&self, what: &str) -> DeJsonErr {
        DeJsonErr::at(
            format!("EOF while parsing {what}"),
            Category::Eof,
            self.pos_at(0),
        )
    }

    /// A data error with the message `msg` at `pos`.
    #[cold]
    #[inline(never)]
    pub(super) fn data(&self, msg: String, pos: Pos) -> DeJsonErr {
        DeJsonErr::at(msg, Category::Data, pos)
    }

    /// An error with the message `msg` at the current token, of the
    /// category [`Data`](Category::Data): the value does not fit.
    ///
    /// ```
    /// let s = tarnwick::DeJsonState::new();
    /// assert_eq!(s.err_msg("port must not be 0").message(), "port must not be 0");
    /// ```
    pub fn err_msg(&self, msg: &str) -> DeJsonErr {
        self.data(msg.to_string(), self.pos())
    }

    /// serde's words for the current token as a value: `string "x"`,
    /// `integer `5``, `map`; `None` for a token that starts no value.
    fn unexpected(&self) -> Option<String> {
        Some(match self.tok {
            DeJsonTok::Str => format!("string {:?}", self.strbuf),
            DeJsonTok::Bool(b) => format!("boolean `{b}`"),
            DeJsonTok::Null => "null".to_string(),
            DeJsonTok::U64(v) => format!("integer `{v}`"),
            DeJsonTok::I64(v) => format!("integer `{v}`"),
            DeJsonTok::BigInt => format!("integer `{}`", self.numbuf),
            DeJsonTok::Float => format!("floating point `{}`", self.float_text()),
            DeJsonTok::CurlyOpen => "map".to_string(),
            DeJsonTok::BlockOpen => "sequence".to_string(),
            _ => return None,
        })
    }

    /// The current float token as serde_json writes its `f64`, or as it
    /// stands in the input when no `f64` holds it.
    fn float_text(&self) -> String {
        match self.float::<f64>() {
            Ok(v) => {
                let mut buf = Vec::new();
                crate::text::write::push_json_f64(&mut buf, v);
                String::from_utf8_lossy(&buf).into_owned()
            }
            Err(_) if self.num.text => self.numbuf.clone(),
            Err(_) => self.num_text(),
        }
    }

    /// The error for the current token where `want` was due, in serde_json's
    /// words.
    #[cold]
    #[inline(never)]
    fn err_want(&self, want: Want) -> DeJsonErr {
        if self.quiet {
            return self.unworded();
        }
        if let (Some(Stop::Err(e)), Want::Value(_) | Want::Key | Want::ObjFirst) =
            (&self.stop, want)
        {
            return e.clone();
        }
        if self.tok == DeJsonTok::Eof {
            return self.eof_in(match want {
                Want::ListFirst | Want::ListNext => "a list",
                Want::ObjFirst | Want::ObjNext | Want::Colon => "an object",
                _ => "a value",
            });
        }
        let msg = match want {
            Want::Value(what) => match self.unexpected() {
                Some(u) => {
                    return self.data(format!("invalid type: {u}, expected {what}"), self.pos())
                }
                None => "expected value",
            },
            Want::ListFirst => "expected value",
            Want::ListNext => "expected `,` or `]`",
            Want::ObjNext => "expected `,` or `}`",
            Want::Colon => "expected `:`",
            Want::ObjFirst | Want::Key => "key must be a string",
            Want::End => "trailing characters",
        };
        self.syntax(msg, self.tok_at)
    }

    /// The error for a current token that is not a value of the kind `what`
    /// names (as serde names it: "u8", "a string", "a boolean"): "invalid
    /// type: string \"x\", expected u8", or the syntax error for a token
    /// that starts no value.
    ///
    /// ```
    /// use tarnwick::DeJsonState;
    ///
    /// let mut s = DeJsonState::new();
    /// let mut i = "\"x\"".chars();
    /// s.next_tok(&mut i).unwrap();
    /// assert_eq!(s.err_token("u8").message(), "invalid type: string \"x\", expected u8");
    /// ```
    pub fn err_token(&self, what: &str) -> DeJsonErr {
        self.err_want(Want::Value(what))
    }

    /// The error for a required field `name` missing from the object that
    /// was closed last, at its `}`.
    pub fn err_nf(&self, name: &str) -> DeJsonErr {
        if self.quiet {
            return self.unworded();
        }
        self.data(format!("missing field `{name}`"), self.close_pos)
    }

    /// The error for a key that names no variant, at that key: "unknown
    /// variant `name`". [`err_unknown_variant`](Self::err_unknown_variant)
    /// also names the variants there are.
    pub fn err_enum(&self, name: &str) -> DeJsonErr {
        self.data(format!("unknown variant `{name}`"), self.key_pos)
    }

    /// The error for a variant key `name` (read by [`string`](Self::string))
    /// that is none of `expected`, at that key, in serde's words.
    ///
    /// ```
    /// use tarnwick::DeJsonState;
    ///
    /// let mut s = DeJsonState::new();
    /// let mut i = "\"C\"".chars();
    /// s.next_tok(&mut i).unwrap();
    /// s.string(&mut i).unwrap();
    /// let e = s.err_unknown_variant(&s.strbuf, &["A", "B"]);
    /// assert_eq!(e.to_string(), "unknown variant `C`, expected `A` or `B` at line 1 column 1");
    /// ```
    pub fn err_unknown_variant(&self, name: &str, expected: &[&str]) -> DeJsonErr {
        self.data(unknown_variant(name, expected), self.key_pos)
    }

    /// The error for a key `name`, the current token, that names none of
    /// the fields `expected` (for a reader that denies unknown fields).
    ///
    /// ```
    /// use tarnwick::DeJsonState;
    ///
    /// let mut s = DeJsonState::new();
    /// let mut i = "{\"z\":1}".chars();
    /// s.next_tok(&mut i).unwrap();
    /// s.curly_open(&mut i).unwrap();
    /// let e = s.err_unknown_field(&s.strbuf, &["x", "y"]);
    /// assert_eq!(e.to_string(), "unknown field `z`, expected `x` or `y` at line 1 column 2");
    /// ```
    pub fn err_unknown_field(&self, name: &str, expected: &[&str]) -> DeJsonErr {
        self.data(unknown_field(name, expected), self.pos())
    }

    /// The error for a field `name` given twice, at its second key, which
    /// is the current token: a reader calls it when a key names a field it
    /// has already read.
    ///
    /// ```
    /// use tarnwick::DeJsonState;
    ///
    /// let mut s = DeJsonState::new();
    /// let mut i = "{\"x\":1,\"x\":2}".chars();
    /// s.next_tok(&mut i).unwrap();
    /// s.curly_open(&mut i).unwrap();
    /// s.next_colon(&mut i).unwrap();
    /// s.whole_field(&mut i).unwrap();
    /// s.eat_comma_curly(&mut i).unwrap();
    /// let e = s.err_duplicate("x");
    /// assert_eq!(e.to_string(), "duplicate field `x` at line 1 column 8");
    /// ```
    pub fn err_duplicate(&self, name: &str) -> DeJsonErr {
        self.data(format!("duplicate field `{name}`"), self.pos())
    }

    /// The error for a number outside the range of `ty`, at the current
    /// token: serde's "invalid value: integer `300`, expected u8"; for a
    /// float beyond `f64`, serde_json's "number out of range".
    pub(crate) fn err_range(&self, ty: &str) -> DeJsonErr {
        if self.quiet {
            return self.unworded();
        }
        match ty {
            "f64" => return self.syntax("number out of range", self.tok_at),
            "f32" => return self.data("number out of range for f32".to_string(), self.pos()),
            _ => {}
        }
        let text = match self.tok {
            DeJsonTok::U64(v) => v.to_string(),
            DeJsonTok::I64(v) => v.to_string(),
            DeJsonTok::Float if !self.num.text => self.num_text(),
            _ => self.numbuf.clone(),
        };
        self.data(
            format!("invalid value: integer `{text}`, expected {ty}"),
            self.pos(),
        )
    }

    /// The value of a float token as written, exactly, without its text.
    fn num_text(&self) -> String {
        let n = self.num;
        format!("{}{}e{}", if n.neg { "-" } else { "" }, n.mant, n.exp10)
    }

    /// The value of the current float token as an `F`, correctly rounded;
    /// a magnitude beyond `F` is an error, not an infinity.
    #[inline]
    pub(crate) fn float<F: ReadFloat>(&self) -> Result<F, DeJsonErr> {
        let n = self.num;
        if !n.text {
            // A token without its text is below 1e38 in magnitude, so
            // finite in both widths: only the slow path checks for infinity.
            if let Some(v) = to_float::<F>(n.neg, n.mant, n.exp10, false) {
                return Ok(v);
            }
        }
        self.float_slow()
    }

    #[cold]
    #[inline(never)]
    fn float_slow<F: ReadFloat>(&self) -> Result<F, DeJsonErr> {
        let parsed = if self.num.text {
            self.numbuf.parse::<F>()
        } else {
            self.num_text().parse::<F>()
        };
        match parsed {
            Ok(v) if !v.is_inf() => Ok(v),
            _ => Err(self.err_range(F::NAME)),
        }
    }

    /// Reads the next token into [`tok`](Self::tok), skipping whitespace.
    ///
    /// Text that starts no token, or a token broken inside (a bad escape, a
    /// malformed number), is no error yet: `tok` becomes
    /// [`Bof`](DeJsonTok::Bof) and the call that looks at it reports it in
    /// the words of what was due there. Calling `next_tok` again fails.
    ///
    /// ```
    /// use tarnwick::{DeJsonState, DeJsonTok};
    ///
    /// let mut s = DeJsonState::new();
    /// let mut i = "[1 x]".chars();
    /// s.next_tok(&mut i).unwrap();
    /// s.block_open(&mut i).unwrap();
    /// s.next_tok(&mut i).unwrap();
    /// assert_eq!(s.tok, DeJsonTok::Bof);
    /// assert_eq!(s.eat_comma_block(&mut i).unwrap_err().message(), "expected `,` or `]`");
    /// assert!(s.next_tok(&mut i).is_err());
    /// ```
    #[inline(always)]
    pub fn next_tok(&mut self, i: &mut Chars) -> Result<(), DeJsonErr> {
        // Punctuation right after the last token is the most common case:
        // taken here, in the caller, without a call; a number there goes
        // straight to its own reader.
        let b = i.as_str().as_bytes();
        if let Some(&c) = b.first() {
            let tok = match c {
                b',' => DeJsonTok::Comma,
                b':' => DeJsonTok::Colon,
                b'[' => DeJsonTok::BlockOpen,
                b']' => DeJsonTok::BlockClose,
                b'{' => DeJsonTok::CurlyOpen,
                b'}' => DeJsonTok::CurlyClose,
                b'-' | b'0'..=b'9' if !matches!(self.tok, DeJsonTok::Bof) => {
                    let rest = i.as_str();
                    return self.number_tok(i, rest, 0);
                }
                _ => return self.lex(i),
            };
            // The first token also marks where the first line starts.
            if !matches!(self.tok, DeJsonTok::Bof) {
                self.tok_at = b.len();
                self.tok = tok;
                i.next();
                return Ok(());
            }
        }
        self.lex(i)
    }

    /// [`next_tok`](Self::next_tok) for every token but the punctuation it
    /// takes itself.
    #[inline(never)]
    fn lex(&mut self, i: &mut Chars) -> Result<(), DeJsonErr> {
        let rest = i.as_str();
        let b = rest.as_bytes();
        if matches!(self.tok, DeJsonTok::Bof) {
            // A token that did not lex is never stepped over.
            if self.stop.is_some() {
                return Err(self.stop_err());
            }
            self.line_start = b.len();
        }
        // Compact text has no whitespace between tokens: look once first.
        let p = match b.first() {
            Some(&c) if c > b' ' => 0,
            _ => self.skip_ws(b),
        };
        self.tok_at = b.len() - p;
        let Some(&c) = b.get(p) else {
            self.tok = DeJsonTok::Eof;
            *i = rest[p..].chars();
            return Ok(());
        };
        // Tests that go the same way while the kind of token does, in place
        // of one jump through a table, which is mispredicted whenever the
        // kind changes.
        let (tok, end) = if c == b'"' {
            match self.lex_string(rest, p + 1) {
                Ok(end) => (DeJsonTok::Str, end),
                Err(e) => return self.defer(i, Stop::Err(e)),
            }
        } else if c.wrapping_sub(b'0') < 10 || c == b'-' {
            return self.number_tok(i, rest, p);
        } else if let Some(tok) = punctuation(c) {
            (tok, p + 1)
        } else {
            let (word, tok) = match c {
                b't' => ("true", DeJsonTok::Bool(true)),
                b'f' => ("false", DeJsonTok::Bool(false)),
                b'n' => ("null", DeJsonTok::Null),
                _ => return self.defer(i, Stop::Char),
            };
            match self.lex_word(b, p, word) {
                Ok(end) => (tok, end),
                Err(e) => return self.defer(i, Stop::Err(e)),
            }
        };
        self.tok = tok;
        *i = rest[end..].chars();
        Ok(())
    }

    /// Reads the number at `p` of `rest`, the text of `i`, into `tok`. Kept
    /// out of [`lex`](Self::lex): a number right after punctuation (as in
    /// every array of numbers) comes here straight from `next_tok`, past
    /// the whitespace and dispatch it does not need.
    #[inline(never)]
    fn number_tok<'a>(
        &mut self,
        i: &mut Chars<'a>,
        rest: &'a str,
        p: usize,
    ) -> Result<(), DeJsonErr> {
        self.tok_at = rest.len() - p;
        // Sets the token itself, so only the end comes back.
        let end = self.lex_number(rest, p);
        *i = rest[end..].chars();
        Ok(())
    }

    /// Stands on the token that did not lex, which starts `tok_at` bytes
    /// before the end (`i` is still before the whitespace ahead of it),
    /// keeping why for the reader that looks at it. Only `i` and the error
    /// come in, so that the lexer keeps nothing else at hand for this path.
    #[cold]
    #[inline(never)]
    fn defer(&mut self, i: &mut Chars, stop: Stop) -> Result<(), DeJsonErr> {
        let rest = i.as_str();
        let p = rest.len().saturating_sub(self.tok_at);
        self.stop = Some(stop);
        self.tok = DeJsonTok::Bof;
        // `p` follows ASCII whitespace, so it is a char boundary.
        *i = rest.get(p..).unwrap_or_default().chars();
        Ok(())
    }

    /// The error of the token that did not lex, where nothing says what
    /// was due.
    #[cold]
    #[inline(never)]
    fn stop_err(&self) -> DeJsonErr {
        match &self.stop {
            Some(Stop::Err(e)) => e.clone(),
            _ => self.syntax("expected value", self.tok_at),
        }
    }

    /// The length of the whitespace at the start of `b`, counting lines.
    ///
    /// Text is compact (nothing here), spaced (one space) or indented (a
    /// new line and spaces): those take one pass of tests that each go the
    /// same way token after token; anything else takes the loop.
    #[inline(always)]
    fn skip_ws(&mut self, b: &[u8]) -> usize {
        let mut p = 0;
        if b.first() == Some(&b'\n') {
            p = 1;
            self.line += 1;
            self.line_start = b.len() - 1;
        }
        p = crate::text::escape::skip_spaces(b, p);
        match b.get(p) {
            Some(&c) if c > b' ' => p,
            None => p,
            Some(_) => self.skip_ws_more(b, p),
        }
    }

    /// [`skip_ws`](Self::skip_ws) from `p` on, where more lines, tabs or
    /// carriage returns follow.
    #[inline(never)]
    fn skip_ws_more(&mut self, b: &[u8], mut p: usize) -> usize {
        loop {
            p = crate::text::escape::skip_spaces(b, p);
            match b.get(p) {
                Some(b'\t' | b'\r') => p += 1,
                Some(b'\n') => {
                    p += 1;
                    self.line += 1;
                    self.line_start = b.len() - p;
                }
                _ => return p,
            }
        }
    }

    /// Checks that `word` stands at `p` of `b`; returns its end. What follows
    /// is the next token's business, as in serde_json (`truex` is `true`
    /// and then a stray `x`).
    #[inline(always)]
    fn lex_word(&self, b: &[u8], p: usize, word: &str) -> Result<usize, DeJsonErr> {
        let end = p + word.len();
        if b.get(p..end) == Some(word.as_bytes()) {
            return Ok(end);
        }
        Err(self.bad_word(b, p, word))
    }

    /// The error of a `word` misspelt at `p` of `b`.
    #[cold]
    #[inline(never)]
    fn bad_word(&self, b: &[u8], p: usize, word: &str) -> DeJsonErr {
        // At the first byte that differs, or the end.
        let same = word
            .bytes()
            .zip(&b[p..])
            .take_while(|&(w, &c)| w == c)
            .count();
        self.bad_at(b, p + same, "expected ident")
    }

    /// `msg` at `p` of `b`, or "EOF while parsing a value" when `p` is its end.
    #[cold]
    #[inline(never)]
    fn bad_at(&self, b: &[u8], p: usize, msg: &str) -> DeJsonErr {
        if p >= b.len() {
            self.eof_in("a value")
        } else {
            self.syntax(msg, b.len() - p)
        }
    }

    /// Reads the number at `start` of `rest` into `tok`; returns its end. The
    /// digits are taken in one pass, as the integer or the significand and
    /// power of ten of a float, so nothing is scanned twice. A malformed
    /// number is kept for later (see [`defer`](Self::defer)) and its start
    /// comes back: the hot path checks no result.
    fn lex_number(&mut self, rest: &str, start: usize) -> usize {
        let b = rest.as_bytes();
        let neg = b[start] == b'-';
        let int_start = start + usize::from(neg);
        let mut mant: u64 = 0;
        let mut p = int_start;
        // Integer parts are mostly short: one digit at a time, and only a
        // long one by words.
        while let Some(d) = digit(b, p) {
            mant = mant.wrapping_mul(10).wrapping_add(d);
            p += 1;
            if p - int_start == 4 {
                p = digits_from(b, p, &mut mant);
                break;
            }
        }
        let int_len = p - int_start;
        if int_len == 0 {
            return self.bad_number(b, start, p);
        }
        if int_len > 1 && b[int_start] == b'0' {
            return self.bad_number(b, start, int_start + 1);
        }
        let float = matches!(b.get(p), Some(b'.' | b'e' | b'E'));
        if !float && int_len <= 19 {
            // Nineteen digits always fit.
            if !neg {
                self.tok = DeJsonTok::U64(mant);
                return p;
            }
            if mant != 0 && mant <= 1 << 63 {
                self.tok = DeJsonTok::I64((mant as i64).wrapping_neg());
                return p;
            }
        }
        // What is left of the integers: `-0`, or beyond 64 bits.
        let minus_zero = neg && int_len == 1 && mant == 0;
        if !float && !minus_zero {
            self.tok = self.big_int(rest, start, p);
            return p;
        }
        // A float, or `-0`, which is read as one so that `f64` keeps its sign.
        let mut frac_len = 0;
        if b.get(p) == Some(&b'.') {
            p += 1;
            let frac_start = p;
            p = digits_from(b, p, &mut mant);
            frac_len = p - frac_start;
            if frac_len == 0 {
                return self.bad_number(b, start, p);
            }
        }
        let mut exp: i32 = 0;
        if matches!(b.get(p), Some(b'e' | b'E')) {
            match exponent(b, p + 1, 1 << 20, false) {
                Ok((e, end, _)) => {
                    exp = e;
                    p = end;
                }
                Err(at) => return self.bad_number(b, start, at),
            }
        }
        let (exp10, text) = if int_len + frac_len <= 19 {
            // The common case: the exponent is capped far below the range
            // of `i32`, so nothing here overflows.
            let exp10 = exp - frac_len as i32;
            (exp10, mant != 0 && exp10 + (int_len + frac_len) as i32 > 38)
        } else {
            long_float(b, int_start, p, exp, frac_len, mant)
        };
        self.num = Num {
            neg,
            mant,
            exp10,
            text,
        };
        if text {
            self.keep_num_text(&rest[start..p]);
        }
        self.tok = DeJsonTok::Float;
        p
    }

    /// Keeps `text`, the current number's, in `numbuf`. Out of line, as
    /// the readers of numbers hold many values in registers that a copy
    /// here would make them save on every call.
    #[cold]
    #[inline(never)]
    fn keep_num_text(&mut self, text: &str) {
        self.numbuf.clear();
        self.numbuf.push_str(text);
    }

    /// Keeps the number at `start` of `b`, broken at `p`, for later, and
    /// gives back its start as its end.
    #[cold]
    #[inline(never)]
    fn bad_number(&mut self, b: &[u8], start: usize, p: usize) -> usize {
        let e = self.bad_at(b, p, "invalid number");
        self.stop = Some(Stop::Err(e));
        self.tok = DeJsonTok::Bof;
        start
    }

    /// An integer of more than 19 digits, or below `i64::MIN`: a `u64` while
    /// it fits, else its text in `numbuf`.
    #[cold]
    #[inline(never)]
    fn big_int(&mut self, rest: &str, start: usize, end: usize) -> DeJsonTok {
        let text = &rest[start..end];
        if let Ok(v) = text.parse::<u64>() {
            return DeJsonTok::U64(v);
        }
        self.numbuf.clear();
        self.numbuf.push_str(text);
        DeJsonTok::BigInt
    }

    /// Reads the string whose content starts at `p` of `rest` (after the
    /// opening quote) into `strbuf`; returns the offset after the closing
    /// quote.
    #[inline(always)]
    fn lex_string(&mut self, rest: &str, p: usize) -> Result<usize, DeJsonErr> {
        let b = rest.as_bytes();
        let end = p + string_run(b, p);
        self.strbuf.clear();
        if b.get(end) != Some(&b'"') {
            // An escape, a control byte or the end of the input.
            return self.scan_string(rest, p, true);
        }
        // Most strings hold no escape: the whole text in one copy. Both ends
        // stand next to an ASCII quote, so both are char boundaries.
        push_text(&mut self.strbuf, rest, p, end);
        Ok(end + 1)
    }

    /// Scans the string whose content starts at `p` of `rest` (after the
    /// opening quote), appending its decoded text to `strbuf` when `keep` is
    /// set; returns the offset after the closing quote.
    fn scan_string(&mut self, rest: &str, mut p: usize, keep: bool) -> Result<usize, DeJsonErr> {
        let b = rest.as_bytes();
        loop {
            let run = string_run(b, p);
            if keep && run > 0 {
                // The run ends before an ASCII byte or at the end, so both
                // ends are char boundaries.
                self.strbuf.push_str(&rest[..p + run][p..]);
            }
            p += run;
            match b.get(p) {
                Some(b'"') => return Ok(p + 1),
                Some(b'\\') => p = self.scan_escape(rest, p, keep)?,
                Some(_) => {
                    let msg = "control character (\\u0000-\\u001F) found while parsing a string";
                    return Err(self.syntax(msg, rest.len() - p));
                }
                None => return Err(self.eof_in("a string")),
            }
        }
    }

    /// The four hex digits of a `\u` escape at `q` of `b`.
    fn hex4(&self, b: &[u8], q: usize) -> Result<u32, DeJsonErr> {
        let mut v = 0;
        for k in q..q + 4 {
            let Some(&c) = b.get(k) else {
                return Err(self.eof_in("a string"));
            };
            match char::from(c).to_digit(16) {
                Some(d) => v = v * 16 + d,
                None => return Err(self.syntax("invalid escape", b.len() - k)),
            }
        }
        Ok(v)
    }

    /// Decodes the escape at `p` (a backslash), returning the offset after
    /// it. Errors stand where serde_json places them: at the letter after
    /// the backslash, or at the end of a surrogate escape.
    fn scan_escape(&mut self, rest: &str, p: usize, keep: bool) -> Result<usize, DeJsonErr> {
        let b = rest.as_bytes();
        let c = match b.get(p + 1) {
            Some(b'"') => '"',
            Some(b'\\') => '\\',
            Some(b'/') => '/',
            Some(b'b') => '\u{8}',
            Some(b'f') => '\u{c}',
            Some(b'n') => '\n',
            Some(b'r') => '\r',
            Some(b't') => '\t',
            Some(b'u') => {
                let lone = "lone leading surrogate in hex escape";
                let hi = self.hex4(b, p + 2)?;
                let (code, len) = match hi {
                    0xD800..=0xDBFF => {
                        match (b.get(p + 6), b.get(p + 7)) {
                            (Some(b'\\'), Some(b'u')) => {}
                            (None, _) | (Some(b'\\'), None) => return Err(self.eof_in("a string")),
                            _ => {
                                let msg = "unexpected end of hex escape";
                                return Err(self.syntax(msg, b.len() - (p + 6)));
                            }
                        }
                        let lo = self.hex4(b, p + 8)?;
                        if !(0xDC00..=0xDFFF).contains(&lo) {
                            return Err(self.syntax(lone, b.len() - (p + 11)));
                        }
                        (0x10000 + ((hi - 0xD800) << 10) + (lo - 0xDC00), 12)
                    }
                    0xDC00..=0xDFFF => return Err(self.syntax(lone, b.len() - (p + 5))),
                    _ => (hi, 6),
                };
                if keep {
                    // Surrogates are taken above, so every code is a char.
                    self.strbuf.push(char::from_u32(code).unwrap_or('\u{fffd}'));
                }
                return Ok(p + len);
            }
            Some(_) => return Err(self.syntax("invalid escape", b.len() - (p + 1))),
            None => return Err(self.eof_in("a string")),
        };
        if keep {
            self.strbuf.push(c);
        }
        Ok(p + 2)
    }

    /// Fails with "trailing characters" unless the current token is the end
    /// of the input.
    pub fn eof(&self) -> Result<(), DeJsonErr> {
        match self.tok {
            DeJsonTok::Eof => Ok(()),
            _ => Err(self.err_want(Want::End)),
        }
    }

    /// Consumes the current `{` or `[`, one level deeper, and reads the
    /// token after it, which must start a member (`object`) or may start
    /// an element.
    #[inline(always)]
    fn open(&mut self, i: &mut Chars, object: bool) -> Result<(), DeJsonErr> {
        self.depth += 1;
        if self.depth > self.max_depth {
            return Err(self.syntax("recursion limit exceeded", self.tok_at));
        }
        // The token after the bracket is checked only where the byte after
        // it is not one that compact text has there; otherwise the next
        // token is all that is left to do.
        let rest = i.as_str();
        let plain = match rest.as_bytes().first() {
            Some(b'"' | b'}') => true,
            // An array of numbers: its first one read at once.
            Some(b'-' | b'0'..=b'9') if !object => return self.number_tok(i, rest, 0),
            Some(&c) => !object && c > b' ',
            None => false,
        };
        if plain {
            return self.next_tok(i);
        }
        self.open_checked(i, object)
    }

    /// [`open`](Self::open) where whitespace, the end, or something that
    /// is no key follows the bracket.
    #[inline(always)]
    fn open_checked(&mut self, i: &mut Chars, object: bool) -> Result<(), DeJsonErr> {
        self.next_tok(i)?;
        match self.tok {
            DeJsonTok::Str | DeJsonTok::CurlyClose if object => Ok(()),
            DeJsonTok::Eof if !object => Err(self.err_want(Want::ListFirst)),
            _ if object => Err(self.err_want(Want::ObjFirst)),
            _ => Ok(()),
        }
    }

    /// Consumes `{`; a key or `}` must follow.
    pub fn curly_open(&mut self, i: &mut Chars) -> Result<(), DeJsonErr> {
        if self.tok != DeJsonTok::CurlyOpen {
            return Err(self.err_want(Want::Value("a map")));
        }
        self.open(i, true)
    }

    /// Consumes `}`.
    pub fn curly_close(&mut self, i: &mut Chars) -> Result<(), DeJsonErr> {
        if self.tok != DeJsonTok::CurlyClose {
            return Err(self.err_want(Want::ObjNext));
        }
        self.close_pos = self.pos();
        self.depth = self.depth.saturating_sub(1);
        self.next_tok(i)
    }

    /// Consumes `[`.
    pub fn block_open(&mut self, i: &mut Chars) -> Result<(), DeJsonErr> {
        if self.tok != DeJsonTok::BlockOpen {
            return Err(self.err_want(Want::Value("a sequence")));
        }
        self.open(i, false)
    }

    /// Consumes `]`.
    pub fn block_close(&mut self, i: &mut Chars) -> Result<(), DeJsonErr> {
        if self.tok != DeJsonTok::BlockClose {
            return Err(self.err_want(Want::ListNext));
        }
        self.depth = self.depth.saturating_sub(1);
        self.next_tok(i)
    }

    /// `Some` while the current token is a key (a string, whose text is in
    /// `strbuf`); `None` at the end of an object. Consumes nothing.
    #[inline]
    pub fn next_str(&self) -> Option<()> {
        if self.tok == DeJsonTok::Str {
            Some(())
        } else {
            None
        }
    }

    /// Consumes a key and the colon after it.
    pub fn next_colon(&mut self, i: &mut Chars) -> Result<(), DeJsonErr> {
        // A colon right after the key is stepped over without becoming a
        // token; anything else takes the general path and its errors.
        let rest = i.as_str();
        let b = rest.as_bytes();
        if b.first() == Some(&b':') && !matches!(self.tok, DeJsonTok::Bof) {
            // So is the one space that pretty text puts after it.
            let skip = if b.get(1) == Some(&b' ') { 2 } else { 1 };
            *i = rest[skip..].chars();
            return self.next_tok(i);
        }
        self.next_tok(i)?;
        self.colon(i)
    }

    /// Where the input after the current key holds the colon and then the
    /// value (the one space of pretty text between), the offset of the
    /// value's first byte.
    #[inline(always)]
    fn after_colon(&self, b: &[u8]) -> Option<usize> {
        if b.first() != Some(&b':') || matches!(self.tok, DeJsonTok::Bof) {
            return None;
        }
        Some(if b.get(1) == Some(&b' ') { 2 } else { 1 })
    }

    /// Where the input after the current key holds the colon and a string
    /// (the one space of pretty text between), the offset of its opening
    /// quote.
    #[inline(always)]
    fn string_after_colon(&self, b: &[u8]) -> Option<usize> {
        let p = self.after_colon(b)?;
        (b.get(p) == Some(&b'"')).then_some(p)
    }

    /// Steps over the `end` bytes of `rest` that the member's value took and
    /// reads the token after it.
    #[inline(always)]
    fn past_value<'a>(
        &mut self,
        i: &mut Chars<'a>,
        rest: &'a str,
        end: usize,
    ) -> Result<(), DeJsonErr> {
        // The value ends in ASCII, so `end` is a char boundary.
        *i = rest[end..].chars();
        self.next_tok(i)
    }

    /// Reads the colon after the current key, an unsigned integer of at most
    /// `max` after it, and the token after that, as
    /// [`next_colon`](Self::next_colon) and an integer's reader do. `None`,
    /// with nothing consumed, where the value is anything else (another
    /// kind, out of range, malformed): the general path then reads it, with
    /// its errors.
    pub(crate) fn colon_u64(&mut self, i: &mut Chars, max: u64) -> Result<Option<u64>, DeJsonErr> {
        let rest = i.as_str();
        let b = rest.as_bytes();
        let Some((v, end)) = self.after_colon(b).and_then(|q| plain_uint(b, q)) else {
            return Ok(None);
        };
        if v > max {
            return Ok(None);
        }
        self.past_value(i, rest, end)?;
        Ok(Some(v))
    }

    /// [`colon_u64`](Self::colon_u64) for a signed integer from `min` to
    /// `max`.
    pub(crate) fn colon_i64(
        &mut self,
        i: &mut Chars,
        min: i64,
        max: i64,
    ) -> Result<Option<i64>, DeJsonErr> {
        let rest = i.as_str();
        let b = rest.as_bytes();
        let Some(q) = self.after_colon(b) else {
            return Ok(None);
        };
        let neg = b.get(q) == Some(&b'-');
        let Some((m, end)) = plain_uint(b, q + usize::from(neg)) else {
            return Ok(None);
        };
        // `-0` is a float token, and reads as one.
        let v = match (neg, i64::try_from(m)) {
            (false, Ok(v)) => v,
            (true, Ok(v)) if v != 0 => -v,
            _ => return Ok(None),
        };
        if v < min || v > max {
            return Ok(None);
        }
        self.past_value(i, rest, end)?;
        Ok(Some(v))
    }

    /// [`colon_u64`](Self::colon_u64) for `true` or `false`.
    pub(crate) fn colon_bool(&mut self, i: &mut Chars) -> Result<Option<bool>, DeJsonErr> {
        let rest = i.as_str();
        let b = rest.as_bytes();
        let Some(q) = self.after_colon(b) else {
            return Ok(None);
        };
        let (v, end) = match b.get(q..q + 4) {
            Some(b"true") => (true, q + 4),
            Some(b"fals") if b.get(q + 4) == Some(&b'e') => (false, q + 5),
            _ => return Ok(None),
        };
        self.past_value(i, rest, end)?;
        Ok(Some(v))
    }

    /// Where the value after the current key's colon is `null`, reads the
    /// colon, the `null` and the token after it: `Some(true)`. `Some(false)`,
    /// with nothing consumed, where the value right after the colon is
    /// something else, which the value's own member reader may take; `None`
    /// where the text there is anything else (the general path reads it).
    pub(crate) fn null_member(&mut self, i: &mut Chars) -> Result<Option<bool>, DeJsonErr> {
        let rest = i.as_str();
        let b = rest.as_bytes();
        let Some(q) = self.after_colon(b) else {
            return Ok(None);
        };
        match b.get(q) {
            Some(b'n') if b.get(q..q + 4) == Some(b"null") => {
                self.past_value(i, rest, q + 4)?;
                Ok(Some(true))
            }
            Some(&c) if c > b' ' && c != b'n' => Ok(Some(false)),
            _ => Ok(None),
        }
    }

    /// Reads the colon after the current key and the string after it
    /// into a `String` of its own, and the token after that: one copy of a
    /// text without escapes, none in `strbuf`; a text with escapes is
    /// decoded in `strbuf` (past the key, whose text no reader looks at
    /// again) and copied from there. `None`, with no input consumed, where
    /// no string follows or it does not read cleanly (the general path
    /// then gives its error).
    #[doc(hidden)]
    pub fn colon_string(&mut self, i: &mut Chars) -> Result<Option<String>, DeJsonErr> {
        let rest = i.as_str();
        let b = rest.as_bytes();
        let Some(q) = self.string_after_colon(b) else {
            return Ok(None);
        };
        let start = q + 1;
        let end = start + string_run(b, start);
        let (v, after) = if b.get(end) == Some(&b'"') {
            // Both ends stand next to an ASCII quote: char boundaries.
            (rest[..end][start..].to_string(), end + 1)
        } else {
            match self.decode_into_own(rest, start, end) {
                Some(read) => read,
                None => return Ok(None),
            }
        };
        self.tok_at = b.len() - q;
        *i = rest[after..].chars();
        self.next_tok(i)?;
        Ok(Some(v))
    }

    /// Reads the colon after the current key and skips the value after it,
    /// as [`next_colon`](Self::next_colon) and then
    /// [`whole_field`](Self::whole_field) do, with the same errors; a
    /// string is only scanned, never copied, so a long one costs no more
    /// than reading it.
    #[doc(hidden)]
    pub fn skip_member(&mut self, i: &mut Chars) -> Result<(), DeJsonErr> {
        let rest = i.as_str();
        let b = rest.as_bytes();
        if let Some(q) = self.string_after_colon(b) {
            let start = q + 1;
            let end = start + string_run(b, start);
            let after = if b.get(end) == Some(&b'"') {
                Ok(end + 1)
            } else {
                self.scan_string(rest, end, false)
            };
            if let Ok(after) = after {
                self.tok_at = b.len() - q;
                *i = rest[after..].chars();
                return self.next_tok(i);
            }
        }
        self.next_colon(i)?;
        self.whole_field(i)
    }

    /// The string whose content starts at `start` of `rest`, plain up to
    /// `end`, decoded into a buffer of its own, and the offset after it;
    /// `None` where it breaks off or holds a bad escape. `strbuf` is the
    /// scratch space, left holding the decoded text.
    #[inline(never)]
    fn decode_into_own(&mut self, rest: &str, start: usize, end: usize) -> Option<(String, usize)> {
        // Decoded once in the scratch buffer, whose room stays from string
        // to string, then copied at its exact length: cheaper than sizing a
        // buffer of its own by a first pass over the text and shrinking it
        // after.
        self.strbuf.clear();
        self.strbuf.push_str(&rest[..end][start..]);
        let after = self.scan_string(rest, end, true).ok()?;
        Some((self.strbuf.as_str().to_owned(), after))
    }

    /// Consumes `:`.
    pub fn colon(&mut self, i: &mut Chars) -> Result<(), DeJsonErr> {
        if self.tok != DeJsonTok::Colon {
            return Err(self.err_want(Want::Colon));
        }
        self.next_tok(i)
    }

    /// Consumes a string token, whose text stays in `strbuf`.
    pub fn string(&mut self, i: &mut Chars) -> Result<(), DeJsonErr> {
        if self.tok != DeJsonTok::Str {
            return Err(self.err_want(Want::Value("a string")));
        }
        self.key_pos = self.pos();
        self.next_tok(i)
    }

    /// [`next_tok`](Self::next_tok) where a key is due, which takes the
    /// string straight after the whitespace without the general dispatch.
    fn next_key(&mut self, i: &mut Chars) -> Result<(), DeJsonErr> {
        let rest = i.as_str();
        let b = rest.as_bytes();
        let p = match b.first() {
            Some(&c) if c > b' ' => 0,
            _ => self.skip_ws(b),
        };
        if b.get(p) != Some(&b'"') || matches!(self.tok, DeJsonTok::Bof) {
            // The whitespace is passed and its lines counted already.
            *i = rest[p..].chars();
            return self.next_tok(i);
        }
        self.tok_at = b.len() - p;
        let end = self.lex_string(rest, p + 1)?;
        self.tok = DeJsonTok::Str;
        *i = rest[end..].chars();
        Ok(())
    }

    /// Consumes the `,` after an object member, if there is one. Anything but
    /// `,` followed by a key, or `}`, is an error.
    pub fn eat_comma_curly(&mut self, i: &mut Chars) -> Result<(), DeJsonErr> {
        match self.tok {
            DeJsonTok::Comma => {
                self.next_key(i)?;
                match self.tok {
                    DeJsonTok::Str => Ok(()),
                    DeJsonTok::CurlyClose => Err(self.syntax("trailing comma", self.tok_at)),
                    _ => Err(self.err_want(Want::Key)),
                }
            }
            DeJsonTok::CurlyClose => Ok(()),
            _ => Err(self.err_want(Want::ObjNext)),
        }
    }

    /// Consumes the `,` after an array element, if there is one. Anything but
    /// `,` followed by a value, or `]`, is an error.
    pub fn eat_comma_block(&mut self, i: &mut Chars) -> Result<(), DeJsonErr> {
        match self.tok {
            DeJsonTok::Comma => {
                self.next_tok(i)?;
                match self.tok {
                    DeJsonTok::BlockClose => Err(self.syntax("trailing comma", self.tok_at)),
                    _ => Ok(()),
                }
            }
            DeJsonTok::BlockClose => Ok(()),
            _ => Err(self.err_want(Want::ListNext)),
        }
    }

    /// [`eat_comma_block`](Self::eat_comma_block) and then
    /// [`block_close`](Self::block_close), in one call: after the last
    /// element of a tuple.
    pub(crate) fn eat_comma_block_close(&mut self, i: &mut Chars) -> Result<(), DeJsonErr> {
        if self.tok != DeJsonTok::BlockClose {
            // A comma, which is an error here, or a stray token.
            self.eat_comma_block(i)?;
            return self.block_close(i);
        }
        self.depth = self.depth.saturating_sub(1);
        self.next_tok(i)
    }

    /// Reads and discards one whole value of any kind, checking its syntax.
    pub fn whole_field(&mut self, i: &mut Chars) -> Result<(), DeJsonErr> {
        match self.tok {
            DeJsonTok::CurlyOpen | DeJsonTok::BlockOpen => {
                self.skip_nested(i)?;
                self.next_tok(i)
            }
            DeJsonTok::Str
            | DeJsonTok::Bool(_)
            | DeJsonTok::Null
            | DeJsonTok::U64(_)
            | DeJsonTok::I64(_)
            | DeJsonTok::Float
            | DeJsonTok::BigInt => self.next_tok(i),
            _ => Err(self.err_want(Want::Value("a value"))),
        }
    }

    /// [`whole_field`](Self::whole_field), giving where the value's last
    /// character stands, where serde_json reports what it makes of a
    /// value it has read whole.
    pub(super) fn skip_value(&mut self, i: &mut Chars) -> Result<Pos, DeJsonErr> {
        match self.tok {
            DeJsonTok::CurlyOpen | DeJsonTok::BlockOpen => self.skip_nested(i)?,
            DeJsonTok::Str
            | DeJsonTok::Bool(_)
            | DeJsonTok::Null
            | DeJsonTok::U64(_)
            | DeJsonTok::I64(_)
            | DeJsonTok::Float
            | DeJsonTok::BigInt => {}
            _ => return Err(self.err_want(Want::Value("a value"))),
        }
        let end = self.pos_before(i);
        self.next_tok(i)?;
        Ok(end)
    }

    /// Where the character before `i` stands: the last one of the token
    /// just read, all of whose characters are ASCII at its end.
    pub(super) fn pos_before(&self, i: &Chars) -> Pos {
        self.pos_at(i.as_str().len() + 1)
    }

    /// Makes `pos` the place of the last variant name read, which
    /// [`err_unknown_variant`](Self::err_unknown_variant) reports.
    pub(super) fn set_key_pos(&mut self, pos: Pos) {
        self.key_pos = pos;
    }

    /// A data error with the message `msg` at `pos`.
    pub(super) fn err_at(&self, msg: String, pos: Pos) -> DeJsonErr {
        self.data(msg, pos)
    }

    /// Skips the rest of the object or array whose opening token is current,
    /// checking its syntax without building anything. An explicit stack of
    /// container kinds keeps the call depth fixed however deep the input
    /// nests. Its errors are those that the token reader gives for the same
    /// text.
    fn skip_nested(&mut self, i: &mut Chars) -> Result<(), DeJsonErr> {
        #[derive(Clone, Copy)]
        enum Want {
            /// Just after `{`: `}` or the first key.
            ObjFirst,
            /// After `,` in an object: a key.
            Key,
            /// After a key: `:`.
            Colon,
            /// Just after `[`: `]` or the first element.
            ArrFirst,
            /// A value.
            Value,
            /// After a value: `,` or the close of the open level.
            Next,
        }
        let rest = i.as_str();
        let b = rest.as_bytes();
        let mut levels = Levels {
            bits: 0,
            deep: Vec::new(),
        };
        let mut n = 0usize;
        let mut want = Want::Value;
        let mut p = 0;
        let mut c = if self.tok == DeJsonTok::CurlyOpen {
            b'{'
        } else {
            b'['
        };
        let mut at = self.tok_at;
        loop {
            let in_object = levels.object(n);
            let close = if in_object { b'}' } else { b']' };
            match want {
                Want::ObjFirst | Want::ArrFirst | Want::Next if c == close && n > 0 => {
                    n -= 1;
                    if n == 0 {
                        *i = rest[p..].chars();
                        return Ok(());
                    }
                    want = Want::Next;
                }
                Want::ObjFirst | Want::Key => {
                    if c != b'"' {
                        let msg = match (want, c) {
                            (Want::Key, b'}') => "trailing comma",
                            _ => "key must be a string",
                        };
                        return Err(self.syntax(msg, at));
                    }
                    p = self.scan_string(rest, p, false)?;
                    want = Want::Colon;
                }
                Want::Colon => {
                    if c != b':' {
                        return Err(self.syntax("expected `:`", at));
                    }
                    want = Want::Value;
                }
                Want::Next => {
                    if c != b',' {
                        let what = if in_object {
                            "expected `,` or `}`"
                        } else {
                            "expected `,` or `]`"
                        };
                        return Err(self.syntax(what, at));
                    }
                    want = if in_object { Want::Key } else { Want::Value };
                }
                Want::ArrFirst | Want::Value => match c {
                    b'{' | b'[' => {
                        n += 1;
                        if self.depth.saturating_add(n) > self.max_depth {
                            return Err(self.syntax("recursion limit exceeded", at));
                        }
                        levels.set(n, c == b'{');
                        want = if c == b'{' {
                            Want::ObjFirst
                        } else {
                            Want::ArrFirst
                        };
                    }
                    b'"' => {
                        p = self.scan_string(rest, p, false)?;
                        want = Want::Next;
                    }
                    b'-' | b'0'..=b'9' => {
                        p = scan_number(b, p - 1)
                            .map_err(|q| self.bad_at(b, q, "invalid number"))?;
                        want = Want::Next;
                    }
                    b't' | b'f' | b'n' => {
                        let word = match c {
                            b't' => "true",
                            b'f' => "false",
                            _ => "null",
                        };
                        p = self.lex_word(b, p - 1, word)?;
                        want = Want::Next;
                    }
                    b']' if !in_object => return Err(self.syntax("trailing comma", at)),
                    _ => return Err(self.syntax("expected value", at)),
                },
            }
            // The next significant byte; `p` moves past it.
            while let Some(&w) = b.get(p) {
                match w {
                    b' ' | b'\t' | b'\r' => p += 1,
                    b'\n' => {
                        p += 1;
                        self.line += 1;
                        self.line_start = b.len() - p;
                    }
                    _ => break,
                }
            }
            at = b.len() - p;
            let Some(&next) = b.get(p) else {
                return Err(self.eof_in(match want {
                    Want::ObjFirst | Want::Colon => "an object",
                    Want::Next if in_object => "an object",
                    Want::ArrFirst | Want::Next => "a list",
                    Want::Key | Want::Value => "a value",
                }));
            };
            c = next;
            p += 1;
        }
    }
}

/// Reads the values of a text one after another, whitespace or nothing
/// between them: JSON lines, or values written one after the other
/// (`{"a":1}{"a":2}`), as serde_json's `StreamDeserializer` reads them.
///
/// An iterator of results; the first error ends it. A number, `true`,
/// `false` or `null` must be followed by whitespace, a bracket, a brace, a
/// quote, a comma or a colon (else "trailing characters"), so that `12` is
/// one value and not two.
///
/// ```
/// use tarnwick::json::StreamDeserializer;
///
/// let mut values = StreamDeserializer::<Vec<u8>>::new("[1]\n[2, 3] [] x");
/// assert_eq!(values.next().unwrap().unwrap(), vec![1]);
/// assert_eq!(values.byte_offset(), 3);
/// assert_eq!(values.next().unwrap().unwrap(), vec![2, 3]);
/// assert_eq!(values.next().unwrap().unwrap(), Vec::<u8>::new());
/// let e = values.next().unwrap().unwrap_err();
/// assert_eq!(e.to_string(), "expected value at line 2 column 11");
/// assert!(values.next().is_none());
/// assert_eq!(values.byte_offset(), 13);
/// ```
#[derive(Debug)]
pub struct StreamDeserializer<'a, T> {
    input: &'a str,
    rest: Chars<'a>,
    state: DeJsonState,
    offset: usize,
    started: bool,
    done: bool,
    value: core::marker::PhantomData<fn() -> T>,
}

impl<'a, T: super::DeJson> StreamDeserializer<'a, T> {
    /// A reader of the values in `input`, with the default nesting limit.
    ///
    /// ```
    /// use tarnwick::json::StreamDeserializer;
    /// let sum: u32 = StreamDeserializer::<u32>::new("1 2 3").map(Result::unwrap).sum();
    /// assert_eq!(sum, 6);
    /// ```
    pub fn new(input: &'a str) -> Self {
        Self::with_state(input, DeJsonState::new())
    }

    /// A reader of the values in `input` that reads with `state`'s settings.
    pub(super) fn with_state(input: &'a str, state: DeJsonState) -> Self {
        StreamDeserializer {
            input,
            rest: input.chars(),
            state,
            offset: 0,
            started: false,
            done: false,
            value: core::marker::PhantomData,
        }
    }

    /// How many bytes of the input the values read so far take, up to the
    /// end of the last one (not the whitespace after it); the whole length
    /// once the iterator has ended at the end of the input. After an error
    /// it stays where the last good value ended.
    ///
    /// ```
    /// use tarnwick::json::StreamDeserializer;
    ///
    /// let text = "{\"a\":1} {\"a\":";
    /// let mut values = StreamDeserializer::<std::collections::BTreeMap<String, u8>>::new(text);
    /// assert!(values.next().unwrap().is_ok());
    /// assert!(values.next().unwrap().unwrap_err().is_eof());
    /// // Where a reader with more input would carry on.
    /// assert_eq!(&text[values.byte_offset()..], " {\"a\":");
    /// ```
    pub fn byte_offset(&self) -> usize {
        self.offset
    }

    fn fail(&mut self, e: DeJsonErr) -> Option<Result<T, DeJsonErr>> {
        self.done = true;
        Some(Err(e.locate(self.input)))
    }

    /// Where the current token starts, in bytes from the start.
    fn tok_offset(&self) -> usize {
        self.input.len() - self.state.tok_rem()
    }
}

impl<T: super::DeJson> Iterator for StreamDeserializer<'_, T> {
    type Item = Result<T, DeJsonErr>;

    fn next(&mut self) -> Option<Self::Item> {
        if self.done {
            return None;
        }
        if !self.started {
            self.started = true;
            if let Err(e) = self.state.next_tok(&mut self.rest) {
                return self.fail(e);
            }
        }
        if self.state.tok == DeJsonTok::Eof {
            self.done = true;
            self.offset = self.input.len();
            return None;
        }
        let delimited = matches!(
            self.state.tok,
            DeJsonTok::CurlyOpen | DeJsonTok::BlockOpen | DeJsonTok::Str
        );
        let v = match T::de_json(&mut self.state, &mut self.rest) {
            Ok(v) => v,
            Err(e) => return self.fail(e),
        };
        // The value ends where the whitespace before the next token starts.
        let next = self.tok_offset();
        let end = self.input[..next]
            .trim_end_matches([' ', '\t', '\n', '\r'])
            .len();
        if !delimited && end == next && self.state.tok != DeJsonTok::Eof {
            let glued = self.input.as_bytes()[end];
            if !matches!(glued, b'"' | b'[' | b']' | b'{' | b'}' | b',' | b':') {
                let e = self.state.err_want(Want::End);
                return self.fail(e);
            }
        }
        self.offset = end;
        Some(Ok(v))
    }
}
