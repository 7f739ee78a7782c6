//! flatten (JSON), and a container's from, try_from and into (every
//! format), each against serde_json on the same types: the same bytes,
//! compact and pretty, serde_json's text read back, and the same errors.
//! RON and binary write a flattened field as the nested value it is; those
//! round trips are checked too.
use serde::{Deserialize, Serialize};
use std::collections::{BTreeMap, HashMap};
use std::fmt::Debug;
use tarnwick::{DeBin, DeJson, DeRon, SerBin, SerJson, SerRon};

/// Ours and serde_json's text of `v`, compact and pretty, are the same.
fn write_same<T: Serialize + SerJson + Debug>(v: &T) -> String {
    let ours = v.serialize_json();
    assert_eq!(ours, serde_json::to_string(v).unwrap(), "{v:?}");
    assert_eq!(
        v.serialize_json_pretty(),
        serde_json::to_string_pretty(v).unwrap(),
        "{v:?}"
    );
    ours
}

/// `text` reads to the value serde_json reads from it.
fn read_same<T>(text: &str) -> T
where
    T: for<'de> Deserialize<'de> + DeJson + PartialEq + Debug,
{
    let ours = T::deserialize_json(text).unwrap_or_else(|e| panic!("{text}: {e}"));
    assert_eq!(ours, serde_json::from_str::<T>(text).unwrap(), "{text}");
    ours
}

/// Writes `v` both ways and reads both texts back.
fn round_trip<T>(v: &T)
where
    T: Serialize + for<'de> Deserialize<'de> + SerJson + DeJson + PartialEq + Debug,
{
    let text = write_same(v);
    assert_eq!(&read_same::<T>(&text), v);
    let pretty = v.serialize_json_pretty();
    assert_eq!(&read_same::<T>(&pretty), v);
}

/// RON and binary write what they read back.
fn other_formats<T: SerRon + DeRon + SerBin + DeBin + PartialEq + Debug>(v: &T) {
    let ron = v.serialize_ron();
    assert_eq!(
        &T::deserialize_ron(&ron).unwrap_or_else(|e| panic!("{ron}: {e}")),
        v
    );
    assert_eq!(&T::deserialize_bin(&v.serialize_bin()).unwrap(), v);
}

#[derive(
    Serialize, Deserialize, SerJson, DeJson, SerRon, DeRon, SerBin, DeBin, Debug, PartialEq, Clone,
)]
struct Meta {
    a: u8,
    #[serde(rename = "bee")]
    #[twk(rename = "bee")]
    b: String,
}

#[derive(
    Serialize, Deserialize, SerJson, DeJson, SerRon, DeRon, SerBin, DeBin, Debug, PartialEq, Clone,
)]
struct Outer {
    id: u8,
    #[serde(flatten)]
    #[twk(flatten)]
    meta: Meta,
    tail: Option<bool>,
}

#[derive(
    Serialize, Deserialize, SerJson, DeJson, SerRon, DeRon, SerBin, DeBin, Debug, PartialEq, Clone,
)]
struct Nested {
    #[serde(flatten)]
    #[twk(flatten)]
    outer: Outer,
    z: Vec<u8>,
}

#[derive(
    Serialize, Deserialize, SerJson, DeJson, SerRon, DeRon, SerBin, DeBin, Debug, PartialEq, Clone,
)]
struct Maybe {
    id: u8,
    #[serde(flatten)]
    #[twk(flatten)]
    meta: Option<Meta>,
}

#[derive(
    Serialize, Deserialize, SerJson, DeJson, SerRon, DeRon, SerBin, DeBin, Debug, PartialEq, Clone,
)]
struct Extra {
    id: u32,
    #[serde(flatten)]
    #[twk(flatten)]
    meta: Meta,
    // Last, as serde_json needs it: there a map sees the members of the
    // flattened structs declared after it.
    #[serde(flatten)]
    #[twk(flatten)]
    rest: BTreeMap<String, u32>,
}

#[derive(
    Serialize, Deserialize, SerJson, DeJson, SerRon, DeRon, SerBin, DeBin, Debug, PartialEq, Clone,
)]
enum Event {
    Seen {
        at: u64,
        #[serde(flatten)]
        #[twk(flatten)]
        meta: Meta,
    },
    Gone,
}

