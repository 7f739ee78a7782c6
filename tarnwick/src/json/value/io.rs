//! Writing and reading values as JSON and RON.
//!
//! The readers recurse once per open array or object, and the reader states
//! count those levels and fail past their limit, so hostile nesting ends in
//! an error rather than a stack overflow.

use crate::prelude::*;
use alloc::collections::BTreeMap;
use core::str::Chars;

use super::number::N;
use super::{Map, Number, Value};
use crate::json::{DeJson, DeJsonErr, DeJsonState, DeJsonTok, SerJson, SerJsonState};
use crate::ron::{DeRon, DeRonErr, DeRonState, SerRon, SerRonState};

impl SerJson for Number {
    /// Writes the number as serde_json does: integers in plain digits,
    /// floats as the shortest text that reads back to them.
    ///
    /// ```
    /// use tarnwick::json::Number;
    /// use tarnwick::SerJson;
    /// assert_eq!(Number::from(u64::MAX).serialize_json(), "18446744073709551615");
    /// assert_eq!(Number::from_f64(-0.0).unwrap().serialize_json(), "-0.0");
    /// assert_eq!(Number::from_f64(1e-7).unwrap().serialize_json(), "1e-7");
    /// ```
    #[inline]
    fn ser_json(&self, d: usize, s: &mut SerJsonState) {
        match self.get() {
            N::Pos(v) => v.ser_json(d, s),
            N::Neg(v) => v.ser_json(d, s),
            N::Float(v) => v.ser_json(d, s),
        }
    }

    #[inline]
    fn ser_json_bytes(&self, buf: &mut Vec<u8>) -> bool {
        match self.get() {
            N::Pos(v) => v.ser_json_bytes(buf),
            N::Neg(v) => v.ser_json_bytes(buf),
            N::Float(v) => v.ser_json_bytes(buf),
        }
    }
}

/// The number token that is current in `s`, not consumed. Integers beyond
/// 64 bits become floats, as serde_json reads them; one too large for
/// `f64` is an error.
#[inline]
fn tok_number(s: &DeJsonState) -> Result<Number, DeJsonErr> {
    match s.tok {
        DeJsonTok::U64(v) => Ok(Number::from(v)),
        DeJsonTok::I64(v) => Ok(Number::from(v)),
        DeJsonTok::Float => {
            let v = s.float::<f64>()?;
            Number::from_f64(v).ok_or_else(|| s.err_range("f64"))
        }
        DeJsonTok::BigInt => s
            .numbuf
            .parse::<f64>()
            .ok()
            .and_then(Number::from_f64)
            .ok_or_else(|| s.err_range("f64")),
        _ => Err(s.err_token("a number")),
    }
}

impl DeJson for Number {
    /// Reads a number, keeping integers and floats apart.
    ///
    /// ```
    /// use tarnwick::json::Number;
    /// use tarnwick::DeJson;
    /// assert!(Number::deserialize_json("5").unwrap().is_u64());
    /// assert!(Number::deserialize_json("5.0").unwrap().is_f64());
    /// assert!(Number::deserialize_json("\"5\"").is_err());
    /// ```
    fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        let n = tok_number(s)?;
        s.next_tok(i)?;
        Ok(n)
    }
}

impl SerJson for Value {
    /// Writes the value as serde_json's `to_string` writes it: members in
    /// key order, strings escaped alike, numbers in the same text. Pretty
    /// output has the layout of serde_json's `to_string_pretty`.
    ///
    /// ```
    /// use tarnwick::json;
    /// use tarnwick::SerJson;
    /// let v = json!({"b": [1, -2, 3.5, "x\n"], "a": null, "c": {}});
    /// assert_eq!(v.serialize_json(), r#"{"a":null,"b":[1,-2,3.5,"x\n"],"c":{}}"#);
    /// assert_eq!(json!([[], {"k": true}]).serialize_json_pretty(),
    ///            "[\n  [],\n  {\n    \"k\": true\n  }\n]");
    /// ```
    fn ser_json(&self, d: usize, s: &mut SerJsonState) {
        match self {
            Value::Null => s.out.push_str("null"),
            Value::Bool(b) => b.ser_json(d, s),
            Value::Number(n) => n.ser_json(d, s),
            Value::String(v) => v.ser_json(d, s),
            Value::Array(a) => s.seq(d, a),
            Value::Object(m) => m.ser_json(d, s),
        }
    }

