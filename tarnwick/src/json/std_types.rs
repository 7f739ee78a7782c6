//! `SerJson` and `DeJson` for the standard types beyond the basic ones, in
//! the shapes serde_json gives them: non-zero integers and wrappers as the
//! value they hold, `Duration` as `{"secs":..,"nanos":..}`, `SystemTime` as
//! `{"secs_since_epoch":..,"nanos_since_epoch":..}`, addresses as their
//! display strings, ranges as `{"start":..,"end":..}`, `Bound`, `Result` and
//! `OsString` as externally tagged enums (`{"Ok":1}`, `"Unbounded"`).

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

#[cfg(feature = "std")]
use super::impls::tok_i128;
use super::ser::write_str;
use super::{DeJson, DeJsonErr, DeJsonState, DeJsonTok, SerJson, SerJsonState};
#[cfg(feature = "std")]
use crate::binary::std_types::{epoch_parts, from_epoch, TIME_RANGE};
use crate::binary::std_types::{nanos_message, position, saturate, zero_message, NANOS_PER_SEC};

/// Reads a `T` and makes it the non-zero `N`: one generic body for the
/// twelve types, which compiles faster than twelve spelled-out ones.
#[inline]
fn de_nonzero<T: DeJson, N: TryFrom<T>>(
    s: &mut DeJsonState,
    i: &mut Chars,
    name: &str,
) -> Result<N, DeJsonErr> {
    // JSON writes zero one way only, so it is refused before it is read.
    if s.tok == DeJsonTok::U64(0) {
        return Err(zero_err(s, name));
    }
    let v = T::de_json(s, i)?;
    N::try_from(v).map_err(|_| zero_err(s, name))
}

