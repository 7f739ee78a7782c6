//! `SerJson` and `DeJson` for the standard types.

use crate::prelude::*;
use alloc::borrow::{Cow, ToOwned};
use alloc::collections::{BTreeMap, BTreeSet, LinkedList, VecDeque};
use alloc::rc::Rc;
use alloc::sync::Arc;
#[cfg(feature = "std")]
use core::hash::{BuildHasher, Hash};
use core::str::Chars;
#[cfg(feature = "std")]
use std::collections::{HashMap, HashSet};

use super::ser::{float_run, write_str};
use super::{DeJson, DeJsonErr, DeJsonState, DeJsonTok, SerJson, SerJsonState};
use crate::text::write::{
    push_i64, push_i64_bytes, push_json_f32, push_json_f64, push_u128, push_u64, push_u64_bytes,
    u128_text, Buf, Floats,
};

/// The current token as an unsigned integer, without consuming it.
/// A member's value as a reader found it straight after the colon, or,
/// where it found none, read through the token as any member's is.
#[inline(always)]
fn or_token<T: DeJson>(
    s: &mut DeJsonState,
    i: &mut Chars,
    fast: Option<T>,
) -> Result<T, DeJsonErr> {
    match fast {
        Some(v) => Ok(v),
        None => {
            s.next_colon(i)?;
            T::de_json(s, i)
        }
    }
}

fn tok_u128(s: &DeJsonState, ty: &str) -> Result<u128, DeJsonErr> {
    match s.tok {
        DeJsonTok::U64(v) => Ok(u128::from(v)),
        DeJsonTok::I64(_) => Err(s.err_range(ty)),
        DeJsonTok::BigInt => s.numbuf.parse().map_err(|_| s.err_range(ty)),
        _ => Err(s.err_token(ty)),
    }
}

/// The current token as a signed integer, without consuming it.
pub(super) fn tok_i128(s: &DeJsonState, ty: &str) -> Result<i128, DeJsonErr> {
    match s.tok {
        DeJsonTok::U64(v) => Ok(i128::from(v)),
        DeJsonTok::I64(v) => Ok(i128::from(v)),
        DeJsonTok::BigInt => s.numbuf.parse().map_err(|_| s.err_range(ty)),
        _ => Err(s.err_token(ty)),
    }
}

/// `ser_json_run` for the types whose values are floats or rows of them:
/// a sequence of them is written as one run, by `$run` (`float_run`).
macro_rules! float_run_method {
    ($run:ident) => {
        #[inline]
        fn ser_json_run<'a, Rest>(
            first: &'a Self,
            rest: &mut Rest,
            s: &mut SerJsonState,
        ) -> Option<&'a Self>
        where
            Rest: Iterator<Item = &'a Self>,
        {
            $run(first, rest, s)
        }
    };
}

macro_rules! unsigned {
    ($($t:ident)*) => {$(
        impl SerJson for $t {
            // Not inlined: the digit writer, inlined into every integer
            // field of every derived writer, was a fifth of what a user's
            // crate of derived types cost to compile in release, for a few
            // percent of writing speed.
            fn ser_json(&self, _d: usize, s: &mut SerJsonState) {
                push_u64(&mut s.out, *self as u64);
            }
            fn ser_json_bytes(&self, buf: &mut Vec<u8>) -> bool {
                push_u64_bytes(buf, *self as u64);
                true
            }
        }

        impl DeJson for $t {
            fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
                let v = match s.tok {
                    // The common case, without widening to 128 bits.
                    DeJsonTok::U64(v) => $t::try_from(v).map_err(|_| s.err_range(stringify!($t)))?,
                    _ => {
                        let v = tok_u128(s, stringify!($t))?;
                        $t::try_from(v).map_err(|_| s.err_range(stringify!($t)))?
                    }
                };
                s.next_tok(i)?;
                Ok(v)
            }

            fn de_json_member(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
                // Plain digits in range straight from the text; anything
                // else through the token, with its errors.
                let fast = s.colon_u64(i, $t::MAX as u64)?.map(|v| v as $t);
                or_token(s, i, fast)
            }
        }
    )*};
}
unsigned!(u8 u16 u32 u64 usize);

