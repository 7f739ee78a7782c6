//! RON: readable text with Rust-like syntax.
//!
//! The functions here are the entry points: [`to_string`] and [`to_writer`]
//! write, [`to_string_with_header`] and [`to_writer_with_header`] write the
//! `#![enable(implicit_some)]` header first, [`from_str`], [`from_slice`]
//! and [`from_reader`] read one whole document. [`ReadOptions`] sets the
//! nesting limit of a read. The traits and states are those of the crate
//! root, also here.
//!
//! The writer produces indented text, four spaces per level, one struct field
//! or collection element a line, each followed by a comma. The reader accepts
//! that and what the `ron` crate writes for the same shapes: compact or
//! pretty, comments, trailing commas, raw identifiers, struct names before a
//! struct's parentheses, and `Option` values either as `Some(x)` or bare.
//!
//! ```
//! use tarnwick::{ron, DeRon, SerRon};
//!
//! let v: Vec<(u8, Option<String>)> = vec![(1, Some("one".into())), (2, None)];
//! let text = ron::to_string(&v);
//! assert_eq!(text, "[\n    (1, Some(\"one\")),\n    (2, None),\n]");
//! assert_eq!(ron::from_str::<Vec<(u8, Option<String>)>>(&text).unwrap(), v);
//! ```
//!
//! # Options and `implicit_some`
//!
//! A struct field holding `Some(x)` is written as `x` alone, and one holding
//! `None` is left out. The `ron` crate reads that only with its
//! `implicit_some` extension: give it the header `#![enable(implicit_some)]`
//! ([`to_string_with_header`] writes it) or read with
//! `ron::Options::default().with_default_extension(Extensions::IMPLICIT_SOME)`.
//! Options elsewhere (in a sequence, a tuple, a map) are written `Some(x)`
//! and `None`, which `ron` reads either way. This reader takes both forms
//! everywhere, with or without the header.
//!
//! ```
//! use tarnwick::{ron, SerRon};
//!
//! #[derive(SerRon)]
//! struct Config {
//!     name: Option<String>,
//!     port: Option<u16>,
//! }
//!
//! let c = Config { name: Some("db".into()), port: None };
//! assert_eq!(
//!     ron::to_string_with_header(&c),
//!     "#![enable(implicit_some)]\n(\n    name: \"db\",\n)"
//! );
//! ```
//!
//! # Next to the `ron` crate
//!
//! The reader follows the grammar of `ron` 0.8: integers in decimal, `0x`,
//! `0o` and `0b` forms with `_` between digits (and no sign before an
//! unsigned one); floats without `_`; the escapes `\n`, `\r`, `\t`, `\0`,
//! `\\`, `\"`, `\'`, `\xNN` and `\u{N..}`; blanks, tabs, line ends and
//! comments between tokens. Where it still parts from `ron`:
//!
//! - an `Option` may be a bare value everywhere, as if `implicit_some` were
//!   always on;
//! - `#![enable(...)]` takes only `implicit_some`; `unwrap_newtypes` and
//!   the other extensions, which change shapes this reader does not take
//!   apart, are an error;
//! - a finite float literal beyond the range of its type is an error, not
//!   an infinity;
//! - `( )` with blanks or a comment inside is taken for `()`, and a unit
//!   struct may be written `Name()`, since the readers of `()` and of unit
//!   structs share the parentheses of tuples;
//! - a struct's name before its parentheses is not compared with the
//!   type's name unless the reader is built to ask
//!   ([`DeRonState::paren_open_named`]); a repeated struct field is an
//!   error where the reader checks for it
//!   ([`DeRonState::err_duplicate`]), else the last one counts;
//! - in a map, as in `ron`, a repeated key is no error: the last one counts.
//!
//! An error's column counts characters, like `ron`'s, and points at the
//! start of the token at fault.

mod de;
mod derived;
mod error;
mod impls;
mod number;
mod ser;
mod std_types;
#[cfg(test)]
mod tests;

#[doc(hidden)]
pub use derived::DeRonElems;

use crate::prelude::*;
#[cfg(feature = "std")]
use std::io;

pub use de::DeRonState;
pub use error::DeRonErr;
pub use ser::SerRonState;

