//! What the errors of the three formats share: the kind of failure, the I/O
//! error a stream gave, and the texts that name a list of choices.

use crate::prelude::*;
#[cfg(feature = "std")]
use alloc::sync::Arc;
#[cfg(feature = "std")]
use std::io;

/// The kind of failure an error reports, the same split as serde_json's
/// `Category`: [`DeJsonErr::classify`](crate::DeJsonErr::classify),
/// [`DeRonErr::classify`](crate::DeRonErr::classify) and
/// [`DeBinErr::classify`](crate::DeBinErr::classify) answer it.
///
/// ```
/// use tarnwick::{json, Category};
///
/// let kind = |text: &str| json::from_str::<Vec<u8>>(text).unwrap_err().classify();
/// assert_eq!(kind("[1,"), Category::Eof);
/// assert_eq!(kind("[1;"), Category::Syntax);
/// assert_eq!(kind("[300]"), Category::Data);
/// ```
#[derive(Debug, Clone, Copy, PartialEq, Eq, Hash)]
pub enum Category {
    /// Reading from an [`io::Read`] or writing to an [`io::Write`] failed.
    Io,
    /// The input breaks the format's grammar.
    Syntax,
    /// The input is well formed but does not fit the type being read: a
    /// value of the wrong kind or range, a missing or unknown field.
    Data,
    /// The input ended before the value did; more input might complete it.
    Eof,
}

impl Category {
    /// The [`io::ErrorKind`] an error of this kind becomes, as serde_json
    /// converts: `UnexpectedEof` for the end of input, `InvalidData` for
    /// the rest (an I/O error keeps its own kind).
    #[cfg(feature = "std")]
    pub(crate) fn io_kind(self) -> io::ErrorKind {
        match self {
            Category::Eof => io::ErrorKind::UnexpectedEof,
            _ => io::ErrorKind::InvalidData,
        }
    }
}

/// An I/O error shared by the clones of the error that carries it.
#[derive(Debug, Clone)]
#[cfg(feature = "std")]
pub(crate) struct IoErr(pub(crate) Arc<io::Error>);

#[cfg(feature = "std")]
impl IoErr {
    pub(crate) fn new(e: io::Error) -> Self {
        IoErr(Arc::new(e))
    }

    /// The I/O error itself when this is its last holder, else one of the
    /// same kind and text.
    pub(crate) fn into_inner(self) -> io::Error {
        Arc::try_unwrap(self.0).unwrap_or_else(|e| io::Error::new(e.kind(), e.to_string()))
    }
}

// Two I/O errors compare by what they say, as `io::Error` itself cannot.
#[cfg(feature = "std")]
impl PartialEq for IoErr {
    fn eq(&self, other: &Self) -> bool {
        self.0.kind() == other.0.kind() && self.0.to_string() == other.0.to_string()
    }
}

#[cfg(feature = "std")]
impl Eq for IoErr {}

/// serde's text for the choices a name should have been: "`A`",
/// "`A` or `B`", "one of `A`, `B`, `C`".
fn one_of(names: &[&str]) -> String {
    match names {
        [a] => format!("`{a}`"),
        [a, b] => format!("`{a}` or `{b}`"),
        _ => {
            let quoted: Vec<String> = names.iter().map(|n| format!("`{n}`")).collect();
            format!("one of {}", quoted.join(", "))
        }
    }
}

/// "unknown variant `C`, expected `A` or `B`", serde's text.
#[cold]
pub(crate) fn unknown_variant(name: &str, expected: &[&str]) -> String {
    if expected.is_empty() {
        format!("unknown variant `{name}`, there are no variants")
    } else {
        format!("unknown variant `{name}`, expected {}", one_of(expected))
    }
}

/// "unknown field `c`, expected `a` or `b`", serde's text.
#[cold]
pub(crate) fn unknown_field(name: &str, expected: &[&str]) -> String {
    if expected.is_empty() {
        format!("unknown field `{name}`, there are no fields")
    } else {
        format!("unknown field `{name}`, expected {}", one_of(expected))
    }
}

/// The line and column (both from 1, the column in characters) of byte
/// `at` of `text`, which must be a char boundary.
pub(crate) fn line_col(text: &str, at: usize) -> (usize, usize) {
    let before = text.get(..at).unwrap_or(text);
    let line_start = before.rfind('\n').map_or(0, |p| p + 1);
    let line = before.bytes().filter(|&b| b == b'\n').count() + 1;
    (line, before[line_start..].chars().count() + 1)
}

/// Reads all of `r`.
#[cfg(feature = "std")]
pub(crate) fn read_all(mut r: impl io::Read) -> io::Result<Vec<u8>> {
    let mut buf = Vec::new();
    r.read_to_end(&mut buf)?;
    Ok(buf)
}

#[cfg(test)]
mod tests {
    use super::*;

    #[test]
    fn choices_are_listed_as_serde_lists_them() {
        let cases: &[(&[&str], &str)] = &[
            (&[], "unknown variant `C`, there are no variants"),
            (&["A"], "unknown variant `C`, expected `A`"),
            (&["A", "B"], "unknown variant `C`, expected `A` or `B`"),
            (
                &["A", "B", "D"],
                "unknown variant `C`, expected one of `A`, `B`, `D`",
            ),
        ];
        for &(names, text) in cases {
            assert_eq!(unknown_variant("C", names), text);
            assert_eq!(unknown_field("C", names), text.replace("variant", "field"));
        }
    }

    #[test]
    fn positions_count_lines_and_characters() {
        let text = "ab\néé\nx";
        let cases = [
            (0, (1, 1)),
            (2, (1, 3)),
            (3, (2, 1)),
            (5, (2, 2)),
            (7, (2, 3)),
            (8, (3, 1)),
        ];
        for (at, want) in cases {
            assert_eq!(line_col(text, at), want, "{at}");
        }
    }
}