macro_rules! signed {
    ($($t:ident)*) => {$(
        impl SerJson for $t {
            // Not inlined, as the unsigned writers above.
            fn ser_json(&self, _d: usize, s: &mut SerJsonState) {
                push_i64(&mut s.out, *self as i64);
            }
            fn ser_json_bytes(&self, buf: &mut Vec<u8>) -> bool {
                push_i64_bytes(buf, *self as i64);
                true
            }
        }

        impl DeJson for $t {
            fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
                let v = tok_i128(s, stringify!($t))?;
                let v = $t::try_from(v).map_err(|_| s.err_range(stringify!($t)))?;
                s.next_tok(i)?;
                Ok(v)
            }

            fn de_json_member(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
                // As the unsigned readers above.
                let fast = s.colon_i64(i, $t::MIN as i64, $t::MAX as i64)?.map(|v| v as $t);
                or_token(s, i, fast)
            }
        }
    )*};
}
signed!(i8 i16 i32 i64 isize);

impl SerJson for u128 {
    fn ser_json(&self, _d: usize, s: &mut SerJsonState) {
        push_u128(&mut s.out, false, *self);
    }
    fn ser_json_bytes(&self, buf: &mut Vec<u8>) -> bool {
        let mut b = Buf::new();
        u128_text(&mut b, false, *self);
        b.extend(buf);
        true
    }
}

impl DeJson for u128 {
    fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        let v = tok_u128(s, "u128")?;
        s.next_tok(i)?;
        Ok(v)
    }
}

impl SerJson for i128 {
    fn ser_json(&self, _d: usize, s: &mut SerJsonState) {
        push_u128(&mut s.out, *self < 0, self.unsigned_abs());
    }
    fn ser_json_bytes(&self, buf: &mut Vec<u8>) -> bool {
        let mut b = Buf::new();
        u128_text(&mut b, *self < 0, self.unsigned_abs());
        b.extend(buf);
        true
    }
}

impl DeJson for i128 {
    fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        let v = tok_i128(s, "i128")?;
        s.next_tok(i)?;
        Ok(v)
    }
}

impl SerJson for f64 {
    fn ser_json(&self, _d: usize, s: &mut SerJsonState) {
        s.write_bytes(|buf| push_json_f64(buf, *self));
    }
    #[inline(always)]
    fn ser_json_bytes(&self, buf: &mut Vec<u8>) -> bool {
        push_json_f64(buf, *self);
        true
    }
    #[inline(always)]
    fn ser_json_floats(&self) -> Option<Floats> {
        Some(Floats::f64(*self))
    }
    float_run_method!(float_run);
}

impl DeJson for f64 {
    fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        // Floats first, the common case, tested on their own: a `match`
        // here jumps through a table.
        if s.tok == DeJsonTok::Float {
            let v = s.float::<f64>()?;
            s.next_tok(i)?;
            return Ok(v);
        }
        let v = match s.tok {
            // Integer-to-float conversions round to nearest, like parsing.
            DeJsonTok::U64(v) => v as f64,
            DeJsonTok::I64(v) => v as f64,
            DeJsonTok::BigInt => match s.numbuf.parse::<f64>() {
                Ok(v) if v.is_finite() => v,
                _ => return Err(s.err_range("f64")),
            },
            _ => return Err(s.err_token("f64")),
        };
        s.next_tok(i)?;
        Ok(v)
    }
}

impl SerJson for f32 {
    fn ser_json(&self, _d: usize, s: &mut SerJsonState) {
        s.write_bytes(|buf| push_json_f32(buf, *self));
    }
    #[inline(always)]
    fn ser_json_bytes(&self, buf: &mut Vec<u8>) -> bool {
        push_json_f32(buf, *self);
        true
    }
    #[inline(always)]
    fn ser_json_floats(&self) -> Option<Floats> {
        Some(Floats::f32(*self))
    }
    float_run_method!(float_run);
}

