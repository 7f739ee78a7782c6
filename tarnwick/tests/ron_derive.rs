//! The RON derives end to end: the exact text each declaration shape writes,
//! what the readers accept and reject, and round trips through both.
#![deny(warnings, clippy::all)]

use std::fmt::Debug;

use tarnwick::{DeRon, SerRon};

mod common;

/// Writes `value`, checks the text, and reads it back to the same value.
fn round_trip<T: SerRon + DeRon + PartialEq + Debug>(value: &T, ron: &str) {
    common::round_trip_text(value, "RON", ron, T::serialize_ron, T::deserialize_ron);
}

fn read<T: DeRon>(ron: &str) -> T {
    common::read_ok(ron, T::deserialize_ron)
}

/// The message of the error that reading `ron` gives, without its place.
fn read_err<T: DeRon + Debug>(ron: &str) -> String {
    common::read_error(ron, T::deserialize_ron)
        .message()
        .to_string()
}

// ---- the shapes the writers produce ----

#[derive(SerRon, DeRon, Debug, PartialEq, Clone)]
struct Point {
    x: i32,
    y: i32,
}

#[derive(SerRon, DeRon, Debug, PartialEq)]
struct Person {
    #[twk(rename = "n")]
    name: String,
    age: Option<u32>,
    nick: Option<String>,
    at: Point,
}

#[derive(SerRon, DeRon, Debug, PartialEq)]
struct Pair(u8, String);

#[derive(SerRon, DeRon, Debug, PartialEq)]
struct One(u8);

#[derive(SerRon, DeRon, Debug, PartialEq)]
struct Unit;

#[derive(SerRon, DeRon, Debug, PartialEq)]
struct NoElems();

#[derive(SerRon, DeRon, Debug, PartialEq)]
struct Empty {}

/// Written and read as its hex text.
#[derive(SerRon, DeRon, Debug, PartialEq, Clone, Copy)]
#[twk(proxy = "String")]
struct Color(u32);

impl From<&Color> for String {
    fn from(c: &Color) -> String {
        format!("{:06x}", c.0)
    }
}

impl From<&String> for Color {
    fn from(s: &String) -> Color {
        Color(u32::from_str_radix(s, 16).unwrap_or(0))
    }
}

/// An enum behind a proxy, like a struct.
#[derive(SerRon, DeRon, Debug, PartialEq)]
#[twk(proxy = "u8")]
enum Level {
    Low,
    High,
}

impl From<&Level> for u8 {
    fn from(l: &Level) -> u8 {
        match l {
            Level::Low => 0,
            Level::High => 1,
        }
    }
}

impl From<&u8> for Level {
    fn from(n: &u8) -> Level {
        if *n == 0 {
            Level::Low
        } else {
            Level::High
        }
    }
}

#[derive(SerRon, DeRon, Debug, PartialEq, Clone)]
enum Shape {
    Dot,
    Circle(f64),
    Rect(u8, u8),
    Poly { sides: u8, label: Option<String> },
    At(Point),
}

#[test]
fn struct_forms() {
    round_trip(&Point { x: 1, y: -2 }, "(\n    x: 1,\n    y: -2,\n)");
    // The renamed key; a present option as the value inside, an absent one
    // not at all; a nested struct one level deeper.
    round_trip(
        &Person {
            name: "Ann".into(),
            age: Some(30),
            nick: None,
            at: Point { x: 1, y: 2 },
        },
        "(\n    n: \"Ann\",\n    age: 30,\n    at: (\n        x: 1,\n        y: 2,\n    ),\n)",
    );
    round_trip(
        &Person {
            name: "Bo".into(),
            age: None,
            nick: Some("b".into()),
            at: Point { x: 0, y: 0 },
        },
        "(\n    n: \"Bo\",\n    nick: \"b\",\n    at: (\n        x: 0,\n        y: 0,\n    ),\n)",
    );
    round_trip(&Pair(1, "a".into()), "(1, \"a\")");
    round_trip(&One(7), "(7)");
    round_trip(&Unit, "()");
    round_trip(&NoElems(), "()");
    round_trip(&Empty {}, "()");
    // A proxy writes and reads the proxy type's form, at top level and nested.
    round_trip(&Color(0xff00aa), "\"ff00aa\"");
    round_trip(
        &vec![Color(1), Color(2)],
        "[\n    \"000001\",\n    \"000002\",\n]",
    );
    round_trip(&Level::High, "1");
}

