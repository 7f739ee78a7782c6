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

use de::prealloc;
pub use error::DeBinErr;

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
    fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr>;

    /// Reads one value that must fill `d` exactly.
    fn deserialize_bin(d: &[u8]) -> Result<Self, DeBinErr> {
        let mut o = 0;
        let value = Self::de_bin(&mut o, d)?;
        if o != d.len() {
            return Err(DeBinErr::trailing_bytes(o, d.len()));
        }
        Ok(value)
    }

    /// Reads `len` values one after the other into a vector, right after
    /// their length prefix, which has been checked against the input. Types whose slices can be copied
    /// in one go (`u8`) override it; every other type keeps this default.
    fn de_bin_vec(len: usize, o: &mut usize, d: &[u8]) -> Result<Vec<Self>, DeBinErr> {
        let mut v = Vec::with_capacity(prealloc::<Self>(len, *o, d));
        for _ in 0..len {
            v.push(Self::de_bin(o, d)?);
        }
        Ok(v)
    }
}
