//! `SerRon` and `DeRon` for the standard types.

use super::de::{err_at, expect, expected};
use super::number::{push_f64, push_uint};
use super::{DeRon, DeRonErr, DeRonState, SerRon, SerRonState};
use crate::prelude::*;
use crate::text::escape::{push_ron_control, push_ron_str, ron_escape};
use crate::text::write::{push_debug_f32, push_u128};
use alloc::borrow::Cow;
use alloc::collections::{BTreeMap, BTreeSet, LinkedList, VecDeque};
use alloc::rc::Rc;
use alloc::sync::Arc;
#[cfg(feature = "std")]
use core::hash::{BuildHasher, Hash};
use core::str::Chars;
#[cfg(feature = "std")]
use std::collections::{HashMap, HashSet};

macro_rules! ser_unsigned {
    ($($t:ty),*) => {$(
        impl SerRon for $t {
            fn ser_ron(&self, _d: usize, s: &mut SerRonState) {
                push_uint(&mut s.out, *self as u64);
            }
        }
    )*};
}
ser_unsigned!(u8, u16, u32, u64, usize);

macro_rules! ser_signed {
    ($($t:ty),*) => {$(
        impl SerRon for $t {
            fn ser_ron(&self, _d: usize, s: &mut SerRonState) {
                let v = *self as i64;
                if v < 0 {
                    s.out.push('-');
                }
                push_uint(&mut s.out, v.unsigned_abs());
            }
        }
    )*};
}
ser_signed!(i8, i16, i32, i64, isize);

impl SerRon for u128 {
    fn ser_ron(&self, _d: usize, s: &mut SerRonState) {
        push_u128(&mut s.out, false, *self);
    }
}

impl SerRon for i128 {
    fn ser_ron(&self, _d: usize, s: &mut SerRonState) {
        push_u128(&mut s.out, *self < 0, self.unsigned_abs());
    }
}

// Rust's `{:?}` form: the shortest text that reads back to the same value,
// always with a fraction or an exponent (`1.0`, `1e300`), or `NaN`, `inf`,
// `-inf`, all of which both readers take.
impl SerRon for f64 {
    fn ser_ron(&self, _d: usize, s: &mut SerRonState) {
        push_f64(&mut s.out, *self);
    }
}

impl SerRon for f32 {
    fn ser_ron(&self, _d: usize, s: &mut SerRonState) {
        push_debug_f32(&mut s.out, *self);
    }
}

impl SerRon for bool {
    fn ser_ron(&self, _d: usize, s: &mut SerRonState) {
        s.out.push_str(if *self { "true" } else { "false" });
    }
}

/// Appends `v` quoted, with escapes. A short text of plain ASCII, the most
/// common, goes a byte at a time, each checked as it is pushed: cheaper
/// than a copy of unknown length. At a byte that is not plain the text is
/// cut back and written by [`push_short_escaped`]; a long text goes by
/// runs to the general writer.
#[inline]
fn push_quoted(out: &mut String, v: &str) {
    let b = v.as_bytes();
    if b.len() <= 16 {
        let len = out.len();
        out.reserve(b.len() + 2);
        out.push('"');
        for &c in b {
            if !(0x20..0x7f).contains(&c) || c == b'"' || c == b'\\' {
                out.truncate(len);
                return push_short_escaped(out, v);
            }
            out.push(char::from(c));
        }
        out.push('"');
    } else if b.len() <= 32 {
        push_short_escaped(out, v);
    } else {
        push_ron_str(out, v);
    }
}

/// The escape of each byte inside double quotes: 0 for none (bytes from
/// 0x80 too: they are copied as they are), the letter after the backslash
/// for a short one, 1 for the `\u{..}` form.
const ESCAPES: [u8; 256] = {
    let mut t = [0u8; 256];
    let mut c = 0;
    while c < 256 {
        t[c] = match c as u8 {
            b'\\' => b'\\',
            b'"' => b'"',
            b'\n' => b'n',
            b'\r' => b'r',
            b'\t' => b't',
            0 => b'0',
            0..=0x1f | 0x7f => 1,
            _ => 0,
        };
        c += 1;
    }
    t
};