macro_rules! nonzero {
    ($($nz:ident($t:ty))*) => {$(
        impl SerJson for $nz {
            #[inline]
            fn ser_json(&self, d: usize, s: &mut SerJsonState) {
                self.get().ser_json(d, s);
            }
            #[inline]
            fn ser_json_bytes(&self, buf: &mut Vec<u8>) -> bool {
                self.get().ser_json_bytes(buf)
            }
        }

        impl DeJson for $nz {
            #[inline]
            fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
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

#[cold]
fn zero_err(s: &DeJsonState, ty: &str) -> DeJsonErr {
    s.err_msg(&zero_message(ty))
}

/// Writes the object `{"a":x,"b":y}` of the two members `names`.
fn ser_pair<A: SerJson + ?Sized, B: SerJson + ?Sized>(
    s: &mut SerJsonState,
    d: usize,
    names: [&str; 2],
    a: &A,
    b: &B,
) {
    s.st_pre();
    s.field(d + 1, names[0]);
    a.ser_json(d + 1, s);
    s.conl();
    s.field(d + 1, names[1]);
    b.ser_json(d + 1, s);
    s.st_post(d);
}

/// Reads an object with the two members `names` in any order; other
/// members are passed over, as derived readers pass them.
fn de_pair<A: DeJson, B: DeJson>(
    s: &mut DeJsonState,
    i: &mut Chars,
    names: [&str; 2],
) -> Result<(A, B), DeJsonErr> {
    let mut a = None;
    let mut b = None;
    de_members(s, i, names, &mut |k, s, i| {
        if k == 0 {
            a = Some(A::de_json(s, i)?);
        } else {
            b = Some(B::de_json(s, i)?);
        }
        Ok(())
    })?;
    let a = match a {
        Some(a) => a,
        None => A::de_json_missing(s, names[0])?,
    };
    let b = match b {
        Some(b) => b,
        None => B::de_json_missing(s, names[1])?,
    };
    Ok((a, b))
}

/// The walk over the object for [`de_pair`], compiled once: `value` reads
/// the value of the member `names[k]`.
fn de_members(
    s: &mut DeJsonState,
    i: &mut Chars,
    names: [&str; 2],
    value: &mut dyn FnMut(usize, &mut DeJsonState, &mut Chars) -> Result<(), DeJsonErr>,
) -> Result<(), DeJsonErr> {
    s.curly_open(i)?;
    while s.next_str().is_some() {
        let k = position(&names, &s.strbuf);
        s.next_colon(i)?;
        match k {
            Some(k) => value(k, s, i)?,
            None => s.whole_field(i)?,
        }
        s.eat_comma_curly(i)?;
    }
    s.curly_close(i)
}

/// The nanoseconds of a `Duration` or `SystemTime`: below one second.
struct Nanos(u32);

impl DeJson for Nanos {
    #[inline]
    fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        if let DeJsonTok::U64(n) = s.tok {
            if n >= u64::from(NANOS_PER_SEC) {
                let shown = u32::try_from(n).unwrap_or(u32::MAX);
                return Err(s.err_msg(&nanos_message(shown)));
            }
        }
        u32::de_json(s, i).map(Nanos)
    }
}

/// The seconds of a `SystemTime`, checked against what it holds.
#[cfg(feature = "std")]
struct EpochSecs(i64);

#[cfg(feature = "std")]
impl DeJson for EpochSecs {
    #[inline]
    fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        let v = tok_i128(s, "i64")?;
        match i64::try_from(v) {
            Ok(v) if from_epoch(v, 0).is_some() => step(s, i).map(|()| EpochSecs(v)),
            _ => Err(s.err_msg(TIME_RANGE)),
        }
    }
}

const DURATION: [&str; 2] = ["secs", "nanos"];
#[cfg(feature = "std")]
const SYSTEM_TIME: [&str; 2] = ["secs_since_epoch", "nanos_since_epoch"];
const RANGE: [&str; 2] = ["start", "end"];

impl SerJson for Duration {
    #[inline]
    fn ser_json(&self, d: usize, s: &mut SerJsonState) {
        ser_pair(s, d, DURATION, &self.as_secs(), &self.subsec_nanos());
    }
}

impl DeJson for Duration {
    #[inline]
    fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        let (secs, Nanos(nanos)) = de_pair::<u64, Nanos>(s, i, DURATION)?;
        Ok(Duration::new(secs, nanos))
    }
}

/// A time before the epoch has negative seconds (and the nanoseconds after
/// them), which this reader takes back and serde's refuses, as serde's
/// writer refuses such a time.
#[cfg(feature = "std")]
impl SerJson for SystemTime {
    #[inline]
    fn ser_json(&self, d: usize, s: &mut SerJsonState) {
        let (secs, nanos) = epoch_parts(self);
        ser_pair(s, d, SYSTEM_TIME, &secs, &nanos);
    }
}

#[cfg(feature = "std")]
impl DeJson for SystemTime {
    #[inline]
    fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        let (EpochSecs(secs), Nanos(nanos)) = de_pair(s, i, SYSTEM_TIME)?;
        // Fails only for a time within a second of the largest one.
        from_epoch(secs, nanos).ok_or_else(|| s.err_msg(TIME_RANGE))
    }
}

/// Appends `v`'s display text as a JSON string; addresses need no escapes.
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
    s: &mut DeJsonState,
    i: &mut Chars,
) -> Result<T, DeJsonErr> {
    if s.tok != DeJsonTok::Str {
        return Err(s.err_token("a string"));
    }
    match s.strbuf.parse::<T>() {
        Ok(v) => step(s, i).map(|()| v),
        Err(e) => Err(parse_err(s, e)),
    }
}

/// Moves past the current token: [`DeJsonState::next_tok`] inlined once
/// here instead of into every reader above.
#[inline(never)]
fn step(s: &mut DeJsonState, i: &mut Chars) -> Result<(), DeJsonErr> {
    s.next_tok(i)
}

#[cold]
#[cfg(feature = "std")]
fn parse_err(s: &DeJsonState, e: AddrParseError) -> DeJsonErr {
    s.err_msg(&e.to_string())
}

