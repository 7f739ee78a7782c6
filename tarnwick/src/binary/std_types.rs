//! `SerBin` and `DeBin` for the standard types beyond the basic ones:
//! non-zero integers, time, network addresses, paths, wrappers, cells and
//! locks, ranges, `Bound`, `Result` and `BinaryHeap`.
//!
//! Each writes the bytes that bincode 1.x writes for serde's representation
//! of the same type, so the enums among them (`IpAddr`, `SocketAddr`,
//! `Bound`, `Result`, `OsString`) carry bincode's `u32` variant index, not
//! the `u16` tag of derived enums.
//!
//! The JSON and RON implementations share the time helpers at the end.

use crate::prelude::*;
use alloc::collections::BinaryHeap;
use core::cell::{Cell, RefCell};
use core::cmp::Reverse;
use core::num::{
    NonZeroI128, NonZeroI16, NonZeroI32, NonZeroI64, NonZeroI8, NonZeroIsize, NonZeroU128,
    NonZeroU16, NonZeroU32, NonZeroU64, NonZeroU8, NonZeroUsize, Saturating, Wrapping,
};
use core::ops::{Bound, Range, RangeInclusive};
use core::time::Duration;
#[cfg(feature = "std")]
use std::net::{IpAddr, Ipv4Addr, Ipv6Addr, SocketAddr, SocketAddrV4, SocketAddrV6};
#[cfg(feature = "std")]
use std::path::{Path, PathBuf};
#[cfg(feature = "std")]
use std::sync::{Mutex, PoisonError, RwLock};
#[cfg(feature = "std")]
use std::time::{SystemTime, UNIX_EPOCH};

#[cfg(feature = "std")]
use super::de::take;
use super::ser::ser_seq;
use super::{DeBin, DeBinErr, SerBin};

#[cold]
fn zero_err(ty: &str, o: usize, d: &[u8]) -> DeBinErr {
    DeBinErr::custom(zero_message(ty), o, d.len())
}

/// Reads a `T` and makes it the non-zero `N`: one generic body for the
/// twelve types, which compiles faster than twelve spelled-out ones.
#[inline]
fn de_nonzero<T: DeBin, N: TryFrom<T>>(o: &mut usize, d: &[u8], name: &str) -> Result<N, DeBinErr> {
    let start = *o;
    let v = T::de_bin(o, d)?;
    N::try_from(v).map_err(|_| zero_err(name, start, d))
}

macro_rules! nonzero {
    ($($nz:ident($t:ty))*) => {$(
        impl SerBin for $nz {
            #[inline]
            fn ser_bin(&self, s: &mut Vec<u8>) {
                self.get().ser_bin(s);
            }
        }

        impl DeBin for $nz {
            #[inline]
            fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
                de_nonzero::<$t, Self>(o, d, stringify!($nz))
            }
        }
    )*};
}

nonzero! {
    NonZeroU8(u8) NonZeroU16(u16) NonZeroU32(u32) NonZeroU64(u64) NonZeroU128(u128)
    NonZeroUsize(usize)
    NonZeroI8(i8) NonZeroI16(i16) NonZeroI32(i32) NonZeroI64(i64) NonZeroI128(i128)
    NonZeroIsize(isize)
}

/// Reads the `u32` variant index of the std enum `ty`, which has `count`
/// variants.
fn read_variant(o: &mut usize, d: &[u8], ty: &str, count: u32) -> Result<u32, DeBinErr> {
    let start = *o;
    let tag = u32::de_bin(o, d)?;
    if tag < count {
        Ok(tag)
    } else {
        Err(unknown_variant(ty, tag, start, d))
    }
}

#[cold]
fn unknown_variant(ty: &str, tag: u32, o: usize, d: &[u8]) -> DeBinErr {
    DeBinErr::custom(
        format!("unknown variant index {tag} of enum `{ty}`"),
        o,
        d.len(),
    )
}

