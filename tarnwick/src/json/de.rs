//! The JSON reader state: a tokenizer that scans the input as a slice, and
//! the structural calls that generated readers make.

use core::str::Chars;

use super::DeJsonErr;

use crate::text::escape::{json_run, json_stops};
use crate::text::read::{to_float, ReadFloat};
use crate::text::scan::{digit, digits_from, exponent, json_too_deep, MAX_DEPTH};

/// A JSON token: the reader state's one token of lookahead.
///
/// Strings leave their decoded text in [`DeJsonState::strbuf`]; floats and
/// integers beyond 64 bits leave their source text in
/// [`DeJsonState::numbuf`].
#[derive(Debug, Clone, PartialEq)]
pub enum DeJsonTok {
    /// Nothing has been read yet.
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

impl DeJsonTok {
    fn describe(&self) -> &'static str {
        match self {
            DeJsonTok::Bof => "nothing",
            DeJsonTok::Eof => "end of input",
            DeJsonTok::CurlyOpen => "`{`",
            DeJsonTok::CurlyClose => "`}`",
            DeJsonTok::BlockOpen => "`[`",
            DeJsonTok::BlockClose => "`]`",
            DeJsonTok::Colon => "`:`",
            DeJsonTok::Comma => "`,`",
            DeJsonTok::Str => "a string",
            DeJsonTok::Bool(true) => "`true`",
            DeJsonTok::Bool(false) => "`false`",
            DeJsonTok::Null => "`null`",
            DeJsonTok::U64(_) | DeJsonTok::I64(_) | DeJsonTok::BigInt => "an integer",
            DeJsonTok::Float => "a float",
        }
    }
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
    line: usize,
    line_start: usize,
    tok_at: usize,
    /// Where the last key read by `string` stood, for `err_enum`.
    key_pos: (usize, usize),
    /// Where the last `}` stood, for `err_nf`.
    close_pos: (usize, usize),
}

impl Default for DeJsonState {
    fn default() -> Self {
        Self {
            tok: DeJsonTok::Bof,
            strbuf: String::new(),
            numbuf: String::new(),
            num: Num::default(),
            depth: 0,
            line: 1,
            line_start: 0,
            tok_at: 0,
            key_pos: (1, 1),
            close_pos: (1, 1),
        }
    }
}

