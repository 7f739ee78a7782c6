//! What derived readers call for flattened fields and for containers read
//! through `try_from`.
//!
//! A struct that flattens another reads the object once for its own
//! fields, then rewinds to the object's start and lets each flattened
//! struct read it again, skipping the keys it does not know: the text is
//! scanned again, never buffered. A flattened map collects the members that
//! neither the struct nor a flattened struct reads, which it asks through
//! [`DeJson::de_json_claims`].

use crate::prelude::*;
use alloc::collections::BTreeMap;
use core::fmt::Display;
#[cfg(feature = "std")]
use core::hash::{BuildHasher, Hash};
use core::str::Chars;
#[cfg(feature = "std")]
use std::collections::HashMap;

use super::{DeJson, DeJsonErr, DeJsonKey, DeJsonState, JsonMark, Map, Value};

impl DeJsonState {
    /// Reads a flattened struct from the object that starts at `mark`; it
    /// ends where the object does.
    #[doc(hidden)]
    #[inline]
    pub fn flat<'a, T: DeJson>(
        &mut self,
        i: &mut Chars<'a>,
        mark: &JsonMark<'a>,
    ) -> Result<T, DeJsonErr> {
        self.rewind(i, mark);
        T::de_json(self, i)
    }

    /// Reads a flattened option: `None` when its struct does not read from
    /// the object at `mark`, as serde has it; either way the reader ends at
    /// `end`, after the object.
    #[doc(hidden)]
    pub fn flat_option<'a, T: DeJson>(
        &mut self,
        i: &mut Chars<'a>,
        mark: &JsonMark<'a>,
        end: &JsonMark<'a>,
    ) -> Option<T> {
        self.rewind(i, mark);
        match T::de_json(self, i) {
            Ok(v) => Some(v),
            Err(_) => {
                self.rewind(i, end);
                None
            }
        }
    }

    /// The error for a key, the current token, that neither a struct that
    /// denies unknown fields nor what it flattens reads: serde's "unknown
    /// field `name`", which names no expected fields.
    #[doc(hidden)]
    #[cold]
    pub fn err_unknown_flat(&self, name: &str) -> DeJsonErr {
        self.err_msg(&format!("unknown field `{name}`"))
    }

    /// Reads a `T` and converts it into `U` with `TryFrom`: a failed
    /// conversion is an error with its message where the value started.
    #[doc(hidden)]
    pub fn de_try_from<T: DeJson, U: TryFrom<T>>(&mut self, i: &mut Chars) -> Result<U, DeJsonErr>
    where
        U::Error: Display,
    {
        let at = self.pos();
        let v = T::de_json(self, i)?;
        U::try_from(v).map_err(|e| self.data(e.to_string(), at))
    }
}

/// A map that a flattened field collects members into. Not part of the
/// public API: derived readers call it.
#[doc(hidden)]
pub trait DeJsonFlatMap: Sized {
    /// The empty map.
    fn flat_new() -> Self;
    /// Reads the member whose key, the current token, is in `s.strbuf`: the
    /// key, the colon and the value.
    fn flat_entry(&mut self, s: &mut DeJsonState, i: &mut Chars) -> Result<(), DeJsonErr>;
}

fn entry<K: DeJsonKey, V: DeJson>(s: &mut DeJsonState, i: &mut Chars) -> Result<(K, V), DeJsonErr> {
    let k = K::de_key(s)?;
    s.next_colon(i)?;
    Ok((k, V::de_json(s, i)?))
}

#[cfg(feature = "std")]
impl<K: DeJsonKey + Eq + Hash, V: DeJson, S: BuildHasher + Default> DeJsonFlatMap
    for HashMap<K, V, S>
{
    fn flat_new() -> Self {
        HashMap::default()
    }
    fn flat_entry(&mut self, s: &mut DeJsonState, i: &mut Chars) -> Result<(), DeJsonErr> {
        let (k, v) = entry(s, i)?;
        self.insert(k, v);
        Ok(())
    }
}

impl<K: DeJsonKey + Ord, V: DeJson> DeJsonFlatMap for BTreeMap<K, V> {
    fn flat_new() -> Self {
        BTreeMap::new()
    }
    fn flat_entry(&mut self, s: &mut DeJsonState, i: &mut Chars) -> Result<(), DeJsonErr> {
        let (k, v) = entry(s, i)?;
        self.insert(k, v);
        Ok(())
    }
}

impl DeJsonFlatMap for Map {
    fn flat_new() -> Self {
        Map::new()
    }
    fn flat_entry(&mut self, s: &mut DeJsonState, i: &mut Chars) -> Result<(), DeJsonErr> {
        let (k, v) = entry(s, i)?;
        self.insert(k, v);
        Ok(())
    }
}

/// A flattened `Value` is always an object.
impl DeJsonFlatMap for Value {
    fn flat_new() -> Self {
        Value::Object(Map::new())
    }
    fn flat_entry(&mut self, s: &mut DeJsonState, i: &mut Chars) -> Result<(), DeJsonErr> {
        let (k, v) = entry(s, i)?;
        if let Value::Object(m) = self {
            m.insert(k, v);
        }
        Ok(())
    }
}
