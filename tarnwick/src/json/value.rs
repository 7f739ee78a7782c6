//! A dynamic JSON value, for documents whose shape is not known when the
//! program is written.
//!
//! Objects keep their members sorted by key (a `BTreeMap` inside [`Map`]),
//! as serde_json's `Value` does by default, so that writing a value gives
//! the bytes serde_json writes for the same value and equal documents
//! compare equal whatever order their keys came in.

mod convert;
mod index;
mod io;
mod macros;
pub mod map;
mod number;

use crate::prelude::*;
use core::fmt;
use core::mem;
use core::str::FromStr;

pub use index::ValueIndex;
pub use map::Map;
pub use number::Number;

use super::{DeJson, DeJsonErr, SerJson};

/// Any JSON value.
///
/// Read one from text with [`DeJson`] (or [`str::parse`]), build one with
/// [`json!`](crate::json!) or the `From` conversions, look into it with the
/// `as_*` methods, [`get`](Value::get) and indexing, and write it back with
/// [`SerJson`] or `Display`. The text written is the text serde_json's
/// `to_string` gives for the same value.
///
/// ```
/// use tarnwick::json::Value;
/// use tarnwick::{DeJson, SerJson};
///
/// let v = Value::deserialize_json(r#"{"name": "tarn", "tags": ["a", "b"], "size": 3}"#).unwrap();
/// assert_eq!(v["name"], "tarn");
/// assert_eq!(v["tags"][1].as_str(), Some("b"));
/// assert_eq!(v["size"].as_u64(), Some(3));
/// assert!(v["absent"].is_null());
/// assert_eq!(v.serialize_json(), r#"{"name":"tarn","size":3,"tags":["a","b"]}"#);
/// ```
#[derive(Clone, PartialEq, Eq, Hash, Default)]
pub enum Value {
    /// `null`.
    ///
    /// ```
    /// use tarnwick::json::Value;
    /// assert_eq!("null".parse::<Value>().unwrap(), Value::Null);
    /// ```
    #[default]
    Null,
    /// `true` or `false`.
    ///
    /// ```
    /// use tarnwick::json::Value;
    /// assert_eq!("true".parse::<Value>().unwrap(), Value::Bool(true));
    /// ```
    Bool(bool),
    /// A number: an integer that fits `u64` or `i64`, or a finite float.
    ///
    /// ```
    /// use tarnwick::json::{Number, Value};
    /// assert_eq!("-3".parse::<Value>().unwrap(), Value::Number(Number::from(-3)));
    /// ```
    Number(Number),
    /// A string.
    ///
    /// ```
    /// use tarnwick::json::Value;
    /// assert_eq!(r#""a\nb""#.parse::<Value>().unwrap(), Value::String("a\nb".into()));
    /// ```
    String(String),
    /// An array.
    ///
    /// ```
    /// use tarnwick::json::Value;
    /// let v: Value = "[1, null]".parse().unwrap();
    /// assert_eq!(v, Value::Array(vec![Value::from(1), Value::Null]));
    /// ```
    Array(Vec<Value>),
    /// An object, its members sorted by key.
    ///
    /// ```
    /// use tarnwick::json::{Map, Value};
    /// let mut m = Map::new();
    /// m.insert("k".to_string(), Value::Bool(false));
    /// assert_eq!(r#"{"k": false}"#.parse::<Value>().unwrap(), Value::Object(m));
    /// ```
    Object(Map),
}

/// What `Index` gives for a key or position that is not there.
pub(crate) static NULL: Value = Value::Null;

impl Value {
    /// The element at `index` of an array, or the member named `index` of
    /// an object; `None` when there is none or `self` is neither.
    ///
    /// ```
    /// use tarnwick::json;
    ///
    /// let v = json!({"a": [10, 20]});
    /// assert_eq!(v.get("a").and_then(|a| a.get(1)), Some(&json!(20)));
    /// assert_eq!(v.get("b"), None);
    /// assert_eq!(v.get(0), None);
    /// ```
    pub fn get<I: ValueIndex>(&self, index: I) -> Option<&Value> {
        index.index_into(self)
    }