impl DeJson for f32 {
    fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        // Floats first, as for f64; parsed from the text, not through f64,
        // to avoid double rounding.
        if s.tok == DeJsonTok::Float {
            let v = s.float::<f32>()?;
            s.next_tok(i)?;
            return Ok(v);
        }
        let v = match s.tok {
            DeJsonTok::U64(v) => v as f32,
            DeJsonTok::I64(v) => v as f32,
            DeJsonTok::BigInt => match s.numbuf.parse::<f32>() {
                Ok(v) if v.is_finite() => v,
                _ => return Err(s.err_range("f32")),
            },
            _ => return Err(s.err_token("f32")),
        };
        s.next_tok(i)?;
        Ok(v)
    }
}

impl SerJson for bool {
    fn ser_json(&self, _d: usize, s: &mut SerJsonState) {
        s.out.push_str(if *self { "true" } else { "false" });
    }
    fn ser_json_bytes(&self, buf: &mut Vec<u8>) -> bool {
        buf.extend_from_slice(if *self { b"true" } else { b"false" });
        true
    }
}

impl DeJson for bool {
    fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        match s.tok {
            DeJsonTok::Bool(v) => {
                s.next_tok(i)?;
                Ok(v)
            }
            _ => Err(s.err_token("a boolean")),
        }
    }

    fn de_json_member(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        let fast = s.colon_bool(i)?;
        or_token(s, i, fast)
    }
}

impl SerJson for char {
    fn ser_json(&self, _d: usize, s: &mut SerJsonState) {
        write_str(&mut s.out, self.encode_utf8(&mut [0; 4]));
    }
}

/// The only character of `text`, if it has exactly one.
fn one_char(text: &str) -> Option<char> {
    let mut chars = text.chars();
    match (chars.next(), chars.next()) {
        (Some(c), None) => Some(c),
        _ => None,
    }
}

impl DeJson for char {
    fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        if s.tok != DeJsonTok::Str {
            return Err(s.err_token("a one-character string"));
        }
        let c = one_char(&s.strbuf).ok_or_else(|| s.err_msg("expected a one-character string"))?;
        s.next_tok(i)?;
        Ok(c)
    }
}

impl SerJson for str {
    fn ser_json(&self, _d: usize, s: &mut SerJsonState) {
        write_str(&mut s.out, self);
    }
}

impl SerJson for String {
    fn ser_json(&self, _d: usize, s: &mut SerJsonState) {
        write_str(&mut s.out, self);
    }
}

impl DeJson for String {
    fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        if s.tok != DeJsonTok::Str {
            return Err(s.err_token("a string"));
        }
        // A copy, so the buffer keeps its capacity for the keys that follow.
        let v = s.strbuf.clone();
        s.next_tok(i)?;
        Ok(v)
    }

    #[inline]
    fn de_json_member(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        let fast = s.colon_string(i)?;
        or_token(s, i, fast)
    }
}

impl<T: SerJson + ?Sized> SerJson for &T {
    fn ser_json(&self, d: usize, s: &mut SerJsonState) {
        (**self).ser_json(d, s);
    }
    fn ser_json_bytes(&self, buf: &mut Vec<u8>) -> bool {
        (**self).ser_json_bytes(buf)
    }
    #[inline(always)]
    fn ser_json_floats(&self) -> Option<Floats> {
        (**self).ser_json_floats()
    }
}

impl<T: SerJson + ?Sized> SerJson for &mut T {
    fn ser_json(&self, d: usize, s: &mut SerJsonState) {
        (**self).ser_json(d, s);
    }
}

impl<T: SerJson> SerJson for Option<T> {
    fn ser_json(&self, d: usize, s: &mut SerJsonState) {
        match self {
            Some(v) => v.ser_json(d, s),
            None => s.out.push_str("null"),
        }
    }
    fn ser_json_bytes(&self, buf: &mut Vec<u8>) -> bool {
        match self {
            Some(v) => v.ser_json_bytes(buf),
            None => {
                buf.extend_from_slice(b"null");
                true
            }
        }
    }
}

