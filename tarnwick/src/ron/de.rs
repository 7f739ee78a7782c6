//! The RON reader: a scanner over `Chars::as_str()` slices.
//!
//! Every read skips the whitespace and comments before its token, consumes
//! the token and leaves the iterator just after it. The one lookahead is the
//! key of a struct entry: `paren_open` and `eat_comma_paren` look at the text
//! after them and, when it starts with an identifier, copy it to `identbuf`
//! without consuming it, so that a tuple element that happens to start with
//! a name (`(None, A)`) is still read by its own type.

use super::DeRonErr;
use crate::error::{unknown_field, unknown_variant, Category};
use crate::prelude::*;
use crate::text::escape::ron_read_run;
use crate::text::read::{to_float, ReadFloat};
use crate::text::scan::{digit, digits_from, exponent, MAX_DEPTH};
use core::str::Chars;

/// The state of a RON reader.
///
/// Generated `DeRon` code reads a struct as `paren_open`, then for each
/// entry `next_ident` (the key is now in `identbuf`), `next_colon`, the value
/// and `eat_comma_paren`, and finally `paren_close`. Most users only need
/// [`DeRon::deserialize_ron`](super::DeRon::deserialize_ron).
///
/// Containers may nest [`max_depth`](Self::max_depth) levels deep, 128
/// unless set otherwise:
///
/// ```
/// use tarnwick::{DeRon, DeRonState};
///
/// let mut s = DeRonState::new().with_max_depth(1);
/// let e = Vec::<Vec<u8>>::de_ron(&mut s, &mut "[[1]]".chars()).unwrap_err();
/// assert_eq!(e.to_string(), "nesting deeper than 1");
/// ```
#[derive(Debug, Clone)]
pub struct DeRonState {
    /// The identifier read last: a struct entry's key or a variant's name,
    /// without a raw identifier's `r#`.
    pub identbuf: String,
    /// The entry key seen but not consumed: the bytes left at its start, 0
    /// when there is none (a key is never at the end), and its length.
    key_rem: usize,
    key_len: usize,
    /// Bytes left where the last identifier or closing parenthesis started,
    /// which places the errors that generated code builds.
    pos: usize,
    depth: usize,
    max_depth: usize,
    /// The depth at which `paren_open` read a bare unit-struct name, or
    /// [`NO_BARE`]. Plain numbers, so that the checks on the common path
    /// are one comparison each.
    bare: usize,
}

/// [`DeRonState::bare`] when no bare name is open.
const NO_BARE: usize = usize::MAX;

impl Default for DeRonState {
    fn default() -> Self {
        DeRonState {
            identbuf: String::new(),
            key_rem: 0,
            key_len: 0,
            pos: 0,
            depth: 0,
            max_depth: MAX_DEPTH,
            bare: NO_BARE,
        }
    }
}

/// Byte classes for identifiers: a first char, a later char, a raw
/// identifier's char; bytes from 0x80 start or continue a non-ASCII char.
const START: u8 = 1;
const CONT: u8 = 2;
const RAW: u8 = 4;
const WIDE: u8 = 8;

const CLASS: [u8; 256] = {
    let mut t = [0u8; 256];
    let mut c = 0;
    while c < 256 {
        let b = c as u8;
        let alpha = b.is_ascii_alphabetic() || b == b'_';
        let cont = alpha || b.is_ascii_digit();
        t[c] = if alpha { START } else { 0 }
            | if cont { CONT | RAW } else { 0 }
            | if matches!(b, b'.' | b'+' | b'-') {
                RAW
            } else {
                0
            }
            | if b >= 0x80 { WIDE } else { 0 };
        c += 1;
    }
    t
};

#[inline(always)]
fn class(c: u8) -> u8 {
    CLASS[usize::from(c)]
}

fn is_ident_char(c: u8) -> bool {
    class(c) & CONT != 0
}

fn is_raw_char(c: u8) -> bool {
    class(c) & RAW != 0
}

/// The identifier at the start of `s`: where its name starts (2 after `r#`)
/// and where it ends.
#[inline]
pub(crate) fn scan_ident(s: &str) -> Option<(usize, usize)> {
    let b = s.as_bytes();
    let &c = b.first()?;
    let k = class(c);
    if k & (START | WIDE) == 0 {
        return None;
    }
    if k & WIDE != 0 || (c == b'r' && b.get(1) == Some(&b'#')) {
        return scan_ident_slow(s);
    }
    // ASCII names, the common case: a table look-up a byte.
    let mut p = 1;
    while let Some(&c) = b.get(p) {
        let k = class(c);
        if k & CONT == 0 {
            if k & WIDE != 0 {
                return scan_ident_slow(s);
            }
            break;
        }
        p += 1;
    }
    Some((0, p))
}

/// [`scan_ident`] for raw identifiers and names beyond ASCII.
#[inline(never)]
fn scan_ident_slow(s: &str) -> Option<(usize, usize)> {
    let b = s.as_bytes();
    if b.len() > 2 && b[0] == b'r' && b[1] == b'#' && is_raw_char(b[2]) {
        let end = b[2..]
            .iter()
            .position(|&c| !is_raw_char(c))
            .map_or(b.len(), |p| p + 2);
        return Some((2, end));
    }
    let mut p = 0;
    loop {
        match b.get(p) {
            Some(&c) if c < 0x80 => {
                let ok = if p == 0 {
                    class(c) & START != 0
                } else {
                    is_ident_char(c)
                };
                if !ok {
                    break;
                }
                p += 1;
            }
            Some(_) => {
                // Non-ASCII letters are accepted, as Rust accepts them in names.
                let c = s.get(p..).and_then(|t| t.chars().next()).unwrap_or(' ');
                let ok = if p == 0 {
                    c.is_alphabetic()
                } else {
                    c.is_alphanumeric()
                };
                if !ok {
                    break;
                }
                p += c.len_utf8();
            }
            None => break,
        }
    }
    (p > 0).then_some((0, p))
}

/// Moves `i` to `p` bytes into `s`, its current text.
#[inline]
pub(crate) fn adv<'a>(i: &mut Chars<'a>, s: &'a str, p: usize) {
    // Past a char's middle (never, from the callers) is the end of input;
    // the end of `s` itself, not an empty text elsewhere, costs no select
    // of a pointer.
    let p = if s.is_char_boundary(p) { p } else { s.len() };
    *i = s[p..].chars();
}

