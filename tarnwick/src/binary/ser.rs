//! The binary writer's shared pieces: sequences and maps behind their
//! length prefix.

use super::SerBin;
use crate::prelude::*;

/// Writes `len` and then the elements.
#[inline]
pub(super) fn ser_seq<'a, T: SerBin + 'a>(
    len: usize,
    items: impl IntoIterator<Item = &'a T>,
    s: &mut Vec<u8>,
) {
    (len as u64).ser_bin(s);
    for item in items {
        item.ser_bin(s);
    }
}

/// Writes `len` and then each key followed by its value.
#[inline]
pub(super) fn ser_map<'a, K: SerBin + 'a, V: SerBin + 'a>(
    len: usize,
    entries: impl IntoIterator<Item = (&'a K, &'a V)>,
    s: &mut Vec<u8>,
) {
    (len as u64).ser_bin(s);
    for (k, v) in entries {
        k.ser_bin(s);
        v.ser_bin(s);
    }
}