impl<T: DeJson> DeJson for Option<T> {
    fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        if s.tok == DeJsonTok::Null {
            s.next_tok(i)?;
            return Ok(None);
        }
        T::de_json(s, i).map(Some)
    }

    #[inline]
    fn de_json_member(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        // Anything but `null` right after the colon is the value's own
        // reader's to take.
        match s.null_member(i)? {
            Some(true) => Ok(None),
            Some(false) => T::de_json_member(s, i).map(Some),
            None => {
                s.next_colon(i)?;
                Self::de_json(s, i)
            }
        }
    }

    fn de_json_missing(_: &DeJsonState, _: &str) -> Result<Self, DeJsonErr> {
        Ok(None)
    }

    fn de_json_claims(key: &str) -> bool {
        T::de_json_claims(key)
    }
}

impl SerJson for () {
    fn ser_json(&self, _d: usize, s: &mut SerJsonState) {
        s.out.push_str("null");
    }
}

impl DeJson for () {
    fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        if s.tok != DeJsonTok::Null {
            return Err(s.err_token("`null`"));
        }
        s.next_tok(i)
    }

    fn de_json_member(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        if s.null_member(i)? != Some(true) {
            s.next_colon(i)?;
            Self::de_json(s, i)?;
        }
        Ok(())
    }
}

impl<T: ?Sized> SerJson for core::marker::PhantomData<T> {
    fn ser_json(&self, _d: usize, s: &mut SerJsonState) {
        s.out.push_str("null");
    }
}

impl<T: ?Sized> DeJson for core::marker::PhantomData<T> {
    fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        <()>::de_json(s, i).map(|()| core::marker::PhantomData)
    }
}

macro_rules! pointer {
    ($($p:ident)*) => {$(
        impl<T: SerJson + ?Sized> SerJson for $p<T> {
            fn ser_json(&self, d: usize, s: &mut SerJsonState) {
                (**self).ser_json(d, s);
            }
            fn ser_json_bytes(&self, buf: &mut Vec<u8>) -> bool {
                (**self).ser_json_bytes(buf)
            }
        }

        impl<T: DeJson> DeJson for $p<T> {
            fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
                T::de_json(s, i).map($p::new)
            }
        }

        impl DeJson for $p<str> {
            fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
                String::de_json(s, i).map($p::from)
            }
        }

        impl<T: DeJson> DeJson for $p<[T]> {
            fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
                Vec::<T>::de_json(s, i).map($p::from)
            }
        }
    )*};
}
pointer!(Box Rc Arc);

impl<T: SerJson + ToOwned + ?Sized> SerJson for Cow<'_, T> {
    fn ser_json(&self, d: usize, s: &mut SerJsonState) {
        (**self).ser_json(d, s);
    }
}

impl<T: ToOwned + ?Sized> DeJson for Cow<'_, T>
where
    T::Owned: DeJson,
{
    fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        T::Owned::de_json(s, i).map(Cow::Owned)
    }
}

/// Reads `[`, elements passed to `each` one by one, and `]`. Instantiated
/// for every element type in every user's crate: it keeps to calls and
/// matches, without a fallible callback whose error paths would be
/// compiled there too.
fn read_seq<T: DeJson>(
    s: &mut DeJsonState,
    i: &mut Chars,
    mut each: impl FnMut(T),
) -> Result<(), DeJsonErr> {
    s.block_open(i)?;
    while !matches!(s.tok, DeJsonTok::BlockClose) {
        each(T::de_json(s, i)?);
        s.eat_comma_block(i)?;
    }
    s.block_close(i)
}

/// [`SerJson::ser_json_bytes`] for a sequence: all its elements, or nothing.
fn seq_bytes<'a, T, I>(buf: &mut Vec<u8>, items: I) -> bool
where
    T: SerJson + 'a,
    I: IntoIterator<Item = &'a T>,
{
    let start = buf.len();
    buf.push(b'[');
    for (k, item) in items.into_iter().enumerate() {
        if k > 0 {
            buf.push(b',');
        }
        if !item.ser_json_bytes(buf) {
            buf.truncate(start);
            return false;
        }
    }
    buf.push(b']');
    true
}

// Sequences of any length write their elements through `seq`, which hands
// its buffer over in pieces; only fixed-size arrays go into it whole.
impl<T: SerJson> SerJson for [T] {
    fn ser_json(&self, d: usize, s: &mut SerJsonState) {
        s.seq(d, self);
    }
}

