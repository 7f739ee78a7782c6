//! The JSON derives end to end: the exact text each declaration shape writes,
//! what the readers accept and reject, and round trips through both.
#![deny(warnings, clippy::all)]

use std::collections::BTreeMap;
use std::fmt::Debug;

use tarnwick::{DeJson, SerJson};

mod common;

/// Writes `value`, checks the text, and reads it back to the same value.
fn round_trip<T: SerJson + DeJson + PartialEq + Debug>(value: &T, json: &str) {
    common::round_trip_text(value, "JSON", json, T::serialize_json, T::deserialize_json);
}

fn read<T: DeJson>(json: &str) -> T {
    common::read_ok(json, T::deserialize_json)
}

fn read_err<T: DeJson + Debug>(json: &str) -> String {
    common::read_error(json, T::deserialize_json).to_string()
}

// ---- the shapes the writers produce ----

#[derive(SerJson, DeJson, Debug, PartialEq)]
struct Point {
    x: i32,
    y: i32,
}

#[derive(SerJson, DeJson, Debug, PartialEq)]
struct Person {
    #[twk(rename = "n")]
    name: String,
    age: Option<u32>,
    nick: Option<String>,
    tags: Vec<String>,
    #[twk(skip)]
    cache: Vec<u8>,
}

#[derive(SerJson, DeJson, Debug, PartialEq)]
#[twk(transparent)]
struct Meters(f64);

#[derive(SerJson, DeJson, Debug, PartialEq)]
struct Pair(u8, String);

#[derive(SerJson, DeJson, Debug, PartialEq)]
struct Single(u8);

#[derive(SerJson, DeJson, Debug, PartialEq)]
struct Unit;

#[derive(SerJson, DeJson, Debug, PartialEq)]
struct EmptyTuple();

#[derive(SerJson, DeJson, Debug, PartialEq)]
struct EmptyNamed {}

#[derive(SerJson, DeJson, Debug, PartialEq)]
enum Shape {
    Empty,
    #[twk(rename = "dot")]
    Point,
    Circle(f64),
    #[twk(rename = "line")]
    Line(i32, i32),
    Nothing(),
    Rect {
        w: u32,
        h: Option<u32>,
    },
    #[twk(rename = "poly")]
    Polygon {
        sides: u8,
    },
    Blank {},
}

