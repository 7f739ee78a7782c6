//! The members of a JSON object, and the iterators over them.
//!
//! ```
//! use tarnwick::json;
//! use tarnwick::json::map::Keys;
//!
//! let v = json!({"b": 1, "a": 2});
//! let keys: Keys<'_> = v.as_object().unwrap().keys();
//! assert_eq!(keys.collect::<Vec<_>>(), ["a", "b"]);
//! ```

use crate::prelude::*;
use alloc::collections::{btree_map, BTreeMap};
use core::fmt;
use core::ops;

use super::{Value, NULL};

/// The members of a JSON object: values by string key, sorted by key.
///
/// Sorted, as serde_json's `Map` is by default, so that an object writes
/// its members in the order serde_json writes them and two objects with
/// the same members are equal whatever order they were read in. A key
/// given twice keeps the last value, as in serde_json.
///
/// ```
/// use tarnwick::json::{Map, Value};
///
/// let mut m = Map::new();
/// m.insert("b".to_string(), Value::from(1));
/// m.insert("a".to_string(), Value::from(2));
/// assert_eq!(m.keys().collect::<Vec<_>>(), ["a", "b"]);
/// assert_eq!(m["a"], 2);
/// assert!(m["absent"].is_null());
/// assert_eq!(Value::Object(m).to_string(), r#"{"a":2,"b":1}"#);
/// ```
#[derive(Clone, Default, PartialEq, Eq, Hash)]
pub struct Map {
    pub(super) m: BTreeMap<String, Value>,
}

impl Map {
    /// An empty map.
    ///
    /// ```
    /// use tarnwick::json::Map;
    /// assert!(Map::new().is_empty());
    /// ```
    pub fn new() -> Self {
        Map { m: BTreeMap::new() }
    }

    /// How many members there are.
    ///
    /// ```
    /// use tarnwick::json;
    /// assert_eq!(json!({"a": 1, "b": 2}).as_object().unwrap().len(), 2);
    /// ```
    pub fn len(&self) -> usize {
        self.m.len()
    }

    /// Whether there are no members.
    ///
    /// ```
    /// use tarnwick::json;
    /// assert!(json!({}).as_object().unwrap().is_empty());
    /// ```
    pub fn is_empty(&self) -> bool {
        self.m.is_empty()
    }

    /// Removes every member.
    ///
    /// ```
    /// use tarnwick::json;
    /// let mut v = json!({"a": 1});
    /// v.as_object_mut().unwrap().clear();
    /// assert_eq!(v, json!({}));
    /// ```
    pub fn clear(&mut self) {
        self.m.clear();
    }

    /// The value of the member `key`.
    ///
    /// ```
    /// use tarnwick::json;
    /// let v = json!({"a": 1});
    /// let m = v.as_object().unwrap();
    /// assert_eq!(m.get("a"), Some(&json!(1)));
    /// assert_eq!(m.get("b"), None);
    /// ```
    pub fn get(&self, key: &str) -> Option<&Value> {
        self.m.get(key)
    }

    /// The value of the member `key`, changeable.
    ///
    /// ```
    /// use tarnwick::json;
    /// let mut v = json!({"a": 1});
    /// *v.as_object_mut().unwrap().get_mut("a").unwrap() = json!(2);
    /// assert_eq!(v, json!({"a": 2}));
    /// ```
    pub fn get_mut(&mut self, key: &str) -> Option<&mut Value> {
        self.m.get_mut(key)
    }

    /// Whether there is a member `key`.
    ///
    /// ```
    /// use tarnwick::json;
    /// let v = json!({"a": null});
    /// assert!(v.as_object().unwrap().contains_key("a"));
    /// assert!(!v.as_object().unwrap().contains_key("b"));
    /// ```
    pub fn contains_key(&self, key: &str) -> bool {
        self.m.contains_key(key)
    }

    /// Sets the member `key` to `value`, giving back the value it had.
    ///
    /// ```
    /// use tarnwick::json::{Map, Value};
    /// let mut m = Map::new();
    /// assert_eq!(m.insert("a".to_string(), Value::from(1)), None);
    /// assert_eq!(m.insert("a".to_string(), Value::from(2)), Some(Value::from(1)));
    /// ```
    pub fn insert(&mut self, key: String, value: Value) -> Option<Value> {
        self.m.insert(key, value)
    }

