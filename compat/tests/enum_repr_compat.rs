//! Enum forms in JSON against serde_json on the same types: internally
//! tagged (`tag`), adjacently tagged (`tag` + `content`), untagged, and the
//! bare newtype payload (`bare_newtype`). The text written, compact and
//! pretty, is serde_json's; serde_json's text, members in any order, reads
//! back to the same value; errors carry serde's message and a position.
//! RON and binary keep their own enum forms under the same keys.
use serde::{Deserialize, Serialize};
use std::collections::BTreeMap;
use std::fmt::Debug;
use tarnwick::{DeBin, DeJson, DeRon, SerBin, SerJson, SerRon};

#[derive(
    Serialize, Deserialize, SerJson, DeJson, SerRon, DeRon, SerBin, DeBin, Debug, PartialEq, Clone,
)]
struct Inner {
    a: u8,
    b: String,
}

#[derive(
    Serialize, Deserialize, SerJson, DeJson, SerRon, DeRon, SerBin, DeBin, Debug, PartialEq, Clone,
)]
#[serde(tag = "type")]
#[twk(tag = "type")]
enum Internal {
    Unit,
    Struct {
        a: u8,
        #[serde(skip_serializing_if = "Option::is_none", default)]
        #[twk(default)]
        b: Option<String>,
    },
    Empty {},
    Newtype(Inner),
    Map(BTreeMap<String, u8>),
    Nested {
        inner: Vec<Internal>,
    },
}

#[derive(
    Serialize, Deserialize, SerJson, DeJson, SerRon, DeRon, SerBin, DeBin, Debug, PartialEq, Clone,
)]
#[serde(tag = "t", content = "c")]
#[twk(tag = "t", content = "c")]
enum Adjacent {
    Unit,
    Newtype(u8),
    Text(String),
    Tuple(u8, String),
    Struct { a: u8, inner: Inner },
}

#[derive(
    Serialize, Deserialize, SerJson, DeJson, SerRon, DeRon, SerBin, DeBin, Debug, PartialEq, Clone,
)]
#[serde(untagged)]
#[twk(untagged)]
enum Untagged {
    Unit,
    Number(u8),
    Pair(u8, String),
    Flag { a: u8, b: bool },
    Text(String),
    Inner(Inner),
    List(Vec<u8>),
    Tagged(Adjacent),
}

/// serde's default form, which `bare_newtype` gives an externally tagged
/// enum.
#[derive(
    Serialize, Deserialize, SerJson, DeJson, SerRon, DeRon, SerBin, DeBin, Debug, PartialEq, Clone,
)]
#[twk(bare_newtype)]
enum External {
    Unit,
    Newtype(u8),
    Wrapped(Inner),
    Tuple(u8, u8),
    Struct { a: u8 },
}

/// The keys that name and pick variants and fields, inside a tagged enum.
#[derive(
    Serialize, Deserialize, SerJson, DeJson, SerRon, DeRon, SerBin, DeBin, Debug, PartialEq, Clone,
)]
#[serde(
    tag = "kind",
    rename_all = "snake_case",
    rename_all_fields = "camelCase"
)]
#[twk(
    tag = "kind",
    rename_all = "snake_case",
    rename_all_fields = "camelCase"
)]
enum Renamed {
    FirstOne {
        some_field: u8,
        #[serde(skip)]
        #[twk(skip)]
        cached: u8,
        #[serde(rename = "x", alias = "ex")]
        #[twk(rename = "x", alias = "ex")]
        other_field: u8,
    },
    #[serde(rename = "2nd", alias = "second")]
    #[twk(rename = "2nd", alias = "second")]
    Second,
    #[serde(other)]
    #[twk(other)]
    Unknown,
}

#[derive(
    Serialize, Deserialize, SerJson, DeJson, SerRon, DeRon, SerBin, DeBin, Debug, PartialEq, Clone,
)]
#[serde(tag = "t", content = "c", deny_unknown_fields)]
#[twk(tag = "t", content = "c", deny_unknown_fields)]
enum StrictAdjacent {
    Unit,
    Struct { a: u8 },
}

