//! One set of user types that derives all six traits at once, written the
//! way a user's crate would: generics with bounds and where clauses, borrowed
//! text, const-generic arrays, raw names, field names that generated code
//! might use for its own locals, nested enums, proxies, and other derives'
//! attributes everywhere. Every value goes through JSON, RON and binary.
#![deny(warnings, clippy::all)]

use std::borrow::Cow;
use std::collections::BTreeMap;
use std::fmt::Debug;

use tarnwick::{DeBin, DeJson, DeRon, SerBin, SerJson, SerRon};

mod common;

/// Writes `value` in every format and reads it back unchanged.
fn round_trip<T>(value: &T)
where
    T: SerBin + DeBin + SerJson + DeJson + SerRon + DeRon + PartialEq + Debug,
{
    let json = value.serialize_json();
    common::reads_back(value, "JSON", json.as_str(), T::deserialize_json);
    let pretty = value.serialize_json_pretty();
    common::reads_back(value, "pretty JSON", pretty.as_str(), T::deserialize_json);
    let ron = value.serialize_ron();
    common::reads_back(value, "RON", ron.as_str(), T::deserialize_ron);
    let bin = value.serialize_bin();
    common::reads_back(value, "binary", bin.as_slice(), T::deserialize_bin);
}

// ---- the model ----

/// A unit marker.
#[derive(
    SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, Clone, Copy, PartialEq, Eq, Default,
)]
pub struct Marker;

/// A struct without fields.
#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, Clone, PartialEq, Eq, Default)]
pub struct Blank {}

/// A tuple struct without fields.
#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, Clone, PartialEq, Eq, Default)]
pub struct Nothing();

/// Two values side by side.
#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, Clone, PartialEq)]
pub struct Pair(
    /// The count.
    pub u16,
    /// What was counted.
    pub String,
);

/// A length that JSON writes as a bare number.
#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, Clone, Copy, PartialEq)]
#[twk(transparent)]
#[repr(transparent)]
pub struct Meters(pub f64);

/// No value of it exists; an `Option` of it is always `None`.
#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, Clone, PartialEq)]
pub enum Never {}

/// Unit variants only.
#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, Clone, Copy, PartialEq, Eq)]
#[repr(u8)]
pub enum Level {
    /// Quiet.
    Low,
    #[twk(rename = "mid")]
    Medium,
    High,
}

/// Fields named like the locals and parameters of generated code.
#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, Clone, PartialEq, Default)]
#[allow(clippy::struct_excessive_bools)]
pub struct Locals {
    pub s: u8,
    pub d: u8,
    pub i: u8,
    pub o: u8,
    pub t: Option<u8>,
    pub r: u8,
    pub f0: u8,
    pub f1: Option<String>,
    pub proxy: u8,
    pub first_field_was_serialized: bool,
    pub r#type: String,
    pub r#match: Option<bool>,
    pub __s: u8,
    pub _s: u8,
}

/// The colour of a label, which JSON writes as "#rrggbb" through a field
/// proxy.
#[derive(SerBin, DeBin, SerRon, DeRon, Debug, Clone, Copy, PartialEq, Eq)]
pub struct Rgb {
    pub r: u8,
    pub g: u8,
    pub b: u8,
}

/// The JSON form of an `Rgb`.
#[derive(SerJson, DeJson, SerBin, DeBin, Debug, Clone, PartialEq)]
#[twk(transparent)]
pub struct HexColour(pub String);

impl From<&Rgb> for HexColour {
    fn from(c: &Rgb) -> Self {
        HexColour(format!("#{:02x}{:02x}{:02x}", c.r, c.g, c.b))
    }
}

impl From<&HexColour> for Rgb {
    fn from(h: &HexColour) -> Self {
        let byte = |at: usize| {
            h.0.get(at..at + 2)
                .and_then(|x| u8::from_str_radix(x, 16).ok())
        };
        Rgb {
            r: byte(1).unwrap_or(0),
            g: byte(3).unwrap_or(0),
            b: byte(5).unwrap_or(0),
        }
    }
}

