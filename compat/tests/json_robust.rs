//! Hostile input: every truncation and thousands of seeded mutations of
//! valid documents give `Ok` or `Err` and never panic; the syntax check of
//! skipped values agrees with serde_json's parser; deep nesting is an error.

use std::collections::BTreeMap;

use compat::Rng;
use tarnwick::{DeJson, DeJsonErr, DeJsonState, SerJson};

#[derive(SerJson, DeJson, Debug, PartialEq, Clone)]
enum Kind {
    Unit,
    Pair(u8, String),
    Named { a: i64, b: Option<Vec<f64>> },
}

#[derive(SerJson, DeJson, Debug, PartialEq, Clone)]
struct Doc {
    id: u32,
    name: String,
    ratio: f64,
    small: f32,
    flag: bool,
    letter: char,
    kinds: Vec<Kind>,
    children: Vec<Doc>,
    extra: Option<BTreeMap<String, (u8, i16)>>,
    fixed: [u16; 2],
}

/// The enum forms and flattened fields, whose readers look ahead and
/// rewind: hostile input must not make them panic or loop either.
#[derive(SerJson, DeJson, Debug, PartialEq, Clone)]
#[twk(tag = "t")]
enum Shape {
    Dot,
    Line { len: u8, label: Option<String> },
    Held(Pair),
}

#[derive(SerJson, DeJson, Debug, PartialEq, Clone)]
struct Pair {
    a: u8,
    b: Vec<i8>,
}

#[derive(SerJson, DeJson, Debug, PartialEq, Clone)]
#[twk(tag = "t", content = "c")]
enum Adjacent {
    Dot,
    Two(u8, String),
    Named { a: i64 },
}

#[derive(SerJson, DeJson, Debug, PartialEq, Clone)]
#[twk(untagged)]
enum Loose {
    Dot,
    Num(u32),
    Two(u8, String),
    Named { a: i64, b: Option<Box<Loose>> },
}

#[derive(SerJson, DeJson, Debug, PartialEq, Clone)]
struct Flat {
    id: u8,
    #[twk(flatten)]
    pair: Pair,
    #[twk(flatten)]
    maybe: Option<Named>,
    #[twk(flatten)]
    rest: BTreeMap<String, Loose>,
}

#[derive(SerJson, DeJson, Debug, PartialEq, Clone)]
struct Named {
    name: String,
}

#[derive(SerJson, DeJson, Debug, PartialEq, Clone)]
struct Forms {
    shapes: Vec<Shape>,
    adjacent: Vec<Adjacent>,
    loose: Vec<Loose>,
    flat: Vec<Flat>,
}

fn forms() -> Forms {
    let pair = Pair {
        a: 1,
        b: vec![-1, 2],
    };
    Forms {
        shapes: vec![
            Shape::Dot,
            Shape::Line {
                len: 3,
                label: Some("l".into()),
            },
            Shape::Held(pair.clone()),
        ],
        adjacent: vec![
            Adjacent::Dot,
            Adjacent::Two(2, "two".into()),
            Adjacent::Named { a: -5 },
        ],
        loose: vec![
            Loose::Dot,
            Loose::Num(7),
            Loose::Two(1, "x".into()),
            Loose::Named {
                a: 1,
                b: Some(Box::new(Loose::Num(2))),
            },
        ],
        flat: vec![Flat {
            id: 9,
            pair,
            maybe: Some(Named { name: "n".into() }),
            rest: [
                ("k".to_string(), Loose::Dot),
                ("m".to_string(), Loose::Num(3)),
            ]
            .into(),
        }],
    }
}

/// Reads any object, skipping all its members: the pure syntax check.
#[derive(SerJson, DeJson, Debug, PartialEq)]
struct Anything {}

/// A type that nests without bound, each level through the state's open calls.
#[derive(Debug)]
#[allow(dead_code)]
struct Tree(Vec<Tree>);

impl DeJson for Tree {
    fn de_json(s: &mut DeJsonState, i: &mut core::str::Chars) -> Result<Self, DeJsonErr> {
        Vec::<Tree>::de_json(s, i).map(Tree)
    }
}

fn sample() -> Doc {
    let leaf = Doc {
        id: 7,
        name: "leaf \"q\" \\ \u{1} é😀".into(),
        ratio: -1.5e-7,
        small: 0.25,
        flag: true,
        letter: 'ß',
        kinds: vec![
            Kind::Unit,
            Kind::Pair(3, "p".into()),
            Kind::Named {
                a: -9,
                b: Some(vec![1.0, 2.5e300]),
            },
            Kind::Named { a: 1, b: None },
        ],
        children: vec![],
        extra: Some(BTreeMap::from([("k".into(), (1, -2))])),
        fixed: [1, 65535],
    };
    Doc {
        id: 1,
        name: "root".into(),
        children: vec![leaf.clone(), leaf],
        extra: None,
        ..sample_leafless()
    }
}

fn sample_leafless() -> Doc {
    Doc {
        id: 0,
        name: String::new(),
        ratio: 0.0,
        small: 0.0,
        flag: false,
        letter: 'x',
        kinds: vec![],
        children: vec![],
        extra: None,
        fixed: [0, 0],
    }
}

