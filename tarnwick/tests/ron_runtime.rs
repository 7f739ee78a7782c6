//! The RON runtime on the standard types, and its reader state driven the
//! way generated code drives it.

use std::borrow::Cow;
use std::collections::{BTreeMap, BTreeSet, HashMap, HashSet, LinkedList, VecDeque};
use std::fmt::Debug;
use std::marker::PhantomData;
use std::rc::Rc;
use std::sync::Arc;
use tarnwick::{DeRon, DeRonErr, DeRonState, SerRon, SerRonState};

fn round<T: SerRon + DeRon + PartialEq + Debug>(v: T) {
    let text = v.serialize_ron();
    match T::deserialize_ron(&text) {
        Ok(back) => assert_eq!(back, v, "{text}"),
        Err(e) => panic!("{text}: {e}"),
    }
}

fn err<T: DeRon + Debug>(text: &str) -> DeRonErr {
    match T::deserialize_ron(text) {
        Ok(v) => panic!("{text:?} read as {v:?}"),
        Err(e) => e,
    }
}

#[test]
fn writes_exact_text() {
    let cases: Vec<(String, &str)> = vec![
        (0u8.serialize_ron(), "0"),
        (u64::MAX.serialize_ron(), "18446744073709551615"),
        (i8::MIN.serialize_ron(), "-128"),
        (i64::MIN.serialize_ron(), "-9223372036854775808"),
        (
            u128::MAX.serialize_ron(),
            "340282366920938463463374607431768211455",
        ),
        (
            i128::MIN.serialize_ron(),
            "-170141183460469231731687303715884105728",
        ),
        (1.0f64.serialize_ron(), "1.0"),
        (0.1f64.serialize_ron(), "0.1"),
        ((-0.0f64).serialize_ron(), "-0.0"),
        (1e300f64.serialize_ron(), "1e300"),
        (1.5e-7f64.serialize_ron(), "1.5e-7"),
        (0.1f32.serialize_ron(), "0.1"),
        (f64::NAN.serialize_ron(), "NaN"),
        (f32::NEG_INFINITY.serialize_ron(), "-inf"),
        (true.serialize_ron(), "true"),
        ('\''.serialize_ron(), r"'\''"),
        ('"'.serialize_ron(), "'\"'"),
        ('\u{1b}'.serialize_ron(), r"'\u{1b}'"),
        (
            "a\"b\\c\nd\té\u{7f}'".serialize_ron(),
            r#""a\"b\\c\nd\té\u{7f}'""#,
        ),
        (Some(Some(1u8)).serialize_ron(), "Some(Some(1))"),
        (None::<u8>.serialize_ron(), "None"),
        (Vec::<u8>::new().serialize_ron(), "[]"),
        (
            vec![vec![1u8], vec![]].serialize_ron(),
            "[\n    [\n        1,\n    ],\n    [],\n]",
        ),
        (
            BTreeMap::from([("k", 1u8)]).serialize_ron(),
            "{\n    \"k\": 1,\n}",
        ),
        ((1u8, "x", [2u8, 3]).serialize_ron(), "(1, \"x\", (2, 3))"),
        ((7u8,).serialize_ron(), "(7)"),
        (().serialize_ron(), "()"),
        (PhantomData::<String>.serialize_ron(), "()"),
        (Box::new(Cow::Borrowed("c")).serialize_ron(), "\"c\""),
        ([0u8; 0].serialize_ron(), "()"),
    ];
    for (got, want) in cases {
        assert_eq!(got, want);
    }
}

#[test]
fn writer_layout_calls() {
    let mut s = SerRonState::new();
    s.st_pre();
    s.field(1, "a");
    vec![1u8].ser_ron(1, &mut s);
    s.conl();
    s.field(1, "my-key");
    s.st_pre();
    s.st_post(1);
    s.conl();
    s.st_post(0);
    assert_eq!(
        s.out,
        "(\n    a: [\n        1,\n    ],\n    r#my-key: (),\n)"
    );
}