/// Puts the name `s[start..end]` into `buf`. A name of up to 16 bytes,
/// the common case, is one copy of fixed length cut to size, which costs
/// less than a copy of a length known only now.
#[inline(always)]
fn set_ident(buf: &mut String, s: &str, start: usize, end: usize) {
    buf.clear();
    // With room for 16, the copy needs no call to grow `buf` either.
    if end - start <= 16 && buf.capacity() >= 16 {
        if let Some(t) = s.get(start..start + 16) {
            buf.push_str(t);
            buf.truncate(end - start);
            return;
        }
    }
    set_ident_slow(buf, &s[start..end]);
}

/// [`set_ident`] for a long name, or the first, which gives `buf` room.
#[inline(never)]
fn set_ident_slow(buf: &mut String, name: &str) {
    buf.reserve(name.len().max(16));
    buf.push_str(name);
}

/// Copies the name at `p` of `b`, which starts with a letter or `_`, into
/// `buf` when it is all ASCII and not raw, the common case, and returns
/// where it ends; `None` leaves it to [`scan_ident`]. A byte at a time as it
/// is scanned: names are short, and a byte known to be ASCII is pushed
/// without a call, which a copy of a length known only at the end is not.
#[inline(always)]
fn copy_ascii_ident(buf: &mut String, b: &[u8], p: usize) -> Option<usize> {
    let mut c = b[p];
    if c == b'r' && b.get(p + 1) == Some(&b'#') {
        return None;
    }
    buf.clear();
    let mut q = p;
    loop {
        buf.push(char::from(c & 0x7f));
        q += 1;
        match b.get(q) {
            Some(&n) if class(n) & CONT != 0 => c = n,
            _ => break,
        }
    }
    (!b.get(q).is_some_and(|&c| class(c) & WIDE != 0)).then_some(q)
}

/// A short description of the text at an error.
fn found(s: &str) -> String {
    if s.is_empty() {
        return "end of input".to_string();
    }
    // A word or number whole (`None`, `1.5e3`, `0x`), else one char.
    let word = s
        .bytes()
        .take_while(|&c| is_ident_char(c) || c == b'.')
        .count();
    let end = scan_ident(s).map_or(word, |(_, end)| end.max(word));
    if end > 0 {
        let mut e = end.min(32);
        while !s.is_char_boundary(e) {
            e -= 1;
        }
        return format!("`{}`", &s[..e]);
    }
    match s.chars().next() {
        Some(c) if c.is_control() => format!("{:?}", c),
        Some(c) => format!("`{c}`"),
        None => String::new(),
    }
}

/// "expected ⟨what⟩, found ⟨the text at `i`⟩": a syntax error, or the end
/// of the input.
#[cold]
pub(crate) fn expected(i: &Chars, what: &str) -> DeRonErr {
    let s = i.as_str();
    let category = if s.is_empty() {
        Category::Eof
    } else {
        Category::Syntax
    };
    DeRonErr::of(
        format!("expected {what}, found {}", found(s)),
        category,
        s.len(),
    )
}

/// The error `msg` about a value that is well formed but does not fit its
/// type (a number out of range), `rem` bytes before the end of the input.
#[cold]
pub(crate) fn err_at(msg: String, rem: usize) -> DeRonErr {
    DeRonErr::of(msg, Category::Data, rem)
}

/// The error `msg` about text that breaks the grammar.
#[cold]
fn syntax_at(msg: String, rem: usize) -> DeRonErr {
    DeRonErr::of(msg, Category::Syntax, rem)
}

/// The error `msg` about text that ends too soon.
#[cold]
fn eof_at(msg: &str, rem: usize) -> DeRonErr {
    DeRonErr::of(msg.to_string(), Category::Eof, rem)
}

/// The error for a container opened beyond `max` levels, `rem` bytes
/// before the end of the input.
#[cold]
#[inline(never)]
fn too_deep(max: usize, rem: usize) -> DeRonErr {
    syntax_at(format!("nesting deeper than {max}"), rem)
}

/// Skips whitespace and comments (`// ...` and nesting `/* ... */`).
#[inline(always)]
pub(crate) fn skip_ws(i: &mut Chars) -> Result<(), DeRonErr> {
    let s = i.as_str();
    let b = s.as_bytes();
    match b.first() {
        Some(&c) if c > b' ' && c != b'/' => Ok(()),
        None => Ok(()),
        // One blank before a token, as after `:` and `,` in either layout.
        Some(b' ') if b.get(1).is_some_and(|&c| c > b' ' && c != b'/') => {
            adv(i, s, 1);
            Ok(())
        }
        _ => skip_ws_slow(i),
    }
}

#[inline(never)]
fn skip_ws_slow(i: &mut Chars) -> Result<(), DeRonErr> {
    let s = i.as_str();
    let b = s.as_bytes();
    // A line end and the next line's indentation, the common case.
    if b.first() == Some(&b'\n') {
        let p = crate::text::escape::skip_spaces(b, 1);
        if b.get(p).is_some_and(|&c| c > b' ' && c != b'/') {
            adv(i, s, p);
            return Ok(());
        }
    }
    let mut p = 0;
    loop {
        match b.get(p) {
            // Indentation: runs of blanks, passed a word at a time.
            Some(b' ') => p = crate::text::escape::skip_spaces(b, p + 1),
            // The `ron` crate's whitespace: no vertical tab, no form feed.
            Some(b'\t' | b'\n' | b'\r') => p += 1,
            Some(b'/') => match b.get(p + 1) {
                Some(b'/') => {
                    p = b[p..]
                        .iter()
                        .position(|&c| c == b'\n')
                        .map_or(b.len(), |q| p + q + 1);
                }
                Some(b'*') => {
                    let start = p;
                    let mut open = 0usize;
                    loop {
                        match (b.get(p), b.get(p + 1)) {
                            (Some(b'/'), Some(b'*')) => {
                                open += 1;
                                p += 2;
                            }
                            (Some(b'*'), Some(b'/')) => {
                                open -= 1;
                                p += 2;
                                if open == 0 {
                                    break;
                                }
                            }
                            (Some(_), _) => p += 1,
                            (None, _) => {
                                let msg = "unterminated block comment";
                                return Err(eof_at(msg, s.len() - start));
                            }
                        }
                    }
                }
                _ => break,
            },
            _ => break,
        }
    }
    // `p` is at an ASCII byte or the end, so on a char boundary; `get` turns
    // anything else into the end of input rather than a panic.
    adv(i, s, p);
    Ok(())
}

/// Skips whitespace, then consumes `c` or fails with "expected `c`".
#[inline(always)]
pub(crate) fn expect(i: &mut Chars, c: u8) -> Result<(), DeRonErr> {
    skip_ws(i)?;
    let s = i.as_str();
    if s.as_bytes().first() == Some(&c) {
        adv(i, s, 1);
        Ok(())
    } else {
        Err(expected_char(i, c))
    }
}