    /// Like [`get`](Self::get), but the value can be changed in place.
    ///
    /// ```
    /// use tarnwick::json;
    ///
    /// let mut v = json!({"a": [10, 20]});
    /// *v.get_mut("a").unwrap().get_mut(0).unwrap() = json!("ten");
    /// assert_eq!(v, json!({"a": ["ten", 20]}));
    /// assert!(v.get_mut("b").is_none());
    /// ```
    pub fn get_mut<I: ValueIndex>(&mut self, index: I) -> Option<&mut Value> {
        index.index_into_mut(self)
    }

    /// Whether this is `null`.
    ///
    /// ```
    /// use tarnwick::json;
    /// assert!(json!(null).is_null());
    /// assert!(json!({})["absent"].is_null());
    /// assert!(!json!(0).is_null());
    /// ```
    pub fn is_null(&self) -> bool {
        matches!(self, Value::Null)
    }

    /// `Some(())` for `null`, else `None`.
    ///
    /// ```
    /// use tarnwick::json;
    /// assert_eq!(json!(null).as_null(), Some(()));
    /// assert_eq!(json!(false).as_null(), None);
    /// ```
    pub fn as_null(&self) -> Option<()> {
        self.is_null().then_some(())
    }

    /// Whether this is `true` or `false`.
    ///
    /// ```
    /// use tarnwick::json;
    /// assert!(json!(false).is_boolean());
    /// assert!(!json!("false").is_boolean());
    /// ```
    pub fn is_boolean(&self) -> bool {
        matches!(self, Value::Bool(_))
    }

    /// The boolean, if this is one.
    ///
    /// ```
    /// use tarnwick::json;
    /// assert_eq!(json!(true).as_bool(), Some(true));
    /// assert_eq!(json!(1).as_bool(), None);
    /// ```
    pub fn as_bool(&self) -> Option<bool> {
        match self {
            Value::Bool(b) => Some(*b),
            _ => None,
        }
    }

    /// Whether this is a number.
    ///
    /// ```
    /// use tarnwick::json;
    /// assert!(json!(-1.5).is_number());
    /// assert!(!json!("1").is_number());
    /// ```
    pub fn is_number(&self) -> bool {
        matches!(self, Value::Number(_))
    }

    /// The number, if this is one.
    ///
    /// ```
    /// use tarnwick::json;
    /// use tarnwick::json::Number;
    /// assert_eq!(json!(7).as_number(), Some(&Number::from(7u8)));
    /// assert_eq!(json!([7]).as_number(), None);
    /// ```
    pub fn as_number(&self) -> Option<&Number> {
        match self {
            Value::Number(n) => Some(n),
            _ => None,
        }
    }

    /// Whether this is an integer that fits `u64` (see [`Number::is_u64`]).
    ///
    /// ```
    /// use tarnwick::json;
    /// assert!(json!(u64::MAX).is_u64());
    /// assert!(!json!(-1).is_u64());
    /// assert!(!json!(1.0).is_u64());
    /// ```
    pub fn is_u64(&self) -> bool {
        self.as_number().is_some_and(Number::is_u64)
    }

    /// Whether this is an integer that fits `i64` (see [`Number::is_i64`]).
    ///
    /// ```
    /// use tarnwick::json;
    /// assert!(json!(i64::MIN).is_i64());
    /// assert!(!json!(u64::MAX).is_i64());
    /// ```
    pub fn is_i64(&self) -> bool {
        self.as_number().is_some_and(Number::is_i64)
    }

    /// Whether this is a number written with a fraction or an exponent, or
    /// too large for 64-bit integers (see [`Number::is_f64`]).
    ///
    /// ```
    /// use tarnwick::json::Value;
    /// assert!("1.0".parse::<Value>().unwrap().is_f64());
    /// assert!("1e2".parse::<Value>().unwrap().is_f64());
    /// assert!(!"100".parse::<Value>().unwrap().is_f64());
    /// ```
    pub fn is_f64(&self) -> bool {
        self.as_number().is_some_and(Number::is_f64)
    }