/// Valid documents with every kind of token, for the typed and the skipping reader.
fn documents() -> Vec<String> {
    let doc = sample();
    vec![
        doc.serialize_json(),
        doc.serialize_json_pretty(),
        forms().serialize_json(),
        r#"{"a": [1, -0, 0.5, 1e3, -2E-2, 12345678901234567890123, true, false, null],
           "b": {"c": {"d": ["\u00e9\ud83d\ude00\n\t\"\\\/", ""]}}, "e": {}, "f": []}"#
            .to_string(),
    ]
}

/// Reads `text` every way these tests read documents; only a panic fails.
fn read_all_ways(text: &str) {
    let _ = Doc::deserialize_json(text);
    let _ = Anything::deserialize_json(text);
    let _ = Vec::<Kind>::deserialize_json(text);
    let _ = BTreeMap::<String, Option<Vec<f64>>>::deserialize_json(text);
    let _ = Forms::deserialize_json(text);
}

/// Whether serde_json's own parser accepts `text` as one JSON object; `None`
/// when it stops at a number too large for `f64`, which is valid JSON that
/// serde_json refuses to hold and a skipped value never needs to.
fn serde_accepts_object(text: &str) -> Option<bool> {
    match serde_json::from_str::<serde_json::Value>(text) {
        Ok(v) => Some(v.is_object()),
        Err(e) if e.to_string().starts_with("number out of range") => None,
        Err(_) => Some(false),
    }
}

#[test]
fn every_truncation_is_an_error_not_a_panic() {
    for doc in documents() {
        assert!(Anything::deserialize_json(&doc).is_ok(), "{doc}");
        for (cut, _) in doc.char_indices().skip(1) {
            let text = &doc[..cut];
            read_all_ways(text);
            // A cut object is never whole, though a cut number may still be a number.
            assert!(Doc::deserialize_json(text).is_err(), "{text}");
            assert!(Anything::deserialize_json(text).is_err(), "{text}");
        }
    }
    assert_eq!(Doc::deserialize_json(&documents()[0]).unwrap(), sample());
    assert_eq!(Forms::deserialize_json(&documents()[2]).unwrap(), forms());
}

const PALETTE: &[char] = &[
    '{', '}', '[', ']', ':', ',', '"', '\\', '0', '1', '9', '-', '+', '.', 'e', 'E', 't', 'f', 'n',
    'u', 'a', 'd', '8', ' ', '\n', '\u{1}', 'é', '😀', '/', '\'',
];

fn mutate(rng: &mut Rng, doc: &str) -> String {
    let mut chars: Vec<char> = doc.chars().collect();
    for _ in 0..1 + rng.below(3) {
        let len = chars.len().max(1);
        let at = rng.below(len).min(chars.len());
        match rng.below(5) {
            0 if at < chars.len() => chars[at] = PALETTE[rng.below(PALETTE.len())],
            1 if at < chars.len() => {
                chars.remove(at);
            }
            2 => chars.insert(at, PALETTE[rng.below(PALETTE.len())]),
            3 => {
                let end = (at + 1 + rng.below(12)).min(chars.len());
                let span: Vec<char> = chars[at..end].to_vec();
                chars.splice(at..at, span);
            }
            _ => {
                let end = (at + 1 + rng.below(12)).min(chars.len());
                chars.drain(at..end);
            }
        }
    }
    chars.into_iter().collect()
}

#[test]
fn seeded_mutations_never_panic_and_skipping_checks_syntax_like_serde_json() {
    let mut rng = Rng(0xD1B5_4A32_D192_ED03);
    let mut rejected = 0;
    let docs = documents();
    for n in 0..6_000 {
        let text = mutate(&mut rng, &docs[n % docs.len()]);
        read_all_ways(&text);
        let ours = Anything::deserialize_json(&text).is_ok();
        if let Some(theirs) = serde_accepts_object(&text) {
            assert_eq!(ours, theirs, "{text}");
        }
        rejected += usize::from(!ours);
    }
    // The mutations must mostly break the documents, or they test little.
    assert!(rejected > 4_000, "only {rejected} mutations rejected");
}

#[test]
fn deep_nesting_is_an_error_not_a_stack_overflow() {
    let open = "[".repeat(100_000);
    let e = Tree::deserialize_json(&open).unwrap_err();
    assert_eq!(e.message(), "recursion limit exceeded");
    let closed = format!("{open}{}", "]".repeat(100_000));
    assert!(Tree::deserialize_json(&closed).is_err());
    let in_skipped = format!(r#"{{"x": {}}}"#, "{\"a\":[".repeat(100_000));
    assert_eq!(
        Anything::deserialize_json(&in_skipped)
            .unwrap_err()
            .message(),
        "recursion limit exceeded"
    );
    let in_kinds = format!(r#"[{}"#, r#"{"Named": {"x": "#.repeat(100_000));
    assert!(Vec::<Kind>::deserialize_json(&in_kinds).is_err());
    read_all_ways(&closed);
}