#[derive(
    Serialize, Deserialize, SerJson, DeJson, SerRon, DeRon, SerBin, DeBin, Debug, PartialEq, Clone,
)]
#[serde(tag = "type", deny_unknown_fields)]
#[twk(tag = "type", deny_unknown_fields)]
enum StrictInternal {
    Struct { a: u8 },
}

/// An untagged enum inside a struct, where serde_json gives its error a
/// position: the value's end (or, when the struct ends right after it,
/// past the struct's `}`).
#[derive(Serialize, Deserialize, SerJson, DeJson, Debug, PartialEq, Clone)]
struct Holder {
    v: Untagged,
}

fn inner() -> Inner {
    Inner {
        a: 1,
        b: "x".into(),
    }
}

/// Both writers' compact and pretty text are the same; both readers read
/// it back.
fn writes_as_serde_json<T>(values: &[T])
where
    T: Serialize + for<'de> Deserialize<'de> + SerJson + DeJson + PartialEq + Debug,
{
    for v in values {
        let ours = v.serialize_json();
        assert_eq!(ours, serde_json::to_string(v).unwrap(), "{v:?}");
        let pretty = v.serialize_json_pretty();
        assert_eq!(pretty, serde_json::to_string_pretty(v).unwrap(), "{v:?}");
        for text in [&ours, &pretty] {
            assert_eq!(&T::deserialize_json(text).unwrap(), v, "{text}");
            assert_eq!(&serde_json::from_str::<T>(text).unwrap(), v, "{text}");
        }
    }
}

#[test]
fn text_written_is_serde_jsons() {
    let mut map = BTreeMap::new();
    map.insert("k".to_string(), 2);
    writes_as_serde_json(&[
        Internal::Unit,
        Internal::Struct { a: 1, b: None },
        Internal::Struct {
            a: 1,
            b: Some("s".into()),
        },
        Internal::Empty {},
        Internal::Newtype(inner()),
        Internal::Map(map),
        Internal::Map(BTreeMap::new()),
        Internal::Nested {
            inner: vec![Internal::Struct { a: 3, b: None }, Internal::Unit],
        },
    ]);
    writes_as_serde_json(&[
        Adjacent::Unit,
        Adjacent::Newtype(3),
        Adjacent::Text("\"q\"".into()),
        Adjacent::Tuple(1, "two".into()),
        Adjacent::Struct {
            a: 1,
            inner: inner(),
        },
    ]);
    writes_as_serde_json(&[
        Untagged::Unit,
        Untagged::Number(7),
        Untagged::Pair(1, "p".into()),
        Untagged::Flag { a: 1, b: true },
        Untagged::Text("t".into()),
        Untagged::Inner(inner()),
        Untagged::List(vec![1, 2, 3]),
        Untagged::List(vec![]),
        Untagged::Tagged(Adjacent::Tuple(4, "f".into())),
    ]);
    writes_as_serde_json(&[
        External::Unit,
        External::Newtype(3),
        External::Wrapped(inner()),
        External::Tuple(1, 2),
        External::Struct { a: 1 },
    ]);
    writes_as_serde_json(&[
        Renamed::FirstOne {
            some_field: 1,
            cached: 0,
            other_field: 2,
        },
        Renamed::Second,
    ]);
    writes_as_serde_json(&[StrictAdjacent::Unit, StrictAdjacent::Struct { a: 1 }]);
    writes_as_serde_json(&[StrictInternal::Struct { a: 1 }]);
}

/// Reads `text` with both readers, which must agree.
fn read_same<T>(text: &str) -> T
where
    T: for<'de> Deserialize<'de> + DeJson + PartialEq + Debug,
{
    let theirs = serde_json::from_str::<T>(text).unwrap_or_else(|e| panic!("serde {text}: {e}"));
    let ours = T::deserialize_json(text).unwrap_or_else(|e| panic!("{text}: {e}"));
    assert_eq!(ours, theirs, "{text}");
    ours
}