#[test]
fn std_types_round_trip() {
    round(vec![u8::MIN, u8::MAX]);
    round((i8::MIN, i16::MIN, i32::MIN, i64::MIN, i128::MIN, isize::MIN));
    round((i8::MAX, i16::MAX, i32::MAX, i64::MAX, i128::MAX, isize::MAX));
    round((u16::MAX, u32::MAX, u64::MAX, u128::MAX, usize::MAX));
    round(vec![
        0.1f64,
        -0.0,
        1e300,
        5e-324,
        f64::MAX,
        f64::MIN_POSITIVE,
        f64::INFINITY,
    ]);
    round(vec![
        0.1f32,
        f32::MAX,
        f32::MIN_POSITIVE,
        1e-45,
        f32::NEG_INFINITY,
    ]);
    round(vec![
        '\0',
        '\'',
        '"',
        '\\',
        '\n',
        '\u{7f}',
        'é',
        '\u{10ffff}',
        '😀',
    ]);
    round("\u{0}\u{1f} \"q\" \\ \r\n\t é 😀 '".to_string());
    round(vec![
        Some(None),
        Some(Some(String::new())),
        None::<Option<String>>,
    ]);
    round(VecDeque::from([1u8, 2]));
    round(LinkedList::from([(), ()]));
    round(BTreeSet::from([-1i32, 5]));
    round(HashSet::<u16>::from([1, 2, 3]));
    round(HashMap::<String, Vec<bool>>::from([
        ("a".into(), vec![true]),
        ("".into(), vec![]),
    ]));
    round(BTreeMap::from([((1u8, 'x'), [Some(1u8), None])]));
    round((
        1u8,
        2u16,
        3u32,
        4u64,
        5i8,
        6i16,
        7i32,
        8i64,
        9.5f32,
        'z',
        true,
        "s".to_string(),
    ));
    round([[1u8; 3]; 2]);
    round((Box::new(1u8), Rc::new("r".to_string()), Arc::new(vec![2u8])));
    round(Cow::<str>::Owned("cow".into()));
    round(PhantomData::<Vec<u8>>);
    round(vec![(); 3]);
    let f = f64::deserialize_ron(&f64::NAN.serialize_ron()).unwrap();
    assert!(f.is_nan());
}

