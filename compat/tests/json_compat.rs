//! tarnwick's JSON against serde_json on the same values: the same compact
//! and pretty text, each reading what the other writes, floats printed
//! alike, and malformed documents rejected with the right position.

use std::collections::{BTreeMap, BTreeSet, VecDeque};
use std::fmt::Debug;

use compat::Rng;
use serde::{de::DeserializeOwned, Deserialize, Serialize};
use tarnwick::{DeJson, SerJson};

#[derive(Serialize, Deserialize, SerJson, DeJson, Debug, PartialEq, Clone)]
struct Scalars {
    a_u8: u8,
    a_u16: u16,
    a_u32: u32,
    a_u64: u64,
    a_u128: u128,
    a_usize: usize,
    a_i8: i8,
    a_i16: i16,
    a_i32: i32,
    a_i64: i64,
    a_i128: i128,
    a_isize: isize,
    a_f32: f32,
    a_f64: f64,
    a_bool: bool,
    a_char: char,
    a_string: String,
}

#[derive(Serialize, Deserialize, SerJson, DeJson, Debug, PartialEq, Clone)]
struct Collections {
    list: Vec<u32>,
    nested: Vec<Vec<String>>,
    array: [i16; 3],
    tuple: (u8, String, f64),
    map: BTreeMap<String, Vec<u8>>,
    int_keys: BTreeMap<u32, bool>,
    neg_keys: BTreeMap<i64, String>,
    char_keys: BTreeMap<char, u8>,
    set: BTreeSet<u16>,
    deque: VecDeque<u8>,
    #[serde(skip_serializing_if = "Option::is_none")]
    present: Option<Vec<u8>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    absent: Option<String>,
    #[serde(skip_serializing_if = "Option::is_none")]
    nested_option: Option<Option<u8>>,
}

#[derive(Serialize, Deserialize, SerJson, DeJson, Debug, PartialEq, Clone)]
enum Kind {
    Unit,
    #[serde(rename = "renamed-unit")]
    #[twk(rename = "renamed-unit")]
    Renamed,
    Pair(u8, String),
    Triple(i32, f64, Vec<bool>),
    Named {
        a: u8,
        b: Vec<String>,
        #[serde(skip_serializing_if = "Option::is_none")]
        note: Option<String>,
    },
}

/// Keys that need escapes in the text, or none although they are not ASCII.
#[derive(Serialize, Deserialize, SerJson, DeJson, Debug, PartialEq, Clone)]
struct OddKeys {
    #[serde(rename = "quo\"te")]
    #[twk(rename = "quo\"te")]
    quote: u8,
    #[serde(rename = "back\\slash")]
    #[twk(rename = "back\\slash")]
    backslash: u8,
    #[serde(rename = "tab\t")]
    #[twk(rename = "tab\t")]
    tab: u8,
    #[serde(rename = "\u{1}")]
    #[twk(rename = "\u{1}")]
    control: u8,
    #[serde(rename = "é€😀")]
    #[twk(rename = "é€😀")]
    wide: u8,
}

#[derive(Serialize, Deserialize, SerJson, DeJson, Debug, PartialEq, Clone)]
struct Empty {}

#[derive(Serialize, Deserialize, SerJson, DeJson, Debug, PartialEq, Clone)]
struct Doc {
    id: u32,
    #[serde(rename = "full name")]
    #[twk(rename = "full name")]
    name: String,
    kinds: Vec<Kind>,
    #[serde(skip_serializing_if = "Option::is_none")]
    parent: Option<Box<Doc>>,
    empty: Empty,
    scores: BTreeMap<String, f64>,
}