#[cold]
#[inline(never)]
fn expected_char(i: &Chars, c: u8) -> DeRonErr {
    expected(i, &format!("`{}`", c as char))
}

impl DeRonState {
    /// A reader at depth 0 with nothing read yet.
    pub fn new() -> Self {
        Self::default()
    }

    /// This state with the nesting limit set to `max_depth` open
    /// containers (128 by default). A limit far above the default lets
    /// hostile input nest deep enough to exhaust the stack.
    ///
    /// ```
    /// assert_eq!(tarnwick::DeRonState::new().with_max_depth(4).max_depth(), 4);
    /// ```
    pub fn with_max_depth(mut self, max_depth: usize) -> Self {
        self.max_depth = max_depth;
        self
    }

    /// Sets the nesting limit; see [`with_max_depth`](Self::with_max_depth).
    ///
    /// ```
    /// let mut s = tarnwick::DeRonState::new();
    /// s.set_max_depth(300);
    /// assert_eq!(s.max_depth(), 300);
    /// ```
    pub fn set_max_depth(&mut self, max_depth: usize) {
        self.max_depth = max_depth;
    }

    /// How many containers may be open at once.
    ///
    /// ```
    /// assert_eq!(tarnwick::DeRonState::new().max_depth(), 128);
    /// ```
    pub fn max_depth(&self) -> usize {
        self.max_depth
    }

    /// Consumes the opening `c` of a nested value, counting the depth.
    #[inline]
    pub(crate) fn open(&mut self, i: &mut Chars, c: u8) -> Result<(), DeRonErr> {
        expect(i, c)?;
        self.depth += 1;
        if self.depth > self.max_depth {
            return Err(too_deep(self.max_depth, i.as_str().len() + 1));
        }
        Ok(())
    }

    /// Consumes the closing `c` of a nested value.
    #[inline]
    pub(crate) fn close(&mut self, i: &mut Chars, c: u8) -> Result<(), DeRonErr> {
        expect(i, c)?;
        self.depth = self.depth.saturating_sub(1);
        Ok(())
    }

    /// Consumes the `)` after the value of `Some(`, and a comma before it.
    pub(crate) fn close_wrapped(&mut self, i: &mut Chars) -> Result<(), DeRonErr> {
        // The parenthesis right after the value, as both layouts write it;
        // blanks, comments and a trailing comma take the steps.
        let s = i.as_str();
        if s.as_bytes().first() == Some(&b')') {
            adv(i, s, 1);
            self.depth = self.depth.saturating_sub(1);
            return Ok(());
        }
        self.sep(i, b')')?;
        self.close(i, b')')
    }

    /// Before an element of a list closed by `c`: true when one follows,
    /// false when the list ends (the closing `c` is then consumed).
    #[inline]
    pub(crate) fn more(&mut self, i: &mut Chars, c: u8) -> Result<bool, DeRonErr> {
        skip_ws(i)?;
        let s = i.as_str();
        if s.as_bytes().first() == Some(&c) {
            adv(i, s, 1);
            self.depth = self.depth.saturating_sub(1);
            Ok(false)
        } else {
            Ok(true)
        }
    }

    /// After an element of a list closed by `c`: consumes a comma, or sees
    /// the closing `c` without consuming it.
    #[inline]
    pub(crate) fn sep(&mut self, i: &mut Chars, c: u8) -> Result<(), DeRonErr> {
        skip_ws(i)?;
        let s = i.as_str();
        match s.as_bytes().first() {
            Some(b',') => {
                adv(i, s, 1);
                Ok(())
            }
            Some(&x) if x == c => Ok(()),
            _ => Err(expected(i, &format!("`,` or `{}`", c as char))),
        }
    }

    /// Before each element of a list closed by `c`: after one (`after`),
    /// [`sep`](Self::sep), then [`more`](Self::more). One call, so that the
    /// generic loop around it keeps a small frame where nothing is inlined.
    #[inline]
    pub(crate) fn next_element(
        &mut self,
        i: &mut Chars,
        c: u8,
        after: bool,
    ) -> Result<bool, DeRonErr> {
        // The comma after an element, a line end and the next line's
        // indentation, as either layout writes them, passed in one step;
        // anything else (other blanks, comments, errors) takes the steps
        // one by one.
        let s = i.as_str();
        let b = s.as_bytes();
        let mut p = usize::from(after);
        if !after || b.first() == Some(&b',') {
            if b.get(p) == Some(&b'\n') {
                p = crate::text::escape::skip_spaces(b, p + 1);
            }
            match b.get(p) {
                Some(&x) if x == c => {
                    adv(i, s, p + 1);
                    self.depth = self.depth.saturating_sub(1);
                    return Ok(false);
                }
                Some(&x) if x > b' ' && x != b'/' => {
                    adv(i, s, p);
                    return Ok(true);
                }
                _ => {}
            }
        }
        self.next_element_slow(i, c, after)
    }

    /// [`next_element`](Self::next_element) step by step; apart, so that
    /// the common path keeps no frame.
    #[inline(never)]
    fn next_element_slow(&mut self, i: &mut Chars, c: u8, after: bool) -> Result<bool, DeRonErr> {
        if after {
            self.sep(i, c)?;
        }
        self.more(i, c)
    }

    /// The checks and the colon before an entry's value: an entry given
    /// twice (`seen`) is an error, as `ron` makes it.
    #[inline]
    pub(crate) fn member_head(&mut self, i: &mut Chars, seen: bool) -> Result<(), DeRonErr> {
        if seen {
            return Err(self.err_duplicate(&self.identbuf));
        }
        // The colon right after the key that was announced, the common case.
        let s = i.as_str();
        if self.key_rem == s.len() && s.as_bytes().get(self.key_len) == Some(&b':') {
            self.key_rem = 0;
            adv(i, s, self.key_len + 1);
            return Ok(());
        }
        self.next_colon(i)
    }