#[test]
fn strings_read_whole_whatever_their_escapes() {
    // Escapes next to the quotes and to each other, escapes longer than two
    // bytes, and more escapes than the reader keeps track of in one pass.
    let ten = "\\n".repeat(10);
    let cases = [
        (r#""\\""#.to_string(), "\\".to_string()),
        (r#""a\\\"b\"""#.to_string(), "a\\\"b\"".to_string()),
        (
            r#""é\u{1F600}x\x41\u{e9}""#.to_string(),
            "é😀xAé".to_string(),
        ),
        (format!("\"{ten}\""), "\n".repeat(10)),
        (
            format!("\"a{ten}b{ten}\""),
            format!("a{}b{}", "\n".repeat(10), "\n".repeat(10)),
        ),
    ];
    for (text, want) in cases {
        assert_eq!(String::deserialize_ron(&text).unwrap(), want, "{text}");
        assert_eq!(
            Vec::<String>::deserialize_ron(&format!("[{text}, {text}]")).unwrap(),
            [want.clone(), want],
            "{text}"
        );
    }
    for (text, msg, col) in [
        (r#""ab\"#, "unterminated string", 5),
        (r#""ab\""#, "unterminated string", 1),
        (r#""a\nb\qc""#, "invalid escape in a string or char", 6),
        (
            &*format!("\"{ten}\\q\""),
            "invalid escape in a string or char",
            22,
        ),
    ] {
        let e = err::<String>(text);
        assert_eq!((e.message(), e.column()), (msg, col), "{text}");
    }
}

#[test]
fn reads_what_other_writers_write() {
    assert_eq!(u32::deserialize_ron("0xff_FF").unwrap(), 0xffff);
    assert_eq!(i32::deserialize_ron("-0o17").unwrap(), -15);
    assert_eq!(u8::deserialize_ron("0b1010_1010").unwrap(), 0xaa);
    assert_eq!(i64::deserialize_ron("+1_000_000").unwrap(), 1_000_000);
    assert_eq!(
        u128::deserialize_ron(&u128::MAX.to_string()).unwrap(),
        u128::MAX
    );
    assert_eq!(f64::deserialize_ron("1000.5e-10").unwrap(), 1000.5e-10);
    assert_eq!(f64::deserialize_ron("3").unwrap(), 3.0);
    assert_eq!(f64::deserialize_ron(".5").unwrap(), 0.5);
    assert_eq!(f64::deserialize_ron("-inf").unwrap(), f64::NEG_INFINITY);
    assert_eq!(f32::deserialize_ron("16777217").unwrap(), 16777216.0);
    let s = String::deserialize_ron(r#""\x41\u{1F600}\u{e9}\0\'\x80\xff""#).unwrap();
    assert_eq!(s, "A😀é\0'\u{80}ÿ");
    assert_eq!(
        String::deserialize_ron(r##"r#"a "quoted" \n"#"##).unwrap(),
        r#"a "quoted" \n"#
    );
    assert_eq!(String::deserialize_ron(r#"r"plain""#).unwrap(), "plain");
    assert_eq!(
        String::deserialize_ron("\"two\nlines\"").unwrap(),
        "two\nlines"
    );
    assert_eq!(char::deserialize_ron(r"'\u{e9}'").unwrap(), 'é');
    assert_eq!(char::deserialize_ron("'\"'").unwrap(), '"');
    assert_eq!(char::deserialize_ron(r#"'\"'"#).unwrap(), '"');
    let v = Vec::<Option<u8>>::deserialize_ron(
        "// head\n[ /* a /* nested */ comment */ Some( 1 ) , 2,None , Some(3,),\n// tail\n]",
    );
    assert_eq!(v.unwrap(), [Some(1), Some(2), None, Some(3)]);
    let t = <(u8, [u8; 2], [u8; 2])>::deserialize_ron("( 1 , [2,3], (4,5,), )").unwrap();
    assert_eq!(t, (1, [2, 3], [4, 5]));
    let m = BTreeMap::<char, ()>::deserialize_ron("{'a':(),'b' : ( ),}").unwrap();
    assert_eq!(m.len(), 2);
    assert_eq!(
        u8::deserialize_ron("#![enable(implicit_some)]\n5").unwrap(),
        5
    );
    assert_eq!(
        Option::<u8>::deserialize_ron("#![enable( implicit_some, )] 5").unwrap(),
        Some(5)
    );
}

#[test]
fn rejects_bad_input_with_position() {
    let cases: Vec<(DeRonErr, &str, usize, usize)> = vec![
        (err::<u8>("256"), "number out of range for u8", 1, 1),
        (err::<u8>("-1"), "number out of range for u8", 1, 1),
        (err::<i8>("-129"), "number out of range for i8", 1, 1),
        (err::<i8>("128"), "number out of range for i8", 1, 1),
        (
            err::<u64>("18446744073709551616"),
            "number out of range for u64",
            1,
            1,
        ),
        (
            err::<u128>("340282366920938463463374607431768211456"),
            "number out of range for u128",
            1,
            1,
        ),
        (
            err::<i128>("-170141183460469231731687303715884105729"),
            "number out of range for i128",
            1,
            1,
        ),
        (err::<f32>("1e39"), "number out of range for f32", 1, 1),
        (err::<f64>("-1e309"), "number out of range for f64", 1, 1),
        (err::<u8>("1.5"), "expected an integer, found `1.5`", 1, 1),
        (err::<u8>("0x"), "expected an integer, found `0x`", 1, 1),
        (err::<f64>("1e"), "expected the digits of an exponent", 1, 3),
        (err::<f64>("1_000.5"), "unexpected `_` in a float", 1, 2),
        (err::<f64>("1.0_5"), "unexpected `_` in a float", 1, 4),
        (err::<f64>("1e1_0"), "unexpected `_` in a float", 1, 4),
        (
            err::<f64>("1e_5"),
            "expected the digits of an exponent",
            1,
            3,
        ),
        (err::<f64>("1e10_"), "unexpected `_` in a float", 1, 5),
        (err::<u8>("+255"), "expected an integer, found `+`", 1, 1),
        (err::<u64>("+1"), "expected an integer, found `+`", 1, 1),
        (err::<u8>("-0"), "number out of range for u8", 1, 1),
        (err::<u32>("-0x0"), "number out of range for u32", 1, 1),
        (
            err::<u8>("\u{b}1"),
            "expected an integer, found '\\u{b}'",
            1,
            1,
        ),
        (
            err::<u8>("\u{c}1"),
            "expected an integer, found '\\u{c}'",
            1,
            1,
        ),
        (
            err::<f64>("1.2.3"),
            "expected a number, found `1.2.3`",
            1,
            1,
        ),
        (
            err::<f64>("infinity"),
            "expected a number, found `infinity`",
            1,
            1,
        ),
        (
            err::<u8>("1 2"),
            "expected the end of input after the value, found `2`",
            1,
            3,
        ),
        (
            err::<u8>(""),
            "expected an integer, found end of input",
            1,
            1,
        ),
        (
            err::<bool>("True"),
            "expected `true` or `false`, found `True`",
            1,
            1,
        ),
        (err::<String>("\"abc"), "unterminated string", 1, 1),
        (err::<String>("r#\"abc\""), "unterminated raw string", 1, 1),
        (
            err::<String>(r#""\q""#),
            "invalid escape in a string or char",
            1,
            2,
        ),
        (
            err::<String>(r#""\u{d800}""#),
            "invalid escape in a string or char",
            1,
            2,
        ),
        (
            err::<String>(r#""\u{110000}""#),
            "invalid escape in a string or char",
            1,
            2,
        ),
        (
            err::<String>(r#""\b""#),
            "invalid escape in a string or char",
            1,
            2,
        ),
        (
            err::<char>(r"'\f'"),
            "invalid escape in a string or char",
            1,
            2,
        ),
        (
            err::<String>(r#""\u{+41}""#),
            "invalid escape in a string or char",
            1,
            2,
        ),
        (err::<char>("''"), "expected a char, found `'`", 1, 1),
        (err::<char>("'ab'"), "expected `'` to end the char", 1, 3),
        (
            err::<Vec<u8>>("[1 2]"),
            "expected `,` or `]`, found `2`",
            1,
            4,
        ),
        (
            err::<Vec<u8>>("[1,,]"),
            "expected an integer, found `,`",
            1,
            4,
        ),
        (
            err::<Vec<u8>>("[\n  1,\n  /* open"),
            "unterminated block comment",
            3,
            3,
        ),
        (
            err::<(u8, u8)>("(1)"),
            "expected an integer, found `)`",
            1,
            3,
        ),
        (
            err::<(u8, u8)>("(1, 2, 3)"),
            "expected `)`, found `3`",
            1,
            8,
        ),
        (err::<[u8; 2]>("[1, 2, 3]"), "expected `]`, found `3`", 1, 8),
        (
            err::<BTreeMap<u8, u8>>("{1 2}"),
            "expected `:`, found `2`",
            1,
            4,
        ),
        (
            err::<Option<u8>>("Some(1"),
            "expected `,` or `)`, found end of input",
            1,
            7,
        ),
        (err::<()>("[]"), "expected `(`, found `[`", 1, 1),
        (
            err::<u8>("#![enable(unwrap_newtypes)] 1"),
            "unsupported extension `unwrap_newtypes`",
            1,
            11,
        ),
        (
            err::<u8>("#![enable()] 1"),
            "expected an identifier, found `)`",
            1,
            11,
        ),
        (
            err::<u8>("#![enable(implicit_some implicit_some)] 1"),
            "expected `)`, found `implicit_some`",
            1,
            25,
        ),
        (
            err::<String>("\"é\" é"),
            "expected the end of input after the value, found `é`",
            1,
            5,
        ),
    ];
    for (e, msg, line, col) in cases {
        assert_eq!((e.message(), e.line(), e.column()), (msg, line, col));
        assert_eq!(e.to_string(), format!("{msg} at line {line} column {col}"));
    }
}

/// Nests without bound: `[[[]]]`.
#[derive(Debug, PartialEq)]
struct Deep(Vec<Deep>);

impl DeRon for Deep {
    fn de_ron(s: &mut DeRonState, i: &mut core::str::Chars) -> Result<Self, DeRonErr> {
        Vec::<Deep>::de_ron(s, i).map(Deep)
    }
}

#[test]
fn nesting_is_limited_to_128() {
    let nest = |n: usize| format!("{}{}", "[".repeat(n), "]".repeat(n));
    assert!(Deep::deserialize_ron(&nest(128)).is_ok());
    let e = Deep::deserialize_ron(&nest(129)).unwrap_err();
    assert_eq!(
        (e.message(), e.line(), e.column()),
        ("nesting deeper than 128", 1, 129)
    );
    assert!(Deep::deserialize_ron(&nest(100_000)).is_err());
    // Each kind of opening counts, not only one.
    let mixed = format!("{}1{}", "Some((".repeat(65), "))".repeat(65));
    type Pair = Option<(Box<Pair2>,)>;
    #[derive(Debug)]
    struct Pair2(#[allow(dead_code)] Pair);
    impl DeRon for Pair2 {
        fn de_ron(s: &mut DeRonState, i: &mut core::str::Chars) -> Result<Self, DeRonErr> {
            Pair::de_ron(s, i).map(Pair2)
        }
    }
    let e = Pair2::deserialize_ron(&mixed).unwrap_err();
    assert_eq!(e.message(), "nesting deeper than 128");
}

// A struct and an enum read exactly the way the derives' code reads them
// (hence the `while let Some(_)` loops).
#[derive(Debug, PartialEq, Default)]
struct Rec {
    name: String,
    kind: Kind,
    tags: Option<Vec<String>>,
    pair: (Kind, Option<u8>),
}

#[derive(Debug, PartialEq, Default)]
enum Kind {
    #[default]
    Plain,
    Sized(u32, u32),
    Named {
        id: u8,
    },
}

#[allow(clippy::redundant_pattern_matching)]
impl DeRon for Rec {
    fn de_ron(s: &mut DeRonState, i: &mut core::str::Chars) -> Result<Self, DeRonErr> {
        let mut _name = None;
        let mut _kind = None;
        let mut _tags = None;
        let mut _pair = None;
        s.paren_open(i)?;
        while let Some(_) = s.next_ident() {
            match s.identbuf.as_ref() {
                "name" => {
                    s.next_colon(i)?;
                    _name = Some(DeRon::de_ron(s, i)?)
                }
                "type" => {
                    s.next_colon(i)?;
                    _kind = Some(DeRon::de_ron(s, i)?)
                }
                "tags" => {
                    s.next_colon(i)?;
                    _tags = Some(DeRon::de_ron(s, i)?)
                }
                "pair" => {
                    s.next_colon(i)?;
                    _pair = Some(DeRon::de_ron(s, i)?)
                }
                _ => return Err(s.err_exp(&s.identbuf)),
            }
            s.eat_comma_paren(i)?;
        }
        s.paren_close(i)?;
        Ok(Rec {
            name: match _name {
                Some(t) => t,
                None => return Err(s.err_nf("name")),
            },
            kind: _kind.unwrap_or_default(),
            tags: _tags.unwrap_or(None),
            pair: match _pair {
                Some(t) => t,
                None => return Err(s.err_nf("pair")),
            },
        })
    }
}

#[allow(clippy::redundant_pattern_matching)]
impl DeRon for Kind {
    fn de_ron(s: &mut DeRonState, i: &mut core::str::Chars) -> Result<Self, DeRonErr> {
        s.ident(i)?;
        Ok(match s.identbuf.as_ref() {
            "Plain" => Kind::Plain,
            "Sized" => {
                s.paren_open(i)?;
                let r = Kind::Sized(
                    {
                        let r = DeRon::de_ron(s, i)?;
                        s.eat_comma_paren(i)?;
                        r
                    },
                    {
                        let r = DeRon::de_ron(s, i)?;
                        s.eat_comma_paren(i)?;
                        r
                    },
                );
                s.paren_close(i)?;
                r
            }
            "Named" => {
                let mut _id = None;
                s.paren_open(i)?;
                while let Some(_) = s.next_ident() {
                    match s.identbuf.as_ref() {
                        "id" => {
                            s.next_colon(i)?;
                            _id = Some(DeRon::de_ron(s, i)?)
                        }
                        _ => return Err(s.err_exp(&s.identbuf)),
                    }
                    s.eat_comma_paren(i)?;
                }
                s.paren_close(i)?;
                Kind::Named {
                    id: match _id {
                        Some(t) => t,
                        None => return Err(s.err_nf("id")),
                    },
                }
            }
            _ => return Err(s.err_enum(&s.identbuf)),
        })
    }
}

/// A struct without fields, read as the derives read it.
#[derive(Debug)]
struct Empty;

#[allow(clippy::redundant_pattern_matching)]
impl DeRon for Empty {
    fn de_ron(s: &mut DeRonState, i: &mut core::str::Chars) -> Result<Self, DeRonErr> {
        s.paren_open(i)?;
        while let Some(_) = s.next_ident() {
            s.eat_comma_paren(i)?;
        }
        s.paren_close(i)?;
        Ok(Empty)
    }
}

#[test]
fn reads_structs_and_enums_through_the_state() {
    let r = Rec::deserialize_ron(
        "Rec( // the struct's name is allowed\n  pair: (Sized(1,2,), Some(3)), r#type: Named(id: 4,),\n  name: \"n\", tags: [\"a\"] )",
    )
    .unwrap();
    assert_eq!(r.name, "n");
    assert_eq!(r.kind, Kind::Named { id: 4 });
    assert_eq!(r.tags, Some(vec!["a".to_string()]));
    assert_eq!(r.pair, (Kind::Sized(1, 2), Some(3)));

    // Names as tuple elements are values, not keys; a bare value is an option.
    let r = Rec::deserialize_ron("(name:\"\",pair:(Plain,7),tags:None,type:Plain,name:\"later\")")
        .unwrap();
    assert_eq!(
        (r.name.as_str(), r.pair, r.tags),
        ("later", (Kind::Plain, Some(7)), None)
    );
    assert_eq!(
        Vec::<Kind>::deserialize_ron("[Plain, Named(id: 1), Sized(2, 3)]")
            .unwrap()
            .len(),
        3
    );
    assert!(Empty::deserialize_ron("()").is_ok());
    assert!(Empty::deserialize_ron("Empty ( )").is_ok());
    // A unit struct may be its bare name, as `ron` writes it with struct names.
    assert_eq!(
        Vec::<Empty>::deserialize_ron("[Empty, (), Empty()]")
            .unwrap()
            .len(),
        3
    );
    assert_eq!(
        Rec::deserialize_ron("Rec").unwrap_err().message(),
        "missing field `name`"
    );
    assert_eq!(
        Kind::deserialize_ron("Sized").unwrap_err().message(),
        "expected `(`, found end of input"
    );

    let cases = [
        (
            "(name: \"x\", nope: 1, pair: (Plain, None))",
            "unknown field `nope`",
            1,
            13,
        ),
        ("(\n  name: \"x\",\n)", "missing field `pair`", 3, 1),
        ("(pair: (Plain, None))", "missing field `name`", 1, 21),
        (
            "(name: \"x\", pair: (Plane, None))",
            "unknown variant `Plane`",
            1,
            20,
        ),
        ("(name \"x\")", "expected `:`, found `\"`", 1, 7),
        (
            "(name: \"x\" pair: (Plain, 1))",
            "expected `,` or `)`, found `pair`",
            1,
            12,
        ),
        (
            "(name: \"x\", pair: (Sized(1), 1))",
            "expected an integer, found `)`",
            1,
            27,
        ),
        (
            "(name: \"x\", pair: (Sized(1, 2, 3), 1))",
            "expected `)`, found `3`",
            1,
            32,
        ),
        (
            "(name: \"x\", pair: (Named(), 1))",
            "missing field `id`",
            1,
            26,
        ),
        (
            "(name: \"x\", pair: (Plain, 1)) )",
            "expected the end of input after the value, found `)`",
            1,
            31,
        ),
        ("[name: \"x\"]", "expected `(`, found `[`", 1, 1),
        ("(1: 2)", "expected `)`, found `1`", 1, 2),
    ];
    for (text, msg, line, col) in cases {
        let e = Rec::deserialize_ron(text).unwrap_err();
        assert_eq!(
            (e.message(), e.line(), e.column()),
            (msg, line, col),
            "{text}"
        );
    }
    let e = Empty::deserialize_ron("(a: 1)").unwrap_err();
    assert_eq!((e.message(), e.column()), ("unknown field `a`", 2));
}

#[test]
fn floats_read_exactly_as_std_parses_them() {
    let mut x = 0x9e37_79b9_7f4a_7c15u64;
    let mut next = move || {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        x
    };
    for _ in 0..20_000 {
        let r = next();
        let bits = f64::from_bits(r);
        let short = (r % 100_000_000) as f64 / 10f64.powi((r >> 40) as i32 % 12);
        let texts = [
            format!("{bits:?}"),
            format!("{short:?}"),
            format!(
                "{}e{}",
                r % 10_000_000_000_000_000,
                (r >> 50) as i32 % 40 - 20
            ),
            format!("-{}.{:0>5}", r % 1000, (r >> 20) % 100_000),
            format!("{:?}", f32::from_bits(r as u32)),
        ];
        for t in texts {
            if let Ok(want) = t.parse::<f64>() {
                if want.is_finite() {
                    let got = f64::deserialize_ron(&t).unwrap();
                    assert_eq!(got.to_bits(), want.to_bits(), "{t}");
                }
            }
            if let Ok(want) = t.parse::<f32>() {
                if want.is_finite() {
                    let got = f32::deserialize_ron(&t).unwrap();
                    assert_eq!(got.to_bits(), want.to_bits(), "{t}");
                }
            }
        }
    }
}