    /// Removes the member `key`, giving back its value.
    ///
    /// ```
    /// use tarnwick::json;
    /// let mut v = json!({"a": 1});
    /// assert_eq!(v.as_object_mut().unwrap().remove("a"), Some(json!(1)));
    /// assert_eq!(v.as_object_mut().unwrap().remove("a"), None);
    /// ```
    pub fn remove(&mut self, key: &str) -> Option<Value> {
        self.m.remove(key)
    }

    /// Removes the member `key`, giving back its key and value.
    ///
    /// ```
    /// use tarnwick::json;
    /// let mut v = json!({"a": 1});
    /// let m = v.as_object_mut().unwrap();
    /// assert_eq!(m.remove_entry("a"), Some(("a".to_string(), json!(1))));
    /// ```
    pub fn remove_entry(&mut self, key: &str) -> Option<(String, Value)> {
        self.m.remove_entry(key)
    }

    /// Keeps only the members for which `keep` answers `true`.
    ///
    /// ```
    /// use tarnwick::json;
    /// let mut v = json!({"a": 1, "b": null});
    /// v.as_object_mut().unwrap().retain(|_, v| !v.is_null());
    /// assert_eq!(v, json!({"a": 1}));
    /// ```
    pub fn retain(&mut self, mut keep: impl FnMut(&String, &mut Value) -> bool) {
        self.m.retain(|k, v| keep(k, v));
    }

    /// Moves every member of `other` into `self`, leaving `other` empty;
    /// where both have a key, `other`'s value wins.
    ///
    /// ```
    /// use tarnwick::json::{Map, Value};
    /// let mut a: Map = [("x".to_string(), Value::from(1))].into_iter().collect();
    /// let mut b: Map = [("x".to_string(), Value::from(2))].into_iter().collect();
    /// a.append(&mut b);
    /// assert_eq!(a["x"], 2);
    /// assert!(b.is_empty());
    /// ```
    pub fn append(&mut self, other: &mut Map) {
        self.m.append(&mut other.m);
    }

    /// The members, in key order.
    ///
    /// ```
    /// use tarnwick::json;
    /// let v = json!({"b": 2, "a": 1});
    /// let pairs: Vec<_> = v.as_object().unwrap().iter().map(|(k, v)| (k.as_str(), v.as_u64())).collect();
    /// assert_eq!(pairs, [("a", Some(1)), ("b", Some(2))]);
    /// ```
    pub fn iter(&self) -> Iter<'_> {
        Iter(self.m.iter())
    }

    /// The members, in key order, their values changeable.
    ///
    /// ```
    /// use tarnwick::json;
    /// let mut v = json!({"a": 1, "b": 2});
    /// for (_, x) in v.as_object_mut().unwrap().iter_mut() {
    ///     *x = json!(0);
    /// }
    /// assert_eq!(v, json!({"a": 0, "b": 0}));
    /// ```
    pub fn iter_mut(&mut self) -> IterMut<'_> {
        IterMut(self.m.iter_mut())
    }

    /// The keys, in order.
    ///
    /// ```
    /// use tarnwick::json;
    /// let v = json!({"b": 2, "a": 1});
    /// assert_eq!(v.as_object().unwrap().keys().collect::<Vec<_>>(), ["a", "b"]);
    /// ```
    pub fn keys(&self) -> Keys<'_> {
        Keys(self.m.keys())
    }

    /// The values, in key order.
    ///
    /// ```
    /// use tarnwick::json;
    /// let v = json!({"b": 2, "a": 1});
    /// assert_eq!(v.as_object().unwrap().values().collect::<Vec<_>>(), [&json!(1), &json!(2)]);
    /// ```
    pub fn values(&self) -> Values<'_> {
        Values(self.m.values())
    }

    /// The values, in key order, changeable.
    ///
    /// ```
    /// use tarnwick::json;
    /// let mut v = json!({"a": 1});
    /// v.as_object_mut().unwrap().values_mut().for_each(|x| *x = json!(null));
    /// assert_eq!(v, json!({"a": null}));
    /// ```
    pub fn values_mut(&mut self) -> ValuesMut<'_> {
        ValuesMut(self.m.values_mut())
    }
}

