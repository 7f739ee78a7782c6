//! JSON: compact and pretty writing, strict and fast reading.
//!
//! The functions here are the entry points, named as serde_json names its
//! own: [`to_string`], [`to_string_pretty`], [`to_vec`], [`to_writer`] write,
//! [`from_str`], [`from_slice`], [`from_reader`] read one whole document,
//! and [`StreamDeserializer`] reads one value after another. [`ReadOptions`]
//! sets the nesting limit of a read. The traits and states are those of the
//! crate root, also here.
//!
//! ```
//! use tarnwick::{json, DeJson, SerJson};
//!
//! #[derive(SerJson, DeJson, Debug, PartialEq)]
//! struct Point {
//!     x: i32,
//!     y: i32,
//! }
//!
//! let text = json::to_string(&Point { x: 1, y: -2 });
//! assert_eq!(text, r#"{"x":1,"y":-2}"#);
//! assert_eq!(json::from_str::<Point>(&text).unwrap(), Point { x: 1, y: -2 });
//! let e = json::from_slice::<Point>(b"{\"x\": 1, \"y\": true}").unwrap_err();
//! assert_eq!(e.to_string(), "invalid type: boolean `true`, expected i32 at line 1 column 15");
//! ```
//!
//! # The text
//!
//! The compact writer produces the same text as `serde_json::to_string` for
//! named structs, unit variants, struct-like variants, tuple variants of two
//! or more fields, sequences, maps, tuples, strings, numbers, booleans and
//! options. Where the two part it keeps its own text: a named field holding
//! `None` is left out (serde_json writes `null`), a tuple struct is written
//! `[1, 2]` (serde_json: `[1,2]`), a one-field tuple struct `[x]` and a
//! one-field tuple variant `{"V":[x]}` (serde_json: `x` and `{"V":x}`), a
//! unit struct `{}` (serde_json: `null`). The pretty writer lays every shape
//! out as `serde_json::to_string_pretty` does.
//!
//! # Reading and its errors
//!
//! The reader follows the JSON grammar strictly. Objects and arrays may nest
//! 128 levels deep ([`ReadOptions::max_depth`] sets another limit). An error
//! ([`DeJsonErr`]) gives serde_json's message for the same fault ("invalid
//! type: string \"x\", expected u8", "trailing comma", "EOF while parsing a
//! list", "unknown variant `C`, expected `A` or `B`"), its [`Category`] as
//! serde_json's `classify` gives it, and a line and column, counted from 1.
//! Where the two differ:
//!
//! - the column counts characters, not bytes;
//! - it points at the first character of the token at fault, where
//!   serde_json points at the last one it read (they agree where the fault is
//!   one character: a stray byte, a wrong escape letter, a `,` or `]` that is
//!   out of place); at the end of the input it is just past the last
//!   character;
//! - an integer beyond 64 bits is an integer in a message (serde_json reads
//!   it as a float first), and a number out of the range of `f32` is an error
//!   ("number out of range for f32") where serde_json gives an infinity;
//! - invalid UTF-8 in [`from_slice`] is "invalid unicode code point" wherever
//!   it stands (serde_json: only inside strings).
//!
//! The readers work on a `&str` with one token of lookahead, so
//! [`from_reader`] reads the whole input before it reads the value.

mod de;
mod derived;
mod error;
mod flatten;
mod impls;
mod ser;
mod std_types;
mod tagged;
#[cfg(test)]
mod tests;
mod value;

use crate::prelude::*;
#[cfg(feature = "std")]
use std::io;

pub use de::{DeJsonState, DeJsonTok, StreamDeserializer};
#[doc(hidden)]
pub use derived::JsonMark;
pub use error::DeJsonErr;
#[doc(hidden)]
pub use flatten::DeJsonFlatMap;
pub use impls::{DeJsonKey, SerJsonKey};
pub use ser::SerJsonState;
pub use value::{from_value, map, to_value, Map, Number, Value, ValueIndex};

pub use crate::error::Category;

/// The error of the JSON entry points, under the name serde_json gives its
/// own: the reader's [`DeJsonErr`], which also carries a writer's I/O error.
///
/// ```
/// let e: tarnwick::json::Error = tarnwick::json::from_str::<u8>("x").unwrap_err();
/// assert!(e.is_syntax() || e.is_eof());
/// ```
pub type Error = DeJsonErr;