/// Reads the nanoseconds of a `Duration` or `SystemTime`: below one second.
fn read_nanos(o: &mut usize, d: &[u8]) -> Result<u32, DeBinErr> {
    let start = *o;
    let nanos = u32::de_bin(o, d)?;
    if nanos < NANOS_PER_SEC {
        Ok(nanos)
    } else {
        Err(DeBinErr::custom(nanos_message(nanos), start, d.len()))
    }
}

impl SerBin for Duration {
    #[inline]
    fn ser_bin(&self, s: &mut Vec<u8>) {
        self.as_secs().ser_bin(s);
        self.subsec_nanos().ser_bin(s);
    }
}

impl DeBin for Duration {
    #[inline]
    fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
        let secs = u64::de_bin(o, d)?;
        let nanos = read_nanos(o, d)?;
        Ok(Duration::new(secs, nanos))
    }
}

// A time before the epoch has negative seconds, in two's complement: the
// reader takes it back, and serde's reader, which refuses to write such a
// time, refuses the bytes as an overflow.
#[cfg(feature = "std")]
impl SerBin for SystemTime {
    #[inline]
    fn ser_bin(&self, s: &mut Vec<u8>) {
        let (secs, nanos) = epoch_parts(self);
        secs.ser_bin(s);
        nanos.ser_bin(s);
    }
}

#[cfg(feature = "std")]
impl DeBin for SystemTime {
    #[inline]
    fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
        let start = *o;
        let secs = i64::de_bin(o, d)?;
        let nanos = read_nanos(o, d)?;
        from_epoch(secs, nanos).ok_or_else(|| DeBinErr::custom(TIME_RANGE, start, d.len()))
    }
}

#[cfg(feature = "std")]
impl SerBin for Ipv4Addr {
    #[inline]
    fn ser_bin(&self, s: &mut Vec<u8>) {
        s.extend_from_slice(&self.octets());
    }
}

#[cfg(feature = "std")]
impl DeBin for Ipv4Addr {
    #[inline]
    fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
        take::<4>(o, d).map(Ipv4Addr::from)
    }
}

#[cfg(feature = "std")]
impl SerBin for Ipv6Addr {
    #[inline]
    fn ser_bin(&self, s: &mut Vec<u8>) {
        s.extend_from_slice(&self.octets());
    }
}

#[cfg(feature = "std")]
impl DeBin for Ipv6Addr {
    #[inline]
    fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
        take::<16>(o, d).map(Ipv6Addr::from)
    }
}

/// bincode's form: the variant's index as a `u32` (not the `u16` tag of
/// derived enums), then its value.
#[cfg(feature = "std")]
impl SerBin for IpAddr {
    #[inline]
    fn ser_bin(&self, s: &mut Vec<u8>) {
        match self {
            IpAddr::V4(ip) => {
                0u32.ser_bin(s);
                ip.ser_bin(s);
            }
            IpAddr::V6(ip) => {
                1u32.ser_bin(s);
                ip.ser_bin(s);
            }
        }
    }
}

#[cfg(feature = "std")]
impl DeBin for IpAddr {
    #[inline]
    fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
        Ok(match read_variant(o, d, "IpAddr", 2)? {
            0 => IpAddr::V4(Ipv4Addr::de_bin(o, d)?),
            _ => IpAddr::V6(Ipv6Addr::de_bin(o, d)?),
        })
    }
}

#[cfg(feature = "std")]
impl SerBin for SocketAddrV4 {
    #[inline]
    fn ser_bin(&self, s: &mut Vec<u8>) {
        self.ip().ser_bin(s);
        self.port().ser_bin(s);
    }
}

#[cfg(feature = "std")]
impl DeBin for SocketAddrV4 {
    #[inline]
    fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
        let ip = Ipv4Addr::de_bin(o, d)?;
        Ok(SocketAddrV4::new(ip, u16::de_bin(o, d)?))
    }
}

/// The address and the port only, as bincode writes it: the flow info and
/// the scope id are not written and read back as 0.
#[cfg(feature = "std")]
impl SerBin for SocketAddrV6 {
    #[inline]
    fn ser_bin(&self, s: &mut Vec<u8>) {
        self.ip().ser_bin(s);
        self.port().ser_bin(s);
    }
}