impl<T: SerJson, const N: usize> SerJson for [T; N] {
    fn ser_json(&self, d: usize, s: &mut SerJsonState) {
        s.seq(d, self);
    }
    fn ser_json_bytes(&self, buf: &mut Vec<u8>) -> bool {
        seq_bytes(buf, self)
    }
    #[inline(always)]
    fn ser_json_floats(&self) -> Option<Floats> {
        let mut parts = [None; Floats::MAX];
        let mut i = 0;
        while i < N.min(Floats::MAX) {
            parts[i] = self[i].ser_json_floats();
            i += 1;
        }
        parts.get(..N).and_then(Floats::row)
    }
    float_run_method!(float_run);
}

impl<T: DeJson, const N: usize> DeJson for [T; N] {
    fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        let mut v = Vec::with_capacity(N);
        s.block_open(i)?;
        while s.tok != DeJsonTok::BlockClose {
            if v.len() == N {
                return Err(s.err_msg(&format!("expected an array of length {N}")));
            }
            v.push(T::de_json(s, i)?);
            s.eat_comma_block(i)?;
        }
        let len = v.len();
        let short = |s: &DeJsonState| {
            s.err_msg(&format!(
                "expected an array of length {N}, found length {len}"
            ))
        };
        if len != N {
            return Err(short(s));
        }
        s.block_close(i)?;
        v.try_into().map_err(|_| short(s))
    }
}

macro_rules! sequence {
    ($($c:ident, $add:ident;)*) => {$(
        impl<T: SerJson> SerJson for $c<T> {
            fn ser_json(&self, d: usize, s: &mut SerJsonState) {
                s.seq(d, self);
            }
        }

        impl<T: DeJson> DeJson for $c<T> {
            fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
                let mut out = $c::new();
                read_seq(s, i, |x| out.$add(x))?;
                Ok(out)
            }
        }
    )*};
}
sequence! {
    Vec, push;
    VecDeque, push_back;
    LinkedList, push_back;
}

#[cfg(feature = "std")]
impl<T: SerJson, S> SerJson for HashSet<T, S> {
    fn ser_json(&self, d: usize, s: &mut SerJsonState) {
        s.seq(d, self);
    }
}

#[cfg(feature = "std")]
impl<T: DeJson + Eq + Hash, S: BuildHasher + Default> DeJson for HashSet<T, S> {
    fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        let mut out = HashSet::default();
        read_seq(s, i, |x| {
            out.insert(x);
        })?;
        Ok(out)
    }
}

impl<T: SerJson> SerJson for BTreeSet<T> {
    fn ser_json(&self, d: usize, s: &mut SerJsonState) {
        s.seq(d, self);
    }
}

impl<T: DeJson + Ord> DeJson for BTreeSet<T> {
    fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        let mut out = BTreeSet::new();
        read_seq(s, i, |x| {
            out.insert(x);
        })?;
        Ok(out)
    }
}

// What each element of a tuple takes, in generic functions of the element
// type alone: the sixteen arities then expand to a call per element, which
// compiles faster here and once per element type in the user's crate.

/// Element `n` of a tuple at depth `d`, after its comma and newline.
#[inline]
fn ser_elem<T: SerJson>(x: &T, n: usize, d: usize, s: &mut SerJsonState) {
    if n > 0 {
        s.out.push(',');
    }
    if s.is_pretty() {
        s.newline(d + 1);
    }
    x.ser_json(d + 1, s);
}

/// Element `n` of a tuple as bytes, after its comma; false as
/// [`SerJson::ser_json_bytes`] answers it.
#[inline]
fn elem_bytes<T: SerJson>(x: &T, n: usize, buf: &mut Vec<u8>) -> bool {
    if n > 0 {
        buf.push(b',');
    }
    x.ser_json_bytes(buf)
}

