//! The RON writer state: the layout calls that generated code and the
//! implementations for the standard types make.

use super::SerRon;
use crate::prelude::*;

/// The state of a RON writer: the text written so far.
///
/// Derived [`SerRon`] implementations write a struct as
/// `st_pre()`, then `field(d + 1, name)`, the value and `conl()` for each
/// field, then `st_post(d)`:
///
/// ```
/// use tarnwick::{SerRon, SerRonState};
///
/// let mut s = SerRonState::new();
/// s.st_pre();
/// s.field(1, "x");
/// 7u8.ser_ron(1, &mut s);
/// s.conl();
/// s.st_post(0);
/// assert_eq!(s.out, "(\n    x: 7,\n)");
/// ```
#[derive(Debug, Default, Clone)]
pub struct SerRonState {
    /// The text written so far.
    pub out: String,
}

/// Eight levels of indentation.
const SPACES: &str = "                                ";

/// Eight levels of indentation and a closing parenthesis.
const SPACES_CLOSE: &str = "                                )";

/// The writer of the indentation of depth `d` up to eight levels, the
/// common case (with a closing parenthesis after it when `CLOSE`): a jump
/// to a copy of a length known at compile time, cheaper than a copy cut to
/// size or one of a length known only now. Apart, the copies are not
/// merged back into one of a length known only now.
#[inline(always)]
fn pad_of<const CLOSE: bool>(d: usize) -> Option<fn(&mut String)> {
    Some(match d {
        0 => push_pad::<0, CLOSE>,
        1 => push_pad::<4, CLOSE>,
        2 => push_pad::<8, CLOSE>,
        3 => push_pad::<12, CLOSE>,
        4 => push_pad::<16, CLOSE>,
        5 => push_pad::<20, CLOSE>,
        6 => push_pad::<24, CLOSE>,
        7 => push_pad::<28, CLOSE>,
        8 => push_pad::<32, CLOSE>,
        _ => return None,
    })
}

/// [`pad_of`] for the indentation alone.
#[inline(always)]
fn spaces_of(d: usize) -> Option<fn(&mut String)> {
    pad_of::<false>(d)
}

/// [`pad_of`] for the indentation and a closing parenthesis.
#[inline(always)]
fn closes_of(d: usize) -> Option<fn(&mut String)> {
    pad_of::<true>(d)
}

/// Appends `N` spaces (at most 32), then `)` when `CLOSE`. Growing the
/// text is a jump elsewhere, so that the common path keeps no frame.
#[inline(never)]
fn push_pad<const N: usize, const CLOSE: bool>(out: &mut String) {
    let text = if CLOSE {
        SPACES_CLOSE.get(SPACES.len() - N..).unwrap_or(")")
    } else {
        SPACES.get(..N).unwrap_or_default()
    };
    if out.capacity() - out.len() < text.len() {
        return grow_then_push(out, text);
    }
    out.push_str(text);
}

/// Appends `t` to `out`, which has no room for it.
#[cold]
#[inline(never)]
fn grow_then_push(out: &mut String, t: &str) {
    out.push_str(t);
}

impl SerRonState {
    /// An empty writer.
    pub fn new() -> Self {
        SerRonState { out: String::new() }
    }

    /// Writes the indentation of depth `d`: four spaces a level.
    pub fn indent(&mut self, d: usize) {
        match spaces_of(d) {
            Some(push) => push(&mut self.out),
            None => self.indent_slow(d),
        }
    }

    #[inline(never)]
    fn indent_slow(&mut self, d: usize) {
        let mut n = d;
        while n > 8 {
            self.out.push_str(SPACES);
            n -= 8;
        }
        self.indent(n);
    }

    /// Opens a struct's field list.
    #[inline]
    pub fn st_pre(&mut self) {
        self.out.push_str("(\n");
    }

    /// Closes a struct's field list opened at depth `d`; a list that got no
    /// field closes on the same line, as `()`.
    pub fn st_post(&mut self, d: usize) {
        if self.out.ends_with("(\n") {
            self.out.pop();
            self.out.push(')');
            return;
        }
        // The indentation and the parenthesis in one copy.
        match closes_of(d) {
            Some(push) => push(&mut self.out),
            None => {
                self.indent_slow(d);
                self.out.push(')');
            }
        }
    }

    /// Starts the field `name` on its own line at depth `d`. A name that is
    /// not a plain identifier is written raw (`r#name`) so that it reads back.
    pub fn field(&mut self, d: usize, name: &str) {
        let b = name.as_bytes();
        let plain = !b.is_empty()
            && !b[0].is_ascii_digit()
            && b.iter()
                .all(|&c| c.is_ascii_alphanumeric() || c == b'_' || c >= 0x80);
        if plain {
            self.key(d, name);
        } else {
            self.indent(d);
            self.out.push_str("r#");
            self.out.push_str(name);
            self.out.push_str(": ");
        }
    }

    /// Starts a field on its own line at depth `d` under `spelled`, its name
    /// as RON writes it (`r#` already in front where it must be): derived
    /// writers know at compile time how each name is spelled.
    #[doc(hidden)]
    #[inline]
    pub fn key(&mut self, d: usize, spelled: &str) {
        self.indent(d);
        self.out.push_str(spelled);
        self.out.push_str(": ");
    }

    /// Ends a field's line.
    #[inline]
    pub fn conl(&mut self) {
        self.out.push_str(",\n");
    }

    /// Writes the items of a sequence as `[..]` (or the pairs of a map as
    /// `{k: v}`), one a line at depth `d + 1`.
    fn list<I: Iterator>(
        &mut self,
        d: usize,
        open: char,
        close: char,
        items: I,
        mut each: impl FnMut(&mut Self, I::Item),
    ) {
        self.out.push(open);
        let mut any = false;
        // The indentation's writer found once for all the items.
        let pad = spaces_of(d + 1);
        for x in items {
            if !any {
                self.out.push('\n');
                any = true;
            }
            match pad {
                Some(push) => push(&mut self.out),
                None => self.indent_slow(d + 1),
            }
            each(self, x);
            self.out.push_str(",\n");
        }
        if any {
            self.indent(d);
        }
        self.out.push(close);
    }

    pub(super) fn seq<'a, T: SerRon + 'a>(&mut self, d: usize, items: impl Iterator<Item = &'a T>) {
        self.list(d, '[', ']', items, |s, x| x.ser_ron(d + 1, s));
    }

    pub(super) fn map<'a, K: SerRon + 'a, V: SerRon + 'a>(
        &mut self,
        d: usize,
        items: impl Iterator<Item = (&'a K, &'a V)>,
    ) {
        self.list(d, '{', '}', items, |s, (k, v)| {
            k.ser_ron(d + 1, s);
            s.out.push_str(": ");
            v.ser_ron(d + 1, s);
        });
    }
}