#[cfg(feature = "std")]
macro_rules! displayed {
    ($($t:ty)*) => {$(
        impl SerJson for $t {
            #[inline]
            fn ser_json(&self, _d: usize, s: &mut SerJsonState) {
                ser_display(&mut s.out, self);
            }
        }

        impl DeJson for $t {
            #[inline]
            fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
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
impl SerJson for Path {
    #[inline]
    fn ser_json(&self, _d: usize, s: &mut SerJsonState) {
        write_str(&mut s.out, &self.to_string_lossy());
    }
}

/// As [`Path`]: a path that is not UTF-8 is written lossily.
#[cfg(feature = "std")]
impl SerJson for PathBuf {
    #[inline]
    fn ser_json(&self, d: usize, s: &mut SerJsonState) {
        self.as_path().ser_json(d, s);
    }
}

#[cfg(feature = "std")]
impl DeJson for PathBuf {
    #[inline]
    fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        String::de_json(s, i).map(PathBuf::from)
    }
}

/// Reads the start of a value of an externally tagged enum whose variants
/// are `names`, of which those whose bit is set in `units` hold no value:
/// the name as a string for those, else `{`, the name and `:`, whose value
/// the caller reads before calling [`DeJsonState::curly_close`]. Returns
/// the variant's position in `names`.
fn variant_head(
    s: &mut DeJsonState,
    i: &mut Chars,
    names: &[&str],
    units: u32,
) -> Result<usize, DeJsonErr> {
    let object = match s.tok {
        DeJsonTok::Str => false,
        DeJsonTok::CurlyOpen => {
            s.curly_open(i)?;
            if s.tok != DeJsonTok::Str {
                return Err(s.err_token("a variant name"));
            }
            true
        }
        _ => return Err(s.err_token("a string or `{`")),
    };
    let Some(k) = position(names, &s.strbuf) else {
        return Err(s.err_msg(&format!("unknown variant `{}`", s.strbuf)));
    };
    let holds = units >> k & 1 == 0;
    if holds != object {
        let msg = if holds {
            format!(
                "expected `{{` before variant `{}`, which holds a value",
                s.strbuf
            )
        } else {
            format!(
                "variant `{}` holds no value, expected it as a string",
                s.strbuf
            )
        };
        return Err(s.err_msg(&msg));
    }
    if object {
        s.next_colon(i)?;
    } else {
        s.next_tok(i)?;
    }
    Ok(k)
}

#[cfg(unix)]
#[cfg(feature = "std")]
impl SerJson for std::ffi::OsStr {
    #[inline]
    fn ser_json(&self, d: usize, s: &mut SerJsonState) {
        use std::os::unix::ffi::OsStrExt;
        s.variant_open(d, "Unix");
        s.seq(d + 1, self.as_bytes());
        s.variant_close(d);
    }
}

#[cfg(unix)]
#[cfg(feature = "std")]
impl SerJson for std::ffi::OsString {
    #[inline]
    fn ser_json(&self, d: usize, s: &mut SerJsonState) {
        self.as_os_str().ser_json(d, s);
    }
}

// serde's form: `{"Unix":[bytes]}` or `{"Windows":[wide units]}`, of which
// Unix takes the first only, as serde does.
#[cfg(unix)]
#[cfg(feature = "std")]
impl DeJson for std::ffi::OsString {
    #[inline]
    fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        use std::os::unix::ffi::OsStringExt;
        match variant_head(s, i, &["Unix", "Windows"], 0)? {
            0 => {
                let v = Vec::<u8>::de_json(s, i)?;
                s.curly_close(i)?;
                Ok(std::ffi::OsString::from_vec(v))
            }
            _ => Err(s.err_msg(crate::binary::std_types::WINDOWS_ON_UNIX)),
        }
    }
}

// Wrappers that serde_json writes as the value they hold.
macro_rules! wrappers {
    ($($w:ident)*) => {$(
        impl<T: SerJson> SerJson for $w<T> {
            #[inline]
            fn ser_json(&self, d: usize, s: &mut SerJsonState) {
                self.0.ser_json(d, s);
            }
            #[inline]
            fn ser_json_bytes(&self, buf: &mut Vec<u8>) -> bool {
                self.0.ser_json_bytes(buf)
            }
        }

        impl<T: DeJson> DeJson for $w<T> {
            #[inline]
            fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
                T::de_json(s, i).map($w)
            }
        }
    )*};
}

wrappers!(Wrapping Reverse);

impl<T: SerJson> SerJson for Saturating<T> {
    #[inline]
    fn ser_json(&self, d: usize, s: &mut SerJsonState) {
        self.0.ser_json(d, s);
    }
    #[inline]
    fn ser_json_bytes(&self, buf: &mut Vec<u8>) -> bool {
        self.0.ser_json_bytes(buf)
    }
}

/// The current integer token as a sign and magnitude (`None`: beyond 128
/// bits), for [`Saturating`] to clamp; any other token is an error.
fn tok_sign_mag(s: &DeJsonState, ty: &str) -> Result<(bool, Option<u128>), DeJsonErr> {
    match s.tok {
        DeJsonTok::U64(v) => Ok((false, Some(u128::from(v)))),
        DeJsonTok::I64(v) => Ok((v < 0, Some(u128::from(v.unsigned_abs())))),
        DeJsonTok::BigInt => {
            let text = s.numbuf.as_str();
            let digits = text.strip_prefix('-');
            Ok((digits.is_some(), digits.unwrap_or(text).parse().ok()))
        }
        _ => Err(s.err_token(ty)),
    }
}

macro_rules! saturating {
    ($($t:ident)*) => {$(
        /// A number out of the range of the integer reads as the nearest
        /// bound, as serde reads it.
        impl DeJson for Saturating<$t> {
            fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
                let (neg, mag) = tok_sign_mag(s, stringify!($t))?;
                step(s, i)?;
                Ok(Saturating(saturate(neg, mag, $t::MIN, $t::MAX)))
            }
        }
    )*};
}
saturating!(u8 u16 u32 u64 u128 usize i8 i16 i32 i64 i128 isize);

