//! The JSON writer and reader on inputs chosen to reach each of their paths.

use super::{DeJson, DeJsonState, DeJsonTok, SerJson, SerJsonState};

/// Writes itself as bytes only when even, so a sequence of them mixes
/// both ways of writing.
struct Picky(u32);

impl SerJson for Picky {
    fn ser_json(&self, d: usize, s: &mut SerJsonState) {
        s.st_pre();
        s.field(d + 1, "n");
        self.0.ser_json(d + 1, s);
        s.st_post(d);
    }
    fn ser_json_bytes(&self, buf: &mut Vec<u8>) -> bool {
        self.0 % 2 == 0 && self.0.ser_json_bytes(buf)
    }
}

#[test]
fn sequences_written_as_bytes_match_the_plain_writer() {
    let picky: Vec<Picky> = (0..5).map(Picky).collect();
    assert_eq!(picky.serialize_json(), r#"[0,{"n":1},2,{"n":3},4]"#);
    let odd_first = vec![vec![Picky(1), Picky(2)], vec![], vec![Picky(4)]];
    // Once the first element writes the plain way, the rest do too.
    assert_eq!(odd_first.serialize_json(), r#"[[{"n":1},{"n":2}],[],[4]]"#);
    // A tuple whose later element refuses: what its first wrote is undone.
    let pairs = vec![(Picky(2), Picky(4)), (Picky(6), Picky(3))];
    assert_eq!(pairs.serialize_json(), r#"[[2,4],[{"n":6},{"n":3}]]"#);
    let nested = vec![vec![(1u8, -2i64, 0.5f64)], vec![], vec![(0, 0, -0.0)]];
    assert_eq!(nested.serialize_json(), "[[[1,-2,0.5]],[],[[0,0,-0.0]]]");
    let mixed = (vec![Some(1.5f32), None], [true, false], vec![u128::MAX]);
    assert_eq!(
        mixed.serialize_json(),
        "[[1.5,null],[true,false],[340282366920938463463374607431768211455]]"
    );
    let boxed = vec![Box::new(f64::NAN), Box::new(1e300), Box::new(-1e-7)];
    assert_eq!(boxed.serialize_json(), "[null,1e+300,-1e-7]");
    assert_eq!(Vec::<f64>::new().serialize_json(), "[]");
    // Long enough to be handed over in several pieces.
    let long: Vec<(u32, bool)> = (0..3000).map(|k| (k, k % 3 == 0)).collect();
    let want: Vec<String> = long.iter().map(|(k, b)| format!("[{k},{b}]")).collect();
    assert_eq!(long.serialize_json(), format!("[{}]", want.join(",")));
    assert_eq!(vec![i128::MIN].serialize_json(), format!("[{}]", i128::MIN));
    assert_eq!(
        vec![vec![1u8, 2], vec![3]].serialize_json_pretty(),
        "[\n  [\n    1,\n    2\n  ],\n  [\n    3\n  ]\n]"
    );
}

#[test]
fn strings_read_whole_wherever_runs_and_wide_chars_fall() {
    // Runs of every length up to past the 16-byte copy, with a two-byte
    // and a four-byte character at every place, an escape after them,
    // and the document ending right after the string. The third piece
    // holds bytes that differ from `"` or `\` only in the high bit, and
    // DEL, which a string may hold as it is.
    for len in 0..40 {
        for at in 0..=len {
            for wide in ["é", "😀", "¢\u{7f}\u{71c}"] {
                let mut text: String = "a".repeat(len);
                text.insert_str(at, wide);
                let want = format!("{text}\n{text}");
                let json = format!("\"{text}\\n{text}\"");
                assert_eq!(String::deserialize_json(&json).unwrap(), want, "{json}");
                let key = format!("{{\"{text}\":1}}");
                let map = std::collections::BTreeMap::<String, u8>::deserialize_json(&key);
                assert_eq!(map.unwrap().into_keys().next().unwrap(), text);
                // A raw control byte or a backslash ends the run
                // wherever it falls, and is reported where it stands (an
                // escape at its letter), the column in characters.
                for (stop, at) in [("\u{1}", 0), ("\u{1f}", 0), ("\\x", 1)] {
                    let bad = format!("\"{text}{stop}\"");
                    let e = String::deserialize_json(&bad).unwrap_err();
                    assert_eq!(e.column(), text.chars().count() + 2 + at, "{bad:?}");
                }
            }
        }
    }
}

#[test]
fn integers_of_every_length_read_as_std_parses_them() {
    // Digit runs across the word boundaries and past 64 bits, alone (so
    // the input ends inside the last word) and followed by each byte
    // that may end a number.
    let digits = "98765432109876543210123456";
    for len in 1..=digits.len() {
        for sign in ["", "-"] {
            let num = format!("{sign}{}", &digits[..len]);
            let as_i128: i128 = num.parse().unwrap();
            let as_f64: f64 = num.parse().unwrap();
            for text in [num.clone(), format!("[{num}]"), format!("[{num},0]")] {
                let first = |t: &str| {
                    if t.starts_with('[') {
                        let v = Vec::<i128>::deserialize_json(t).map(|v| v[0]);
                        let f = Vec::<f64>::deserialize_json(t).unwrap()[0];
                        (v, f)
                    } else {
                        (i128::deserialize_json(t), f64::deserialize_json(t).unwrap())
                    }
                };
                let (v, f) = first(&text);
                assert_eq!(v.unwrap(), as_i128, "{text}");
                assert_eq!(f, as_f64, "{text}");
            }
            let want_u64 = num.parse::<u64>().ok();
            assert_eq!(u64::deserialize_json(&num).ok(), want_u64, "{num}");
            let want_i64 = num.parse::<i64>().ok();
            assert_eq!(i64::deserialize_json(&num).ok(), want_i64, "{num}");
        }
    }
    for bad in [
        "01",
        "-012345678",
        "00000000000",
        "-",
        "12345678a",
        "1234567x",
    ] {
        assert!(i128::deserialize_json(bad).is_err(), "{bad}");
    }
}

#[test]
fn fractions_of_every_length_read_as_std_parses_them() {
    // Runs of digits around the eight-at-a-time boundary, ended by each
    // byte that may follow a fraction, and bytes that break a run early.
    let digits = "9071992547409934159265358979323846";
    for len in 1..=digits.len() {
        for int in ["0", "7", "-12", "123456789"] {
            let num = format!("{int}.{}", &digits[..len]);
            let want: f64 = num.parse().unwrap();
            for text in [
                format!("[{num}]"),
                format!("[{num} ,1]"),
                format!("[{num}e-3]"),
            ] {
                let got = Vec::<f64>::deserialize_json(&text).unwrap();
                let exp = if text.contains('e') {
                    format!("{num}e-3").parse().unwrap()
                } else {
                    want
                };
                assert_eq!(got[0], exp, "{text}");
            }
        }
    }
    for bad in [
        "1.1234567x",
        "1.12345678x9",
        "1.",
        "1.e5",
        "1.123456789012345678901234a",
    ] {
        assert!(f64::deserialize_json(bad).is_err(), "{bad}");
    }
}

#[test]
fn a_rewound_reader_reads_the_same_value_again_with_the_same_positions() {
    let text = "{\"a\": [1, 2],\n \"b\": \"x\"}";
    let mut s = DeJsonState::new();
    let mut i = text.chars();
    s.next_tok(&mut i).unwrap();
    let mark = s.mark(&i);
    s.whole_field(&mut i).unwrap();
    assert_eq!(s.tok, DeJsonTok::Eof);
    s.rewind(&mut i, &mark);
    let v = crate::json::Value::de_json(&mut s, &mut i).unwrap();
    assert_eq!(v["b"], "x");
    s.rewind(&mut i, &mark);
    let e = u8::de_json(&mut s, &mut i).unwrap_err();
    assert_eq!(
        e.to_string(),
        "invalid type: map, expected u8 at line 1 column 1"
    );
}

#[test]
fn a_mark_on_a_string_or_big_number_keeps_its_text() {
    // Reading on overwrites the buffers; the mark brings the token's text back.
    for (text, want) in [
        ("[\"x\", \"later\", 1.5]", "\"x\""),
        (
            "[123456789012345678901234567890, 987654321098765432109876543210]",
            "1.2345678901234568e+29",
        ),
        (
            "[1.00000000000000000000001, 12345678901234567890123]",
            "1.0",
        ),
    ] {
        let mut s = DeJsonState::new();
        let mut i = text.chars();
        s.next_tok(&mut i).unwrap();
        s.block_open(&mut i).unwrap();
        let mark = s.mark(&i);
        for _ in 0..2 {
            s.whole_field(&mut i).unwrap();
            s.eat_comma_block(&mut i).unwrap();
        }
        s.rewind(&mut i, &mark);
        let v = crate::json::Value::de_json(&mut s, &mut i).unwrap();
        assert_eq!(v.to_string(), want, "{text}");
    }
}

#[test]
fn spread_values_become_members_of_the_open_object() {
    use std::collections::BTreeMap;
    let map: BTreeMap<String, u8> = [("b".to_string(), 2), ("c".to_string(), 3)].into();
    let empty: BTreeMap<String, u8> = BTreeMap::new();
    for pretty in [false, true] {
        let mut s = if pretty {
            SerJsonState::pretty()
        } else {
            SerJsonState::new()
        };
        s.st_pre();
        let mut first = false;
        s.spread(0, &mut first, "m", |s| empty.ser_json(0, s));
        s.spread(0, &mut first, "o", |s| None::<u8>.ser_json(0, s));
        s.spread(0, &mut first, "m", |s| map.ser_json(0, s));
        s.spread(0, &mut first, "n", |s| 7u8.ser_json(0, s));
        s.st_post(0);
        let want = if pretty {
            "{\n  \"b\": 2,\n  \"c\": 3,\n  \"n\": 7\n}"
        } else {
            "{\"b\":2,\"c\":3,\"n\":7}"
        };
        assert_eq!(s.out, want);
    }
}