/// The result of the JSON entry points.
///
/// ```
/// let v: tarnwick::json::Result<u8> = tarnwick::json::from_str("7");
/// assert_eq!(v.unwrap(), 7);
/// ```
pub type Result<T> = core::result::Result<T, DeJsonErr>;

/// Returns the compact JSON text of `value`. The writer cannot fail, so
/// this returns the text itself, not a `Result` as serde_json's does.
///
/// ```
/// assert_eq!(tarnwick::json::to_string(&[Some(1), None]), "[1,null]");
/// ```
pub fn to_string<T: SerJson + ?Sized>(value: &T) -> String {
    let mut s = SerJsonState::new();
    value.ser_json(0, &mut s);
    s.out
}

/// Returns the JSON text of `value` indented by two blanks per level.
///
/// ```
/// assert_eq!(tarnwick::json::to_string_pretty(&(1, "a")), "[\n  1,\n  \"a\"\n]");
/// ```
pub fn to_string_pretty<T: SerJson + ?Sized>(value: &T) -> String {
    let mut s = SerJsonState::pretty();
    value.ser_json(0, &mut s);
    s.out
}

/// Returns the compact JSON text of `value` as bytes.
///
/// ```
/// assert_eq!(tarnwick::json::to_vec(&true), b"true");
/// ```
pub fn to_vec<T: SerJson + ?Sized>(value: &T) -> Vec<u8> {
    to_string(value).into_bytes()
}

/// Returns the pretty JSON text of `value` as bytes.
///
/// ```
/// assert_eq!(tarnwick::json::to_vec_pretty(&vec![1]), b"[\n  1\n]");
/// ```
pub fn to_vec_pretty<T: SerJson + ?Sized>(value: &T) -> Vec<u8> {
    to_string_pretty(value).into_bytes()
}

/// Writes the compact JSON text of `value` to `writer`. The text is built
/// whole first and then written in one go; a failed write is an error of
/// the category [`Category::Io`].
///
/// ```
/// let mut out = Vec::new();
/// tarnwick::json::to_writer(&mut out, &("a", 1)).unwrap();
/// assert_eq!(out, br#"["a",1]"#);
/// ```
#[cfg(feature = "std")]
pub fn to_writer<W: io::Write, T: SerJson + ?Sized>(mut writer: W, value: &T) -> Result<()> {
    writer
        .write_all(to_string(value).as_bytes())
        .map_err(DeJsonErr::io)
}

/// Writes the pretty JSON text of `value` to `writer`, as [`to_writer`].
///
/// ```
/// let mut out = Vec::new();
/// tarnwick::json::to_writer_pretty(&mut out, &[1]).unwrap();
/// assert_eq!(out, b"[\n  1\n]");
/// ```
#[cfg(feature = "std")]
pub fn to_writer_pretty<W: io::Write, T: SerJson + ?Sized>(mut writer: W, value: &T) -> Result<()> {
    writer
        .write_all(to_string_pretty(value).as_bytes())
        .map_err(DeJsonErr::io)
}

/// Reads a whole document: one value with nothing but whitespace after it.
///
/// ```
/// let v: Vec<u8> = tarnwick::json::from_str(" [1, 2] ").unwrap();
/// assert_eq!(v, [1, 2]);
/// let e = tarnwick::json::from_str::<u8>("1 2").unwrap_err();
/// assert_eq!(e.to_string(), "trailing characters at line 1 column 3");
/// ```
pub fn from_str<T: DeJson>(input: &str) -> Result<T> {
    ReadOptions::new().from_str(input)
}

/// Reads a whole document from bytes, which must be UTF-8: a byte that is
/// not is the error "invalid unicode code point" at its line and column,
/// unless the text before it already fails.
///
/// ```
/// let e = tarnwick::json::from_slice::<Vec<String>>(b"[\"a\",\n \"\xff\"]").unwrap_err();
/// assert_eq!(e.to_string(), "invalid unicode code point at line 2 column 3");
/// ```
pub fn from_slice<T: DeJson>(input: &[u8]) -> Result<T> {
    ReadOptions::new().from_slice(input)
}

