//! The binary reader's error type.

use core::fmt;

/// An error reading binary input: what went wrong and where.
///
/// `o` is the offset in the input at which the failing read started, `l`
/// the number of bytes (or, for a length prefix, elements) that read needed
/// and `s` the length of the whole input. The [`Display`](fmt::Display) text
/// says what was wrong:
///
/// ```
/// use tarnwick::DeBin;
///
/// let err = u32::deserialize_bin(&[1, 2]).unwrap_err();
/// assert_eq!((err.o, err.l, err.s), (0, 4, 2));
/// assert_eq!(
///     err.to_string(),
///     "unexpected end of input at offset 0: needed 4 bytes, 2 available"
/// );
/// ```
#[derive(Debug, Clone, PartialEq, Eq)]
pub struct DeBinErr {
    /// Offset into the input where the failing read started.
    pub o: usize,
    /// Bytes that read needed (for a length prefix: the length it gave).
    pub l: usize,
    /// Length of the whole input.
    pub s: usize,
    kind: Kind,
}

#[derive(Debug, Clone, PartialEq, Eq)]
enum Kind {
    Truncated,
    InvalidBool(u8),
    InvalidOptionTag(u8),
    InvalidChar,
    InvalidUtf8,
    UnknownTag { ty: &'static str, tag: u16 },
    LengthTooLarge { len: u64 },
    DoesNotFit { value: i128, ty: &'static str },
    TrailingBytes,
    TooDeep,
    Custom(String),
}

impl DeBinErr {
    fn new(o: usize, l: usize, s: usize, kind: Kind) -> Self {
        DeBinErr { o, l, s, kind }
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
    pub(crate) fn too_deep(o: usize, s: usize) -> Self {
        Self::new(o, 0, s, Kind::TooDeep)
    }
}

impl fmt::Display for DeBinErr {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        let (o, s) = (self.o, self.s);
        match &self.kind {
            Kind::Truncated => write!(
                f,
                "unexpected end of input at offset {o}: needed {} bytes, {} available",
                self.l,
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
            Kind::TooDeep => write!(
                f,
                "input nested more than {} levels deep at offset {o}",
                super::de::MAX_DEPTH
            ),
            Kind::Custom(message) => write!(f, "{message} at offset {o}"),
        }
    }
}

impl std::error::Error for DeBinErr {}
