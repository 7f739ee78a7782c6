//! The binary reader's error type.

use crate::prelude::*;
use core::fmt;
#[cfg(feature = "std")]
use std::io;

use crate::error::Category;
#[cfg(feature = "std")]
use crate::error::IoErr;

/// An error reading binary input (or writing to an [`io::Write`]): what went
/// wrong, its [`Category`], and where.
///
/// [`offset`](Self::offset) is where in the input the failing read started,
/// [`needed`](Self::needed) the number of bytes (or, for a length prefix,
/// elements) that read needed and [`input_len`](Self::input_len) the length
/// of the whole input. The [`Display`](fmt::Display) text says what was
/// wrong:
///
/// ```
/// use tarnwick::{Category, DeBin};
///
/// let err = u32::deserialize_bin(&[1, 2]).unwrap_err();
/// assert_eq!((err.offset(), err.needed(), err.input_len()), (0, 4, 2));
/// assert_eq!(
///     err.to_string(),
///     "unexpected end of input at offset 0: needed 4 bytes, 2 available"
/// );
/// assert_eq!(err.classify(), Category::Eof);
/// ```
///
/// Input that ends too soon, or a length prefix that promises more than the
/// rest of the input holds, is [`Eof`](Category::Eof); bytes left after the
/// value and nesting past the limit are [`Syntax`](Category::Syntax); a
/// byte that is no `bool`, `Option` tag, char or enum tag, invalid UTF-8, a
/// length above the limit of the read and the errors of hand-written
/// readers are [`Data`](Category::Data).
#[derive(Clone, PartialEq, Eq)]
pub struct DeBinErr {
    // Boxed, so that every `Result` of the reader is one word beside its
    // value: the recursive readers keep small frames, and the allocation
    // happens only on the (cold) error path.
    inner: Box<Inner>,
}

#[derive(Debug, Clone, PartialEq, Eq)]
struct Inner {
    /// Offset into the input where the failing read started.
    o: usize,
    /// Bytes that read needed (for a length prefix: the length it gave).
    l: usize,
    /// Length of the whole input.
    s: usize,
    kind: Kind,
}

#[derive(Debug, Clone, PartialEq, Eq)]
enum Kind {
    Truncated,
    InvalidBool(u8),
    InvalidOptionTag(u8),
    InvalidChar,
    InvalidUtf8,
    UnknownTag {
        ty: &'static str,
        tag: u16,
    },
    LengthTooLarge {
        len: u64,
    },
    DoesNotFit {
        value: i128,
        ty: &'static str,
    },
    TrailingBytes,
    TooDeep {
        max: u32,
    },
    TooLong {
        len: u64,
        max: u64,
    },
    Custom(String),
    #[cfg(feature = "std")]
    Io(IoErr),
}

impl DeBinErr {
    #[cold]
    #[inline(never)]
    fn new(o: usize, l: usize, s: usize, kind: Kind) -> Self {
        DeBinErr {
            inner: Box::new(Inner { o, l, s, kind }),
        }
    }

    /// A tag that names no variant of the enum `ty`. `o` is the offset just
    /// after the two tag bytes, `s` the length of the input. Derived
    /// [`DeBin`](crate::DeBin) implementations return this.
    ///
    /// ```
    /// let err = tarnwick::DeBinErr::unknown_tag("Shape", 7, 2, 10);
    /// assert_eq!(err.to_string(), "unknown variant tag 7 of enum `Shape` at offset 0");
    /// ```
    #[cold]
    pub fn unknown_tag(ty: &'static str, tag: u16, o: usize, s: usize) -> Self {
        Self::new(o, 0, s, Kind::UnknownTag { ty, tag })
    }

    /// An error of a hand-written [`DeBin`](crate::DeBin) implementation:
    /// `message` says what was wrong with the value read at offset `o` of an
    /// input of `s` bytes.
    ///
    /// ```
    /// let err = tarnwick::DeBinErr::custom("port must not be 0", 4, 6);
    /// assert_eq!(err.to_string(), "port must not be 0 at offset 4");
    /// ```
    #[cold]
    pub fn custom(message: impl Into<String>, o: usize, s: usize) -> Self {
        Self::new(o, 0, s, Kind::Custom(message.into()))
    }

