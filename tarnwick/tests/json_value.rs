//! `json::Value`: number kinds, lookups, changes in place, conversions,
//! the `json!` macro, reader errors and their positions, the nesting limit,
//! RON, and the trip through typed values with `to_value` and `from_value`.

use std::collections::hash_map::DefaultHasher;
use std::collections::{BTreeMap, HashSet};
use std::hash::{Hash, Hasher};
use std::panic::{catch_unwind, AssertUnwindSafe};

use tarnwick::json;
use tarnwick::json::{from_value, to_value, Map, Number, Value};
use tarnwick::{DeJson, DeRon, SerJson, SerRon};

fn parse(text: &str) -> Value {
    Value::deserialize_json(text).unwrap_or_else(|e| panic!("{text}: {e}"))
}

#[test]
fn number_kinds_follow_the_text() {
    // text, (u64, i64, f64) kinds, as_u64, as_i64, as_f64, text written back
    type Row = (
        &'static str,
        (bool, bool, bool),
        Option<u64>,
        Option<i64>,
        f64,
        &'static str,
    );
    let rows: [Row; 20] = [
        ("0", (true, true, false), Some(0), Some(0), 0.0, "0"),
        ("-0", (false, false, true), None, None, -0.0, "-0.0"),
        ("-0.0", (false, false, true), None, None, -0.0, "-0.0"),
        ("0e0", (false, false, true), None, None, 0.0, "0.0"),
        ("1", (true, true, false), Some(1), Some(1), 1.0, "1"),
        ("-1", (false, true, false), None, Some(-1), -1.0, "-1"),
        ("1.0", (false, false, true), None, None, 1.0, "1.0"),
        ("1e2", (false, false, true), None, None, 100.0, "100.0"),
        (
            "9223372036854775807",
            (true, true, false),
            Some(i64::MAX as u64),
            Some(i64::MAX),
            9.223372036854776e18,
            "9223372036854775807",
        ),
        (
            "9223372036854775808",
            (true, false, false),
            Some(1 << 63),
            None,
            9.223372036854776e18,
            "9223372036854775808",
        ),
        (
            "18446744073709551615",
            (true, false, false),
            Some(u64::MAX),
            None,
            1.8446744073709552e19,
            "18446744073709551615",
        ),
        (
            "18446744073709551616",
            (false, false, true),
            None,
            None,
            1.8446744073709552e19,
            "1.8446744073709552e+19",
        ),
        (
            "-9223372036854775808",
            (false, true, false),
            None,
            Some(i64::MIN),
            -9.223372036854776e18,
            "-9223372036854775808",
        ),
        (
            "-9223372036854775809",
            (false, false, true),
            None,
            None,
            -9.223372036854776e18,
            "-9.223372036854776e+18",
        ),
        ("1e300", (false, false, true), None, None, 1e300, "1e+300"),
        (
            "-1E-300",
            (false, false, true),
            None,
            None,
            -1e-300,
            "-1e-300",
        ),
        ("5e-324", (false, false, true), None, None, 5e-324, "5e-324"),
        ("1e-400", (false, false, true), None, None, 0.0, "0.0"),
        ("0.1", (false, false, true), None, None, 0.1, "0.1"),
        (
            "123456789012345678901234567890",
            (false, false, true),
            None,
            None,
            1.2345678901234568e29,
            "1.2345678901234568e+29",
        ),
    ];
    for (text, (u, i, f), as_u, as_i, as_f, written) in rows {
        let v = parse(text);
        let n = *v.as_number().unwrap();
        assert_eq!(
            (n.is_u64(), n.is_i64(), n.is_f64()),
            (u, i, f),
            "{text}: kinds"
        );
        assert_eq!(
            (v.is_u64(), v.is_i64(), v.is_f64()),
            (u, i, f),
            "{text}: kinds of the value"
        );
        assert_eq!((v.as_u64(), v.as_i64()), (as_u, as_i), "{text}: integers");
        let got = v.as_f64().unwrap();
        assert_eq!(got.to_bits(), as_f.to_bits(), "{text}: f64 {got:e}");
        assert_eq!(v.serialize_json(), written, "{text}: written");
        assert_eq!(n.to_string(), written, "{text}: Display");
        assert_eq!(
            Number::deserialize_json(text).unwrap(),
            n,
            "{text}: read as a Number"
        );
        assert_eq!(parse(written), v, "{text}: read back");
    }
}