/// The elements of a tuple, each with the comma or `]` after it, read as
/// nested pairs: each arity's reader then has one exit on error, not one
/// per element dropping those read before it, which made the sixteen
/// arities the costliest code here to compile.
trait Elems: Sized {
    /// No elements: the tail of the last one.
    const NONE: bool = false;
    fn de_elems(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr>;
}

impl Elems for () {
    const NONE: bool = true;
    #[inline]
    fn de_elems(_: &mut DeJsonState, _: &mut Chars) -> Result<Self, DeJsonErr> {
        Ok(())
    }
}

impl<H: DeJson, T: Elems> Elems for (H, T) {
    #[inline]
    fn de_elems(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        let head = H::de_json(s, i)?;
        // After the last element, its comma (which is an error there) and
        // the `]` in one call.
        if T::NONE {
            s.eat_comma_block_close(i)?;
        } else {
            s.eat_comma_block(i)?;
        }
        Ok((head, T::de_elems(s, i)?))
    }
}

macro_rules! tuple {
    ([$($run:ident)?] $($n:tt $t:ident),+) => {
        impl<$($t: SerJson),+> SerJson for ($($t,)+) {
            fn ser_json(&self, d: usize, s: &mut SerJsonState) {
                s.out.push('[');
                $(ser_elem(&self.$n, $n, d, s);)+
                if s.is_pretty() {
                    s.newline(d);
                }
                s.out.push(']');
            }
            #[inline(always)]
            fn ser_json_floats(&self) -> Option<Floats> {
                Floats::row(&[$(self.$n.ser_json_floats()),+])
            }
            // Only the arities a run of floats takes compile one.
            $(float_run_method!($run);)?
            #[inline]
            fn ser_json_bytes(&self, buf: &mut Vec<u8>) -> bool {
                let start = buf.len();
                buf.push(b'[');
                let done = $(elem_bytes(&self.$n, $n, buf) &&)+ true;
                if done {
                    buf.push(b']');
                } else {
                    buf.truncate(start);
                }
                done
            }
        }

        impl<$($t: DeJson),+> DeJson for ($($t,)+) {
            #[allow(non_snake_case)]
            fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
                s.block_open(i)?;
                // The last element reads the `]`.
                let nested!($($t),+) = <nested!($($t),+) as Elems>::de_elems(s, i)?;
                Ok(($($t,)+))
            }
        }
    };
}
tuple!([float_run] 0 A);
tuple!([float_run] 0 A, 1 B);
tuple!([float_run] 0 A, 1 B, 2 C);
tuple!([float_run] 0 A, 1 B, 2 C, 3 D);
tuple!([] 0 A, 1 B, 2 C, 3 D, 4 E);
tuple!([] 0 A, 1 B, 2 C, 3 D, 4 E, 5 F);
tuple!([] 0 A, 1 B, 2 C, 3 D, 4 E, 5 F, 6 G);
tuple!([] 0 A, 1 B, 2 C, 3 D, 4 E, 5 F, 6 G, 7 H);
tuple!([] 0 A, 1 B, 2 C, 3 D, 4 E, 5 F, 6 G, 7 H, 8 I);
tuple!([] 0 A, 1 B, 2 C, 3 D, 4 E, 5 F, 6 G, 7 H, 8 I, 9 J);
tuple!([] 0 A, 1 B, 2 C, 3 D, 4 E, 5 F, 6 G, 7 H, 8 I, 9 J, 10 K);
tuple!([] 0 A, 1 B, 2 C, 3 D, 4 E, 5 F, 6 G, 7 H, 8 I, 9 J, 10 K, 11 L);
tuple!([] 0 A, 1 B, 2 C, 3 D, 4 E, 5 F, 6 G, 7 H, 8 I, 9 J, 10 K, 11 L, 12 M);
tuple!([] 0 A, 1 B, 2 C, 3 D, 4 E, 5 F, 6 G, 7 H, 8 I, 9 J, 10 K, 11 L, 12 M, 13 N);
tuple!([] 0 A, 1 B, 2 C, 3 D, 4 E, 5 F, 6 G, 7 H, 8 I, 9 J, 10 K, 11 L, 12 M, 13 N, 14 O);
tuple!([] 0 A, 1 B, 2 C, 3 D, 4 E, 5 F, 6 G, 7 H, 8 I, 9 J, 10 K, 11 L, 12 M, 13 N, 14 O, 15 P);