fn scalars() -> Vec<Scalars> {
    let all_escapes: String = (0u8..0x20)
        .map(char::from)
        .chain("\"\\/\u{7f}é€😀".chars())
        .collect();
    vec![
        Scalars {
            a_u8: 0,
            a_u16: 0,
            a_u32: 0,
            a_u64: 0,
            a_u128: 0,
            a_usize: 0,
            a_i8: 0,
            a_i16: 0,
            a_i32: 0,
            a_i64: 0,
            a_i128: 0,
            a_isize: 0,
            a_f32: 0.0,
            a_f64: -0.0,
            a_bool: false,
            a_char: '\0',
            a_string: String::new(),
        },
        Scalars {
            a_u8: u8::MAX,
            a_u16: u16::MAX,
            a_u32: u32::MAX,
            a_u64: u64::MAX,
            a_u128: u128::MAX,
            a_usize: usize::MAX,
            a_i8: i8::MIN,
            a_i16: i16::MIN,
            a_i32: i32::MIN,
            a_i64: i64::MIN,
            a_i128: i128::MIN,
            a_isize: isize::MIN,
            a_f32: f32::MAX,
            a_f64: f64::MIN_POSITIVE,
            a_bool: true,
            a_char: '😀',
            a_string: all_escapes,
        },
        Scalars {
            a_u8: 7,
            a_u16: 300,
            a_u32: 70_000,
            a_u64: 1 << 53,
            a_u128: u128::from(u64::MAX) + 1,
            a_usize: 12,
            a_i8: i8::MAX,
            a_i16: i16::MAX,
            a_i32: i32::MAX,
            a_i64: i64::MAX,
            a_i128: i128::MAX,
            a_isize: isize::MAX,
            a_f32: 0.1,
            a_f64: 1e300,
            a_bool: true,
            a_char: '"',
            a_string: "plain text with spaces".into(),
        },
    ]
}

fn collections() -> Vec<Collections> {
    vec![
        Collections {
            list: vec![],
            nested: vec![vec![], vec!["a".into()]],
            array: [-1, 0, 1],
            tuple: (1, "t".into(), 2.5),
            map: BTreeMap::new(),
            int_keys: BTreeMap::new(),
            neg_keys: BTreeMap::new(),
            char_keys: BTreeMap::new(),
            set: BTreeSet::new(),
            deque: VecDeque::new(),
            present: None,
            absent: None,
            nested_option: None,
        },
        Collections {
            list: vec![1, 2, 3],
            nested: vec![vec!["x\ny".into(), "\u{1f}".into()]],
            array: [i16::MIN, 0, i16::MAX],
            tuple: (255, "".into(), -1e-10),
            map: BTreeMap::from([("k\"ey".into(), vec![1]), ("z".into(), vec![])]),
            int_keys: BTreeMap::from([(0, true), (u32::MAX, false)]),
            neg_keys: BTreeMap::from([(i64::MIN, "min".into()), (-1, "".into())]),
            char_keys: BTreeMap::from([('\n', 1), ('é', 2)]),
            set: BTreeSet::from([3, 1, 2]),
            deque: VecDeque::from(vec![9, 8]),
            present: Some(vec![0]),
            absent: None,
            nested_option: Some(Some(4)),
        },
    ]
}

fn kinds() -> Vec<Kind> {
    vec![
        Kind::Unit,
        Kind::Renamed,
        Kind::Pair(1, "p".into()),
        Kind::Triple(-5, 0.25, vec![true, false]),
        Kind::Named {
            a: 1,
            b: vec!["b".into()],
            note: Some("n".into()),
        },
        Kind::Named {
            a: 2,
            b: vec![],
            note: None,
        },
    ]
}

fn docs() -> Vec<Doc> {
    let leaf = Doc {
        id: 1,
        name: "leaf \"one\"".into(),
        kinds: kinds(),
        parent: None,
        empty: Empty {},
        scores: BTreeMap::from([("pi".into(), std::f64::consts::PI), ("big".into(), 1e21)]),
    };
    let root = Doc {
        id: 2,
        name: "root".into(),
        kinds: vec![],
        parent: Some(Box::new(leaf.clone())),
        ..leaf.clone()
    };
    vec![leaf, root]
}

/// The same compact text as serde_json, and both libraries read both texts
/// back to the value.
fn agree<T>(values: &[T])
where
    T: Serialize + DeserializeOwned + SerJson + DeJson + PartialEq + Debug,
{
    for v in values {
        let ours = v.serialize_json();
        let theirs = serde_json::to_string(v).unwrap();
        assert_eq!(ours, theirs);
        assert_eq!(
            &T::deserialize_json(&theirs).unwrap(),
            v,
            "tarnwick reading {theirs}"
        );
        assert_eq!(
            &serde_json::from_str::<T>(&ours).unwrap(),
            v,
            "serde_json reading {ours}"
        );
        let pretty = serde_json::to_string_pretty(v).unwrap();
        assert_eq!(
            &T::deserialize_json(&pretty).unwrap(),
            v,
            "tarnwick reading {pretty}"
        );
        let our_pretty = v.serialize_json_pretty();
        assert_eq!(
            &serde_json::from_str::<T>(&our_pretty).unwrap(),
            v,
            "serde_json reading {our_pretty}"
        );
    }
}