#[test]
fn struct_forms() {
    round_trip(&Point { x: 1, y: -2 }, r#"{"x":1,"y":-2}"#);
    let person = Person {
        name: "Ann \"A\"".into(),
        age: Some(30),
        nick: None,
        tags: vec!["a".into(), "b".into()],
        cache: vec![],
    };
    round_trip(&person, r#"{"n":"Ann \"A\"","age":30,"tags":["a","b"]}"#);
    // Absent options leave no member and no stray separator, wherever they stand.
    let quiet = Person {
        age: None,
        tags: vec![],
        ..person
    };
    round_trip(&quiet, r#"{"n":"Ann \"A\"","tags":[]}"#);
    round_trip(&Meters(1.5), "1.5");
    round_trip(&Pair(7, "x".into()), r#"[7, "x"]"#);
    round_trip(&Single(7), "[7]");
    round_trip(&Unit, "{}");
    round_trip(&EmptyTuple(), "{}");
    round_trip(&EmptyNamed {}, "{}");
    // A struct without fields still skips whatever members it is given.
    assert_eq!(
        read::<EmptyNamed>(r#"{"a":1,"b":{"c":[2]}}"#),
        EmptyNamed {}
    );
    assert!(EmptyNamed::deserialize_json(r#"{"a":}"#).is_err());
}

#[test]
fn enum_forms() {
    let cases: &[(Shape, &str)] = &[
        (Shape::Empty, r#""Empty""#),
        (Shape::Point, r#""dot""#),
        (Shape::Circle(2.5), r#"{"Circle":[2.5]}"#),
        (Shape::Line(1, -1), r#"{"line":[1,-1]}"#),
        (Shape::Nothing(), r#"{"Nothing":[]}"#),
        (
            Shape::Rect { w: 3, h: Some(4) },
            r#"{"Rect":{"w":3,"h":4}}"#,
        ),
        // A last option holding nothing leaves no trailing separator.
        (Shape::Rect { w: 3, h: None }, r#"{"Rect":{"w":3}}"#),
        (Shape::Polygon { sides: 5 }, r#"{"poly":{"sides":5}}"#),
        (Shape::Blank {}, r#"{"Blank":{}}"#),
    ];
    for (value, json) in cases {
        round_trip(value, json);
    }
    let many = vec![
        Shape::Empty,
        Shape::Circle(1.0),
        Shape::Rect { w: 1, h: None },
    ];
    round_trip(&many, r#"["Empty",{"Circle":[1.0]},{"Rect":{"w":1}}]"#);
    // Renamed variants answer to their new name only.
    assert!(read_err::<Shape>(r#""Point""#).contains("Point"));
    assert!(Shape::deserialize_json(r#"{"Polygon":{"sides":5}}"#).is_err());
}

#[test]
fn enum_reader_rejects_wrong_kinds() {
    // A unit variant given as an object, or a payload variant as a string.
    assert!(Shape::deserialize_json(r#"{"Empty":[]}"#).is_err());
    assert!(Shape::deserialize_json(r#""Circle""#).is_err());
    assert!(Shape::deserialize_json("5").is_err());
    assert!(Shape::deserialize_json(r#"{"Circle":[1.0],"Line":[1,2]}"#).is_err());
    assert!(Shape::deserialize_json(r#"{"Circle":[1.0}"#).is_err());

    #[derive(SerJson, DeJson, Debug, PartialEq)]
    enum OnlyUnits {
        A,
    }
    #[derive(SerJson, DeJson, Debug, PartialEq)]
    enum OnlyPayloads {
        B(u8),
    }
    round_trip(&OnlyUnits::A, r#""A""#);
    round_trip(&OnlyPayloads::B(1), r#"{"B":[1]}"#);
    assert!(OnlyUnits::deserialize_json(r#"{"A":[]}"#).is_err());
    assert!(OnlyPayloads::deserialize_json(r#""B""#).is_err());
}

// ---- reading named fields ----

fn make_seven() -> u32 {
    7
}

fn never_called() -> Defaults {
    panic!("the container's default_with function is not called")
}

#[derive(SerJson, DeJson, Debug, PartialEq)]
struct Defaults {
    plain_opt: Option<u8>,
    #[twk(default)]
    bare_opt: Option<u8>,
    #[twk(default = 5)]
    valued_opt: Option<u8>,
    #[twk(default = "hi")]
    opt_string: Option<String>,
    #[twk(default = "hey")]
    string: String,
    #[twk(default)]
    bare: u32,
    #[twk(default = 42)]
    valued: u32,
    #[twk(default = "vec![1, 2]")]
    expr: Vec<u8>,
    #[twk(default_with = "make_seven")]
    with: u32,
    #[twk(default = 1, default_with = "make_seven")]
    both: u32,
}

#[derive(SerJson, DeJson, Debug, PartialEq, Default)]
#[twk(default_with = "never_called")]
struct ContainerDefault {
    a: u32,
    b: String,
    #[twk(default = 9)]
    c: u32,
}

#[derive(SerJson, DeJson, Debug, PartialEq)]
#[twk(default)]
struct ContainerBareDefault {
    a: Vec<u8>,
    b: Option<u8>,
}

#[test]
fn missing_fields_take_their_defaults() {
    assert_eq!(
        read::<Defaults>("{}"),
        Defaults {
            plain_opt: None,
            bare_opt: None,
            valued_opt: Some(5),
            opt_string: Some("hi".into()),
            string: "hey".into(),
            bare: 0,
            valued: 42,
            expr: vec![1, 2],
            with: 7,
            both: 1,
        }
    );
    let given = r#"{"plain_opt":1,"bare_opt":2,"valued_opt":3,"opt_string":"o","string":"s","bare":4,"valued":5,"expr":[6],"with":8,"both":9}"#;
    let full = read::<Defaults>(given);
    assert_eq!(full.serialize_json(), given);
    assert_eq!(
        read::<ContainerDefault>(r#"{"b":"x"}"#),
        ContainerDefault {
            a: 0,
            b: "x".into(),
            c: 9
        }
    );
    assert_eq!(
        read::<ContainerBareDefault>("{}"),
        ContainerBareDefault { a: vec![], b: None }
    );
    let _ = never_called;
}

#[test]
fn required_fields_are_reported_by_declared_name() {
    let e = read_err::<Person>(r#"{"age":1,"tags":[]}"#);
    assert!(e.contains("name"), "{e}");
    // The declared name is no key once renamed: it is skipped as unknown.
    let e = read_err::<Person>(r#"{"name":"x","tags":[]}"#);
    assert!(e.contains("name"), "{e}");
    // The first missing field in declaration order is the one named.
    let e = read_err::<Point>("{}");
    assert!(e.contains('x') && !e.contains('y'), "{e}");
}

#[test]
fn members_in_any_order_repeated_and_unknown() {
    assert_eq!(read::<Point>(r#"{"y":2,"x":1}"#), Point { x: 1, y: 2 });
    // A member given twice is an error at its second key, as serde_json's
    // derived readers make it.
    assert_eq!(
        read_err::<Point>(r#"{"x":1,"y":2,"x":3}"#),
        "duplicate field `x` at line 1 column 14"
    );
    assert_eq!(
        read::<Point>(
            r#" { "z" : {"deep":[1,{"a":null},"]}"]}, "x":1, "w":[true,false,-1.5e3], "y":2, "v":"}" } "#
        ),
        Point { x: 1, y: 2 }
    );
    // The skipped field's name is an unknown key like any other.
    let p = read::<Person>(r#"{"cache":[1,2],"n":"a","tags":[]}"#);
    assert_eq!(p.cache, Vec::<u8>::new());
    // Struct-like variants read their members the same way.
    assert_eq!(
        read::<Shape>(r#"{"Rect":{"q":[],"h":2,"w":1}}"#),
        Shape::Rect { w: 1, h: Some(2) }
    );
    // Malformed objects are errors, not silently accepted.
    for bad in [
        r#"{"x":1,"y":2,}"#,
        r#"{"x":1 "y":2}"#,
        r#"{"x" 1,"y":2}"#,
        r#"{"x":1,"y":2"#,
    ] {
        assert!(Point::deserialize_json(bad).is_err(), "{bad}");
    }
}

// ---- skip ----

fn skip_fill() -> String {
    "filled".into()
}

#[derive(SerJson, DeJson, Debug, PartialEq)]
struct Skips {
    kept: u8,
    #[twk(skip)]
    count: u32,
    #[twk(skip)]
    list: Vec<String>,
    #[twk(skip)]
    maybe: Option<u8>,
    #[twk(skip, default = 3)]
    three: u8,
    #[twk(skip, default_with = "skip_fill")]
    filled: String,
}

#[test]
fn skipped_fields_are_neither_written_nor_read() {
    let v = Skips {
        kept: 1,
        count: 9,
        list: vec!["x".into()],
        maybe: Some(2),
        three: 0,
        filled: String::new(),
    };
    assert_eq!(v.serialize_json(), r#"{"kept":1}"#);
    let back = read::<Skips>(r#"{"count":5,"kept":1,"maybe":7,"three":1}"#);
    assert_eq!(
        back,
        Skips {
            kept: 1,
            count: 0,
            list: vec![],
            maybe: None,
            three: 3,
            filled: "filled".into()
        }
    );
}

// ---- proxies ----

#[derive(Debug, Clone, Copy, PartialEq)]
struct Rgb(u8, u8, u8);

impl From<&Rgb> for String {
    fn from(c: &Rgb) -> String {
        format!("#{:02x}{:02x}{:02x}", c.0, c.1, c.2)
    }
}

impl From<&String> for Rgb {
    fn from(s: &String) -> Rgb {
        let byte =
            |at: usize| u8::from_str_radix(s.get(at..at + 2).unwrap_or("00"), 16).unwrap_or(0);
        Rgb(byte(1), byte(3), byte(5))
    }
}

#[derive(SerJson, DeJson, Debug, PartialEq)]
struct Palette {
    #[twk(proxy = "String")]
    main: Rgb,
    #[twk(proxy = "String")]
    accent: Option<Rgb>,
    #[twk(proxy = "String", rename = "bg")]
    background: Option<Rgb>,
}

#[derive(SerJson, DeJson, Debug, PartialEq, Clone, Copy)]
#[twk(proxy = "u8")]
enum Level {
    Low,
    High,
}

impl From<&Level> for u8 {
    fn from(l: &Level) -> u8 {
        *l as u8
    }
}

impl From<&u8> for Level {
    fn from(b: &u8) -> Level {
        if *b == 0 {
            Level::Low
        } else {
            Level::High
        }
    }
}

#[derive(SerJson, DeJson, Debug, PartialEq, Clone, Copy)]
#[twk(proxy = "Point")]
struct Polar {
    x10: i32,
}

impl From<&Polar> for Point {
    fn from(p: &Polar) -> Point {
        Point {
            x: p.x10 / 10,
            y: 0,
        }
    }
}

impl From<&Point> for Polar {
    fn from(p: &Point) -> Polar {
        Polar { x10: p.x * 10 }
    }
}

#[derive(SerJson, DeJson, Debug, PartialEq)]
struct Sensor {
    levels: Vec<Level>,
    last: Level,
    at: Polar,
    tail: u8,
}

#[derive(SerJson, DeJson, Debug, PartialEq)]
enum Paint {
    Solid {
        #[twk(proxy = "String")]
        color: Rgb,
        #[twk(proxy = "String")]
        edge: Option<Rgb>,
    },
}

#[test]
fn field_proxies() {
    let red = Rgb(255, 0, 0);
    let blue = Rgb(0, 0, 255);
    round_trip(
        &Palette {
            main: red,
            accent: Some(blue),
            background: None,
        },
        r##"{"main":"#ff0000","accent":"#0000ff"}"##,
    );
    round_trip(
        &Palette {
            main: red,
            accent: None,
            background: Some(blue),
        },
        r##"{"main":"#ff0000","bg":"#0000ff"}"##,
    );
    round_trip(
        &Paint::Solid {
            color: red,
            edge: Some(blue),
        },
        r##"{"Solid":{"color":"#ff0000","edge":"#0000ff"}}"##,
    );
    round_trip(
        &Paint::Solid {
            color: blue,
            edge: None,
        },
        r##"{"Solid":{"color":"#0000ff"}}"##,
    );
}

#[test]
fn container_proxies_read_in_place() {
    round_trip(&Level::High, "1");
    round_trip(&Polar { x10: 30 }, r#"{"x":3,"y":0}"#);
    // A proxied value anywhere but at the start of the input.
    round_trip(
        &Sensor {
            levels: vec![Level::Low, Level::High, Level::Low],
            last: Level::High,
            at: Polar { x10: 20 },
            tail: 9,
        },
        r#"{"levels":[0,1,0],"last":1,"at":{"x":2,"y":0},"tail":9}"#,
    );
    assert_eq!(
        read::<Vec<Level>>(" [ 1 , 0 ] "),
        vec![Level::High, Level::Low]
    );
}

// ---- keys and option types ----

#[derive(SerJson, DeJson, Debug, PartialEq)]
struct Keys {
    #[twk(rename = "say \"hi\"\tnow é")]
    quoted: u8,
    /// An `Option` under its full path is an optional member like a bare one.
    spelled_out: std::option::Option<u8>,
}

#[test]
fn escaped_keys_and_spelled_out_options() {
    round_trip(
        &Keys {
            quoted: 1,
            spelled_out: None,
        },
        r#"{"say \"hi\"\tnow é":1}"#,
    );
    round_trip(
        &Keys {
            quoted: 2,
            spelled_out: Some(3),
        },
        r#"{"say \"hi\"\tnow é":2,"spelled_out":3}"#,
    );
    assert_eq!(
        read::<Keys>(r#"{"say \"hi\"\tnow é":1}"#),
        Keys {
            quoted: 1,
            spelled_out: None
        }
    );
}

// ---- names the templates must not trip over ----

#[derive(SerJson, DeJson, Debug, PartialEq)]
struct Raw {
    r#type: u8,
    r#match: Option<String>,
}

#[derive(SerJson, DeJson, Debug, PartialEq)]
#[allow(non_camel_case_types)]
enum RawEnum {
    r#enum,
    r#loop { r#in: u8 },
}

/// Fields named like the generated code's own parameters and locals.
#[derive(SerJson, DeJson, Debug, PartialEq)]
enum Locals {
    Struct {
        s: u8,
        d: u8,
        i: u8,
        t: Option<u8>,
        r: u8,
        f0: u8,
        proxy: u8,
        first_field_was_serialized: bool,
    },
}

#[derive(SerJson, DeJson, Debug, PartialEq)]
struct LocalsStruct {
    s: u8,
    d: u8,
    i: u8,
    t: Option<u8>,
    r: u8,
    proxy: u8,
    first_field_was_serialized: bool,
}

#[test]
fn raw_identifiers_and_local_names() {
    round_trip(
        &Raw {
            r#type: 1,
            r#match: Some("m".into()),
        },
        r#"{"type":1,"match":"m"}"#,
    );
    let e = read_err::<Raw>("{}");
    assert!(e.contains("type") && !e.contains("r#"), "{e}");
    round_trip(&RawEnum::r#enum, r#""enum""#);
    round_trip(&RawEnum::r#loop { r#in: 2 }, r#"{"loop":{"in":2}}"#);
    round_trip(
        &Locals::Struct {
            s: 1,
            d: 2,
            i: 3,
            t: Some(4),
            r: 5,
            f0: 6,
            proxy: 7,
            first_field_was_serialized: true,
        },
        r#"{"Struct":{"s":1,"d":2,"i":3,"t":4,"r":5,"f0":6,"proxy":7,"first_field_was_serialized":true}}"#,
    );
    round_trip(
        &LocalsStruct {
            s: 1,
            d: 2,
            i: 3,
            t: None,
            r: 5,
            proxy: 7,
            first_field_was_serialized: false,
        },
        r#"{"s":1,"d":2,"i":3,"r":5,"proxy":7,"first_field_was_serialized":false}"#,
    );
}

// ---- variant fields honour rename and skip ----

#[derive(SerJson, DeJson, Debug, PartialEq)]
enum Event {
    Moved {
        #[twk(rename = "dx")]
        delta_x: i32,
        #[twk(skip)]
        scratch: Vec<u8>,
        #[twk(default = 1)]
        speed: u8,
    },
}

#[test]
fn variant_fields_round_trip() {
    let e = Event::Moved {
        delta_x: -3,
        scratch: vec![1],
        speed: 2,
    };
    assert_eq!(e.serialize_json(), r#"{"Moved":{"dx":-3,"speed":2}}"#);
    assert_eq!(
        read::<Event>(r#"{"Moved":{"dx":-3,"speed":2}}"#),
        Event::Moved {
            delta_x: -3,
            scratch: vec![],
            speed: 2
        }
    );
    assert_eq!(
        read::<Event>(r#"{"Moved":{"dx":4}}"#),
        Event::Moved {
            delta_x: 4,
            scratch: vec![],
            speed: 1
        }
    );
    assert!(read_err::<Event>(r#"{"Moved":{"delta_x":4}}"#).contains("delta_x"));
}

// ---- generics and empty enums ----

#[derive(SerJson, DeJson, Debug, PartialEq)]
struct Tagged<'a, T, const N: usize>
where
    T: Clone,
{
    items: [T; N],
    label: Option<T>,
    #[twk(skip)]
    note: Option<&'a str>,
}

#[derive(SerJson, DeJson, Debug, PartialEq)]
struct Wrapper<T>(T, u8);

#[derive(SerJson, DeJson, Debug, PartialEq)]
enum Either<L, R>
where
    L: Debug,
    Vec<R>: Debug,
{
    Left(L),
    Right { value: R },
    Neither,
}

#[derive(SerJson, DeJson, Debug, PartialEq)]
enum Never {}

/// A trailing comma in a tuple variant adds no element.
#[rustfmt::skip]
#[derive(SerJson, DeJson, Debug, PartialEq)]
enum Trailing {
    One(u8,),
    Two(u8, String,),
}

#[test]
fn generic_containers() {
    round_trip(
        &Tagged::<u8, 2> {
            items: [1, 2],
            label: Some(3),
            note: None,
        },
        r#"{"items":[1,2],"label":3}"#,
    );
    round_trip(&Wrapper(String::from("w"), 1), r#"["w", 1]"#);
    let cases: Vec<(Either<u8, String>, &str)> = vec![
        (Either::Left(1), r#"{"Left":[1]}"#),
        (
            Either::Right { value: "r".into() },
            r#"{"Right":{"value":"r"}}"#,
        ),
        (Either::Neither, r#""Neither""#),
    ];
    for (value, json) in &cases {
        round_trip(value, json);
    }
    round_trip(&Trailing::One(1), r#"{"One":[1]}"#);
    round_trip(&Trailing::Two(1, "b".into()), r#"{"Two":[1,"b"]}"#);
    assert!(Never::deserialize_json(r#""A""#).is_err());
    assert!(Never::deserialize_json("{}").is_err());
}

#[test]
fn nested_types() {
    #[derive(SerJson, DeJson, Debug, PartialEq)]
    struct Doc {
        people: Vec<Person>,
        shapes: BTreeMap<String, Shape>,
        origin: Option<Point>,
        pair: (Single, Unit),
    }
    let mut shapes = BTreeMap::new();
    shapes.insert("a".to_string(), Shape::Line(0, 1));
    shapes.insert("b".to_string(), Shape::Empty);
    let doc = Doc {
        people: vec![Person {
            name: "z".into(),
            age: None,
            nick: Some("q".into()),
            tags: vec![],
            cache: vec![],
        }],
        shapes,
        origin: Some(Point { x: 0, y: 0 }),
        pair: (Single(1), Unit),
    };
    round_trip(
        &doc,
        r#"{"people":[{"n":"z","nick":"q","tags":[]}],"shapes":{"a":{"line":[0,1]},"b":"Empty"},"origin":{"x":0,"y":0},"pair":[[1],{}]}"#,
    );
}

// ---- what the library writes always reads back ----

#[derive(Debug, PartialEq, Clone)]
struct Money(u32);

#[derive(SerJson, DeJson)]
struct Cents(u32);

impl From<&Money> for Cents {
    fn from(m: &Money) -> Self {
        Cents(m.0 * 100)
    }
}

impl From<&Cents> for Money {
    fn from(c: &Cents) -> Self {
        Money(c.0 / 100)
    }
}

/// A proxied option with a default of its own is written even when None,
/// as `null`, which must read back as None, not fail or take the default.
#[derive(SerJson, DeJson, Debug, PartialEq)]
struct Bill {
    #[twk(proxy = "Cents", default = "Money(5)")]
    tip: Option<Money>,
    #[twk(proxy = "Cents")]
    extra: Option<Money>,
}

#[derive(SerJson, DeJson, Debug, PartialEq)]
enum Payment {
    Card {
        #[twk(proxy = "Cents", default = "Money(5)")]
        tip: Option<Money>,
    },
}

#[test]
fn proxied_options_read_back() {
    let cases = [
        (
            Bill {
                tip: None,
                extra: None,
            },
            r#"{"tip":null}"#,
        ),
        (
            Bill {
                tip: Some(Money(2)),
                extra: Some(Money(1)),
            },
            r#"{"tip":[200],"extra":[100]}"#,
        ),
    ];
    for (bill, json) in cases {
        round_trip(&bill, json);
    }
    assert_eq!(read::<Bill>("{}").tip, Some(Money(5)));
    round_trip(&Payment::Card { tip: None }, r#"{"Card":{"tip":null}}"#);
    round_trip(
        &Payment::Card {
            tip: Some(Money(3)),
        },
        r#"{"Card":{"tip":[300]}}"#,
    );
}

#[derive(SerJson, DeJson, Debug, PartialEq)]
enum Variants {
    A,
    B(u8),
    C { x: u8 },
}

/// A variant whose payload has the wrong shape names what was expected
/// there, not the payload as a variant.
#[test]
fn variant_payload_errors_say_what_was_expected() {
    assert_eq!(
        read_err::<Variants>(r#"{"B":"x"}"#),
        "invalid type: string \"x\", expected a sequence at line 1 column 6"
    );
    assert_eq!(
        read_err::<Variants>(r#"{"C":[1]}"#),
        "invalid type: sequence, expected a map at line 1 column 6"
    );
    assert_eq!(read::<Variants>(r#"{"B":[4]}"#), Variants::B(4));
}

type Maybe<T> = Option<T>;

/// An option under an alias cannot be seen by the derive, but its type
/// answers for a missing member: None, as for a bare `Option`.
#[derive(SerJson, DeJson, Debug, PartialEq)]
struct Aliased {
    a: Maybe<u8>,
    b: u8,
}

#[test]
fn a_missing_option_reads_as_none_under_any_name() {
    assert_eq!(read::<Aliased>(r#"{"b":1}"#), Aliased { a: None, b: 1 });
    round_trip(&Aliased { a: None, b: 1 }, r#"{"a":null,"b":1}"#);
    assert_eq!(
        read_err::<Aliased>(r#"{"a":2}"#),
        "missing field `b` at line 1 column 7"
    );
}

/// A value written as a raw string means its text, as a plain string would.
#[derive(SerJson, DeJson, Debug, PartialEq)]
struct RawValues {
    #[twk(rename = r#"a"b"#)]
    quoted: u8,
    #[twk(rename = r"back\slash", default = r#"7"#)]
    slash: u8,
}

#[test]
fn raw_string_values_read_as_their_text() {
    round_trip(
        &RawValues {
            quoted: 1,
            slash: 2,
        },
        r#"{"a\"b":1,"back\\slash":2}"#,
    );
    assert_eq!(read::<RawValues>(r#"{"a\"b":1}"#).slash, 7);
}
