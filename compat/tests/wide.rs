//! Structs of 40 and 1,030 fields and an enum of 300 variants: every format
//! writes what serde's peers write (where the formats share a shape), and
//! reads back what they and tarnwick wrote, keys out of order, unknown and
//! missing ones included.

use serde::{Deserialize, Serialize};
use std::fmt::Debug;
use tarnwick::{DeBin, DeJson, DeRon, SerBin, SerJson, SerRon};

/// An error's message without its position (tarnwick gives the start of
/// the token at fault, serde_json the last character it read).
fn message(e: impl ToString) -> String {
    let text = e.to_string();
    text.split(" at line ")
        .next()
        .unwrap_or_default()
        .to_string()
}

include!(concat!(env!("OUT_DIR"), "/wide_types.rs"));

/// A value with every field set apart from its default; the skipped fields
/// (every 100th from the 37th) stay at their defaults, as readers build
/// them.
macro_rules! filled {
    ($ty:ident, $count:expr) => {{
        let mut json = String::from("{");
        for n in 0..$count {
            if n % 100 == 37 {
                continue;
            }
            let key = if n % 100 == 17 {
                format!("renamed{n}")
            } else {
                format!("f{n}")
            };
            let value = match n % 6 {
                0 => format!("{}", n * 7),
                1 => format!("\"s{n}\""),
                2 => format!("{}", n as u64 * 1_000_003),
                3 => format!("[{},{}]", n % 256, (n * 3) % 256),
                4 => format!("{}", n % 3 == 0),
                _ => format!("{}.25", n),
            };
            json.push_str(&format!(
                "{}\"{key}\":{value}",
                if json.len() > 1 { "," } else { "" }
            ));
        }
        json.push('}');
        serde_json::from_str::<$ty>(&json).unwrap()
    }};
}

/// `peers`: the type has no enum (whose tag bincode writes wider, and
/// whose one-field variants tarnwick writes in an array by default).
fn agree<T>(v: &T, peers: bool)
where
    T: SerBin + DeBin + SerJson + DeJson + SerRon + DeRon + Serialize + for<'a> Deserialize<'a>,
    T: Debug + PartialEq,
{
    let json = v.serialize_json();
    assert_eq!(&T::deserialize_json(&json).unwrap(), v);
    let bin = v.serialize_bin();
    if peers {
        let theirs = serde_json::to_string(v).unwrap();
        // serde_json spells out a None that tarnwick leaves out.
        if !theirs.contains("null") {
            assert_eq!(json, theirs);
        }
        assert_eq!(&T::deserialize_json(&theirs).unwrap(), v);
        assert_eq!(&serde_json::from_str::<T>(&json).unwrap(), v);
        assert_eq!(bin, bincode::serialize(v).unwrap());
    }
    assert_eq!(&T::deserialize_bin(&bin).unwrap(), v);
    assert_eq!(&T::deserialize_ron(&v.serialize_ron()).unwrap(), v);
    let theirs = ron::to_string(v).unwrap();
    assert_eq!(&T::deserialize_ron(&theirs).unwrap(), v, "{theirs}");
}

#[test]
fn wide_structs_agree_with_serde() {
    agree(&filled!(Medium, 40), true);
    agree(&filled!(Wide, 1030), true);
    agree(&Wide::default(), true);
}

