//! `SerBin` and `DeBin` for the standard library's types.

use crate::prelude::*;
use alloc::borrow::{Cow, ToOwned};
use alloc::collections::{BTreeMap, BTreeSet, LinkedList, VecDeque};
use alloc::rc::Rc;
use alloc::sync::Arc;
#[cfg(feature = "std")]
use core::hash::{BuildHasher, Hash};
use core::marker::PhantomData;
#[cfg(feature = "std")]
use std::collections::{HashMap, HashSet};

use super::de::{
    de_collect, enter_seq, number_arrays, option_tag, read_string, read_strings, short_numbers,
    take, take_slice, DepthGuard,
};
use super::ser::{ser_map, ser_seq};
use super::{DeBin, DeBinErr, SerBin};

macro_rules! numbers {
    ($($t:ty)*) => {$(
        impl SerBin for $t {
            #[inline]
            fn ser_bin(&self, s: &mut Vec<u8>) {
                s.extend_from_slice(&self.to_le_bytes());
            }

            #[inline]
            fn ser_bin_slice(items: &[Self], s: &mut Vec<u8>) {
                s.reserve(core::mem::size_of_val(items));
                for item in items {
                    s.extend_from_slice(&item.to_le_bytes());
                }
            }

            // The room for the run is made once, then filled without a
            // capacity check per number. Kept out of line: inlined into every
            // writer of such a vector, its loops made a user's release
            // compile of 40 such structs 10% costlier.
            #[inline(never)]
            fn ser_bin_array_slice<const M: usize>(items: &[[Self; M]], s: &mut Vec<u8>) {
                const N: usize = core::mem::size_of::<$t>();
                let start = s.len();
                s.resize(start + core::mem::size_of_val(items), 0);
                // Arrays of no element write nothing (and a chunk may not be empty).
                for (out, array) in s[start..].chunks_exact_mut((N * M).max(1)).zip(items) {
                    for (out, item) in out.chunks_exact_mut(N).zip(array) {
                        out.copy_from_slice(&item.to_le_bytes());
                    }
                }
            }
        }

        impl DeBin for $t {
            #[inline]
            fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
                Ok(<$t>::from_le_bytes(take(o, d)?))
            }

            // One bounds check for the whole run instead of one per element.
            #[inline]
            fn de_bin_vec(len: usize, o: &mut usize, d: &[u8]) -> Result<Vec<Self>, DeBinErr> {
                const N: usize = core::mem::size_of::<$t>();
                let start = *o;
                let end = len.checked_mul(N).and_then(|n| start.checked_add(n));
                let Some(bytes) = end.and_then(|end| d.get(start..end)) else {
                    let prefix = start.saturating_sub(8);
                    return Err(DeBinErr::length_too_large(prefix, d.len(), len as u64));
                };
                *o = start + bytes.len();
                // Reserved and extended rather than collected: the same loop
                // for long runs, without the collect's setup that outweighed
                // the few numbers of short ones.
                let mut v = Vec::with_capacity(len);
                v.extend(bytes.chunks_exact(N).map(|chunk| {
                    let mut array = [0u8; N];
                    array.copy_from_slice(chunk);
                    <$t>::from_le_bytes(array)
                }));
                Ok(v)
            }

            #[inline]
            fn de_bin_array<const M: usize>(o: &mut usize, d: &[u8]) -> Result<[Self; M], DeBinErr> {
                const N: usize = core::mem::size_of::<$t>();
                let start = *o;
                let end = M.checked_mul(N).and_then(|n| start.checked_add(n));
                let Some(bytes) = end.and_then(|end| d.get(start..end)) else {
                    return Err(short_numbers(start, N, d));
                };
                *o = start + bytes.len();
                Ok(core::array::from_fn(|n| {
                    let mut array = [0u8; N];
                    array.copy_from_slice(&bytes[n * N..n * N + N]);
                    <$t>::from_le_bytes(array)
                }))
            }

            #[inline]
            fn de_bin_array_vec<const M: usize>(
                len: usize,
                o: &mut usize,
                d: &[u8],
            ) -> Result<Vec<[Self; M]>, DeBinErr> {
                number_arrays::<Self, { core::mem::size_of::<$t>() }, M>(len, o, d, <$t>::from_le_bytes)
            }
        }
    )*};
}

numbers!(u16 u32 u64 u128 i8 i16 i32 i64 i128 f32 f64);

impl SerBin for u8 {
    #[inline]
    fn ser_bin(&self, s: &mut Vec<u8>) {
        s.push(*self);
    }

    #[inline]
    fn ser_bin_slice(items: &[Self], s: &mut Vec<u8>) {
        s.extend_from_slice(items);
    }
}