#[test]
fn serde_json_text_reads_back_in_any_order() {
    // The tag anywhere in its object, unknown members passed over.
    for text in [
        r#"{"a":1,"type":"Struct"}"#,
        r#"{"a":1,"z":[{"type":"Unit"}],"type":"Struct","b":"s"}"#,
        r#" { "type" : "Unit" , "extra" : { } } "#,
        r#"{"z":null,"type":"Unit"}"#,
        r#"{"b":"x","a":1,"type":"Newtype"}"#,
        r#"{"type":"Newtype","a":1,"b":"x","z":0}"#,
        r#"{"k":2,"type":"Map"}"#,
        r#"{"inner":[{"a":5,"type":"Struct"}],"type":"Nested"}"#,
        "{\n  \"a\": 9,\n  \"type\": \"Empty\"\n}",
    ] {
        read_same::<Internal>(text);
    }
    // Content before the tag, unknown members anywhere.
    for text in [
        r#"{"c":3,"t":"Newtype"}"#,
        r#"{"z":1,"c":"\"s\"","y":[],"t":"Text","x":{}}"#,
        r#"{"c":[1,"a"],"t":"Tuple"}"#,
        r#"{"c":{"inner":{"b":"q","a":2},"a":1},"t":"Struct"}"#,
        r#"{"t":"Unit"}"#,
        r#"{"t":"Unit","c":null}"#,
        r#"{"c":null,"t":"Unit"}"#,
    ] {
        read_same::<Adjacent>(text);
    }
    // Variants tried in their order: the first that reads the value wins.
    for (text, want) in [
        ("null", Untagged::Unit),
        ("7", Untagged::Number(7)),
        ("300", Untagged::List(vec![])),
        (r#"[1,"p"]"#, Untagged::Pair(1, "p".into())),
        ("[1,2]", Untagged::List(vec![1, 2])),
        (r#"{"b":true,"a":1}"#, Untagged::Flag { a: 1, b: true }),
        (r#"{"a":1,"b":"x","z":0}"#, Untagged::Inner(inner())),
        (r#""t""#, Untagged::Text("t".into())),
        (
            r#"{"c":[4,"f"],"t":"Tuple"}"#,
            Untagged::Tagged(Adjacent::Tuple(4, "f".into())),
        ),
    ] {
        if text == "300" {
            // Nothing reads 300 (u8 and the rest refuse it).
            assert!(Untagged::deserialize_json(text).is_err());
            assert!(serde_json::from_str::<Untagged>(text).is_err());
            continue;
        }
        assert_eq!(read_same::<Untagged>(text), want, "{text}");
    }
    for text in [
        r#"{"Newtype":3}"#,
        r#"{"Wrapped":{"b":"x","a":1}}"#,
        r#""Unit""#,
    ] {
        read_same::<External>(text);
    }
    // Renamed variants and fields, aliases, skipped fields, and `other`
    // for a tag no variant has.
    for (text, want) in [
        (
            r#"{"x":2,"kind":"first_one","someField":1}"#,
            Renamed::FirstOne {
                some_field: 1,
                cached: 0,
                other_field: 2,
            },
        ),
        (
            r#"{"kind":"first_one","someField":1,"ex":3}"#,
            Renamed::FirstOne {
                some_field: 1,
                cached: 0,
                other_field: 3,
            },
        ),
        (r#"{"kind":"second"}"#, Renamed::Second),
        (r#"{"kind":"2nd"}"#, Renamed::Second),
        (r#"{"q":[1],"kind":"third"}"#, Renamed::Unknown),
    ] {
        assert_eq!(read_same::<Renamed>(text), want, "{text}");
    }
    // Where unknown members are denied, the tag is still taken.
    read_same::<StrictInternal>(r#"{"a":1,"type":"Struct"}"#);
    read_same::<StrictAdjacent>(r#"{"c":{"a":1},"t":"Struct"}"#);
}

/// Whether two errors stand on the same line and column.
#[derive(Clone, Copy, PartialEq, Debug)]
enum Column {
    Same,
    /// tarnwick at the start of the token at fault, serde_json at its end;
    /// or serde_json gives no position.
    Apart,
}
use Column::{Apart, Same};

fn both<T>(text: &str) -> (tarnwick::DeJsonErr, serde_json::Error)
where
    T: for<'de> Deserialize<'de> + DeJson + Debug,
{
    let ours = T::deserialize_json(text).expect_err(text);
    let theirs = serde_json::from_str::<T>(text).expect_err(text);
    (ours, theirs)
}

type Check = fn(&str) -> (tarnwick::DeJsonErr, serde_json::Error);

#[test]
fn errors_have_serde_messages_and_positions() {
    let cases: &[(Check, &str, &str, Column)] = &[
        (both::<Internal>, r#"{"a":1}"#, "missing field `type`", Same),
        (both::<Internal>, "{\n\"a\":1\n}", "missing field `type`", Same),
        (
            both::<Internal>,
            r#"{"a":1,"type":"Nope"}"#,
            "unknown variant `Nope`, expected one of `Unit`, `Struct`, `Empty`, `Newtype`, `Map`, `Nested`",
            Same,
        ),
        (
            both::<Internal>,
            r#"{"type":"Struct"}"#,
            "missing field `a`",
            Apart,
        ),
        (
            both::<Internal>,
            r#"{"type":"Struct","a":"x"}"#,
            "invalid type: string \"x\", expected u8",
            Apart,
        ),
        (
            both::<Internal>,
            r#"{"type":1}"#,
            "invalid type: integer `1`, expected variant identifier",
            Same,
        ),
        (
            both::<Internal>,
            "true",
            "invalid type: boolean `true`, expected internally tagged enum Internal",
            Apart,
        ),
        (both::<Adjacent>, r#"{"c":1}"#, "missing field `t`", Same),
        (both::<Adjacent>, r#"{"t":"Newtype"}"#, "missing field `c`", Same),
        (
            both::<Adjacent>,
            r#"{"c":1,"t":"Nope"}"#,
            "unknown variant `Nope`, expected one of `Unit`, `Newtype`, `Text`, `Tuple`, `Struct`",
            Same,
        ),
        (
            both::<Adjacent>,
            r#"{"t":"Newtype","c":1,"c":2}"#,
            "duplicate field `c`",
            Apart,
        ),
        (
            both::<StrictAdjacent>,
            r#"{"t":"Unit","z":1}"#,
            "invalid value: string \"z\", expected \"t\" or \"c\"",
            Apart,
        ),
        (
            both::<StrictInternal>,
            r#"{"type":"Struct","a":1,"z":1}"#,
            "unknown field `z`, expected `a`",
            Apart,
        ),
        (
            both::<Holder>,
            r#"{"v":{"a":"x"},"w":0}"#,
            "data did not match any variant of untagged enum Untagged",
            Same,
        ),
        (
            both::<Holder>,
            "{\"v\":\n [true,\n 2],\"w\":0}",
            "data did not match any variant of untagged enum Untagged",
            Same,
        ),
        // Top-level, serde_json gives this error no position.
        (
            both::<Untagged>,
            "true",
            "data did not match any variant of untagged enum Untagged",
            Apart,
        ),
        (both::<Untagged>, "[1,]", "trailing comma", Same),
        // Errors after an untagged value is read are worded again. (In a
        // list, serde_json reads on past the value before it places the
        // error.)
        (
            both::<Vec<Untagged>>,
            "[7, true]",
            "data did not match any variant of untagged enum Untagged",
            Apart,
        ),
        (both::<Holder>, r#"{"v":7,"v":8}"#, "duplicate field `v`", Apart),
    ];
    for &(read, text, message, column) in cases {
        let (ours, theirs) = read(text);
        let theirs_text = theirs.to_string();
        let theirs_msg = theirs_text
            .rsplit_once(" at line ")
            .map_or(theirs_text.as_str(), |(m, _)| m);
        assert_eq!(ours.message(), message, "{text}");
        assert_eq!(theirs_msg, message, "serde_json {text}");
        assert!(ours.line() > 0 && ours.column() > 0, "{text}: {ours}");
        let places = (
            (ours.line(), ours.column()),
            (theirs.line(), theirs.column()),
        );
        if column == Same {
            assert_eq!(places.0, places.1, "{text}");
        } else {
            assert_ne!(places.0, places.1, "{text}: listed as apart");
        }
    }
}

#[derive(SerJson, DeJson, Debug, PartialEq)]
#[twk(deny_unknown_fields)]
struct Strict {
    a: u8,
}

/// Payloads serde_json cannot write beside a tag: tarnwick writes them, and
/// reads them back.
#[derive(SerJson, DeJson, Debug, PartialEq)]
#[twk(tag = "type")]
enum Spread {
    Number(u8),
    List(Vec<u8>),
    Strict(Strict),
    Empty(()),
}

#[test]
fn payloads_that_are_no_object_keep_their_value_beside_the_tag() {
    for (v, text) in [
        (Spread::Number(3), r#"{"type":"Number","Number":3}"#),
        (Spread::List(vec![1, 2]), r#"{"type":"List","List":[1,2]}"#),
        // A payload that denies unknown fields is read without the tag.
        (
            Spread::Strict(Strict { a: 1 }),
            r#"{"type":"Strict","a":1}"#,
        ),
        (Spread::Empty(()), r#"{"type":"Empty"}"#),
    ] {
        assert_eq!(v.serialize_json(), text);
        assert_eq!(Spread::deserialize_json(text).unwrap(), v, "{text}");
        let pretty = v.serialize_json_pretty();
        assert_eq!(Spread::deserialize_json(&pretty).unwrap(), v, "{pretty}");
    }
    assert_eq!(
        Spread::Number(3).serialize_json_pretty(),
        "{\n  \"type\": \"Number\",\n  \"Number\": 3\n}"
    );
    // What fails every way gives the first error.
    let e = Spread::deserialize_json(r#"{"type":"Strict","a":1,"b":2}"#).unwrap_err();
    assert_eq!(e.message(), "unknown field `type`, expected `a`");
}

fn other_formats_round_trip<T>(values: &[T])
where
    T: SerRon + DeRon + SerBin + DeBin + PartialEq + Debug,
{
    for v in values {
        let ron = v.serialize_ron();
        assert_eq!(&T::deserialize_ron(&ron).unwrap(), v, "{ron}");
        assert_eq!(&T::deserialize_bin(&v.serialize_bin()).unwrap(), v);
    }
}

#[test]
fn ron_and_binary_keep_their_own_forms() {
    other_formats_round_trip(&[
        Internal::Unit,
        Internal::Struct { a: 1, b: None },
        Internal::Newtype(inner()),
    ]);
    other_formats_round_trip(&[Adjacent::Unit, Adjacent::Tuple(1, "t".into())]);
    other_formats_round_trip(&[Untagged::Unit, Untagged::Inner(inner())]);
    other_formats_round_trip(&[External::Newtype(3), External::Struct { a: 1 }]);
    // The RON text is RON's own enum syntax, whatever the JSON keys say.
    assert_eq!(Untagged::Number(7).serialize_ron(), "Number(7)");
}

/// A variant skipped for reading is written as usual but its name is
/// unknown to the reader, in every form, as serde has it.
#[test]
fn skipped_variants_are_unknown_to_readers() {
    #[derive(Serialize, Deserialize, SerJson, DeJson, Debug, PartialEq)]
    #[serde(tag = "kind")]
    #[twk(tag = "kind")]
    enum Tagged {
        A {
            x: u8,
        },
        #[serde(skip_deserializing)]
        #[twk(skip_deserializing)]
        B {
            x: u8,
        },
    }
    #[derive(Serialize, Deserialize, SerJson, DeJson, Debug, PartialEq)]
    enum External {
        A,
        #[serde(skip)]
        #[twk(skip)]
        Hidden(String),
        C,
    }
    let text = Tagged::B { x: 1 }.serialize_json();
    assert_eq!(text, serde_json::to_string(&Tagged::B { x: 1 }).unwrap());
    let (ours, theirs) = both::<Tagged>(&text);
    assert_eq!(ours.message(), "unknown variant `B`, expected `A`");
    assert_eq!(
        ours.message(),
        theirs.to_string().split(" at line").next().unwrap()
    );
    let hidden = External::Hidden("x".to_string());
    // serde refuses to write it; a writer here cannot refuse, so it is written.
    assert!(serde_json::to_string(&hidden).is_err());
    assert_eq!(hidden.serialize_json(), r#"{"Hidden":["x"]}"#);
    both::<External>(r#"{"Hidden":"x"}"#);
    assert_eq!(External::deserialize_json(r#""C""#).unwrap(), External::C);
}
