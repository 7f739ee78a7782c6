//! `tarnwick::json::Value` against `serde_json::Value`: the same compact and
//! pretty text for the same value, each reading what the other writes, the
//! same documents accepted and rejected, and the `ron` crate's text for
//! serde_json's `Value` read and written alike.

use compat::Rng;
use tarnwick::json::{Map, Number, Value};
use tarnwick::{DeJson, DeRon, SerJson, SerRon};

/// The serde_json value of `v`, built node by node (not through text), so
/// that a float keeps its bits.
fn to_serde(v: &Value) -> serde_json::Value {
    match v {
        Value::Null => serde_json::Value::Null,
        Value::Bool(b) => serde_json::Value::Bool(*b),
        Value::Number(n) => serde_json::Value::Number(if let Some(u) = n.as_u64() {
            u.into()
        } else if let Some(i) = n.as_i64() {
            i.into()
        } else {
            serde_json::Number::from_f64(n.as_f64().unwrap()).unwrap()
        }),
        Value::String(s) => serde_json::Value::String(s.clone()),
        Value::Array(a) => serde_json::Value::Array(a.iter().map(to_serde).collect()),
        Value::Object(m) => {
            serde_json::Value::Object(m.iter().map(|(k, v)| (k.clone(), to_serde(v))).collect())
        }
    }
}

/// Where `a` and `b` differ, or `Ok` with the number of floats that differ
/// in the last place only. serde_json's default float reader (without its
/// `float_roundtrip` feature) is off by one place on some long literals,
/// which tarnwick reads exactly; anything else must be equal, integers and
/// floats kept apart.
fn same_but_last_place(a: &serde_json::Value, b: &serde_json::Value) -> Result<usize, String> {
    use serde_json::Value as J;
    match (a, b) {
        (J::Number(x), J::Number(y)) if x.is_f64() && y.is_f64() => {
            let (x, y) = (x.as_f64().unwrap(), y.as_f64().unwrap());
            match x.to_bits().abs_diff(y.to_bits()) {
                0 => Ok(0),
                1 => Ok(1),
                _ => Err(format!("floats {x:e} and {y:e}")),
            }
        }
        (J::Array(x), J::Array(y)) if x.len() == y.len() => x
            .iter()
            .zip(y)
            .try_fold(0, |n, (x, y)| Ok(n + same_but_last_place(x, y)?)),
        (J::Object(x), J::Object(y)) if x.len() == y.len() => {
            x.iter().zip(y).try_fold(0, |n, ((kx, x), (ky, y))| {
                if kx != ky {
                    return Err(format!("keys {kx:?} and {ky:?}"));
                }
                Ok(n + same_but_last_place(x, y).map_err(|e| format!("{kx:?}: {e}"))?)
            })
        }
        _ if a == b => Ok(0),
        _ => Err(format!("{a} and {b}")),
    }
}

/// Checks that `ours` writes serde_json's text for the same value, compact
/// and pretty, and that each library reads the other's text back.
fn check_alike(ours: &Value, what: &str) {
    let theirs = to_serde(ours);
    let text = ours.serialize_json();
    assert_eq!(
        text,
        serde_json::to_string(&theirs).unwrap(),
        "{what}: compact"
    );
    let pretty = ours.serialize_json_pretty();
    assert_eq!(
        pretty,
        serde_json::to_string_pretty(&theirs).unwrap(),
        "{what}: pretty"
    );
    assert_eq!(ours.to_string(), text, "{what}: Display");
    for t in [&text, &pretty] {
        assert_eq!(
            &Value::deserialize_json(t).unwrap(),
            ours,
            "{what}: read back"
        );
        let read: serde_json::Value = serde_json::from_str(t).unwrap();
        same_but_last_place(&read, &theirs)
            .unwrap_or_else(|e| panic!("{what}: serde_json reads {e}"));
    }
}

