//! Hostile RON: every truncation and thousands of seeded mutations of valid
//! documents give a value or an error, never a panic or a hang; deep
//! nesting is an error, not a stack overflow.

use compat::Rng;
use std::collections::BTreeMap;
use std::panic::{catch_unwind, AssertUnwindSafe};
use tarnwick::{DeRon, SerRon};

mod ron_shapes;
use ron_shapes::{record, Inner, Kind, Record};

/// A value read from mutated text must write text that reads back to the
/// same text: nothing half-read is passed off as a value.
fn read_as<T: DeRon + SerRon>(text: &str) {
    if let Ok(v) = T::deserialize_ron(text) {
        let again = v.serialize_ron();
        match T::deserialize_ron(&again) {
            Ok(w) => assert_eq!(w.serialize_ron(), again, "from {text:?}"),
            Err(e) => panic!("{again:?} (read from {text:?}) does not read back: {e}"),
        }
    }
}

/// Reads `text` as several types, reporting the input of any panic.
fn read_all(text: &str) {
    let r = catch_unwind(AssertUnwindSafe(|| {
        read_as::<Vec<Record>>(text);
        read_as::<Record>(text);
        read_as::<Vec<Kind>>(text);
        read_as::<BTreeMap<String, Inner>>(text);
        read_as::<(String, Option<Vec<f64>>, [char; 2], i128)>(text);
    }));
    if r.is_err() {
        panic!("reading panicked on {text:?}");
    }
}

fn docs() -> Vec<String> {
    let recs: Vec<Record> = (0..3).map(record).collect();
    let pretty = ron::ser::PrettyConfig::default().enumerate_arrays(true);
    let map = BTreeMap::from([("a".to_string(), recs[2].inner.clone())]);
    vec![
        recs.serialize_ron(),
        ron::to_string(&recs).unwrap(),
        ron::ser::to_string_pretty(&recs[1], pretty).unwrap(),
        map.serialize_ron(),
        recs[2].kinds.serialize_ron(),
        r##"("s\u{e9}\n", Some([1.5e3, -0.0, inf, NaN]), ['\'', '"'], -0x7f_ff)"##.to_string(),
        "/* c /* nested */ */ r#\"raw \" str\"# // end\n".to_string(),
    ]
}

#[test]
fn every_truncation_is_handled() {
    for doc in docs() {
        read_all(&doc);
        for (p, _) in doc.char_indices() {
            read_all(&doc[..p]);
        }
    }
}

const PIECES: &[&str] = &[
    "(",
    ")",
    "[",
    "]",
    "{",
    "}",
    ",",
    ":",
    "\"",
    "'",
    "\\",
    "/*",
    "*/",
    "//",
    "\n",
    "r#",
    "r#\"",
    "Some(",
    "None",
    "-",
    "+",
    "0x",
    "0b",
    "1e999",
    "_",
    ".",
    "é",
    "😀",
    "#![enable(implicit_some)]",
    "\u{0}",
    "\\u{",
    "9999999999999999999999999999999999999999",
    "true",
    "Plain",
    "Named(",
    "x:",
    "id:",
    " ",
];

fn mutate(rng: &mut Rng, doc: &str) -> String {
    let mut c: Vec<char> = doc.chars().collect();
    for _ in 0..1 + rng.below(4) {
        let at = rng.below(c.len() + 1);
        match rng.below(4) {
            0 if at < c.len() => {
                let piece = PIECES[rng.below(PIECES.len())];
                c.splice(at..at + 1, piece.chars());
            }
            1 => {
                let end = (at + 1 + rng.below(8)).min(c.len());
                c.drain(at.min(end)..end);
            }
            2 => {
                let piece = PIECES[rng.below(PIECES.len())];
                c.splice(at..at, piece.chars());
            }
            _ => {
                let end = (at + 1 + rng.below(16)).min(c.len());
                let copy: Vec<char> = c[at.min(end)..end].to_vec();
                c.splice(at..at, copy);
            }
        }
    }
    c.into_iter().collect()
}

#[test]
fn seeded_mutations_are_handled() {
    let docs = docs();
    let mut rng = Rng(0x5eed_f00d_2024);
    let mut read = 0;
    for n in 0..6000 {
        let m = mutate(&mut rng, &docs[n % docs.len()]);
        read_all(&m);
        read += usize::from(Vec::<Record>::deserialize_ron(&m).is_ok());
    }
    // Some mutations (whitespace, a duplicated element) keep the text valid.
    assert!(read > 0);
    for _ in 0..2000 {
        let garbage: String = (0..rng.below(40))
            .map(|_| PIECES[rng.below(PIECES.len())])
            .collect();
        read_all(&garbage);
    }
}

#[test]
fn pathological_inputs_stay_linear() {
    let n = 200_000;
    let texts = [
        format!("r{}\"{}", "#".repeat(n), "\"".repeat(n)),
        format!("\"{}", "\\n".repeat(n)),
        format!("/*{}", "/*".repeat(n)),
        format!("({})", "a: 1, ".repeat(n)),
        format!("[{}]", "r#x".repeat(n)),
        "9".repeat(n),
        format!("0.{}1e-99999999999", "0".repeat(n)),
    ];
    let start = std::time::Instant::now();
    for t in &texts {
        read_all(t);
    }
    // Quadratic work on inputs this size would take minutes.
    assert!(start.elapsed().as_secs() < 20, "{:?}", start.elapsed());
}

#[test]
fn deep_nesting_is_an_error() {
    let nested = [
        format!("{}{}", "(deep: ".repeat(50_000), ")".repeat(50_000)),
        format!(
            "{}{}",
            "Named(x: 0, z: [".repeat(50_000),
            "])".repeat(50_000)
        ),
        format!("[{}", "Some(".repeat(50_000)),
        "[".repeat(200_000),
        "(".repeat(200_000),
    ];
    for text in &nested {
        let e1 = Inner::deserialize_ron(text).map(|_| ()).unwrap_err();
        let e2 = Vec::<Kind>::deserialize_ron(text).map(|_| ()).unwrap_err();
        let e3 = Kind::deserialize_ron(text).map(|_| ()).unwrap_err();
        let e4 = Vec::<Option<Vec<Option<u8>>>>::deserialize_ron(text)
            .map(|_| ())
            .unwrap_err();
        for e in [e1, e2, e3, e4] {
            assert!(e.column() <= 129 * 16, "{e} far into {}", &text[..20]);
        }
    }
    let e = Inner::deserialize_ron(&nested[0]).unwrap_err();
    assert_eq!(
        (e.message(), e.column()),
        ("nesting deeper than 128", 128 * 7 + 1)
    );
    let e = Kind::deserialize_ron(&nested[1]).unwrap_err();
    assert_eq!(e.message(), "nesting deeper than 128");
}
