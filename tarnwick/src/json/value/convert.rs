//! Conversions into a value, and comparisons of a value with plain Rust
//! values.

use crate::prelude::*;
use alloc::borrow::Cow;

use super::{Map, Number, Value};

macro_rules! from_integer {
    ($($t:ty)*) => {$(
        impl From<$t> for Value {
            /// A number holding the integer.
            ///
            /// ```
            /// use tarnwick::json::Value;
            #[doc = concat!("assert_eq!(Value::from(7", stringify!($t), ").to_string(), \"7\");")]
            /// ```
            #[inline]
            fn from(v: $t) -> Self {
                Value::Number(Number::from(v))
            }
        }
    )*};
}
from_integer!(u8 u16 u32 u64 usize i8 i16 i32 i64 isize);

impl From<f64> for Value {
    /// A number holding `v`, or `null` when `v` is NaN or infinite, which
    /// JSON cannot write (as serde_json converts it).
    ///
    /// ```
    /// use tarnwick::json::Value;
    /// assert_eq!(Value::from(2.5).to_string(), "2.5");
    /// assert_eq!(Value::from(f64::NAN), Value::Null);
    /// ```
    fn from(v: f64) -> Self {
        Number::from_f64(v).map_or(Value::Null, Value::Number)
    }
}

impl From<f32> for Value {
    /// The `f64` of the same value (see `From<f64>`): `0.1f32` holds and
    /// writes `0.10000000149011612`, as with serde_json.
    ///
    /// ```
    /// use tarnwick::json::Value;
    /// assert_eq!(Value::from(0.5f32).to_string(), "0.5");
    /// assert_eq!(Value::from(0.1f32).to_string(), "0.10000000149011612");
    /// ```
    fn from(v: f32) -> Self {
        Value::from(f64::from(v))
    }
}

impl From<bool> for Value {
    /// `true` or `false`.
    ///
    /// ```
    /// use tarnwick::json::Value;
    /// assert_eq!(Value::from(true), Value::Bool(true));
    /// ```
    fn from(v: bool) -> Self {
        Value::Bool(v)
    }
}

impl From<String> for Value {
    /// A string.
    ///
    /// ```
    /// use tarnwick::json::Value;
    /// assert_eq!(Value::from(String::from("x")), Value::String("x".into()));
    /// ```
    fn from(v: String) -> Self {
        Value::String(v)
    }
}

impl From<&String> for Value {
    /// A string, copied.
    ///
    /// ```
    /// use tarnwick::json::Value;
    /// let s = String::from("x");
    /// assert_eq!(Value::from(&s), "x");
    /// ```
    fn from(v: &String) -> Self {
        Value::String(v.clone())
    }
}

impl From<&str> for Value {
    /// A string, copied.
    ///
    /// ```
    /// use tarnwick::json::Value;
    /// assert_eq!(Value::from("x"), Value::String("x".into()));
    /// ```
    fn from(v: &str) -> Self {
        Value::String(v.to_owned())
    }
}

impl From<Cow<'_, str>> for Value {
    /// A string.
    ///
    /// ```
    /// use std::borrow::Cow;
    /// use tarnwick::json::Value;
    /// assert_eq!(Value::from(Cow::Borrowed("x")), "x");
    /// ```
    fn from(v: Cow<'_, str>) -> Self {
        Value::String(v.into_owned())
    }
}

impl From<Number> for Value {
    /// A number.
    ///
    /// ```
    /// use tarnwick::json::{Number, Value};
    /// assert_eq!(Value::from(Number::from(1)), Value::from(1));
    /// ```
    fn from(v: Number) -> Self {
        Value::Number(v)
    }
}

impl From<Map> for Value {
    /// An object.
    ///
    /// ```
    /// use tarnwick::json::{Map, Value};
    /// assert_eq!(Value::from(Map::new()).to_string(), "{}");
    /// ```
    fn from(v: Map) -> Self {
        Value::Object(v)
    }
}

impl From<()> for Value {
    /// `null`.
    ///
    /// ```
    /// use tarnwick::json::Value;
    /// assert_eq!(Value::from(()), Value::Null);
    /// ```
    fn from((): ()) -> Self {
        Value::Null
    }
}

impl<T: Into<Value>> From<Option<T>> for Value {
    /// `null` for `None`, else the value held.
    ///
    /// ```
    /// use tarnwick::json::Value;
    /// assert_eq!(Value::from(Some(1)), Value::from(1));
    /// assert_eq!(Value::from(None::<u8>), Value::Null);
    /// ```
    fn from(v: Option<T>) -> Self {
        v.map_or(Value::Null, Into::into)
    }
}

impl<T: Into<Value>> From<Vec<T>> for Value {
    /// An array of the elements.
    ///
    /// ```
    /// use tarnwick::json::Value;
    /// assert_eq!(Value::from(vec![1, 2]).to_string(), "[1,2]");
    /// ```
    fn from(v: Vec<T>) -> Self {
        Value::Array(v.into_iter().map(Into::into).collect())
    }
}

impl<T: Into<Value>, const N: usize> From<[T; N]> for Value {
    /// An array of the elements.
    ///
    /// ```
    /// use tarnwick::json::Value;
    /// assert_eq!(Value::from(["a", "b"]).to_string(), r#"["a","b"]"#);
    /// ```
    fn from(v: [T; N]) -> Self {
        Value::Array(v.into_iter().map(Into::into).collect())
    }
}

impl<T: Clone + Into<Value>> From<&[T]> for Value {
    /// An array of the elements, copied.
    ///
    /// ```
    /// use tarnwick::json::Value;
    /// let xs = [1.5, 2.0];
    /// assert_eq!(Value::from(&xs[..]).to_string(), "[1.5,2.0]");
    /// ```
    fn from(v: &[T]) -> Self {
        Value::Array(v.iter().cloned().map(Into::into).collect())
    }
}