/// Appends `v` quoted, with escapes, for a short text with some or a
/// medium one: a table look-up a byte, and each run between escapes in
/// one copy, of fixed length when it is short.
#[inline(never)]
fn push_short_escaped(out: &mut String, v: &str) {
    let b = v.as_bytes();
    out.reserve(b.len() + 2);
    out.push('"');
    let mut start = 0;
    for (p, &c) in b.iter().enumerate() {
        let e = ESCAPES[usize::from(c)];
        if e == 0 {
            continue;
        }
        push_run(out, v, start, p);
        if e == 1 {
            push_ron_control(out, c);
        } else {
            out.push('\\');
            out.push(char::from(e));
        }
        start = p + 1;
    }
    push_run(out, v, start, b.len());
    out.push('"');
}

/// Appends `v[a..b]`, a run that starts and ends at char boundaries. Up to
/// eight bytes with eight in `v` from `a` on: one copy of eight cut back,
/// cheaper than a copy of a length known only now.
#[inline(always)]
fn push_run(out: &mut String, v: &str, a: usize, b: usize) {
    if a == b {
        return;
    }
    if b - a <= 8 {
        if let Some(t) = v.get(a..a + 8) {
            let len = out.len();
            out.push_str(t);
            out.truncate(len + b - a);
            return;
        }
    }
    out.push_str(v.get(a..b).unwrap_or_default());
}

impl SerRon for str {
    fn ser_ron(&self, _d: usize, s: &mut SerRonState) {
        push_quoted(&mut s.out, self);
    }
}

impl SerRon for String {
    fn ser_ron(&self, _d: usize, s: &mut SerRonState) {
        push_quoted(&mut s.out, self);
    }
}

impl SerRon for char {
    fn ser_ron(&self, _d: usize, s: &mut SerRonState) {
        s.out.push('\'');
        match u8::try_from(*self)
            .ok()
            .and_then(|c| ron_escape(c, b'\'').map(|e| (c, e)))
        {
            Some((c, "")) => push_ron_control(&mut s.out, c),
            Some((_, e)) => s.out.push_str(e),
            None => s.out.push(*self),
        }
        s.out.push('\'');
    }
}

impl<T: SerRon> SerRon for Option<T> {
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        match self {
            Some(v) => {
                s.out.push_str("Some(");
                v.ser_ron(d, s);
                s.out.push(')');
            }
            None => s.out.push_str("None"),
        }
    }
}

impl<T: SerRon + ?Sized> SerRon for &T {
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        (**self).ser_ron(d, s);
    }
}

impl<T: SerRon + ?Sized> SerRon for &mut T {
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        (**self).ser_ron(d, s);
    }
}

macro_rules! ser_wrapper {
    ($($w:ident),*) => {$(
        impl<T: SerRon + ?Sized> SerRon for $w<T> {
            fn ser_ron(&self, d: usize, s: &mut SerRonState) {
                (**self).ser_ron(d, s);
            }
        }
    )*};
}
ser_wrapper!(Box, Rc, Arc);

impl<T: SerRon + ToOwned + ?Sized> SerRon for Cow<'_, T> {
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        (**self).ser_ron(d, s);
    }
}

impl<T: ?Sized> SerRon for core::marker::PhantomData<T> {
    fn ser_ron(&self, _d: usize, s: &mut SerRonState) {
        s.out.push_str("()");
    }
}

impl SerRon for () {
    fn ser_ron(&self, _d: usize, s: &mut SerRonState) {
        s.out.push_str("()");
    }
}

impl<T: SerRon> SerRon for [T] {
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        s.seq(d, self.iter());
    }
}

impl<T: SerRon> SerRon for Vec<T> {
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        s.seq(d, self.iter());
    }
}

impl<T: SerRon> SerRon for VecDeque<T> {
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        s.seq(d, self.iter());
    }
}

impl<T: SerRon> SerRon for LinkedList<T> {
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        s.seq(d, self.iter());
    }
}

#[cfg(feature = "std")]
impl<T: SerRon, H> SerRon for HashSet<T, H> {
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        s.seq(d, self.iter());
    }
}

impl<T: SerRon> SerRon for BTreeSet<T> {
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        s.seq(d, self.iter());
    }
}

#[cfg(feature = "std")]
impl<K: SerRon, V: SerRon, H> SerRon for HashMap<K, V, H> {
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        s.map(d, self.iter());
    }
}

