//! `SerRon` and `DeRon` for the standard types beyond the basic ones, in
//! the shapes the `ron` crate gives serde's representation of them:
//! non-zero integers and wrappers as the value they hold, `Duration` as
//! `(secs: 1, nanos: 0)`, `SystemTime` as
//! `(secs_since_epoch: .., nanos_since_epoch: ..)`, addresses as their
//! display strings, ranges as `(start: .., end: ..)`, `Bound`, `Result` and
//! `OsString` as enum variants (`Ok(1)`, `Unbounded`).

use crate::prelude::*;
use alloc::collections::BinaryHeap;
use core::cell::{Cell, RefCell};
use core::cmp::Reverse;
#[cfg(feature = "std")]
use core::fmt::{Display, Write};
use core::num::{
    NonZeroI128, NonZeroI16, NonZeroI32, NonZeroI64, NonZeroI8, NonZeroIsize, NonZeroU128,
    NonZeroU16, NonZeroU32, NonZeroU64, NonZeroU8, NonZeroUsize, Saturating, Wrapping,
};
use core::ops::{Bound, Range, RangeInclusive};
use core::str::Chars;
#[cfg(feature = "std")]
use core::str::FromStr;
use core::time::Duration;
#[cfg(feature = "std")]
use std::net::AddrParseError;
#[cfg(feature = "std")]
use std::net::{IpAddr, Ipv4Addr, Ipv6Addr, SocketAddr, SocketAddrV4, SocketAddrV6};
#[cfg(feature = "std")]
use std::path::{Path, PathBuf};
#[cfg(feature = "std")]
use std::sync::{Mutex, PoisonError, RwLock};
#[cfg(feature = "std")]
use std::time::SystemTime;

use super::de::{err_at, skip_ws};
use super::{DeRon, DeRonErr, DeRonState, SerRon, SerRonState};
#[cfg(feature = "std")]
use crate::binary::std_types::{epoch_parts, from_epoch, TIME_RANGE};
use crate::binary::std_types::{nanos_message, position, saturate, zero_message, NANOS_PER_SEC};
#[cfg(feature = "std")]
use crate::text::escape::push_ron_str;

/// Bytes of input left at the next token, which places an error found
/// after that token is read.
fn here(i: &mut Chars) -> Result<usize, DeRonErr> {
    skip_ws(i)?;
    Ok(i.as_str().len())
}

/// Reads a `T` and makes it the non-zero `N`: one generic body for the
/// twelve types, which compiles faster than twelve spelled-out ones.
#[inline]
fn de_nonzero<T: DeRon, N: TryFrom<T>>(
    s: &mut DeRonState,
    i: &mut Chars,
    name: &str,
) -> Result<N, DeRonErr> {
    let at = here(i)?;
    let v = T::de_ron(s, i)?;
    N::try_from(v).map_err(|_| err_at(zero_message(name), at))
}