    /// The integer, if this is one that fits `u64`.
    ///
    /// ```
    /// use tarnwick::json;
    /// assert_eq!(json!(3).as_u64(), Some(3));
    /// assert_eq!(json!(-3).as_u64(), None);
    /// assert_eq!(json!(3.0).as_u64(), None);
    /// ```
    pub fn as_u64(&self) -> Option<u64> {
        self.as_number().and_then(Number::as_u64)
    }

    /// The integer, if this is one that fits `i64`.
    ///
    /// ```
    /// use tarnwick::json;
    /// assert_eq!(json!(-3).as_i64(), Some(-3));
    /// assert_eq!(json!(u64::MAX).as_i64(), None);
    /// ```
    pub fn as_i64(&self) -> Option<i64> {
        self.as_number().and_then(Number::as_i64)
    }

    /// The number as an `f64`, if this is a number (integers are converted,
    /// rounding to nearest).
    ///
    /// ```
    /// use tarnwick::json;
    /// assert_eq!(json!(2.5).as_f64(), Some(2.5));
    /// assert_eq!(json!(2).as_f64(), Some(2.0));
    /// assert_eq!(json!("2").as_f64(), None);
    /// ```
    pub fn as_f64(&self) -> Option<f64> {
        self.as_number().and_then(Number::as_f64)
    }

    /// Whether this is a string.
    ///
    /// ```
    /// use tarnwick::json;
    /// assert!(json!("").is_string());
    /// assert!(!json!(null).is_string());
    /// ```
    pub fn is_string(&self) -> bool {
        matches!(self, Value::String(_))
    }

    /// The string, if this is one.
    ///
    /// ```
    /// use tarnwick::json;
    /// assert_eq!(json!("hi").as_str(), Some("hi"));
    /// assert_eq!(json!(["hi"]).as_str(), None);
    /// ```
    pub fn as_str(&self) -> Option<&str> {
        match self {
            Value::String(s) => Some(s),
            _ => None,
        }
    }

    /// Whether this is an array.
    ///
    /// ```
    /// use tarnwick::json;
    /// assert!(json!([]).is_array());
    /// assert!(!json!({}).is_array());
    /// ```
    pub fn is_array(&self) -> bool {
        matches!(self, Value::Array(_))
    }

    /// The elements, if this is an array.
    ///
    /// ```
    /// use tarnwick::json;
    /// assert_eq!(json!([1, 2]).as_array().map(Vec::len), Some(2));
    /// assert_eq!(json!(1).as_array(), None);
    /// ```
    pub fn as_array(&self) -> Option<&Vec<Value>> {
        match self {
            Value::Array(a) => Some(a),
            _ => None,
        }
    }

    /// The elements, changeable, if this is an array.
    ///
    /// ```
    /// use tarnwick::json;
    /// let mut v = json!([1]);
    /// v.as_array_mut().unwrap().push(json!(2));
    /// assert_eq!(v, json!([1, 2]));
    /// ```
    pub fn as_array_mut(&mut self) -> Option<&mut Vec<Value>> {
        match self {
            Value::Array(a) => Some(a),
            _ => None,
        }
    }

    /// Whether this is an object.
    ///
    /// ```
    /// use tarnwick::json;
    /// assert!(json!({"a": 1}).is_object());
    /// assert!(!json!([]).is_object());
    /// ```
    pub fn is_object(&self) -> bool {
        matches!(self, Value::Object(_))
    }

    /// The members, if this is an object.
    ///
    /// ```
    /// use tarnwick::json;
    /// let v = json!({"b": 1, "a": 2});
    /// let keys: Vec<&String> = v.as_object().unwrap().keys().collect();
    /// assert_eq!(keys, ["a", "b"]);
    /// ```
    pub fn as_object(&self) -> Option<&Map> {
        match self {
            Value::Object(m) => Some(m),
            _ => None,
        }
    }