/// A type that can key a JSON object when written: it is written as a JSON
/// string, as serde_json writes keys.
///
/// Implemented for `String`, the integers, `char` and `bool`, and derived by
/// `#[derive(SerJson)]` for enums whose variants are all units (keyed by the
/// variant's name) and for one-field tuple structs around a key type, so
/// that maps keyed by them are written as objects:
///
/// ```
/// use std::collections::BTreeMap;
/// use tarnwick::{DeJson, SerJson};
///
/// #[derive(SerJson, DeJson, Debug, PartialEq, Eq, PartialOrd, Ord)]
/// enum Kind {
///     Fruit,
///     Nut,
/// }
///
/// #[derive(SerJson, DeJson, Debug, PartialEq, Eq, PartialOrd, Ord)]
/// struct Sku(u32);
///
/// let stock = BTreeMap::from([(Kind::Nut, 3), (Kind::Fruit, 2)]);
/// assert_eq!(stock.serialize_json(), r#"{"Fruit":2,"Nut":3}"#);
/// assert_eq!(BTreeMap::<Kind, u8>::deserialize_json(r#"{"Nut":3,"Fruit":2}"#).unwrap(), stock);
/// let prices = BTreeMap::from([(Sku(7), 1.5)]);
/// assert_eq!(prices.serialize_json(), r#"{"7":1.5}"#);
/// ```
pub trait SerJsonKey {
    /// Appends the key as a quoted JSON string.
    fn ser_key(&self, out: &mut String);
}

/// A type that can be read from the key of a JSON object: the counterpart
/// of [`SerJsonKey`], derived by `#[derive(DeJson)]` where that one is.
///
/// By hand, for a key read in a form of its own:
///
/// ```
/// use std::collections::BTreeMap;
/// use tarnwick::json::DeJsonKey;
/// use tarnwick::{DeJson, DeJsonErr, DeJsonState};
///
/// #[derive(PartialEq, Eq, PartialOrd, Ord, Debug)]
/// struct Tag(String);
///
/// impl DeJsonKey for Tag {
///     fn de_key(s: &DeJsonState) -> Result<Self, DeJsonErr> {
///         Ok(Tag(s.strbuf.to_lowercase()))
///     }
/// }
///
/// let m = BTreeMap::<Tag, u8>::deserialize_json(r#"{"NEW": 1}"#).unwrap();
/// assert_eq!(m.into_keys().next(), Some(Tag("new".into())));
/// ```
pub trait DeJsonKey: Sized {
    /// Reads the key from the text of the string token in `s.strbuf`.
    fn de_key(s: &DeJsonState) -> Result<Self, DeJsonErr>;
}

impl SerJsonKey for String {
    fn ser_key(&self, out: &mut String) {
        write_str(out, self);
    }
}

impl DeJsonKey for String {
    fn de_key(s: &DeJsonState) -> Result<Self, DeJsonErr> {
        Ok(s.strbuf.clone())
    }
}

impl SerJsonKey for char {
    fn ser_key(&self, out: &mut String) {
        write_str(out, self.encode_utf8(&mut [0; 4]));
    }
}

impl DeJsonKey for char {
    fn de_key(s: &DeJsonState) -> Result<Self, DeJsonErr> {
        one_char(&s.strbuf).ok_or_else(|| s.err_msg("expected a one-character key"))
    }
}

impl SerJsonKey for bool {
    fn ser_key(&self, out: &mut String) {
        out.push_str(if *self { "\"true\"" } else { "\"false\"" });
    }
}

impl DeJsonKey for bool {
    fn de_key(s: &DeJsonState) -> Result<Self, DeJsonErr> {
        match s.strbuf.as_str() {
            "true" => Ok(true),
            "false" => Ok(false),
            _ => Err(s.err_msg("expected `true` or `false` as key")),
        }
    }
}

/// The value of `text` when it is a JSON integer of plain digits that fits
/// in a `u64`.
fn plain_u64(text: &str) -> Option<u64> {
    let b = text.as_bytes();
    if b.is_empty() || b.len() > 19 || (b[0] == b'0' && b.len() > 1) {
        return None;
    }
    b.iter().try_fold(0u64, |v, &c| {
        c.is_ascii_digit().then(|| v * 10 + u64::from(c - b'0'))
    })
}

