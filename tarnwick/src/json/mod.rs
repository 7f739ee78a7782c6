//! JSON: compact and pretty writing, strict and fast reading.
//!
//! The compact writer produces the same text as `serde_json::to_string` for
//! named structs, unit variants, struct-like variants, tuple variants of two
//! or more fields, sequences, maps, tuples, strings, numbers, booleans and
//! options. Where the two part it keeps its own text: a named field holding
//! `None` is left out (serde_json writes `null`), a tuple struct is written
//! `[1, 2]` (serde_json: `[1,2]`), a one-field tuple struct `[x]` and a
//! one-field tuple variant `{"V":[x]}` (serde_json: `x` and `{"V":x}`), a
//! unit struct `{}` (serde_json: `null`). The pretty writer lays every shape
//! out as `serde_json::to_string_pretty` does. The reader follows the
//! JSON grammar strictly and reports errors with their line and column.

mod de;
mod derived;
mod error;
mod impls;
mod ser;
mod std_types;
#[cfg(test)]
mod tests;
mod value;

pub use de::{DeJsonState, DeJsonTok};
pub use error::DeJsonErr;
pub use impls::{DeJsonKey, SerJsonKey};
pub use ser::SerJsonState;
pub use value::{from_value, map, to_value, Map, Number, Value, ValueIndex};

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
    fn de_json(s: &mut DeJsonState, i: &mut core::str::Chars) -> Result<Self, DeJsonErr>;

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
    fn de_json_missing(s: &DeJsonState, name: &str) -> Result<Self, DeJsonErr> {
        Err(s.err_nf(name))
    }

    /// Reads a whole document: one value with nothing but whitespace after it.
    ///
    /// ```
    /// use tarnwick::DeJson;
    /// assert_eq!(Vec::<u8>::deserialize_json("[1, 2]").unwrap(), vec![1, 2]);
    /// let e = u8::deserialize_json("300").unwrap_err();
    /// assert_eq!(e.to_string(), "number 300 out of range for u8 at line 1 column 1");
    /// assert!(u8::deserialize_json("1 2").is_err());
    /// ```
    fn deserialize_json(input: &str) -> Result<Self, DeJsonErr> {
        let mut s = DeJsonState::default();
        let mut i = input.chars();
        s.next_tok(&mut i)?;
        let v = Self::de_json(&mut s, &mut i)?;
        s.eof()?;
        Ok(v)
    }
}