macro_rules! nonzero {
    ($($nz:ident($t:ty))*) => {$(
        impl SerRon for $nz {
            #[inline]
            fn ser_ron(&self, d: usize, s: &mut SerRonState) {
                self.get().ser_ron(d, s);
            }
        }

        impl DeRon for $nz {
            #[inline]
            fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
                de_nonzero::<$t, Self>(s, i, stringify!($nz))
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

/// Writes the struct `(a: x, b: y)` of the two fields `names`, laid out as
/// derived structs are.
fn ser_pair<A: SerRon + ?Sized, B: SerRon + ?Sized>(
    s: &mut SerRonState,
    d: usize,
    names: [&str; 2],
    a: &A,
    b: &B,
) {
    s.st_pre();
    s.field(d + 1, names[0]);
    a.ser_ron(d + 1, s);
    s.conl();
    s.field(d + 1, names[1]);
    b.ser_ron(d + 1, s);
    s.conl();
    s.st_post(d);
}

/// Reads a struct with the two fields `names` in any order, with or
/// without its name before it; another field is an error, as in derived
/// readers.
fn de_pair<A: DeRon, B: DeRon>(
    s: &mut DeRonState,
    i: &mut Chars,
    names: [&str; 2],
) -> Result<(A, B), DeRonErr> {
    let mut a = None;
    let mut b = None;
    de_fields(s, i, names, &mut |k, s, i| {
        if k == 0 {
            a = Some(A::de_ron(s, i)?);
        } else {
            b = Some(B::de_ron(s, i)?);
        }
        Ok(())
    })?;
    let a = match a {
        Some(a) => a,
        None => A::de_ron_missing(s, names[0])?,
    };
    let b = match b {
        Some(b) => b,
        None => B::de_ron_missing(s, names[1])?,
    };
    Ok((a, b))
}

/// The walk over the struct for [`de_pair`], compiled once: `value` reads
/// the value of the field `names[k]`.
fn de_fields(
    s: &mut DeRonState,
    i: &mut Chars,
    names: [&str; 2],
    value: &mut dyn FnMut(usize, &mut DeRonState, &mut Chars) -> Result<(), DeRonErr>,
) -> Result<(), DeRonErr> {
    s.paren_open(i)?;
    while s.next_ident().is_some() {
        let Some(k) = position(&names, &s.identbuf) else {
            return Err(s.err_exp(&s.identbuf));
        };
        s.next_colon(i)?;
        value(k, s, i)?;
        s.eat_comma_paren(i)?;
    }
    s.paren_close(i)
}

/// The nanoseconds of a `Duration` or `SystemTime`: below one second.
struct Nanos(u32);

impl DeRon for Nanos {
    #[inline]
    fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
        let at = here(i)?;
        let n = u32::de_ron(s, i)?;
        if n < NANOS_PER_SEC {
            Ok(Nanos(n))
        } else {
            Err(err_at(nanos_message(n), at))
        }
    }
}

/// The seconds of a `SystemTime`, checked against what it holds.
#[cfg(feature = "std")]
struct EpochSecs(i64);

#[cfg(feature = "std")]
impl DeRon for EpochSecs {
    #[inline]
    fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
        let at = here(i)?;
        let secs = i64::de_ron(s, i)?;
        match from_epoch(secs, 0) {
            Some(_) => Ok(EpochSecs(secs)),
            None => Err(err_at(TIME_RANGE.to_string(), at)),
        }
    }
}

const DURATION: [&str; 2] = ["secs", "nanos"];
#[cfg(feature = "std")]
const SYSTEM_TIME: [&str; 2] = ["secs_since_epoch", "nanos_since_epoch"];
const RANGE: [&str; 2] = ["start", "end"];

impl SerRon for Duration {
    #[inline]
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        ser_pair(s, d, DURATION, &self.as_secs(), &self.subsec_nanos());
    }
}

impl DeRon for Duration {
    #[inline]
    fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
        let (secs, Nanos(nanos)) = de_pair::<u64, Nanos>(s, i, DURATION)?;
        Ok(Duration::new(secs, nanos))
    }
}

/// A time before the epoch has negative seconds (and the nanoseconds after
/// them), which this reader takes back and `ron` refuses, as serde's writer
/// refuses such a time.
#[cfg(feature = "std")]
impl SerRon for SystemTime {
    #[inline]
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        let (secs, nanos) = epoch_parts(self);
        ser_pair(s, d, SYSTEM_TIME, &secs, &nanos);
    }
}

#[cfg(feature = "std")]
impl DeRon for SystemTime {
    #[inline]
    fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
        let at = here(i)?;
        let (EpochSecs(secs), Nanos(nanos)) = de_pair(s, i, SYSTEM_TIME)?;
        // Fails only for a time within a second of the largest one.
        from_epoch(secs, nanos).ok_or_else(|| err_at(TIME_RANGE.to_string(), at))
    }
}

/// Appends `v`'s display text as a RON string; addresses need no escapes.
#[cfg(feature = "std")]
fn ser_display(out: &mut String, v: &dyn Display) {
    out.push('"');
    let _ = write!(out, "{v}");
    out.push('"');
}

/// Reads a string and parses it as a `T`; a text that does not parse is an
/// error at the string.
#[cfg(feature = "std")]
fn de_parsed<T: FromStr<Err = AddrParseError>>(
    s: &mut DeRonState,
    i: &mut Chars,
) -> Result<T, DeRonErr> {
    let at = here(i)?;
    let mut text = String::new();
    s.read_str(i, &mut text)?;
    text.parse::<T>().map_err(|e| parse_err(e, at))
}

#[cold]
#[cfg(feature = "std")]
fn parse_err(e: AddrParseError, at: usize) -> DeRonErr {
    err_at(e.to_string(), at)
}

#[cfg(feature = "std")]
macro_rules! displayed {
    ($($t:ty)*) => {$(
        impl SerRon for $t {
            #[inline]
            fn ser_ron(&self, _d: usize, s: &mut SerRonState) {
                ser_display(&mut s.out, self);
            }
        }

        impl DeRon for $t {
            #[inline]
            fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
                de_parsed(s, i)
            }
        }
    )*};
}