impl DeBin for u8 {
    #[inline]
    fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
        match d.get(*o) {
            Some(&b) => {
                *o += 1;
                Ok(b)
            }
            None => Err(DeBinErr::truncated(*o, 1, d.len())),
        }
    }

    #[inline]
    fn de_bin_vec(len: usize, o: &mut usize, d: &[u8]) -> Result<Vec<Self>, DeBinErr> {
        let prefix = o.saturating_sub(8);
        take_slice(o, d, len, prefix).map(<[u8]>::to_vec)
    }

    #[inline]
    fn de_bin_array<const M: usize>(o: &mut usize, d: &[u8]) -> Result<[Self; M], DeBinErr> {
        match o.checked_add(M).and_then(|end| d.get(*o..end)) {
            Some(bytes) => {
                *o += M;
                Ok(core::array::from_fn(|n| bytes[n]))
            }
            None => Err(short_numbers(*o, 1, d)),
        }
    }

    #[inline]
    fn de_bin_array_vec<const M: usize>(
        len: usize,
        o: &mut usize,
        d: &[u8],
    ) -> Result<Vec<[Self; M]>, DeBinErr> {
        number_arrays::<Self, 1, M>(len, o, d, |[b]| b)
    }
}

// usize and isize travel as 64 bits whatever the platform's width.
macro_rules! platform_width {
    ($($t:ident as $wire:ident),*) => {$(
        impl SerBin for $t {
            #[inline]
            fn ser_bin(&self, s: &mut Vec<u8>) {
                (*self as $wire).ser_bin(s);
            }
        }

        impl DeBin for $t {
            #[inline]
            fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
                let start = *o;
                let v = $wire::de_bin(o, d)?;
                $t::try_from(v)
                    .map_err(|_| DeBinErr::does_not_fit(start, d.len(), v.into(), stringify!($t)))
            }
        }
    )*};
}

platform_width!(usize as u64, isize as i64);

impl SerBin for bool {
    #[inline]
    fn ser_bin(&self, s: &mut Vec<u8>) {
        s.push(u8::from(*self));
    }
}

impl DeBin for bool {
    #[inline]
    fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
        let start = *o;
        match u8::de_bin(o, d)? {
            0 => Ok(false),
            1 => Ok(true),
            b => Err(DeBinErr::invalid_bool(start, d.len(), b)),
        }
    }
}

// A char is its UTF-8 bytes, without a length: the first byte tells how many.
impl SerBin for char {
    #[inline]
    fn ser_bin(&self, s: &mut Vec<u8>) {
        let mut buf = [0u8; 4];
        s.extend_from_slice(self.encode_utf8(&mut buf).as_bytes());
    }
}

impl DeBin for char {
    #[inline]
    fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
        let start = *o;
        let first = u8::de_bin(o, d)?;
        let width = match first {
            0x00..=0x7f => return Ok(char::from(first)),
            0xc2..=0xdf => 2,
            0xe0..=0xef => 3,
            0xf0..=0xf4 => 4,
            _ => return Err(DeBinErr::invalid_char(start, 1, d.len())),
        };
        let bytes = match d.get(start..start + width) {
            Some(bytes) => bytes,
            None => return Err(DeBinErr::truncated(start, width, d.len())),
        };
        match core::str::from_utf8(bytes)
            .ok()
            .and_then(|s| s.chars().next())
        {
            Some(c) => {
                *o = start + width;
                Ok(c)
            }
            None => Err(DeBinErr::invalid_char(start, width, d.len())),
        }
    }
}

impl SerBin for str {
    #[inline]
    fn ser_bin(&self, s: &mut Vec<u8>) {
        (self.len() as u64).ser_bin(s);
        s.extend_from_slice(self.as_bytes());
    }
}

impl SerBin for String {
    #[inline]
    fn ser_bin(&self, s: &mut Vec<u8>) {
        self.as_str().ser_bin(s);
    }
}

impl DeBin for String {
    #[inline]
    fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
        read_string(o, d)
    }

    fn de_bin_vec(len: usize, o: &mut usize, d: &[u8]) -> Result<Vec<Self>, DeBinErr> {
        read_strings(len, o, d)
    }
}

impl SerBin for () {
    #[inline]
    fn ser_bin(&self, _s: &mut Vec<u8>) {}
}

impl DeBin for () {
    #[inline]
    fn de_bin(_o: &mut usize, _d: &[u8]) -> Result<Self, DeBinErr> {
        Ok(())
    }
}

impl<T: ?Sized> SerBin for PhantomData<T> {
    #[inline]
    fn ser_bin(&self, _s: &mut Vec<u8>) {}
}

impl<T: ?Sized> DeBin for PhantomData<T> {
    #[inline]
    fn de_bin(_o: &mut usize, _d: &[u8]) -> Result<Self, DeBinErr> {
        Ok(PhantomData)
    }
}