    /// Looks for an entry key `p` bytes into the text, after an opening
    /// parenthesis or a comma that the caller has looked at already, and
    /// leaves it unconsumed: `i` moves once, to the key.
    #[inline(always)]
    fn peek_key_at(&mut self, i: &mut Chars, mut p: usize) -> Result<(), DeRonErr> {
        let s = i.as_str();
        let b = s.as_bytes();
        // In indented text a key starts the next line.
        if b.get(p) == Some(&b'\n') {
            p = crate::text::escape::skip_spaces(b, p + 1);
        }
        // A name of ASCII letters, digits and `_`, the common case, scanned
        // here; raw names, wider chars, blanks and comments out of line.
        if let Some(&c) = b.get(p) {
            let k = class(c);
            if k & START != 0 {
                if let Some(q) = copy_ascii_ident(&mut self.identbuf, b, p) {
                    let rem = s.len() - p;
                    self.key_rem = rem;
                    self.key_len = q - p;
                    self.pos = rem;
                    adv(i, s, p);
                    return Ok(());
                }
            }
            // A tuple's next element, which no name starts.
            if k & (START | WIDE) == 0 && c > b' ' && c != b'/' {
                self.key_rem = 0;
                adv(i, s, p);
                return Ok(());
            }
        }
        self.peek_key_slow(i, p)
    }

    /// [`peek_key_at`](Self::peek_key_at) for what is not a plain name
    /// right there: blanks or comments first, a raw name, a wider char, or
    /// no key at all.
    #[inline(never)]
    fn peek_key_slow(&mut self, i: &mut Chars, p: usize) -> Result<(), DeRonErr> {
        let s = i.as_str();
        adv(i, s, p);
        skip_ws(i)?;
        let t = i.as_str();
        match scan_ident(t) {
            Some((name, end)) => {
                set_ident(&mut self.identbuf, t, name, end);
                self.pos = t.len();
                self.key_rem = t.len();
                self.key_len = end;
            }
            None => self.key_rem = 0,
        }
        Ok(())
    }

    /// Consumes the `(` that opens a struct, tuple struct or tuple variant,
    /// and a struct name before it (`Point(x: 1)`), as the `ron` crate writes
    /// with `struct_names`.
    ///
    /// A name without parentheses is a unit struct as `ron` writes it with
    /// `struct_names`: nothing is open then, and `paren_close` closes nothing.
    pub fn paren_open(&mut self, i: &mut Chars) -> Result<(), DeRonErr> {
        skip_ws(i)?;
        let s = i.as_str();
        // No name before the parenthesis, as this library writes structs:
        // the parenthesis and the look for a key in one step.
        if s.as_bytes().first() == Some(&b'(') {
            self.depth += 1;
            if self.depth > self.max_depth {
                return Err(too_deep(self.max_depth, s.len()));
            }
            return self.peek_key_at(i, 1);
        }
        if let Some((_, end)) = scan_ident(s) {
            adv(i, s, end);
            skip_ws(i)?;
            if !i.as_str().starts_with('(') {
                self.key_rem = 0;
                self.bare = self.depth;
                return Ok(());
            }
        }
        self.open(i, b'(')?;
        self.peek_key_slow(i, 0)
    }

    /// [`paren_open`](Self::paren_open) for the struct `name`: a struct name
    /// written before the parentheses (or standing alone, for a unit
    /// struct) must be `name`, as the `ron` crate checks it. `name` is the
    /// name without a raw identifier's `r#`.
    ///
    /// ```
    /// use tarnwick::DeRonState;
    ///
    /// let mut s = DeRonState::new();
    /// assert!(s.paren_open_named(&mut "Point(x: 1)".chars(), "Point").is_ok());
    /// let e = s.paren_open_named(&mut "Other(x: 1)".chars(), "Point").unwrap_err();
    /// assert_eq!(e.message(), "expected struct `Point`, found `Other`");
    /// ```
    pub fn paren_open_named(&mut self, i: &mut Chars, name: &str) -> Result<(), DeRonErr> {
        skip_ws(i)?;
        let s = i.as_str();
        if s.as_bytes().first() == Some(&b'(') {
            return self.paren_open(i);
        }
        if let Some((start, end)) = scan_ident(s) {
            if &s[start..end] != name {
                let msg = format!("expected struct `{name}`, found `{}`", &s[start..end]);
                return Err(err_at(msg, s.len()));
            }
        }
        self.paren_open(i)
    }

    /// Reads the unit value `()`, written as `ron` writes it: nothing
    /// between the parentheses, not even a blank.
    ///
    /// ```
    /// use tarnwick::DeRonState;
    ///
    /// let mut s = DeRonState::new();
    /// assert!(s.unit(&mut " ()".chars()).is_ok());
    /// assert_eq!(s.unit(&mut "( )".chars()).unwrap_err().message(), "expected `()`, found `(`");
    /// ```
    pub fn unit(&mut self, i: &mut Chars) -> Result<(), DeRonErr> {
        skip_ws(i)?;
        let s = i.as_str();
        if s.starts_with("()") {
            adv(i, s, 2);
            Ok(())
        } else {
            Err(expected(i, "`()`"))
        }
    }

    /// Reads the unit struct `name`: its name alone, or `()`.
    ///
    /// ```
    /// use tarnwick::DeRonState;
    ///
    /// let mut s = DeRonState::new();
    /// assert!(s.unit_named(&mut "Marker".chars(), "Marker").is_ok());
    /// assert!(s.unit_named(&mut "()".chars(), "Marker").is_ok());
    /// assert!(s.unit_named(&mut "Other".chars(), "Marker").is_err());
    /// ```
    pub fn unit_named(&mut self, i: &mut Chars, name: &str) -> Result<(), DeRonErr> {
        skip_ws(i)?;
        let s = i.as_str();
        match scan_ident(s) {
            Some((start, end)) if &s[start..end] == name => {
                adv(i, s, end);
                Ok(())
            }
            Some((start, end)) => {
                let msg = format!("expected struct `{name}`, found `{}`", &s[start..end]);
                Err(err_at(msg, s.len()))
            }
            None => self.unit(i),
        }
    }

    /// Consumes the `)` that closes what [`paren_open`](Self::paren_open) opened.
    pub fn paren_close(&mut self, i: &mut Chars) -> Result<(), DeRonErr> {
        skip_ws(i)?;
        self.pos = i.as_str().len();
        self.key_rem = 0;
        if self.bare == self.depth {
            self.bare = NO_BARE;
            return Ok(());
        }
        let s = i.as_str();
        if s.as_bytes().first() == Some(&b')') {
            adv(i, s, 1);
            self.depth = self.depth.saturating_sub(1);
            return Ok(());
        }
        self.close(i, b')')
    }

    /// `Some` while a struct entry follows, whose key is then in
    /// [`identbuf`](Self::identbuf); `None` at the end of the entries.
    pub fn next_ident(&mut self) -> Option<()> {
        (self.key_rem != 0).then_some(())
    }