impl<K: SerRon, V: SerRon> SerRon for BTreeMap<K, V> {
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        s.map(d, self.iter());
    }
}

// Fixed-size arrays are tuples in RON (as the `ron` crate writes them).
impl<T: SerRon, const N: usize> SerRon for [T; N] {
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        s.out.push('(');
        for (n, x) in self.iter().enumerate() {
            if n > 0 {
                s.out.push_str(", ");
            }
            x.ser_ron(d, s);
        }
        s.out.push(')');
    }
}

/// Element `n` of a tuple, after the separator before it: a call per
/// element in the sixteen arities, compiled once per element type.
#[inline]
fn ser_elem<T: SerRon>(x: &T, n: usize, d: usize, s: &mut SerRonState) {
    if n > 0 {
        s.out.push_str(", ");
    }
    x.ser_ron(d, s);
}

macro_rules! ser_tuple {
    ($($n:tt $t:ident),+) => {
        impl<$($t: SerRon),+> SerRon for ($($t,)+) {
            fn ser_ron(&self, d: usize, s: &mut SerRonState) {
                s.out.push('(');
                $(ser_elem(&self.$n, $n, d, s);)+
                s.out.push(')');
            }
        }
    };
}
ser_tuple!(0 A);
ser_tuple!(0 A, 1 B);
ser_tuple!(0 A, 1 B, 2 C);
ser_tuple!(0 A, 1 B, 2 C, 3 D);
ser_tuple!(0 A, 1 B, 2 C, 3 D, 4 E);
ser_tuple!(0 A, 1 B, 2 C, 3 D, 4 E, 5 F);
ser_tuple!(0 A, 1 B, 2 C, 3 D, 4 E, 5 F, 6 G);
ser_tuple!(0 A, 1 B, 2 C, 3 D, 4 E, 5 F, 6 G, 7 H);
ser_tuple!(0 A, 1 B, 2 C, 3 D, 4 E, 5 F, 6 G, 7 H, 8 I);
ser_tuple!(0 A, 1 B, 2 C, 3 D, 4 E, 5 F, 6 G, 7 H, 8 I, 9 J);
ser_tuple!(0 A, 1 B, 2 C, 3 D, 4 E, 5 F, 6 G, 7 H, 8 I, 9 J, 10 K);
ser_tuple!(0 A, 1 B, 2 C, 3 D, 4 E, 5 F, 6 G, 7 H, 8 I, 9 J, 10 K, 11 L);
ser_tuple!(0 A, 1 B, 2 C, 3 D, 4 E, 5 F, 6 G, 7 H, 8 I, 9 J, 10 K, 11 L, 12 M);
ser_tuple!(0 A, 1 B, 2 C, 3 D, 4 E, 5 F, 6 G, 7 H, 8 I, 9 J, 10 K, 11 L, 12 M, 13 N);
ser_tuple!(0 A, 1 B, 2 C, 3 D, 4 E, 5 F, 6 G, 7 H, 8 I, 9 J, 10 K, 11 L, 12 M, 13 N, 14 O);
ser_tuple!(0 A, 1 B, 2 C, 3 D, 4 E, 5 F, 6 G, 7 H, 8 I, 9 J, 10 K, 11 L, 12 M, 13 N, 14 O, 15 P);

fn range_err(name: &str, rem: usize) -> DeRonErr {
    err_at(format!("number out of range for {name}"), rem)
}

macro_rules! de_unsigned {
    ($($t:ty),*) => {$(
        impl DeRon for $t {
            fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
                let (neg, mag, rem) = s.read_int_as(i, false, core::mem::size_of::<$t>() >= 4)?;
                match mag {
                    Some(0) => Ok(0),
                    Some(m) if !neg => <$t>::try_from(m).map_err(|_| range_err(stringify!($t), rem)),
                    _ => Err(range_err(stringify!($t), rem)),
                }
            }
        }
    )*};
}
de_unsigned!(u8, u16, u32, u64, u128, usize);

macro_rules! de_signed {
    ($($t:ty),*) => {$(
        impl DeRon for $t {
            fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
                let (neg, mag, rem) = s.read_int_as(i, true, core::mem::size_of::<$t>() >= 4)?;
                let v = match mag {
                    Some(m) if !neg => <$t>::try_from(m).ok(),
                    // -m fits when m is at most MAX + 1; i128 wraps only at
                    // m = 2^127, where the wrapped value is the right one.
                    Some(m) if m <= <$t>::MAX as u128 + 1 => Some((m as i128).wrapping_neg() as $t),
                    _ => None,
                };
                v.ok_or_else(|| range_err(stringify!($t), rem))
            }
        }
    )*};
}
de_signed!(i8, i16, i32, i64, i128, isize);