/// A temperature, written in every format as its wire form.
#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, Clone, Copy, PartialEq)]
#[twk(proxy = "CelsiusWire")]
pub struct Celsius {
    pub degrees: f64,
}

/// The wire form of a `Celsius`: tenths of a degree.
#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, Clone, PartialEq)]
pub struct CelsiusWire(pub i32);

impl From<&Celsius> for CelsiusWire {
    fn from(c: &Celsius) -> Self {
        CelsiusWire((c.degrees * 10.0).round() as i32)
    }
}

impl From<&CelsiusWire> for Celsius {
    fn from(w: &CelsiusWire) -> Self {
        Celsius {
            degrees: f64::from(w.0) / 10.0,
        }
    }
}

/// What happened, in every variant shape, nested.
#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, Clone, PartialEq)]
#[allow(clippy::large_enum_variant)]
pub enum Event<T>
where
    T: Clone,
{
    /// Nothing yet.
    Start,
    /// A value and its level.
    Data(T, Level),
    Moved {
        /// Fields named like generated locals, in a variant.
        s: i32,
        d: i32,
        i: Option<i32>,
        r#type: Option<String>,
        #[twk(proxy = "HexColour")]
        colour: Rgb,
    },
    /// An event inside an event.
    Wrapped(Box<Event<T>>),
    Batch(Vec<Event<T>>, (u8, String)),
    #[twk(rename = "loop")]
    #[allow(non_camel_case_types)]
    r#loop,
    Empty {},
    Unit(),
}

/// A set of readings with generics, a lifetime and a const parameter.
#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, Clone, PartialEq)]
#[allow(dead_code)]
pub struct Reading<'a, T: Clone + Debug, const N: usize>
where
    Vec<T>: Clone,
    T: PartialEq,
{
    /// The sensor's label, borrowed where it can be.
    pub label: Cow<'a, str>,
    #[doc = "The samples."]
    pub samples: [T; N],
    #[twk(rename = "at")]
    pub timestamp: Option<u64>,
    pub events: Vec<Event<T>>,
    pub by_name: BTreeMap<String, Level>,
    pub temperature: Celsius,
    pub length: Meters,
    #[cfg(any())]
    pub stripped_before_the_derive: u8,
    pub nothing: Option<Never>,
    pub markers: (Marker, Blank, Nothing),
    pub pair: Pair,
    pub locals: Locals,
    /// JSON writes the colours as "#rrggbb".
    #[twk(proxy = "HexColour")]
    pub tint: Rgb,
    #[deprecated(note = "kept for old readers")]
    #[cfg_attr(all(), twk(rename = "legacy_id"))]
    pub old_id: u32,
}

/// Settings where a missing field takes its default.
#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, Clone, PartialEq)]
pub struct Settings {
    #[twk(default = "8080")]
    pub port: u16,
    #[twk(default = "localhost")]
    pub host: String,
    #[twk(default_with = "default_retries")]
    pub retries: Vec<u32>,
    #[twk(default)]
    pub verbose: bool,
    pub proxy_url: Option<String>,
    #[twk(default = "none")]
    pub mirror: Option<String>,
    /// A collection of strings takes its default as an expression.
    #[twk(default = "vec![String::from(\"en\")]")]
    pub languages: Vec<String>,
    #[twk(default = "BTreeMap::from([(String::from(\"max\"), 3)])")]
    pub limits: BTreeMap<String, u32>,
}

fn default_retries() -> Vec<u32> {
    vec![1, 2, 4]
}

/// A record that keeps a cache out of JSON.
#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, Clone, PartialEq)]
pub struct Cached {
    pub key: String,
    #[twk(skip)]
    pub cache: Vec<u8>,
}