#[cfg(feature = "std")]
impl DeBin for SocketAddrV6 {
    #[inline]
    fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
        let ip = Ipv6Addr::de_bin(o, d)?;
        Ok(SocketAddrV6::new(ip, u16::de_bin(o, d)?, 0, 0))
    }
}

/// bincode's form: the variant's index as a `u32` (not the `u16` tag of
/// derived enums), then its value.
#[cfg(feature = "std")]
impl SerBin for SocketAddr {
    #[inline]
    fn ser_bin(&self, s: &mut Vec<u8>) {
        match self {
            SocketAddr::V4(a) => {
                0u32.ser_bin(s);
                a.ser_bin(s);
            }
            SocketAddr::V6(a) => {
                1u32.ser_bin(s);
                a.ser_bin(s);
            }
        }
    }
}

#[cfg(feature = "std")]
impl DeBin for SocketAddr {
    #[inline]
    fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
        Ok(match read_variant(o, d, "SocketAddr", 2)? {
            0 => SocketAddr::V4(SocketAddrV4::de_bin(o, d)?),
            _ => SocketAddr::V6(SocketAddrV6::de_bin(o, d)?),
        })
    }
}

/// Written as a string. The writer cannot fail, so a path that is not
/// UTF-8 (where serde refuses with "path contains invalid UTF-8
/// characters") is written with U+FFFD in place of each invalid sequence.
#[cfg(feature = "std")]
impl SerBin for Path {
    #[inline]
    fn ser_bin(&self, s: &mut Vec<u8>) {
        self.to_string_lossy().ser_bin(s);
    }
}

/// As [`Path`]: a path that is not UTF-8 is written lossily.
#[cfg(feature = "std")]
impl SerBin for PathBuf {
    #[inline]
    fn ser_bin(&self, s: &mut Vec<u8>) {
        self.as_path().ser_bin(s);
    }
}

#[cfg(feature = "std")]
impl DeBin for PathBuf {
    #[inline]
    fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
        String::de_bin(o, d).map(PathBuf::from)
    }
}

// serde's form on Unix: the variant `Unix` (index 0) holding the bytes. The
// variant `Windows`, wide units, is refused here as serde refuses it.
#[cfg(unix)]
#[cfg(feature = "std")]
impl SerBin for std::ffi::OsStr {
    #[inline]
    fn ser_bin(&self, s: &mut Vec<u8>) {
        use std::os::unix::ffi::OsStrExt;
        0u32.ser_bin(s);
        self.as_bytes().ser_bin(s);
    }
}

#[cfg(unix)]
#[cfg(feature = "std")]
impl SerBin for std::ffi::OsString {
    #[inline]
    fn ser_bin(&self, s: &mut Vec<u8>) {
        self.as_os_str().ser_bin(s);
    }
}

#[cfg(unix)]
#[cfg(feature = "std")]
impl DeBin for std::ffi::OsString {
    #[inline]
    fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
        use std::os::unix::ffi::OsStringExt;
        let start = *o;
        match read_variant(o, d, "OsString", 2)? {
            0 => Vec::<u8>::de_bin(o, d).map(std::ffi::OsString::from_vec),
            _ => Err(DeBinErr::custom(WINDOWS_ON_UNIX, start, d.len())),
        }
    }
}

// Wrappers that serde writes as the value they hold.
macro_rules! wrappers {
    ($($w:ident)*) => {$(
        impl<T: SerBin> SerBin for $w<T> {
            #[inline]
            fn ser_bin(&self, s: &mut Vec<u8>) {
                self.0.ser_bin(s);
            }
        }

        impl<T: DeBin> DeBin for $w<T> {
            #[inline]
            fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
                T::de_bin(o, d).map($w)
            }
        }
    )*};
}

wrappers!(Wrapping Saturating Reverse);

impl<T: SerBin + Copy> SerBin for Cell<T> {
    #[inline]
    fn ser_bin(&self, s: &mut Vec<u8>) {
        self.get().ser_bin(s);
    }
}

