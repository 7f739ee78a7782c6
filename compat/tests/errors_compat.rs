//! Errors next to the serde family's: tarnwick's JSON messages and
//! categories against serde_json's for the same faults (and the columns,
//! where both point at the same character), and which RON texts tarnwick and
//! the `ron` crate accept.

use std::collections::BTreeMap;
use std::fmt::Debug;

use serde::de::DeserializeOwned;
use tarnwick::{json, Category, DeJson, DeJsonErr, DeJsonState, DeJsonTok, DeRon};

#[derive(serde::Deserialize, DeJson, Debug)]
#[allow(dead_code)]
struct P {
    x: u8,
    y: Option<u8>,
}

/// serde's derived enum; tarnwick's reader as the derive will write it
/// once it names the variants.
#[derive(serde::Deserialize, Debug)]
#[allow(dead_code)]
enum E {
    A,
    B,
    C(u8),
}

impl DeJson for E {
    fn de_json(s: &mut DeJsonState, i: &mut core::str::Chars) -> Result<Self, DeJsonErr> {
        const NAMES: &[&str] = &["A", "B", "C"];
        match s.tok {
            DeJsonTok::Str => {
                s.string(i)?;
                match s.strbuf.as_str() {
                    "A" => Ok(E::A),
                    "B" => Ok(E::B),
                    _ => Err(s.err_unknown_variant(&s.strbuf, NAMES)),
                }
            }
            DeJsonTok::CurlyOpen => {
                s.curly_open(i)?;
                s.string(i)?;
                if s.strbuf != "C" {
                    return Err(s.err_unknown_variant(&s.strbuf, NAMES));
                }
                s.colon(i)?;
                let v = E::C(u8::de_json(s, i)?);
                s.curly_close(i)?;
                Ok(v)
            }
            _ => Err(s.err_token("enum E")),
        }
    }
}

/// serde's derived struct; tarnwick's reader as the derive will write it
/// once it reports a repeated field.
#[derive(serde::Deserialize, Debug)]
#[allow(dead_code)]
struct D {
    x: u8,
}

impl DeJson for D {
    fn de_json(s: &mut DeJsonState, i: &mut core::str::Chars) -> Result<Self, DeJsonErr> {
        let mut x = None;
        s.curly_open(i)?;
        while s.next_str().is_some() {
            if s.strbuf == "x" {
                if x.is_some() {
                    return Err(s.err_duplicate("x"));
                }
                s.next_colon(i)?;
                x = Some(u8::de_json(s, i)?);
            } else {
                s.next_colon(i)?;
                s.whole_field(i)?;
            }
            s.eat_comma_curly(i)?;
        }
        s.curly_close(i)?;
        Ok(D {
            x: x.ok_or_else(|| s.err_nf("x"))?,
        })
    }
}

/// serde_json's category in tarnwick's terms.
fn category(e: &serde_json::Error) -> Category {
    match e.classify() {
        serde_json::error::Category::Io => Category::Io,
        serde_json::error::Category::Syntax => Category::Syntax,
        serde_json::error::Category::Data => Category::Data,
        serde_json::error::Category::Eof => Category::Eof,
    }
}

/// serde_json's message without its position.
fn message(e: &serde_json::Error) -> String {
    let text = e.to_string();
    match text.rsplit_once(" at line ") {
        Some((msg, _)) => msg.to_string(),
        None => text,
    }
}

/// Both readers' errors for `input` as `T`.
fn both<T: DeserializeOwned + DeJson + Debug>(input: &[u8]) -> (DeJsonErr, serde_json::Error) {
    let ours = json::from_slice::<T>(input).expect_err("tarnwick accepts");
    let theirs = serde_json::from_slice::<T>(input).expect_err("serde_json accepts");
    (ours, theirs)
}

/// Where the two errors stand: on the same character, or apart (tarnwick
/// at the start of the token at fault, at a raw line end in a string, or
/// just past the end of the input, serde_json at the last character it
/// read or after it; or a character before it is wider than one byte).
#[derive(Clone, Copy, PartialEq, Debug)]
enum Column {
    Same,
    Apart,
}