#[cfg(feature = "std")]
displayed!(IpAddr Ipv4Addr Ipv6Addr SocketAddr SocketAddrV4 SocketAddrV6);

/// Written as a string. The writer cannot fail, so a path that is not
/// UTF-8 (where serde refuses with "path contains invalid UTF-8
/// characters") is written with U+FFFD in place of each invalid sequence.
#[cfg(feature = "std")]
impl SerRon for Path {
    #[inline]
    fn ser_ron(&self, _d: usize, s: &mut SerRonState) {
        push_ron_str(&mut s.out, &self.to_string_lossy());
    }
}

/// As [`Path`]: a path that is not UTF-8 is written lossily.
#[cfg(feature = "std")]
impl SerRon for PathBuf {
    #[inline]
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        self.as_path().ser_ron(d, s);
    }
}

#[cfg(feature = "std")]
impl DeRon for PathBuf {
    #[inline]
    fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
        String::de_ron(s, i).map(PathBuf::from)
    }
}

/// Writes the variant `name` holding `v`: `name(v)`.
fn ser_variant<T: SerRon + ?Sized>(s: &mut SerRonState, d: usize, name: &str, v: &T) {
    s.out.push_str(name);
    s.out.push('(');
    v.ser_ron(d, s);
    s.out.push(')');
}

/// Reads the name of a variant of an enum whose variants are `names`, of
/// which those whose bit is set in `units` hold no value, and the `(` after
/// the name of one that holds a value; the caller reads the value and
/// calls [`variant_close`]. Returns the variant's position in `names`.
fn variant_head(
    s: &mut DeRonState,
    i: &mut Chars,
    names: &[&str],
    units: u32,
) -> Result<usize, DeRonErr> {
    s.ident(i)?;
    let Some(k) = position(names, &s.identbuf) else {
        return Err(s.err_enum(&s.identbuf));
    };
    if units >> k & 1 == 0 {
        s.open(i, b'(')?;
    }
    Ok(k)
}

/// Closes what [`variant_head`] opened, a trailing comma allowed.
fn variant_close(s: &mut DeRonState, i: &mut Chars) -> Result<(), DeRonErr> {
    s.sep(i, b')')?;
    s.close(i, b')')
}

#[cfg(unix)]
#[cfg(feature = "std")]
impl SerRon for std::ffi::OsStr {
    #[inline]
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        use std::os::unix::ffi::OsStrExt;
        ser_variant(s, d, "Unix", self.as_bytes());
    }
}

#[cfg(unix)]
#[cfg(feature = "std")]
impl SerRon for std::ffi::OsString {
    #[inline]
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        self.as_os_str().ser_ron(d, s);
    }
}

// serde's form: `Unix([bytes])` or `Windows([wide units])`, of which Unix
// takes the first only, as serde does.
#[cfg(unix)]
#[cfg(feature = "std")]
impl DeRon for std::ffi::OsString {
    #[inline]
    fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
        use std::os::unix::ffi::OsStringExt;
        let at = here(i)?;
        match variant_head(s, i, &["Unix", "Windows"], 0)? {
            0 => {
                let v = Vec::<u8>::de_ron(s, i)?;
                variant_close(s, i)?;
                Ok(std::ffi::OsString::from_vec(v))
            }
            _ => Err(err_at(
                crate::binary::std_types::WINDOWS_ON_UNIX.to_string(),
                at,
            )),
        }
    }
}

// Wrappers that `ron` writes as the value they hold.
macro_rules! wrappers {
    ($($w:ident)*) => {$(
        impl<T: SerRon> SerRon for $w<T> {
            #[inline]
            fn ser_ron(&self, d: usize, s: &mut SerRonState) {
                self.0.ser_ron(d, s);
            }
        }

        impl<T: DeRon> DeRon for $w<T> {
            #[inline]
            fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
                T::de_ron(s, i).map($w)
            }
        }
    )*};
}

wrappers!(Wrapping Reverse);

impl<T: SerRon> SerRon for Saturating<T> {
    #[inline]
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        self.0.ser_ron(d, s);
    }
}

macro_rules! saturating {
    ($($t:ident)*) => {$(
        /// A number out of the range of the integer reads as the nearest
        /// bound, as serde reads it.
        impl DeRon for Saturating<$t> {
            fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
                let (neg, mag, _) = s.read_int_as(i, true, core::mem::size_of::<$t>() >= 4)?;
                Ok(Saturating(saturate(neg, mag, $t::MIN, $t::MAX)))
            }
        }
    )*};
}
saturating!(u8 u16 u32 u64 u128 usize i8 i16 i32 i64 i128 isize);

