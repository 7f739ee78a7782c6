//! Binary format: little-endian fixed-width numbers, `u64` lengths before
//! strings, sequences and maps, one byte for `bool` and for the `Option`
//! tag, a `u16` tag before the payload of a derived enum. For types without
//! an enum these are the bytes that bincode 1.x writes in its default
//! configuration.

// Named `binary`, not `bin`: Cargo reserves `src/bin/` for executables.
mod de;
mod error;
mod impls;
mod ser;
pub(crate) mod std_types;
#[cfg(test)]
mod tests;

use crate::prelude::*;
#[cfg(feature = "std")]
use std::io;

use de::prealloc;
pub use error::DeBinErr;

pub use crate::error::Category;

/// The error of the binary entry points: the reader's [`DeBinErr`], which
/// also carries a writer's I/O error.
///
/// ```
/// let e: tarnwick::bin::Error = tarnwick::bin::from_slice::<u8>(&[]).unwrap_err();
/// assert!(e.is_syntax() || e.is_eof());
/// ```
pub type Error = DeBinErr;

/// The result of the binary entry points.
///
/// ```
/// let v: tarnwick::bin::Result<u8> = tarnwick::bin::from_slice(&[7]);
/// assert_eq!(v.unwrap(), 7);
/// ```
pub type Result<T> = core::result::Result<T, DeBinErr>;

/// Returns the binary form of `value`.
///
/// ```
/// assert_eq!(tarnwick::bin::to_vec(&Some(3u16)), [1, 3, 0]);
/// ```
pub fn to_vec<T: SerBin + ?Sized>(value: &T) -> Vec<u8> {
    let mut s = Vec::new();
    value.ser_bin(&mut s);
    s
}

/// Writes the binary form of `value` to `writer`. The bytes are built whole
/// first and then written in one go; a failed write is an error of the
/// category [`Category::Io`].
///
/// ```
/// let mut out = Vec::new();
/// tarnwick::bin::to_writer(&mut out, &(true, 2u8)).unwrap();
/// assert_eq!(out, [1, 2]);
/// ```
#[cfg(feature = "std")]
pub fn to_writer<W: io::Write, T: SerBin + ?Sized>(mut writer: W, value: &T) -> Result<()> {
    writer.write_all(&to_vec(value)).map_err(DeBinErr::io)
}

/// Reads one value that must fill `input` exactly.
///
/// ```
/// assert_eq!(tarnwick::bin::from_slice::<[u8; 2]>(&[4, 5]).unwrap(), [4, 5]);
/// let e = tarnwick::bin::from_slice::<u8>(&[4, 5]).unwrap_err();
/// assert_eq!(e.to_string(), "1 trailing bytes after the value, at offset 1");
/// ```
pub fn from_slice<T: DeBin>(input: &[u8]) -> Result<T> {
    T::deserialize_bin(input)
}

/// Reads a `T` at offset `*o` of `d` and converts it into `U` with
/// `TryFrom`, for a container read through `try_from`: a failed conversion
/// is an error with its message at the offset where the value started.
#[doc(hidden)]
pub fn de_try_from<T: DeBin, U: TryFrom<T>>(o: &mut usize, d: &[u8]) -> Result<U>
where
    U::Error: core::fmt::Display,
{
    let at = *o;
    let v = T::de_bin(o, d)?;
    U::try_from(v).map_err(|e| DeBinErr::custom(e.to_string(), at, d.len()))
}

/// Reads one value that must fill what `reader` gives exactly. The reader
/// works on bytes in memory, so this reads all of `reader` first; a failed
/// read is an error of the category [`Category::Io`].
///
/// ```
/// let v: Vec<u16> = tarnwick::bin::from_reader(&[1, 0, 0, 0, 0, 0, 0, 0, 9, 0][..]).unwrap();
/// assert_eq!(v, [9]);
/// ```
#[cfg(feature = "std")]
pub fn from_reader<R: io::Read, T: DeBin>(reader: R) -> Result<T> {
    ReadOptions::new().from_reader(reader)
}

