//! The binary reader's shared pieces: bounds-checked reads, length prefixes
//! checked against the input and the length limit, and the nesting limit.
//!
//! A reader is a function of the offset and the input alone, so its limits
//! live beside the depth in thread-local cells (without `std`, in statics),
//! which [`ReadOptions`](super::ReadOptions) sets for the length of one read.

use super::{DeBin, DeBinErr};
use crate::prelude::*;

/// How deep containers that may hold their own type (boxes, sequences,
/// maps) may nest while reading unless set otherwise, so hostile input
/// cannot overflow the stack: a level of a recursive type takes up to about
/// 600 bytes of stack in a debug build, so the deepest input allowed fits a
/// 256 KiB worker thread's stack with room to spare.
pub(crate) const MAX_DEPTH: u32 = 256;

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
    // One load of the eight bytes: through `take`'s array the compiler
    // loaded them piecewise, to test the top byte apart for the allocation.
    let len = match start.checked_add(8).and_then(|end| d.get(start..end)) {
        Some(bytes) => u64_at(bytes),
        None => return Err(DeBinErr::truncated(start, 8, d.len())),
    };
    *o = start + 8;
    let max = cells::max_len();
    if len > max {
        return Err(DeBinErr::too_long(start, d.len(), len, max));
    }
    usize::try_from(len).map_err(|_| DeBinErr::length_too_large(start, d.len(), len))
}

/// Reads a length-prefixed string into a new `String`.
///
/// The bytes are copied first and checked where they landed: an allocation
/// starts at an aligned address, from which core's validator skips ASCII a
/// word at a time right away, where at an arbitrary offset of the input it
/// walks up to seven bytes one by one first. Not inlined: it is the same
/// for every caller, and the allocation and the check dwarf a call.
pub(crate) fn read_string(o: &mut usize, d: &[u8]) -> Result<String, DeBinErr> {
    let prefix = *o;
    let len = read_len(o, d)?;
    let start = *o;
    let bytes = take_slice(o, d, len, prefix)?;
    String::from_utf8(bytes.to_vec())
        .map_err(|e| DeBinErr::invalid_utf8(start + e.utf8_error().valid_up_to(), d.len()))
}

/// Reads `len` length-prefixed strings into a vector, right after the
/// vector's own length prefix.
///
/// A string of fewer than 128 bytes has a length prefix of ASCII bytes, so
/// a run of such strings, prefixes and all, is valid UTF-8 exactly when
/// every string is: it is checked in one go and the strings are cut from
/// it, instead of one check per string whose fixed cost outweighed the
/// bytes of short strings. A longer string, or anything wrong in the run,
/// falls back to reading the strings one by one, which also names the
/// string that breaks.
pub(crate) fn read_strings(len: usize, o: &mut usize, d: &[u8]) -> Result<Vec<String>, DeBinErr> {
    if len == 0 {
        return Ok(Vec::new());
    }
    let start = *o;
    let short = cells::max_len().min(127);
    let mut end = start;
    let mut n = 0;
    while n < len {
        match d.get(end..end.saturating_add(8)).map(u64_at) {
            Some(size) if size <= short => end += 8 + size as usize,
            _ => break,
        }
        n += 1;
    }
    let run = match d.get(start..end).map(core::str::from_utf8) {
        Some(Ok(run)) if n == len => run,
        _ => return strings_one_by_one(len, o, d),
    };
    let mut v = Vec::with_capacity(len);
    let mut at = 0;
    while let Some(&size) = run.as_bytes().get(at) {
        let from = at + 8;
        at = from + usize::from(size);
        // Always a whole string: the bytes around it are ASCII.
        if let Some(text) = run.get(from..at) {
            v.push(String::from(text));
        }
    }
    *o = end;
    Ok(v)
}

/// The `u64` whose little-endian bytes begin `bytes`.
#[inline]
fn u64_at(bytes: &[u8]) -> u64 {
    let mut word = [0u8; 8];
    word.copy_from_slice(&bytes[..8]);
    u64::from_le_bytes(word)
}

