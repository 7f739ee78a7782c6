//! The RON reader's error type.

use core::fmt;

/// A RON read error: what went wrong and where.
///
/// `line` and `col` count from 1 (`col` in characters); they are filled in by
/// [`DeRon::deserialize_ron`](crate::DeRon::deserialize_ron), which knows
/// the whole input, and are 0 on an error taken straight from
/// [`DeRon::de_ron`](crate::DeRon::de_ron).
#[derive(Debug, Clone, PartialEq, Eq)]
pub struct DeRonErr {
    /// What went wrong, such as "expected `(`, found `[`".
    pub msg: String,
    /// The line of the error, from 1.
    pub line: usize,
    /// The column of the error in characters, from 1.
    pub col: usize,
    /// Bytes of input left at the error, which places it in any text that
    /// ends with the same bytes.
    rem: usize,
}

impl DeRonErr {
    pub(crate) fn new(msg: String, rem: usize) -> Self {
        DeRonErr {
            msg,
            line: 0,
            col: 0,
            rem,
        }
    }

    /// Places the error in `input`, the whole text that was read.
    pub(super) fn locate(mut self, input: &str) -> Self {
        let at = input.len().saturating_sub(self.rem);
        let before = input.get(..at).unwrap_or(input);
        let line_start = before.rfind('\n').map_or(0, |p| p + 1);
        self.line = before.bytes().filter(|&b| b == b'\n').count() + 1;
        self.col = before[line_start..].chars().count() + 1;
        self
    }
}

impl fmt::Display for DeRonErr {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        if self.line == 0 {
            write!(f, "{}", self.msg)
        } else {
            write!(f, "{} at line {} column {}", self.msg, self.line, self.col)
        }
    }
}

impl std::error::Error for DeRonErr {}