fn meta() -> Meta {
    Meta {
        a: 2,
        b: "x".into(),
    }
}

fn outer() -> Outer {
    Outer {
        id: 1,
        meta: meta(),
        tail: Some(true),
    }
}

#[test]
fn flattened_structs_write_and_read_as_serde_json() {
    assert_eq!(
        write_same(&outer()),
        r#"{"id":1,"a":2,"bee":"x","tail":true}"#
    );
    round_trip(&outer());
    // None is left out, as this crate writes options; serde_json's `null`
    // reads back the same.
    read_same::<Outer>(r#"{"id":1,"tail":null,"a":2,"bee":"x"}"#);
    round_trip(&Nested {
        outer: outer(),
        z: vec![1, 2],
    });
    round_trip(&Maybe {
        id: 3,
        meta: Some(meta()),
    });
    assert_eq!(write_same(&Maybe { id: 3, meta: None }), r#"{"id":3}"#);
    round_trip(&Maybe { id: 3, meta: None });
    round_trip(&Event::Seen {
        at: 9,
        meta: meta(),
    });
    round_trip(&vec![
        Event::Gone,
        Event::Seen {
            at: 0,
            meta: meta(),
        },
    ]);
    // Members in any order, flattened keys among the outer ones, unknown
    // keys and values of every kind skipped.
    for text in [
        r#"{"bee":"x","tail":null,"a":2,"id":1}"#,
        r#"{"a":2,"id":1,"q":{"a":[1,{"bee":0}]},"bee":"x"}"#,
        " {\n \"id\" : 1 , \"bee\" : \"x\" , \"a\" : 2 } ",
    ] {
        let v = read_same::<Outer>(text);
        assert_eq!((v.id, &v.meta), (1, &meta()), "{text}");
    }
    for text in [
        r#"{"z":[],"bee":"","id":0,"a":0,"tail":false}"#,
        r#"[{"z":[1],"a":1,"bee":"b","id":1},{"bee":"b","id":1,"a":1,"z":[]}]"#,
    ] {
        if text.starts_with('[') {
            read_same::<Vec<Nested>>(text);
        } else {
            read_same::<Nested>(text);
        }
    }
    // An option reads as None unless its struct reads from the object.
    for text in [
        r#"{"id":3}"#,
        r#"{"id":3,"a":2}"#,
        r#"{"a":"not a number","bee":"x","id":3}"#,
        r#"{"id":3,"a":2,"bee":"x"}"#,
    ] {
        read_same::<Maybe>(text);
    }
    read_same::<Vec<Maybe>>(r#"[{"id":1,"a":1},{"id":2,"a":1,"bee":"b"}]"#);
    read_same::<Event>(r#"{"Seen":{"bee":"x","at":9,"a":2}}"#);
}

#[test]
fn a_flattened_map_takes_the_members_no_one_else_reads() {
    let v = Extra {
        rest: BTreeMap::from([("k".into(), 7), ("m".into(), 8)]),
        id: 1,
        meta: meta(),
    };
    round_trip(&v);
    round_trip(&Extra {
        rest: BTreeMap::new(),
        ..v.clone()
    });
    for text in [
        r#"{"a":2,"k":7,"id":1,"bee":"x","m":8}"#,
        r#"{"id":1,"a":2,"bee":"x"}"#,
        r#"{"zz":0,"id":1,"a":2,"bee":"x"}"#,
    ] {
        let read = read_same::<Extra>(text);
        assert!(!read.rest.contains_key("a") && !read.rest.contains_key("id"));
    }
    // A HashMap and the runtime's Value collect the same way.
    #[derive(SerJson, DeJson, Debug, PartialEq)]
    struct Loose {
        id: u8,
        #[twk(flatten)]
        rest: HashMap<String, tarnwick::json::Value>,
    }
    #[derive(SerJson, DeJson, Debug, PartialEq)]
    struct Any {
        id: u8,
        #[twk(flatten)]
        rest: tarnwick::json::Value,
    }
    let text = r#"{"id":1,"b":[true,null],"c":{"d":"e"}}"#;
    let loose = Loose::deserialize_json(text).unwrap();
    assert_eq!(loose.rest.len(), 2);
    assert_eq!(
        loose.rest["c"],
        "{\"d\":\"e\"}".parse::<tarnwick::json::Value>().unwrap()
    );
    let any = Any::deserialize_json(text).unwrap();
    assert_eq!(any.serialize_json(), text);
    assert_eq!(Any::deserialize_json(&any.serialize_json()).unwrap(), any);
}

#[derive(Serialize, Deserialize, SerJson, DeJson, Debug, PartialEq)]
#[serde(deny_unknown_fields)]
#[twk(deny_unknown_fields)]
struct Strict {
    id: u8,
    #[serde(flatten)]
    #[twk(flatten)]
    meta: Meta,
}

/// Our error on `text` and serde_json's: the same message, and where
/// `same_place`, the same line and column.
fn fail_same<T>(text: &str, same_place: bool) -> String
where
    T: for<'de> Deserialize<'de> + DeJson + Debug,
{
    let ours = T::deserialize_json(text).unwrap_err();
    let theirs = serde_json::from_str::<T>(text).unwrap_err();
    if same_place {
        assert_eq!(ours.to_string(), theirs.to_string(), "{text}");
    } else {
        let message = theirs.to_string();
        let message = message.split(" at line").next().unwrap();
        assert_eq!(ours.message(), message, "{text}");
    }
    ours.to_string()
}

/// Our error on `text`, at the place where serde_json reports its own.
fn fail_same_place<T>(text: &str) -> String
where
    T: for<'de> Deserialize<'de> + DeJson + Debug,
{
    let ours = T::deserialize_json(text).unwrap_err();
    let theirs = serde_json::from_str::<T>(text).unwrap_err();
    assert_eq!(
        (ours.line(), ours.column()),
        (theirs.line(), theirs.column())
    );
    ours.to_string()
}

#[test]
fn flatten_errors_say_what_and_where() {
    // A missing field of the flattened struct, or of the outer one, at the
    // object's end.
    for text in [
        r#"{"id":1,"bee":"x"}"#,
        "{\"id\":1,\n\"bee\":\"\"\n}",
        r#"{"a":2,"bee":"x"}"#,
    ] {
        fail_same::<Outer>(text, true);
    }
    // A renamed field is named as declared, as this crate's readers name it.
    assert_eq!(
        fail_same_place::<Outer>("{\"id\":1,\n\"a\":2}"),
        "missing field `b` at line 2 column 6"
    );
    fail_same::<Nested>(r#"{"id":1,"a":2,"bee":"x"}"#, true);
    fail_same::<Event>(r#"{"Seen":{"at":1,"bee":"x"}}"#, true);
    // serde_json places these after the whole object; ours are at the value
    // or key at fault.
    assert_eq!(
        fail_same::<Outer>(r#"{"id":1,"a":"2","bee":"x"}"#, false),
        "invalid type: string \"2\", expected u8 at line 1 column 13"
    );
    assert_eq!(
        fail_same::<Strict>(r#"{"id":1,"a":2,"zz":0,"bee":"x"}"#, false),
        "unknown field `zz` at line 1 column 15"
    );
    read_same::<Strict>(r#"{"bee":"x","id":1,"a":2}"#);
    // Syntax errors are found where they stand, as a struct without
    // flattened fields finds them.
    for text in [r#"{"id":1,"a":2,"bee":"x""#, r#"{"id":1,"a":2 "bee":"x"}"#] {
        let plain = fail_same::<Meta>(text, false);
        assert_eq!(fail_same::<Outer>(text, false), plain);
        assert_eq!(fail_same::<Extra>(text, false), plain);
    }
}

#[test]
fn ron_and_binary_nest_flattened_fields() {
    other_formats(&outer());
    other_formats(&Nested {
        outer: outer(),
        z: vec![3],
    });
    other_formats(&Maybe { id: 1, meta: None });
    other_formats(&Extra {
        rest: BTreeMap::from([("k".into(), 7)]),
        id: 1,
        meta: meta(),
    });
    other_formats(&Event::Seen {
        at: 1,
        meta: meta(),
    });
    let ron = outer().serialize_ron();
    assert!(ron.contains("meta: (\n        a: 2,"), "{ron}");
}

// from / try_from / into.

#[derive(
    Serialize, Deserialize, SerJson, DeJson, SerRon, DeRon, SerBin, DeBin, Debug, PartialEq, Clone,
)]
#[serde(try_from = "u32", into = "u32")]
#[twk(try_from = "u32", into = "u32")]
struct Even(u32);

impl TryFrom<u32> for Even {
    type Error = String;
    fn try_from(n: u32) -> Result<Self, String> {
        if n.is_multiple_of(2) {
            Ok(Even(n))
        } else {
            Err(format!("{n} is odd"))
        }
    }
}

impl From<Even> for u32 {
    fn from(e: Even) -> u32 {
        e.0
    }
}

#[derive(
    Serialize, Deserialize, SerJson, DeJson, SerRon, DeRon, SerBin, DeBin, Debug, PartialEq, Clone,
)]
#[serde(from = "(i32, i32)", into = "(i32, i32)")]
#[twk(from = "(i32, i32)", into = "(i32, i32)")]
struct Point {
    x: i32,
    y: i32,
}

impl From<(i32, i32)> for Point {
    fn from((x, y): (i32, i32)) -> Self {
        Point { x, y }
    }
}

impl From<Point> for (i32, i32) {
    fn from(p: Point) -> Self {
        (p.x, p.y)
    }
}

/// Read through `from` only: written as its own fields.
#[derive(Serialize, Deserialize, SerJson, DeJson, Debug, PartialEq, Clone)]
#[serde(from = "String")]
#[twk(from = "String")]
enum Level {
    Low,
    High,
}

impl From<String> for Level {
    fn from(s: String) -> Self {
        if s == "High" {
            Level::High
        } else {
            Level::Low
        }
    }
}

#[derive(
    Serialize, Deserialize, SerJson, DeJson, SerRon, DeRon, SerBin, DeBin, Debug, PartialEq, Clone,
)]
struct Shape {
    corner: Point,
    side: Even,
    #[serde(flatten)]
    #[twk(flatten)]
    meta: Meta,
}

#[test]
fn conversions_write_and_read_as_serde_json() {
    let shape = Shape {
        corner: Point { x: -1, y: 2 },
        side: Even(4),
        meta: meta(),
    };
    assert_eq!(
        write_same(&shape),
        r#"{"corner":[-1,2],"side":4,"a":2,"bee":"x"}"#
    );
    round_trip(&shape);
    round_trip(&vec![Even(0), Even(8)]);
    round_trip(&Level::High);
    assert_eq!(
        read_same::<Vec<Level>>(r#"["High","other"]"#),
        [Level::High, Level::Low]
    );
    other_formats(&shape);
    assert_eq!(Point { x: 1, y: 2 }.serialize_ron(), (1, 2).serialize_ron());
    assert_eq!(Even(6).serialize_bin(), 6u32.serialize_bin());
}

#[test]
fn a_failed_try_from_is_an_error_where_the_value_started() {
    for (text, ours) in [
        ("3", "3 is odd at line 1 column 1"),
        ("[2, 5]", "5 is odd at line 1 column 5"),
        (
            "{\"corner\":[0,0],\n \"side\": 11}",
            "11 is odd at line 2 column 10",
        ),
    ] {
        let e = if text.starts_with('{') {
            fail_same::<Shape>(text, false)
        } else if text.starts_with('[') {
            fail_same::<Vec<Even>>(text, false)
        } else {
            fail_same::<Even>(text, false)
        };
        assert_eq!(e, ours);
    }
    assert_eq!(
        Vec::<Even>::deserialize_ron("[2, 5]")
            .unwrap_err()
            .to_string(),
        "5 is odd at line 1 column 5"
    );
    let bin = (Even(2), 7u32).serialize_bin();
    assert_eq!(
        <(Even, Even)>::deserialize_bin(&bin)
            .unwrap_err()
            .to_string(),
        "7 is odd at offset 4"
    );
}