use Column::{Apart, Same};

type Check = fn(&[u8]) -> (DeJsonErr, serde_json::Error);

#[test]
fn json_messages_and_categories_are_serde_jsons() {
    let cases: &[(&str, Check, &[u8], Column)] = &[
        ("u8", both::<u8>, b"\"x\"", Apart),
        ("u8", both::<u8>, b"true", Apart),
        ("u8", both::<u8>, b"null", Apart),
        ("u8", both::<u8>, b"1.5", Apart),
        ("u8", both::<u8>, b"1e2", Apart),
        ("u8", both::<u8>, b"-0", Apart),
        ("u8", both::<u8>, b"300", Apart),
        ("u8", both::<u8>, b"-1", Apart),
        ("u8", both::<u8>, b"[]", Apart),
        ("u8", both::<u8>, b"{}", Apart),
        ("u8", both::<u8>, b"", Apart),
        ("u8", both::<u8>, b"  ", Apart),
        ("u8", both::<u8>, b"1 2", Same),
        ("u8", both::<u8>, b"1 x", Same),
        ("u8", both::<u8>, b"01", Same),
        ("u8", both::<u8>, b"-", Apart),
        ("u8", both::<u8>, b"-x", Same),
        ("u8", both::<u8>, b"1.", Apart),
        ("u8", both::<u8>, b"1.x", Same),
        ("u8", both::<u8>, b"1e", Apart),
        ("u8", both::<u8>, b"1ex", Same),
        ("u8", both::<u8>, b"1e+x", Same),
        ("u8", both::<u8>, b"x", Same),
        ("u8", both::<u8>, b"]", Same),
        ("u8", both::<u8>, b"'a'", Same),
        ("f64", both::<f64>, b"1e400", Apart),
        ("f64", both::<f64>, b"-1e400", Apart),
        ("f64", both::<f64>, b"\"a\"", Apart),
        ("f64", both::<f64>, b"NaN", Same),
        ("bool", both::<bool>, b"tru", Apart),
        ("bool", both::<bool>, b"trux", Same),
        ("bool", both::<bool>, b"truex", Same),
        ("bool", both::<bool>, b"nul", Apart),
        ("bool", both::<bool>, b"nulx", Same),
        ("bool", both::<bool>, b"1", Same),
        ("String", both::<String>, b"1", Same),
        ("String", both::<String>, b"\"abc", Apart),
        ("String", both::<String>, b"\"a\\qb\"", Same),
        ("String", both::<String>, b"\"a\\u12x4\"", Apart),
        ("String", both::<String>, b"\"\\ud800\"", Same),
        ("String", both::<String>, b"\"\\ud800x\"", Same),
        ("String", both::<String>, b"\"\\ud800\\u0041\"", Same),
        ("String", both::<String>, b"\"\\udc00\"", Same),
        ("String", both::<String>, b"\"a\tb\"", Same),
        ("String", both::<String>, b"\"a\nb\"", Apart),
        ("String", both::<String>, b"\"\xc3\xa9\tb\"", Apart),
        ("String", both::<String>, b"\"a\\", Apart),
        ("String", both::<String>, b"\"a\\u12", Apart),
        ("String", both::<String>, b"\"a\xffb\"", Same),
        ("String", both::<String>, b"\n  \"ab\xff\"", Same),
        ("Vec", both::<Vec<u8>>, b"[1 2]", Same),
        ("Vec", both::<Vec<u8>>, b"[1,]", Same),
        ("Vec", both::<Vec<u8>>, b"[1,", Apart),
        ("Vec", both::<Vec<u8>>, b"[1", Apart),
        ("Vec", both::<Vec<u8>>, b"[", Apart),
        ("Vec", both::<Vec<u8>>, b"[,]", Same),
        ("Vec", both::<Vec<u8>>, b"[x]", Same),
        ("Vec", both::<Vec<u8>>, b"[1 x]", Same),
        ("Vec", both::<Vec<u8>>, b"[01]", Same),
        ("Vec", both::<Vec<u8>>, b"[1,\n 2,\n x]", Same),
        ("Vec", both::<Vec<u8>>, b"{}", Apart),
        ("Vec", both::<Vec<u8>>, b"\"ab\"", Apart),
        ("Vec", both::<Vec<u8>>, b"[1]]", Same),
        ("Vec", both::<Vec<u8>>, b"[1] x", Same),
        ("Vec", both::<Vec<u8>>, b"[1]x", Same),
        ("Vec", both::<Vec<u8>>, b"[1] [2]", Same),
        ("Vec", both::<Vec<u8>>, b"[1, 300]", Apart),
        ("map", both::<BTreeMap<String, u8>>, b"{1:2}", Same),
        ("map", both::<BTreeMap<String, u8>>, b"{\"a\" 1}", Same),
        ("map", both::<BTreeMap<String, u8>>, b"{\"a\":1,}", Same),
        (
            "map",
            both::<BTreeMap<String, u8>>,
            b"{\"a\":1 \"b\":2}",
            Same,
        ),
        ("map", both::<BTreeMap<String, u8>>, b"{", Apart),
        ("map", both::<BTreeMap<String, u8>>, b"{\"a\"", Apart),
        ("map", both::<BTreeMap<String, u8>>, b"{\"a\":", Apart),
        ("map", both::<BTreeMap<String, u8>>, b"{\"a\":1", Apart),
        ("map", both::<BTreeMap<String, u8>>, b"{\"a\":1,", Apart),
        ("map", both::<BTreeMap<String, u8>>, b"{\"a\":1,2}", Same),
        ("map", both::<BTreeMap<String, u8>>, b"{,}", Same),
        ("map", both::<BTreeMap<String, u8>>, b"{x}", Same),
        ("map", both::<BTreeMap<String, u8>>, b"[]", Apart),
        ("P", both::<P>, b"{\"y\":1}", Same),
        ("P", both::<P>, b"{\n\"y\":1\n\n}", Same),
        ("P", both::<P>, b"{\"x\":\"a\"}", Apart),
        ("P", both::<P>, b"{\"x\":1} {", Same),
        ("P", both::<P>, b"{\"x\":1,\"z\":{\"a\" 1}}", Same),
        ("P", both::<P>, b"{\"x\":1,\"z\":[tru]}", Same),
        ("E", both::<E>, b"\"Q\"", Apart),
        ("E", both::<E>, b"{\"Q\":1}", Apart),
        ("E", both::<E>, b"{\"C\":\"1\"}", Apart),
        ("D", both::<D>, b"{\"x\":1,\"x\":2}", Apart),
        ("D", both::<D>, b"{\"z\":1}", Same),
    ];
    for &(ty, read, input, column) in cases {
        let (ours, theirs) = read(input);
        let shown = String::from_utf8_lossy(input);
        assert_eq!(ours.message(), message(&theirs), "{ty} {shown:?}");
        assert_eq!(ours.classify(), category(&theirs), "{ty} {shown:?}");
        let places = (
            (ours.line(), ours.column()),
            (theirs.line(), theirs.column()),
        );
        if column == Same {
            assert_eq!(places.0, places.1, "{ty} {shown:?}");
        } else {
            assert_ne!(places.0, places.1, "{ty} {shown:?}: listed as apart");
        }
        // Both become the same kind of I/O error.
        let (a, b) = (std::io::Error::from(ours), std::io::Error::from(theirs));
        assert_eq!(a.kind(), b.kind(), "{ty} {shown:?}");
    }
}