/// Reads a whole document from `reader`. The reader works on text in
/// memory, so this reads all of `reader` first; a failed read is an error of
/// the category [`Category::Io`].
///
/// ```
/// let v: (u8, bool) = tarnwick::json::from_reader(&b"[7, false]"[..]).unwrap();
/// assert_eq!(v, (7, false));
/// ```
#[cfg(feature = "std")]
pub fn from_reader<R: io::Read, T: DeJson>(reader: R) -> Result<T> {
    ReadOptions::new().from_reader(reader)
}

/// Reads the first token of a document.
#[inline(never)]
fn first_token(s: &mut DeJsonState, i: &mut core::str::Chars) -> Result<()> {
    s.next_tok(i)
}

/// Checks that nothing but whitespace follows the value of a document.
#[inline(never)]
fn end_of_document(s: &DeJsonState, input: &str) -> Result<()> {
    s.eof().map_err(|e| e.locate(input))
}

/// The settings of a JSON read, and the entry points that read with them.
///
/// ```
/// use tarnwick::json::ReadOptions;
///
/// let shallow = ReadOptions::new().max_depth(2);
/// assert!(shallow.from_str::<Vec<Vec<u8>>>("[[1]]").is_ok());
/// let e = shallow.from_str::<Vec<Vec<Vec<u8>>>>("[[[1]]]").unwrap_err();
/// assert_eq!(e.to_string(), "recursion limit exceeded at line 1 column 3");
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
    /// The default settings: objects and arrays nest at most 128 deep.
    ///
    /// ```
    /// assert_eq!(tarnwick::json::ReadOptions::new().get_max_depth(), 128);
    /// ```
    pub const fn new() -> Self {
        ReadOptions {
            max_depth: crate::text::scan::MAX_DEPTH,
        }
    }

    /// These settings with the nesting limit set to `max_depth` open objects
    /// and arrays. A limit far above the default lets hostile input nest
    /// deep enough to exhaust the stack.
    ///
    /// ```
    /// use tarnwick::{json, DeJson};
    ///
    /// #[derive(DeJson)]
    /// #[twk(transparent)]
    /// struct Nest(Vec<Nest>);
    ///
    /// let deep = format!("{}{}", "[".repeat(500), "]".repeat(500));
    /// assert!(json::from_str::<Nest>(&deep).is_err());
    /// assert!(json::ReadOptions::new().max_depth(500).from_str::<Nest>(&deep).is_ok());
    /// ```
    pub const fn max_depth(mut self, max_depth: usize) -> Self {
        self.max_depth = max_depth;
        self
    }

    /// The nesting limit.
    ///
    /// ```
    /// assert_eq!(tarnwick::json::ReadOptions::new().max_depth(3).get_max_depth(), 3);
    /// ```
    pub const fn get_max_depth(&self) -> usize {
        self.max_depth
    }

    /// A reader state with these settings, for a read driven by hand.
    ///
    /// ```
    /// let s = tarnwick::json::ReadOptions::new().max_depth(5).state();
    /// assert_eq!(s.max_depth(), 5);
    /// ```
    pub fn state(&self) -> DeJsonState {
        DeJsonState::new().with_max_depth(self.max_depth)
    }

    /// [`from_str`](fn@from_str) with these settings.
    ///
    /// ```
    /// let opts = tarnwick::json::ReadOptions::new();
    /// assert_eq!(opts.from_str::<String>("\"a\"").unwrap(), "a");
    /// ```
    pub fn from_str<T: DeJson>(&self, input: &str) -> Result<T> {
        // Instantiated for every type read in every user's crate: no closure
        // and no `?`, and the steps around the value's own reader are calls
        // into code compiled once.
        let mut s = self.state();
        let mut i = input.chars();
        let read = match first_token(&mut s, &mut i) {
            Ok(()) => T::de_json(&mut s, &mut i),
            Err(e) => Err(e),
        };
        match read {
            Ok(v) => match end_of_document(&s, input) {
                Ok(()) => Ok(v),
                Err(e) => Err(e),
            },
            Err(e) => Err(e.locate(input)),
        }
    }

    /// [`from_slice`](fn@from_slice) with these settings.
    ///
    /// ```
    /// let opts = tarnwick::json::ReadOptions::new();
    /// assert_eq!(opts.from_slice::<u8>(b"7").unwrap(), 7);
    /// ```
    pub fn from_slice<T: DeJson>(&self, input: &[u8]) -> Result<T> {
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
        let (line, col) = crate::error::line_col(text, cut);
        let pos = error::Pos {
            line,
            line_rem: col - 1,
            at_rem: 0,
        };
        Err(DeJsonErr::at(
            "invalid unicode code point".to_string(),
            Category::Syntax,
            pos,
        ))
    }

    /// [`from_reader`](fn@from_reader) with these settings.
    ///
    /// ```
    /// let opts = tarnwick::json::ReadOptions::new();
    /// assert!(opts.from_reader::<_, Vec<u8>>(&b"[]"[..]).unwrap().is_empty());
    /// ```
    #[cfg(feature = "std")]
    pub fn from_reader<R: io::Read, T: DeJson>(&self, reader: R) -> Result<T> {
        let bytes = crate::error::read_all(reader).map_err(DeJsonErr::io)?;
        self.from_slice(&bytes)
    }

    /// A [`StreamDeserializer`] over `input` with these settings.
    ///
    /// ```
    /// let opts = tarnwick::json::ReadOptions::new().max_depth(1);
    /// let mut values = opts.stream::<Vec<u8>>("[1] [[2]]");
    /// assert!(values.next().unwrap().is_ok());
    /// assert!(values.next().unwrap().is_err());
    /// ```
    pub fn stream<'a, T: DeJson>(&self, input: &'a str) -> StreamDeserializer<'a, T> {
        StreamDeserializer::with_state(input, self.state())
    }
}