    /// Consumes the entry key that [`next_ident`](Self::next_ident) announced
    /// and the `:` after it.
    pub fn next_colon(&mut self, i: &mut Chars) -> Result<(), DeRonErr> {
        let (rem, len) = (self.key_rem, self.key_len);
        self.key_rem = 0;
        let s = i.as_str();
        if rem != 0 && s.len() == rem {
            // The colon right after the key, as both layouts write it.
            if s.as_bytes().get(len) == Some(&b':') {
                adv(i, s, len + 1);
                return Ok(());
            }
            adv(i, s, len);
        }
        expect(i, b':')
    }

    /// After a struct entry or tuple element: consumes a comma, or sees the
    /// closing `)` without consuming it; then looks for the next entry key.
    pub fn eat_comma_paren(&mut self, i: &mut Chars) -> Result<(), DeRonErr> {
        let s = i.as_str();
        // A key left unconsumed and a bare name (both rare) have the
        // general path to themselves, each found by one comparison.
        if self.key_rem != s.len() && self.bare != self.depth {
            match s.as_bytes().first() {
                Some(b',') => return self.peek_key_at(i, 1),
                Some(b')') => {
                    self.key_rem = 0;
                    return Ok(());
                }
                _ => {}
            }
        }
        self.eat_comma_paren_slow(i)
    }

    #[inline(never)]
    fn eat_comma_paren_slow(&mut self, i: &mut Chars) -> Result<(), DeRonErr> {
        if self.bare == self.depth {
            // A bare name has no elements.
            self.bare = NO_BARE;
            return Err(expected(i, "`(`"));
        }
        let rem = self.key_rem;
        self.key_rem = 0;
        if rem != 0 && i.as_str().len() == rem {
            // The key was announced but no field took it: the struct has
            // no field of that name.
            return Err(self.err_exp(&self.identbuf));
        }
        skip_ws(i)?;
        match i.as_str().as_bytes().first() {
            Some(b',') => self.peek_key_slow(i, 1),
            Some(b')') => Ok(()),
            _ => Err(expected(i, "`,` or `)`")),
        }
    }

    /// Reads an identifier, such as a variant's name, into
    /// [`identbuf`](Self::identbuf).
    pub fn ident(&mut self, i: &mut Chars) -> Result<(), DeRonErr> {
        skip_ws(i)?;
        let s = i.as_str();
        match scan_ident(s) {
            Some((name, end)) => {
                set_ident(&mut self.identbuf, s, name, end);
                self.pos = s.len();
                adv(i, s, end);
                Ok(())
            }
            None => Err(expected(i, "an identifier")),
        }
    }

    /// The error for a struct entry whose key names no field: "unknown
    /// field `name`". [`err_unknown_field`](Self::err_unknown_field) also
    /// names the fields there are.
    pub fn err_exp(&self, name: &str) -> DeRonErr {
        err_at(format!("unknown field `{name}`"), self.pos)
    }

    /// The error for a struct entry whose key `name` names none of the
    /// fields `expected`, at the key.
    ///
    /// ```
    /// use tarnwick::DeRonState;
    ///
    /// let mut s = DeRonState::new();
    /// s.paren_open(&mut "(z: 1)".chars()).unwrap();
    /// let e = s.err_unknown_field(&s.identbuf, &["x", "y"]);
    /// assert_eq!(e.message(), "unknown field `z`, expected `x` or `y`");
    /// ```
    pub fn err_unknown_field(&self, name: &str, expected: &[&str]) -> DeRonErr {
        err_at(unknown_field(name, expected), self.pos)
    }

    /// An error with the message `msg` at the current position, of the
    /// category [`Data`](Category::Data): for readers written by hand (a
    /// `deserialize_with` function) whose value does not fit.
    ///
    /// ```
    /// let s = tarnwick::DeRonState::default();
    /// assert_eq!(s.err_msg("port must not be 0").message(), "port must not be 0");
    /// ```
    pub fn err_msg(&self, msg: &str) -> DeRonErr {
        err_at(msg.to_string(), self.pos)
    }

    /// The error for a required field that the struct did not give.
    pub fn err_nf(&self, name: &str) -> DeRonErr {
        err_at(format!("missing field `{name}`"), self.pos)
    }

    /// The error for a name that matches no variant of the enum: "unknown
    /// variant `name`". [`err_unknown_variant`](Self::err_unknown_variant)
    /// also names the variants there are.
    pub fn err_enum(&self, name: &str) -> DeRonErr {
        err_at(format!("unknown variant `{name}`"), self.pos)
    }

    /// The error for a variant name `name` (read by [`ident`](Self::ident))
    /// that is none of `expected`, at the name.
    ///
    /// ```
    /// use tarnwick::DeRonState;
    ///
    /// let mut s = DeRonState::new();
    /// s.ident(&mut "C".chars()).unwrap();
    /// let e = s.err_unknown_variant(&s.identbuf, &["A", "B"]);
    /// assert_eq!(e.message(), "unknown variant `C`, expected `A` or `B`");
    /// ```
    pub fn err_unknown_variant(&self, name: &str, expected: &[&str]) -> DeRonErr {
        err_at(unknown_variant(name, expected), self.pos)
    }

    /// The error for a field `name` given twice, at its second key: a
    /// reader calls it when the announced key names a field it has already
    /// read.
    ///
    /// ```
    /// use tarnwick::DeRonState;
    ///
    /// let mut s = DeRonState::new();
    /// s.paren_open(&mut "(x: 1)".chars()).unwrap();
    /// assert_eq!(s.err_duplicate("x").message(), "duplicate field `x`");
    /// ```
    pub fn err_duplicate(&self, name: &str) -> DeRonErr {
        err_at(format!("duplicate field `{name}`"), self.pos)
    }

    /// Reads the `#![enable(...)]` attributes that may open a document.
    pub(crate) fn header(&mut self, i: &mut Chars) -> Result<(), DeRonErr> {
        loop {
            skip_ws(i)?;
            let s = i.as_str();
            if !s.starts_with("#!") {
                return Ok(());
            }
            adv(i, s, 2);
            expect(i, b'[')?;
            self.ident(i)?;
            if self.identbuf != "enable" {
                return Err(syntax_at(
                    format!("unknown attribute `{}`", self.identbuf),
                    self.pos,
                ));
            }
            expect(i, b'(')?;
            // At least one extension, as `ron` requires.
            loop {
                self.ident(i)?;
                // Options are always read with or without `Some(..)`; the other
                // extensions change shapes this reader does not take apart.
                if self.identbuf != "implicit_some" {
                    let msg = format!("unsupported extension `{}`", self.identbuf);
                    return Err(syntax_at(msg, self.pos));
                }
                skip_ws(i)?;
                let s = i.as_str();
                if !s.starts_with(',') {
                    break;
                }
                adv(i, s, 1);
                skip_ws(i)?;
                if i.as_str().starts_with(')') {
                    break;
                }
            }
            expect(i, b')')?;
            expect(i, b']')?;
        }
    }