    // Scalars join the byte runs that arrays of numbers are written in, and
    // so do arrays of them and arrays of such arrays (a list of points):
    // looked at two levels deep only, so the test stays linear in the value.
    #[inline]
    fn ser_json_bytes(&self, buf: &mut Vec<u8>) -> bool {
        match self {
            Value::Array(a) if a.iter().all(|x| x.is_scalar() || x.is_scalar_array()) => {
                buf.push(b'[');
                for (k, x) in a.iter().enumerate() {
                    if k > 0 {
                        buf.push(b',');
                    }
                    match x {
                        Value::Array(inner) => scalars_bytes(buf, inner),
                        _ => scalar_bytes(buf, x),
                    }
                }
                buf.push(b']');
                true
            }
            _ if self.is_scalar() => {
                scalar_bytes(buf, self);
                true
            }
            _ => false,
        }
    }
}

impl Value {
    fn is_scalar(&self) -> bool {
        matches!(self, Value::Null | Value::Bool(_) | Value::Number(_))
    }

    fn is_scalar_array(&self) -> bool {
        matches!(self, Value::Array(a) if a.iter().all(Value::is_scalar))
    }
}

/// Appends the compact text of `v`, a scalar.
#[inline]
fn scalar_bytes(buf: &mut Vec<u8>, v: &Value) {
    match v {
        Value::Bool(b) => {
            b.ser_json_bytes(buf);
        }
        Value::Number(n) => {
            n.ser_json_bytes(buf);
        }
        _ => buf.extend_from_slice(b"null"),
    }
}

/// Appends `[..]` of `a`, whose elements are all scalars.
fn scalars_bytes(buf: &mut Vec<u8>, a: &[Value]) {
    buf.push(b'[');
    for (k, x) in a.iter().enumerate() {
        if k > 0 {
            buf.push(b',');
        }
        scalar_bytes(buf, x);
    }
    buf.push(b']');
}

impl DeJson for Value {
    /// Reads any JSON value. A key given twice keeps its last value, as in
    /// serde_json; nesting deeper than the reader's limit is an error.
    ///
    /// ```
    /// use tarnwick::json;
    /// use tarnwick::DeJson;
    /// let v = json::Value::deserialize_json(r#"{"a": 1, "a": [true, 2.5e0]}"#).unwrap();
    /// assert_eq!(v, json!({"a": [true, 2.5]}));
    /// let e = json::Value::deserialize_json("[1,\n 2,]").unwrap_err();
    /// assert_eq!(e.to_string(), "trailing comma at line 2 column 4");
    /// ```
    fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        let v = match s.tok {
            DeJsonTok::Null => Value::Null,
            DeJsonTok::Bool(b) => Value::Bool(b),
            DeJsonTok::Str => Value::String(s.strbuf.clone()),
            DeJsonTok::BlockOpen => return read_array(s, i).map(Value::Array),
            DeJsonTok::CurlyOpen => return read_object(s, i).map(Value::Object),
            DeJsonTok::U64(_) | DeJsonTok::I64(_) | DeJsonTok::Float | DeJsonTok::BigInt => {
                Value::Number(tok_number(s)?)
            }
            _ => return Err(s.err_token("a value")),
        };
        s.next_tok(i)?;
        Ok(v)
    }
}

fn read_array(s: &mut DeJsonState, i: &mut Chars) -> Result<Vec<Value>, DeJsonErr> {
    s.block_open(i)?;
    let mut a = Vec::new();
    while s.tok != DeJsonTok::BlockClose {
        a.push(Value::de_json(s, i)?);
        s.eat_comma_block(i)?;
    }
    s.block_close(i)?;
    Ok(a)
}

fn read_object(s: &mut DeJsonState, i: &mut Chars) -> Result<Map, DeJsonErr> {
    s.curly_open(i)?;
    let mut m = BTreeMap::new();
    while s.next_str().is_some() {
        let key = s.strbuf.clone();
        s.next_colon(i)?;
        let v = Value::de_json(s, i)?;
        m.insert(key, v);
        s.eat_comma_curly(i)?;
    }
    s.curly_close(i)?;
    Ok(Map::from(m))
}

