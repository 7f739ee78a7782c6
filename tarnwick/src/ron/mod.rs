//! RON: readable text with Rust-like syntax.
//!
//! The writer produces indented text, four spaces per level, one struct field
//! or collection element a line, each followed by a comma. The reader accepts
//! that and what the `ron` crate writes for the same shapes: compact or
//! pretty, comments, trailing commas, raw identifiers, struct names before a
//! struct's parentheses, and `Option` values either as `Some(x)` or bare.
//!
//! ```
//! use tarnwick::{DeRon, SerRon};
//!
//! let v: Vec<(u8, Option<String>)> = vec![(1, Some("one".into())), (2, None)];
//! let text = v.serialize_ron();
//! assert_eq!(text, "[\n    (1, Some(\"one\")),\n    (2, None),\n]");
//! assert_eq!(Vec::<(u8, Option<String>)>::deserialize_ron(&text).unwrap(), v);
//! ```

mod de;
mod derived;
mod error;
mod impls;
mod ser;
mod std_types;
#[cfg(test)]
mod tests;

pub use de::DeRonState;
pub use error::DeRonErr;
pub use ser::SerRonState;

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
    fn de_ron(s: &mut DeRonState, i: &mut core::str::Chars) -> Result<Self, DeRonErr>;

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
    fn de_ron_missing(s: &DeRonState, name: &str) -> Result<Self, DeRonErr> {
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
    /// assert_eq!((e.line, e.col), (2, 3));
    /// assert!(u8::deserialize_ron("7 8").is_err());
    /// ```
    fn deserialize_ron(input: &str) -> Result<Self, DeRonErr> {
        let mut s = DeRonState::new();
        let mut i = input.chars();
        let read = |s: &mut DeRonState, i: &mut core::str::Chars| {
            s.header(i)?;
            let v = Self::de_ron(s, i)?;
            s.end(i)?;
            Ok(v)
        };
        read(&mut s, &mut i).map_err(|e: DeRonErr| e.locate(input))
    }
}