#[test]
fn integers_and_floats_stay_apart() {
    // (a, b, equal): integers of any type compare by value, floats by
    // value (-0.0 == 0.0), an integer never equals a float.
    let rows = [
        (Value::from(1u8), Value::from(1i64), true),
        (Value::from(-1i8), Value::from(-1i64), true),
        (Value::from(1), Value::from(1.0), false),
        (Value::from(0.0), Value::from(-0.0), true),
        (parse("1"), parse("1.0"), false),
        (parse("100"), parse("1e2"), false),
        (parse("1e2"), parse("100.0"), true),
        (Value::from(u64::MAX), parse("18446744073709551615"), true),
        (
            parse("18446744073709551616"),
            parse("18446744073709551617"),
            true,
        ),
    ];
    for (a, b, equal) in rows {
        assert_eq!(a == b, equal, "{a} == {b}");
        if equal {
            let hash = |v: &Value| {
                let mut h = DefaultHasher::new();
                v.hash(&mut h);
                h.finish()
            };
            assert_eq!(hash(&a), hash(&b), "{a} and {b} hash alike");
        }
    }
    let set: HashSet<Value> = [json!(0.0), json!(-0.0), json!(0), json!("0"), json!(0u64)]
        .into_iter()
        .collect();
    assert_eq!(set.len(), 3);
}