impl fmt::Debug for Map {
    /// The members as `{"key": value}`, in key order.
    ///
    /// ```
    /// use tarnwick::json;
    /// assert_eq!(format!("{:?}", json!({"a": true}).as_object().unwrap()), r#"{"a": Bool(true)}"#);
    /// ```
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        f.debug_map().entries(self.m.iter()).finish()
    }
}

impl ops::Index<&str> for Map {
    type Output = Value;

    /// The value of the member `key`, or `null` when there is none.
    ///
    /// ```
    /// use tarnwick::json;
    /// let v = json!({"a": 1});
    /// let m = v.as_object().unwrap();
    /// assert_eq!(m["a"], 1);
    /// assert!(m["b"].is_null());
    /// ```
    fn index(&self, key: &str) -> &Value {
        self.m.get(key).unwrap_or(&NULL)
    }
}

impl ops::IndexMut<&str> for Map {
    /// The value of the member `key`, which is added as `null` when it is
    /// not there.
    ///
    /// ```
    /// use tarnwick::json::{Map, Value};
    /// let mut m = Map::new();
    /// m["a"] = Value::from(1);
    /// assert_eq!(m["a"], 1);
    /// ```
    fn index_mut(&mut self, key: &str) -> &mut Value {
        self.m.entry(key.to_owned()).or_insert(Value::Null)
    }
}

impl From<BTreeMap<String, Value>> for Map {
    /// The members of `m`.
    ///
    /// ```
    /// use std::collections::BTreeMap;
    /// use tarnwick::json::{Map, Value};
    /// let m = Map::from(BTreeMap::from([("a".to_string(), Value::Null)]));
    /// assert!(m.contains_key("a"));
    /// ```
    fn from(m: BTreeMap<String, Value>) -> Self {
        Map { m }
    }
}

impl From<Map> for BTreeMap<String, Value> {
    /// The members of `m`.
    ///
    /// ```
    /// use std::collections::BTreeMap;
    /// use tarnwick::json;
    /// let m: BTreeMap<String, json::Value> = json!({"a": 1}).as_object().unwrap().clone().into();
    /// assert_eq!(m["a"], 1);
    /// ```
    fn from(m: Map) -> Self {
        m.m
    }
}

impl FromIterator<(String, Value)> for Map {
    /// A map of the pairs; a key given twice keeps its last value.
    ///
    /// ```
    /// use tarnwick::json::{Map, Value};
    /// let m: Map = vec![("a".to_string(), Value::from(1)), ("a".to_string(), Value::from(2))]
    ///     .into_iter()
    ///     .collect();
    /// assert_eq!(m.len(), 1);
    /// assert_eq!(m["a"], 2);
    /// ```
    fn from_iter<I: IntoIterator<Item = (String, Value)>>(iter: I) -> Self {
        Map {
            m: iter.into_iter().collect(),
        }
    }
}

impl Extend<(String, Value)> for Map {
    /// Inserts the pairs; a key already there takes the new value.
    ///
    /// ```
    /// use tarnwick::json::{Map, Value};
    /// let mut m = Map::new();
    /// m.extend([("a".to_string(), Value::from(1))]);
    /// assert_eq!(m["a"], 1);
    /// ```
    fn extend<I: IntoIterator<Item = (String, Value)>>(&mut self, iter: I) {
        self.m.extend(iter);
    }
}

impl IntoIterator for Map {
    type Item = (String, Value);
    type IntoIter = IntoIter;

    /// The members, taken out in key order.
    ///
    /// ```
    /// use tarnwick::json;
    /// let m = json!({"a": 1}).as_object().unwrap().clone();
    /// assert_eq!(m.into_iter().collect::<Vec<_>>(), [("a".to_string(), json!(1))]);
    /// ```
    fn into_iter(self) -> IntoIter {
        IntoIter(self.m.into_iter())
    }
}

impl<'a> IntoIterator for &'a Map {
    type Item = (&'a String, &'a Value);
    type IntoIter = Iter<'a>;

    /// The members, in key order (as [`Map::iter`]).
    ///
    /// ```
    /// use tarnwick::json;
    /// let v = json!({"a": 1});
    /// for (k, x) in v.as_object().unwrap() {
    ///     assert_eq!((k.as_str(), x), ("a", &json!(1)));
    /// }
    /// ```
    fn into_iter(self) -> Iter<'a> {
        self.iter()
    }
}