/// Variants as entries and elements, followed by more of them.
#[derive(SerRon, DeRon, Debug, PartialEq)]
struct Scene {
    first: Shape,
    then: Shape,
    n: u8,
}

#[test]
fn enum_forms() {
    round_trip(&Shape::Dot, "Dot");
    round_trip(&Shape::Circle(1.5), "Circle(1.5)");
    round_trip(&Shape::Rect(1, 2), "Rect(1, 2)");
    // Options of variants are written whole; absent ones not at all.
    round_trip(
        &Shape::Poly {
            sides: 3,
            label: Some("tri".into()),
        },
        "Poly(\n    sides: 3,\n    label: Some(\"tri\"),\n)",
    );
    round_trip(
        &Shape::Poly {
            sides: 4,
            label: None,
        },
        "Poly(\n    sides: 4,\n)",
    );
    round_trip(
        &Shape::At(Point { x: 1, y: 2 }),
        "At((\n    x: 1,\n    y: 2,\n))",
    );
    // Inside a sequence a variant's fields sit one level deeper.
    round_trip(
        &vec![
            Shape::Dot,
            Shape::Poly {
                sides: 5,
                label: None,
            },
        ],
        "[\n    Dot,\n    Poly(\n        sides: 5,\n    ),\n]",
    );
    round_trip(
        &Scene {
            first: Shape::Dot,
            then: Shape::Poly {
                sides: 1,
                label: None,
            },
            n: 2,
        },
        "(\n    first: Dot,\n    then: Poly(\n        sides: 1,\n    ),\n    n: 2,\n)",
    );
    round_trip(&Tup(Shape::Dot, Shape::Rect(1, 2)), "(Dot, Rect(1, 2))");
}

// ---- what the readers accept and reject ----

#[test]
fn entries_in_any_order_and_no_repeats() {
    assert_eq!(read::<Point>("(y: 2, x: 1)"), Point { x: 1, y: 2 });
    // An entry given twice is an error at its second key, as `ron` makes it.
    assert_eq!(
        read_err::<Point>("(x: 1, y: 2, x: 3,)"),
        "duplicate field `x`"
    );
    // Compact text, comments and a struct name, as the `ron` crate writes.
    assert_eq!(
        read::<Person>("Person(at:(x:1,y:2),/* a */n:\"C\", // c\n age: Some(4))"),
        Person {
            name: "C".into(),
            age: Some(4),
            nick: None,
            at: Point { x: 1, y: 2 }
        }
    );
    assert_eq!(
        read::<Shape>("Poly(label: \"l\", sides: 1)"),
        Shape::Poly {
            sides: 1,
            label: Some("l".into())
        }
    );
}

#[test]
fn keys_and_names_that_are_rejected() {
    struct Case {
        result: String,
        expected: &'static str,
    }
    let cases = [
        // A key that names no field, also for a struct without fields.
        Case {
            result: read_err::<Point>("(x: 1, z: 2, y: 3)"),
            expected: "unknown field `z`",
        },
        Case {
            result: read_err::<Empty>("(a: 1)"),
            expected: "unknown field `a`",
        },
        Case {
            result: read_err::<Empty>("(a)"),
            expected: "unknown field `a`",
        },
        // A renamed field is known only by its new key...
        Case {
            result: read_err::<Person>("(name: \"A\", at: (x: 1, y: 1))"),
            expected: "unknown field `name`",
        },
        // ...but reported missing by its declared name.
        Case {
            result: read_err::<Person>("(at: (x: 1, y: 1))"),
            expected: "missing field `name`",
        },
        Case {
            result: read_err::<Point>("(y: 1)"),
            expected: "missing field `x`",
        },
        Case {
            result: read_err::<Shape>("Poly(label: None)"),
            expected: "missing field `sides`",
        },
        Case {
            result: read_err::<Shape>("Poly(sides: 1, n: 2)"),
            expected: "unknown field `n`",
        },
        // Variant names match exactly.
        Case {
            result: read_err::<Shape>("dot"),
            expected:
                "unknown variant `dot`, expected one of `Dot`, `Circle`, `Rect`, `Poly`, `At`",
        },
        Case {
            result: read_err::<Shape>("Square"),
            expected:
                "unknown variant `Square`, expected one of `Dot`, `Circle`, `Rect`, `Poly`, `At`",
        },
    ];
    for c in &cases {
        assert_eq!(c.result, c.expected);
    }
}