pub use crate::error::Category;

/// The error of the RON entry points: the reader's [`DeRonErr`], which also
/// carries a writer's I/O error.
///
/// ```
/// let e: tarnwick::ron::Error = tarnwick::ron::from_str::<u8>("x").unwrap_err();
/// assert!(e.is_syntax() || e.is_eof());
/// ```
pub type Error = DeRonErr;

/// The result of the RON entry points.
///
/// ```
/// let v: tarnwick::ron::Result<u8> = tarnwick::ron::from_str("7");
/// assert_eq!(v.unwrap(), 7);
/// ```
pub type Result<T> = core::result::Result<T, DeRonErr>;

/// The header that turns on `implicit_some` in the `ron` crate's reader.
///
/// ```
/// assert_eq!(tarnwick::ron::IMPLICIT_SOME_HEADER, "#![enable(implicit_some)]\n");
/// ```
pub const IMPLICIT_SOME_HEADER: &str = "#![enable(implicit_some)]\n";

/// Returns the RON text of `value`. The writer cannot fail, so this returns
/// the text itself.
///
/// ```
/// assert_eq!(tarnwick::ron::to_string(&Some(1.5)), "Some(1.5)");
/// ```
pub fn to_string<T: SerRon + ?Sized>(value: &T) -> String {
    let mut s = SerRonState::new();
    value.ser_ron(0, &mut s);
    s.out
}

/// Returns the RON text of `value` after the line
/// [`IMPLICIT_SOME_HEADER`], so that the `ron` crate reads it as written
/// (see [the module docs](self#options-and-implicit_some)).
///
/// ```
/// assert_eq!(tarnwick::ron::to_string_with_header(&7u8), "#![enable(implicit_some)]\n7");
/// ```
pub fn to_string_with_header<T: SerRon + ?Sized>(value: &T) -> String {
    let mut s = SerRonState::new();
    s.out.push_str(IMPLICIT_SOME_HEADER);
    value.ser_ron(0, &mut s);
    s.out
}

/// Writes the RON text of `value` to `writer`. The text is built whole first
/// and then written in one go; a failed write is an error of the category
/// [`Category::Io`].
///
/// ```
/// let mut out = Vec::new();
/// tarnwick::ron::to_writer(&mut out, &('a', true)).unwrap();
/// assert_eq!(out, b"('a', true)");
/// ```
#[cfg(feature = "std")]
pub fn to_writer<W: io::Write, T: SerRon + ?Sized>(mut writer: W, value: &T) -> Result<()> {
    writer
        .write_all(to_string(value).as_bytes())
        .map_err(DeRonErr::io)
}

/// [`to_writer`] with the header of [`to_string_with_header`].
///
/// ```
/// let mut out = Vec::new();
/// tarnwick::ron::to_writer_with_header(&mut out, &1u8).unwrap();
/// assert_eq!(out, b"#![enable(implicit_some)]\n1");
/// ```
#[cfg(feature = "std")]
pub fn to_writer_with_header<W: io::Write, T: SerRon + ?Sized>(
    mut writer: W,
    value: &T,
) -> Result<()> {
    writer
        .write_all(to_string_with_header(value).as_bytes())
        .map_err(DeRonErr::io)
}

/// Reads a whole document: `#![enable(implicit_some)]` headers, one value,
/// and nothing but whitespace and comments after it.
///
/// ```
/// assert_eq!(tarnwick::ron::from_str::<[u8; 2]>("(1, 2) // pair").unwrap(), [1, 2]);
/// ```
pub fn from_str<T: DeRon>(input: &str) -> Result<T> {
    ReadOptions::new().from_str(input)
}

/// Reads a whole document from bytes, which must be UTF-8: a byte that is
/// not is the error "invalid UTF-8" at its line and column, unless the text
/// before it already fails.
///
/// ```
/// let e = tarnwick::ron::from_slice::<String>(b"\n \"a\xff\"").unwrap_err();
/// assert_eq!(e.to_string(), "invalid UTF-8 at line 2 column 4");
/// ```
pub fn from_slice<T: DeRon>(input: &[u8]) -> Result<T> {
    ReadOptions::new().from_slice(input)
}

