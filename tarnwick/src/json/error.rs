//! The JSON reader's error type.

use core::fmt;

/// An error while reading JSON: what went wrong, and the line and column
/// (both counted from 1, the column in bytes) where it did.
///
/// ```
/// use tarnwick::DeJson;
/// let e = Vec::<u32>::deserialize_json("[1,\n  2,]").unwrap_err();
/// assert_eq!((e.line(), e.column()), (2, 5));
/// assert_eq!(e.to_string(), "trailing comma before `]` at line 2 column 5");
/// ```
#[derive(Clone, PartialEq, Eq)]
pub struct DeJsonErr {
    // Boxed, so that every `Result` of the reader is one word beside its
    // value and comes back in registers.
    inner: Box<ErrInner>,
}

#[derive(Clone, PartialEq, Eq)]
struct ErrInner {
    msg: String,
    line: usize,
    col: usize,
}

impl DeJsonErr {
    #[cold]
    pub(super) fn new(msg: String, line: usize, col: usize) -> Self {
        DeJsonErr {
            inner: Box::new(ErrInner { msg, line, col }),
        }
    }

    /// What went wrong, without the position.
    pub fn message(&self) -> &str {
        &self.inner.msg
    }

    /// The line of the error, counted from 1.
    pub fn line(&self) -> usize {
        self.inner.line
    }

    /// The column of the error in bytes, counted from 1.
    pub fn column(&self) -> usize {
        self.inner.col
    }
}

impl fmt::Debug for DeJsonErr {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        f.debug_struct("DeJsonErr")
            .field("msg", &self.inner.msg)
            .field("line", &self.inner.line)
            .field("col", &self.inner.col)
            .finish()
    }
}

impl fmt::Display for DeJsonErr {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        let e = &self.inner;
        write!(f, "{} at line {} column {}", e.msg, e.line, e.col)
    }
}

impl std::error::Error for DeJsonErr {}