#[test]
fn texts_read_and_written_as_serde_json_does() {
    // Each text read by both libraries, then written by both.
    let texts = [
        "null",
        "true",
        "false",
        "0",
        "-0",
        "-0.0",
        "0.0",
        "1",
        "-1",
        "18446744073709551615",
        "-9223372036854775808",
        "9223372036854775808",
        "18446744073709551616",
        "-9223372036854775809",
        "123456789012345678901234567890",
        "1.0",
        "1e2",
        "1E+2",
        "1e-2",
        "2.5",
        "-2.5e-3",
        "0.1",
        "1e300",
        "1e-300",
        "1e-400",
        "5e-324",
        "1.7976931348623157e308",
        "2.2250738585072014e-308",
        "123456.789",
        "1e15",
        "1e16",
        "1e17",
        "0.00001",
        "0.000001",
        "3.141592653589793",
        r#""""#,
        r#""plain""#,
        r#""quote \" backslash \\ slash \/ controls \b\f\n\r\t""#,
        r#""\u0000\u001f\u007f\u0080\u00e9\u2028\u2029\ufffd""#,
        r#""\ud83d\ude00 é € 😀""#,
        "[]",
        "{}",
        "[[]]",
        "[{}]",
        r#"{"":""}"#,
        r#"[1, -1, 1.5, "a", true, false, null, [], {}]"#,
        r#"{"b": 1, "a": 2, "c": {"z": [], "y": {}, "x": null}}"#,
        r#"{"dup": 1, "dup": 2}"#,
        r#"{"dup": {"a": 1}, "other": 0, "dup": [2]}"#,
        " \t\r\n[ 1 ,\n 2 ] \n",
        r#"{"é": 1, "e": 2, "E": 3, "\u0000": 4, "😀": 5, "~": 6}"#,
        r#"[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]"#,
        r#"{"a":{"a":{"a":{"a":{"a":{"a":{"a":{"a":[{}]}}}}}}}}"#,
    ];
    for text in texts {
        let ours = Value::deserialize_json(text).unwrap_or_else(|e| panic!("{text}: {e}"));
        let theirs: serde_json::Value = serde_json::from_str(text).unwrap();
        assert_eq!(to_serde(&ours), theirs, "{text}: the same value");
        assert_eq!(
            ours.serialize_json(),
            serde_json::to_string(&theirs).unwrap(),
            "{text}: compact"
        );
        assert_eq!(
            ours.serialize_json_pretty(),
            serde_json::to_string_pretty(&theirs).unwrap(),
            "{text}: pretty"
        );
        check_alike(&ours, text);
    }
}

#[test]
fn values_built_alike_write_alike() {
    // A value built by `tarnwick::json!` or `From`, and serde_json's `json!`
    // of the same Rust values.
    let n = 7u8;
    let s = String::from("owned");
    let cases: Vec<(Value, serde_json::Value)> = vec![
        (tarnwick::json!(null), serde_json::json!(null)),
        (tarnwick::json!(u64::MAX), serde_json::json!(u64::MAX)),
        (tarnwick::json!(i64::MIN), serde_json::json!(i64::MIN)),
        (tarnwick::json!(i64::MAX), serde_json::json!(i64::MAX)),
        (tarnwick::json!(-0.0), serde_json::json!(-0.0)),
        (tarnwick::json!(0.0), serde_json::json!(0.0)),
        (tarnwick::json!(1e300), serde_json::json!(1e300)),
        (tarnwick::json!(-1e-300), serde_json::json!(-1e-300)),
        (tarnwick::json!(f64::MAX), serde_json::json!(f64::MAX)),
        (
            tarnwick::json!(f64::MIN_POSITIVE),
            serde_json::json!(f64::MIN_POSITIVE),
        ),
        (tarnwick::json!(5e-324), serde_json::json!(5e-324)),
        (tarnwick::json!(f64::NAN), serde_json::json!(f64::NAN)),
        (
            tarnwick::json!(f64::NEG_INFINITY),
            serde_json::json!(f64::NEG_INFINITY),
        ),
        (tarnwick::json!(0.1f32), serde_json::json!(0.1f32)),
        (
            tarnwick::json!(16777217.0f32),
            serde_json::json!(16777217.0f32),
        ),
        (tarnwick::json!(1e16), serde_json::json!(1e16)),
        (tarnwick::json!(1e-7), serde_json::json!(1e-7)),
        (tarnwick::json!(123456789.0), serde_json::json!(123456789.0)),
        (tarnwick::json!(n), serde_json::json!(n)),
        (tarnwick::json!(-(n as i8)), serde_json::json!(-(n as i8))),
        (
            tarnwick::json!("\u{0}\u{1f}\u{7f}\"\\/\u{2028}é😀"),
            serde_json::json!("\u{0}\u{1f}\u{7f}\"\\/\u{2028}é😀"),
        ),
        (tarnwick::json!(Some(3)), serde_json::json!(Some(3))),
        (tarnwick::json!(None::<u8>), serde_json::json!(None::<u8>)),
        (
            tarnwick::json!(vec![1.5, 2.0]),
            serde_json::json!(vec![1.5, 2.0]),
        ),
        (
            tarnwick::json!({"a": 1, "b": [true, null, "x"], "c": {"d": 2.5}}),
            serde_json::json!({"a": 1, "b": [true, null, "x"], "c": {"d": 2.5}}),
        ),
        (
            tarnwick::json!({"z": {}, "y": [], "x": [[], [{}]], "w": -1, "v": &s}),
            serde_json::json!({"z": {}, "y": [], "x": [[], [{}]], "w": -1, "v": &s}),
        ),
        (
            tarnwick::json!([n, n as u64 * 1000, -(n as i64), n as f64 / 2.0, s.clone(), [n], {"n": n}]),
            serde_json::json!([n, n as u64 * 1000, -(n as i64), n as f64 / 2.0, s.clone(), [n], {"n": n}]),
        ),
    ];
    for (ours, theirs) in &cases {
        let what = serde_json::to_string(theirs).unwrap();
        assert_eq!(&to_serde(ours), theirs, "{what}: the same value");
        check_alike(ours, &what);
    }
}