/// Reads a whole document from `reader`. The reader works on text in
/// memory, so this reads all of `reader` first; a failed read is an error of
/// the category [`Category::Io`].
///
/// ```
/// let v: Vec<bool> = tarnwick::ron::from_reader(&b"[true, false]"[..]).unwrap();
/// assert_eq!(v, [true, false]);
/// ```
#[cfg(feature = "std")]
pub fn from_reader<R: io::Read, T: DeRon>(reader: R) -> Result<T> {
    ReadOptions::new().from_reader(reader)
}

/// The settings of a RON read, and the entry points that read with them.
///
/// ```
/// use tarnwick::ron::ReadOptions;
///
/// let shallow = ReadOptions::new().max_depth(1);
/// assert!(shallow.from_str::<Vec<u8>>("[1]").is_ok());
/// let e = shallow.from_str::<Vec<Vec<u8>>>("[[1]]").unwrap_err();
/// assert_eq!(e.to_string(), "nesting deeper than 1 at line 1 column 2");
/// ```
#[derive(Debug, Clone, Copy, PartialEq, Eq)]
pub struct ReadOptions {
    max_depth: usize,
}

impl Default for ReadOptions {
    fn default() -> Self {
        Self::new()
    }
}

impl ReadOptions {
    /// The default settings: containers nest at most 128 deep.
    ///
    /// ```
    /// assert_eq!(tarnwick::ron::ReadOptions::new().get_max_depth(), 128);
    /// ```
    pub const fn new() -> Self {
        ReadOptions {
            max_depth: crate::text::scan::MAX_DEPTH,
        }
    }

    /// These settings with the nesting limit set to `max_depth` open
    /// containers. A limit far above the default lets hostile input nest
    /// deep enough to exhaust the stack.
    ///
    /// ```
    /// let opts = tarnwick::ron::ReadOptions::new().max_depth(256);
    /// assert_eq!(opts.get_max_depth(), 256);
    /// ```
    pub const fn max_depth(mut self, max_depth: usize) -> Self {
        self.max_depth = max_depth;
        self
    }

    /// The nesting limit.
    ///
    /// ```
    /// assert_eq!(tarnwick::ron::ReadOptions::new().max_depth(2).get_max_depth(), 2);
    /// ```
    pub const fn get_max_depth(&self) -> usize {
        self.max_depth
    }

    /// A reader state with these settings, for a read driven by hand.
    ///
    /// ```
    /// assert_eq!(tarnwick::ron::ReadOptions::new().max_depth(9).state().max_depth(), 9);
    /// ```
    pub fn state(&self) -> DeRonState {
        DeRonState::new().with_max_depth(self.max_depth)
    }

    /// [`from_str`](fn@from_str) with these settings.
    ///
    /// ```
    /// let opts = tarnwick::ron::ReadOptions::new();
    /// assert_eq!(opts.from_str::<char>("'x'").unwrap(), 'x');
    /// ```
    pub fn from_str<T: DeRon>(&self, input: &str) -> Result<T> {
        // Instantiated for every type read in every user's crate: no closure
        // and no `?`, and the steps around the value's own reader are calls
        // into code compiled once.
        let mut s = self.state();
        let mut i = input.chars();
        let read = match s.header(&mut i) {
            Ok(()) => T::de_ron(&mut s, &mut i),
            Err(e) => Err(e),
        };
        match read {
            Ok(v) => match end_of_document(&mut s, &mut i, input) {
                Ok(()) => Ok(v),
                Err(e) => Err(e),
            },
            Err(e) => Err(e.locate(input)),
        }
    }

    /// [`from_slice`](fn@from_slice) with these settings.
    ///
    /// ```
    /// let opts = tarnwick::ron::ReadOptions::new();
    /// assert_eq!(opts.from_slice::<u8>(b"0x10").unwrap(), 16);
    /// ```
    pub fn from_slice<T: DeRon>(&self, input: &[u8]) -> Result<T> {
        let e = match core::str::from_utf8(input) {
            Ok(text) => return self.from_str(text),
            Err(e) => e,
        };
        let cut = e.valid_up_to();
        // The valid part is checked first, so that a fault before the bad
        // byte is reported as the text would report it; running out of text
        // at the cut is no such fault.
        let text = core::str::from_utf8(&input[..cut]).unwrap_or_default();
        if let Err(before) = self.from_str::<T>(text) {
            if !before.is_eof() && before.offset_in(text.len()) < cut {
                return Err(before);
            }
        }
        let mut e = DeRonErr::new("invalid UTF-8".to_string(), 0);
        e.set_line_col(crate::error::line_col(text, cut));
        Err(e)
    }

