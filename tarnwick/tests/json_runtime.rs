//! The JSON runtime on the standard types and on hand-written impls that
//! make the same calls, in the same order, as derived code.
// The hand-written impls keep the derived code's own spelling.
#![allow(
    clippy::question_mark,
    clippy::manual_unwrap_or_default,
    clippy::let_unit_value
)]

use std::borrow::Cow;
use std::collections::{BTreeMap, BTreeSet, HashMap, HashSet, LinkedList, VecDeque};
use std::marker::PhantomData;
use std::rc::Rc;
use std::sync::Arc;

use tarnwick::{DeJson, DeJsonErr, DeJsonState, DeJsonTok, SerJson, SerJsonState};

/// A struct written and read through the calls a derive makes for
/// `struct Point { x: i32, label: Option<String>, tags: Vec<u8> }`.
#[derive(Debug, PartialEq, Clone)]
struct Point {
    x: i32,
    label: Option<String>,
    tags: Vec<u8>,
}

impl SerJson for Point {
    fn ser_json(&self, d: usize, s: &mut SerJsonState) {
        s.st_pre();
        let mut first = false;
        if first {
            s.conl();
        }
        first = true;
        s.field(d + 1, "x");
        self.x.ser_json(d + 1, s);
        if let Some(t) = &self.label {
            if first {
                s.conl();
            }
            first = true;
            s.field(d + 1, "label");
            t.ser_json(d + 1, s);
        }
        if first {
            s.conl();
        }
        s.field(d + 1, "tags");
        self.tags.ser_json(d + 1, s);
        s.st_post(d);
    }
}

impl DeJson for Point {
    fn de_json(s: &mut DeJsonState, i: &mut core::str::Chars) -> Result<Self, DeJsonErr> {
        let mut _x = None;
        let mut _label = None;
        let mut _tags = None;
        s.curly_open(i)?;
        while let Some(()) = s.next_str() {
            match AsRef::<str>::as_ref(&s.strbuf) {
                "x" => {
                    s.next_colon(i)?;
                    _x = Some(DeJson::de_json(s, i)?)
                }
                "label" => {
                    s.next_colon(i)?;
                    _label = Some(DeJson::de_json(s, i)?)
                }
                "tags" => {
                    s.next_colon(i)?;
                    _tags = Some(DeJson::de_json(s, i)?)
                }
                _ => {
                    s.next_colon(i)?;
                    s.whole_field(i)?;
                }
            }
            s.eat_comma_curly(i)?
        }
        s.curly_close(i)?;
        Ok(Point {
            x: if let Some(t) = _x {
                t
            } else {
                return Err(s.err_nf("x"));
            },
            label: if let Some(t) = _label { t } else { None },
            tags: if let Some(t) = _tags {
                t
            } else {
                return Err(s.err_nf("tags"));
            },
        })
    }
}

/// An enum read through the calls a derive makes for
/// `enum Shape { Dot, Line(u8, u8), Named { p: Point } }`.
#[derive(Debug, PartialEq)]
enum Shape {
    Dot,
    Line(u8, u8),
    Named { p: Point },
}

impl DeJson for Shape {
    fn de_json(s: &mut DeJsonState, i: &mut core::str::Chars) -> Result<Self, DeJsonErr> {
        match s.tok {
            DeJsonTok::CurlyOpen => {
                s.curly_open(i)?;
                let _ = s.string(i)?;
                s.colon(i)?;
                let r = Ok(match s.strbuf.as_ref() {
                    "Line" => {
                        s.block_open(i)?;
                        let r = Shape::Line(
                            {
                                let r = DeJson::de_json(s, i)?;
                                s.eat_comma_block(i)?;
                                r
                            },
                            {
                                let r = DeJson::de_json(s, i)?;
                                s.eat_comma_block(i)?;
                                r
                            },
                        );
                        s.block_close(i)?;
                        r
                    }
                    "Named" => {
                        let mut _p = None;
                        s.curly_open(i)?;
                        while let Some(()) = s.next_str() {
                            match AsRef::<str>::as_ref(&s.strbuf) {
                                "p" => {
                                    s.next_colon(i)?;
                                    _p = Some(DeJson::de_json(s, i)?)
                                }
                                _ => {
                                    s.next_colon(i)?;
                                    s.whole_field(i)?;
                                }
                            }
                            s.eat_comma_curly(i)?
                        }
                        s.curly_close(i)?;
                        Shape::Named {
                            p: if let Some(t) = _p {
                                t
                            } else {
                                return Err(s.err_nf("p"));
                            },
                        }
                    }
                    _ => return Err(s.err_enum(&s.strbuf)),
                });
                s.curly_close(i)?;
                r
            }
            DeJsonTok::Str => {
                let _ = s.string(i)?;
                Ok(match s.strbuf.as_ref() {
                    "Dot" => Shape::Dot,
                    _ => return Err(s.err_enum(&s.strbuf)),
                })
            }
            _ => Err(s.err_token("String or {")),
        }
    }
}

