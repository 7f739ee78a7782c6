//! The JSON reader's error type.

use crate::prelude::*;
use core::fmt;
#[cfg(feature = "std")]
use std::io;

use crate::error::Category;
#[cfg(feature = "std")]
use crate::error::IoErr;

/// An error while reading JSON, or while writing it to an [`io::Write`]:
/// what went wrong, its [`Category`], and the line and column where it did.
///
/// Lines and columns count from 1, the column in characters (a `é` counts
/// once, as it does in RON). serde_json counts the column in bytes; on
/// ASCII text the two agree. The column is that of the first character of
/// the token at fault, or of the character at fault inside a token; at the
/// end of the input it is just past the last character.
///
/// The entry points ([`from_str`](super::from_str) and its siblings,
/// [`DeJson::deserialize_json`](super::DeJson::deserialize_json)) know the
/// whole text and count characters; an error taken straight from
/// [`DeJson::de_json`](super::DeJson::de_json) on a state driven by hand
/// counts its column in bytes.
///
/// ```
/// use tarnwick::{json, Category};
///
/// let e = json::from_str::<Vec<u32>>("[1,\n  2,]").unwrap_err();
/// assert_eq!((e.line(), e.column()), (2, 5));
/// assert_eq!(e.to_string(), "trailing comma at line 2 column 5");
/// assert_eq!(e.classify(), Category::Syntax);
///
/// let e = json::from_str::<String>("\"é\u{1}\"").unwrap_err();
/// assert_eq!(e.column(), 3);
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
    /// Bytes of input left at the start of the error's line and at the
    /// error, which place the error in the whole text once it is known.
    line_rem: usize,
    at_rem: usize,
    category: Category,
    #[cfg(feature = "std")]
    io: Option<IoErr>,
}

/// Where in the input an error stands: its line, and the bytes left at the
/// start of that line and at the error itself.
#[derive(Debug, Clone, Copy)]
pub(super) struct Pos {
    pub(super) line: usize,
    pub(super) line_rem: usize,
    pub(super) at_rem: usize,
}

impl DeJsonErr {
    /// An error at `pos`, its column counted in bytes until
    /// [`locate`](Self::locate) counts it in characters.
    #[cold]
    pub(super) fn at(msg: String, category: Category, pos: Pos) -> Self {
        DeJsonErr {
            inner: Box::new(ErrInner {
                msg,
                line: pos.line,
                col: pos.line_rem.saturating_sub(pos.at_rem) + 1,
                line_rem: pos.line_rem,
                at_rem: pos.at_rem,
                category,
                #[cfg(feature = "std")]
                io: None,
            }),
        }
    }

    /// The error for a failed read from an [`io::Read`] or write to an
    /// [`io::Write`]; its category is [`Category::Io`] and it has no
    /// position (line and column 0).
    ///
    /// ```
    /// use std::io;
    /// use tarnwick::{Category, DeJsonErr};
    ///
    /// let e = DeJsonErr::io(io::Error::new(io::ErrorKind::BrokenPipe, "pipe closed"));
    /// assert_eq!(e.classify(), Category::Io);
    /// assert_eq!(e.to_string(), "pipe closed");
    /// assert_eq!(io::Error::from(e).kind(), io::ErrorKind::BrokenPipe);
    /// ```
    #[cold]
    #[cfg(feature = "std")]
    pub fn io(error: io::Error) -> Self {
        DeJsonErr {
            inner: Box::new(ErrInner {
                msg: error.to_string(),
                line: 0,
                col: 0,
                line_rem: 0,
                at_rem: 0,
                category: Category::Io,
                io: Some(IoErr::new(error)),
            }),
        }
    }

    /// Counts the column in characters of `input`, the whole text that was
    /// read (from the same end as the reader measured). An error whose
    /// place does not fall in `input` keeps its column in bytes.
    #[cold]
    pub(super) fn locate(mut self, input: &str) -> Self {
        let e = &mut *self.inner;
        if e.category == Category::Io {
            return self;
        }
        let n = input.len();
        let (Some(start), Some(at)) = (n.checked_sub(e.line_rem), n.checked_sub(e.at_rem)) else {
            return self;
        };
        if let Some(line) = input.get(start..at) {
            e.col = line.chars().count() + 1;
        }
        self
    }

    /// The byte offset of the error in a text of `len` bytes.
    pub(super) fn offset_in(&self, len: usize) -> usize {
        len.saturating_sub(self.inner.at_rem)
    }