    /// [`from_reader`](fn@from_reader) with these settings.
    ///
    /// ```
    /// let opts = tarnwick::ron::ReadOptions::new();
    /// assert_eq!(opts.from_reader::<_, String>(&b"\"hi\""[..]).unwrap(), "hi");
    /// ```
    #[cfg(feature = "std")]
    pub fn from_reader<R: io::Read, T: DeRon>(&self, reader: R) -> Result<T> {
        let bytes = crate::error::read_all(reader).map_err(DeRonErr::io)?;
        self.from_slice(&bytes)
    }
}

/// Writes a value as RON.
///
/// Derive it with `#[derive(SerRon)]`, or implement [`ser_ron`](SerRon::ser_ron)
/// by writing into [`SerRonState::out`] and calling the `ser_ron` of the parts.
///
/// ```
/// use tarnwick::SerRon;
///
/// assert_eq!(1.5f64.serialize_ron(), "1.5");
/// assert_eq!(Some('x').serialize_ron(), "Some('x')");
/// ```
pub trait SerRon {
    /// Appends `self` to `s.out`; `d` is the nesting depth, which sets the
    /// indentation of lines that the value starts.
    fn ser_ron(&self, d: usize, s: &mut SerRonState);

    /// Returns `self` as RON text.
    fn serialize_ron(&self) -> String {
        let mut s = SerRonState::new();
        self.ser_ron(0, &mut s);
        s.out
    }
}

/// Reads a value from RON.
///
/// Derive it with `#[derive(DeRon)]`; [`deserialize_ron`](DeRon::deserialize_ron)
/// is the entry point.
///
/// ```
/// use std::collections::BTreeMap;
/// use tarnwick::DeRon;
///
/// let m = BTreeMap::<String, [u8; 2]>::deserialize_ron(r#"{"a": (1, 2), /* b */ "b": (0x3, 4),}"#);
/// assert_eq!(m.unwrap()["b"], [3, 4]);
/// ```
pub trait DeRon: Sized {
    /// Reads one value from `i`, leaving `i` just after it.
    fn de_ron(s: &mut DeRonState, i: &mut core::str::Chars)
        -> core::result::Result<Self, DeRonErr>;

    /// The value of a named field `name` that the text leaves out: by
    /// default the "missing field" error. `Option` answers `None`, so an
    /// option field is optional whatever name its type goes by.
    ///
    /// ```
    /// use tarnwick::{DeRon, DeRonState};
    ///
    /// let s = DeRonState::default();
    /// assert_eq!(Option::<u8>::de_ron_missing(&s, "x").unwrap(), None);
    /// assert!(u8::de_ron_missing(&s, "x").is_err());
    /// ```
    fn de_ron_missing(s: &DeRonState, name: &str) -> core::result::Result<Self, DeRonErr> {
        Err(s.err_nf(name))
    }

    /// Reads a whole document: one value, with nothing but whitespace and
    /// comments after it. A leading `#![enable(implicit_some)]` is accepted.
    ///
    /// ```
    /// use tarnwick::DeRon;
    ///
    /// assert_eq!(u8::deserialize_ron(" 7 // seven").unwrap(), 7);
    /// let e = u8::deserialize_ron("\n  300").unwrap_err();
    /// assert_eq!((e.line(), e.column()), (2, 3));
    /// assert!(u8::deserialize_ron("7 8").is_err());
    /// ```
    fn deserialize_ron(input: &str) -> core::result::Result<Self, DeRonErr> {
        from_str(input)
    }
}

/// Checks that nothing but whitespace and comments follows the value of a
/// document.
#[inline(never)]
fn end_of_document(s: &mut DeRonState, i: &mut core::str::Chars, input: &str) -> Result<()> {
    s.end(i).map_err(|e| e.locate(input))
}