impl SerJson for Map {
    /// Writes the members as a JSON object, in key order.
    ///
    /// ```
    /// use tarnwick::json;
    /// use tarnwick::SerJson;
    /// let v = json!({"z": 1, "a": 2});
    /// assert_eq!(v.as_object().unwrap().serialize_json(), r#"{"a":2,"z":1}"#);
    /// ```
    fn ser_json(&self, d: usize, s: &mut SerJsonState) {
        // The calls a derived struct makes: a key and its colon written in
        // one step, and the layout of serde_json's pretty text.
        s.st_pre();
        for (k, (key, v)) in self.m.iter().enumerate() {
            if k > 0 {
                s.conl();
            }
            s.field(d + 1, key);
            v.ser_json(d + 1, s);
        }
        s.st_post(d);
    }
}

impl DeJson for Map {
    /// Reads a JSON object; a key given twice keeps its last value.
    ///
    /// ```
    /// use tarnwick::json::Map;
    /// use tarnwick::DeJson;
    /// let m = Map::deserialize_json(r#"{"a": 1, "a": 2}"#).unwrap();
    /// assert_eq!(m["a"], 2);
    /// assert!(Map::deserialize_json("[]").is_err());
    /// ```
    fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        read_object(s, i)
    }
}

impl SerRon for Number {
    /// Writes an integer in plain digits and a float as Rust's `{:?}` does
    /// (`1.0`, `1e300`), which keeps floats floats when read back.
    ///
    /// ```
    /// use tarnwick::json::Number;
    /// use tarnwick::SerRon;
    /// assert_eq!(Number::from(-1).serialize_ron(), "-1");
    /// assert_eq!(Number::from_f64(1.0).unwrap().serialize_ron(), "1.0");
    /// ```
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        match self.get() {
            N::Pos(v) => v.ser_ron(d, s),
            N::Neg(v) => v.ser_ron(d, s),
            N::Float(v) => v.ser_ron(d, s),
        }
    }
}

impl DeRon for Number {
    /// Reads a RON number: digits alone (also `0x`, `0o`, `0b` forms) give
    /// an integer, a fraction or exponent a float.
    ///
    /// ```
    /// use tarnwick::json::Number;
    /// use tarnwick::DeRon;
    /// assert_eq!(Number::deserialize_ron("0x10").unwrap().as_u64(), Some(16));
    /// assert!(Number::deserialize_ron("1e3").unwrap().is_f64());
    /// assert!(Number::deserialize_ron("inf").is_err());
    /// ```
    fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
        let at = i.as_str().len();
        ron_number(s, i)?.ok_or_else(|| DeRonErr::new("expected a finite number".to_string(), at))
    }
}

/// Whether the RON number at the start of `text` (whitespace skipped) is
/// written as a float.
fn ron_is_float(text: &str) -> bool {
    let b = text.trim_start().as_bytes();
    let b = b
        .strip_prefix(b"-")
        .or_else(|| b.strip_prefix(b"+"))
        .unwrap_or(b);
    if b.len() > 1 && b[0] == b'0' && matches!(b[1], b'x' | b'o' | b'b') {
        return false;
    }
    let digits = b
        .iter()
        .take_while(|&&c| c.is_ascii_digit() || c == b'_')
        .count();
    digits == 0 || matches!(b.get(digits), Some(b'.' | b'e' | b'E'))
}

/// Reads a RON number; `None` for `inf`, `-inf` and `NaN`, which a JSON
/// number cannot hold.
fn ron_number(s: &mut DeRonState, i: &mut Chars) -> Result<Option<Number>, DeRonErr> {
    if ron_is_float(i.as_str()) {
        return Ok(Number::from_f64(s.read_float::<f64>(i)?));
    }
    let (neg, mag, at) = s.read_int(i, true)?;
    let out_of_range = || DeRonErr::new("number out of range".to_string(), at);
    let mag = mag.ok_or_else(out_of_range)?;
    let n = match (neg, u64::try_from(mag)) {
        (false, Ok(v)) => Number::from(v),
        (true, Ok(v)) if v <= 1 << 63 => Number::from((v as i64).wrapping_neg()),
        // Beyond 64 bits, a float, as the JSON reader takes such integers.
        _ => {
            let v = mag as f64;
            Number::from_f64(if neg { -v } else { v }).ok_or_else(out_of_range)?
        }
    };
    Ok(Some(n))
}