/// Borrowed text can be written; reading it gives the owned form below.
#[derive(SerBin, SerJson, SerRon, Debug)]
pub struct Borrowed<'a, 'b: 'a> {
    pub name: &'a str,
    pub r#type: &'b str,
    pub rest: Option<&'a [u8]>,
}

#[derive(DeBin, DeJson, DeRon, Debug, PartialEq)]
pub struct Owned {
    pub name: String,
    pub r#type: String,
    pub rest: Option<Vec<u8>>,
}

fn locals() -> Locals {
    Locals {
        s: 1,
        d: 2,
        i: 3,
        o: 4,
        t: Some(5),
        r: 6,
        f0: 7,
        f1: None,
        proxy: 8,
        first_field_was_serialized: true,
        r#type: "kind".into(),
        r#match: Some(false),
        __s: 9,
        _s: 10,
    }
}

fn events() -> Vec<Event<u32>> {
    vec![
        Event::Start,
        Event::Data(7, Level::Medium),
        Event::Moved {
            s: -1,
            d: 2,
            i: None,
            r#type: Some("walk".into()),
            colour: Rgb {
                r: 255,
                g: 128,
                b: 0,
            },
        },
        Event::Wrapped(Box::new(Event::Wrapped(Box::new(Event::r#loop)))),
        Event::Batch(vec![Event::Empty {}, Event::Unit()], (3, "three".into())),
    ]
}

#[allow(deprecated)]
fn reading() -> Reading<'static, u32, 3> {
    Reading {
        label: Cow::Borrowed("north \"gate\"\n"),
        samples: [1, 20, 300],
        timestamp: Some(1_700_000_000),
        events: events(),
        by_name: [
            ("a".to_string(), Level::Low),
            ("b".to_string(), Level::High),
        ]
        .into(),
        temperature: Celsius { degrees: -3.5 },
        length: Meters(12.25),
        nothing: None,
        markers: (Marker, Blank {}, Nothing()),
        pair: Pair(2, "boots".into()),
        locals: locals(),
        tint: Rgb { r: 1, g: 2, b: 3 },
        old_id: 17,
    }
}

// ---- round trips ----

#[test]
#[allow(deprecated)]
fn the_whole_model_round_trips_in_every_format() {
    round_trip(&reading());
    let mut sparse = reading();
    sparse.timestamp = None;
    sparse.events.clear();
    sparse.by_name.clear();
    sparse.label = Cow::Owned(String::new());
    sparse.locals = Locals::default();
    round_trip(&sparse);
    // Another instantiation of the same generic types.
    let strings: Reading<'_, String, 0> = Reading {
        label: Cow::Borrowed("empty"),
        samples: [],
        timestamp: None,
        events: vec![Event::Data("x".into(), Level::High), Event::r#loop],
        by_name: BTreeMap::new(),
        temperature: Celsius { degrees: 0.0 },
        length: Meters(0.5),
        nothing: None,
        markers: (Marker, Blank {}, Nothing()),
        pair: Pair(0, String::new()),
        locals: Locals::default(),
        tint: Rgb { r: 0, g: 0, b: 0 },
        old_id: 0,
    };
    round_trip(&strings);
}

#[test]
fn each_shape_round_trips_on_its_own() {
    round_trip(&Marker);
    round_trip(&Blank {});
    round_trip(&Nothing());
    round_trip(&Pair(u16::MAX, "é\u{1F600}\\".into()));
    round_trip(&Meters(-0.125));
    round_trip(&Level::Low);
    round_trip(&Level::Medium);
    round_trip(&Level::High);
    round_trip(&locals());
    round_trip(&Locals::default());
    round_trip(&Celsius { degrees: 21.5 });
    round_trip(&Settings {
        port: 1,
        host: "h".into(),
        retries: vec![],
        verbose: true,
        proxy_url: Some("http://p".into()),
        mirror: None,
        languages: vec![],
        limits: BTreeMap::new(),
    });
    for event in events() {
        round_trip(&event);
    }
    round_trip(&Event::Data(Pair(1, "p".into()), Level::High));
    round_trip(&None::<Never>);
}

// ---- exact forms, so the formats agree with what users are told ----

#[test]
fn nested_enums_have_their_documented_forms() {
    let json: Vec<String> = events().iter().map(SerJson::serialize_json).collect();
    assert_eq!(
        json,
        [
            r#""Start""#,
            r#"{"Data":[7,"mid"]}"#,
            r##"{"Moved":{"s":-1,"d":2,"type":"walk","colour":"#ff8000"}}"##,
            r#"{"Wrapped":[{"Wrapped":["loop"]}]}"#,
            r#"{"Batch":[[{"Empty":{}},{"Unit":[]}],[3,"three"]]}"#,
        ]
    );
    let ron: Vec<String> = events().iter().map(SerRon::serialize_ron).collect();
    assert_eq!(ron[0], "Start");
    assert_eq!(ron[1], "Data(7, Medium)");
    assert_eq!(ron[3], "Wrapped(Wrapped(loop))");
    // A field proxy is a JSON matter: RON writes the colour as it is.
    assert!(
        ron[2].contains("colour: (") && ron[2].contains("r: 255"),
        "{}",
        ron[2]
    );
    // The binary form tags a variant with its position as a u16.
    assert_eq!(Event::<u32>::Start.serialize_bin(), [0, 0]);
    assert_eq!(Event::<u32>::r#loop.serialize_bin(), [5, 0]);
    assert_eq!(Level::High.serialize_bin(), [2, 0]);
}

#[test]
fn generated_locals_do_not_shadow_fields() {
    let json = locals().serialize_json();
    assert_eq!(
        json,
        r#"{"s":1,"d":2,"i":3,"o":4,"t":5,"r":6,"f0":7,"proxy":8,"first_field_was_serialized":true,"type":"kind","match":false,"__s":9,"_s":10}"#
    );
    assert_eq!(Locals::deserialize_json(&json).unwrap(), locals());
    let ron = locals().serialize_ron();
    assert!(ron.contains("type: \"kind\"") && ron.contains("first_field_was_serialized: true"));
    assert_eq!(Locals::deserialize_ron(&ron).unwrap(), locals());
}

#[test]
fn proxies_and_transparent_shape_the_text() {
    let r = reading();
    let json = r.serialize_json();
    // The proxy is a plain tuple struct; `Meters` is transparent.
    assert!(
        json.contains(r#""temperature":[-35],"length":12.25,"#),
        "{json}"
    );
    assert!(json.contains(r#""markers":[{},{},{}]"#), "{json}");
    assert!(
        json.contains(r##""tint":"#010203","legacy_id":17"##),
        "{json}"
    );
    assert!(json.contains(r#""label":"north \"gate\"\n","samples":[1,20,300],"at":1700000000"#));
    let ron = r.serialize_ron();
    assert!(
        ron.contains("temperature: (-35)") || ron.contains("temperature: -35"),
        "{ron}"
    );
    assert!(ron.contains("length: (12.25)"), "{ron}");
    assert!(ron.contains("at: 1700000000"), "{ron}");
}

#[test]
fn missing_fields_take_their_defaults() {
    let expected = Settings {
        port: 8080,
        host: "localhost".into(),
        retries: vec![1, 2, 4],
        verbose: false,
        proxy_url: None,
        mirror: Some("none".into()),
        languages: vec!["en".into()],
        limits: [("max".to_string(), 3)].into(),
    };
    assert_eq!(Settings::deserialize_json("{}").unwrap(), expected);
    assert_eq!(Settings::deserialize_ron("()").unwrap(), expected);
    assert_eq!(Settings::deserialize_json(r#"{"port":1}"#).unwrap().port, 1);
    assert_eq!(Settings::deserialize_ron("(port: 1)").unwrap().port, 1);
    // An option whose default is a value is written even when `None`, so
    // that it does not come back as the default.
    let none = Settings {
        mirror: None,
        ..expected
    };
    assert!(!none.serialize_json().contains("proxy_url"));
    assert!(
        none.serialize_json().contains(r#""mirror":null"#),
        "{}",
        none.serialize_json()
    );
    assert!(
        none.serialize_ron().contains("mirror: None"),
        "{}",
        none.serialize_ron()
    );
    round_trip(&none);
}

#[test]
fn a_skipped_field_stays_out_of_json_only() {
    let c = Cached {
        key: "k".into(),
        cache: vec![1, 2],
    };
    assert_eq!(c.serialize_json(), r#"{"key":"k"}"#);
    let from_json = Cached::deserialize_json(&c.serialize_json()).unwrap();
    assert_eq!(
        from_json,
        Cached {
            key: "k".into(),
            cache: vec![]
        }
    );
    assert_eq!(Cached::deserialize_ron(&c.serialize_ron()).unwrap(), c);
    assert_eq!(Cached::deserialize_bin(&c.serialize_bin()).unwrap(), c);
}

#[test]
fn borrowed_text_reads_back_as_owned() {
    let data = [1u8, 2];
    let name = String::from("b\u{e9}");
    let b = Borrowed {
        name: &name,
        r#type: "t",
        rest: Some(&data[..]),
    };
    let owned = Owned {
        name: name.clone(),
        r#type: "t".into(),
        rest: Some(vec![1, 2]),
    };
    assert_eq!(Owned::deserialize_json(&b.serialize_json()).unwrap(), owned);
    assert_eq!(Owned::deserialize_ron(&b.serialize_ron()).unwrap(), owned);
    assert_eq!(Owned::deserialize_bin(&b.serialize_bin()).unwrap(), owned);
}

#[test]
fn bad_input_names_the_problem() {
    let e = Settings::deserialize_json(r#"{"port":"x"}"#)
        .unwrap_err()
        .to_string();
    assert!(e.contains("line 1"), "{e}");
    let e = Event::<u32>::deserialize_json(r#""Nope""#)
        .unwrap_err()
        .to_string();
    assert!(e.contains("Nope"), "{e}");
    let e = Event::<u32>::deserialize_ron("Nope")
        .unwrap_err()
        .to_string();
    assert!(e.contains("Nope"), "{e}");
    assert!(Never::deserialize_json(r#""A""#).is_err());
    assert!(Never::deserialize_ron("A").is_err());
    assert!(Never::deserialize_bin(&[0, 0]).is_err());
    let bin = reading().serialize_bin();
    for cut in [0, 1, bin.len() / 2, bin.len() - 1] {
        assert!(
            Reading::<u32, 3>::deserialize_bin(&bin[..cut]).is_err(),
            "cut at {cut}"
        );
    }
}

// ---- more generic forms ----

/// A word that borrows when it can, in an enum with a lifetime.
#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, Clone, PartialEq)]
pub enum Token<'a> {
    Word(Cow<'a, str>),
    Pair {
        key: Cow<'a, str>,
        value: Option<Cow<'a, str>>,
    },
    End,
}

/// A generic tuple struct. (A where clause after its fields is not
/// accepted by the derives: the bounds go inline.)
#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, Clone, PartialEq)]
pub struct Wrapper<T: Clone + 'static>(pub T, pub core::marker::PhantomData<T>);

/// Parameters with defaults, paths in bounds and lifetime predicates.
#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, Clone, PartialEq)]
pub struct Defaults<'a, T: core::fmt::Debug + Clone = u8, const N: usize = 2>
where
    T: 'a,
    Self: Sized,
{
    pub grid: [[T; N]; 2],
    pub name: Cow<'a, str>,
    pub one: (T,),
}

#[test]
fn more_generic_forms_round_trip() {
    round_trip(&Token::Word(Cow::Borrowed("w")));
    round_trip(&Token::Pair {
        key: "k".into(),
        value: Some("v".into()),
    });
    round_trip(&Token::Pair {
        key: "k".into(),
        value: None,
    });
    round_trip(&Token::End);
    round_trip(&Wrapper(vec![Some(1u8), None], core::marker::PhantomData));
    let d: Defaults<'_> = Defaults {
        grid: [[1, 2], [3, 4]],
        name: "g".into(),
        one: (9,),
    };
    round_trip(&d);
    let d: Defaults<'_, String, 1> = Defaults {
        grid: [["a".into()], ["b".into()]],
        name: Cow::Owned("o".into()),
        one: ("x".into(),),
    };
    round_trip(&d);
}

/// Documented tuple-variant elements keep their fields.
#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, PartialEq)]
enum Documented {
    Pair(
        /// The left half.
        u8,
        #[allow(unused)] String,
    ),
}

#[test]
fn attributes_on_tuple_variant_elements_are_passed_over() {
    let v = Documented::Pair(7, "x".into());
    assert_eq!(v.serialize_json(), r#"{"Pair":[7,"x"]}"#);
    round_trip(&v);
}

/// A generic container written through a proxy keeps its generics in every
/// impl: the proxy converts from and to any `Tagged<T>`.
#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, PartialEq)]
#[twk(proxy = "TaggedWire")]
struct Tagged<T: Default + PartialEq> {
    id: u32,
    marker: T,
}

#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon)]
struct TaggedWire(u32);

impl<T: Default + PartialEq> From<&Tagged<T>> for TaggedWire {
    fn from(t: &Tagged<T>) -> Self {
        TaggedWire(t.id)
    }
}

impl<T: Default + PartialEq> From<&TaggedWire> for Tagged<T> {
    fn from(w: &TaggedWire) -> Self {
        Tagged {
            id: w.0,
            marker: T::default(),
        }
    }
}

#[test]
fn container_proxy_on_a_generic_type() {
    let t: Tagged<u8> = Tagged { id: 7, marker: 0 };
    assert_eq!(t.serialize_json(), "[7]");
    assert_eq!(t.serialize_ron(), "(7)");
    round_trip(&t);
    let s: Tagged<String> = Tagged {
        id: 9,
        marker: String::new(),
    };
    round_trip(&s);
}

/// A type that implements none of the traits.
#[derive(Debug, PartialEq, Default)]
struct NotSer;

/// A parameter that only marks the type, or is only held by a skipped
/// field, needs none of the traits.
#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, PartialEq)]
struct Marked<T> {
    id: u32,
    marker: std::marker::PhantomData<T>,
    /// A type the readers must name exactly as written.
    callback: std::marker::PhantomData<fn(T, u16) -> u8>,
}

#[derive(SerJson, DeJson, Debug, PartialEq)]
struct SkipsIt<T: Default> {
    id: u32,
    #[twk(skip)]
    cache: T,
}

/// `bound` replaces the inferred bounds with the ones the user states.
#[derive(SerJson, DeJson, Debug, PartialEq)]
#[twk(bound = "T: ::tarnwick::SerJson + ::tarnwick::DeJson + Clone")]
struct Bounded<T> {
    value: T,
}

#[test]
fn bounds_follow_what_is_written() {
    let m: Marked<NotSer> = Marked {
        id: 3,
        marker: std::marker::PhantomData,
        callback: std::marker::PhantomData,
    };
    assert_eq!(
        m.serialize_json(),
        r#"{"id":3,"marker":null,"callback":null}"#
    );
    round_trip(&m);
    let s: SkipsIt<NotSer> = SkipsIt {
        id: 4,
        cache: NotSer,
    };
    assert_eq!(s.serialize_json(), r#"{"id":4}"#);
    assert_eq!(
        SkipsIt::<NotSer>::deserialize_json(r#"{"id":4}"#).unwrap(),
        s
    );
    let b = Bounded { value: 5u8 };
    assert_eq!(
        Bounded::<u8>::deserialize_json(&b.serialize_json()).unwrap(),
        b
    );
}