#[test]
fn same_text_and_each_reads_the_other() {
    agree(&scalars());
    agree(&collections());
    agree(&kinds());
    agree(&docs());
    agree(&[Empty {}]);
    let odd = OddKeys {
        quote: 1,
        backslash: 2,
        tab: 3,
        control: 4,
        wide: 5,
    };
    agree(std::slice::from_ref(&odd));
    assert_eq!(
        odd.serialize_json_pretty(),
        serde_json::to_string_pretty(&odd).unwrap()
    );
    agree(&[vec![Some(1u8), None], vec![]]);
    agree(&[BTreeMap::from([(true, 1u8), (false, 0)])]);
    agree(&[(
        1u8,
        -2i64,
        3.5f32,
        'c',
        "s".to_string(),
        [1u8, 2],
        vec![(); 2],
    )]);
}

/// Shapes whose pretty layout is serde_json's as well.
#[derive(Serialize, SerJson, Debug)]
struct Nest {
    kinds: Vec<Kind>,
    #[serde(skip_serializing_if = "Option::is_none")]
    inner: Option<Box<Nest>>,
}

#[derive(Serialize, SerJson, Debug)]
struct TupleOfThings(u8, Kind, Vec<u8>);

#[derive(Serialize, SerJson, Debug)]
enum Wraps {
    Empty(),
    Deep(Nest, Vec<Kind>),
    Fields { t: TupleOfThings, k: Kind },
}

#[test]
fn same_pretty_text_for_structs_sequences_and_maps() {
    fn pretty<T: Serialize + SerJson + Debug>(values: &[T]) {
        for v in values {
            assert_eq!(
                v.serialize_json_pretty(),
                serde_json::to_string_pretty(v).unwrap(),
                "{v:?}"
            );
        }
    }
    pretty(&scalars());
    pretty(&collections());
    pretty(&[Empty {}]);
    pretty(&[vec![vec![1u8, 2], vec![]], vec![]]);
    pretty(&[BTreeMap::from([
        ("a".to_string(), collections()),
        ("b".to_string(), vec![]),
    ])]);
    pretty(&[Kind::Unit]);
    // Enum payloads and tuple structs, nested in one another.
    pretty(&[
        Kind::Renamed,
        Kind::Pair(1, "x".into()),
        Kind::Triple(-1, 2.5, vec![true, false]),
        Kind::Named {
            a: 1,
            b: vec!["p".into(), "q".into()],
            note: Some("n".into()),
        },
        Kind::Named {
            a: 2,
            b: vec![],
            note: None,
        },
    ]);
    let nest = Nest {
        kinds: vec![Kind::Unit, Kind::Pair(2, "y".into())],
        inner: Some(Box::new(Nest {
            kinds: vec![Kind::Named {
                a: 3,
                b: vec!["z".into()],
                note: None,
            }],
            inner: None,
        })),
    };
    pretty(&[Wraps::Empty()]);
    pretty(&[Wraps::Fields {
        t: TupleOfThings(4, Kind::Triple(0, 0.5, vec![]), vec![1, 2]),
        k: Kind::Pair(5, "w".into()),
    }]);
    pretty(&[Wraps::Deep(nest, vec![Kind::Unit])]);
}