impl SerRon for Value {
    /// Writes the value in the shapes the `ron` crate gives serde_json's
    /// `Value`: `null` as `()`, an array as `[..]`, an object as a map
    /// `{"key": value}`, one element or member a line.
    ///
    /// ```
    /// use tarnwick::json;
    /// use tarnwick::SerRon;
    /// assert_eq!(json!({"a": [null, 1.5]}).serialize_ron(),
    ///            "{\n    \"a\": [\n        (),\n        1.5,\n    ],\n}");
    /// ```
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        match self {
            Value::Null => s.out.push_str("()"),
            Value::Bool(b) => b.ser_ron(d, s),
            Value::Number(n) => n.ser_ron(d, s),
            Value::String(v) => v.ser_ron(d, s),
            Value::Array(a) => a.ser_ron(d, s),
            Value::Object(m) => m.ser_ron(d, s),
        }
    }
}

impl DeRon for Value {
    /// Reads a RON value into the JSON shapes: `()` and `None` as `null`,
    /// `Some(x)` as `x`, a list or tuple as an array, a map with string
    /// keys as an object, a char as a string, `inf` and `NaN` as `null`.
    ///
    /// ```
    /// use tarnwick::json;
    /// use tarnwick::DeRon;
    /// let v = json::Value::deserialize_ron(r#"{"a": [(), Some(1), 'c', (2, 3.0)], "b": None}"#).unwrap();
    /// assert_eq!(v, json!({"a": [null, 1, "c", [2, 3.0]], "b": null}));
    /// ```
    fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
        // Skips the whitespace before the value, and takes `None` or the
        // head of `Some(`.
        match s.option_head(i)? {
            Some(false) => return Ok(Value::Null),
            Some(true) => {
                let v = Value::de_ron(s, i)?;
                s.sep(i, b')')?;
                s.close(i, b')')?;
                return Ok(v);
            }
            None => {}
        }
        let text = i.as_str();
        let b = text.as_bytes();
        Ok(match b.first() {
            Some(b'{') => Value::Object(Map::de_ron(s, i)?),
            Some(b'[') => Value::Array(Vec::de_ron(s, i)?),
            Some(b'(') => {
                s.open(i, b'(')?;
                let mut a = Vec::new();
                while s.more(i, b')')? {
                    a.push(Value::de_ron(s, i)?);
                    s.sep(i, b')')?;
                }
                if a.is_empty() {
                    Value::Null
                } else {
                    Value::Array(a)
                }
            }
            Some(b'"') => Value::String(String::de_ron(s, i)?),
            Some(b'r') if matches!(b.get(1), Some(b'"' | b'#')) => {
                Value::String(String::de_ron(s, i)?)
            }
            Some(b'\'') => Value::String(char::de_ron(s, i)?.to_string()),
            Some(b't' | b'f') => Value::Bool(s.read_bool(i)?),
            Some(b'0'..=b'9' | b'-' | b'+' | b'.' | b'i' | b'N') => {
                ron_number(s, i)?.map_or(Value::Null, Value::Number)
            }
            _ => {
                let msg = match text.chars().next() {
                    Some(c) => format!("expected a value, found `{c}`"),
                    None => "expected a value, found end of input".to_string(),
                };
                return Err(DeRonErr::new(msg, text.len()));
            }
        })
    }
}

impl SerRon for Map {
    /// Writes the members as a RON map, in key order.
    ///
    /// ```
    /// use tarnwick::json;
    /// use tarnwick::SerRon;
    /// assert_eq!(json!({"a": 1}).as_object().unwrap().serialize_ron(), "{\n    \"a\": 1,\n}");
    /// ```
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        self.m.ser_ron(d, s);
    }
}

impl DeRon for Map {
    /// Reads a RON map with string keys; a key given twice keeps its last
    /// value.
    ///
    /// ```
    /// use tarnwick::json::Map;
    /// use tarnwick::DeRon;
    /// let m = Map::deserialize_ron(r#"{"a": 1, "a": 2}"#).unwrap();
    /// assert_eq!(m["a"], 2);
    /// ```
    fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
        BTreeMap::<String, Value>::de_ron(s, i).map(Map::from)
    }
}