impl<T: SerBin> SerBin for Option<T> {
    #[inline]
    fn ser_bin(&self, s: &mut Vec<u8>) {
        match self {
            None => s.push(0),
            Some(v) => {
                s.push(1);
                v.ser_bin(s);
            }
        }
    }
}

impl<T: DeBin> DeBin for Option<T> {
    #[inline]
    fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
        // The value's reader in tail position and one result held: this
        // frame stays on the stack for every level of a recursive type.
        if option_tag(o, d)? {
            T::de_bin(o, d).map(Some)
        } else {
            Ok(None)
        }
    }
}

// A reference is written as what it points to.
macro_rules! references {
    ($($r:ty),*) => {$(
        impl<T: SerBin + ?Sized> SerBin for $r {
            #[inline]
            fn ser_bin(&self, s: &mut Vec<u8>) {
                (**self).ser_bin(s);
            }
        }
    )*};
}

references!(&T, &mut T);

impl<T: SerBin> SerBin for [T] {
    #[inline]
    fn ser_bin(&self, s: &mut Vec<u8>) {
        (self.len() as u64).ser_bin(s);
        T::ser_bin_slice(self, s);
    }
}

impl<T: SerBin> SerBin for Vec<T> {
    #[inline]
    fn ser_bin(&self, s: &mut Vec<u8>) {
        self.as_slice().ser_bin(s);
    }
}

impl<T: DeBin> DeBin for Vec<T> {
    #[inline]
    fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
        let (_depth, len) = enter_seq(o, d, core::mem::size_of::<T>() == 0)?;
        T::de_bin_vec(len, o, d)
    }
}

impl<T: SerBin> SerBin for VecDeque<T> {
    #[inline]
    fn ser_bin(&self, s: &mut Vec<u8>) {
        ser_seq(self.len(), self, s);
    }
}

impl<T: DeBin> DeBin for VecDeque<T> {
    #[inline]
    fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
        Vec::<T>::de_bin(o, d).map(VecDeque::from)
    }
}

impl<T: SerBin> SerBin for LinkedList<T> {
    #[inline]
    fn ser_bin(&self, s: &mut Vec<u8>) {
        ser_seq(self.len(), self, s);
    }
}

impl<T: DeBin> DeBin for LinkedList<T> {
    #[inline]
    fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
        de_collect(o, d, |_| LinkedList::new(), LinkedList::push_back)
    }
}

#[cfg(feature = "std")]
impl<T: SerBin, S> SerBin for HashSet<T, S> {
    #[inline]
    fn ser_bin(&self, s: &mut Vec<u8>) {
        ser_seq(self.len(), self, s);
    }
}

#[cfg(feature = "std")]
impl<T: DeBin + Eq + Hash, S: BuildHasher + Default> DeBin for HashSet<T, S> {
    #[inline]
    fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
        de_collect(
            o,
            d,
            |room| HashSet::with_capacity_and_hasher(room, S::default()),
            HashSet::insert,
        )
    }
}

impl<T: SerBin> SerBin for BTreeSet<T> {
    #[inline]
    fn ser_bin(&self, s: &mut Vec<u8>) {
        ser_seq(self.len(), self, s);
    }
}

impl<T: DeBin + Ord> DeBin for BTreeSet<T> {
    #[inline]
    fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
        de_collect(o, d, |_| BTreeSet::new(), BTreeSet::insert)
    }
}

#[cfg(feature = "std")]
impl<K: SerBin, V: SerBin, S> SerBin for HashMap<K, V, S> {
    #[inline]
    fn ser_bin(&self, s: &mut Vec<u8>) {
        ser_map(self.len(), self, s);
    }
}

#[cfg(feature = "std")]
impl<K, V, S> DeBin for HashMap<K, V, S>
where
    K: DeBin + Eq + Hash,
    V: DeBin,
    S: BuildHasher + Default,
{
    #[inline]
    fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
        de_collect(
            o,
            d,
            |room| HashMap::with_capacity_and_hasher(room, S::default()),
            |map, (k, v)| map.insert(k, v),
        )
    }
}

impl<K: SerBin, V: SerBin> SerBin for BTreeMap<K, V> {
    #[inline]
    fn ser_bin(&self, s: &mut Vec<u8>) {
        ser_map(self.len(), self, s);
    }
}

impl<K: DeBin + Ord, V: DeBin> DeBin for BTreeMap<K, V> {
    #[inline]
    fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
        de_collect(o, d, |_| BTreeMap::new(), |map, (k, v)| map.insert(k, v))
    }
}

// Arrays carry no length: N is part of the type.
impl<T: SerBin, const N: usize> SerBin for [T; N] {
    #[inline]
    fn ser_bin(&self, s: &mut Vec<u8>) {
        T::ser_bin_slice(self, s);
    }