    /// The members, changeable, if this is an object.
    ///
    /// ```
    /// use tarnwick::json;
    /// let mut v = json!({"a": 1});
    /// v.as_object_mut().unwrap().remove("a");
    /// assert_eq!(v, json!({}));
    /// ```
    pub fn as_object_mut(&mut self) -> Option<&mut Map> {
        match self {
            Value::Object(m) => Some(m),
            _ => None,
        }
    }

    /// Takes the value out, leaving `null` in its place.
    ///
    /// ```
    /// use tarnwick::json;
    /// let mut v = json!({"a": [1]});
    /// assert_eq!(v["a"].take(), json!([1]));
    /// assert_eq!(v, json!({"a": null}));
    /// ```
    pub fn take(&mut self) -> Value {
        mem::take(self)
    }

    /// The value that a JSON Pointer (RFC 6901) names: `""` is `self`, and
    /// `/a/0` is element 0 of member `a`; `~1` in a step stands for `/` and
    /// `~0` for `~`. `None` when the pointer names nothing.
    ///
    /// ```
    /// use tarnwick::json;
    /// let v = json!({"a/b": [0, {"c": true}]});
    /// assert_eq!(v.pointer("/a~1b/1/c"), Some(&json!(true)));
    /// assert_eq!(v.pointer(""), Some(&v));
    /// assert_eq!(v.pointer("/a~1b/01"), None);
    /// assert_eq!(v.pointer("a~1b"), None);
    /// ```
    pub fn pointer(&self, pointer: &str) -> Option<&Value> {
        if pointer.is_empty() {
            return Some(self);
        }
        let steps = pointer.strip_prefix('/')?;
        steps.split('/').try_fold(self, |v, step| match v {
            Value::Object(m) => m.get(&unescape_step(step)),
            Value::Array(a) => step_index(step).and_then(|k| a.get(k)),
            _ => None,
        })
    }

    /// Like [`pointer`](Self::pointer), but the value can be changed in place.
    ///
    /// ```
    /// use tarnwick::json;
    /// let mut v = json!({"a": [0, 1]});
    /// *v.pointer_mut("/a/1").unwrap() = json!("one");
    /// assert_eq!(v, json!({"a": [0, "one"]}));
    /// ```
    pub fn pointer_mut(&mut self, pointer: &str) -> Option<&mut Value> {
        if pointer.is_empty() {
            return Some(self);
        }
        let steps = pointer.strip_prefix('/')?;
        steps.split('/').try_fold(self, |v, step| match v {
            Value::Object(m) => m.get_mut(&unescape_step(step)),
            Value::Array(a) => step_index(step).and_then(move |k| a.get_mut(k)),
            _ => None,
        })
    }

    /// The name of this value's kind, for messages.
    fn kind(&self) -> &'static str {
        match self {
            Value::Null => "null",
            Value::Bool(_) => "boolean",
            Value::Number(_) => "number",
            Value::String(_) => "string",
            Value::Array(_) => "array",
            Value::Object(_) => "object",
        }
    }
}

/// A JSON Pointer step with its escapes undone; `~1` first, as RFC 6901
/// orders it, so that `~01` stands for `~1`.
fn unescape_step(step: &str) -> alloc::borrow::Cow<'_, str> {
    if step.contains('~') {
        step.replace("~1", "/").replace("~0", "~").into()
    } else {
        step.into()
    }
}

/// A JSON Pointer step as an array index: plain digits without a leading
/// zero, as RFC 6901 writes them.
fn step_index(step: &str) -> Option<usize> {
    let b = step.as_bytes();
    if b.is_empty() || (b[0] == b'0' && b.len() > 1) || !b.iter().all(u8::is_ascii_digit) {
        return None;
    }
    step.parse().ok()
}