impl DeRon for f64 {
    fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
        s.read_float::<f64>(i)
    }
}

impl DeRon for f32 {
    fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
        s.read_float::<f32>(i)
    }
}

impl DeRon for bool {
    fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
        s.read_bool(i)
    }
}

impl DeRon for char {
    fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
        s.read_char(i)
    }
}

impl DeRon for String {
    fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
        s.read_string(i)
    }
}

impl<T: DeRon> DeRon for Option<T> {
    fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
        // One call of the value's reader and few results held: this frame
        // stays on the stack for every level of a recursive type.
        match s.option_head(i) {
            Ok(Some(false)) => Ok(None),
            Ok(head) => {
                let v = T::de_ron(s, i);
                // A bare value is an option that holds it (`implicit_some`);
                // after `Some(` the parenthesis closes.
                s.some_close(i, head.is_some(), v)
            }
            Err(e) => Err(e),
        }
    }

    fn de_ron_missing(_: &DeRonState, _: &str) -> Result<Self, DeRonErr> {
        Ok(None)
    }
}

macro_rules! de_wrapper {
    ($($w:ident),*) => {$(
        impl<T: DeRon> DeRon for $w<T> {
            fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
                T::de_ron(s, i).map($w::new)
            }
        }

        impl DeRon for $w<str> {
            fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
                String::de_ron(s, i).map($w::from)
            }
        }

        impl<T: DeRon> DeRon for $w<[T]> {
            fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
                Vec::<T>::de_ron(s, i).map($w::from)
            }
        }
    )*};
}
de_wrapper!(Box, Rc, Arc);

impl<T: ToOwned + ?Sized> DeRon for Cow<'_, T>
where
    T::Owned: DeRon,
{
    fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
        T::Owned::de_ron(s, i).map(Cow::Owned)
    }
}

// Read as a unit struct: `()` or a bare name.
impl<T: ?Sized> DeRon for core::marker::PhantomData<T> {
    fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
        s.paren_open(i)?;
        s.paren_close(i)?;
        Ok(core::marker::PhantomData)
    }
}

impl DeRon for () {
    fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
        s.open(i, b'(')?;
        s.close(i, b')')
    }
}

impl DeRonState {
    /// Ends `Some(v)` (or a bare `v` when not `wrapped`) around the value
    /// read, `v`.
    fn some_close<T>(
        &mut self,
        i: &mut Chars,
        wrapped: bool,
        v: Result<T, DeRonErr>,
    ) -> Result<Option<T>, DeRonErr> {
        let v = v?;
        if wrapped {
            self.close_wrapped(i)?;
        }
        Ok(Some(v))
    }
}

/// Reads `[a, b, ...]`, handing each element to `push`.
fn de_seq<T: DeRon>(
    s: &mut DeRonState,
    i: &mut Chars,
    mut push: impl FnMut(T),
) -> Result<(), DeRonErr> {
    s.open(i, b'[')?;
    // One call between elements and no `?` on them: fewer results held in
    // a frame that stays on the stack for every level of a recursive type.
    let mut after = false;
    while s.next_element(i, b']', after)? {
        match T::de_ron(s, i) {
            Ok(v) => push(v),
            Err(e) => return Err(e),
        }
        after = true;
    }
    Ok(())
}

/// Reads `{k: v, ...}`, handing each pair to `insert`.
fn de_map<K: DeRon, V: DeRon>(
    s: &mut DeRonState,
    i: &mut Chars,
    mut insert: impl FnMut(K, V),
) -> Result<(), DeRonErr> {
    s.open(i, b'{')?;
    while s.more(i, b'}')? {
        let k = K::de_ron(s, i)?;
        expect(i, b':')?;
        let v = V::de_ron(s, i)?;
        insert(k, v);
        s.sep(i, b'}')?;
    }
    Ok(())
}

impl<T: DeRon> DeRon for Vec<T> {
    fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
        let mut v = Vec::new();
        de_seq(s, i, |x| v.push(x))?;
        Ok(v)
    }
}