/// The settings of a binary read, and the entry points that read with them:
/// how deep containers that may hold their own type (boxes, sequences,
/// maps) may nest, 256 by default, and the longest length a prefix may
/// give, none by default. Either way a length prefix must fit in the rest
/// of the input, so the reader never allocates more than the input could
/// hold.
///
/// ```
/// use tarnwick::bin::{self, ReadOptions};
///
/// let bytes = bin::to_vec("a long name");
/// let short = ReadOptions::new().max_len(4);
/// let e = short.from_slice::<String>(&bytes).unwrap_err();
/// assert_eq!(e.to_string(), "length 11 at offset 0 is more than the limit of 4");
/// assert!(short.from_slice::<String>(&bin::to_vec("abcd")).is_ok());
/// ```
#[derive(Debug, Clone, Copy, PartialEq, Eq)]
pub struct ReadOptions {
    max_depth: usize,
    max_len: u64,
}

impl Default for ReadOptions {
    fn default() -> Self {
        Self::new()
    }
}

impl ReadOptions {
    /// The default settings: nesting at most 256 deep, lengths limited only
    /// by the input.
    ///
    /// ```
    /// let opts = tarnwick::bin::ReadOptions::new();
    /// assert_eq!((opts.get_max_depth(), opts.get_max_len()), (256, u64::MAX));
    /// ```
    pub const fn new() -> Self {
        ReadOptions {
            max_depth: de::MAX_DEPTH as usize,
            max_len: u64::MAX,
        }
    }

    /// These settings with the nesting limit set to `max_depth` levels. A
    /// limit far above the default lets hostile input nest deep enough to
    /// exhaust the stack.
    ///
    /// ```
    /// use tarnwick::bin::{self, ReadOptions};
    ///
    /// let bytes = bin::to_vec(&vec![vec![1u8]]);
    /// let e = ReadOptions::new().max_depth(1).from_slice::<Vec<Vec<u8>>>(&bytes).unwrap_err();
    /// assert_eq!(e.to_string(), "input nested more than 1 levels deep at offset 8");
    /// ```
    pub const fn max_depth(mut self, max_depth: usize) -> Self {
        self.max_depth = max_depth;
        self
    }

    /// These settings with the longest length a prefix may give (bytes of
    /// a string, elements of a sequence or map) set to `max_len`.
    ///
    /// ```
    /// let opts = tarnwick::bin::ReadOptions::new().max_len(1);
    /// assert!(opts.from_slice::<Vec<u8>>(&[2, 0, 0, 0, 0, 0, 0, 0, 1, 2]).is_err());
    /// ```
    pub const fn max_len(mut self, max_len: u64) -> Self {
        self.max_len = max_len;
        self
    }

    /// The nesting limit.
    ///
    /// ```
    /// assert_eq!(tarnwick::bin::ReadOptions::new().max_depth(3).get_max_depth(), 3);
    /// ```
    pub const fn get_max_depth(&self) -> usize {
        self.max_depth
    }

    /// The length limit.
    ///
    /// ```
    /// assert_eq!(tarnwick::bin::ReadOptions::new().max_len(3).get_max_len(), 3);
    /// ```
    pub const fn get_max_len(&self) -> u64 {
        self.max_len
    }

    /// [`from_slice`](fn@from_slice) with these settings.
    ///
    /// ```
    /// let opts = tarnwick::bin::ReadOptions::new();
    /// assert_eq!(opts.from_slice::<i8>(&[0xff]).unwrap(), -1);
    /// ```
    pub fn from_slice<T: DeBin>(&self, input: &[u8]) -> Result<T> {
        let depth = u32::try_from(self.max_depth).unwrap_or(u32::MAX);
        let _limits = de::Limits::set(depth, self.max_len);
        T::deserialize_bin(input)
    }

    /// [`from_reader`](fn@from_reader) with these settings.
    ///
    /// ```
    /// let opts = tarnwick::bin::ReadOptions::new();
    /// assert_eq!(opts.from_reader::<_, bool>(&[1][..]).unwrap(), true);
    /// ```
    #[cfg(feature = "std")]
    pub fn from_reader<R: io::Read, T: DeBin>(&self, reader: R) -> Result<T> {
        let bytes = crate::error::read_all(reader).map_err(DeBinErr::io)?;
        self.from_slice(&bytes)
    }
}