/// The key after each separator, as either layout, comments and names
/// beyond plain ASCII put it: read, or the error and its place.
#[test]
fn keys_after_every_kind_of_separator() {
    /// An error's message, line and column.
    type Place = (&'static str, usize, usize);
    let p = |x, y| Ok(Point { x, y });
    let cases: [(&str, Result<Point, Place>); 12] = [
        ("(x:1,y:2)", p(1, 2)),
        ("(x: 1,\n    y: 2,\n)", p(1, 2)),
        ("(x: 1, /* c */ y: 2)", p(1, 2)),
        ("(x: 1,// c\ny: 2)", p(1, 2)),
        ("(x: 1,\n\ty : 2)", p(1, 2)),
        ("(x: 1, r#y: 2)", p(1, 2)),
        ("(\n    y: 2,\n    x: 1,\n)", p(1, 2)),
        ("(x: 1,yé: 2)", Err(("unknown field `yé`", 1, 7))),
        ("(x: 1,r: 2)", Err(("unknown field `r`", 1, 7))),
        ("(x: 1,y_2: 2)", Err(("unknown field `y_2`", 1, 7))),
        ("(x: 1,y", Err(("expected `:`, found end of input", 1, 8))),
        ("(x: 1,2)", Err(("expected `)`, found `2`", 1, 7))),
    ];
    for (text, want) in cases {
        let got = Point::deserialize_ron(text)
            .map_err(|e| (e.message().to_string(), e.line(), e.column()));
        let want = want.map_err(|(m, l, c)| (m.to_string(), l, c));
        assert_eq!(got, want, "{text:?}");
    }
}

fn make() -> u8 {
    42
}

#[derive(DeRon, Debug, PartialEq)]
struct Defaults {
    req: u8,
    #[twk(default)]
    plain: u8,
    #[twk(default = 5)]
    five: u8,
    #[twk(default = "hi")]
    s: String,
    #[twk(default = "yo")]
    os: Option<String>,
    #[twk(default = 3)]
    ou: Option<u8>,
    #[twk(default)]
    on: Option<u8>,
    #[twk(default = "vec![1, 2]")]
    v: Vec<u8>,
    #[twk(default_with = "make")]
    w: u8,
    #[twk(default_with = "make", default = 1)]
    both: u8,
    o: Option<u8>,
}

#[test]
fn defaults_of_every_kind() {
    assert_eq!(
        read::<Defaults>("(req: 1)"),
        Defaults {
            req: 1,
            plain: 0,
            five: 5,
            s: "hi".into(),
            os: Some("yo".into()),
            ou: Some(3),
            on: None,
            v: vec![1, 2],
            w: 42,
            both: 1,
            o: None,
        }
    );
    // Values given win over every default.
    let given = "(req: 1, plain: 2, five: 3, s: \"a\", os: None, ou: 4, on: Some(5), v: [], \
                 w: 6, both: 7, o: 8)";
    assert_eq!(
        read::<Defaults>(given),
        Defaults {
            req: 1,
            plain: 2,
            five: 3,
            s: "a".into(),
            os: None,
            ou: Some(4),
            on: Some(5),
            v: vec![],
            w: 6,
            both: 7,
            o: Some(8),
        }
    );
    assert_eq!(read_err::<Defaults>("(plain: 2)"), "missing field `req`");
}

/// A container default fills a missing field with its type's default, not
/// with the field's value in the container's own `Default`.
#[derive(DeRon, Debug, PartialEq)]
#[twk(default)]
struct Settings {
    a: u8,
    #[twk(default = 2)]
    b: u8,
    c: Option<u8>,
    d: String,
}

impl Default for Settings {
    fn default() -> Self {
        Settings {
            a: 9,
            b: 9,
            c: Some(9),
            d: "nine".into(),
        }
    }
}

/// A variant's fields have no container default to fall back on.
#[derive(DeRon, Debug, PartialEq)]
enum Mode {
    Fast { level: u8, note: Option<u8> },
}

#[test]
fn container_defaults() {
    let empty = Settings {
        a: 0,
        b: 2,
        c: None,
        d: String::new(),
    };
    assert_eq!(read::<Settings>("()"), empty);
    assert_eq!(
        read::<Settings>("(d: \"x\", a: 1)"),
        Settings {
            a: 1,
            d: "x".into(),
            ..empty
        }
    );
    assert_eq!(read_err::<Mode>("Fast()"), "missing field `level`");
    assert_eq!(
        read::<Mode>("Fast(level: 1)"),
        Mode::Fast {
            level: 1,
            note: None
        }
    );
}

/// The RON derives ignore `skip` and field `proxy`: both fields are written
/// and read as they are.
#[derive(SerRon, DeRon, Debug, PartialEq)]
struct Ignored {
    #[twk(skip)]
    a: u8,
    #[twk(proxy = "String")]
    b: u8,
}

#[test]
fn skip_and_field_proxy_have_no_effect() {
    round_trip(&Ignored { a: 1, b: 2 }, "(\n    a: 1,\n    b: 2,\n)");
    assert_eq!(read_err::<Ignored>("(b: 2)"), "missing field `a`");
}

// ---- declarations that need more than the plain templates ----

/// A proxied type read inside other values, on the reader state that is
/// already under way.
#[derive(SerRon, DeRon, Debug, PartialEq)]
struct Palette {
    main: Color,
    all: Vec<Color>,
    level: Level,
    n: u8,
}

#[test]
fn proxies_inside_other_values() {
    round_trip(
        &Palette {
            main: Color(0x10),
            all: vec![Color(0xabcdef)],
            level: Level::Low,
            n: 3,
        },
        "(\n    main: \"000010\",\n    all: [\n        \"abcdef\",\n    ],\n    level: 0,\n    n: 3,\n)",
    );
    assert_eq!(
        read::<(Color, Level)>("(\"000001\", 1)"),
        (Color(1), Level::High)
    );
}

#[derive(SerRon, DeRon, Debug, PartialEq)]
struct Wrap<T> {
    inner: T,
    more: Option<T>,
}

#[derive(SerRon, DeRon, Debug, PartialEq)]
struct Tup<A, B: Clone>(A, B);

#[derive(SerRon, DeRon, Debug, PartialEq)]
enum Either<L, R> {
    Left(L),
    Right { r: R },
}

#[derive(SerRon, DeRon, Debug, PartialEq)]
struct Arr<const N: usize> {
    a: [u8; N],
}

#[derive(SerRon)]
struct Borrowed<'a, T: 'a> {
    s: &'a str,
    t: &'a T,
}

#[derive(SerRon, DeRon, Debug, PartialEq)]
struct Bounded<T>
where
    Vec<T>: Clone,
{
    v: Vec<T>,
}

#[test]
fn generic_types() {
    round_trip(
        &Wrap {
            inner: Point { x: 1, y: 1 },
            more: None,
        },
        "(\n    inner: (\n        x: 1,\n        y: 1,\n    ),\n)",
    );
    round_trip(
        &Wrap {
            inner: 1u8,
            more: Some(2),
        },
        "(\n    inner: 1,\n    more: 2,\n)",
    );
    round_trip(&Tup(1u8, 'c'), "(1, 'c')");
    round_trip(&Either::<u8, String>::Left(1), "Left(1)");
    round_trip(
        &Either::<u8, String>::Right { r: "r".into() },
        "Right(\n    r: \"r\",\n)",
    );
    round_trip(&Arr { a: [1, 2] }, "(\n    a: (1, 2),\n)");
    assert_eq!(
        Borrowed { s: "x", t: &1u8 }.serialize_ron(),
        "(\n    s: \"x\",\n    t: 1,\n)"
    );
    round_trip(
        &Bounded { v: vec![1u8] },
        "(\n    v: [\n        1,\n    ],\n)",
    );
}

/// Raw names are keyed without their prefix; variant fields named like the
/// generated code's own locals are bound under private names.
#[derive(SerRon, DeRon, Debug, PartialEq)]
struct Keywords {
    r#type: u8,
    r#match: Option<u8>,
}

#[derive(SerRon, DeRon, Debug, PartialEq)]
#[allow(non_camel_case_types)]
enum Locals {
    Move {
        s: u8,
        d: u8,
        i: u8,
        t: Option<u8>,
        r#type: u8,
    },
    r#enum,
}

#[test]
fn raw_names_and_local_names() {
    round_trip(
        &Keywords {
            r#type: 1,
            r#match: Some(2),
        },
        "(\n    type: 1,\n    match: 2,\n)",
    );
    assert_eq!(
        read::<Keywords>("(r#type: 3)"),
        Keywords {
            r#type: 3,
            r#match: None
        }
    );
    round_trip(
        &Locals::Move {
            s: 1,
            d: 2,
            i: 3,
            t: Some(4),
            r#type: 5,
        },
        "Move(\n    s: 1,\n    d: 2,\n    i: 3,\n    t: Some(4),\n    type: 5,\n)",
    );
    round_trip(&Locals::r#enum, "enum");
}

/// A renamed variant field is written under the key it is read by.
#[derive(SerRon, DeRon, Debug, PartialEq)]
enum Renamed {
    V {
        #[twk(rename = "ex")]
        x: u8,
        #[twk(rename = "why")]
        y: Option<u8>,
    },
}

#[test]
fn renamed_variant_fields_round_trip() {
    round_trip(
        &Renamed::V { x: 1, y: Some(2) },
        "V(\n    ex: 1,\n    why: Some(2),\n)",
    );
    assert_eq!(read_err::<Renamed>("V(x: 1)"), "unknown field `x`");
}

#[derive(SerRon, DeRon, Debug, PartialEq)]
enum Never {}

/// Tuple variants written with a trailing comma, and without elements.
#[derive(SerRon, DeRon, Debug, PartialEq)]
enum Commas {
    A(u8),
    B(u8, String),
    C(),
}

#[test]
fn empty_enums_and_odd_tuple_variants() {
    assert_eq!(
        read_err::<Never>("A"),
        "unknown variant `A`, there are no variants"
    );
    assert!(Never::deserialize_ron("()").is_err());
    round_trip(&Commas::A(1), "A(1)");
    round_trip(&Commas::B(1, "b".into()), "B(1, \"b\")");
    round_trip(&Commas::C(), "C()");
    assert!(Commas::deserialize_ron("A(1, 2)").is_err());
}

/// A derive inside a function body, next to user items named like the
/// runtime's.
#[test]
fn local_declarations() {
    #[allow(dead_code)]
    struct DeRonState;
    #[derive(SerRon, DeRon, Debug, PartialEq)]
    struct Local {
        a: Option<Vec<u8>>,
    }
    round_trip(&Local { a: Some(vec![]) }, "(\n    a: [],\n)");
    round_trip(&Local { a: None }, "()");
}

/// An option of an option spells out its outer `Some`, so that every value
/// reads back; a plain option keeps its bare form.
#[derive(SerRon, DeRon, Debug, PartialEq)]
struct Nested {
    plain: Option<u8>,
    two: Option<Option<u8>>,
    three: Option<Option<Option<u8>>>,
}

#[test]
fn nested_options_read_back() {
    let cases = [
        (None, None),
        (Some(None), Some(None)),
        (Some(Some(1)), Some(Some(None))),
        (Some(Some(2)), Some(Some(Some(3)))),
    ];
    for (two, three) in cases {
        let v = Nested {
            plain: Some(7),
            two,
            three,
        };
        assert_eq!(
            read::<Nested>(&v.serialize_ron()),
            v,
            "{}",
            v.serialize_ron()
        );
    }
    let v = Nested {
        plain: Some(7),
        two: Some(None),
        three: None,
    };
    assert!(
        v.serialize_ron().contains("plain: 7"),
        "{}",
        v.serialize_ron()
    );
    assert!(
        v.serialize_ron().contains("two: Some(None)"),
        "{}",
        v.serialize_ron()
    );
}

type Maybe<T> = Option<T>;

#[derive(SerRon, DeRon, Debug, PartialEq)]
struct Aliased {
    a: Maybe<u8>,
    b: u8,
}

#[test]
fn a_missing_option_reads_as_none_under_any_name() {
    assert_eq!(read::<Aliased>("(b: 1)"), Aliased { a: None, b: 1 });
    let v = Aliased { a: Some(3), b: 1 };
    assert_eq!(read::<Aliased>(&v.serialize_ron()), v);
    assert!(read_err::<Aliased>("(a: 2)").contains("missing field `b`"));
}