    /// Checks that only whitespace and comments are left.
    pub(crate) fn end(&mut self, i: &mut Chars) -> Result<(), DeRonErr> {
        skip_ws(i)?;
        if i.as_str().is_empty() {
            Ok(())
        } else {
            Err(expected(i, "the end of input after the value"))
        }
    }

    /// Reads `true` or `false`.
    pub(crate) fn read_bool(&mut self, i: &mut Chars) -> Result<bool, DeRonErr> {
        skip_ws(i)?;
        let s = i.as_str();
        let v = match scan_ident(s) {
            Some((0, 4)) if s.starts_with("true") => true,
            Some((0, 5)) if s.starts_with("false") => false,
            _ => return Err(expected(i, "`true` or `false`")),
        };
        adv(i, s, if v { 4 } else { 5 });
        Ok(v)
    }

    /// Reads an integer of a `signed` or unsigned type: its sign (true when
    /// negative), its magnitude, and the bytes left at its start for a range
    /// error. Decimal, `0x`, `0o` and `0b` forms with `_` between digits; a
    /// magnitude beyond `u128` is reported as `None`, and so is any negative
    /// number (`-0` too) for an unsigned type, which takes no `+` either, as
    /// the `ron` crate reads them.
    #[inline(always)]
    pub(crate) fn read_int(
        &mut self,
        i: &mut Chars,
        signed: bool,
    ) -> Result<(bool, Option<u128>, usize), DeRonErr> {
        self.read_int_as(i, signed, false)
    }

    /// [`read_int`](Self::read_int) for a type whose values are `wide` or
    /// not: those of 32 bits and more, more often long, have their digits
    /// read a word at a time, the others a byte at a time.
    #[inline(always)]
    pub(crate) fn read_int_as(
        &mut self,
        i: &mut Chars,
        signed: bool,
        wide: bool,
    ) -> Result<(bool, Option<u128>, usize), DeRonErr> {
        skip_ws(i)?;
        let s = i.as_str();
        let b = s.as_bytes();
        // Plain decimal digits of up to 19, the common case, a word at a
        // time; other forms, and what follows badly, take the full reader.
        // A `0x`, `0o` or `0b` form, a `_` or a `.` stops the digits at a
        // byte that may not follow a number, so it takes the full reader.
        let neg = b.first() == Some(&b'-');
        let p = usize::from(neg);
        let mut m = 0u64;
        let mut q = p;
        if wide {
            q = digits_from(b, p, &mut m);
        } else {
            while let Some(d) = digit(b, q) {
                m = m.wrapping_mul(10).wrapping_add(d);
                q += 1;
            }
        }
        if q > p && q - p <= 19 && !b.get(q).is_some_and(|&c| is_ident_char(c) || c == b'.') {
            adv(i, s, q);
            let mag = (signed || !neg).then_some(u128::from(m));
            return Ok((neg, mag, s.len()));
        }
        self.read_int_full(i, signed)
    }

    #[inline(never)]
    fn read_int_full(
        &mut self,
        i: &mut Chars,
        signed: bool,
    ) -> Result<(bool, Option<u128>, usize), DeRonErr> {
        let s = i.as_str();
        let b = s.as_bytes();
        let mut p = 0;
        let neg = match b.first() {
            Some(b'-') => {
                p = 1;
                true
            }
            Some(b'+') if signed => {
                p = 1;
                false
            }
            _ => false,
        };
        let radix: u32 = match (b.get(p), b.get(p + 1)) {
            (Some(b'0'), Some(b'x')) => 16,
            (Some(b'0'), Some(b'o')) => 8,
            (Some(b'0'), Some(b'b')) => 2,
            _ => 10,
        };
        if radix != 10 {
            p += 2;
        }
        let digit = |c: u8| (c as char).to_digit(radix);
        if b.get(p).and_then(|&c| digit(c)).is_none() {
            return Err(expected(i, "an integer"));
        }
        let mut small: u64 = 0;
        let mut big: Option<u128> = None;
        let mut over = false;
        while let Some(&c) = b.get(p) {
            if c == b'_' {
                p += 1;
                continue;
            }
            let Some(v) = digit(c) else { break };
            p += 1;
            match big {
                None => match small
                    .checked_mul(u64::from(radix))
                    .and_then(|x| x.checked_add(u64::from(v)))
                {
                    Some(x) => small = x,
                    None => big = Some(u128::from(small) * u128::from(radix) + u128::from(v)),
                },
                Some(m) => match m
                    .checked_mul(u128::from(radix))
                    .and_then(|x| x.checked_add(u128::from(v)))
                {
                    Some(x) => big = Some(x),
                    None => over = true,
                },
            }
        }
        if b.get(p).is_some_and(|&c| is_ident_char(c) || c == b'.') {
            return Err(expected(i, "an integer"));
        }
        adv(i, s, p);
        let mag = if over || (neg && !signed) {
            None
        } else {
            Some(big.unwrap_or(u128::from(small)))
        };
        Ok((neg, mag, s.len()))
    }

    /// Reads a float: decimal digits with an optional fraction and exponent,
    /// `_` between digits, or `inf`, `-inf`, `NaN`. A finite literal that
    /// does not fit the type is an error, not an infinity.
    pub(crate) fn read_float<F: ReadFloat>(&mut self, i: &mut Chars) -> Result<F, DeRonErr> {
        skip_ws(i)?;
        let s = i.as_str();
        let b = s.as_bytes();
        let neg = b.first() == Some(&b'-');
        let p = usize::from(matches!(b.first(), Some(b'+' | b'-')));
        // The common form, read here: integer digits, perhaps a point and
        // more digits, 19 significant ones at most, and after them a byte
        // that can end a number (no exponent, no `_`, no letter). Anything
        // else starts over in the full reader.
        let mut mant = 0u64;
        // One run of digits, then the one after the point: a single copy of
        // the word-at-a-time loop keeps its constants in registers.
        let mut q = usize::MAX;
        let mut z = p;
        let mut sig_len = 0;
        let end = loop {
            let e = digits_from(b, z, &mut mant);
            if q == usize::MAX {
                q = e;
                sig_len = if mant == 0 { 0 } else { e - p };
                if b.get(e) == Some(&b'.') {
                    z = e + 1;
                    // Zeros before the first significant digit count
                    // towards the scale only.
                    if mant == 0 {
                        while b.get(z) == Some(&b'0') {
                            z += 1;
                        }
                    }
                    continue;
                }
            } else {
                sig_len += e - z;
            }
            break e;
        };
        let int_len = q - p;
        let next = b.get(end).map_or(b' ', |&c| c);
        if int_len.wrapping_sub(1) < 19 && sig_len <= 19 && class(next) & CONT == 0 && next != b'.'
        {
            // The digits after the point, negated: at most `end`, so small.
            let scale = (q + usize::from(end > q)) as i32 - end as i32;
            // Both the digits and the power of ten exact, the most common:
            // one division, without the call.
            if mant <= F::MAX_EXACT_INT && scale >= -F::MAX_EXACT_POW10 {
                let v = F::clinger(mant, scale);
                adv(i, s, end);
                return Ok(if neg { v.neg() } else { v });
            }
            if let Some(v) = to_float::<F>(neg, mant, scale, false) {
                adv(i, s, end);
                return Ok(v);
            }
        }
        self.read_float_full(i)
    }

