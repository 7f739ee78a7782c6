//! The three error types: categories, positions, conversions, exact
//! messages; and the reader helpers that generated readers call to report
//! repeated fields, unknown names with their choices, and struct names.

use std::error::Error as _;
use std::io;

use tarnwick::{
    bin, json, ron, Category, DeJson, DeJsonErr, DeJsonState, DeJsonTok, DeRon, DeRonErr,
    DeRonState,
};

/// An error's message, category, line and column.
type Got = (String, Category, usize, usize);

/// What an error should say: message, category, line and column.
type Want = (&'static str, Category, usize, usize);

/// The message, category, line and column of reading `text` as `T`.
fn json_err<T: DeJson + std::fmt::Debug>(text: &str) -> Got {
    let e = json::from_str::<T>(text).expect_err(text);
    assert_eq!(
        e.to_string(),
        format!("{} at line {} column {}", e.message(), e.line(), e.column())
    );
    let flags = [e.is_io(), e.is_syntax(), e.is_data(), e.is_eof()];
    let want = [
        Category::Io,
        Category::Syntax,
        Category::Data,
        Category::Eof,
    ]
    .map(|c| c == e.classify());
    assert_eq!(flags, want, "{text}");
    (e.message().to_string(), e.classify(), e.line(), e.column())
}

fn ron_err<T: DeRon + std::fmt::Debug>(text: &str) -> Got {
    let e = ron::from_str::<T>(text).expect_err(text);
    assert_eq!(
        e.to_string(),
        format!("{} at line {} column {}", e.message(), e.line(), e.column())
    );
    let flags = [e.is_io(), e.is_syntax(), e.is_data(), e.is_eof()];
    let want = [
        Category::Io,
        Category::Syntax,
        Category::Data,
        Category::Eof,
    ]
    .map(|c| c == e.classify());
    assert_eq!(flags, want, "{text}");
    (e.message().to_string(), e.classify(), e.line(), e.column())
}

use Category::{Data, Eof, Syntax};

#[test]
fn json_errors_have_serde_json_messages_categories_and_char_columns() {
    let cases: Vec<(Got, Want)> = vec![
        (
            json_err::<u8>("\"x\""),
            ("invalid type: string \"x\", expected u8", Data, 1, 1),
        ),
        (
            json_err::<u8>(" true"),
            ("invalid type: boolean `true`, expected u8", Data, 1, 2),
        ),
        (
            json_err::<u8>("null"),
            ("invalid type: null, expected u8", Data, 1, 1),
        ),
        (
            json_err::<u8>("{}"),
            ("invalid type: map, expected u8", Data, 1, 1),
        ),
        (
            json_err::<u8>("[]"),
            ("invalid type: sequence, expected u8", Data, 1, 1),
        ),
        (
            json_err::<u8>("1e300"),
            (
                "invalid type: floating point `1e+300`, expected u8",
                Data,
                1,
                1,
            ),
        ),
        (
            json_err::<u8>("1e400"),
            (
                "invalid type: floating point `1e400`, expected u8",
                Data,
                1,
                1,
            ),
        ),
        (
            json_err::<u8>("-12345678901234567890123"),
            (
                "invalid value: integer `-12345678901234567890123`, expected u8",
                Data,
                1,
                1,
            ),
        ),
        (
            json_err::<String>("12345678901234567890123"),
            (
                "invalid type: integer `12345678901234567890123`, expected a string",
                Data,
                1,
                1,
            ),
        ),
        (
            json_err::<f64>("1e400"),
            ("number out of range", Syntax, 1, 1),
        ),
        (
            json_err::<f32>("-1e39"),
            ("number out of range for f32", Data, 1, 1),
        ),
        (json_err::<u8>(""), ("EOF while parsing a value", Eof, 1, 1)),
        (
            json_err::<u8>("  \n "),
            ("EOF while parsing a value", Eof, 2, 2),
        ),
        (
            json_err::<Vec<u8>>("[1"),
            ("EOF while parsing a list", Eof, 1, 3),
        ),
        (
            json_err::<Vec<u8>>("[1,"),
            ("EOF while parsing a value", Eof, 1, 4),
        ),
        (
            json_err::<std::collections::BTreeMap<String, u8>>("{\"é\""),
            ("EOF while parsing an object", Eof, 1, 5),
        ),
        (
            json_err::<String>("\"é"),
            ("EOF while parsing a string", Eof, 1, 3),
        ),
        (json_err::<u8>("1 x"), ("trailing characters", Syntax, 1, 3)),
        (
            json_err::<Vec<String>>("[\"é\",\"ü\" x]"),
            ("expected `,` or `]`", Syntax, 1, 10),
        ),
        (
            json_err::<Vec<String>>("[\"é\",\n \"üü\",]"),
            ("trailing comma", Syntax, 2, 7),
        ),
    ];
    for (got, (msg, category, line, col)) in cases {
        assert_eq!(got, (msg.to_string(), category, line, col));
    }
    // A string is quoted in a message as Rust's debug text quotes it.
    let (msg, ..) = json_err::<u8>(r#""tab\t\"q\"é""#);
    assert_eq!(msg, r#"invalid type: string "tab\t\"q\"é", expected u8"#);
}

#[test]
fn a_token_that_does_not_lex_is_reported_where_it_is_looked_at() {
    // The same stray character, by what was due where it stands.
    type Map = std::collections::BTreeMap<String, u8>;
    let cases: Vec<(Got, &str, usize)> = vec![
        (json_err::<u8>("@"), "expected value", 1),
        (json_err::<Vec<u8>>("[@]"), "expected value", 2),
        (json_err::<Vec<u8>>("[1@]"), "expected `,` or `]`", 3),
        (json_err::<Vec<u8>>("[1]@"), "trailing characters", 4),
        (json_err::<Map>("{@}"), "key must be a string", 2),
        (json_err::<Map>("{\"a\"@}"), "expected `:`", 5),
        (json_err::<Map>("{\"a\":1@}"), "expected `,` or `}`", 7),
        (json_err::<Map>("{\"a\":1,@}"), "key must be a string", 8),
        (json_err::<Map>("{\"a\":@}"), "expected value", 6),
    ];
    for (got, msg, col) in cases {
        assert_eq!(got, (msg.to_string(), Syntax, 1, col));
    }
    // A token broken inside is reported as itself where a value is due...
    assert_eq!(
        json_err::<Vec<String>>("[\"\\q\"]"),
        ("invalid escape".into(), Syntax, 1, 4)
    );
    assert_eq!(
        json_err::<Vec<u8>>("[-]"),
        ("invalid number".into(), Syntax, 1, 3)
    );
    // ...and by what was due after a value.
    assert_eq!(
        json_err::<Vec<u8>>("[1 -]"),
        ("expected `,` or `]`".into(), Syntax, 1, 4)
    );
    assert_eq!(
        json_err::<u8>("1 \"\\q\""),
        ("trailing characters".into(), Syntax, 1, 3)
    );

    // Driven by hand, the state steps onto such a token without an error,
    // and any further step fails: a loop over tokens cannot spin on it.
    let mut s = DeJsonState::new();
    let mut i = "[1, @, 2]".chars();
    for _ in 0..3 {
        s.next_tok(&mut i).unwrap();
    }
    assert_eq!(s.tok, DeJsonTok::Comma);
    s.next_tok(&mut i).unwrap();
    for _ in 0..3 {
        let e = s.next_tok(&mut i).unwrap_err();
        assert_eq!(e.to_string(), "expected value at line 1 column 5");
    }
    assert_eq!(
        s.err_token("u8").to_string(),
        "expected value at line 1 column 5"
    );
    assert_eq!(s.eof().unwrap_err().message(), "trailing characters");
    let mut s = DeJsonState::new();
    let mut i = "\"\\u00\"".chars();
    s.next_tok(&mut i).unwrap();
    let e = s.next_tok(&mut i).unwrap_err();
    assert_eq!(e.to_string(), "invalid escape at line 1 column 6");
}

/// A struct as the derived reader reads it once it reports repeated and
/// unknown fields: the key is the current token when a field is matched.
#[derive(Debug, PartialEq)]
struct Strict {
    x: u8,
    y: u8,
}

impl DeJson for Strict {
    fn de_json(s: &mut DeJsonState, i: &mut core::str::Chars) -> Result<Self, DeJsonErr> {
        let (mut x, mut y) = (None, None);
        s.curly_open(i)?;
        while s.next_str().is_some() {
            let slot = match s.strbuf.as_str() {
                "x" => &mut x,
                "y" => &mut y,
                _ => return Err(s.err_unknown_field(&s.strbuf, &["x", "y"])),
            };
            if slot.is_some() {
                return Err(s.err_duplicate(if s.strbuf == "x" { "x" } else { "y" }));
            }
            s.next_colon(i)?;
            *slot = Some(u8::de_json(s, i)?);
            s.eat_comma_curly(i)?;
        }
        s.curly_close(i)?;
        Ok(Strict {
            x: x.ok_or_else(|| s.err_nf("x"))?,
            y: y.ok_or_else(|| s.err_nf("y"))?,
        })
    }
}

/// An enum as the derived reader reads it once it names the variants.
#[derive(Debug, PartialEq)]
enum Pick {
    A,
    B,
    C(u8),
}

impl DeJson for Pick {
    fn de_json(s: &mut DeJsonState, i: &mut core::str::Chars) -> Result<Self, DeJsonErr> {
        const NAMES: &[&str] = &["A", "B", "C"];
        match s.tok {
            DeJsonTok::Str => {
                s.string(i)?;
                match s.strbuf.as_str() {
                    "A" => Ok(Pick::A),
                    "B" => Ok(Pick::B),
                    _ => Err(s.err_unknown_variant(&s.strbuf, NAMES)),
                }
            }
            DeJsonTok::CurlyOpen => {
                s.curly_open(i)?;
                s.string(i)?;
                let v = match s.strbuf.as_str() {
                    "C" => {
                        s.colon(i)?;
                        Pick::C(u8::de_json(s, i)?)
                    }
                    _ => return Err(s.err_unknown_variant(&s.strbuf, NAMES)),
                };
                s.curly_close(i)?;
                Ok(v)
            }
            _ => Err(s.err_token("enum Pick")),
        }
    }
}

#[test]
fn json_helpers_for_repeated_and_unknown_names() {
    assert_eq!(
        json::from_str::<Strict>(r#"{"y":2,"x":1}"#).unwrap(),
        Strict { x: 1, y: 2 }
    );
    let cases = [
        (
            json_err::<Strict>("{\"x\":1,\n \"x\":2}"),
            ("duplicate field `x`", Data, 2, 2),
        ),
        (
            json_err::<Strict>(r#"{"x":1,"y":2,"y":3}"#),
            ("duplicate field `y`", Data, 1, 14),
        ),
        (
            json_err::<Strict>(r#"{"é":1}"#),
            ("unknown field `é`, expected `x` or `y`", Data, 1, 2),
        ),
        (
            json_err::<Strict>(r#"{"x":1}"#),
            ("missing field `y`", Data, 1, 7),
        ),
        (
            json_err::<Pick>(r#" "D""#),
            (
                "unknown variant `D`, expected one of `A`, `B`, `C`",
                Data,
                1,
                2,
            ),
        ),
        (
            json_err::<Pick>(r#"{"D":1}"#),
            (
                "unknown variant `D`, expected one of `A`, `B`, `C`",
                Data,
                1,
                2,
            ),
        ),
        (
            json_err::<Pick>("7"),
            ("invalid type: integer `7`, expected enum Pick", Data, 1, 1),
        ),
    ];
    for (got, (msg, category, line, col)) in cases {
        assert_eq!(got, (msg.to_string(), category, line, col));
    }
    assert_eq!(json::from_str::<Pick>(r#"{"C":4}"#).unwrap(), Pick::C(4));
    // The choices, as serde lists them, for every count.
    let mut s = DeJsonState::new();
    let mut i = "\"Z\"".chars();
    s.next_tok(&mut i).unwrap();
    s.string(&mut i).unwrap();
    let listed: [(&[&str], &str); 4] = [
        (&[], "unknown variant `Z`, there are no variants"),
        (&["A"], "unknown variant `Z`, expected `A`"),
        (&["A", "B"], "unknown variant `Z`, expected `A` or `B`"),
        (
            &["A", "B", "C", "D"],
            "unknown variant `Z`, expected one of `A`, `B`, `C`, `D`",
        ),
    ];
    for (names, msg) in listed {
        assert_eq!(s.err_unknown_variant(&s.strbuf, names).message(), msg);
        let field = msg.replace("variant", "field");
        assert_eq!(s.err_unknown_field(&s.strbuf, names).message(), field);
    }
    // The old name-only form stays.
    assert_eq!(s.err_enum("Z").message(), "unknown variant `Z`");
}

/// A struct as the derived RON reader reads it once it checks the struct's
/// name and repeated fields.
#[derive(Debug, PartialEq)]
struct Point {
    x: u8,
    y: u8,
}

impl DeRon for Point {
    fn de_ron(s: &mut DeRonState, i: &mut core::str::Chars) -> Result<Self, DeRonErr> {
        let (mut x, mut y) = (None, None);
        s.paren_open_named(i, "Point")?;
        while s.next_ident().is_some() {
            let slot = match s.identbuf.as_str() {
                "x" => &mut x,
                "y" => &mut y,
                _ => return Err(s.err_unknown_field(&s.identbuf, &["x", "y"])),
            };
            if slot.is_some() {
                return Err(s.err_duplicate(if s.identbuf == "x" { "x" } else { "y" }));
            }
            s.next_colon(i)?;
            *slot = Some(u8::de_ron(s, i)?);
            s.eat_comma_paren(i)?;
        }
        s.paren_close(i)?;
        Ok(Point {
            x: x.ok_or_else(|| s.err_nf("x"))?,
            y: y.ok_or_else(|| s.err_nf("y"))?,
        })
    }
}

/// A unit struct as the derived RON reader reads it with its name.
#[derive(Debug, PartialEq)]
struct Marker;

impl DeRon for Marker {
    fn de_ron(s: &mut DeRonState, i: &mut core::str::Chars) -> Result<Self, DeRonErr> {
        s.unit_named(i, "Marker").map(|()| Marker)
    }
}

#[derive(Debug, PartialEq)]
enum Dir {
    Up,
    Down,
}

impl DeRon for Dir {
    fn de_ron(s: &mut DeRonState, i: &mut core::str::Chars) -> Result<Self, DeRonErr> {
        s.ident(i)?;
        match s.identbuf.as_str() {
            "Up" => Ok(Dir::Up),
            "Down" => Ok(Dir::Down),
            _ => Err(s.err_unknown_variant(&s.identbuf, &["Up", "Down"])),
        }
    }
}

#[test]
fn ron_helpers_for_names_and_repeated_fields() {
    for ok in ["(x: 1, y: 2)", "Point(y: 2, x: 1)", "r#Point (x: 1, y: 2,)"] {
        assert_eq!(
            ron::from_str::<Point>(ok).unwrap(),
            Point { x: 1, y: 2 },
            "{ok}"
        );
    }
    for ok in ["Marker", "()", " Marker // unit"] {
        assert_eq!(ron::from_str::<Marker>(ok).unwrap(), Marker, "{ok}");
    }
    let cases = [
        (
            ron_err::<Point>("Other(x: 1, y: 2)"),
            ("expected struct `Point`, found `Other`", Data, 1, 1),
        ),
        (
            ron_err::<Point>("(x: 1,\n  x: 2)"),
            ("duplicate field `x`", Data, 2, 3),
        ),
        (
            ron_err::<Point>("(x: 1, z: 2)"),
            ("unknown field `z`, expected `x` or `y`", Data, 1, 8),
        ),
        (
            ron_err::<Point>("(x: 1)"),
            ("missing field `y`", Data, 1, 6),
        ),
        (
            ron_err::<Marker>("Other"),
            ("expected struct `Marker`, found `Other`", Data, 1, 1),
        ),
        (
            ron_err::<Marker>("( )"),
            ("expected `()`, found `(`", Syntax, 1, 1),
        ),
        (
            ron_err::<Marker>("Marker()"),
            (
                "expected the end of input after the value, found `(`",
                Syntax,
                1,
                7,
            ),
        ),
        (
            ron_err::<Marker>(""),
            ("expected `()`, found end of input", Eof, 1, 1),
        ),
        (
            ron_err::<Dir>("Left"),
            (
                "unknown variant `Left`, expected `Up` or `Down`",
                Data,
                1,
                1,
            ),
        ),
    ];
    for (got, (msg, category, line, col)) in cases {
        assert_eq!(got, (msg.to_string(), category, line, col));
    }
    assert_eq!(ron::from_str::<Dir>("Down").unwrap(), Dir::Down);
    let mut s = DeRonState::new();
    s.ident(&mut "Z".chars()).unwrap();
    assert_eq!(
        s.err_unknown_variant(&s.identbuf, &[]).message(),
        "unknown variant `Z`, there are no variants"
    );
    assert_eq!(s.err_enum("Z").message(), "unknown variant `Z`");
    assert_eq!(s.err_exp("Z").message(), "unknown field `Z`");
}

#[test]
fn ron_reads_numbers_escapes_and_blanks_as_the_ron_crate_does() {
    let rejected = vec![
        (
            ron_err::<u8>("+255"),
            ("expected an integer, found `+`", Syntax, 1, 1),
        ),
        (
            ron_err::<u16>(" +0"),
            ("expected an integer, found `+`", Syntax, 1, 2),
        ),
        (
            ron_err::<u8>("-0"),
            ("number out of range for u8", Data, 1, 1),
        ),
        (
            ron_err::<u64>("-0b0"),
            ("number out of range for u64", Data, 1, 1),
        ),
        (
            ron_err::<f64>("1_0.5"),
            ("unexpected `_` in a float", Syntax, 1, 2),
        ),
        (
            ron_err::<f32>("1_000"),
            ("unexpected `_` in a float", Syntax, 1, 2),
        ),
        (
            ron_err::<String>(r#""\b""#),
            ("invalid escape in a string or char", Syntax, 1, 2),
        ),
        (
            ron_err::<String>(r#""\f""#),
            ("invalid escape in a string or char", Syntax, 1, 2),
        ),
        (
            ron_err::<u8>("\u{b}1"),
            ("expected an integer, found '\\u{b}'", Syntax, 1, 1),
        ),
        (
            ron_err::<Vec<u8>>("[1,\u{c}2]"),
            ("expected an integer, found '\\u{c}'", Syntax, 1, 4),
        ),
        (
            ron_err::<u8>("#![enable()] 1"),
            ("expected an identifier, found `)`", Syntax, 1, 11),
        ),
        (
            ron_err::<u8>("#![enable(implicit_some,)] #![enable( )] 1"),
            ("expected an identifier, found `)`", Syntax, 1, 39),
        ),
        (
            ron_err::<String>("\"abc"),
            ("unterminated string", Eof, 1, 1),
        ),
        (
            ron_err::<String>("\"abc\\"),
            ("unterminated string", Eof, 1, 6),
        ),
        (
            ron_err::<char>("'a"),
            ("expected `'` to end the char", Eof, 1, 3),
        ),
        (
            ron_err::<Vec<u8>>("[1, /*"),
            ("unterminated block comment", Eof, 1, 5),
        ),
        (
            ron_err::<Vec<u8>>("[1,"),
            ("expected an integer, found end of input", Eof, 1, 4),
        ),
    ];
    for (got, (msg, category, line, col)) in rejected {
        assert_eq!(got, (msg.to_string(), category, line, col));
    }
    // What stays accepted: signs on signed integers, `_` in integers,
    // `\x` beyond ASCII, the header with its trailing comma.
    assert_eq!(ron::from_str::<i8>("+127").unwrap(), 127);
    assert_eq!(ron::from_str::<i8>("-0").unwrap(), 0);
    assert_eq!(ron::from_str::<u32>("1_000_").unwrap(), 1000);
    assert_eq!(ron::from_str::<u8>("0").unwrap(), 0);
    assert_eq!(
        ron::from_str::<f64>("-0.0").unwrap().to_bits(),
        (-0.0f64).to_bits()
    );
    assert_eq!(ron::from_str::<String>(r#""\x7f\xe9""#).unwrap(), "\u{7f}é");
    assert_eq!(ron::from_str::<char>(r"'\xff'").unwrap(), 'ÿ');
    assert_eq!(
        ron::from_str::<u8>("#![enable(implicit_some,)]\r\n\t7").unwrap(),
        7
    );
}

/// A writer that always fails.
struct Closed;

impl io::Write for Closed {
    fn write(&mut self, _: &[u8]) -> io::Result<usize> {
        Err(io::Error::new(io::ErrorKind::BrokenPipe, "closed"))
    }
    fn flush(&mut self) -> io::Result<()> {
        Ok(())
    }
}

#[test]
fn errors_convert_to_io_errors_and_keep_their_source() {
    // Eof becomes UnexpectedEof, the rest InvalidData, an I/O error itself.
    let json_cases = [
        (
            json::from_str::<Vec<u8>>("[1").unwrap_err(),
            io::ErrorKind::UnexpectedEof,
        ),
        (
            json::from_str::<u8>("x").unwrap_err(),
            io::ErrorKind::InvalidData,
        ),
        (
            json::from_str::<u8>("300").unwrap_err(),
            io::ErrorKind::InvalidData,
        ),
        (
            json::to_writer(Closed, &1u8).unwrap_err(),
            io::ErrorKind::BrokenPipe,
        ),
    ];
    for (e, kind) in json_cases {
        let text = e.to_string();
        let has_source = e.source().is_some();
        assert_eq!(has_source, e.is_io());
        let io = io::Error::from(e);
        assert_eq!((io.kind(), io.to_string()), (kind, text));
    }
    let ron_cases = [
        (
            ron::from_str::<Vec<u8>>("[1").unwrap_err(),
            io::ErrorKind::UnexpectedEof,
        ),
        (
            ron::from_str::<u8>("x").unwrap_err(),
            io::ErrorKind::InvalidData,
        ),
        (
            ron::to_writer(Closed, &1u8).unwrap_err(),
            io::ErrorKind::BrokenPipe,
        ),
    ];
    for (e, kind) in ron_cases {
        let text = e.to_string();
        assert_eq!(e.source().is_some(), e.is_io());
        let io = io::Error::from(e);
        assert_eq!((io.kind(), io.to_string()), (kind, text));
    }
    let bin_cases = [
        (
            bin::from_slice::<u64>(&[1]).unwrap_err(),
            io::ErrorKind::UnexpectedEof,
        ),
        (
            bin::from_slice::<bool>(&[3]).unwrap_err(),
            io::ErrorKind::InvalidData,
        ),
        (
            bin::from_slice::<u8>(&[1, 1]).unwrap_err(),
            io::ErrorKind::InvalidData,
        ),
        (
            bin::to_writer(Closed, &1u8).unwrap_err(),
            io::ErrorKind::BrokenPipe,
        ),
    ];
    for (e, kind) in bin_cases {
        let text = e.to_string();
        assert_eq!(e.source().is_some(), e.is_io());
        let io = io::Error::from(e);
        assert_eq!((io.kind(), io.to_string()), (kind, text));
    }
    // A clone shares the I/O error and still converts to its kind.
    let e = json::to_writer(Closed, &1u8).unwrap_err();
    let twin = e.clone();
    assert_eq!(e, twin);
    assert_eq!(io::Error::from(e).kind(), io::ErrorKind::BrokenPipe);
    assert_eq!(io::Error::from(twin).kind(), io::ErrorKind::BrokenPipe);
    // The source is the writer's own error.
    let e = ron::to_writer(Closed, &1u8).unwrap_err();
    assert_eq!(e.source().unwrap().to_string(), "closed");
}

#[test]
fn binary_errors_have_categories() {
    let huge = [0xff; 8];
    let cases = [
        (bin::from_slice::<u32>(&[1, 2]).unwrap_err(), Category::Eof),
        (bin::from_slice::<String>(&huge).unwrap_err(), Category::Eof),
        (
            bin::from_slice::<Vec<u8>>(&[9, 0, 0, 0, 0, 0, 0, 0, 1]).unwrap_err(),
            Category::Eof,
        ),
        (
            bin::from_slice::<u8>(&[1, 2]).unwrap_err(),
            Category::Syntax,
        ),
        (bin::from_slice::<bool>(&[2]).unwrap_err(), Category::Data),
        (
            bin::from_slice::<Option<u8>>(&[2]).unwrap_err(),
            Category::Data,
        ),
        (
            bin::from_slice::<char>(&[0xff]).unwrap_err(),
            Category::Data,
        ),
        (
            bin::from_slice::<String>(&[1, 0, 0, 0, 0, 0, 0, 0, 0xff]).unwrap_err(),
            Category::Data,
        ),
        (tarnwick::DeBinErr::custom("no", 0, 0), Category::Data),
    ];
    for (e, category) in cases {
        assert_eq!(e.classify(), category, "{e}");
        let flags = [e.is_io(), e.is_syntax(), e.is_data(), e.is_eof()];
        let want = [
            Category::Io,
            Category::Syntax,
            Category::Data,
            Category::Eof,
        ]
        .map(|c| c == category);
        assert_eq!(flags, want, "{e}");
        assert!(e.offset() <= e.input_len(), "{e}");
        let at = format!("at offset {}", e.offset());
        assert!(e.to_string().contains(&at), "{e}");
    }
}