    #[cold]
    pub(crate) fn truncated(o: usize, l: usize, s: usize) -> Self {
        Self::new(o, l, s, Kind::Truncated)
    }
    #[cold]
    pub(crate) fn invalid_bool(o: usize, s: usize, byte: u8) -> Self {
        Self::new(o, 1, s, Kind::InvalidBool(byte))
    }
    #[cold]
    pub(crate) fn invalid_option_tag(o: usize, s: usize, byte: u8) -> Self {
        Self::new(o, 1, s, Kind::InvalidOptionTag(byte))
    }
    #[cold]
    pub(crate) fn invalid_char(o: usize, l: usize, s: usize) -> Self {
        Self::new(o, l, s, Kind::InvalidChar)
    }
    #[cold]
    pub(crate) fn invalid_utf8(o: usize, s: usize) -> Self {
        Self::new(o, 1, s, Kind::InvalidUtf8)
    }
    #[cold]
    pub(crate) fn length_too_large(o: usize, s: usize, len: u64) -> Self {
        let l = usize::try_from(len).unwrap_or(usize::MAX);
        Self::new(o, l, s, Kind::LengthTooLarge { len })
    }
    #[cold]
    pub(crate) fn does_not_fit(o: usize, s: usize, value: i128, ty: &'static str) -> Self {
        Self::new(o, 8, s, Kind::DoesNotFit { value, ty })
    }
    #[cold]
    pub(crate) fn trailing_bytes(o: usize, s: usize) -> Self {
        Self::new(o, 0, s, Kind::TrailingBytes)
    }
    #[cold]
    pub(crate) fn too_deep(o: usize, s: usize, max: u32) -> Self {
        Self::new(o, 0, s, Kind::TooDeep { max })
    }
    #[cold]
    pub(crate) fn too_long(o: usize, s: usize, len: u64, max: u64) -> Self {
        let l = usize::try_from(len).unwrap_or(usize::MAX);
        Self::new(o, l, s, Kind::TooLong { len, max })
    }

    /// The error for a failed read from an [`io::Read`] or write to an
    /// [`io::Write`], of the category [`Category::Io`]; its offsets are 0.
    ///
    /// ```
    /// use std::io;
    /// let e = tarnwick::DeBinErr::io(io::Error::new(io::ErrorKind::Other, "gone"));
    /// assert!(e.is_io());
    /// assert_eq!(e.to_string(), "gone");
    /// ```
    #[cold]
    #[cfg(feature = "std")]
    pub fn io(error: io::Error) -> Self {
        #[cfg(feature = "std")]
        Self::new(0, 0, 0, Kind::Io(IoErr::new(error)))
    }

    /// The offset in the input where the failing read started.
    ///
    /// ```
    /// let e = tarnwick::bin::from_slice::<(u8, bool)>(&[1, 7]).unwrap_err();
    /// assert_eq!(e.offset(), 1);
    /// ```
    pub fn offset(&self) -> usize {
        self.inner.o
    }

    /// How many bytes the failing read needed at [`offset`](Self::offset);
    /// for a length prefix, the length it gave; 0 for an error that needs no
    /// more input (bytes left over, nesting too deep, an unknown tag).
    ///
    /// ```
    /// let e = tarnwick::bin::from_slice::<(u8, u64)>(&[1, 2, 3]).unwrap_err();
    /// assert_eq!((e.offset(), e.needed()), (1, 8));
    /// ```
    pub fn needed(&self) -> usize {
        self.inner.l
    }

    /// The length in bytes of the whole input that was read; 0 for an I/O
    /// error.
    ///
    /// ```
    /// let e = tarnwick::bin::from_slice::<u32>(&[1, 2]).unwrap_err();
    /// assert_eq!(e.input_len(), 2);
    /// ```
    pub fn input_len(&self) -> usize {
        self.inner.s
    }

    /// The kind of failure; see the [type's docs](Self).
    ///
    /// ```
    /// use tarnwick::{bin, Category};
    /// assert_eq!(bin::from_slice::<bool>(&[2]).unwrap_err().classify(), Category::Data);
    /// ```
    pub fn classify(&self) -> Category {
        match self.inner.kind {
            Kind::Truncated | Kind::LengthTooLarge { .. } => Category::Eof,
            Kind::TrailingBytes | Kind::TooDeep { .. } => Category::Syntax,
            #[cfg(feature = "std")]
            Kind::Io(_) => Category::Io,
            _ => Category::Data,
        }
    }

    /// Whether reading from or writing to a stream failed.
    ///
    /// ```
    /// assert!(!tarnwick::bin::from_slice::<u8>(&[]).unwrap_err().is_io());
    /// ```
    pub fn is_io(&self) -> bool {
        self.classify() == Category::Io
    }

    /// Whether bytes are left after the value, or it nests too deep.
    ///
    /// ```
    /// assert!(tarnwick::bin::from_slice::<u8>(&[1, 2]).unwrap_err().is_syntax());
    /// ```
    pub fn is_syntax(&self) -> bool {
        self.classify() == Category::Syntax
    }