fn random_string(rng: &mut Rng) -> String {
    const POOL: &[char] = &[
        'a', 'Z', '0', ' ', '"', '\\', '/', '\n', '\t', '\r', '\u{8}', '\u{c}', '\u{0}', '\u{1f}',
        '\u{7f}', 'é', '€', '😀', '\u{2028}', '\u{fffd}', '~',
    ];
    (0..rng.below(8))
        .map(|_| {
            if rng.below(4) == 0 {
                char::from_u32(rng.next_u64() as u32 % 0x11_0000).unwrap_or('?')
            } else {
                POOL[rng.below(POOL.len())]
            }
        })
        .collect()
}

fn random_float(rng: &mut Rng) -> f64 {
    match rng.below(5) {
        0 => loop {
            let v = f64::from_bits(rng.next_u64());
            if v.is_finite() {
                break v;
            }
        },
        1 => (rng.next_u64() % 2_000_001) as f64 / 10f64.powi(rng.below(9) as i32) - 100.0,
        2 => [
            0.0,
            -0.0,
            1e300,
            1e-300,
            f64::MAX,
            f64::MIN_POSITIVE,
            5e-324,
            1e16,
            1e-7,
        ][rng.below(9)],
        3 => (rng.next_u64() >> rng.below(64)) as f64,
        _ => f64::from(f32::from_bits(rng.next_u64() as u32 & 0x7f7f_ffff)),
    }
}

fn random_value(rng: &mut Rng, depth: usize) -> Value {
    let kinds = if depth >= 5 { 6 } else { 8 };
    match rng.below(kinds) {
        0 => Value::Null,
        1 => Value::Bool(rng.below(2) == 0),
        2 => Value::from(rng.next_u64() >> rng.below(64)),
        3 => Value::from((rng.next_u64() >> rng.below(64)) as i64 | i64::MIN >> rng.below(64)),
        4 => Value::Number(Number::from_f64(random_float(rng)).unwrap()),
        5 => Value::String(random_string(rng)),
        6 => (0..rng.below(6))
            .map(|_| random_value(rng, depth + 1))
            .collect(),
        _ => Value::Object(
            (0..rng.below(6))
                .map(|_| (random_string(rng), random_value(rng, depth + 1)))
                .collect::<Map>(),
        ),
    }
}

#[test]
fn random_documents_written_and_read_alike() {
    let mut rng = Rng(0x7a12_c0de_5eed_0001);
    for case in 0..2000 {
        let v = random_value(&mut rng, 0);
        check_alike(&v, &format!("case {case}"));
    }
}