fn hex4(b: &[u8]) -> Option<u32> {
    let mut v = 0;
    for &c in b.get(..4)? {
        v = v * 16 + char::from(c).to_digit(16)?;
    }
    Some(v)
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

fn is_digit(b: &[u8], p: usize) -> bool {
    matches!(b.get(p), Some(b'0'..=b'9'))
}

/// Scans the JSON number at `p` of `b`. Returns its end, whether it is an
/// integer, or a message and the offset it belongs to.
fn scan_number(b: &[u8], mut p: usize) -> Result<(usize, bool), (&'static str, usize)> {
    if b.get(p) == Some(&b'-') {
        p += 1;
    }
    match b.get(p) {
        Some(b'0') => {
            p += 1;
            if is_digit(b, p) {
                return Err(("leading zero in number", p - 1));
            }
        }
        Some(b'1'..=b'9') => {
            while is_digit(b, p) {
                p += 1;
            }
        }
        _ => return Err(("expected a digit", p)),
    }
    let mut int = true;
    if b.get(p) == Some(&b'.') {
        p += 1;
        if !is_digit(b, p) {
            return Err(("expected a digit after `.`", p));
        }
        while is_digit(b, p) {
            p += 1;
        }
        int = false;
    }
    if matches!(b.get(p), Some(b'e' | b'E')) {
        p += 1;
        if matches!(b.get(p), Some(b'+' | b'-')) {
            p += 1;
        }
        if !is_digit(b, p) {
            return Err(("expected a digit in exponent", p));
        }
        while is_digit(b, p) {
            p += 1;
        }
        int = false;
    }
    Ok((p, int))
}

impl DeJsonState {
    /// A fresh reader state; call [`next_tok`](Self::next_tok) once to load
    /// the first token.
    pub fn new() -> Self {
        Self::default()
    }

    /// How many objects and arrays are open.
    pub fn depth(&self) -> usize {
        self.depth
    }

    fn err_at(&self, msg: String, at: usize) -> DeJsonErr {
        DeJsonErr::new(msg, self.line, self.line_start.saturating_sub(at) + 1)
    }

    fn pos(&self) -> (usize, usize) {
        (self.line, self.line_start.saturating_sub(self.tok_at) + 1)
    }

    /// An error with the message `msg` at the current token.
    pub fn err_msg(&self, msg: &str) -> DeJsonErr {
        self.err_at(msg.to_string(), self.tok_at)
    }

    fn err_expected(&self, what: &str) -> DeJsonErr {
        self.err_at(
            format!("expected {what}, found {}", self.tok.describe()),
            self.tok_at,
        )
    }

    /// The error for a value that is not what `what` describes, at the
    /// current token.
    pub fn err_token(&self, what: &str) -> DeJsonErr {
        self.err_expected(what)
    }

    /// The error for a required field `name` missing from the object that
    /// was closed last.
    pub fn err_nf(&self, name: &str) -> DeJsonErr {
        let (line, col) = self.close_pos;
        DeJsonErr::new(format!("missing field `{name}`"), line, col)
    }

    /// The error for a key that names no variant, at that key.
    pub fn err_enum(&self, name: &str) -> DeJsonErr {
        let (line, col) = self.key_pos;
        DeJsonErr::new(format!("unknown variant `{name}`"), line, col)
    }

    /// The error for a number outside the range of `ty`, at the current token.
    pub(crate) fn err_range(&self, ty: &str) -> DeJsonErr {
        let text = match self.tok {
            DeJsonTok::U64(v) => v.to_string(),
            DeJsonTok::I64(v) => v.to_string(),
            DeJsonTok::Float if !self.num.text => self.num_text(),
            _ => self.numbuf.clone(),
        };
        self.err_at(format!("number {text} out of range for {ty}"), self.tok_at)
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
        let fast = if n.text {
            None
        } else {
            to_float::<F>(n.neg, n.mant, n.exp10, false)
        };
        let v = match fast {
            Some(v) => v,
            None => self.float_slow()?,
        };
        if v.is_inf() {
            return Err(self.err_range(F::NAME));
        }
        Ok(v)
    }

    #[cold]
    fn float_slow<F: ReadFloat>(&self) -> Result<F, DeJsonErr> {
        let parsed = if self.num.text {
            self.numbuf.parse::<F>()
        } else {
            self.num_text().parse::<F>()
        };
        parsed.map_err(|_| self.err_range(F::NAME))
    }

    /// Reads the next token into [`tok`](Self::tok), skipping whitespace.
    #[inline(always)]
    pub fn next_tok(&mut self, i: &mut Chars) -> Result<(), DeJsonErr> {
        // Punctuation right after the last token is the most common case:
        // taken here, in the caller, without a call.
        let b = i.as_str().as_bytes();
        if let Some(&c) = b.first() {
            let tok = match c {
                b',' => DeJsonTok::Comma,
                b':' => DeJsonTok::Colon,
                b'[' => DeJsonTok::BlockOpen,
                b']' => DeJsonTok::BlockClose,
                b'{' => DeJsonTok::CurlyOpen,
                b'}' => DeJsonTok::CurlyClose,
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
        let (tok, end) = match c {
            b'{' => (DeJsonTok::CurlyOpen, p + 1),
            b'}' => (DeJsonTok::CurlyClose, p + 1),
            b'[' => (DeJsonTok::BlockOpen, p + 1),
            b']' => (DeJsonTok::BlockClose, p + 1),
            b':' => (DeJsonTok::Colon, p + 1),
            b',' => (DeJsonTok::Comma, p + 1),
            b'"' => (DeJsonTok::Str, self.lex_string(rest, p + 1)?),
            b'-' | b'0'..=b'9' => {
                // Sets the token itself, so only the end comes back.
                let end = self.lex_number(rest, p)?;
                *i = rest[end..].chars();
                return Ok(());
            }
            b't' => (DeJsonTok::Bool(true), self.lex_word(rest, p, "true")?),
            b'f' => (DeJsonTok::Bool(false), self.lex_word(rest, p, "false")?),
            b'n' => (DeJsonTok::Null, self.lex_word(rest, p, "null")?),
            _ => return Err(self.err_char(rest, p)),
        };
        self.tok = tok;
        *i = rest[end..].chars();
        Ok(())
    }

    /// The length of the whitespace at the start of `b`, counting lines.
    #[inline(always)]
    fn skip_ws(&mut self, b: &[u8]) -> usize {
        let mut p = 0;
        loop {
            p = crate::text::escape::skip_spaces(b, p);
            match b.get(p) {
                Some(b' ' | b'\t' | b'\r') => p += 1,
                Some(b'\n') => {
                    p += 1;
                    self.line += 1;
                    self.line_start = b.len() - p;
                }
                _ => return p,
            }
        }
    }

    fn err_char(&self, rest: &str, p: usize) -> DeJsonErr {
        let at = rest.len() - p;
        match rest.get(p..).and_then(|r| r.chars().next()) {
            Some(c) if c.is_control() => self.err_at(format!("unexpected character {:?}", c), at),
            Some(c) => self.err_at(format!("unexpected character `{c}`"), at),
            None => self.err_at("unexpected end of input".to_string(), at),
        }
    }

    fn lex_word(&mut self, rest: &str, p: usize, word: &str) -> Result<usize, DeJsonErr> {
        let b = rest.as_bytes();
        let end = p + word.len();
        if b.get(p..end) != Some(word.as_bytes())
            || b.get(end).is_some_and(u8::is_ascii_alphanumeric)
        {
            let len = b[p..]
                .iter()
                .take_while(|c| c.is_ascii_alphanumeric())
                .count()
                .max(1);
            let found = rest.get(p..p + len).unwrap_or("");
            return Err(self.err_at(format!("unexpected `{found}`"), rest.len() - p));
        }
        Ok(end)
    }

    /// Reads the number at `start` of `rest` into `tok`; returns its end. The
    /// digits are taken in one pass, as the integer or the significand and
    /// power of ten of a float, so nothing is scanned twice.
    fn lex_number(&mut self, rest: &str, start: usize) -> Result<usize, DeJsonErr> {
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
            return Err(self.err_at("expected a digit".to_string(), b.len() - p));
        }
        if int_len > 1 && b[int_start] == b'0' {
            return Err(self.err_at("leading zero in number".to_string(), b.len() - int_start));
        }
        let float = matches!(b.get(p), Some(b'.' | b'e' | b'E'));
        if !float && int_len <= 19 {
            // Nineteen digits always fit.
            if !neg {
                self.tok = DeJsonTok::U64(mant);
                return Ok(p);
            }
            if mant != 0 && mant <= 1 << 63 {
                self.tok = DeJsonTok::I64((mant as i64).wrapping_neg());
                return Ok(p);
            }
        }
        // What is left of the integers: `-0`, or beyond 64 bits.
        let minus_zero = neg && int_len == 1 && mant == 0;
        if !float && !minus_zero {
            self.tok = self.big_int(rest, start, p);
            return Ok(p);
        }
        // A float, or `-0`, which is read as one so that `f64` keeps its sign.
        let mut frac_len = 0;
        if b.get(p) == Some(&b'.') {
            p += 1;
            let frac_start = p;
            p = digits_from(b, p, &mut mant);
            frac_len = p - frac_start;
            if frac_len == 0 {
                return Err(self.err_at("expected a digit after `.`".to_string(), b.len() - p));
            }
        }
        let mut exp: i32 = 0;
        if matches!(b.get(p), Some(b'e' | b'E')) {
            let (e, end, _) = exponent(b, p + 1, 1 << 20, false).map_err(|at| {
                self.err_at("expected a digit in exponent".to_string(), b.len() - at)
            })?;
            exp = e;
            p = end;
        }
        let digits = (int_len + frac_len) as i32;
        let exp10 = exp.saturating_sub(frac_len as i32);
        // Leading zeros are not significant and kept the sum at zero.
        let sig = if digits > 19 {
            b[int_start..p]
                .iter()
                .skip_while(|&&c| c == b'0' || c == b'.')
                .take_while(|&&c| c != b'e' && c != b'E')
                .filter(|&&c| c != b'.')
                .count() as i32
        } else {
            digits
        };
        let text = sig > 19 || (mant != 0 && exp10.saturating_add(sig) > 38);
        self.num = Num {
            neg,
            mant,
            exp10,
            text,
        };
        if text {
            self.numbuf.clear();
            self.numbuf.push_str(&rest[start..p]);
        }
        self.tok = DeJsonTok::Float;
        Ok(p)
    }

    /// An integer of more than 19 digits, or below `i64::MIN`: a `u64` while
    /// it fits, else its text in `numbuf`.
    #[cold]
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
        // (Cut at each end apart: the one-range cut is not inlined here.)
        self.strbuf.push_str(&rest[..end][p..]);
        Ok(end + 1)
    }

    /// Scans the string whose content starts at `p` of `rest` (after the
    /// opening quote), appending its decoded text to `strbuf` when `keep` is
    /// set; returns the offset after the closing quote.
    fn scan_string(&mut self, rest: &str, mut p: usize, keep: bool) -> Result<usize, DeJsonErr> {
        let b = rest.as_bytes();
        loop {
            let run = json_run(&b[p..]);
            if keep && run > 0 {
                // The run ends before an ASCII byte or at the end, so both
                // ends are char boundaries.
                self.strbuf.push_str(&rest[..p + run][p..]);
            }
            p += run;
            match b.get(p) {
                Some(b'"') => return Ok(p + 1),
                Some(b'\\') => p = self.scan_escape(rest, p, keep)?,
                Some(&c) => {
                    let msg = format!("control character {:?} in string", char::from(c));
                    return Err(self.err_at(msg, rest.len() - p));
                }
                None => {
                    return Err(self.err_at("unterminated string".to_string(), 0));
                }
            }
        }
    }

    /// Decodes the escape at `p` (a backslash), returning the offset after it.
    fn scan_escape(&mut self, rest: &str, p: usize, keep: bool) -> Result<usize, DeJsonErr> {
        let b = rest.as_bytes();
        let at = rest.len() - p;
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
                let bad = || self.err_at("invalid `\\u` escape".to_string(), at);
                let hi = hex4(&b[p + 2..]).ok_or_else(bad)?;
                let (code, len) = match hi {
                    0xD800..=0xDBFF => {
                        let lo = match b.get(p + 6..p + 8) {
                            Some(b"\\u") => hex4(&b[p + 8..]).ok_or_else(bad)?,
                            _ => 0,
                        };
                        if !(0xDC00..=0xDFFF).contains(&lo) {
                            let msg = "unpaired surrogate in `\\u` escape".to_string();
                            return Err(self.err_at(msg, at));
                        }
                        (0x10000 + ((hi - 0xD800) << 10) + (lo - 0xDC00), 12)
                    }
                    0xDC00..=0xDFFF => {
                        let msg = "unpaired surrogate in `\\u` escape".to_string();
                        return Err(self.err_at(msg, at));
                    }
                    _ => (hi, 6),
                };
                if keep {
                    self.strbuf.push(char::from_u32(code).ok_or_else(bad)?);
                }
                return Ok(p + len);
            }
            Some(_) => return Err(self.err_at("invalid escape in string".to_string(), at)),
            None => return Err(self.err_at("unterminated string".to_string(), 0)),
        };
        if keep {
            self.strbuf.push(c);
        }
        Ok(p + 2)
    }

    /// Fails unless the current token is the end of the input.
    pub fn eof(&self) -> Result<(), DeJsonErr> {
        match self.tok {
            DeJsonTok::Eof => Ok(()),
            _ => Err(self.err_at(
                "trailing characters after the value".to_string(),
                self.tok_at,
            )),
        }
    }

    fn open(&mut self, i: &mut Chars) -> Result<(), DeJsonErr> {
        self.depth += 1;
        if self.depth > MAX_DEPTH {
            return Err(self.err_at(json_too_deep(), self.tok_at));
        }
        self.next_tok(i)
    }

    /// Consumes `{`.
    pub fn curly_open(&mut self, i: &mut Chars) -> Result<(), DeJsonErr> {
        if self.tok != DeJsonTok::CurlyOpen {
            return Err(self.err_expected("`{`"));
        }
        self.open(i)
    }

    /// Consumes `}`.
    pub fn curly_close(&mut self, i: &mut Chars) -> Result<(), DeJsonErr> {
        if self.tok != DeJsonTok::CurlyClose {
            return Err(self.err_expected("`,` or `}`"));
        }
        self.close_pos = self.pos();
        self.depth = self.depth.saturating_sub(1);
        self.next_tok(i)
    }

    /// Consumes `[`.
    pub fn block_open(&mut self, i: &mut Chars) -> Result<(), DeJsonErr> {
        if self.tok != DeJsonTok::BlockOpen {
            return Err(self.err_expected("`[`"));
        }
        self.open(i)
    }

    /// Consumes `]`.
    pub fn block_close(&mut self, i: &mut Chars) -> Result<(), DeJsonErr> {
        if self.tok != DeJsonTok::BlockClose {
            return Err(self.err_expected("`,` or `]`"));
        }
        self.depth = self.depth.saturating_sub(1);
        self.next_tok(i)
    }

    /// `Some` while the current token is a key (a string, whose text is in
    /// `strbuf`); `None` at the end of an object. Consumes nothing.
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
        if i.as_str().as_bytes().first() == Some(&b':') && !matches!(self.tok, DeJsonTok::Bof) {
            i.next();
            return self.next_tok(i);
        }
        self.next_tok(i)?;
        self.colon(i)
    }

    /// Consumes `:`.
    pub fn colon(&mut self, i: &mut Chars) -> Result<(), DeJsonErr> {
        if self.tok != DeJsonTok::Colon {
            return Err(self.err_expected("`:`"));
        }
        self.next_tok(i)
    }

    /// Consumes a string token, whose text stays in `strbuf`.
    pub fn string(&mut self, i: &mut Chars) -> Result<(), DeJsonErr> {
        if self.tok != DeJsonTok::Str {
            return Err(self.err_expected("a string"));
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
                    DeJsonTok::CurlyClose => Err(self.err_msg("trailing comma before `}`")),
                    _ => Err(self.err_expected("a key")),
                }
            }
            DeJsonTok::CurlyClose => Ok(()),
            _ => Err(self.err_expected("`,` or `}`")),
        }
    }

    /// Consumes the `,` after an array element, if there is one. Anything but
    /// `,` followed by a value, or `]`, is an error.
    pub fn eat_comma_block(&mut self, i: &mut Chars) -> Result<(), DeJsonErr> {
        match self.tok {
            DeJsonTok::Comma => {
                self.next_tok(i)?;
                match self.tok {
                    DeJsonTok::BlockClose => Err(self.err_msg("trailing comma before `]`")),
                    _ => Ok(()),
                }
            }
            DeJsonTok::BlockClose => Ok(()),
            _ => Err(self.err_expected("`,` or `]`")),
        }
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
            _ => Err(self.err_expected("a value")),
        }
    }

    /// Skips the rest of the object or array whose opening token is current,
    /// checking its syntax without building anything. An explicit stack of
    /// container kinds keeps the call depth fixed however deep the input nests.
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
        // Bit k of `objects` tells whether open level k (from 0) is an object.
        let mut objects: u128 = 0;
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
            let in_object = n > 0 && objects >> (n - 1) & 1 == 1;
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
                        return Err(self.err_at(
                            if c == b'}' {
                                "trailing comma before `}`"
                            } else {
                                "expected a key"
                            }
                            .to_string(),
                            at,
                        ));
                    }
                    p = self.scan_string(rest, p, false)?;
                    want = Want::Colon;
                }
                Want::Colon => {
                    if c != b':' {
                        return Err(self.err_at("expected `:`".to_string(), at));
                    }
                    want = Want::Value;
                }
                Want::Next => {
                    if c != b',' {
                        let what = if in_object {
                            "`,` or `}`"
                        } else {
                            "`,` or `]`"
                        };
                        return Err(self.err_at(format!("expected {what}"), at));
                    }
                    want = if in_object { Want::Key } else { Want::Value };
                }
                Want::ArrFirst | Want::Value => match c {
                    b'{' | b'[' => {
                        n += 1;
                        if self.depth + n > MAX_DEPTH {
                            return Err(self.err_at(json_too_deep(), at));
                        }
                        let bit = 1u128 << (n - 1);
                        if c == b'{' {
                            objects |= bit;
                            want = Want::ObjFirst;
                        } else {
                            objects &= !bit;
                            want = Want::ArrFirst;
                        }
                    }
                    b'"' => {
                        p = self.scan_string(rest, p, false)?;
                        want = Want::Next;
                    }
                    b'-' | b'0'..=b'9' => {
                        p = scan_number(b, p - 1)
                            .map_err(|(m, q)| self.err_at(m.to_string(), b.len() - q))?
                            .0;
                        want = Want::Next;
                    }
                    b't' => {
                        p = self.lex_word(rest, p - 1, "true")?;
                        want = Want::Next;
                    }
                    b'f' => {
                        p = self.lex_word(rest, p - 1, "false")?;
                        want = Want::Next;
                    }
                    b'n' => {
                        p = self.lex_word(rest, p - 1, "null")?;
                        want = Want::Next;
                    }
                    b']' if !in_object => {
                        return Err(self.err_at("trailing comma before `]`".to_string(), at))
                    }
                    _ => return Err(self.err_char(rest, p - 1)),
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
                return Err(self.err_at("unexpected end of input".to_string(), at));
            };
            c = next;
            p += 1;
        }
    }
}