    /// What went wrong, without the position.
    ///
    /// ```
    /// let e = tarnwick::json::from_str::<u8>("300").unwrap_err();
    /// assert_eq!(e.message(), "invalid value: integer `300`, expected u8");
    /// ```
    pub fn message(&self) -> &str {
        &self.inner.msg
    }

    /// The line of the error, counted from 1 (0 for an I/O error).
    ///
    /// ```
    /// let e = tarnwick::json::from_str::<Vec<u8>>("[\n\n1 2]").unwrap_err();
    /// assert_eq!(e.line(), 3);
    /// ```
    pub fn line(&self) -> usize {
        self.inner.line
    }

    /// The column of the error, counted from 1 in characters (0 for an
    /// I/O error); see the [type's docs](Self) for when it counts bytes.
    ///
    /// ```
    /// let e = tarnwick::json::from_str::<Vec<String>>("[\"ü\" 1]").unwrap_err();
    /// assert_eq!(e.column(), 6);
    /// ```
    pub fn column(&self) -> usize {
        self.inner.col
    }

    /// The kind of failure.
    ///
    /// ```
    /// use tarnwick::{json, Category};
    /// assert_eq!(json::from_str::<u8>("").unwrap_err().classify(), Category::Eof);
    /// ```
    pub fn classify(&self) -> Category {
        self.inner.category
    }

    /// Whether reading from or writing to a stream failed.
    ///
    /// ```
    /// let e = tarnwick::DeJsonErr::io(std::io::ErrorKind::Other.into());
    /// assert!(e.is_io());
    /// ```
    pub fn is_io(&self) -> bool {
        self.classify() == Category::Io
    }

    /// Whether the input breaks the JSON grammar.
    ///
    /// ```
    /// assert!(tarnwick::json::from_str::<u8>("01").unwrap_err().is_syntax());
    /// ```
    pub fn is_syntax(&self) -> bool {
        self.classify() == Category::Syntax
    }

    /// Whether well-formed input does not fit the type.
    ///
    /// ```
    /// assert!(tarnwick::json::from_str::<u8>("true").unwrap_err().is_data());
    /// ```
    pub fn is_data(&self) -> bool {
        self.classify() == Category::Data
    }

    /// Whether the input ended before the value did.
    ///
    /// ```
    /// assert!(tarnwick::json::from_str::<Vec<u8>>("[1, 2").unwrap_err().is_eof());
    /// ```
    pub fn is_eof(&self) -> bool {
        self.classify() == Category::Eof
    }

    /// The kind of the I/O error, when this is one.
    ///
    /// ```
    /// use std::io::ErrorKind;
    /// let e = tarnwick::DeJsonErr::io(ErrorKind::TimedOut.into());
    /// assert_eq!(e.io_error_kind(), Some(ErrorKind::TimedOut));
    /// assert_eq!(tarnwick::json::from_str::<u8>("x").unwrap_err().io_error_kind(), None);
    /// ```
    #[cfg(feature = "std")]
    pub fn io_error_kind(&self) -> Option<io::ErrorKind> {
        self.inner.io.as_ref().map(|e| e.0.kind())
    }
}

impl fmt::Debug for DeJsonErr {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        f.debug_struct("DeJsonErr")
            .field("msg", &self.inner.msg)
            .field("line", &self.inner.line)
            .field("col", &self.inner.col)
            .field("category", &self.inner.category)
            .finish()
    }
}

impl fmt::Display for DeJsonErr {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        let e = &self.inner;
        if e.category == Category::Io {
            return f.write_str(&e.msg);
        }
        write!(f, "{} at line {} column {}", e.msg, e.line, e.col)
    }
}

#[cfg(feature = "std")]
impl std::error::Error for DeJsonErr {
    fn source(&self) -> Option<&(dyn std::error::Error + 'static)> {
        match &self.inner.io {
            Some(e) => Some(&*e.0),
            None => None,
        }
    }
}

/// An I/O error gives back the original; any other becomes one of kind
/// `UnexpectedEof` (the input ended early) or `InvalidData`, as serde_json's
/// error converts.
///
/// ```
/// use std::io;
/// let e: io::Error = tarnwick::json::from_str::<Vec<u8>>("[").unwrap_err().into();
/// assert_eq!(e.kind(), io::ErrorKind::UnexpectedEof);
/// ```
#[cfg(feature = "std")]
impl From<DeJsonErr> for io::Error {
    fn from(mut e: DeJsonErr) -> Self {
        match e.inner.io.take() {
            Some(io) => io.into_inner(),
            None => io::Error::new(e.inner.category.io_kind(), e),
        }
    }
}