/// Nests without bound: `[[[]]]`.
#[allow(dead_code)]
struct Tree(Vec<Tree>);

impl DeJson for Tree {
    fn de_json(s: &mut DeJsonState, i: &mut core::str::Chars) -> Result<Self, DeJsonErr> {
        Vec::<Tree>::de_json(s, i).map(Tree)
    }
}

#[test]
fn json_nesting_limits_agree_in_their_message() {
    let deep = "[".repeat(200);
    let ours = json::from_str::<Tree>(&deep).err().unwrap();
    let theirs = serde_json::from_str::<serde_json::Value>(&deep).unwrap_err();
    assert_eq!(ours.message(), message(&theirs));
    assert_eq!(ours.classify(), category(&theirs));
}

/// The faults where tarnwick's message differs from serde_json's, each
/// for its own reason (see the JSON module's docs): both texts exactly.
#[test]
fn json_messages_that_differ_do_so_as_documented() {
    fn pair<T: DeserializeOwned + DeJson + Debug>(input: &[u8]) -> (String, String) {
        let (ours, theirs) = both::<T>(input);
        (ours.message().to_string(), message(&theirs))
    }
    type Texts = (String, String);
    let cases: Vec<(Texts, (&str, &str))> = vec![
        // An integer beyond 64 bits stays an integer.
        (
            pair::<u8>(b"123456789012345678901234567890"),
            (
                "invalid value: integer `123456789012345678901234567890`, expected u8",
                "invalid type: floating point `1.2345678901234568e+29`, expected u8",
            ),
        ),
        // Invalid UTF-8 outside a string.
        (
            pair::<u8>(b"\xff"),
            ("invalid unicode code point", "expected value"),
        ),
        // A quote inside a `\u` escape is no hex digit.
        (
            pair::<String>(b"\"\\u12\""),
            ("invalid escape", "EOF while parsing a string"),
        ),
        // Texts that the standard types' readers give.
        (
            pair::<[u8; 2]>(b"[1]"),
            (
                "expected an array of length 2, found length 1",
                "invalid length 1, expected an array of length 2",
            ),
        ),
        (
            pair::<char>(b"\"ab\""),
            (
                "expected a one-character string",
                "invalid value: string \"ab\", expected a character",
            ),
        ),
        (
            pair::<()>(b"1"),
            (
                "invalid type: integer `1`, expected `null`",
                "invalid type: integer `1`, expected unit",
            ),
        ),
        (
            pair::<BTreeMap<u8, u8>>(b"{\"x\":1}"),
            (
                "expected an integer key for u8",
                "invalid value: expected key to be a number in quotes",
            ),
        ),
        // A skipped value gets the message a typed one gets.
        (
            pair::<P>(b"{\"x\":1,\"z\":[1,]}"),
            ("trailing comma", "expected value"),
        ),
        // A struct is an object only.
        (
            pair::<P>(b"[1]"),
            (
                "invalid type: sequence, expected a map",
                "invalid length 1, expected struct P with 2 elements",
            ),
        ),
    ];
    for (got, (ours, theirs)) in cases {
        assert_eq!(got, (ours.to_string(), theirs.to_string()));
    }
    // f32: tarnwick refuses what serde_json rounds to an infinity.
    assert_eq!(
        json::from_str::<f32>("1e39").unwrap_err().message(),
        "number out of range for f32"
    );
    assert_eq!(serde_json::from_str::<f32>("1e39").unwrap(), f32::INFINITY);
}