/// Reads `len` strings one by one.
fn strings_one_by_one(len: usize, o: &mut usize, d: &[u8]) -> Result<Vec<String>, DeBinErr> {
    let mut v = Vec::with_capacity(prealloc::<String>(len, *o, d));
    while v.len() < len {
        match read_string(o, d) {
            Ok(x) => v.push(x),
            Err(e) => return Err(e),
        }
    }
    Ok(v)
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

/// How many times the rest of the input a sequence may reserve up front.
/// A value in memory is often larger than its bytes (a `String` takes 24
/// bytes, its shortest form 8), so a budget of the input alone made vectors
/// of records grow, and copy themselves, once near their end; four times
/// covers such records, and what a hostile prefix can make it reserve stays
/// in proportion to the input.
const PREALLOC_FACTOR: usize = 4;

/// How many `T` to reserve for `len` announced elements: never more memory
/// than a few times the rest of the input (or a small floor) accounts for.
#[inline]
pub(crate) fn prealloc<T>(len: usize, o: usize, d: &[u8]) -> usize {
    let budget = d
        .len()
        .saturating_sub(o)
        .saturating_mul(PREALLOC_FACTOR)
        .max(PREALLOC_FLOOR);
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

/// Reads `len` arrays of `N` values one after the other, as a vector of
/// any element type reads them.
#[inline]
pub(crate) fn array_vec<T: DeBin, const N: usize>(
    len: usize,
    o: &mut usize,
    d: &[u8],
) -> Result<Vec<[T; N]>, DeBinErr> {
    let mut v = Vec::with_capacity(prealloc::<[T; N]>(len, *o, d));
    while v.len() < len {
        match T::de_bin_array(o, d) {
            Ok(x) => v.push(x),
            Err(e) => return Err(e),
        }
    }
    Ok(v)
}

/// The error of a run of numbers of `width` bytes from `start` that the
/// input cuts short: that of the first number that does not fit, as reading
/// them one by one would give it.
#[cold]
pub(crate) fn short_numbers(start: usize, width: usize, d: &[u8]) -> DeBinErr {
    let at = start + d.len().saturating_sub(start) / width * width;
    DeBinErr::truncated(at, width, d.len())
}

/// Reads `len` arrays of `M` numbers of `W` bytes each with one bounds check
/// for the whole run; `number` makes one from its little-endian bytes.
/// Kept out of line, compiled once per element type and length: inlined
/// into every reader of such a vector, it cost a user's release compile
/// about 7% more in a crate of 40 such structs, for no gain in speed. Short
/// input is reported here rather than by reading the numbers one by one,
/// which compiled a second reader for every such vector.
#[inline(never)]
pub(crate) fn number_arrays<T: DeBin, const W: usize, const M: usize>(
    len: usize,
    o: &mut usize,
    d: &[u8],
    number: impl Fn([u8; W]) -> T,
) -> Result<Vec<[T; M]>, DeBinErr> {
    let start = *o;
    let end = len.checked_mul(W * M).and_then(|n| start.checked_add(n));
    let bytes = match end.and_then(|end| d.get(start..end)) {
        Some(bytes) => bytes,
        None => return Err(short_numbers(start, W, d)),
    };
    if M == 0 {
        // Arrays of no number take no bytes (and a chunk may not be empty).
        return Ok((0..len)
            .map(|_| core::array::from_fn(|_| number([0; W])))
            .collect());
    }
    *o = start + bytes.len();
    Ok(bytes
        .chunks_exact(W * M)
        .map(|run| {
            core::array::from_fn(|n| {
                let mut word = [0u8; W];
                word.copy_from_slice(&run[n * W..n * W + W]);
                number(word)
            })
        })
        .collect())
}

/// Leaves one nesting level when dropped, also when a read fails or panics.
pub(crate) struct DepthGuard;

impl DepthGuard {
    /// Enters one nesting level, or fails past the limit.
    #[inline]
    pub(crate) fn enter(o: usize, d: &[u8]) -> Result<DepthGuard, DeBinErr> {
        let (depth, max) = cells::enter();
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
        cells::leave();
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
        let (before_depth, before_len) = cells::limits();
        cells::set_limits(max_depth, max_len);
        Limits {
            max_depth: before_depth,
            max_len: before_len,
        }
    }
}

impl Drop for Limits {
    fn drop(&mut self) {
        cells::set_limits(self.max_depth, self.max_len);
    }
}

/// The depth and the limits, one set per thread.
#[cfg(feature = "std")]
mod cells {
    use core::cell::Cell;

    thread_local! {
        /// The levels open now, and how many may be.
        static DEPTH: Cell<(u32, u32)> = const { Cell::new((0, super::MAX_DEPTH)) };
        /// The longest length a prefix may give.
        static MAX_LEN: Cell<u64> = const { Cell::new(u64::MAX) };
    }

    /// Opens a level: the depth now and the most allowed.
    #[inline]
    pub(super) fn enter() -> (u32, u32) {
        DEPTH.with(|c| {
            let (depth, max) = c.get();
            c.set((depth + 1, max));
            (depth + 1, max)
        })
    }

    #[inline]
    pub(super) fn leave() {
        DEPTH.with(|c| {
            let (depth, max) = c.get();
            c.set((depth.saturating_sub(1), max));
        });
    }

    #[inline]
    pub(super) fn max_len() -> u64 {
        MAX_LEN.with(Cell::get)
    }

    pub(super) fn limits() -> (u32, u64) {
        (DEPTH.with(|c| c.get().1), MAX_LEN.with(Cell::get))
    }

    pub(super) fn set_limits(max_depth: u32, max_len: u64) {
        DEPTH.with(|c| c.set((c.get().0, max_depth)));
        MAX_LEN.with(|c| c.set(max_len));
    }
}

/// Without `std` there are no thread-locals: the depth and the limits are
/// one set for the whole program, shared by reads on several threads at
/// once (so such reads share the nesting budget too). Plain loads and
/// stores where the target has no atomic read-modify-write.
#[cfg(not(feature = "std"))]
mod cells {
    use core::sync::atomic::{AtomicU32, Ordering::Relaxed};

    static DEPTH: AtomicU32 = AtomicU32::new(0);
    static MAX_DEPTH: AtomicU32 = AtomicU32::new(super::MAX_DEPTH);
    // Two halves, as not every target has 64-bit atomics.
    static MAX_LEN_HI: AtomicU32 = AtomicU32::new(u32::MAX);
    static MAX_LEN_LO: AtomicU32 = AtomicU32::new(u32::MAX);

    #[inline]
    pub(super) fn enter() -> (u32, u32) {
        #[cfg(target_has_atomic = "32")]
        let depth = DEPTH.fetch_add(1, Relaxed).saturating_add(1);
        #[cfg(not(target_has_atomic = "32"))]
        let depth = {
            let depth = DEPTH.load(Relaxed).saturating_add(1);
            DEPTH.store(depth, Relaxed);
            depth
        };
        (depth, MAX_DEPTH.load(Relaxed))
    }

    #[inline]
    pub(super) fn leave() {
        #[cfg(target_has_atomic = "32")]
        let _ = DEPTH.fetch_update(Relaxed, Relaxed, |d| Some(d.saturating_sub(1)));
        #[cfg(not(target_has_atomic = "32"))]
        DEPTH.store(DEPTH.load(Relaxed).saturating_sub(1), Relaxed);
    }

    #[inline]
    pub(super) fn max_len() -> u64 {
        (u64::from(MAX_LEN_HI.load(Relaxed)) << 32) | u64::from(MAX_LEN_LO.load(Relaxed))
    }

    pub(super) fn limits() -> (u32, u64) {
        (MAX_DEPTH.load(Relaxed), max_len())
    }

    pub(super) fn set_limits(max_depth: u32, max_len: u64) {
        MAX_DEPTH.store(max_depth, Relaxed);
        MAX_LEN_HI.store((max_len >> 32) as u32, Relaxed);
        MAX_LEN_LO.store(max_len as u32, Relaxed);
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