    #[inline]
    fn ser_bin_slice(items: &[Self], s: &mut Vec<u8>) {
        T::ser_bin_array_slice(items, s);
    }
}

impl<T: DeBin, const N: usize> DeBin for [T; N] {
    #[inline]
    fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
        T::de_bin_array(o, d)
    }

    #[inline]
    fn de_bin_vec(len: usize, o: &mut usize, d: &[u8]) -> Result<Vec<Self>, DeBinErr> {
        T::de_bin_array_vec(len, o, d)
    }
}

macro_rules! smart_pointers {
    ($($p:ident)*) => {$(
        impl<T: SerBin + ?Sized> SerBin for $p<T> {
            #[inline]
            fn ser_bin(&self, s: &mut Vec<u8>) {
                (**self).ser_bin(s);
            }
        }

        impl<T: DeBin> DeBin for $p<T> {
            #[inline]
            fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
                let _depth = DepthGuard::enter(*o, d)?;
                T::de_bin(o, d).map($p::new)
            }
        }

        impl DeBin for $p<str> {
            #[inline]
            fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
                String::de_bin(o, d).map($p::from)
            }
        }

        impl<T: DeBin> DeBin for $p<[T]> {
            #[inline]
            fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
                Vec::<T>::de_bin(o, d).map($p::from)
            }
        }
    )*};
}

smart_pointers!(Box Rc Arc);

impl<T: SerBin + ToOwned + ?Sized> SerBin for Cow<'_, T> {
    #[inline]
    fn ser_bin(&self, s: &mut Vec<u8>) {
        (**self).ser_bin(s);
    }
}

impl<T: ToOwned + ?Sized> DeBin for Cow<'_, T>
where
    T::Owned: DeBin,
{
    #[inline]
    fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
        <<T as ToOwned>::Owned as DeBin>::de_bin(o, d).map(Cow::Owned)
    }
}

/// The elements of a tuple read one after another as nested pairs, so
/// that each arity's reader has one exit on error rather than one per
/// element, each dropping what was read before it: that made the sixteen
/// arities the costliest code here to compile.
trait Elems: Sized {
    fn de_elems(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr>;
}

impl Elems for () {
    #[inline]
    fn de_elems(_: &mut usize, _: &[u8]) -> Result<Self, DeBinErr> {
        Ok(())
    }
}

impl<H: DeBin, T: Elems> Elems for (H, T) {
    #[inline]
    fn de_elems(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
        let head = H::de_bin(o, d)?;
        Ok((head, T::de_elems(o, d)?))
    }
}

macro_rules! tuples {
    ($(($($t:ident $i:tt),+))*) => {$(
        impl<$($t: SerBin),+> SerBin for ($($t,)+) {
            #[inline]
            fn ser_bin(&self, s: &mut Vec<u8>) {
                $(self.$i.ser_bin(s);)+
            }
        }

        impl<$($t: DeBin),+> DeBin for ($($t,)+) {
            #[inline]
            #[allow(non_snake_case)]
            fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
                let nested!($($t),+) = <nested!($($t),+) as Elems>::de_elems(o, d)?;
                Ok(($($t,)+))
            }
        }
    )*};
}

tuples! {
    (A 0)
    (A 0, B 1)
    (A 0, B 1, C 2)
    (A 0, B 1, C 2, D 3)
    (A 0, B 1, C 2, D 3, E 4)
    (A 0, B 1, C 2, D 3, E 4, F 5)
    (A 0, B 1, C 2, D 3, E 4, F 5, G 6)
    (A 0, B 1, C 2, D 3, E 4, F 5, G 6, H 7)
    (A 0, B 1, C 2, D 3, E 4, F 5, G 6, H 7, I 8)
    (A 0, B 1, C 2, D 3, E 4, F 5, G 6, H 7, I 8, J 9)
    (A 0, B 1, C 2, D 3, E 4, F 5, G 6, H 7, I 8, J 9, K 10)
    (A 0, B 1, C 2, D 3, E 4, F 5, G 6, H 7, I 8, J 9, K 10, L 11)
    (A 0, B 1, C 2, D 3, E 4, F 5, G 6, H 7, I 8, J 9, K 10, L 11, M 12)
    (A 0, B 1, C 2, D 3, E 4, F 5, G 6, H 7, I 8, J 9, K 10, L 11, M 12, N 13)
    (A 0, B 1, C 2, D 3, E 4, F 5, G 6, H 7, I 8, J 9, K 10, L 11, M 12, N 13, O 14)
    (A 0, B 1, C 2, D 3, E 4, F 5, G 6, H 7, I 8, J 9, K 10, L 11, M 12, N 13, O 14, P 15)
}