/// Floats of every kind: edge values, random bit patterns, and short
/// decimals of every magnitude.
fn sample_floats() -> (Vec<f64>, Vec<f32>) {
    let mut f64s = vec![
        0.0,
        -0.0,
        1.0,
        -1.0,
        0.1,
        0.3,
        2.5,
        1e15,
        1e16,
        1e17,
        1.5e16,
        123456789012345680.0,
        9007199254740993.0,
        // Integers from 2^53 to 2^56, whose interval's ends are integers.
        9007199254740994.0,
        18014398509481986.0,
        54043195528445952.0,
        72057594037927928.0,
        1e-4,
        1e-5,
        1e-6,
        1.234e-5,
        0.001234,
        1e-7,
        5e-324,
        2.2250738585072014e-308,
        f64::MAX,
        f64::MIN,
        f64::EPSILON,
        1e21,
        1e22,
        1e100,
        1.7976931348623157e308,
        4.35,
    ];
    let mut f32s = vec![
        0.0f32,
        -0.0,
        1.0,
        0.1,
        1e10,
        1e12,
        1e13,
        1e14,
        123456790.0,
        1e-4,
        1e-5,
        1e-6,
        1e-7,
        1e-45,
        f32::MAX,
        f32::MIN_POSITIVE,
        16777216.0,
        16777218.0,
        3.4028235e38,
    ];
    let mut rng = Rng(0x2545_F491_4F6C_DD1D);
    for _ in 0..20_000 {
        let bits = rng.next_u64();
        f64s.push(f64::from_bits(bits));
        f32s.push(f32::from_bits(bits as u32));
        // Short decimals of every magnitude, which take the fixed layouts.
        let scale = 10f64.powi((bits % 40) as i32 - 20);
        f64s.push((bits >> 40) as f64 * scale);
        // Short decimal texts, read exactly, as most real documents hold them.
        let text = format!(
            "{}.{:0w$}e{}",
            bits % 100_000,
            (bits >> 20) % 1_000_000,
            ((bits >> 50) % 24) as i64 - 12,
            w = (bits >> 45) as usize % 7
        );
        f64s.push(text.parse().unwrap());
        f32s.push(((bits >> 48) as f32) * scale as f32);
    }
    (f64s, f32s)
}

#[test]
fn floats_print_as_serde_json_prints_them() {
    let (f64s, f32s) = sample_floats();
    for f in f64s {
        assert_eq!(
            f.serialize_json(),
            serde_json::to_string(&f).unwrap(),
            "{f:e}"
        );
        if f.is_finite() {
            // The standard library's parser is the exact arbiter; serde_json's
            // default one may be off by one unit in the last place.
            assert_eq!(
                f.serialize_json().parse::<f64>().unwrap().to_bits(),
                f.to_bits()
            );
        }
    }
    for f in f32s {
        assert_eq!(
            f.serialize_json(),
            serde_json::to_string(&f).unwrap(),
            "{f:e}"
        );
        if f.is_finite() {
            assert_eq!(
                f32::deserialize_json(&serde_json::to_string(&f).unwrap())
                    .unwrap()
                    .to_bits(),
                f.to_bits()
            );
        }
    }
}

#[test]
fn sequences_of_floats_in_every_shape_print_as_serde_json_prints_them() {
    fn same<T: Serialize + SerJson + Debug>(v: &T) {
        assert_eq!(v.serialize_json(), serde_json::to_string(v).unwrap());
    }
    let (f64s, f32s) = sample_floats();
    let (xs, ys) = (&f64s, &f64s[1..]);
    let pairs: Vec<(f64, f64)> = xs.iter().copied().zip(ys.iter().copied()).collect();
    // Alone, in pairs, and as tuples and arrays up to the widest the float
    // runs take and one past it; floats with other types, and f32s.
    same(&f64s);
    same(&pairs);
    same(&pairs.chunks(3).map(<[_]>::to_vec).collect::<Vec<_>>());
    same(
        &xs.chunks_exact(3)
            .map(|c| [c[0], c[1], c[2]])
            .collect::<Vec<_>>(),
    );
    same(
        &xs.chunks_exact(4)
            .map(|c| (c[0], c[1], c[2], c[3]))
            .collect::<Vec<_>>(),
    );
    same(
        &xs.chunks_exact(5)
            .map(|c| [c[0], c[1], c[2], c[3], c[4]])
            .collect::<Vec<_>>(),
    );
    same(
        &pairs
            .iter()
            .map(|&(x, y)| (x, y as f32))
            .collect::<Vec<_>>(),
    );
    same(
        &pairs
            .iter()
            .map(|&(x, y)| (x, y.to_bits()))
            .collect::<Vec<_>>(),
    );
    same(
        &f32s
            .chunks_exact(2)
            .map(|c| (c[0], c[1]))
            .collect::<Vec<_>>(),
    );
    same(
        &xs.iter()
            .map(|&x| [x])
            .collect::<std::collections::VecDeque<_>>(),
    );
    // Short runs, and options of floats, which take the general path.
    for n in 0..4 {
        same(&f64s[..n].to_vec());
        same(&pairs[..n].to_vec());
    }
    same(
        &xs.iter()
            .map(|&x| Some(x).filter(|_| x > 0.0))
            .collect::<Vec<_>>(),
    );
}

