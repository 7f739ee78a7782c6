//! `DeRon` for the standard types.

use super::de::{err_at, expect, expected};
use super::{DeRon, DeRonErr, DeRonState};
use core::hash::{BuildHasher, Hash};
use core::str::Chars;
use std::borrow::Cow;
use std::collections::{BTreeMap, BTreeSet, HashMap, HashSet, LinkedList, VecDeque};
use std::rc::Rc;
use std::sync::Arc;

fn range_err(name: &str, rem: usize) -> DeRonErr {
    err_at(format!("number out of range for {name}"), rem)
}

macro_rules! de_unsigned {
    ($($t:ty),*) => {$(
        impl DeRon for $t {
            fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
                let (neg, mag, rem) = s.read_int(i)?;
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
                let (neg, mag, rem) = s.read_int(i)?;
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
        let mut v = String::new();
        s.read_str(i, &mut v)?;
        Ok(v)
    }
}

impl<T: DeRon> DeRon for Option<T> {
    fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
        match s.option_head(i)? {
            Some(false) => Ok(None),
            Some(true) => {
                let v = T::de_ron(s, i)?;
                s.sep(i, b')')?;
                s.close(i, b')')?;
                Ok(Some(v))
            }
            // A bare value is an option that holds it (`implicit_some`).
            None => Ok(Some(T::de_ron(s, i)?)),
        }
    }
}

macro_rules! de_wrapper {
    ($($w:ident),*) => {$(
        impl<T: DeRon> DeRon for $w<T> {
            fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
                T::de_ron(s, i).map($w::new)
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

/// Reads `[a, b, ...]`, handing each element to `push`.
fn de_seq<T: DeRon>(
    s: &mut DeRonState,
    i: &mut Chars,
    mut push: impl FnMut(T),
) -> Result<(), DeRonErr> {
    s.open(i, b'[')?;
    while s.more(i, b']')? {
        push(T::de_ron(s, i)?);
        s.sep(i, b']')?;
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

macro_rules! de_tuple {
    ($($t:ident),+) => {
        impl<$($t: DeRon),+> DeRon for ($($t,)+) {
            fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
                s.open(i, b'(')?;
                let r = ($({
                    let x = $t::de_ron(s, i)?;
                    s.sep(i, b')')?;
                    x
                },)+);
                s.close(i, b')')?;
                Ok(r)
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