impl<T: Into<Value>> FromIterator<T> for Value {
    /// An array of the items.
    ///
    /// ```
    /// use tarnwick::json::Value;
    /// let v: Value = (1..4).collect();
    /// assert_eq!(v.to_string(), "[1,2,3]");
    /// ```
    fn from_iter<I: IntoIterator<Item = T>>(iter: I) -> Self {
        Value::Array(iter.into_iter().map(Into::into).collect())
    }
}

impl<K: Into<String>, V: Into<Value>> FromIterator<(K, V)> for Value {
    /// An object of the pairs; a key given twice keeps its last value.
    ///
    /// ```
    /// use tarnwick::json::Value;
    /// let v: Value = [("b", 1), ("a", 2), ("b", 3)].into_iter().collect();
    /// assert_eq!(v.to_string(), r#"{"a":2,"b":3}"#);
    /// ```
    fn from_iter<I: IntoIterator<Item = (K, V)>>(iter: I) -> Self {
        Value::Object(
            iter.into_iter()
                .map(|(k, v)| (k.into(), v.into()))
                .collect(),
        )
    }
}

// Comparisons with plain values, both ways round, so that tests and
// lookups read `v["n"] == 1` and `v["s"] == "x"`. Numbers compare by value
// as serde_json compares them: an integer through `as_i64` or `as_u64`, a
// float through `as_f64` (so `json!(1) == 1.0`).

fn eq_str(v: &Value, other: &str) -> bool {
    v.as_str() == Some(other)
}

fn eq_bool(v: &Value, other: bool) -> bool {
    v.as_bool() == Some(other)
}

fn eq_i64(v: &Value, other: i64) -> bool {
    v.as_i64() == Some(other)
}

fn eq_u64(v: &Value, other: u64) -> bool {
    v.as_u64() == Some(other)
}

fn eq_f64(v: &Value, other: f64) -> bool {
    v.as_f64() == Some(other)
}

// One cast for every width of a family, the widest to itself included.
macro_rules! partial_eq {
    ($eq:ident [$($t:ty)*] |$x:ident| $conv:expr) => {$(
        impl PartialEq<$t> for Value {
            /// Whether the value is this plain value.
            ///
            /// ```
            /// use tarnwick::json::Value;
            #[doc = concat!("assert!(Value::default() != <", stringify!($t), ">::default());")]
            /// ```
            #[allow(clippy::unnecessary_cast)]
            fn eq(&self, other: &$t) -> bool {
                let $x = other;
                $eq(self, $conv)
            }
        }

        impl PartialEq<Value> for $t {
            /// Whether the value is this plain value.
            ///
            /// ```
            /// use tarnwick::json::Value;
            #[doc = concat!("assert!(<", stringify!($t), ">::default() != Value::default());")]
            /// ```
            #[allow(clippy::unnecessary_cast)]
            fn eq(&self, other: &Value) -> bool {
                let $x = self;
                $eq(other, $conv)
            }
        }

        impl PartialEq<$t> for &Value {
            /// Whether the value is this plain value.
            ///
            /// ```
            /// use tarnwick::json::Value;
            #[doc = concat!("assert!(&Value::default() != <", stringify!($t), ">::default());")]
            /// ```
            #[allow(clippy::unnecessary_cast)]
            fn eq(&self, other: &$t) -> bool {
                let $x = other;
                $eq(self, $conv)
            }
        }

        impl PartialEq<$t> for &mut Value {
            /// Whether the value is this plain value.
            ///
            /// ```
            /// use tarnwick::json::Value;
            #[doc = concat!("assert!(&mut Value::default() != <", stringify!($t), ">::default());")]
            /// ```
            #[allow(clippy::unnecessary_cast)]
            fn eq(&self, other: &$t) -> bool {
                let $x = other;
                $eq(self, $conv)
            }
        }
    )*};
}

partial_eq!(eq_i64 [i8 i16 i32 i64 isize] |v| *v as i64);
partial_eq!(eq_u64 [u8 u16 u32 u64 usize] |v| *v as u64);
partial_eq!(eq_f64 [f32 f64] |v| *v as f64);
partial_eq!(eq_bool[bool] | v | *v);
partial_eq!(eq_str[String] | v | v.as_str());

impl PartialEq<str> for Value {
    /// Whether the value is this string.
    ///
    /// ```
    /// use tarnwick::json::Value;
    /// assert!(Value::from("x") == *"x");
    /// ```
    fn eq(&self, other: &str) -> bool {
        eq_str(self, other)
    }
}

impl PartialEq<&str> for Value {
    /// Whether the value is this string.
    ///
    /// ```
    /// use tarnwick::json::Value;
    /// assert!(Value::from("x") == "x");
    /// assert!(Value::from(1) != "1");
    /// ```
    fn eq(&self, other: &&str) -> bool {
        eq_str(self, other)
    }
}

impl PartialEq<Value> for str {
    /// Whether the value is this string.
    ///
    /// ```
    /// use tarnwick::json::Value;
    /// assert!(*"x" == Value::from("x"));
    /// ```
    fn eq(&self, other: &Value) -> bool {
        eq_str(other, self)
    }
}

impl PartialEq<Value> for &str {
    /// Whether the value is this string.
    ///
    /// ```
    /// use tarnwick::json::Value;
    /// assert!("x" == Value::from("x"));
    /// ```
    fn eq(&self, other: &Value) -> bool {
        eq_str(other, self)
    }
}