    /// [`read_float`](Self::read_float) for every form, from the start.
    #[inline(never)]
    fn read_float_full<F: ReadFloat>(&mut self, i: &mut Chars) -> Result<F, DeRonErr> {
        let s = i.as_str();
        let b = s.as_bytes();
        let neg = b.first() == Some(&b'-');
        let mut p = usize::from(matches!(b.first(), Some(b'+' | b'-')));
        let named = b.get(p).is_some_and(|&c| class(c) & (START | WIDE) != 0);
        if let Some((0, end)) = named.then(|| scan_ident(&s[p..])).flatten() {
            if matches!(&s[p..p + end], "inf" | "NaN") {
                if let Ok(v) = s[..p + end].parse::<F>() {
                    adv(i, s, p + end);
                    return Ok(v);
                }
            }
            return Err(expected(i, "a number"));
        }
        // The digits as an integer while it stays exact, and the power of
        // ten that scales it, for the fast path below.
        let mut mant: u64 = 0;
        let mut sig = 0u32;
        let mut scale: i32 = 0;
        let mut digits = false;
        let mut frac;
        // Plain digits, a point and digits, a word at a time by the reader
        // JSON uses too; more than 19 digits restart in the general loop
        // below.
        let mut q = digits_from(b, p, &mut mant);
        let int_len = q - p;
        let mut frac_len = 0;
        // The significant digits: zeros that lead them (`0.000123`) count
        // towards the scale only.
        let mut sig_len = if mant == 0 { 0 } else { int_len };
        if b.get(q) == Some(&b'.') {
            let frac_start = q + 1;
            let mut z = frac_start;
            if mant == 0 {
                while b.get(z) == Some(&b'0') {
                    z += 1;
                }
            }
            q = digits_from(b, z, &mut mant);
            frac_len = q - frac_start;
            sig_len += q - z;
        }
        // `ron` takes `_` between the digits of an integer, never in a float.
        if b.get(q) == Some(&b'_') {
            return Err(syntax_at(
                "unexpected `_` in a float".to_string(),
                s.len() - q,
            ));
        }
        // Up to 19 digits `mant` holds exactly, so 0 meant only zeros; more
        // may have wrapped to 0, and take the general loop.
        if sig_len <= 19 && int_len <= 19 {
            digits = int_len + frac_len > 0;
            scale = -(frac_len as i32);
            sig = sig_len as u32;
            p = q;
        } else {
            mant = 0;
            frac = false;
            loop {
                match b.get(p) {
                    Some(&c) if c.is_ascii_digit() => {
                        digits = true;
                        if sig < 19 {
                            mant = mant * 10 + u64::from(c - b'0');
                            if mant != 0 {
                                sig += 1;
                            }
                            scale = scale.saturating_sub(i32::from(frac));
                        } else {
                            sig = sig.saturating_add(1);
                            scale = scale.saturating_add(i32::from(!frac));
                        }
                    }
                    Some(b'.') if !frac => frac = true,
                    _ => break,
                }
                p += 1;
            }
        }
        if !digits {
            return Err(expected(i, "a number"));
        }
        if matches!(b.get(p), Some(b'e' | b'E')) {
            let (e, end, _) = exponent(b, p + 1, 100_000, false).map_err(|at| {
                syntax_at(
                    "expected the digits of an exponent".to_string(),
                    s.len() - at,
                )
            })?;
            scale = scale.saturating_add(e);
            p = end;
        }
        if b.get(p) == Some(&b'_') {
            return Err(syntax_at(
                "unexpected `_` in a float".to_string(),
                s.len() - p,
            ));
        }
        if b.get(p).is_some_and(|&c| is_ident_char(c) || c == b'.') {
            return Err(expected(i, "a number"));
        }
        let parsed = match to_float::<F>(neg, mant, scale, sig > 19) {
            Some(v) => Ok(v),
            None => s[..p].parse::<F>(),
        };
        match parsed {
            Ok(v) if !v.is_inf() => {
                adv(i, s, p);
                Ok(v)
            }
            Ok(_) => Err(err_at(
                format!("number out of range for {}", F::NAME),
                s.len(),
            )),
            Err(_) => Err(expected(i, "a number")),
        }
    }

    /// Reads a quoted string (with escapes) or a raw string (`r#"..."#`),
    /// appending its contents to `out`.
    pub(crate) fn read_str(&mut self, i: &mut Chars, out: &mut String) -> Result<(), DeRonErr> {
        skip_ws(i)?;
        let s = i.as_str();
        let b = s.as_bytes();
        match b.first() {
            Some(b'"') => {}
            Some(b'r') => return read_raw_str(i, out),
            _ => return Err(expected(i, "a string")),
        }
        let mut p = 1;
        let mut start = 1;
        loop {
            p += ron_read_run(&b[p..]);
            if p == b.len() {
                return Err(eof_at("unterminated string", s.len()));
            }
            out.push_str(&s[start..p]);
            if b[p] == b'"' {
                adv(i, s, p + 1);
                return Ok(());
            }
            let (c, n) = escape_at(&s[p..])?;
            out.push(c);
            p += n;
            start = p;
        }
    }