/// A type that can be written as JSON.
///
/// Derive it with `#[derive(SerJson)]`, or implement [`SerJson::ser_json`]
/// by hand on top of the implementations for the standard types:
///
/// ```
/// use tarnwick::{SerJson, SerJsonState};
///
/// struct Celsius(f64);
///
/// impl SerJson for Celsius {
///     fn ser_json(&self, d: usize, s: &mut SerJsonState) {
///         self.0.ser_json(d, s);
///     }
/// }
///
/// assert_eq!(Celsius(21.5).serialize_json(), "21.5");
/// assert_eq!(vec![Celsius(1.0)].serialize_json(), "[1.0]");
/// ```
pub trait SerJson {
    /// Appends the JSON text of `self` to `s.out`; `d` is the nesting depth,
    /// which only the pretty layout uses.
    fn ser_json(&self, d: usize, s: &mut SerJsonState);

    /// Appends the compact JSON text of `self` to `buf` and returns `true`,
    /// or returns `false` and leaves `buf` as it was (the default). Numbers,
    /// booleans, and sequences and tuples of them write themselves this way,
    /// so a compact sequence of them is built as bytes and checked as text
    /// once, not once per number. What is written must be valid UTF-8.
    #[doc(hidden)]
    fn ser_json_bytes(&self, buf: &mut Vec<u8>) -> bool {
        let _ = buf;
        false
    }

    /// `self` as one to four floats of one width, alone or as a tuple or
    /// array, or `None` (the default): a compact sequence of such elements
    /// is written by one loop over their floats.
    #[doc(hidden)]
    #[inline(always)]
    fn ser_json_floats(&self) -> Option<crate::text::write::Floats> {
        None
    }

    /// Writes `first` and then the elements of `rest`, of a compact
    /// sequence whose `[` is written, while they are floats or short tuples
    /// or arrays of them, in one run of text; returns the element it
    /// stopped at, the comma before it written, or `None` when it wrote them
    /// all. The default writes nothing and returns `first`: only the types
    /// with floats compile a run.
    #[doc(hidden)]
    #[inline(always)]
    fn ser_json_run<'a, I>(first: &'a Self, rest: &mut I, s: &mut SerJsonState) -> Option<&'a Self>
    where
        Self: Sized + 'a,
        I: Iterator<Item = &'a Self>,
    {
        let _ = (rest, s);
        Some(first)
    }

    /// Returns the compact JSON text of `self`.
    ///
    /// ```
    /// use tarnwick::SerJson;
    /// assert_eq!(vec![Some(1.5), None].serialize_json(), "[1.5,null]");
    /// ```
    fn serialize_json(&self) -> String {
        let mut s = SerJsonState::new();
        self.ser_json(0, &mut s);
        s.out
    }

    /// Returns the JSON text of `self` indented by two blanks per level, in
    /// the layout of `serde_json::to_string_pretty` (the shapes whose compact
    /// text differs, named in the [crate docs](crate#json-next-to-serde_json),
    /// differ alike).
    ///
    /// ```
    /// use tarnwick::SerJson;
    /// assert_eq!(vec![1, 2].serialize_json_pretty(), "[\n  1,\n  2\n]");
    /// ```
    fn serialize_json_pretty(&self) -> String {
        let mut s = SerJsonState::pretty();
        self.ser_json(0, &mut s);
        s.out
    }
}

