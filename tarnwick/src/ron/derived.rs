//! What derived code calls for each field: one call per field instead of
//! the same few statements spelled out in every user's crate, for every
//! field of every type. Inlined, they cost nothing at run time.

use crate::prelude::*;
use core::str::Chars;

use super::{DeRon, DeRonErr, DeRonState, SerRon, SerRonState};

impl SerRonState {
    /// Writes one `key: value` entry of a structure at depth `d`; `key` is
    /// spelled as RON writes it (see [`key`](Self::key)) and ends in `: `.
    #[doc(hidden)]
    #[inline]
    pub fn entry<T: SerRon + ?Sized>(&mut self, d: usize, key: &str, v: &T) {
        self.indent(d + 1);
        self.out.push_str(key);
        v.ser_ron(d + 1, self);
        self.conl();
    }

    /// Writes a one-field tuple variant, `V(value)`. One call where derived
    /// writers had four.
    #[doc(hidden)]
    #[inline]
    pub fn newtype_variant<T: SerRon + ?Sized>(&mut self, d: usize, name: &str, value: &T) {
        self.out.push_str(name);
        self.out.push('(');
        value.ser_ron(d, self);
        self.out.push(')');
    }
}

/// The elements [`DeRonState::tuple_elems`] reads: nested pairs of
/// readable values, ended by `()`.
#[doc(hidden)]
pub trait DeRonElems: Sized {
    /// Reads the elements, each followed by its separator.
    fn de_ron_elems(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr>;
}

impl DeRonElems for () {
    #[inline]
    fn de_ron_elems(_: &mut DeRonState, _: &mut Chars) -> Result<Self, DeRonErr> {
        Ok(())
    }
}

impl<H: DeRon, T: DeRonElems> DeRonElems for (H, T) {
    #[inline]
    fn de_ron_elems(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
        let head = H::de_ron(s, i)?;
        s.eat_comma_paren(i)?;
        Ok((head, T::de_ron_elems(s, i)?))
    }
}

impl DeRonState {
    /// Reads the `(value)` of a one-field tuple variant whose name is read.
    /// One call where derived readers had three.
    #[doc(hidden)]
    pub fn newtype_variant<T: DeRon>(&mut self, i: &mut Chars) -> Result<T, DeRonErr> {
        // Without `?` on the value: see `member`.
        let v = match self.paren_open(i) {
            Ok(()) => T::de_ron(self, i),
            Err(e) => Err(e),
        };
        match v {
            Ok(v) => match self.eat_comma_paren(i).and_then(|()| self.paren_close(i)) {
                Ok(()) => Ok(v),
                Err(e) => Err(e),
            },
            Err(e) => Err(e),
        }
    }

    /// Reads the elements of a tuple variant or tuple struct between its
    /// parentheses, each with the separator after it, as nested pairs
    /// `(a, (b, ()))`: one call and one `?` in derived code where each
    /// element took a read and a separator, and a `?` each.
    #[doc(hidden)]
    #[inline]
    pub fn tuple_elems<T: DeRonElems>(&mut self, i: &mut Chars) -> Result<T, DeRonErr> {
        T::de_ron_elems(self, i)
    }

    /// Reads the colon after an entry's key and its value into `slot`; an
    /// entry given twice is an error.
    #[doc(hidden)]
    #[inline(never)]
    pub fn member<T: DeRon>(
        &mut self,
        i: &mut Chars,
        slot: &mut Option<T>,
    ) -> Result<(), DeRonErr> {
        // Without `?`: fewer results held in this frame, which stays on
        // the stack for every level of a recursive type.
        let v = match self.member_head(i, slot.is_some()) {
            Ok(()) => T::de_ron(self, i),
            Err(e) => Err(e),
        };
        fill(slot, v)
    }

    /// Settles a field the struct left out, once its entries are read:
    /// unless an earlier field failed (`prev`), an empty `slot` takes what
    /// `T` reads as missing, or the error that it is. Derived readers pass
    /// the result from field to field and ask `?` once.
    #[doc(hidden)]
    pub fn settle<T: DeRon>(
        &self,
        slot: &mut Option<T>,
        name: &str,
        prev: Result<(), DeRonErr>,
    ) -> Result<(), DeRonErr> {
        if prev.is_ok() && slot.is_none() {
            *slot = Some(T::de_ron_missing(self, name)?);
        }
        prev
    }

    /// [`settle`](Self::settle) for a field read by a `with` function:
    /// missing, it is an error.
    #[doc(hidden)]
    pub fn require<T>(
        &self,
        slot: &Option<T>,
        name: &str,
        prev: Result<(), DeRonErr>,
    ) -> Result<(), DeRonErr> {
        if prev.is_ok() && slot.is_none() {
            return Err(self.err_nf(name));
        }
        prev
    }
}

/// Puts the value read, `v`, into `slot`.
fn fill<T>(slot: &mut Option<T>, v: Result<T, DeRonErr>) -> Result<(), DeRonErr> {
    *slot = Some(v?);
    Ok(())
}

impl DeRonState {
    /// Reads the colon after an entry's key and a value of `T`, and drops
    /// it: the entry of a field that is not read.
    #[doc(hidden)]
    #[inline]
    pub fn discard<T: DeRon>(&mut self, i: &mut Chars) -> Result<(), DeRonErr> {
        self.next_colon(i)?;
        T::de_ron(self, i).map(drop)
    }
}

impl DeRonState {
    /// Reads a `T` and converts it into `U` with `TryFrom`, for a container
    /// read through `try_from`: a failed conversion is an error with its
    /// message where the value started.
    #[doc(hidden)]
    pub fn de_try_from<T: DeRon, U: TryFrom<T>>(&mut self, i: &mut Chars) -> Result<U, DeRonErr>
    where
        U::Error: core::fmt::Display,
    {
        let mut start = i.clone();
        let at = match super::de::skip_ws(&mut start) {
            Ok(()) => start.as_str().len(),
            Err(_) => i.as_str().len(),
        };
        let v = T::de_ron(self, i)?;
        U::try_from(v).map_err(|e| super::de::err_at(e.to_string(), at))
    }
}