/// Writes a value in the binary format.
///
/// ```
/// use tarnwick::SerBin;
///
/// assert_eq!((1u16, "ab").serialize_bin(), [1, 0, 2, 0, 0, 0, 0, 0, 0, 0, b'a', b'b']);
/// ```
pub trait SerBin {
    /// Appends the binary form of `self` to `s`.
    fn ser_bin(&self, s: &mut Vec<u8>);

    /// The binary form of `self` as a new byte vector.
    fn serialize_bin(&self) -> Vec<u8> {
        let mut s = Vec::new();
        self.ser_bin(&mut s);
        s
    }

    /// Appends the elements of `items` one after the other, without a
    /// length. Types whose slices can be copied in one go (`u8`) override
    /// it; every other type keeps this default.
    fn ser_bin_slice(items: &[Self], s: &mut Vec<u8>)
    where
        Self: Sized,
    {
        for item in items {
            item.ser_bin(s);
        }
    }

    /// Appends the elements of the arrays in `items` one after the other.
    /// Numbers override it to write the whole run in one go.
    #[doc(hidden)]
    fn ser_bin_array_slice<const N: usize>(items: &[[Self; N]], s: &mut Vec<u8>)
    where
        Self: Sized,
    {
        for item in items {
            Self::ser_bin_slice(item, s);
        }
    }
}

/// Reads a value in the binary format.
///
/// ```
/// use tarnwick::DeBin;
///
/// let bytes = [1, 0, 2, 0, 0, 0, 0, 0, 0, 0, b'a', b'b'];
/// assert_eq!(<(u16, String)>::deserialize_bin(&bytes).unwrap(), (1, "ab".to_string()));
/// assert!(u8::deserialize_bin(&[1, 2]).is_err()); // a byte left over
/// ```
pub trait DeBin: Sized {
    /// Reads a value at offset `*o` of `d` and advances `*o` past it.
    fn de_bin(o: &mut usize, d: &[u8]) -> core::result::Result<Self, DeBinErr>;

    /// Reads one value that must fill `d` exactly.
    fn deserialize_bin(d: &[u8]) -> core::result::Result<Self, DeBinErr> {
        // Instantiated for every type read in every user's crate: no `?`.
        let mut o = 0;
        match Self::de_bin(&mut o, d) {
            Ok(value) if o == d.len() => Ok(value),
            Ok(_) => Err(DeBinErr::trailing_bytes(o, d.len())),
            Err(e) => Err(e),
        }
    }

    /// Reads `len` values one after the other into a vector, right after
    /// their length prefix, which has been checked against the input.
    /// Numbers override it with one bounds check for the run, `String` with
    /// one UTF-8 check for a run of short strings; every other type keeps
    /// this default.
    #[inline(always)]
    fn de_bin_vec(
        len: usize,
        o: &mut usize,
        d: &[u8],
    ) -> core::result::Result<Vec<Self>, DeBinErr> {
        let mut v = Vec::with_capacity(prealloc::<Self>(len, *o, d));
        // Without `?` or a range: fewer temporaries in a frame that stays on
        // the stack for every level of a recursive type.
        while v.len() < len {
            match Self::de_bin(o, d) {
                Ok(x) => v.push(x),
                Err(e) => return Err(e),
            }
        }
        Ok(v)
    }

    /// Reads `N` values one after the other into an array, without a heap
    /// allocation. Numbers override it with one bounds check for the run.
    #[doc(hidden)]
    fn de_bin_array<const N: usize>(
        o: &mut usize,
        d: &[u8],
    ) -> core::result::Result<[Self; N], DeBinErr> {
        de::array_elements(o, d)
    }

    /// Reads `len` arrays of `N` values into a vector, right after their
    /// length prefix. Numbers override it with one bounds check for the run.
    #[doc(hidden)]
    fn de_bin_array_vec<const N: usize>(
        len: usize,
        o: &mut usize,
        d: &[u8],
    ) -> core::result::Result<Vec<[Self; N]>, DeBinErr> {
        de::array_vec(len, o, d)
    }
}
