//! The binary reader's shared pieces: bounds-checked reads, length prefixes
//! checked against the input and the length limit, and the nesting limit.
//!
//! A reader is a function of the offset and the input alone, so its limits
//! live beside the depth in thread-local cells, which
//! [`ReadOptions`](super::ReadOptions) sets for the length of one read.

use std::cell::Cell;

use super::{DeBin, DeBinErr};

/// How deep containers that may hold their own type (boxes, sequences,
/// maps) may nest while reading unless set otherwise, so hostile input
/// cannot overflow the stack.
pub(crate) const MAX_DEPTH: u32 = 512;

/// How many elements of a zero-sized type a sequence may announce beyond
/// what the remaining input bytes bound; such elements take no input, so
/// without a cap a short input could keep the reader looping for ages.
const MAX_ZERO_SIZED: usize = 4096;

/// Bytes a sequence may reserve before any element is read, on top of the
/// remaining input: more is only allocated as elements actually arrive.
const PREALLOC_FLOOR: usize = 1 << 16;

/// Reads `N` bytes at `*o`.
#[inline]
pub(crate) fn take<const N: usize>(o: &mut usize, d: &[u8]) -> Result<[u8; N], DeBinErr> {
    let start = *o;
    if let Some(bytes) = start.checked_add(N).and_then(|end| d.get(start..end)) {
        if let Ok(array) = <[u8; N]>::try_from(bytes) {
            *o = start + N;
            return Ok(array);
        }
    }
    Err(DeBinErr::truncated(start, N, d.len()))
}

/// Reads `len` bytes at `*o`, the payload of the length prefix at `prefix`.
#[inline]
pub(crate) fn take_slice<'d>(
    o: &mut usize,
    d: &'d [u8],
    len: usize,
    prefix: usize,
) -> Result<&'d [u8], DeBinErr> {
    let start = *o;
    match start.checked_add(len).and_then(|end| d.get(start..end)) {
        Some(bytes) => {
            *o = start + len;
            Ok(bytes)
        }
        None => Err(DeBinErr::length_too_large(prefix, d.len(), len as u64)),
    }
}

/// Reads a `u64` length prefix of a string or byte run; a length above the
/// limit of the read is an error however much input is left.
#[inline]
pub(crate) fn read_len(o: &mut usize, d: &[u8]) -> Result<usize, DeBinErr> {
    let start = *o;
    let len = u64::from_le_bytes(take(o, d)?);
    let max = MAX_LEN.with(Cell::get);
    if len > max {
        return Err(DeBinErr::too_long(start, d.len(), len, max));
    }
    usize::try_from(len).map_err(|_| DeBinErr::length_too_large(start, d.len(), len))
}

/// Reads the `u64` length prefix of a sequence of `T`, refusing a length the
/// rest of the input cannot hold.
#[inline]
pub(crate) fn read_seq_len<T>(o: &mut usize, d: &[u8]) -> Result<usize, DeBinErr> {
    let start = *o;
    let len = read_len(o, d)?;
    let left = d.len().saturating_sub(*o);
    // Each element of a type with a size takes at least one byte of input.
    let bound = if core::mem::size_of::<T>() == 0 {
        left.max(MAX_ZERO_SIZED)
    } else {
        left
    };
    if len > bound {
        return Err(DeBinErr::length_too_large(start, d.len(), len as u64));
    }
    Ok(len)
}

/// How many `T` to reserve for `len` announced elements: never more memory
/// than the rest of the input (or a small floor) accounts for.
#[inline]
pub(crate) fn prealloc<T>(len: usize, o: usize, d: &[u8]) -> usize {
    let budget = d.len().saturating_sub(o).max(PREALLOC_FLOOR);
    len.min(budget / core::mem::size_of::<T>().max(1))
}

/// Reads `M` values one after the other into an array, without a heap
/// allocation.
#[inline]
pub(crate) fn array_elements<T: DeBin, const M: usize>(
    o: &mut usize,
    d: &[u8],
) -> Result<[T; M], DeBinErr> {
    let mut failed = None;
    let items: [Option<T>; M] = core::array::from_fn(|_| match failed {
        Some(_) => None,
        None => T::de_bin(o, d).map_err(|e| failed = Some(e)).ok(),
    });
    match failed {
        Some(e) => Err(e),
        // Every element is there when nothing failed.
        None => Ok(items.map(|item| item.expect("every element was read"))),
    }
}