/// Whether each reader accepts `text` as `T`.
fn accepts<T: DeserializeOwned + DeRon>(text: &str) -> (bool, bool) {
    (
        T::deserialize_ron(text).is_ok(),
        ron::from_str::<T>(text).is_ok(),
    )
}

#[derive(serde::Deserialize, DeRon, Debug, PartialEq)]
#[allow(dead_code)]
struct Point {
    a: u8,
}

#[derive(serde::Deserialize, DeRon, Debug, PartialEq)]
struct Unit;

/// Where tarnwick's RON reader takes what `ron` refuses, or the other way.
#[derive(Clone, Copy, PartialEq, Debug)]
enum Ron {
    /// Both accept, or both refuse.
    Agree,
    /// tarnwick reads every `Option` as if `implicit_some` were on.
    BareSome,
    /// Only `implicit_some` is taken in a header.
    Extension,
    /// A float literal beyond its type is an error, not an infinity.
    Range,
    /// `()` shares the reader of tuples' parentheses.
    UnitParens,
}

use Ron::*;

type Accepts = fn(&str) -> (bool, bool);

#[test]
fn ron_accepts_what_the_ron_crate_accepts() {
    let cases: &[(Accepts, &str, Ron)] = &[
        (accepts::<u8>, "255", Agree),
        (accepts::<u8>, "+255", Agree),
        (accepts::<u8>, "+1", Agree),
        (accepts::<i8>, "+1", Agree),
        (accepts::<u8>, "-0", Agree),
        (accepts::<i8>, "-0", Agree),
        (accepts::<u8>, "-0x1", Agree),
        (accepts::<i8>, "-0x80", Agree),
        (accepts::<u8>, "1_0", Agree),
        (accepts::<u8>, "1_", Agree),
        (accepts::<u8>, "_1", Agree),
        (accepts::<u8>, "0x_1", Agree),
        (accepts::<u8>, "0x1_F", Agree),
        (accepts::<u8>, "0b1", Agree),
        (accepts::<u8>, "0o7", Agree),
        (accepts::<u8>, "01", Agree),
        (accepts::<u8>, "1.0", Agree),
        (accepts::<u8>, "- 1", Agree),
        (accepts::<u64>, "18446744073709551616", Agree),
        (accepts::<f64>, "1_0.5", Agree),
        (accepts::<f64>, "1.0_5", Agree),
        (accepts::<f64>, "1e5_", Agree),
        (accepts::<f64>, "1e_5", Agree),
        (accepts::<f64>, "1_000", Agree),
        (accepts::<f64>, "_1.0", Agree),
        (accepts::<f64>, "1.", Agree),
        (accepts::<f64>, ".5", Agree),
        (accepts::<f64>, "-.5", Agree),
        (accepts::<f64>, "+1.5", Agree),
        (accepts::<f64>, "1.5E+3", Agree),
        (accepts::<f64>, "e5", Agree),
        (accepts::<f64>, "inf", Agree),
        (accepts::<f64>, "+inf", Agree),
        (accepts::<f64>, "-NaN", Agree),
        (accepts::<f64>, "1.5f64", Agree),
        (accepts::<f64>, "0x10", Agree),
        (accepts::<f64>, "01.5", Agree),
        (accepts::<f64>, "1e400", Range),
        (accepts::<f32>, "1e39", Range),
        (accepts::<String>, "\"a\\bb\"", Agree),
        (accepts::<String>, "\"a\\fb\"", Agree),
        (accepts::<String>, "\"a\\/b\"", Agree),
        (accepts::<String>, "\"a\\x41b\"", Agree),
        (accepts::<String>, "\"a\\x80b\"", Agree),
        (accepts::<String>, "\"a\\u{41}b\"", Agree),
        (accepts::<String>, "\"a\\u0041b\"", Agree),
        (accepts::<String>, "\"\\u{110000}\"", Agree),
        (accepts::<String>, "\"\\u{D800}\"", Agree),
        (accepts::<String>, "\"\\u{0000041}\"", Agree),
        (accepts::<String>, "\"\\u{}\"", Agree),
        (accepts::<String>, "\"a\\0b\"", Agree),
        (accepts::<String>, "\"a\\\nb\"", Agree),
        (accepts::<String>, "\"a\nb\"", Agree),
        (accepts::<String>, "\"a\tb\"", Agree),
        (accepts::<String>, "\"\\'\"", Agree),
        (accepts::<String>, "r\"a\"", Agree),
        (accepts::<String>, "r#\"a\"#", Agree),
        (accepts::<String>, "'a'", Agree),
        (accepts::<char>, "'\\b'", Agree),
        (accepts::<char>, "'\\x80'", Agree),
        (accepts::<char>, "'ab'", Agree),
        (accepts::<char>, "'\"'", Agree),
        (accepts::<u8>, "\u{b}1", Agree),
        (accepts::<u8>, "\u{c}1", Agree),
        (accepts::<u8>, "\u{85}1", Agree),
        (accepts::<u8>, "\u{a0}1", Agree),
        (accepts::<u8>, "\r\n\t 1", Agree),
        (accepts::<u8>, "/* /* */ */ 1 // c", Agree),
        (accepts::<u8>, "/* 1", Agree),
        (accepts::<u8>, "#![enable()] 1", Agree),
        (accepts::<u8>, "#![enable(implicit_some)] 1", Agree),
        (accepts::<u8>, "#![enable(implicit_some,)] 1", Agree),
        (accepts::<u8>, "#![ enable ( implicit_some ) ] 1", Agree),
        (accepts::<u8>, "/*c*/ #![enable(implicit_some)]1", Agree),
        (accepts::<u8>, "#![enable(foo)] 1", Agree),
        (accepts::<u8>, "#![allow()] 1", Agree),
        (accepts::<u8>, "# ! [enable()] 1", Agree),
        (accepts::<u8>, "1 #![enable()]", Agree),
        (accepts::<u8>, "#![enable(unwrap_newtypes)] 1", Extension),
        (accepts::<()>, "()", Agree),
        (accepts::<()>, "( )", UnitParens),
        (accepts::<()>, "(/*x*/)", UnitParens),
        (accepts::<()>, "", Agree),
        (accepts::<Unit>, "Unit", Agree),
        (accepts::<Unit>, "()", Agree),
        (accepts::<Unit>, "Unit()", Agree),
        (accepts::<Unit>, "Other", Agree),
        (accepts::<Point>, "Point(a:1)", Agree),
        (accepts::<Point>, "Point (a:1)", Agree),
        (accepts::<Point>, "r#Point(a:1)", Agree),
        (accepts::<Point>, "(a:1)", Agree),
        (accepts::<Point>, "(b:1)", Agree),
        (accepts::<Point>, "()", Agree),
        (accepts::<Point>, "Other(a:1)", Agree),
        (accepts::<Point>, "(a:1,a:2)", Agree),
        (accepts::<BTreeMap<String, u8>>, "{\"a\":1,\"a\":2}", Agree),
        (accepts::<BTreeMap<String, u8>>, "{\"a\":1,}", Agree),
        (accepts::<BTreeMap<String, u8>>, "{,}", Agree),
        (accepts::<Vec<u8>>, "[1,]", Agree),
        (accepts::<Vec<u8>>, "[,]", Agree),
        (accepts::<Vec<u8>>, "[1 2]", Agree),
        (accepts::<Option<u8>>, "Some(1)", Agree),
        (accepts::<Option<u8>>, "Some ( 1 , )", Agree),
        (accepts::<Option<u8>>, "None", Agree),
        (accepts::<Option<u8>>, "1", BareSome),
        (accepts::<(u8,)>, "(1)", Agree),
        (accepts::<(u8,)>, "(1,)", Agree),
        (accepts::<bool>, "truex", Agree),
        (accepts::<u8>, "1 2", Agree),
    ];
    for &(read, text, how) in cases {
        let (ours, theirs) = read(text);
        match how {
            Agree => assert_eq!(ours, theirs, "{text:?}: tarnwick {ours}, ron {theirs}"),
            // Each listed difference: tarnwick takes what `ron` refuses,
            // but for the extensions it does not know and the range of
            // floats, which it refuses where `ron` gives an infinity.
            Range | Extension => assert_eq!((ours, theirs), (false, true), "{text:?}"),
            _ => assert_eq!((ours, theirs), (true, false), "{text:?} ({how:?})"),
        }
    }
}

/// What the reader helpers give where the derive does not call them yet:
/// read by hand as the derive will, `ron`'s refusals above are matched.
#[test]
fn ron_helpers_refuse_what_ron_refuses() {
    let mut s = tarnwick::DeRonState::new();
    assert!(s
        .paren_open_named(&mut "Other(a:1)".chars(), "Point")
        .is_err());
    assert!(ron::from_str::<Point>("Other(a:1)").is_err());
    let mut s = tarnwick::DeRonState::new();
    assert!(s.unit_named(&mut "Other".chars(), "Unit").is_err());
    let mut s = tarnwick::DeRonState::new();
    assert!(s.unit(&mut "( )".chars()).is_err());
    assert!(s.unit(&mut "()".chars()).is_ok());
}
