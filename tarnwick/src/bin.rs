//! Binary format (placeholder until the binary runtime lands).

/// A binary writer.
pub trait SerBin {
    /// Appends the binary form of `self` to `s`.
    fn ser_bin(&self, s: &mut Vec<u8>);
}

/// A binary reader.
pub trait DeBin: Sized {
    /// Reads a value at offset `o` of `d`, advancing `o`.
    fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr>;
}

/// A binary read error.
#[derive(Debug, Clone, PartialEq, Eq)]
pub struct DeBinErr {
    /// Offset.
    pub o: usize,
    /// Bytes needed.
    pub l: usize,
    /// Bytes there.
    pub s: usize,
}