/// The members in reverse order, with an alias in place of a key, read as
/// serde reads them; an unknown member is an error, as the struct denies
/// unknown fields.
#[test]
fn wide_reader_takes_keys_in_any_order() {
    let v = filled!(Wide, 1030);
    let json = serde_json::to_string(&v).unwrap();
    let map: serde_json::Map<String, serde_json::Value> = serde_json::from_str(&json).unwrap();
    let mut members: Vec<String> = map
        .iter()
        .map(|(k, x)| {
            let k = if k == "f929" { "old929" } else { k.as_str() };
            format!("\"{k}\":{x}")
        })
        .collect();
    members.reverse();
    let text = format!("{{{}}}", members.join(","));
    assert_eq!(Wide::deserialize_json(&text).unwrap(), v);
    assert_eq!(serde_json::from_str::<Wide>(&text).unwrap(), v);
    members.insert(500, r#""unknown":{"deep":[1,2,{"x":null}]}"#.to_string());
    let text = format!("{{{}}}", members.join(","));
    let ours = message(Wide::deserialize_json(&text).unwrap_err());
    let theirs = message(serde_json::from_str::<Wide>(&text).unwrap_err());
    assert_eq!(ours, theirs);
}

#[test]
fn wide_reader_reports_missing_and_unknown_fields() {
    let v = filled!(Wide, 1030);
    let json = serde_json::to_string(&v).unwrap();
    let map: serde_json::Map<String, serde_json::Value> = serde_json::from_str(&json).unwrap();
    // A required field in the last piece, and one defaulted.
    for (gone, error) in [("f1025", Some("missing field `f1025`")), ("f931", None)] {
        let mut without = map.clone();
        without.remove(gone);
        let text = serde_json::to_string(&without).unwrap();
        match error {
            Some(e) => {
                let ours = message(Wide::deserialize_json(&text).unwrap_err());
                let theirs = message(serde_json::from_str::<Wide>(&text).unwrap_err());
                assert_eq!(ours, theirs);
                assert_eq!(ours, e);
            }
            None => {
                let read = Wide::deserialize_json(&text).unwrap();
                let expected = Wide {
                    f931: String::new(),
                    ..filled!(Wide, 1030)
                };
                assert_eq!(read, expected);
            }
        }
    }
    // RON names the field it misses, and rejects a key no field has.
    let ron = v.serialize_ron();
    let missing = ron.replace("f1025:", "f1025_:");
    let err = Wide::deserialize_ron(&missing).unwrap_err().to_string();
    assert!(err.contains("f1025_"), "{err}");
    let without = ron.replacen("f1025:", "", 1);
    assert!(Wide::deserialize_ron(&without).is_err());
    // The binary reader stops where the data does.
    let bin = v.serialize_bin();
    assert!(Wide::deserialize_bin(&bin[..bin.len() - 1]).is_err());
}

#[test]
fn sparse_struct_round_trips() {
    let v = Sparse {
        f0: 1,
        f800: 2,
        ..Sparse::default()
    };
    let text = v.serialize_json();
    assert!(!text.contains("\"f64\""), "{text}");
    assert_eq!(Sparse::deserialize_json(&text).unwrap(), v);
    assert_eq!(Sparse::deserialize_ron(&v.serialize_ron()).unwrap(), v);
    // A skipped field's key is an unknown one: JSON skips it with its value.
    let text = text.replacen('{', r#"{"f70":[1,2],"#, 1);
    assert_eq!(Sparse::deserialize_json(&text).unwrap(), v);
}

#[test]
fn many_variants_agree_with_serde() {
    for n in 0..300u32 {
        let text = match n % 4 {
            0 => format!("\"V{n}\""),
            1 => format!("{{\"V{n}\":[{n}]}}"),
            2 => format!("{{\"V{n}\":{{\"a\":\"x{n}\",\"b\":{}}}}}", n % 256),
            _ => format!("{{\"V{n}\":[{},\"y\"]}}", n % 256),
        };
        let v = Many::deserialize_json(&text).unwrap();
        assert_eq!(v.serialize_json(), text);
        agree(&v, false);
    }
    // An unknown name, with the names that could stand there: the unit
    // variants' in a string, the others' in an object.
    for (text, last) in [(r#""V300""#, "`V296`"), (r#"{"V300":1}"#, "`V299`")] {
        let err = Many::deserialize_json(text).unwrap_err().to_string();
        assert!(
            err.starts_with("unknown variant `V300`, expected one of"),
            "{err}"
        );
        assert!(err.contains(last), "{err}");
    }
    let err = Many::deserialize_ron("V300").unwrap_err().to_string();
    assert!(err.contains("V300"), "{err}");
}