/// Reads a key holding an integer: the JSON number grammar, nothing else.
fn int_key<T: DeJson>(s: &DeJsonState, ty: &str) -> Result<T, DeJsonErr> {
    let mut inner = DeJsonState::default();
    let mut i = s.strbuf.chars();
    let bad = || s.err_msg(&format!("expected an integer key for {ty}"));
    if s.strbuf.trim().len() != s.strbuf.len() {
        return Err(bad());
    }
    inner.next_tok(&mut i).map_err(|_| bad())?;
    if !matches!(
        inner.tok,
        DeJsonTok::U64(_) | DeJsonTok::I64(_) | DeJsonTok::BigInt
    ) {
        return Err(bad());
    }
    let v = T::de_json(&mut inner, &mut i).map_err(|e| s.err_msg(e.message()))?;
    inner.eof().map_err(|_| bad())?;
    Ok(v)
}

macro_rules! int_key {
    ($($t:ident)*) => {$(
        impl SerJsonKey for $t {
            fn ser_key(&self, out: &mut String) {
                out.push('"');
                let mut s = SerJsonState::new();
                s.out = core::mem::take(out);
                self.ser_json(0, &mut s);
                *out = s.out;
                out.push('"');
            }
        }
        impl DeJsonKey for $t {
            fn de_key(s: &DeJsonState) -> Result<Self, DeJsonErr> {
                // Plain digits, the common case, without a nested reader.
                if let Some(v) = plain_u64(&s.strbuf).and_then(|v| $t::try_from(v).ok()) {
                    return Ok(v);
                }
                int_key(s, stringify!($t))
            }
        }
    )*};
}
int_key!(u8 u16 u32 u64 u128 usize i8 i16 i32 i64 i128 isize);

fn ser_map<'a, K: SerJsonKey + 'a, V: SerJson + 'a>(
    s: &mut SerJsonState,
    d: usize,
    entries: impl Iterator<Item = (&'a K, &'a V)>,
) {
    s.out.push('{');
    let mut first = true;
    for (k, v) in entries {
        if !first {
            s.out.push(',');
        }
        first = false;
        if s.is_pretty() {
            s.newline(d + 1);
        }
        k.ser_key(&mut s.out);
        s.out.push_str(if s.is_pretty() { ": " } else { ":" });
        v.ser_json(d + 1, s);
    }
    if s.is_pretty() && !first {
        s.newline(d);
    }
    s.out.push('}');
}

fn de_map<K: DeJsonKey, V: DeJson>(
    s: &mut DeJsonState,
    i: &mut Chars,
    mut insert: impl FnMut(K, V),
) -> Result<(), DeJsonErr> {
    s.curly_open(i)?;
    while s.next_str().is_some() {
        let k = K::de_key(s)?;
        s.next_colon(i)?;
        let v = V::de_json(s, i)?;
        insert(k, v);
        s.eat_comma_curly(i)?;
    }
    s.curly_close(i)
}

#[cfg(feature = "std")]
impl<K: SerJsonKey, V: SerJson, S> SerJson for HashMap<K, V, S> {
    fn ser_json(&self, d: usize, s: &mut SerJsonState) {
        ser_map(s, d, self.iter());
    }
}

#[cfg(feature = "std")]
impl<K: DeJsonKey + Eq + Hash, V: DeJson, S: BuildHasher + Default> DeJson for HashMap<K, V, S> {
    fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        let mut out = HashMap::default();
        de_map(s, i, |k, v| {
            out.insert(k, v);
        })?;
        Ok(out)
    }
}

impl<K: SerJsonKey, V: SerJson> SerJson for BTreeMap<K, V> {
    fn ser_json(&self, d: usize, s: &mut SerJsonState) {
        ser_map(s, d, self.iter());
    }
}

impl<K: DeJsonKey + Ord, V: DeJson> DeJson for BTreeMap<K, V> {
    fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        let mut out = BTreeMap::new();
        de_map(s, i, |k, v| {
            out.insert(k, v);
        })?;
        Ok(out)
    }
}