/// The number literals of a JSON text, in order: integers and floats apart.
fn number_literals(text: &str) -> (Vec<&str>, Vec<&str>) {
    let b = text.as_bytes();
    let (mut ints, mut floats) = (Vec::new(), Vec::new());
    let mut p = 0;
    while p < b.len() {
        match b[p] {
            b'"' => {
                p += 1;
                while b[p] != b'"' {
                    p += if b[p] == b'\\' { 2 } else { 1 };
                }
                p += 1;
            }
            b'-' | b'0'..=b'9' => {
                let start = p;
                while p < b.len() && matches!(b[p], b'-' | b'+' | b'.' | b'e' | b'E' | b'0'..=b'9')
                {
                    p += 1;
                }
                let lit = &text[start..p];
                if lit.contains(['.', 'e', 'E']) {
                    floats.push(lit);
                } else {
                    ints.push(lit);
                }
            }
            _ => p += 1,
        }
    }
    (ints, floats)
}

/// The integers and the bits of the floats that `v` holds, each sorted.
fn numbers_held(v: &Value, ints: &mut Vec<i128>, floats: &mut Vec<u64>) {
    match v {
        Value::Number(n) if n.is_f64() => floats.push(n.as_f64().unwrap().to_bits()),
        Value::Number(n) => ints.push(
            n.as_i64()
                .map_or_else(|| i128::from(n.as_u64().unwrap()), i128::from),
        ),
        Value::Array(a) => a.iter().for_each(|x| numbers_held(x, ints, floats)),
        Value::Object(m) => m.values().for_each(|x| numbers_held(x, ints, floats)),
        _ => {}
    }
}

#[test]
fn standard_documents_read_and_written_as_serde_json_does() {
    let dir = std::path::PathBuf::from(env!("CARGO_MANIFEST_DIR")).join("../../shared/data/json");
    for name in ["canada.json", "citm_catalog.json", "twitter.json"] {
        let Ok(text) = std::fs::read_to_string(dir.join(name)) else {
            // The documents are not part of the repository; the random
            // documents above cover the same ground everywhere.
            eprintln!("skipped: {name} is not in {}", dir.display());
            continue;
        };
        let ours = Value::deserialize_json(&text).unwrap();
        let theirs: serde_json::Value = serde_json::from_str(&text).unwrap();
        let misread = same_but_last_place(&to_serde(&ours), &theirs).unwrap();
        // Every number holds the value its literal stands for, as the
        // standard library's exact parser reads it.
        let (int_lits, float_lits) = number_literals(&text);
        let mut want_ints: Vec<i128> = int_lits.iter().map(|l| l.parse().unwrap()).collect();
        let mut want_floats: Vec<u64> = float_lits
            .iter()
            .map(|l| l.parse::<f64>().unwrap().to_bits())
            .collect();
        let (mut ints, mut floats) = (Vec::new(), Vec::new());
        numbers_held(&ours, &mut ints, &mut floats);
        want_ints.sort_unstable();
        want_floats.sort_unstable();
        ints.sort_unstable();
        floats.sort_unstable();
        assert_eq!(ints, want_ints, "{name}: integers");
        assert_eq!(floats, want_floats, "{name}: floats");
        eprintln!(
            "{name}: {} integers, {} floats; serde_json's default reader misreads {misread} floats by one place",
            ints.len(),
            floats.len()
        );
        if misread == 0 {
            assert_eq!(
                ours.serialize_json(),
                serde_json::to_string(&theirs).unwrap(),
                "{name}"
            );
            assert_eq!(
                ours.serialize_json_pretty(),
                serde_json::to_string_pretty(&theirs).unwrap(),
                "{name}: pretty"
            );
        }
        check_alike(&ours, name);
    }
}

#[test]
fn documents_rejected_where_serde_json_rejects_them() {
    let texts = [
        "",
        " ",
        "nul",
        "nulls",
        "True",
        "01",
        "-",
        "1.",
        ".5",
        "1e",
        "1e+",
        "+1",
        "0x10",
        "NaN",
        "Infinity",
        "1e400",
        "-1e400",
        "[1e999]",
        "[",
        "[1",
        "[1,]",
        "[,1]",
        "[1 2]",
        "]",
        "{",
        r#"{"a"}"#,
        r#"{"a":}"#,
        r#"{"a":1,}"#,
        r#"{"a" 1}"#,
        r#"{a:1}"#,
        r#"{1:1}"#,
        r#"{"a":1 "b":2}"#,
        r#"""#,
        r#""\x""#,
        r#""\u12""#,
        r#""\ud800""#,
        r#""\udc00""#,
        "\"tab\tinside\"",
        "\"line\nbreak\"",
        "[1] 2",
        "{} {}",
        "[1]]",
    ];
    for text in texts {
        assert!(
            serde_json::from_str::<serde_json::Value>(text).is_err(),
            "serde_json takes {text:?}"
        );
        assert!(
            Value::deserialize_json(text).is_err(),
            "tarnwick takes {text:?}"
        );
    }
}