impl<T: DeBin> DeBin for Cell<T> {
    #[inline]
    fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
        T::de_bin(o, d).map(Cell::new)
    }
}

/// # Panics
///
/// When the cell is mutably borrowed, as [`RefCell::borrow`] does: the
/// writer has no other way to report it, and anything it wrote instead
/// would not be the value.
impl<T: SerBin + ?Sized> SerBin for RefCell<T> {
    #[inline]
    fn ser_bin(&self, s: &mut Vec<u8>) {
        self.borrow().ser_bin(s);
    }
}

impl<T: DeBin> DeBin for RefCell<T> {
    #[inline]
    fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
        T::de_bin(o, d).map(RefCell::new)
    }
}

/// Writes the value under the lock. A poisoned lock still holds a whole
/// value (a thread panicked while holding it), and that value is written:
/// the writer cannot fail, where serde reports an error.
#[cfg(feature = "std")]
impl<T: SerBin + ?Sized> SerBin for Mutex<T> {
    #[inline]
    fn ser_bin(&self, s: &mut Vec<u8>) {
        self.lock()
            .unwrap_or_else(PoisonError::into_inner)
            .ser_bin(s);
    }
}

#[cfg(feature = "std")]
impl<T: DeBin> DeBin for Mutex<T> {
    #[inline]
    fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
        T::de_bin(o, d).map(Mutex::new)
    }
}

/// As [`Mutex`]: the value under a read lock, also when poisoned.
#[cfg(feature = "std")]
impl<T: SerBin + ?Sized> SerBin for RwLock<T> {
    #[inline]
    fn ser_bin(&self, s: &mut Vec<u8>) {
        self.read()
            .unwrap_or_else(PoisonError::into_inner)
            .ser_bin(s);
    }
}

#[cfg(feature = "std")]
impl<T: DeBin> DeBin for RwLock<T> {
    #[inline]
    fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
        T::de_bin(o, d).map(RwLock::new)
    }
}

impl<T: SerBin> SerBin for Range<T> {
    #[inline]
    fn ser_bin(&self, s: &mut Vec<u8>) {
        self.start.ser_bin(s);
        self.end.ser_bin(s);
    }
}

impl<T: DeBin> DeBin for Range<T> {
    #[inline]
    fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
        let start = T::de_bin(o, d)?;
        Ok(start..T::de_bin(o, d)?)
    }
}

/// The two ends; an exhausted iterator reads back as the plain range.
impl<T: SerBin> SerBin for RangeInclusive<T> {
    #[inline]
    fn ser_bin(&self, s: &mut Vec<u8>) {
        self.start().ser_bin(s);
        self.end().ser_bin(s);
    }
}

impl<T: DeBin> DeBin for RangeInclusive<T> {
    #[inline]
    fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
        let start = T::de_bin(o, d)?;
        Ok(start..=T::de_bin(o, d)?)
    }
}

/// bincode's form: the variant's index as a `u32` (not the `u16` tag of
/// derived enums), then its value.
impl<T: SerBin> SerBin for Bound<T> {
    #[inline]
    fn ser_bin(&self, s: &mut Vec<u8>) {
        match self {
            Bound::Unbounded => 0u32.ser_bin(s),
            Bound::Included(v) => {
                1u32.ser_bin(s);
                v.ser_bin(s);
            }
            Bound::Excluded(v) => {
                2u32.ser_bin(s);
                v.ser_bin(s);
            }
        }
    }
}

impl<T: DeBin> DeBin for Bound<T> {
    #[inline]
    fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
        Ok(match read_variant(o, d, "Bound", 3)? {
            0 => Bound::Unbounded,
            1 => Bound::Included(T::de_bin(o, d)?),
            _ => Bound::Excluded(T::de_bin(o, d)?),
        })
    }
}

/// bincode's form: the variant's index as a `u32` (not the `u16` tag of
/// derived enums), then its value.
impl<T: SerBin, E: SerBin> SerBin for Result<T, E> {
    #[inline]
    fn ser_bin(&self, s: &mut Vec<u8>) {
        match self {
            Ok(v) => {
                0u32.ser_bin(s);
                v.ser_bin(s);
            }
            Err(e) => {
                1u32.ser_bin(s);
                e.ser_bin(s);
            }
        }
    }
}