impl<T: SerJson + Copy> SerJson for Cell<T> {
    #[inline]
    fn ser_json(&self, d: usize, s: &mut SerJsonState) {
        self.get().ser_json(d, s);
    }
    #[inline]
    fn ser_json_bytes(&self, buf: &mut Vec<u8>) -> bool {
        self.get().ser_json_bytes(buf)
    }
}

impl<T: DeJson> DeJson for Cell<T> {
    #[inline]
    fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        T::de_json(s, i).map(Cell::new)
    }
}

/// # Panics
///
/// When the cell is mutably borrowed, as [`RefCell::borrow`] does: the
/// writer has no other way to report it, and anything it wrote instead
/// would not be the value.
impl<T: SerJson + ?Sized> SerJson for RefCell<T> {
    #[inline]
    fn ser_json(&self, d: usize, s: &mut SerJsonState) {
        self.borrow().ser_json(d, s);
    }
}

impl<T: DeJson> DeJson for RefCell<T> {
    #[inline]
    fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        T::de_json(s, i).map(RefCell::new)
    }
}

/// Writes the value under the lock. A poisoned lock still holds a whole
/// value (a thread panicked while holding it), and that value is written:
/// the writer cannot fail, where serde reports an error.
#[cfg(feature = "std")]
impl<T: SerJson + ?Sized> SerJson for Mutex<T> {
    #[inline]
    fn ser_json(&self, d: usize, s: &mut SerJsonState) {
        self.lock()
            .unwrap_or_else(PoisonError::into_inner)
            .ser_json(d, s);
    }
}