thread_local! {
    /// The levels open now, and how many may be.
    static DEPTH: Cell<(u32, u32)> = const { Cell::new((0, MAX_DEPTH)) };
    /// The longest length a prefix may give.
    static MAX_LEN: Cell<u64> = const { Cell::new(u64::MAX) };
}

/// Leaves one nesting level when dropped, also when a read fails or panics.
pub(crate) struct DepthGuard;

impl DepthGuard {
    /// Enters one nesting level, or fails past the limit.
    #[inline]
    pub(crate) fn enter(o: usize, d: &[u8]) -> Result<DepthGuard, DeBinErr> {
        let (depth, max) = DEPTH.with(|c| {
            let (depth, max) = c.get();
            c.set((depth + 1, max));
            (depth + 1, max)
        });
        let guard = DepthGuard;
        if depth > max {
            return Err(DeBinErr::too_deep(o, d.len(), max));
        }
        Ok(guard)
    }
}

impl Drop for DepthGuard {
    #[inline]
    fn drop(&mut self) {
        DEPTH.with(|c| {
            let (depth, max) = c.get();
            c.set((depth - 1, max));
        });
    }
}

/// The limits of one read, set while it lasts; dropped (also by a panic),
/// it puts back those that were set before.
pub(crate) struct Limits {
    max_depth: u32,
    max_len: u64,
}

impl Limits {
    pub(crate) fn set(max_depth: u32, max_len: u64) -> Limits {
        let before = Limits {
            max_depth: DEPTH.with(|c| c.get().1),
            max_len: MAX_LEN.with(Cell::get),
        };
        DEPTH.with(|c| c.set((c.get().0, max_depth)));
        MAX_LEN.with(|c| c.set(max_len));
        before
    }
}

impl Drop for Limits {
    fn drop(&mut self) {
        DEPTH.with(|c| c.set((c.get().0, self.max_depth)));
        MAX_LEN.with(|c| c.set(self.max_len));
    }
}

/// Enters the nesting level of a sequence and reads its length prefix,
/// checked as [`read_seq_len`] checks it (`zero_sized` for elements of no
/// size). Not generic and one result, so that the recursive readers that
/// call it keep small frames in builds that do not inline.
#[inline]
pub(crate) fn enter_seq(
    o: &mut usize,
    d: &[u8],
    zero_sized: bool,
) -> Result<(DepthGuard, usize), DeBinErr> {
    let guard = DepthGuard::enter(*o, d)?;
    let len = if zero_sized {
        read_seq_len::<()>(o, d)?
    } else {
        read_seq_len::<u8>(o, d)?
    };
    Ok((guard, len))
}

/// The tag of an `Option`: whether a value follows.
#[inline]
pub(crate) fn option_tag(o: &mut usize, d: &[u8]) -> Result<bool, DeBinErr> {
    let start = *o;
    match take::<1>(o, d)? {
        [0] => Ok(false),
        [1] => Ok(true),
        [b] => Err(DeBinErr::invalid_option_tag(start, d.len(), b)),
    }
}

/// Reads a length and that many elements, one nesting level down, into the
/// collection `start` makes; `start` gets the number of elements worth
/// reserving room for, and what `add` answers (say, whether a set already
/// held the element) is of no use here.
#[inline]
pub(super) fn de_collect<T: DeBin, C, R>(
    o: &mut usize,
    d: &[u8],
    start: impl FnOnce(usize) -> C,
    mut add: impl FnMut(&mut C, T) -> R,
) -> Result<C, DeBinErr> {
    let _depth = DepthGuard::enter(*o, d)?;
    let len = read_seq_len::<T>(o, d)?;
    let mut collection = start(prealloc::<T>(len, *o, d));
    for _ in 0..len {
        add(&mut collection, T::de_bin(o, d)?);
    }
    Ok(collection)
}
