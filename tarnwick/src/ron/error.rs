//! The RON reader's error type.

use crate::prelude::*;
use core::fmt;
#[cfg(feature = "std")]
use std::io;

use crate::error::Category;
#[cfg(feature = "std")]
use crate::error::IoErr;

/// A RON read error (or a failed write to an [`io::Write`]): what went
/// wrong, its [`Category`], and where.
///
/// `line` and `col` count from 1 (`col` in characters); they are filled in by
/// the entry points ([`from_str`](super::from_str) and its siblings,
/// [`DeRon::deserialize_ron`](crate::DeRon::deserialize_ron)), which know
/// the whole input, and are 0 on an error taken straight from
/// [`DeRon::de_ron`](crate::DeRon::de_ron) and on an I/O error.
///
/// The reader does not take apart what it does not expect, so a value of
/// the wrong kind ("expected an integer, found `\"x\"`") is a
/// [`Syntax`](Category::Syntax) error, not a [`Data`](Category::Data) one;
/// a number out of range, a missing, unknown or repeated field and an
/// unknown variant are `Data`.
///
/// ```
/// use tarnwick::{ron, Category};
///
/// let e = ron::from_str::<Vec<u8>>("[1,\n 300]").unwrap_err();
/// assert_eq!((e.line(), e.column()), (2, 2));
/// assert_eq!(e.to_string(), "number out of range for u8 at line 2 column 2");
/// assert_eq!(e.classify(), Category::Data);
/// ```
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
    category: Category,
    #[cfg(feature = "std")]
    io: Option<IoErr>,
}

impl DeRonErr {
    pub(crate) fn new(msg: String, rem: usize) -> Self {
        Self::of(msg, Category::Syntax, rem)
    }

    pub(crate) fn of(msg: String, category: Category, rem: usize) -> Self {
        DeRonErr {
            msg,
            line: 0,
            col: 0,
            rem,
            category,
            #[cfg(feature = "std")]
            io: None,
        }
    }

    /// The error for a failed read from an [`io::Read`] or write to an
    /// [`io::Write`], of the category [`Category::Io`].
    ///
    /// ```
    /// use std::io;
    /// let e = tarnwick::DeRonErr::io(io::Error::new(io::ErrorKind::Other, "disk full"));
    /// assert!(e.is_io());
    /// assert_eq!(e.to_string(), "disk full");
    /// ```
    #[cold]
    #[cfg(feature = "std")]
    pub fn io(error: io::Error) -> Self {
        let mut e = Self::of(error.to_string(), Category::Io, 0);
        e.io = Some(IoErr::new(error));
        e
    }

    /// Places the error in `input`, the whole text that was read.
    pub(super) fn locate(mut self, input: &str) -> Self {
        if self.category == Category::Io {
            return self;
        }
        let at = input.len().saturating_sub(self.rem);
        // A place that is no char boundary of `input` (an error carried over
        // from another text) is placed at the boundary before it.
        let mut at = at.min(input.len());
        while !input.is_char_boundary(at) {
            at -= 1;
        }
        (self.line, self.col) = crate::error::line_col(input, at);
        self
    }

    /// The byte offset of the error in a text of `len` bytes.
    pub(super) fn offset_in(&self, len: usize) -> usize {
        len.saturating_sub(self.rem)
    }

    /// The line of the error, from 1; 0 before an entry point placed it.
    ///
    /// ```
    /// let e = tarnwick::ron::from_str::<u8>("\n\n x").unwrap_err();
    /// assert_eq!(e.line(), 3);
    /// ```
    pub fn line(&self) -> usize {
        self.line
    }

    /// The column of the error in characters, from 1; 0 before an entry
    /// point placed it.
    ///
    /// ```
    /// let e = tarnwick::ron::from_str::<Vec<String>>("[\"é\" 1]").unwrap_err();
    /// assert_eq!(e.column(), 6);
    /// ```
    pub fn column(&self) -> usize {
        self.col
    }

    /// What went wrong, without the position.
    ///
    /// ```
    /// let e = tarnwick::ron::from_str::<bool>("yes").unwrap_err();
    /// assert_eq!(e.message(), "expected `true` or `false`, found `yes`");
    /// ```
    pub fn message(&self) -> &str {
        &self.msg
    }

    /// The kind of failure; see the [type's docs](Self).
    ///
    /// ```
    /// use tarnwick::{ron, Category};
    /// assert_eq!(ron::from_str::<(u8, u8)>("(1,").unwrap_err().classify(), Category::Eof);
    /// ```
    pub fn classify(&self) -> Category {
        self.category
    }

    /// Whether reading from or writing to a stream failed.
    ///
    /// ```
    /// assert!(!tarnwick::ron::from_str::<u8>("x").unwrap_err().is_io());
    /// ```
    pub fn is_io(&self) -> bool {
        self.category == Category::Io
    }

    /// Whether the input breaks the grammar, or holds a value of another
    /// kind than the one expected.
    ///
    /// ```
    /// assert!(tarnwick::ron::from_str::<u8>("[1]").unwrap_err().is_syntax());
    /// ```
    pub fn is_syntax(&self) -> bool {
        self.category == Category::Syntax
    }

    /// Whether the input does not fit the type: a number out of range, a
    /// field or variant that is missing, unknown or repeated.
    ///
    /// ```
    /// assert!(tarnwick::ron::from_str::<u8>("256").unwrap_err().is_data());
    /// ```
    pub fn is_data(&self) -> bool {
        self.category == Category::Data
    }

    /// Whether the input ended before the value did.
    ///
    /// ```
    /// assert!(tarnwick::ron::from_str::<String>("\"abc").unwrap_err().is_eof());
    /// ```
    pub fn is_eof(&self) -> bool {
        self.category == Category::Eof
    }

    /// The kind of the I/O error, when this is one.
    ///
    /// ```
    /// use std::io::ErrorKind;
    /// let e = tarnwick::DeRonErr::io(ErrorKind::Interrupted.into());
    /// assert_eq!(e.io_error_kind(), Some(ErrorKind::Interrupted));
    /// ```
    #[cfg(feature = "std")]
    pub fn io_error_kind(&self) -> Option<io::ErrorKind> {
        self.io.as_ref().map(|e| e.0.kind())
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

#[cfg(feature = "std")]
impl std::error::Error for DeRonErr {
    fn source(&self) -> Option<&(dyn std::error::Error + 'static)> {
        match &self.io {
            Some(e) => Some(&*e.0),
            None => None,
        }
    }
}

/// An I/O error gives back the original; any other becomes one of kind
/// `UnexpectedEof` (the input ended early) or `InvalidData`.
///
/// ```
/// use std::io;
/// let e: io::Error = tarnwick::ron::from_str::<u8>("x").unwrap_err().into();
/// assert_eq!(e.kind(), io::ErrorKind::InvalidData);
/// ```
#[cfg(feature = "std")]
impl From<DeRonErr> for io::Error {
    fn from(mut e: DeRonErr) -> Self {
        match e.io.take() {
            Some(io) => io.into_inner(),
            None => io::Error::new(e.category.io_kind(), e),
        }
    }
}