#[cfg(feature = "std")]
impl<T: DeJson> DeJson for Mutex<T> {
    #[inline]
    fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        T::de_json(s, i).map(Mutex::new)
    }
}

/// As [`Mutex`]: the value under a read lock, also when poisoned.
#[cfg(feature = "std")]
impl<T: SerJson + ?Sized> SerJson for RwLock<T> {
    #[inline]
    fn ser_json(&self, d: usize, s: &mut SerJsonState) {
        self.read()
            .unwrap_or_else(PoisonError::into_inner)
            .ser_json(d, s);
    }
}

#[cfg(feature = "std")]
impl<T: DeJson> DeJson for RwLock<T> {
    #[inline]
    fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        T::de_json(s, i).map(RwLock::new)
    }
}

impl<T: SerJson> SerJson for Range<T> {
    #[inline]
    fn ser_json(&self, d: usize, s: &mut SerJsonState) {
        ser_pair(s, d, RANGE, &self.start, &self.end);
    }
}

impl<T: DeJson> DeJson for Range<T> {
    #[inline]
    fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        let (start, end) = de_pair::<T, T>(s, i, RANGE)?;
        Ok(start..end)
    }
}

/// The two ends; an exhausted iterator reads back as the plain range.
impl<T: SerJson> SerJson for RangeInclusive<T> {
    #[inline]
    fn ser_json(&self, d: usize, s: &mut SerJsonState) {
        ser_pair(s, d, RANGE, self.start(), self.end());
    }
}

impl<T: DeJson> DeJson for RangeInclusive<T> {
    #[inline]
    fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        let (start, end) = de_pair::<T, T>(s, i, RANGE)?;
        Ok(start..=end)
    }
}

impl<T: SerJson> SerJson for Bound<T> {
    #[inline]
    fn ser_json(&self, d: usize, s: &mut SerJsonState) {
        let (name, v) = match self {
            Bound::Unbounded => return write_str(&mut s.out, "Unbounded"),
            Bound::Included(v) => ("Included", v),
            Bound::Excluded(v) => ("Excluded", v),
        };
        s.variant_open(d, name);
        v.ser_json(d + 1, s);
        s.variant_close(d);
    }
}

impl<T: DeJson> DeJson for Bound<T> {
    #[inline]
    fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        let v = match variant_head(s, i, &["Unbounded", "Included", "Excluded"], 1)? {
            0 => return Ok(Bound::Unbounded),
            1 => Bound::Included(T::de_json(s, i)?),
            _ => Bound::Excluded(T::de_json(s, i)?),
        };
        s.curly_close(i)?;
        Ok(v)
    }
}

impl<T: SerJson, E: SerJson> SerJson for Result<T, E> {
    #[inline]
    fn ser_json(&self, d: usize, s: &mut SerJsonState) {
        match self {
            Ok(v) => {
                s.variant_open(d, "Ok");
                v.ser_json(d + 1, s);
            }
            Err(e) => {
                s.variant_open(d, "Err");
                e.ser_json(d + 1, s);
            }
        }
        s.variant_close(d);
    }
}

impl<T: DeJson, E: DeJson> DeJson for Result<T, E> {
    #[inline]
    fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        let v = match variant_head(s, i, &["Ok", "Err"], 0)? {
            0 => Ok(T::de_json(s, i)?),
            _ => Err(E::de_json(s, i)?),
        };
        s.curly_close(i)?;
        Ok(v)
    }
}

/// The elements in the heap's own order, as its iterator gives them.
impl<T: SerJson> SerJson for BinaryHeap<T> {
    #[inline]
    fn ser_json(&self, d: usize, s: &mut SerJsonState) {
        s.seq(d, self);
    }
}

impl<T: DeJson + Ord> DeJson for BinaryHeap<T> {
    #[inline]
    fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        Vec::<T>::de_json(s, i).map(BinaryHeap::from)
    }
}
