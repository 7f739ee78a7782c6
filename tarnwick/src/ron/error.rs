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
/// [`line`](Self::line) and [`column`](Self::column) count from 1 (the
/// column in characters); they are filled in by the entry points
/// ([`from_str`](super::from_str) and its siblings,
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
#[derive(Clone, PartialEq, Eq)]
pub struct DeRonErr {
    // Boxed, so that every `Result` of the reader is one word beside its
    // value: the recursive readers keep small frames, and the allocation
    // happens only on the (cold) error path.
    inner: Box<Inner>,
}

#[derive(Debug, Clone, PartialEq, Eq)]
struct Inner {
    /// What went wrong, such as "expected `(`, found `[`".
    msg: String,
    /// The line of the error, from 1.
    line: usize,
    /// The column of the error in characters, from 1.
    col: usize,
    /// Bytes of input left at the error, which places it in any text that
    /// ends with the same bytes.
    rem: usize,
    category: Category,
    #[cfg(feature = "std")]
    io: Option<IoErr>,
}

impl DeRonErr {
    #[cold]
    pub(crate) fn new(msg: String, rem: usize) -> Self {
        Self::of(msg, Category::Syntax, rem)
    }

    #[cold]
    #[inline(never)]
    pub(crate) fn of(msg: String, category: Category, rem: usize) -> Self {
        DeRonErr {
            inner: Box::new(Inner {
                msg,
                line: 0,
                col: 0,
                rem,
                category,
                #[cfg(feature = "std")]
                io: None,
            }),
        }
    }

    /// Sets the place of the error, counted in a text that is known.
    pub(super) fn set_line_col(&mut self, (line, col): (usize, usize)) {
        (self.inner.line, self.inner.col) = (line, col);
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
        e.inner.io = Some(IoErr::new(error));
        e
    }

    /// Places the error in `input`, the whole text that was read.
    pub(super) fn locate(mut self, input: &str) -> Self {
        if self.inner.category == Category::Io {
            return self;
        }
        let at = input.len().saturating_sub(self.inner.rem);
        // A place that is no char boundary of `input` (an error carried over
        // from another text) is placed at the boundary before it.
        let mut at = at.min(input.len());
        while !input.is_char_boundary(at) {
            at -= 1;
        }
        self.set_line_col(crate::error::line_col(input, at));
        self
    }

    /// The byte offset of the error in a text of `len` bytes.
    pub(super) fn offset_in(&self, len: usize) -> usize {
        len.saturating_sub(self.inner.rem)
    }

    /// The line of the error, from 1; 0 before an entry point placed it.
    ///
    /// ```
    /// let e = tarnwick::ron::from_str::<u8>("\n\n x").unwrap_err();
    /// assert_eq!(e.line(), 3);
    /// ```
    pub fn line(&self) -> usize {
        self.inner.line
    }

    /// The column of the error in characters, from 1; 0 before an entry
    /// point placed it.
    ///
    /// ```
    /// let e = tarnwick::ron::from_str::<Vec<String>>("[\"é\" 1]").unwrap_err();
    /// assert_eq!(e.column(), 6);
    /// ```
    pub fn column(&self) -> usize {
        self.inner.col
    }

    /// What went wrong, without the position.
    ///
    /// ```
    /// let e = tarnwick::ron::from_str::<bool>("yes").unwrap_err();
    /// assert_eq!(e.message(), "expected `true` or `false`, found `yes`");
    /// ```
    pub fn message(&self) -> &str {
        &self.inner.msg
    }

    /// The kind of failure; see the [type's docs](Self).
    ///
    /// ```
    /// use tarnwick::{ron, Category};
    /// assert_eq!(ron::from_str::<(u8, u8)>("(1,").unwrap_err().classify(), Category::Eof);
    /// ```
    pub fn classify(&self) -> Category {
        self.inner.category
    }

    /// Whether reading from or writing to a stream failed.
    ///
    /// ```
    /// assert!(!tarnwick::ron::from_str::<u8>("x").unwrap_err().is_io());
    /// ```
    pub fn is_io(&self) -> bool {
        self.inner.category == Category::Io
    }

    /// Whether the input breaks the grammar, or holds a value of another
    /// kind than the one expected.
    ///
    /// ```
    /// assert!(tarnwick::ron::from_str::<u8>("[1]").unwrap_err().is_syntax());
    /// ```
    pub fn is_syntax(&self) -> bool {
        self.inner.category == Category::Syntax
    }

    /// Whether the input does not fit the type: a number out of range, a
    /// field or variant that is missing, unknown or repeated.
    ///
    /// ```
    /// assert!(tarnwick::ron::from_str::<u8>("256").unwrap_err().is_data());
    /// ```
    pub fn is_data(&self) -> bool {
        self.inner.category == Category::Data
    }

    /// Whether the input ended before the value did.
    ///
    /// ```
    /// assert!(tarnwick::ron::from_str::<String>("\"abc").unwrap_err().is_eof());
    /// ```
    pub fn is_eof(&self) -> bool {
        self.inner.category == Category::Eof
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
        self.inner.io.as_ref().map(|e| e.0.kind())
    }
}

// Shows the fields as they read before the box, not the box itself.
impl fmt::Debug for DeRonErr {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        let i = &*self.inner;
        let mut d = f.debug_struct("DeRonErr");
        d.field("msg", &i.msg)
            .field("line", &i.line)
            .field("col", &i.col)
            .field("rem", &i.rem)
            .field("category", &i.category);
        #[cfg(feature = "std")]
        d.field("io", &i.io);
        d.finish()
    }
}

impl fmt::Display for DeRonErr {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        let Inner { msg, line, col, .. } = &*self.inner;
        if *line == 0 {
            write!(f, "{msg}")
        } else {
            write!(f, "{msg} at line {line} column {col}")
        }
    }
}

#[cfg(feature = "std")]
impl std::error::Error for DeRonErr {
    fn source(&self) -> Option<&(dyn std::error::Error + 'static)> {
        match &self.inner.io {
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
        match e.inner.io.take() {
            Some(io) => io.into_inner(),
            None => io::Error::new(e.inner.category.io_kind(), e),
        }
    }
}