impl<'a> IntoIterator for &'a mut Map {
    type Item = (&'a String, &'a mut Value);
    type IntoIter = IterMut<'a>;

    /// The members, in key order, their values changeable (as
    /// [`Map::iter_mut`]).
    ///
    /// ```
    /// use tarnwick::json;
    /// let mut v = json!({"a": 1});
    /// for (_, x) in v.as_object_mut().unwrap() {
    ///     *x = json!(2);
    /// }
    /// assert_eq!(v, json!({"a": 2}));
    /// ```
    fn into_iter(self) -> IterMut<'a> {
        self.iter_mut()
    }
}

/// Declares an iterator over a map that hands on the items of the
/// `BTreeMap` iterator inside it.
macro_rules! iterator {
    ($(#[$doc:meta])* $name:ident $(<$a:lifetime>)?, $inner:ty, $item:ty) => {
        $(#[$doc])*
        #[derive(Debug)]
        pub struct $name $(<$a>)? ($inner);

        impl $(<$a>)? Iterator for $name $(<$a>)? {
            type Item = $item;

            #[inline]
            fn next(&mut self) -> Option<Self::Item> {
                self.0.next()
            }

            fn size_hint(&self) -> (usize, Option<usize>) {
                self.0.size_hint()
            }
        }

        impl $(<$a>)? DoubleEndedIterator for $name $(<$a>)? {
            fn next_back(&mut self) -> Option<Self::Item> {
                self.0.next_back()
            }
        }

        impl $(<$a>)? ExactSizeIterator for $name $(<$a>)? {}

        impl $(<$a>)? core::iter::FusedIterator for $name $(<$a>)? {}
    };
}

iterator!(
    /// The members of a [`Map`], in key order: what [`Map::iter`] gives.
    ///
    /// ```
    /// use tarnwick::json;
    /// let v = json!({"a": 1, "b": 2});
    /// assert_eq!(v.as_object().unwrap().iter().rev().next().unwrap().0, "b");
    /// ```
    Iter<'a>,
    btree_map::Iter<'a, String, Value>,
    (&'a String, &'a Value)
);

iterator!(
    /// The members of a [`Map`], in key order, values changeable: what
    /// [`Map::iter_mut`] gives.
    ///
    /// ```
    /// use tarnwick::json;
    /// let mut v = json!({"a": 1});
    /// assert_eq!(v.as_object_mut().unwrap().iter_mut().len(), 1);
    /// ```
    IterMut<'a>,
    btree_map::IterMut<'a, String, Value>,
    (&'a String, &'a mut Value)
);

iterator!(
    /// The members of a [`Map`], taken out in key order: what
    /// `Map::into_iter` gives.
    ///
    /// ```
    /// use tarnwick::json;
    /// let m = json!({"a": 1, "b": 2}).as_object().unwrap().clone();
    /// assert_eq!(m.into_iter().next(), Some(("a".to_string(), json!(1))));
    /// ```
    IntoIter,
    btree_map::IntoIter<String, Value>,
    (String, Value)
);

iterator!(
    /// The keys of a [`Map`], in order: what [`Map::keys`] gives.
    ///
    /// ```
    /// use tarnwick::json;
    /// let v = json!({"a": 1, "b": 2});
    /// assert_eq!(v.as_object().unwrap().keys().last().unwrap(), "b");
    /// ```
    Keys<'a>,
    btree_map::Keys<'a, String, Value>,
    &'a String
);

iterator!(
    /// The values of a [`Map`], in key order: what [`Map::values`] gives.
    ///
    /// ```
    /// use tarnwick::json;
    /// let v = json!({"a": 1, "b": 2});
    /// assert_eq!(v.as_object().unwrap().values().filter_map(|x| x.as_u64()).sum::<u64>(), 3);
    /// ```
    Values<'a>,
    btree_map::Values<'a, String, Value>,
    &'a Value
);

iterator!(
    /// The values of a [`Map`], in key order, changeable: what
    /// [`Map::values_mut`] gives.
    ///
    /// ```
    /// use tarnwick::json;
    /// let mut v = json!({"a": 1});
    /// assert_eq!(v.as_object_mut().unwrap().values_mut().count(), 1);
    /// ```
    ValuesMut<'a>,
    btree_map::ValuesMut<'a, String, Value>,
    &'a mut Value
);