fn point() -> Point {
    Point {
        x: -3,
        label: Some("a\"b".into()),
        tags: vec![1, 2],
    }
}

#[test]
fn writes_exact_text_for_std_types() {
    let mut map = BTreeMap::new();
    map.insert("b".to_string(), vec![1u8]);
    map.insert("a\n".to_string(), vec![]);
    let mut int_keys = BTreeMap::new();
    int_keys.insert(-5i32, true);
    int_keys.insert(12, false);
    let cases: Vec<(String, &str)> = vec![
        (0u8.serialize_json(), "0"),
        (u64::MAX.serialize_json(), "18446744073709551615"),
        (i64::MIN.serialize_json(), "-9223372036854775808"),
        (
            u128::MAX.serialize_json(),
            "340282366920938463463374607431768211455",
        ),
        (
            i128::MIN.serialize_json(),
            "-170141183460469231731687303715884105728",
        ),
        (1.0f64.serialize_json(), "1.0"),
        (0.1f64.serialize_json(), "0.1"),
        ((-0.0f64).serialize_json(), "-0.0"),
        (1e20f64.serialize_json(), "1e+20"),
        (1.5e-7f64.serialize_json(), "1.5e-7"),
        (123456.789f64.serialize_json(), "123456.789"),
        (f64::NAN.serialize_json(), "null"),
        (f32::INFINITY.serialize_json(), "null"),
        (0.1f32.serialize_json(), "0.1"),
        (true.serialize_json(), "true"),
        ('\u{1}'.serialize_json(), r#""\u0001""#),
        (
            "q\"\\/\u{8}\u{c}\n\r\t\u{7f}é😀".serialize_json(),
            "\"q\\\"\\\\/\\b\\f\\n\\r\\t\u{7f}é😀\"",
        ),
        (String::from("x").serialize_json(), r#""x""#),
        (Some(3u8).serialize_json(), "3"),
        (None::<u8>.serialize_json(), "null"),
        (().serialize_json(), "null"),
        (PhantomData::<u8>.serialize_json(), "null"),
        (vec![vec![1u8], vec![]].serialize_json(), "[[1],[]]"),
        ([1u8, 2, 3].serialize_json(), "[1,2,3]"),
        (VecDeque::from(vec![1u8]).serialize_json(), "[1]"),
        (LinkedList::from([1u8, 2]).serialize_json(), "[1,2]"),
        (BTreeSet::from([2u8, 1]).serialize_json(), "[1,2]"),
        ((1u8, "a", 2.5f64).serialize_json(), r#"[1,"a",2.5]"#),
        (map.serialize_json(), r#"{"a\n":[],"b":[1]}"#),
        (int_keys.serialize_json(), r#"{"-5":true,"12":false}"#),
        (BTreeMap::from([('c', 1u8)]).serialize_json(), r#"{"c":1}"#),
        (
            BTreeMap::from([(true, 1u8)]).serialize_json(),
            r#"{"true":1}"#,
        ),
        (Box::new(1u8).serialize_json(), "1"),
        (Rc::new("r").serialize_json(), r#""r""#),
        (Arc::new(vec![1u8]).serialize_json(), "[1]"),
        (Cow::Borrowed("c").serialize_json(), r#""c""#),
        (
            point().serialize_json(),
            r#"{"x":-3,"label":"a\"b","tags":[1,2]}"#,
        ),
        (
            Point {
                label: None,
                ..point()
            }
            .serialize_json(),
            r#"{"x":-3,"tags":[1,2]}"#,
        ),
    ];
    for (got, want) in cases {
        assert_eq!(got, want);
    }
}

#[test]
fn pretty_layout() {
    let v = vec![
        point(),
        Point {
            x: 0,
            label: None,
            tags: vec![],
        },
    ];
    let want = "[\n  {\n    \"x\": -3,\n    \"label\": \"a\\\"b\",\n    \"tags\": [\n      1,\n      2\n    ]\n  },\n  {\n    \"x\": 0,\n    \"tags\": []\n  }\n]";
    assert_eq!(v.serialize_json_pretty(), want);
    let m = BTreeMap::from([("k".to_string(), (1u8, BTreeMap::<String, u8>::new()))]);
    assert_eq!(
        m.serialize_json_pretty(),
        "{\n  \"k\": [\n    1,\n    {}\n  ]\n}"
    );
    assert_eq!(Vec::<u8>::new().serialize_json_pretty(), "[]");
}

fn round_trip<T: SerJson + DeJson + PartialEq + core::fmt::Debug>(v: T) {
    let text = v.serialize_json();
    assert_eq!(T::deserialize_json(&text).as_ref(), Ok(&v), "{text}");
    let pretty = v.serialize_json_pretty();
    assert_eq!(T::deserialize_json(&pretty).as_ref(), Ok(&v), "{pretty}");
}

#[test]
fn std_types_round_trip() {
    round_trip(u8::MAX);
    round_trip(i8::MIN);
    round_trip(u64::MAX);
    round_trip(i64::MIN);
    round_trip(u128::MAX);
    round_trip(i128::MIN);
    round_trip(usize::MAX);
    round_trip(isize::MIN);
    for f in [
        0.0,
        -0.0,
        1.0,
        0.1,
        1e-300,
        5e-324,
        f64::MAX,
        f64::MIN_POSITIVE,
        -123.456e78,
    ] {
        round_trip(f);
    }
    for f in [0.0f32, 0.1, f32::MAX, f32::MIN_POSITIVE, 1e-45, 16777217.0] {
        round_trip(f);
    }
    round_trip('😀');
    round_trip('"');
    round_trip("tab\tnul\u{0}é😀\u{7f}".to_string());
    round_trip(Some(Some(1u8)));
    round_trip(vec![None, Some(-1i32)]);
    round_trip([[1u8; 3]; 2]);
    round_trip(VecDeque::from(vec![1u16, 2]));
    round_trip(LinkedList::from([1u16, 2]));
    round_trip(HashSet::<u8>::from([1, 2, 3]));
    round_trip(BTreeSet::from(["a".to_string()]));
    round_trip(HashMap::<String, u8>::from([
        ("a".into(), 1),
        ("b".into(), 2),
    ]));
    round_trip(BTreeMap::from([(u64::MAX, 1u8), (0, 2)]));
    round_trip(BTreeMap::from([(i128::MIN, 1u8)]));
    round_trip(BTreeMap::from([('x', ()), ('\n', ())]));
    round_trip(BTreeMap::from([(false, 0u8), (true, 1)]));
    round_trip((
        1u8,
        2i16,
        3u32,
        4i64,
        5u8,
        6u8,
        7u8,
        8u8,
        9u8,
        10u8,
        11u8,
        "12".to_string(),
    ));
    round_trip(Box::new(Rc::new(Arc::new(5u8))));
    round_trip(Cow::<str>::Owned("cow".into()));
    round_trip(PhantomData::<String>);
    round_trip(());
    round_trip(point());
    round_trip(vec![Point {
        label: None,
        ..point()
    }]);
}

#[test]
fn reads_strings_and_numbers_exactly() {
    let s = String::deserialize_json(r#""\u00e9\ud83d\ude00\/\b\f\n\r\t\"\\x""#).unwrap();
    assert_eq!(s, "é😀/\u{8}\u{c}\n\r\t\"\\x");
    assert_eq!(
        f64::deserialize_json("2.2250738585072011e-308").unwrap(),
        2.225073858507201e-308
    );
    assert_eq!(f64::deserialize_json("1E2").unwrap(), 100.0);
    assert_eq!(
        f64::deserialize_json("-0").unwrap().to_bits(),
        (-0.0f64).to_bits()
    );
    assert_eq!(
        f64::deserialize_json("9007199254740993").unwrap(),
        9007199254740992.0
    );
    assert_eq!(
        f64::deserialize_json("123456789012345678901234567890").unwrap(),
        1.2345678901234568e29
    );
    // Parsed as f32 from the text: through f64 this would round twice.
    assert_eq!(
        f32::deserialize_json("1.000000059604644775390626").unwrap(),
        1.0000001
    );
    assert_eq!(
        f32::deserialize_json("1.000000059604644775390624").unwrap(),
        1.0
    );
    assert_eq!(
        u128::deserialize_json("340282366920938463463374607431768211455").unwrap(),
        u128::MAX
    );
    assert_eq!(
        i64::deserialize_json(" -9223372036854775808 ").unwrap(),
        i64::MIN
    );
    assert_eq!(u8::deserialize_json("0").unwrap(), 0);
    assert_eq!(
        Vec::<u8>::deserialize_json(" [ 1 , 2 ] \n").unwrap(),
        vec![1, 2]
    );
    let long = "x".repeat(1000) + "é" + &"y".repeat(7);
    assert_eq!(
        String::deserialize_json(&format!("\"{long}\"")).unwrap(),
        long
    );
}

/// Reads `text` as `T` and returns the error's message, line and column.
fn err<T: DeJson + core::fmt::Debug>(text: &str) -> (String, usize, usize) {
    let e = T::deserialize_json(text).expect_err(text);
    assert_eq!(
        e.to_string(),
        format!("{} at line {} column {}", e.message(), e.line(), e.column())
    );
    (e.message().to_string(), e.line(), e.column())
}

#[test]
fn rejects_what_the_grammar_forbids() {
    let cases: &[(&str, &str, usize, usize)] = &[
        ("01", "invalid number", 1, 2),
        ("-", "EOF while parsing a value", 1, 2),
        ("-a", "invalid number", 1, 2),
        ("1.", "EOF while parsing a value", 1, 3),
        ("1.e5", "invalid number", 1, 3),
        ("1e", "EOF while parsing a value", 1, 3),
        ("1e+", "EOF while parsing a value", 1, 4),
        (".5", "expected value", 1, 1),
        ("+1", "expected value", 1, 1),
        ("NaN", "expected value", 1, 1),
        ("Infinity", "expected value", 1, 1),
        ("-Infinity", "invalid number", 1, 2),
        ("0x10", "trailing characters", 1, 2),
        ("[1,]", "trailing comma", 1, 4),
        ("[1 2]", "expected `,` or `]`", 1, 4),
        ("[", "EOF while parsing a list", 1, 2),
        ("", "EOF while parsing a value", 1, 1),
        ("[1]x", "trailing characters", 1, 4),
        ("[1] [2]", "trailing characters", 1, 5),
        ("'a'", "expected value", 1, 1),
        ("// c\n[1]", "expected value", 1, 1),
        ("[1,/* c */2]", "expected value", 1, 4),
        ("\n\n  [tru]", "expected ident", 3, 7),
        ("[nul", "EOF while parsing a value", 1, 5),
        ("[nulls]", "invalid type: null, expected f64", 1, 2),
        ("[1,\n\t2,\n\t\t3,]", "trailing comma", 3, 5),
        ("\u{feff}[1]", "expected value", 1, 1),
        // Numbers broken right after punctuation, and after a blank.
        ("[-]", "invalid number", 1, 3),
        ("[01]", "invalid number", 1, 3),
        ("[1.]", "invalid number", 1, 4),
        ("[-a]", "invalid number", 1, 3),
        ("[7", "EOF while parsing a list", 1, 3),
        ("[1,-]", "invalid number", 1, 5),
        ("[2,01]", "invalid number", 1, 5),
        ("[1,1.e5]", "invalid number", 1, 6),
        ("[1,-1e]", "invalid number", 1, 7),
        ("[1, -]", "invalid number", 1, 6),
        ("[1,2e400]", "number out of range", 1, 4),
    ];
    for &(text, msg, line, col) in cases {
        let got = if text.contains('[') {
            err::<Vec<f64>>(text)
        } else {
            err::<f64>(text)
        };
        assert_eq!(got, (msg.to_string(), line, col), "{text:?}");
    }
}

#[test]
fn tuples_close_after_their_last_element() {
    assert_eq!(<(u8, u8)>::deserialize_json("[1,2 ]").unwrap(), (1, 2));
    let cases: &[(&str, &str, usize, usize)] = &[
        ("[1,2,]", "trailing comma", 1, 6),
        ("[1,2,3]", "expected `,` or `]`", 1, 6),
        ("[1,2 3]", "expected `,` or `]`", 1, 6),
        ("[1,2", "EOF while parsing a list", 1, 5),
        ("[1]", "expected value", 1, 3),
        ("[1,2]x", "trailing characters", 1, 6),
        ("[1,\n 2\n,]", "trailing comma", 3, 2),
    ];
    for &(text, msg, line, col) in cases {
        assert_eq!(
            err::<(u8, u8)>(text),
            (msg.to_string(), line, col),
            "{text:?}"
        );
    }
    assert_eq!(
        err::<Vec<(u8, f64)>>("[[1,2],[3,4],]"),
        ("trailing comma".to_string(), 1, 14)
    );
}

/// serde_json's texts for a raw control character in a string and for a
/// surrogate escape without its partner.
const CONTROL: &str = "control character (\\u0000-\\u001F) found while parsing a string";
const LONE: &str = "lone leading surrogate in hex escape";

#[test]
fn rejects_bad_strings_with_positions() {
    let cases: &[(&str, &str, usize, usize)] = &[
        ("\"a\u{1}b\"", CONTROL, 1, 3),
        ("\"a\nb\"", CONTROL, 1, 3),
        ("\"\\x\"", "invalid escape", 1, 3),
        ("\"ab\\u12g4\"", "invalid escape", 1, 8),
        ("\"\\u12\"", "invalid escape", 1, 6),
        ("\"\\ud800\"", "unexpected end of hex escape", 1, 8),
        ("\"\\ud800x\"", "unexpected end of hex escape", 1, 8),
        ("\"\\ud800\\u0041\"", LONE, 1, 13),
        ("\"\\udc00\"", LONE, 1, 7),
        ("\"\\ud800\\udc0", "EOF while parsing a string", 1, 13),
        ("\"abc", "EOF while parsing a string", 1, 5),
        ("\"abc\\", "EOF while parsing a string", 1, 6),
        ("\n \"é\\q\"", "invalid escape", 2, 5),
    ];
    for &(text, msg, line, col) in cases {
        assert_eq!(
            err::<String>(text),
            (msg.to_string(), line, col),
            "{text:?}"
        );
    }
}

#[test]
fn rejects_values_of_the_wrong_type_or_range() {
    let cases: Vec<((String, usize, usize), &str)> = vec![
        (
            err::<u8>("256"),
            "invalid value: integer `256`, expected u8",
        ),
        (err::<u8>("-1"), "invalid value: integer `-1`, expected u8"),
        (
            err::<i8>("-129"),
            "invalid value: integer `-129`, expected i8",
        ),
        (
            err::<u64>("18446744073709551616"),
            "invalid value: integer `18446744073709551616`, expected u64",
        ),
        (
            err::<i64>("9223372036854775808"),
            "invalid value: integer `9223372036854775808`, expected i64",
        ),
        (
            err::<u128>("-1"),
            "invalid value: integer `-1`, expected u128",
        ),
        (
            err::<u32>("1.0"),
            "invalid type: floating point `1.0`, expected u32",
        ),
        (
            err::<u32>("1e2"),
            "invalid type: floating point `100.0`, expected u32",
        ),
        (
            err::<u32>("-0"),
            "invalid type: floating point `-0.0`, expected u32",
        ),
        (
            err::<u32>("\"1\""),
            "invalid type: string \"1\", expected u32",
        ),
        (err::<f64>("1e309"), "number out of range"),
        (err::<f32>("1e39"), "number out of range for f32"),
        (err::<Vec<f32>>("[1,1e39]"), "number out of range for f32"),
        (err::<f64>("null"), "invalid type: null, expected f64"),
        (
            err::<bool>("1"),
            "invalid type: integer `1`, expected a boolean",
        ),
        (err::<char>("\"ab\""), "expected a one-character string"),
        (err::<char>("\"\""), "expected a one-character string"),
        (
            err::<String>("[]"),
            "invalid type: sequence, expected a string",
        ),
        (err::<()>("{}"), "invalid type: map, expected `null`"),
        (
            err::<[u8; 2]>("[1]"),
            "expected an array of length 2, found length 1",
        ),
        (err::<[u8; 2]>("[1,2,3]"), "expected an array of length 2"),
        (err::<(u8, u8)>("[1]"), "expected value"),
        (err::<(u8, u8)>("[1,2,3]"), "expected `,` or `]`"),
        (
            err::<BTreeMap<u8, u8>>(r#"{"256":1}"#),
            "invalid value: integer `256`, expected u8",
        ),
        (
            err::<BTreeMap<u8, u8>>(r#"{"+1":1}"#),
            "expected an integer key for u8",
        ),
        (
            err::<BTreeMap<u8, u8>>(r#"{"01":1}"#),
            "expected an integer key for u8",
        ),
        (
            err::<BTreeMap<u8, u8>>(r#"{"1 ":1}"#),
            "expected an integer key for u8",
        ),
        (
            err::<BTreeMap<bool, u8>>(r#"{"yes":1}"#),
            "expected `true` or `false` as key",
        ),
        (err::<BTreeMap<String, u8>>(r#"{"a":1,}"#), "trailing comma"),
        (err::<BTreeMap<String, u8>>(r#"{"a" 1}"#), "expected `:`"),
        (
            err::<BTreeMap<String, u8>>(r#"{"a":1 "b":2}"#),
            "expected `,` or `}`",
        ),
        (
            err::<BTreeMap<String, u8>>(r#"{1:1}"#),
            "key must be a string",
        ),
        (
            err::<BTreeMap<String, u8>>(r#"{,}"#),
            "key must be a string",
        ),
    ];
    for (got, want) in cases {
        assert_eq!(got.0, want);
    }
    // Positions name the offending token.
    assert_eq!(
        err::<Vec<u8>>("[1,\n  300]"),
        ("invalid value: integer `300`, expected u8".into(), 2, 3)
    );
    assert_eq!(
        err::<[u8; 1]>("[1,\n 2]"),
        ("expected an array of length 1".into(), 2, 2)
    );
}

#[test]
fn derived_shape_protocol() {
    // Members in any order, unknown members of every kind skipped, repeated keys keep the last.
    let text = r#" { "tags" : [7], "junk": {"a": [1, {"b": null}], "c": "\u00e9"}, "x": 1,
        "more": [true, false, -1.5e3, "s"], "x": 2 } "#;
    assert_eq!(
        Point::deserialize_json(text).unwrap(),
        Point {
            x: 2,
            label: None,
            tags: vec![7]
        }
    );
    assert_eq!(
        Point::deserialize_json(r#"{"x":0,"label":null,"tags":[]}"#)
            .unwrap()
            .label,
        None
    );
    assert_eq!(
        err::<Point>("{\n  \"x\": 1\n}"),
        ("missing field `tags`".into(), 3, 1)
    );
    assert_eq!(
        err::<Point>(r#"{"x":1,"tags":[],}"#),
        ("trailing comma".into(), 1, 18)
    );
    assert_eq!(
        err::<Point>("[]"),
        ("invalid type: sequence, expected a map".into(), 1, 1)
    );
    // What follows a member's comma, on a later line, is reported where it
    // stands, and the key after it is read in full.
    assert_eq!(
        err::<Point>("{\"x\":1,\n  7}"),
        ("key must be a string".into(), 2, 3)
    );
    let spread = "{\"x\":1,\n\n   \"tags\":[],\n \"lab\\u0065l\":\"a\"\n}";
    let want = Point {
        x: 1,
        label: Some("a".into()),
        tags: vec![],
    };
    assert_eq!(Point::deserialize_json(spread).unwrap(), want);
    // Skipped values are checked as strictly as typed ones.
    let bad_skips: &[(&str, &str, usize)] = &[
        (r#"{"j":[1,],"x":1,"tags":[]}"#, "trailing comma", 9),
        (r#"{"j":{"a":1,},"x":1}"#, "trailing comma", 13),
        (r#"{"j":{"a" 1}}"#, "expected `:`", 11),
        (r#"{"j":{1:1}}"#, "key must be a string", 7),
        (r#"{"j":{"a":1,2:1}}"#, "key must be a string", 13),
        (r#"{"j":[01]}"#, "invalid number", 8),
        (r#"{"j":["\x"]}"#, "invalid escape", 9),
        (r#"{"j":[nan]}"#, "expected ident", 8),
        (r#"{"j":[1 2]}"#, "expected `,` or `]`", 9),
        (r#"{"j":{"a":1 2}}"#, "expected `,` or `}`", 13),
        (r#"{"j":{"a":]}}"#, "expected value", 11),
        (r#"{"j":[}"#, "expected value", 7),
        (r#"{"j":[1"#, "EOF while parsing a list", 8),
        (r#"{"j":{"a":1"#, "EOF while parsing an object", 12),
        (r#"{"j":{"a""#, "EOF while parsing an object", 10),
        (r#"{"j":{"#, "EOF while parsing an object", 7),
        (r#"{"j":["#, "EOF while parsing a list", 7),
        (r#"{"j":{"a":"#, "EOF while parsing a value", 11),
        (r#"{"j":[1,"#, "EOF while parsing a value", 9),
        (r#"{"j":}"#, "expected value", 6),
    ];
    for &(text, msg, col) in bad_skips {
        assert_eq!(err::<Point>(text), (msg.to_string(), 1, col), "{text}");
    }

    let shapes = r#"["Dot", {"Line": [1, 2]}, {"Named": {"p": {"x": 5, "tags": []}}}]"#;
    let want = vec![
        Shape::Dot,
        Shape::Line(1, 2),
        Shape::Named {
            p: Point {
                x: 5,
                label: None,
                tags: vec![],
            },
        },
    ];
    assert_eq!(Vec::<Shape>::deserialize_json(shapes).unwrap(), want);
    assert_eq!(
        err::<Shape>(r#""Circle""#),
        ("unknown variant `Circle`".into(), 1, 1)
    );
    assert_eq!(
        err::<Shape>(r#" {"Dot": []}"#),
        ("unknown variant `Dot`".into(), 1, 3)
    );
    assert_eq!(
        err::<Shape>("12"),
        (
            "invalid type: integer `12`, expected String or {".into(),
            1,
            1
        )
    );
    assert_eq!(
        err::<Shape>(r#"{"Line": [1, 2, 3]}"#),
        ("expected `,` or `]`".into(), 1, 17)
    );
    assert_eq!(
        err::<Shape>(r#"{"Line": [1, 2]"#),
        ("EOF while parsing an object".into(), 1, 16)
    );
}

#[test]
fn nesting_is_limited_in_typed_and_skipped_values() {
    type Deep = Vec<Vec<Vec<Vec<Vec<Vec<Vec<Vec<u8>>>>>>>>;
    let ok = format!("{}{}", "[".repeat(8), "]".repeat(8));
    assert!(Deep::deserialize_json(&ok).is_ok());

    #[derive(Debug)]
    #[allow(dead_code)]
    struct Tree(Vec<Tree>);
    impl DeJson for Tree {
        fn de_json(s: &mut DeJsonState, i: &mut core::str::Chars) -> Result<Self, DeJsonErr> {
            Vec::<Tree>::de_json(s, i).map(Tree)
        }
    }
    let nest = |n: usize| format!("{}{}", "[".repeat(n), "]".repeat(n));
    assert!(Tree::deserialize_json(&nest(128)).is_ok());
    let e = err::<Tree>(&nest(129));
    assert_eq!(e, ("recursion limit exceeded".into(), 1, 129));
    assert_eq!(
        err::<Tree>(&"[".repeat(100_000)).0,
        "recursion limit exceeded"
    );

    // Skipping counts the levels already open around the skipped value.
    let inside = |n: usize| format!(r#"{{"x":1,"tags":[],"j":{}}}"#, nest(n));
    assert!(Point::deserialize_json(&inside(127)).is_ok());
    assert_eq!(err::<Point>(&inside(128)).0, "recursion limit exceeded");
    let hostile = format!(r#"{{"j":{}"#, "[{\"a\":".repeat(100_000));
    assert_eq!(err::<Point>(&hostile).0, "recursion limit exceeded");
}

#[test]
fn floats_print_shortest_round_trip_text() {
    // A deterministic spread of bit patterns across the whole range.
    let mut x: u64 = 0x9E37_79B9_7F4A_7C15;
    for _ in 0..20_000 {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        let f = f64::from_bits(x);
        let g = f32::from_bits(x as u32);
        if f.is_finite() {
            assert_eq!(
                f64::deserialize_json(&f.serialize_json())
                    .unwrap()
                    .to_bits(),
                f.to_bits()
            );
            // Shortest: as many digits as the standard library's shortest form
            // (ties may pick the other neighbour).
            let digits = |s: &str| {
                s.split('e')
                    .next()
                    .unwrap()
                    .replace(['.', '-'], "")
                    .trim_matches('0')
                    .len()
            };
            assert_eq!(
                digits(&f.serialize_json()),
                digits(&format!("{f:e}")),
                "{f:e}"
            );
        }
        if g.is_finite() {
            assert_eq!(
                f32::deserialize_json(&g.serialize_json())
                    .unwrap()
                    .to_bits(),
                g.to_bits()
            );
        }
    }
}

#[test]
fn floats_read_exactly_as_std_parses_them() {
    let mut x = 0x2545_f491_4f6c_dd1du64;
    let mut next = move || {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        x
    };
    let mut texts: Vec<String> = vec![
        // Halfway between two floats, settled only by digits after the 19th.
        "1.00000000000000011102230246251565404236316680908203125".into(),
        "1.000000000000000111022302462515654042363166809082031250001".into(),
        "9007199254740993.0000000000000000000001".into(),
        "0.000000000000000000000000000000000000000000001401298464324817".into(),
        "2.4703282292062327e-324".into(),
        "2.4703282292062328e-324".into(),
        "1.7976931348623157e308".into(),
        "3.4028235e38".into(),
        "1e-400".into(),
        "-0.0e5".into(),
        "0.0000000000000000000000000000001e31".into(),
        "123456789012345678901234567890e-30".into(),
    ];
    for _ in 0..20_000 {
        let r = next();
        texts.push(format!("{:e}", f64::from_bits(r)));
        texts.push(format!("{}", f64::from_bits(r >> 2)));
        texts.push(format!("{}e{}", r >> (r % 40), (r >> 50) as i32 % 60 - 30));
        texts.push(format!("-{}.{:0>7}", r % 100_000, (r >> 20) % 10_000_000));
        texts.push(format!("{:e}", f32::from_bits(r as u32)));
    }
    for t in texts {
        if let Ok(want) = t.parse::<f64>() {
            if want.is_finite() && !t.contains("NaN") && !t.contains("inf") {
                let got = f64::deserialize_json(&t).unwrap();
                assert_eq!(got.to_bits(), want.to_bits(), "f64 {t}");
            }
        }
        if let Ok(want) = t.parse::<f32>() {
            if want.is_finite() && !t.contains("NaN") && !t.contains("inf") {
                let got = f32::deserialize_json(&t).unwrap();
                assert_eq!(got.to_bits(), want.to_bits(), "f32 {t}");
            }
        }
    }
}

/// Reads a document with `read` driving the state by hand; what is left
/// after it: the result, the current token and the text after it.
#[test]
fn keys_and_strings_of_every_short_length_read_whole() {
    // Short texts are copied sixteen bytes at a time and cut back: each
    // length up to past sixteen, ending the input or not, with a
    // multi-byte character across the sixteenth byte or not.
    for len in 0..20 {
        for text in ["k".repeat(len), "é".repeat(len / 2) + &"k".repeat(len % 2)] {
            for tail in ["", " ", "\n", "                "] {
                let key = format!("{{\"{text}\":1,\"{text}é\":2}}{tail}");
                let m = BTreeMap::<String, u8>::deserialize_json(&key).unwrap();
                let want = BTreeMap::from([(text.clone(), 1), (text.clone() + "é", 2)]);
                assert_eq!(m, want, "{key:?}");
                let list = format!("[\"{text}\",\"{text}\"]{tail}");
                let v = Vec::<String>::deserialize_json(&list).unwrap();
                assert_eq!(v, [text.clone(), text.clone()], "{list:?}");
            }
        }
    }
}

fn drive(
    text: &str,
    read: impl FnOnce(&mut DeJsonState, &mut std::str::Chars) -> Result<(), DeJsonErr>,
) -> (Result<(), String>, DeJsonTok, String) {
    let mut s = DeJsonState::new();
    let mut i = text.chars();
    let r = s
        .next_tok(&mut i)
        .and_then(|()| s.curly_open(&mut i))
        .and_then(|()| read(&mut s, &mut i))
        .map_err(|e| e.to_string());
    (r, s.tok, i.as_str().to_string())
}

#[test]
fn string_members_read_straight_agree_with_the_token_path() {
    #[derive(DeJson, Debug, PartialEq)]
    struct Rec {
        a: String,
        b: Option<String>,
    }
    // The map reader takes every value through the token and `strbuf`.
    fn via_tokens(text: &str) -> Result<(String, Option<String>), String> {
        let m = tarnwick::json::from_str::<BTreeMap<String, Option<String>>>(text)
            .map_err(|e| e.to_string())?;
        Ok((
            m["a"].clone().unwrap_or_default(),
            m.get("b").cloned().flatten(),
        ))
    }
    for text in [
        r#"{"a":"plain"}"#,
        r#"{"a": "one space","b": "x"}"#,
        "{\"a\":\n  \"after a line\"}",
        r#"{"a":  "two spaces"}"#,
        r#"{"a":"esc\n\u00e9\ud83d\ude00\/","b":"\"q\""}"#,
        r#"{"a":"é ü 😀 plain","b":null}"#,
        r#"{"a":"x"  ,"b":"y" }"#,
        r#"{"a":"","b":""}"#,
        r#"{"a":"bad \x"}"#,
        r#"{"a":"lone \ud800 x"}"#,
        "{\"a\":\"control \u{1}\"}",
        r#"{"a":"eof"#,
        r#"{"a":"x","b":"bad \q"}"#,
        r#"{"a":"x""b":"y"}"#,
        r#"{"a":"x"]"#,
    ] {
        let direct = tarnwick::json::from_str::<Rec>(text)
            .map(|r| (r.a, r.b))
            .map_err(|e| e.to_string());
        assert_eq!(direct, via_tokens(text), "{text}");
    }
    let e = tarnwick::json::from_str::<Rec>(r#"{"a":1}"#).unwrap_err();
    assert_eq!(
        e.to_string(),
        "invalid type: integer `1`, expected a string at line 1 column 6"
    );
}

/// `T`'s member reader against the colon and `T`'s token reader, for each
/// value text after each way of spacing the colon: the same value or
/// error, the same token after it and the same input left.
fn member_agrees<T: DeJson + std::fmt::Debug>(values: &[&str]) {
    for v in values {
        for colon in [":", ": ", ":  ", ":\n ", " :", ":\t"] {
            let text = format!("{{\"k\"{colon}{v},\"z\":1}}");
            let run = |straight: bool| {
                let mut read = None;
                let state = drive(&text, |s, i| {
                    let v = if straight {
                        T::de_json_member(s, i)
                    } else {
                        s.next_colon(i).and_then(|()| T::de_json(s, i))
                    };
                    v.map(|v| read = Some(format!("{v:?}")))
                });
                (state, read)
            };
            let straight = run(true);
            assert_eq!(
                straight,
                run(false),
                "{} {text:?}",
                std::any::type_name::<T>()
            );
        }
    }
}

#[test]
fn scalar_members_read_straight_agree_with_the_token_path() {
    let values = [
        "0",
        "7",
        "255",
        "256",
        "65535",
        "-1",
        "-0",
        "-128",
        "-129",
        "01",
        "-01",
        "1.5",
        "1e2",
        "1E2",
        "2.",
        "4294967295",
        "4294967296",
        "9223372036854775807",
        "9223372036854775808",
        "-9223372036854775808",
        "-9223372036854775809",
        "18446744073709551615",
        "18446744073709551616",
        "123456789012345678901",
        "1x",
        "-",
        "true",
        "false",
        "tru",
        "fals",
        "truex",
        "null",
        "nul",
        "nullx",
        "\"s\"",
        "[1]",
        "{}",
        "",
        "x",
        "}",
    ];
    member_agrees::<u8>(&values);
    member_agrees::<u16>(&values);
    member_agrees::<u32>(&values);
    member_agrees::<u64>(&values);
    member_agrees::<usize>(&values);
    member_agrees::<i8>(&values);
    member_agrees::<i16>(&values);
    member_agrees::<i32>(&values);
    member_agrees::<i64>(&values);
    member_agrees::<isize>(&values);
    member_agrees::<bool>(&values);
    member_agrees::<()>(&values);
    member_agrees::<Option<u32>>(&values);
    member_agrees::<Option<i8>>(&values);
    member_agrees::<Option<bool>>(&values);
    member_agrees::<Option<()>>(&values);
    member_agrees::<Option<String>>(&values);
    member_agrees::<Option<Option<u8>>>(&values);
}

#[test]
fn skip_member_skips_as_colon_and_whole_field_do() {
    for text in [
        r#"{"k":"plain","z":1}"#,
        r#"{"k": "spaced" }"#,
        r#"{"k":"esc \n \u00e9 \"","z":1}"#,
        r#"{"k":"bad \x","z":1}"#,
        r#"{"k":"unterminated"#,
        "{\"k\":\"control \u{1}\"}",
        r#"{"k":"x"y}"#,
        r#"{"k" :"x"}"#,
        r#"{"k":[1,{"a":"b"}],"z":1}"#,
        r#"{"k":-1.5e3}"#,
        r#"{"k":}"#,
        r#"{"k""x"}"#,
    ] {
        let skipped = drive(text, |s, i| s.skip_member(i));
        let general = drive(text, |s, i| {
            s.next_colon(i)?;
            s.whole_field(i)
        });
        assert_eq!(skipped, general, "{text}");
    }
}