/// A type that can be read from JSON.
///
/// Derive it with `#[derive(DeJson)]`, or implement [`DeJson::de_json`] by
/// hand. The reader state always holds the next token in
/// [`DeJsonState::tok`]; an implementation looks at it, consumes the tokens
/// of its value and leaves the token after them in place:
///
/// ```
/// use tarnwick::{DeJson, DeJsonErr, DeJsonState};
///
/// #[derive(Debug, PartialEq)]
/// struct Even(u32);
///
/// impl DeJson for Even {
///     fn de_json(s: &mut DeJsonState, i: &mut core::str::Chars) -> Result<Self, DeJsonErr> {
///         let err = s.err_msg("expected an even number");
///         let v = u32::de_json(s, i)?;
///         if v % 2 == 0 { Ok(Even(v)) } else { Err(err) }
///     }
/// }
///
/// assert_eq!(Even::deserialize_json(" 4 ").unwrap(), Even(4));
/// let e = Vec::<Even>::deserialize_json("[2,\n 3]").unwrap_err();
/// assert_eq!(e.to_string(), "expected an even number at line 2 column 2");
/// ```
pub trait DeJson: Sized {
    /// Reads one value starting at the current token of `s`, taking further
    /// input from `i`.
    fn de_json(
        s: &mut DeJsonState,
        i: &mut core::str::Chars,
    ) -> core::result::Result<Self, DeJsonErr>;

    /// The value of a named field `name` that the object leaves out: by
    /// default the "missing field" error. `Option` answers `None`, so an
    /// option field is optional whatever name its type goes by (an alias
    /// included); derived readers ask this of every required field.
    ///
    /// ```
    /// use tarnwick::{DeJson, DeJsonState};
    ///
    /// let s = DeJsonState::default();
    /// assert_eq!(Option::<u8>::de_json_missing(&s, "x").unwrap(), None);
    /// assert!(u8::de_json_missing(&s, "x").is_err());
    /// ```
    fn de_json_missing(s: &DeJsonState, name: &str) -> core::result::Result<Self, DeJsonErr> {
        Err(s.err_nf(name))
    }

    /// Reads the colon after an object member's key and then the value, as
    /// derived readers do for each field. A type that can take its value
    /// straight from the input (a `String`) reads it here without the
    /// state's scratch copy.
    #[doc(hidden)]
    #[inline]
    fn de_json_member(
        s: &mut DeJsonState,
        i: &mut core::str::Chars,
    ) -> core::result::Result<Self, DeJsonErr> {
        s.next_colon(i)?;
        Self::de_json(s, i)
    }

    /// Whether reading `Self` reads the member `key` of an object: derived
    /// named structs answer for their fields, so that a struct that
    /// flattens them knows which members are left for a flattened map.
    #[doc(hidden)]
    #[inline]
    fn de_json_claims(key: &str) -> bool {
        let _ = key;
        false
    }

    /// Reads a whole document: one value with nothing but whitespace after it.
    ///
    /// ```
    /// use tarnwick::DeJson;
    /// assert_eq!(Vec::<u8>::deserialize_json("[1, 2]").unwrap(), vec![1, 2]);
    /// let e = u8::deserialize_json("300").unwrap_err();
    /// assert_eq!(e.to_string(), "invalid value: integer `300`, expected u8 at line 1 column 1");
    /// assert!(u8::deserialize_json("1 2").is_err());
    /// ```
    fn deserialize_json(input: &str) -> core::result::Result<Self, DeJsonErr> {
        from_str(input)
    }
}