impl fmt::Debug for Value {
    /// The kind of value and what it holds; strings quoted, numbers as JSON
    /// writes them.
    ///
    /// ```
    /// use tarnwick::json;
    /// assert_eq!(format!("{:?}", json!({"a": [1, "x", null]})),
    ///            r#"Object {"a": Array [Number(1), String("x"), Null]}"#);
    /// ```
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        match self {
            Value::Null => f.write_str("Null"),
            Value::Bool(b) => write!(f, "Bool({b})"),
            Value::Number(n) => fmt::Debug::fmt(n, f),
            Value::String(s) => write!(f, "String({s:?})"),
            Value::Array(a) => {
                f.write_str("Array ")?;
                f.debug_list().entries(a).finish()
            }
            Value::Object(m) => {
                f.write_str("Object ")?;
                fmt::Debug::fmt(m, f)
            }
        }
    }
}

impl fmt::Display for Value {
    /// The compact JSON text, or with `{:#}` the indented text of
    /// [`SerJson::serialize_json_pretty`].
    ///
    /// ```
    /// use tarnwick::json;
    /// let v = json!({"a": [1, 2.5]});
    /// assert_eq!(v.to_string(), r#"{"a":[1,2.5]}"#);
    /// assert_eq!(format!("{v:#}"), "{\n  \"a\": [\n    1,\n    2.5\n  ]\n}");
    /// ```
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        if f.alternate() {
            f.write_str(&self.serialize_json_pretty())
        } else {
            f.write_str(&self.serialize_json())
        }
    }
}

impl FromStr for Value {
    type Err = DeJsonErr;

    /// Reads a whole JSON document, as [`DeJson::deserialize_json`] does.
    ///
    /// ```
    /// use tarnwick::json::Value;
    /// assert!("[1, 2]".parse::<Value>().unwrap().is_array());
    /// let e = "[1, 2".parse::<Value>().unwrap_err();
    /// assert_eq!(e.to_string(), "EOF while parsing a list at line 1 column 6");
    /// ```
    fn from_str(s: &str) -> Result<Self, Self::Err> {
        Value::deserialize_json(s)
    }
}

/// Converts `value` to a [`Value`] holding the JSON that `value` writes.
///
/// The value is written as text and the text read back: [`SerJson`] writes
/// into a string and has no way to hand over a tree, so there is no direct
/// path. The `Value` therefore holds tarnwick's JSON for the type (a `None`
/// field left out, a tuple struct as an array, see the
/// [crate docs](crate#json-next-to-serde_json)), and this fails where that
/// text does not read back: a hand-written `ser_json` that writes something
/// other than JSON, or nesting deeper than the reader allows (128 levels).
///
/// ```
/// use tarnwick::json;
/// use tarnwick::json::to_value;
/// use tarnwick::SerJson;
///
/// #[derive(SerJson)]
/// struct Point {
///     x: i32,
///     y: Option<i32>,
/// }
///
/// let v = to_value(&Point { x: 1, y: None }).unwrap();
/// assert_eq!(v, json!({"x": 1}));
/// assert_eq!(to_value(&vec![1.5, f64::NAN]).unwrap(), json!([1.5, null]));
/// ```
pub fn to_value<T: SerJson + ?Sized>(value: &T) -> Result<Value, DeJsonErr> {
    Value::deserialize_json(&value.serialize_json())
}

/// Reads a `T` from a [`Value`], as [`DeJson`] reads it from the value's
/// compact text.
///
/// The value is written as text and `T` read from it: [`DeJson`] reads
/// from a token stream over text, so there is no direct path. An error's
/// line is therefore 1 and its column counts bytes of the compact text.
///
/// ```
/// use tarnwick::json;
/// use tarnwick::json::from_value;
/// use tarnwick::DeJson;
///
/// #[derive(DeJson, Debug, PartialEq)]
/// struct Point {
///     x: i32,
///     y: i32,
/// }
///
/// let v = json!({"y": 2, "x": 1});
/// assert_eq!(from_value::<Point>(v).unwrap(), Point { x: 1, y: 2 });
/// let e = from_value::<Point>(json!({"x": "one"})).unwrap_err();
/// assert_eq!(e.to_string(), "invalid type: string \"one\", expected i32 at line 1 column 6");
/// ```
pub fn from_value<T: DeJson>(value: Value) -> Result<T, DeJsonErr> {
    T::deserialize_json(&value.serialize_json())
}