#[test]
fn lookups_that_find_nothing_give_null_or_none() {
    let v = json!({"a": [10, {"b": "x"}], "n": null, "s": "str", "": 0});
    #[derive(Clone, Copy, Debug)]
    enum Step {
        K(&'static str),
        I(usize),
    }
    use Step::{I, K};
    // steps, what `get` finds along them (None when absent)
    let rows: Vec<(Vec<Step>, Option<Value>)> = vec![
        (vec![K("a"), I(0)], Some(json!(10))),
        (vec![K("a"), I(1), K("b")], Some(json!("x"))),
        (vec![K("")], Some(json!(0))),
        (vec![K("n")], Some(json!(null))),
        (vec![K("absent")], None),
        (vec![K("absent"), K("deeper"), I(3)], None),
        (vec![K("a"), I(2)], None),
        (vec![K("a"), I(usize::MAX)], None),
        (vec![K("a"), K("0")], None),
        (vec![I(0)], None),
        (vec![K("s"), I(0)], None),
        (vec![K("s"), K("len")], None),
        (vec![K("a"), I(0), K("x")], None),
        (vec![K("a"), I(0), I(0)], None),
        (vec![K("n"), K("x")], None),
    ];
    for (steps, want) in rows {
        let found = steps.iter().try_fold(&v, |v, step| match *step {
            K(k) => v.get(k),
            I(i) => v.get(i),
        });
        assert_eq!(found, want.as_ref(), "get {steps:?}");
        let indexed = steps.iter().fold(&v, |v, step| match *step {
            K(k) => &v[k],
            I(i) => &v[i],
        });
        assert_eq!(
            indexed,
            want.as_ref().unwrap_or(&Value::Null),
            "index {steps:?}"
        );
        let mut w = v.clone();
        let found_mut = steps.iter().try_fold(&mut w, |v, step| match *step {
            K(k) => v.get_mut(k),
            I(i) => v.get_mut(i),
        });
        assert_eq!(found_mut.map(|x| x.clone()), want, "get_mut {steps:?}");
    }
    // Keys as `String`, `&String` and `&&str` look up alike.
    let key = String::from("s");
    assert_eq!(
        (&v[&key], &v[key.clone()], &v[&"s"]),
        (&v["s"], &v["s"], &v["s"])
    );
    assert_eq!(v.as_object().unwrap()["absent"], Value::Null);
}

#[test]
fn json_pointers() {
    let v = json!({"a/b": [0, {"c~d": true}], "": {"": 1}, "x": {"01": 2, "1": 3}});
    let rows = [
        ("", Some(v.clone())),
        ("/a~1b/0", Some(json!(0))),
        ("/a~1b/1/c~0d", Some(json!(true))),
        ("//", Some(json!(1))),
        ("/x/01", Some(json!(2))),
        ("/x/1", Some(json!(3))),
        ("/a~1b/01", None),
        ("/a~1b/+1", None),
        ("/a~1b/2", None),
        ("/a~1b/-", None),
        ("/a/b", None),
        ("a~1b", None),
        ("/a~1b/0/0", None),
        ("/missing", None),
    ];
    for (pointer, want) in rows {
        assert_eq!(v.pointer(pointer), want.as_ref(), "{pointer:?}");
        let mut w = v.clone();
        assert_eq!(w.pointer_mut(pointer).cloned(), want, "{pointer:?} mut");
    }
}

#[test]
fn index_mut_inserts_like_serde_json() {
    let mut v = Value::Null;
    v["a"]["b"] = json!(1);
    v["a"]["c"] = json!([0, 0, 0]);
    v["a"]["c"][1] = json!("one");
    v["k"] = json!(null);
    *v.get_mut("k").unwrap() = json!(true);
    v.as_object_mut().unwrap()["m"] = json!(2);
    assert_eq!(
        v,
        json!({"a": {"b": 1, "c": [0, "one", 0]}, "k": true, "m": 2})
    );

    // What `IndexMut` cannot give panics with serde_json's message.
    type Case = (&'static str, fn(&mut Value), &'static str);
    let cases: [Case; 4] = [
        (
            "[1, 2]",
            |v| v[2] = json!(0),
            "cannot access index 2 of JSON array of length 2",
        ),
        (
            "{}",
            |v| v[0] = json!(0),
            "cannot access index 0 of JSON object",
        ),
        (
            "[]",
            |v| v["k"] = json!(0),
            "cannot access key \"k\" in JSON array",
        ),
        (
            "7",
            |v| v["k"] = json!(0),
            "cannot access key \"k\" in JSON number",
        ),
    ];
    for (text, change, message) in cases {
        let mut v = parse(text);
        let err = catch_unwind(AssertUnwindSafe(|| change(&mut v))).unwrap_err();
        let got = err.downcast_ref::<String>().unwrap();
        assert_eq!(got, message, "{text}");
    }
}

#[test]
fn the_json_macro() {
    let n = 3i64;
    let s = String::from("owned");
    let key = "k";
    let rows: Vec<(Value, &str)> = vec![
        (json!(null), "null"),
        (json!(true), "true"),
        (json!(-1), "-1"),
        (json!(2.5), "2.5"),
        (json!("x"), r#""x""#),
        (json!([]), "[]"),
        (json!({}), "{}"),
        (json!([null]), "[null]"),
        (json!([null, true, "x", 1]), r#"[null,true,"x",1]"#),
        (json!([1, 2,]), "[1,2]"),
        (json!([-1, -2.5, n + 1, -n]), "[-1,-2.5,4,-3]"),
        (
            json!([[1, [2]], {"a": []}, [], {}]),
            r#"[[1,[2]],{"a":[]},[],{}]"#,
        ),
        // Points and lists of points, which are written in one run of bytes.
        (
            json!([[1, 2], [3.5, null, true], []]),
            "[[1,2],[3.5,null,true],[]]",
        ),
        (
            json!([[[1, -2]], [[3, 4], [5, 6]], [[]]]),
            "[[[1,-2]],[[3,4],[5,6]],[[]]]",
        ),
        (json!([[[[0]]], "s", [[1]]]), r#"[[[[0]]],"s",[[1]]]"#),
        (
            json!([null, -1, [null, -2], {"a": null}]),
            r#"[null,-1,[null,-2],{"a":null}]"#,
        ),
        (
            json!({"a": 1, "b": [true, null, "x"], "c": {"d": 2.5}}),
            r#"{"a":1,"b":[true,null,"x"],"c":{"d":2.5}}"#,
        ),
        (json!({"b": 1, "a": 2,}), r#"{"a":2,"b":1}"#),
        (json!({"a": 1, "a": 2}), r#"{"a":2}"#),
        (
            json!({"n": n, "neg": -n, "sum": n * 2 + 1}),
            r#"{"n":3,"neg":-3,"sum":7}"#,
        ),
        (json!({"a": null, "b": -1}), r#"{"a":null,"b":-1}"#),
        (json!({key: 1, (format!("{key}2")): 2}), r#"{"k":1,"k2":2}"#),
        (json!({&s: &s}), r#"{"owned":"owned"}"#),
        (
            json!({"len": [1, 2].len(), "first": [7, 8][0]}),
            r#"{"first":7,"len":2}"#,
        ),
        (
            json!({"v": vec![1, 2], "o": Some(1), "none": None::<u8>}),
            r#"{"none":null,"o":1,"v":[1,2]}"#,
        ),
        (
            json!({"max": u64::MAX, "min": i64::MIN}),
            r#"{"max":18446744073709551615,"min":-9223372036854775808}"#,
        ),
        (json!({"nested": json!([1])}), r#"{"nested":[1]}"#),
        (
            json!({"if": if n > 2 { "big" } else { "small" }}),
            r#"{"if":"big"}"#,
        ),
        (
            json!([BTreeMap::<String, u8>::new().len(), s.clone()]),
            r#"[0,"owned"]"#,
        ),
        (json!(s.clone()), r#""owned""#),
    ];
    for (v, text) in rows {
        assert_eq!(v.serialize_json(), text);
        assert_eq!(parse(text), v, "{text} read back");
    }
    // Long literals whose elements are all one token expand in one step,
    // so they pass the default recursion limit.
    let long = json!([
        0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9,
        0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9,
        0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9,
        0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9,
        0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9
    ]);
    assert_eq!(long.as_array().unwrap().len(), 140);
}

mod no_prelude {
    #![no_implicit_prelude]

    #[test]
    fn the_json_macro_needs_no_prelude() {
        let n = 1u8;
        let v = ::tarnwick::json!({"a": [n, -1, null, {"b": "c"}], "d": {}});
        ::std::assert_eq!(
            ::tarnwick::SerJson::serialize_json(&v),
            r#"{"a":[1,-1,null,{"b":"c"}],"d":{}}"#
        );
    }
}

#[test]
fn conversions_and_comparisons() {
    let rows: Vec<(Value, &str)> = vec![
        (Value::from(true), "true"),
        (Value::from(7u8), "7"),
        (Value::from(-7i16), "-7"),
        (
            Value::from(usize::MAX),
            &"18446744073709551615"[..usize::MAX.to_string().len()],
        ),
        (
            Value::from(isize::MIN),
            if isize::BITS == 64 {
                "-9223372036854775808"
            } else {
                "-2147483648"
            },
        ),
        (Value::from(0.5f32), "0.5"),
        (Value::from(f64::INFINITY), "null"),
        (Value::from(f32::NAN), "null"),
        (Value::from("s"), r#""s""#),
        (Value::from(String::from("s")), r#""s""#),
        (Value::from(std::borrow::Cow::Borrowed("s")), r#""s""#),
        (Value::from(()), "null"),
        (Value::from(Some("x")), r#""x""#),
        (Value::from(None::<bool>), "null"),
        (Value::from(vec![Some(1), None]), "[1,null]"),
        (Value::from([1.5, 2.0]), "[1.5,2.0]"),
        (Value::from(&["a", "b"][..]), r#"["a","b"]"#),
        (Value::from(Number::from(3)), "3"),
        (Value::from(Map::new()), "{}"),
        ((1..=3).collect(), "[1,2,3]"),
        (
            [("b", 1), ("a", 2)].into_iter().collect(),
            r#"{"a":2,"b":1}"#,
        ),
        (Value::default(), "null"),
    ];
    for (v, text) in rows {
        assert_eq!(v.serialize_json(), text);
    }
    let v = json!({"i": -3, "u": 3, "f": 1.5, "b": true, "s": "x"});
    let owned = String::from("x");
    // Each comparison both ways round, and each kind against another.
    let checks = [
        (v["i"] == -3i32, true),
        (-3i64 == v["i"], true),
        (v["i"] == 3, false),
        (v["i"] == -3.0, true),
        (v["u"] == 3u8, true),
        (3usize == v["u"], true),
        (v["u"] == 3i64, true),
        (v["u"] == 4u64, false),
        (v["f"] == 1.5, true),
        (1.5f32 == v["f"], true),
        (v["f"] == 1, false),
        (v["b"] == true, true),
        (false == v["b"], false),
        (v["s"] == true, false),
        (v["s"] == "x", true),
        ("x" == v["s"], true),
        (v["s"] == *"x", true),
        (v["s"] == owned, true),
        (owned == v["s"], true),
        (v["s"] == "y", false),
        (v["i"] == "-3", false),
        (v["absent"] == "", false),
        (v["absent"] == 0, false),
    ];
    for (k, (got, want)) in checks.into_iter().enumerate() {
        assert_eq!(got, want, "comparison {k}");
    }
    let r: &Value = &v["s"];
    assert!(r == "x");
}

#[test]
fn kind_tests_and_accessors() {
    let values = [
        json!(null),
        json!(false),
        json!(1),
        json!(-1),
        json!(1.5),
        json!("s"),
        json!([1]),
        json!({"a": 1}),
    ];
    // null, boolean, number, string, array, object
    let kinds = [
        [true, false, false, false, false, false],
        [false, true, false, false, false, false],
        [false, false, true, false, false, false],
        [false, false, true, false, false, false],
        [false, false, true, false, false, false],
        [false, false, false, true, false, false],
        [false, false, false, false, true, false],
        [false, false, false, false, false, true],
    ];
    for (v, want) in values.iter().zip(kinds) {
        let got = [
            v.is_null(),
            v.is_boolean(),
            v.is_number(),
            v.is_string(),
            v.is_array(),
            v.is_object(),
        ];
        assert_eq!(got, want, "{v}");
        let some = [
            v.as_null().is_some(),
            v.as_bool().is_some(),
            v.as_number().is_some(),
            v.as_str().is_some(),
            v.as_array().is_some(),
            v.as_object().is_some(),
        ];
        assert_eq!(some, want, "{v}: as_*");
        let mut w = v.clone();
        assert_eq!(
            [w.as_array_mut().is_some(), w.as_object_mut().is_some()],
            [want[4], want[5]]
        );
        assert_eq!(w.take(), *v);
        assert!(w.is_null());
    }
}

#[test]
fn map_keeps_keys_sorted() {
    let mut m = Map::new();
    for (k, v) in [("b", 1), ("a", 2), ("é", 3), ("B", 4), ("", 5), ("a", 6)] {
        m.insert(k.to_string(), Value::from(v));
    }
    assert_eq!(
        m.keys().map(String::as_str).collect::<Vec<_>>(),
        ["", "B", "a", "b", "é"]
    );
    assert_eq!(m.len(), 5);
    assert_eq!(m["a"], 6);
    assert_eq!(m.iter().next_back().map(|(k, _)| k.as_str()), Some("é"));
    assert_eq!(m.values().len(), 5);
    assert_eq!(m.remove("B"), Some(json!(4)));
    m.retain(|k, _| !k.is_empty());
    m.values_mut().for_each(|v| *v = json!(0));
    m.extend([("z".to_string(), json!(1))]);
    assert_eq!(
        Value::Object(m.clone()).to_string(),
        r#"{"a":0,"b":0,"z":1,"é":0}"#
    );
    let pairs: Vec<(String, Value)> = m.clone().into_iter().collect();
    assert_eq!(pairs.len(), 4);
    assert_eq!(pairs.into_iter().collect::<Map>(), m);
    let b: BTreeMap<String, Value> = m.clone().into();
    assert_eq!(Map::from(b), m);
    assert_eq!(
        format!("{m:?}"),
        r#"{"a": Number(0), "b": Number(0), "z": Number(1), "é": Number(0)}"#
    );
}

#[test]
fn display_debug_and_parse() {
    let v = json!({"a": [1, "x", null, true, {"b": -0.5}]});
    assert_eq!(v.to_string(), r#"{"a":[1,"x",null,true,{"b":-0.5}]}"#);
    assert_eq!(format!("{v:#}"), v.serialize_json_pretty());
    assert_eq!(
        format!("{v:?}"),
        r#"Object {"a": Array [Number(1), String("x"), Null, Bool(true), Object {"b": Number(-0.5)}]}"#
    );
    assert_eq!(v.to_string().parse::<Value>().unwrap(), v);
    assert_eq!(format!("{v:#}").parse::<Value>().unwrap(), v);
}

#[test]
fn reader_errors_and_where_they_are() {
    // text, message, line, column
    let rows = [
        ("", "EOF while parsing a value", 1, 1),
        ("  ]", "expected value", 1, 3),
        ("[1,\n 2,]", "trailing comma", 2, 4),
        ("{\"a\": 1,\n}", "trailing comma", 2, 1),
        ("{\"a\" 1}", "expected `:`", 1, 6),
        ("{\"a\": }", "expected value", 1, 7),
        ("{1: 2}", "key must be a string", 1, 2),
        ("[1 2]", "expected `,` or `]`", 1, 4),
        ("[1, 2", "EOF while parsing a list", 1, 6),
        ("{\"a\": [1, {\"b\": nul}]}", "expected ident", 1, 20),
        ("\n\n  [01]", "invalid number", 3, 5),
        ("[1e400]", "number out of range", 1, 2),
        ("[-1e400]", "number out of range", 1, 2),
        ("\"abc", "EOF while parsing a string", 1, 5),
        ("[\"a\\qb\"]", "invalid escape", 1, 5),
        ("\"\\ud800\"", "unexpected end of hex escape", 1, 8),
        (
            "[\"tab\there\"]",
            "control character (\\u0000-\\u001F) found while parsing a string",
            1,
            6,
        ),
        ("{} {}", "trailing characters", 1, 4),
        ("[1] x", "trailing characters", 1, 5),
        ("é", "expected value", 1, 1),
    ];
    for (text, message, line, column) in rows {
        let e = Value::deserialize_json(text).unwrap_err();
        assert_eq!(
            (e.message(), e.line(), e.column()),
            (message, line, column),
            "{text:?}"
        );
    }
    let e = Map::deserialize_json("[]").unwrap_err();
    assert_eq!(
        e.to_string(),
        "invalid type: sequence, expected a map at line 1 column 1"
    );
    let e = Number::deserialize_json("\"1\"").unwrap_err();
    assert_eq!(
        e.to_string(),
        "invalid type: string \"1\", expected a number at line 1 column 1"
    );
}

#[test]
fn hostile_nesting_is_an_error_not_a_crash() {
    let limit = "recursion limit exceeded";
    let deep = 100_000;
    let rows = [
        ("[".repeat(129) + &"]".repeat(129), 1, 129),
        ("[".repeat(deep), 1, 129),
        ("{\"a\":".repeat(deep), 1, 5 * 128 + 1),
        ("[{\"a\":".repeat(deep), 1, 6 * 64 + 1),
        ("[\n".repeat(deep), 129, 1),
    ];
    for (text, line, column) in rows {
        let e = Value::deserialize_json(&text).unwrap_err();
        assert_eq!(
            (e.message(), e.line(), e.column()),
            (limit, line, column),
            "{}",
            &text[..12]
        );
    }
    let at_limit = "[".repeat(128) + &"]".repeat(128);
    assert_eq!(parse(&at_limit).serialize_json(), at_limit);
    // RON counts its levels too.
    for text in [
        "[".repeat(deep),
        "(".repeat(deep),
        "{\"a\":".repeat(deep),
        "Some(".repeat(deep),
    ] {
        let e = Value::deserialize_ron(&text).unwrap_err();
        assert!(
            e.message().starts_with("nesting deeper than"),
            "{}: {e}",
            &text[..12]
        );
    }
}

#[test]
fn every_cut_of_a_document_is_an_error() {
    let text =
        r#"{"a": [1, -2.5e3, true, null, "x\"\u00e9\ud83d\ude00"], "b": {"c": {}, "d": []}}"#;
    parse(text);
    for cut in (0..text.len()).filter(|&n| text.is_char_boundary(n)) {
        assert!(
            Value::deserialize_json(&text[..cut]).is_err(),
            "{}",
            &text[..cut]
        );
    }
}

#[test]
fn ron_written_and_read() {
    let v = json!({"a": [null, 1, -2, 1.5, 1e300, -0.0, "q\"\n"], "b": {}, "c": [], "d": true});
    let text = v.serialize_ron();
    assert_eq!(
        text,
        "{\n    \"a\": [\n        (),\n        1,\n        -2,\n        1.5,\n        1e300,\n        -0.0,\n        \"q\\\"\\n\",\n    ],\n    \"b\": {},\n    \"c\": [],\n    \"d\": true,\n}"
    );
    assert_eq!(Value::deserialize_ron(&text).unwrap(), v);
    // RON text, and the JSON value it reads as.
    let rows = [
        ("()", json!(null)),
        ("None", json!(null)),
        ("Some(Some(1))", json!(1)),
        ("(1, \"a\")", json!([1, "a"])),
        ("'c'", json!("c")),
        ("r#\"raw \"q\"\"#", json!("raw \"q\"")),
        ("[inf, -inf, NaN]", json!([null, null, null])),
        ("0x1F", json!(31)),
        ("-0", json!(0)),
        ("-0.0", json!(-0.0)),
        ("1_000", json!(1000)),
        ("1e3", json!(1000.0)),
        ("18446744073709551615", json!(u64::MAX)),
        ("-9223372036854775808", json!(i64::MIN)),
        ("18446744073709551616", json!(18446744073709551616.0)),
        ("{\"a\": 1, \"a\": 2,}", json!({"a": 2})),
        ("// comment\n[ /* x */ 1, ]", json!([1])),
    ];
    for (text, want) in rows {
        assert_eq!(
            Value::deserialize_ron(text).unwrap_or_else(|e| panic!("{text}: {e}")),
            want,
            "{text}"
        );
    }
    // Named structs and enum variants have no JSON shape.
    for (text, message) in [
        ("Point(x: 1)", "expected a value, found `P`"),
        ("(x: 1)", "expected a value, found `x`"),
        ("{1: 2}", "expected a string, found `1`"),
        ("", "expected a value, found end of input"),
        ("1e999", "number out of range for f64"),
        (
            "340282366920938463463374607431768211456",
            "number out of range",
        ),
    ] {
        let e = Value::deserialize_ron(text).unwrap_err();
        assert_eq!(e.message(), message, "{text}");
    }
}

#[derive(SerJson, DeJson, Debug, PartialEq)]
struct Inner {
    id: u32,
    note: Option<String>,
}

#[derive(SerJson, DeJson, Debug, PartialEq)]
enum Event {
    Stop,
    Move { x: i8 },
    Jump(u8, u8),
}

#[derive(SerJson, DeJson, Debug, PartialEq)]
struct Outer {
    name: String,
    inner: Vec<Inner>,
    events: Vec<Event>,
    ratio: f64,
    big: u64,
}

#[test]
fn typed_values_through_to_value_and_from_value() {
    let outer = Outer {
        name: "o".into(),
        inner: vec![
            Inner { id: 1, note: None },
            Inner {
                id: 2,
                note: Some("n".into()),
            },
        ],
        events: vec![Event::Stop, Event::Move { x: -1 }, Event::Jump(1, 2)],
        ratio: 0.25,
        big: u64::MAX,
    };
    let v = to_value(&outer).unwrap();
    assert_eq!(
        v,
        json!({
            "name": "o",
            "inner": [{"id": 1}, {"id": 2, "note": "n"}],
            "events": ["Stop", {"Move": {"x": -1}}, {"Jump": [1, 2]}],
            "ratio": 0.25,
            "big": u64::MAX,
        })
    );
    assert_eq!(from_value::<Outer>(v.clone()).unwrap(), outer);
    // Changed as a value, read as the type.
    let mut changed = v;
    changed["inner"][0]["note"] = json!("added");
    changed["ratio"] = json!(1);
    let back: Outer = from_value(changed).unwrap();
    assert_eq!(back.inner[0].note.as_deref(), Some("added"));
    assert_eq!(back.ratio, 1.0);

    // Errors name the compact text's column.
    let rows = [
        (
            json!({"id": "1"}),
            "invalid type: string \"1\", expected u32 at line 1 column 7",
        ),
        (
            json!({"note": "x"}),
            "missing field `id` at line 1 column 12",
        ),
        (
            json!({"id": -1}),
            "invalid value: integer `-1`, expected u32 at line 1 column 7",
        ),
        (
            json!([1]),
            "invalid type: sequence, expected a map at line 1 column 1",
        ),
    ];
    for (v, message) in rows {
        assert_eq!(from_value::<Inner>(v).unwrap_err().to_string(), message);
    }
    assert_eq!(to_value(&f64::NAN).unwrap(), Value::Null);
    assert_eq!(to_value("str").unwrap(), json!("str"));
    assert_eq!(to_value(&u128::MAX).unwrap(), json!(u128::MAX as f64));
    // A value deeper than the reader's limit does not come back.
    let mut deep = Value::Null;
    for _ in 0..200 {
        deep = Value::Array(vec![deep]);
    }
    assert_eq!(
        to_value(&deep).unwrap_err().message(),
        "recursion limit exceeded"
    );
    assert!(from_value::<Value>(deep).is_err());
    assert_eq!(from_value::<Value>(json!([1])).unwrap(), json!([1]));
}

#[test]
fn values_inside_typed_data() {
    #[derive(SerJson, DeJson, Debug, PartialEq)]
    struct Envelope {
        kind: String,
        payload: Value,
        extra: Option<Map>,
        n: Number,
    }
    let text = r#"{"kind":"k","payload":{"any":[1,"thing"]},"extra":{"z":null},"n":2.0}"#;
    let e = Envelope::deserialize_json(text).unwrap();
    assert_eq!(e.payload["any"][1], "thing");
    assert!(e.n.is_f64());
    assert_eq!(e.serialize_json(), text);
    let pretty = e.serialize_json_pretty();
    assert_eq!(Envelope::deserialize_json(&pretty).unwrap(), e);
    let missing = Envelope::deserialize_json(r#"{"kind":"k","n":1}"#).unwrap_err();
    assert_eq!(missing.message(), "missing field `payload`");
}

#[test]
fn the_module_is_reachable_by_path() {
    // `tarnwick::json` names the module and the macro alike.
    let v: json::Value = json!([1]);
    let _: json::map::Iter<'_> = Map::new().iter();
    assert_eq!(v, tarnwick::json::Value::from(vec![1]));
}