#[test]
fn integers_of_every_width_agree() {
    let mut rng = Rng(0x9E37_79B9_7F4A_7C15);
    for _ in 0..2_000 {
        let x = rng.next_u64();
        let wide = (u128::from(rng.next_u64()) << 64) | u128::from(x);
        let v = (
            x as u8,
            x as i16,
            x as u32 as i32,
            x,
            x as i64,
            wide,
            wide as i128,
        );
        let ours = v.serialize_json();
        assert_eq!(ours, serde_json::to_string(&v).unwrap());
        assert_eq!(DeJson::deserialize_json(&ours).ok(), Some(v));
    }
}

/// A document that both libraries must reject, and where tarnwick says it fails.
#[test]
fn malformed_documents_are_rejected_at_the_right_place() {
    let good = docs()[1].serialize_json_pretty();
    assert!(Doc::deserialize_json(&good).is_ok());
    let cases: &[(&str, &str, usize, usize)] = &[
        ("", "EOF while parsing a value", 1, 1),
        ("{\n  \"id\": 01\n}", "invalid number", 2, 10),
        ("{\n  \"id\": -\n}", "invalid number", 2, 10),
        (
            "{\n  \"id\": 4294967296\n}",
            "invalid value: integer `4294967296`, expected u32",
            2,
            9,
        ),
        (
            "{\n  \"id\": -1\n}",
            "invalid value: integer `-1`, expected u32",
            2,
            9,
        ),
        (
            "{\n  \"id\": 1.5\n}",
            "invalid type: floating point `1.5`, expected u32",
            2,
            9,
        ),
        ("{\n  \"id\": 1,\n}", "trailing comma", 3, 1),
        ("{\n  \"kinds\": [\"Unit\",]\n}", "trailing comma", 2, 20),
        ("{\n  'id': 1\n}", "key must be a string", 2, 3),
        ("{\n  // note\n  \"id\": 1\n}", "key must be a string", 2, 3),
        ("{\"id\": NaN}", "expected value", 1, 8),
        (
            "{\"full name\": \"tab\there\"}",
            "control character (\\u0000-\\u001F) found while parsing a string",
            1,
            19,
        ),
        (
            "{\"full name\": \"\\ud800\"}",
            "unexpected end of hex escape",
            1,
            22,
        ),
        (
            "{\"full name\": \"\\udc00\\ud800\"}",
            "lone leading surrogate in hex escape",
            1,
            21,
        ),
        ("{\"full name\": \"\\a\"}", "invalid escape", 1, 17),
        (
            "{\"full name\": \"open",
            "EOF while parsing a string",
            1,
            20,
        ),
        (
            "{\"kinds\": [\"Circle\"]}",
            "unknown variant `Circle`, expected `Unit` or `renamed-unit`",
            1,
            12,
        ),
        ("{\"kinds\": [{\"Pair\": [1]}]}", "expected value", 1, 23),
        (
            "{\"kinds\": [{\"Unit\": []}]}",
            "unknown variant `Unit`, expected one of `Pair`, `Triple`, `Named`",
            1,
            13,
        ),
        (
            "{\"kinds\": [7]}",
            "invalid type: integer `7`, expected String or {",
            1,
            12,
        ),
        ("{\n  \"id\": 1\n}", "missing field `name`", 3, 1),
        ("{\"id\": 1 \"x\": 2}", "expected `,` or `}`", 1, 10),
        ("{\"id\" 1}", "expected `:`", 1, 7),
        ("{\"junk\": [1, {\"a\": tru}]}", "expected ident", 1, 23),
        ("{\"junk\": {\"a\": 1,}}", "trailing comma", 1, 18),
        (
            concat!(
                r#"{"id":1,"full name":"","kinds":[],"empty":{},"scores":{}}"#,
                " {}"
            ),
            "trailing characters",
            1,
            59,
        ),
        (
            concat!(
                r#"{"id":1,"full name":"","kinds":[],"empty":{},"scores":{}}"#,
                "\n x"
            ),
            "trailing characters",
            2,
            2,
        ),
    ];
    for &(text, msg, line, col) in cases {
        let e = Doc::deserialize_json(text).expect_err(text);
        assert_eq!(
            (e.message(), e.line(), e.column()),
            (msg, line, col),
            "{text}"
        );
        assert!(
            serde_json::from_str::<Doc>(text).is_err(),
            "serde_json accepts {text}"
        );
    }
}