    /// Whether the bytes do not make a value of the type.
    ///
    /// ```
    /// assert!(tarnwick::bin::from_slice::<Option<u8>>(&[9]).unwrap_err().is_data());
    /// ```
    pub fn is_data(&self) -> bool {
        self.classify() == Category::Data
    }

    /// Whether the input ended before the value did.
    ///
    /// ```
    /// assert!(tarnwick::bin::from_slice::<u16>(&[1]).unwrap_err().is_eof());
    /// ```
    pub fn is_eof(&self) -> bool {
        self.classify() == Category::Eof
    }

    /// The kind of the I/O error, when this is one.
    ///
    /// ```
    /// use std::io::ErrorKind;
    /// let e = tarnwick::DeBinErr::io(ErrorKind::WriteZero.into());
    /// assert_eq!(e.io_error_kind(), Some(ErrorKind::WriteZero));
    /// ```
    #[cfg(feature = "std")]
    pub fn io_error_kind(&self) -> Option<io::ErrorKind> {
        match &self.inner.kind {
            #[cfg(feature = "std")]
            Kind::Io(e) => Some(e.0.kind()),
            _ => None,
        }
    }
}

// Shows the fields as they read before the box, not the box itself.
impl fmt::Debug for DeBinErr {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        let Inner { o, l, s, kind } = &*self.inner;
        f.debug_struct("DeBinErr")
            .field("o", o)
            .field("l", l)
            .field("s", s)
            .field("kind", kind)
            .finish()
    }
}

impl fmt::Display for DeBinErr {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        let Inner { o, l, s, .. } = *self.inner;
        match &self.inner.kind {
            Kind::Truncated => write!(
                f,
                "unexpected end of input at offset {o}: needed {} bytes, {} available",
                l,
                s.saturating_sub(o)
            ),
            Kind::InvalidBool(b) => {
                write!(f, "invalid bool byte {b} at offset {o} (expected 0 or 1)")
            }
            Kind::InvalidOptionTag(b) => {
                write!(f, "invalid Option tag {b} at offset {o} (expected 0 or 1)")
            }
            Kind::InvalidChar => write!(f, "invalid char encoding at offset {o}"),
            Kind::InvalidUtf8 => write!(f, "invalid UTF-8 in string at offset {o}"),
            Kind::UnknownTag { ty, tag } => write!(
                f,
                "unknown variant tag {tag} of enum `{ty}` at offset {}",
                o.saturating_sub(2)
            ),
            Kind::LengthTooLarge { len } => write!(
                f,
                "length {len} at offset {o} is more than the remaining {} bytes of input can hold",
                s.saturating_sub(o.saturating_add(8))
            ),
            Kind::DoesNotFit { value, ty } => {
                write!(
                    f,
                    "value {value} at offset {o} does not fit in {ty} on this platform"
                )
            }
            Kind::TrailingBytes => write!(
                f,
                "{} trailing bytes after the value, at offset {o}",
                s.saturating_sub(o)
            ),
            Kind::TooDeep { max } => {
                write!(f, "input nested more than {max} levels deep at offset {o}")
            }
            Kind::TooLong { len, max } => write!(
                f,
                "length {len} at offset {o} is more than the limit of {max}"
            ),
            Kind::Custom(message) => write!(f, "{message} at offset {o}"),
            #[cfg(feature = "std")]
            Kind::Io(e) => write!(f, "{}", e.0),
        }
    }
}

#[cfg(feature = "std")]
impl std::error::Error for DeBinErr {
    fn source(&self) -> Option<&(dyn std::error::Error + 'static)> {
        match &self.inner.kind {
            #[cfg(feature = "std")]
            Kind::Io(e) => Some(&*e.0),
            _ => None,
        }
    }
}

/// An I/O error gives back the original; any other becomes one of kind
/// `UnexpectedEof` (the input ended early) or `InvalidData`.
///
/// ```
/// use std::io;
/// let e: io::Error = tarnwick::bin::from_slice::<u32>(&[0]).unwrap_err().into();
/// assert_eq!(e.kind(), io::ErrorKind::UnexpectedEof);
/// ```
#[cfg(feature = "std")]
impl From<DeBinErr> for io::Error {
    fn from(e: DeBinErr) -> Self {
        let category = e.classify();
        match e.inner.kind {
            #[cfg(feature = "std")]
            Kind::Io(io) => io.into_inner(),
            _ => io::Error::new(category.io_kind(), e),
        }
    }
}