impl<T: DeBin, E: DeBin> DeBin for Result<T, E> {
    #[inline]
    fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
        Ok(match read_variant(o, d, "Result", 2)? {
            0 => Ok(T::de_bin(o, d)?),
            _ => Err(E::de_bin(o, d)?),
        })
    }
}

/// The elements in the heap's own order, as its iterator gives them.
impl<T: SerBin> SerBin for BinaryHeap<T> {
    #[inline]
    fn ser_bin(&self, s: &mut Vec<u8>) {
        ser_seq(self.len(), self, s);
    }
}

impl<T: DeBin + Ord> DeBin for BinaryHeap<T> {
    #[inline]
    fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
        Vec::<T>::de_bin(o, d).map(BinaryHeap::from)
    }
}

// What the three formats share.

/// An integer read as its sign and magnitude (`None`: beyond 128 bits)
/// clamped into `[min, max]`, as serde reads a `Saturating`: a number out
/// of range is the nearest bound, not an error.
pub(crate) fn saturate<T: TryFrom<u128> + TryFrom<i128>>(
    neg: bool,
    mag: Option<u128>,
    min: T,
    max: T,
) -> T {
    match (neg, mag) {
        (false, Some(m)) => T::try_from(m).unwrap_or(max),
        // -m is an i128 while m is at most 2^127, where wrapping gives MIN.
        (true, Some(m)) if m <= i128::MAX as u128 + 1 => {
            T::try_from((m as i128).wrapping_neg()).unwrap_or(min)
        }
        (true, _) => min,
        (false, None) => max,
    }
}

pub(crate) const NANOS_PER_SEC: u32 = 1_000_000_000;

/// Why a time cannot be read: beyond what `SystemTime` holds here.
#[cfg(feature = "std")]
pub(crate) const TIME_RANGE: &str = "time out of range for SystemTime";

/// Why an `OsString` cannot be read.
#[cfg(feature = "std")]
pub(crate) const WINDOWS_ON_UNIX: &str = "cannot read a Windows OS string on Unix";

#[cold]
pub(crate) fn zero_message(ty: &str) -> String {
    format!("zero is not a valid {ty}")
}

#[cold]
pub(crate) fn nanos_message(nanos: u32) -> String {
    format!("nanoseconds {nanos} out of range (at most 999999999)")
}

/// The position of `key` in `names`, by a plain loop that brings no
/// iterator code along.
pub(crate) fn position(names: &[&str], key: &str) -> Option<usize> {
    let mut k = 0;
    while k < names.len() {
        if names[k] == key {
            return Some(k);
        }
        k += 1;
    }
    None
}

/// `t` as whole seconds from the epoch, negative before it, and the
/// nanoseconds after those seconds.
#[cfg(feature = "std")]
pub(crate) fn epoch_parts(t: &SystemTime) -> (i64, u32) {
    match t.duration_since(UNIX_EPOCH) {
        Ok(d) => (
            i64::try_from(d.as_secs()).unwrap_or(i64::MAX),
            d.subsec_nanos(),
        ),
        Err(e) => {
            let d = e.duration();
            let secs = i64::try_from(d.as_secs()).unwrap_or(i64::MAX);
            match d.subsec_nanos() {
                0 => (secs.wrapping_neg(), 0),
                n => ((-1i64).saturating_sub(secs), NANOS_PER_SEC - n),
            }
        }
    }
}

/// The time `secs` seconds and `nanos` nanoseconds after the epoch, if
/// `SystemTime` holds it.
#[cfg(feature = "std")]
pub(crate) fn from_epoch(secs: i64, nanos: u32) -> Option<SystemTime> {
    let whole = Duration::from_secs(secs.unsigned_abs());
    let base = if secs < 0 {
        UNIX_EPOCH.checked_sub(whole)
    } else {
        UNIX_EPOCH.checked_add(whole)
    };
    base?.checked_add(Duration::from_nanos(u64::from(nanos)))
}