impl<T: SerRon + Copy> SerRon for Cell<T> {
    #[inline]
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        self.get().ser_ron(d, s);
    }
}

impl<T: DeRon> DeRon for Cell<T> {
    #[inline]
    fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
        T::de_ron(s, i).map(Cell::new)
    }
}

/// # Panics
///
/// When the cell is mutably borrowed, as [`RefCell::borrow`] does: the
/// writer has no other way to report it, and anything it wrote instead
/// would not be the value.
impl<T: SerRon + ?Sized> SerRon for RefCell<T> {
    #[inline]
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        self.borrow().ser_ron(d, s);
    }
}

impl<T: DeRon> DeRon for RefCell<T> {
    #[inline]
    fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
        T::de_ron(s, i).map(RefCell::new)
    }
}

/// Writes the value under the lock. A poisoned lock still holds a whole
/// value (a thread panicked while holding it), and that value is written:
/// the writer cannot fail, where serde reports an error.
#[cfg(feature = "std")]
impl<T: SerRon + ?Sized> SerRon for Mutex<T> {
    #[inline]
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        self.lock()
            .unwrap_or_else(PoisonError::into_inner)
            .ser_ron(d, s);
    }
}

#[cfg(feature = "std")]
impl<T: DeRon> DeRon for Mutex<T> {
    #[inline]
    fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
        T::de_ron(s, i).map(Mutex::new)
    }
}

/// As [`Mutex`]: the value under a read lock, also when poisoned.
#[cfg(feature = "std")]
impl<T: SerRon + ?Sized> SerRon for RwLock<T> {
    #[inline]
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        self.read()
            .unwrap_or_else(PoisonError::into_inner)
            .ser_ron(d, s);
    }
}

#[cfg(feature = "std")]
impl<T: DeRon> DeRon for RwLock<T> {
    #[inline]
    fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
        T::de_ron(s, i).map(RwLock::new)
    }
}

impl<T: SerRon> SerRon for Range<T> {
    #[inline]
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        ser_pair(s, d, RANGE, &self.start, &self.end);
    }
}

impl<T: DeRon> DeRon for Range<T> {
    #[inline]
    fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
        let (start, end) = de_pair::<T, T>(s, i, RANGE)?;
        Ok(start..end)
    }
}

/// The two ends; an exhausted iterator reads back as the plain range.
impl<T: SerRon> SerRon for RangeInclusive<T> {
    #[inline]
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        ser_pair(s, d, RANGE, self.start(), self.end());
    }
}

impl<T: DeRon> DeRon for RangeInclusive<T> {
    #[inline]
    fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
        let (start, end) = de_pair::<T, T>(s, i, RANGE)?;
        Ok(start..=end)
    }
}

impl<T: SerRon> SerRon for Bound<T> {
    #[inline]
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        match self {
            Bound::Unbounded => s.out.push_str("Unbounded"),
            Bound::Included(v) => ser_variant(s, d, "Included", v),
            Bound::Excluded(v) => ser_variant(s, d, "Excluded", v),
        }
    }
}

impl<T: DeRon> DeRon for Bound<T> {
    #[inline]
    fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
        let v = match variant_head(s, i, &["Unbounded", "Included", "Excluded"], 1)? {
            0 => return Ok(Bound::Unbounded),
            1 => Bound::Included(T::de_ron(s, i)?),
            _ => Bound::Excluded(T::de_ron(s, i)?),
        };
        variant_close(s, i)?;
        Ok(v)
    }
}

impl<T: SerRon, E: SerRon> SerRon for Result<T, E> {
    #[inline]
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        match self {
            Ok(v) => ser_variant(s, d, "Ok", v),
            Err(e) => ser_variant(s, d, "Err", e),
        }
    }
}

impl<T: DeRon, E: DeRon> DeRon for Result<T, E> {
    #[inline]
    fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
        let v = match variant_head(s, i, &["Ok", "Err"], 0)? {
            0 => Ok(T::de_ron(s, i)?),
            _ => Err(E::de_ron(s, i)?),
        };
        variant_close(s, i)?;
        Ok(v)
    }
}

/// The elements in the heap's own order, as its iterator gives them.
impl<T: SerRon> SerRon for BinaryHeap<T> {
    #[inline]
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        s.seq(d, self.iter());
    }
}

impl<T: DeRon + Ord> DeRon for BinaryHeap<T> {
    #[inline]
    fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
        Vec::<T>::de_ron(s, i).map(BinaryHeap::from)
    }
}