#[test]
fn nesting_limit_next_to_serde_jsons() {
    let nest = |n: usize| "[".repeat(n) + &"]".repeat(n);
    // Both read 127 levels and neither 129; serde_json stops at 128, which
    // tarnwick still reads (its limit is 128 open levels).
    for (depth, serde_json_reads, tarnwick_reads) in
        [(127, true, true), (128, false, true), (129, false, false)]
    {
        let text = nest(depth);
        assert_eq!(
            serde_json::from_str::<serde_json::Value>(&text).is_ok(),
            serde_json_reads,
            "{depth}"
        );
        assert_eq!(
            Value::deserialize_json(&text).is_ok(),
            tarnwick_reads,
            "{depth}"
        );
    }
}

#[test]
fn ron_text_of_serde_json_values_read_and_written_alike() {
    let mut rng = Rng(0x5eed_0000_0000_0a11);
    let mut values: Vec<Value> = (0..300).map(|_| random_value(&mut rng, 0)).collect();
    values.push(tarnwick::json!({"a": [null, 1, -2, 1.5, 1e300, -0.0, u64::MAX, i64::MIN, "x\n\u{1}é"], "b": {}, "c": []}));
    for v in &values {
        let theirs = to_serde(v);
        for text in [
            ron::to_string(&theirs).unwrap(),
            ron::ser::to_string_pretty(&theirs, ron::ser::PrettyConfig::default()).unwrap(),
        ] {
            assert_eq!(
                &Value::deserialize_ron(&text).unwrap_or_else(|e| panic!("{text}: {e}")),
                v,
                "{text}"
            );
        }
        let ours = v.serialize_ron();
        let read: serde_json::Value =
            ron::from_str(&ours).unwrap_or_else(|e| panic!("{ours}: {e}"));
        assert_eq!(read, theirs, "{ours}");
    }
    // RON forms that serde_json's `Value` takes through `ron` and that map
    // to JSON shapes.
    for text in [
        "(1, 2)",
        "Some(1)",
        "None",
        "'c'",
        "inf",
        "-inf",
        "NaN",
        "0x10",
        "0b101",
        "1_000",
        "18446744073709551616",
        "-9223372036854775809",
        "r\"raw\"",
        "r#\"r\"aw\"#",
        "/* c */ [1, // d\n 2,]",
    ] {
        let theirs: serde_json::Value = ron::from_str(text).unwrap();
        let ours = Value::deserialize_ron(text).unwrap_or_else(|e| panic!("{text}: {e}"));
        assert_eq!(to_serde(&ours), theirs, "{text}");
    }
}

#[test]
fn random_token_soup_accepted_and_rejected_alike() {
    const PIECES: &[&str] = &[
        "[",
        "]",
        "{",
        "}",
        ",",
        ":",
        "\"a\"",
        "\"\\u00e9\"",
        "\"\\ud83d\\ude00\"",
        "\"\\x\"",
        "\"",
        "\\",
        "1",
        "-",
        "0",
        "01",
        ".",
        "e",
        "E+",
        "1.5",
        "-0",
        "1e5",
        "2e400",
        "true",
        "tru",
        "null",
        "nan",
        " ",
        "\n",
        "\t",
        "\u{0}",
        "é",
        "18446744073709551616",
    ];
    let mut rng = Rng(0x0dd5_ee5d_1234_5678);
    let mut both = 0;
    for _ in 0..200_000 {
        let text: String = (0..1 + rng.below(10))
            .map(|_| PIECES[rng.below(PIECES.len())])
            .collect();
        let theirs = serde_json::from_str::<serde_json::Value>(&text);
        let ours = Value::deserialize_json(&text);
        match (&ours, &theirs) {
            (Ok(a), Ok(b)) => {
                same_but_last_place(&to_serde(a), b).unwrap_or_else(|e| panic!("{text:?}: {e}"));
                both += 1;
            }
            (Err(_), Err(_)) => {}
            _ => panic!("{text:?}: tarnwick {ours:?}, serde_json {theirs:?}"),
        }
    }
    assert!(both > 1000, "only {both} texts were valid");
}