    /// Reads a string into a `String` of the right size: the text between
    /// the quotes bounds what its escapes stand for. The escapes found
    /// while looking for the end are kept, so the text is scanned once.
    pub(crate) fn read_string(&mut self, i: &mut Chars) -> Result<String, DeRonErr> {
        skip_ws(i)?;
        let s = i.as_str();
        let b = s.as_bytes();
        if b.first() == Some(&b'"') {
            let mut p = 1 + ron_read_run(&b[1..]);
            let mut esc = [0usize; 8];
            let mut n = 0;
            while n < esc.len() && b.get(p) == Some(&b'\\') {
                esc[n] = p;
                n += 1;
                // Past the escape's first two bytes; its others, if any, are
                // neither quotes nor backslashes in a valid escape.
                p += 2;
                p += ron_read_run(b.get(p..).unwrap_or_default());
            }
            // Allocated at its size at once, not grown from empty.
            let mut out = String::with_capacity(p - 1);
            if b.get(p) == Some(&b'"') {
                let mut start = 1;
                for &e in &esc[..n] {
                    out.push_str(&s[start..e]);
                    // The escapes of one ASCII char here, the others (and
                    // the errors) by `escape_at`.
                    let c = match b.get(e + 1) {
                        Some(b'n') => b'\n',
                        Some(b't') => b'\t',
                        Some(b'"') => b'"',
                        Some(b'\\') => b'\\',
                        _ => {
                            let (c, len) = escape_at(&s[e..])?;
                            out.push(c);
                            start = e + len;
                            continue;
                        }
                    };
                    out.push(char::from(c));
                    start = e + 2;
                }
                out.push_str(s.get(start..p).unwrap_or_default());
                adv(i, s, p + 1);
                return Ok(out);
            }
            self.read_str(i, &mut out)?;
            return Ok(out);
        }
        let mut out = String::new();
        self.read_str(i, &mut out)?;
        Ok(out)
    }

    /// Reads a quoted char such as `'a'` or `'\n'`.
    pub(crate) fn read_char(&mut self, i: &mut Chars) -> Result<char, DeRonErr> {
        skip_ws(i)?;
        let s = i.as_str();
        if !s.starts_with('\'') {
            return Err(expected(i, "a char"));
        }
        let (c, n) = match s[1..].chars().next() {
            Some('\\') => escape_at(&s[1..])?,
            Some(c) if c != '\'' => (c, c.len_utf8()),
            _ => return Err(expected(i, "a char")),
        };
        if s.as_bytes().get(1 + n) != Some(&b'\'') {
            let msg = "expected `'` to end the char".to_string();
            let rem = s.len() - 1 - n;
            return Err(if rem == 0 {
                DeRonErr::of(msg, Category::Eof, rem)
            } else {
                syntax_at(msg, rem)
            });
        }
        adv(i, s, n + 2);
        Ok(c)
    }

    /// Reads what starts an `Option`: `Some(true)` after `Some(` (the
    /// parenthesis open), `Some(false)` after `None`, and `None`, consuming
    /// nothing, before a bare value.
    pub(crate) fn option_head(&mut self, i: &mut Chars) -> Result<Option<bool>, DeRonErr> {
        skip_ws(i)?;
        let s = i.as_str();
        let b = s.as_bytes();
        if !matches!(b.first(), Some(b'N' | b'S')) {
            return Ok(None);
        }
        // `Some(` as both layouts write it, its parenthesis counted here.
        if b.starts_with(b"Some(") {
            adv(i, s, 5);
            self.depth += 1;
            if self.depth > self.max_depth {
                return Err(too_deep(self.max_depth, s.len() - 4));
            }
            return Ok(Some(true));
        }
        match scan_ident(s) {
            Some((0, 4)) if s.starts_with("None") => {
                adv(i, s, 4);
                Ok(Some(false))
            }
            Some((0, 4)) if s.starts_with("Some") => {
                let mut j = s[4..].chars();
                skip_ws(&mut j)?;
                if j.as_str().starts_with('(') {
                    *i = j;
                    self.open(i, b'(')?;
                    Ok(Some(true))
                } else {
                    Ok(None)
                }
            }
            _ => Ok(None),
        }
    }
}

/// Reads the escape at the start of `t` (which starts with `\`): the char
/// and the bytes it takes.
fn escape_at(t: &str) -> Result<(char, usize), DeRonErr> {
    let b = t.as_bytes();
    let bad = || syntax_at("invalid escape in a string or char".to_string(), t.len());
    // The escapes of the `ron` crate: no `\b`, no `\f`.
    let c = match b.get(1) {
        Some(b'n') => '\n',
        Some(b'r') => '\r',
        Some(b't') => '\t',
        Some(b'0') => '\0',
        Some(b'\\') => '\\',
        Some(b'"') => '"',
        Some(b'\'') => '\'',
        Some(b'x') => {
            let hex = t
                .get(2..4)
                .filter(|h| h.bytes().all(|c| c.is_ascii_hexdigit()));
            let v = hex
                .and_then(|h| u8::from_str_radix(h, 16).ok())
                .ok_or_else(bad)?;
            // As `ron` reads it, `\xNN` is the char U+00NN, beyond ASCII too.
            return Ok((char::from(v), 4));
        }
        Some(b'u') => {
            if b.get(2) != Some(&b'{') {
                return Err(bad());
            }
            let close = b.iter().take(10).position(|&c| c == b'}').ok_or_else(bad)?;
            let hex = t.get(3..close);
            let hex = hex.filter(|h| !h.is_empty() && h.bytes().all(|c| c.is_ascii_hexdigit()));
            let hex = hex.ok_or_else(bad)?;
            let v = u32::from_str_radix(hex, 16)
                .ok()
                .and_then(char::from_u32)
                .ok_or_else(bad)?;
            return Ok((v, close + 1));
        }
        None => return Err(eof_at("unterminated string", t.len() - 1)),
        _ => return Err(bad()),
    };
    Ok((c, 2))
}

/// Reads `r"..."` or `r#"..."#` (any number of `#`), at the start of `i`.
fn read_raw_str(i: &mut Chars, out: &mut String) -> Result<(), DeRonErr> {
    let s = i.as_str();
    let b = s.as_bytes();
    let hashes = b[1..].iter().take_while(|&&c| c == b'#').count();
    if b.get(1 + hashes) != Some(&b'"') {
        return Err(expected(i, "a string"));
    }
    let body = 2 + hashes;
    let mut p = body;
    loop {
        let Some(q) = b[p..].iter().position(|&c| c == b'"') else {
            return Err(eof_at("unterminated raw string", s.len()));
        };
        p += q;
        if b.get(p + 1..p + 1 + hashes)
            .is_some_and(|t| t.iter().all(|&c| c == b'#'))
        {
            out.push_str(&s[body..p]);
            adv(i, s, p + 1 + hashes);
            return Ok(());
        }
        p += 1;
    }
}