impl<T: DeRon> DeRon for VecDeque<T> {
    fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
        let mut v = VecDeque::new();
        de_seq(s, i, |x| v.push_back(x))?;
        Ok(v)
    }
}

impl<T: DeRon> DeRon for LinkedList<T> {
    fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
        let mut v = LinkedList::new();
        de_seq(s, i, |x| v.push_back(x))?;
        Ok(v)
    }
}

#[cfg(feature = "std")]
impl<T: DeRon + Eq + Hash, H: BuildHasher + Default> DeRon for HashSet<T, H> {
    fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
        let mut v = HashSet::with_hasher(H::default());
        de_seq(s, i, |x| {
            v.insert(x);
        })?;
        Ok(v)
    }
}

impl<T: DeRon + Ord> DeRon for BTreeSet<T> {
    fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
        let mut v = BTreeSet::new();
        de_seq(s, i, |x| {
            v.insert(x);
        })?;
        Ok(v)
    }
}

#[cfg(feature = "std")]
impl<K: DeRon + Eq + Hash, V: DeRon, H: BuildHasher + Default> DeRon for HashMap<K, V, H> {
    fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
        let mut m = HashMap::with_hasher(H::default());
        de_map(s, i, |k, v| {
            m.insert(k, v);
        })?;
        Ok(m)
    }
}

impl<K: DeRon + Ord, V: DeRon> DeRon for BTreeMap<K, V> {
    fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
        let mut m = BTreeMap::new();
        de_map(s, i, |k, v| {
            m.insert(k, v);
        })?;
        Ok(m)
    }
}

// Read as written, `(a, b, c)`, and also as a sequence `[a, b, c]`.
impl<T: DeRon, const N: usize> DeRon for [T; N] {
    fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
        super::de::skip_ws(i)?;
        let close = if i.as_str().starts_with('[') {
            b']'
        } else {
            b')'
        };
        s.open(i, if close == b']' { b'[' } else { b'(' })?;
        let mut v = Vec::with_capacity(N);
        for _ in 0..N {
            v.push(T::de_ron(s, i)?);
            s.sep(i, close)?;
        }
        s.close(i, close)?;
        v.try_into().map_err(|_| expected(i, "an array"))
    }
}

/// The elements of a tuple, each with the separator after it, read as
/// nested pairs: each arity's reader then has one exit on error, not one
/// per element dropping those read before it.
trait Elems: Sized {
    fn de_elems(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr>;
}

impl Elems for () {
    #[inline]
    fn de_elems(_: &mut DeRonState, _: &mut Chars) -> Result<Self, DeRonErr> {
        Ok(())
    }
}

impl<H: DeRon, T: Elems> Elems for (H, T) {
    #[inline]
    fn de_elems(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
        let head = H::de_ron(s, i)?;
        s.sep(i, b')')?;
        Ok((head, T::de_elems(s, i)?))
    }
}

macro_rules! de_tuple {
    ($($t:ident),+) => {
        impl<$($t: DeRon),+> DeRon for ($($t,)+) {
            #[allow(non_snake_case)]
            fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
                s.open(i, b'(')?;
                let nested!($($t),+) = <nested!($($t),+) as Elems>::de_elems(s, i)?;
                s.close(i, b')')?;
                Ok(($($t,)+))
            }
        }
    };
}
de_tuple!(A);
de_tuple!(A, B);
de_tuple!(A, B, C);
de_tuple!(A, B, C, D);
de_tuple!(A, B, C, D, E);
de_tuple!(A, B, C, D, E, F);
de_tuple!(A, B, C, D, E, F, G);
de_tuple!(A, B, C, D, E, F, G, H);
de_tuple!(A, B, C, D, E, F, G, H, I);
de_tuple!(A, B, C, D, E, F, G, H, I, J);
de_tuple!(A, B, C, D, E, F, G, H, I, J, K);
de_tuple!(A, B, C, D, E, F, G, H, I, J, K, L);
de_tuple!(A, B, C, D, E, F, G, H, I, J, K, L, M);
de_tuple!(A, B, C, D, E, F, G, H, I, J, K, L, M, N);
de_tuple!(A, B, C, D, E, F, G, H, I, J, K, L, M, N, O);
de_tuple!(A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P);
