//! Looking into a value by key or position: `get`, `get_mut` and `[]`.

use crate::prelude::*;
use core::ops;

use super::{Map, Value, NULL};

mod private {
    /// Keeps [`ValueIndex`](super::ValueIndex) to the types here, so that
    /// its methods may change.
    pub trait Sealed {}
    impl Sealed for usize {}
    impl Sealed for str {}
    impl Sealed for alloc::string::String {}
    impl<T: Sealed + ?Sized> Sealed for &T {}
}

/// What a [`Value`] can be indexed by: a position (`usize`) into an array,
/// or a key (`str`, `String`) into an object.
///
/// Used by [`Value::get`], [`Value::get_mut`] and `value[index]`; it is not
/// meant to be implemented elsewhere.
///
/// ```
/// use tarnwick::json;
///
/// let v = json!({"list": [1, 2], "key": "k"});
/// let key = String::from("list");
/// assert_eq!(v[&key][0], 1);
/// assert_eq!(v.get("key"), Some(&json!("k")));
/// assert_eq!(v["list"].get(5), None);
/// ```
pub trait ValueIndex: private::Sealed {
    /// The part of `v` that `self` names, if there is one.
    #[doc(hidden)]
    fn index_into<'v>(&self, v: &'v Value) -> Option<&'v Value>;

    /// The part of `v` that `self` names, if there is one, changeable.
    #[doc(hidden)]
    fn index_into_mut<'v>(&self, v: &'v mut Value) -> Option<&'v mut Value>;

    /// The part of `v` that `self` names, made when a key is missing (and
    /// `v` made an object when it is `null`); panics where neither works.
    #[doc(hidden)]
    fn index_or_insert<'v>(&self, v: &'v mut Value) -> &'v mut Value;
}

impl ValueIndex for usize {
    fn index_into<'v>(&self, v: &'v Value) -> Option<&'v Value> {
        match v {
            Value::Array(a) => a.get(*self),
            _ => None,
        }
    }

    fn index_into_mut<'v>(&self, v: &'v mut Value) -> Option<&'v mut Value> {
        match v {
            Value::Array(a) => a.get_mut(*self),
            _ => None,
        }
    }

    fn index_or_insert<'v>(&self, v: &'v mut Value) -> &'v mut Value {
        match v {
            Value::Array(a) => {
                let len = a.len();
                match a.get_mut(*self) {
                    Some(x) => x,
                    None => panic!("cannot access index {self} of JSON array of length {len}"),
                }
            }
            other => panic!("cannot access index {self} of JSON {}", other.kind()),
        }
    }
}

impl ValueIndex for str {
    fn index_into<'v>(&self, v: &'v Value) -> Option<&'v Value> {
        match v {
            Value::Object(m) => m.get(self),
            _ => None,
        }
    }

    fn index_into_mut<'v>(&self, v: &'v mut Value) -> Option<&'v mut Value> {
        match v {
            Value::Object(m) => m.get_mut(self),
            _ => None,
        }
    }

    fn index_or_insert<'v>(&self, v: &'v mut Value) -> &'v mut Value {
        if v.is_null() {
            *v = Value::Object(Map::new());
        }
        match v {
            Value::Object(m) => &mut m[self],
            other => panic!("cannot access key {self:?} in JSON {}", other.kind()),
        }
    }
}

impl ValueIndex for String {
    fn index_into<'v>(&self, v: &'v Value) -> Option<&'v Value> {
        self.as_str().index_into(v)
    }

    fn index_into_mut<'v>(&self, v: &'v mut Value) -> Option<&'v mut Value> {
        self.as_str().index_into_mut(v)
    }

    fn index_or_insert<'v>(&self, v: &'v mut Value) -> &'v mut Value {
        self.as_str().index_or_insert(v)
    }
}

impl<T: ValueIndex + ?Sized> ValueIndex for &T {
    fn index_into<'v>(&self, v: &'v Value) -> Option<&'v Value> {
        (**self).index_into(v)
    }

    fn index_into_mut<'v>(&self, v: &'v mut Value) -> Option<&'v mut Value> {
        (**self).index_into_mut(v)
    }

    fn index_or_insert<'v>(&self, v: &'v mut Value) -> &'v mut Value {
        (**self).index_or_insert(v)
    }
}

impl<I: ValueIndex> ops::Index<I> for Value {
    type Output = Value;

    /// The element or member that `index` names, or `null` when there is
    /// none (an absent key, a position past the end, or a value that is
    /// not an array or object): reading never panics, so lookups chain.
    ///
    /// ```
    /// use tarnwick::json;
    /// let v = json!({"a": [{"b": 1}]});
    /// assert_eq!(v["a"][0]["b"], 1);
    /// assert!(v["a"][1]["b"].is_null());
    /// assert!(v["x"]["y"][2].is_null());
    /// assert!(json!(3)["a"].is_null());
    /// ```
    fn index(&self, index: I) -> &Value {
        index.index_into(self).unwrap_or(&NULL)
    }
}

impl<I: ValueIndex> ops::IndexMut<I> for Value {
    /// The element or member that `index` names, changeable. A key that an
    /// object lacks is added as `null`, and `null` indexed by a key first
    /// becomes an empty object, as in serde_json.
    ///
    /// # Panics
    ///
    /// When there is nothing to give: a position past the end of an array,
    /// a position into anything but an array, or a key into anything but an
    /// object or `null`. [`Value::get_mut`] answers `None` there instead.
    ///
    /// ```
    /// use tarnwick::json;
    /// let mut v = json!(null);
    /// v["a"]["b"] = json!(1);
    /// v["list"] = json!([0, 0]);
    /// v["list"][1] = json!(true);
    /// assert_eq!(v, json!({"a": {"b": 1}, "list": [0, true]}));
    /// ```
    fn index_mut(&mut self, index: I) -> &mut Value {
        index.index_or_insert(self)
    }
}
