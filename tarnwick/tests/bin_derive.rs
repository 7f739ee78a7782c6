//! Derived SerBin and DeBin: exact bytes, round trips over every shape the
//! derive accepts, and the errors generated readers return. Deny warnings so
//! that generated code that warns fails the build.
#![deny(warnings, clippy::all)]

use std::borrow::Cow;
use std::collections::{BTreeMap, HashMap};
use std::fmt::Debug;
use std::marker::PhantomData;

use tarnwick::{DeBin, DeBinErr, SerBin};

mod common;

fn round_trip<T: SerBin + DeBin + PartialEq + Debug>(value: &T) -> Vec<u8> {
    let bytes = value.serialize_bin();
    common::reads_back(value, "binary", bytes.as_slice(), T::deserialize_bin);
    bytes
}

fn err<T: DeBin + Debug>(bytes: &[u8]) -> DeBinErr {
    common::read_error(bytes, T::deserialize_bin)
}

#[derive(SerBin, DeBin, Debug, PartialEq)]
struct Point {
    x: u8,
    y: i16,
    name: String,
}

#[derive(SerBin, DeBin, Debug, PartialEq)]
struct Pair(u8, u32);

#[derive(SerBin, DeBin, Debug, PartialEq)]
struct Unit;

#[derive(SerBin, DeBin, Debug, PartialEq)]
struct Empty {}

#[derive(SerBin, DeBin, Debug, PartialEq)]
struct EmptyTuple();

#[derive(SerBin, DeBin, Debug, PartialEq)]
enum Shape {
    Dot,
    Line(u8, u16),
    Rect { w: u8, h: u8 },
    Circle(u8),
    Blank(),
    Nothing {},
}

#[test]
fn exact_bytes() {
    let p = Point {
        x: 7,
        y: -2,
        name: "ab".into(),
    };
    assert_eq!(
        round_trip(&p),
        [7, 0xfe, 0xff, 2, 0, 0, 0, 0, 0, 0, 0, b'a', b'b']
    );
    assert_eq!(round_trip(&Pair(1, 0x0102_0304)), [1, 4, 3, 2, 1]);
    assert_eq!(round_trip(&Unit), [0u8; 0]);
    assert_eq!(round_trip(&Empty {}), [0u8; 0]);
    assert_eq!(round_trip(&EmptyTuple()), [0u8; 0]);
    assert_eq!(round_trip(&Shape::Dot), [0, 0]);
    assert_eq!(round_trip(&Shape::Line(9, 0x0a0b)), [1, 0, 9, 0x0b, 0x0a]);
    assert_eq!(round_trip(&Shape::Rect { w: 3, h: 4 }), [2, 0, 3, 4]);
    assert_eq!(round_trip(&Shape::Circle(5)), [3, 0, 5]);
    assert_eq!(round_trip(&Shape::Blank()), [4, 0]);
    assert_eq!(round_trip(&Shape::Nothing {}), [5, 0]);
}

#[test]
fn unknown_tags_name_the_enum() {
    let e = err::<Shape>(&[6, 0]);
    assert_eq!((e.offset(), e.needed(), e.input_len()), (2, 0, 2));
    assert_eq!(
        e.to_string(),
        "unknown variant tag 6 of enum `Shape` at offset 0"
    );
    let e = err::<Vec<Shape>>(&[1, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff]);
    assert_eq!(
        e.to_string(),
        "unknown variant tag 65535 of enum `Shape` at offset 8"
    );
    // The first failing read ends the value, its error unchanged.
    let e = err::<Shape>(&[2, 0, 3]);
    assert_eq!(
        e.to_string(),
        "unexpected end of input at offset 3: needed 1 bytes, 0 available"
    );
    let e = err::<Point>(&[7, 0]);
    assert_eq!((e.offset(), e.needed(), e.input_len()), (1, 2, 2));
}

/// Fields named like the generated code's parameters and locals.
#[derive(SerBin, DeBin, Debug, PartialEq)]
struct Clash {
    s: u8,
    o: u8,
    d: u8,
    id: u8,
    proxy: u8,
    r#type: u8,
}

#[derive(SerBin, DeBin, Debug, PartialEq)]
enum ClashEnum {
    V {
        s: u8,
        o: String,
        d: u8,
        id: u8,
        proxy: u8,
        r#type: u8,
        f0: u8,
    },
    W(u8, u8),
    r#Match {
        r#in: bool,
    },
}

#[derive(SerBin, DeBin, Debug, PartialEq)]
#[allow(dead_code)]
enum Never {}

#[test]
fn any_field_name_works() {
    let c = Clash {
        s: 1,
        o: 2,
        d: 3,
        id: 4,
        proxy: 5,
        r#type: 6,
    };
    assert_eq!(round_trip(&c), [1, 2, 3, 4, 5, 6]);
    let v = ClashEnum::V {
        s: 1,
        o: "o".into(),
        d: 3,
        id: 4,
        proxy: 5,
        r#type: 6,
        f0: 7,
    };
    assert_eq!(
        round_trip(&v),
        [0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, b'o', 3, 4, 5, 6, 7]
    );
    round_trip(&ClashEnum::W(8, 9));
    assert_eq!(round_trip(&ClashEnum::r#Match { r#in: true }), [2, 0, 1]);
    // An enum without variants can be read from no input at all.
    assert_eq!(
        err::<Never>(&[0, 0]).to_string(),
        "unknown variant tag 0 of enum `Never` at offset 0"
    );
}

/// Bounds inline and in a where clause, a predicate on another type, a
/// lifetime and a default.
#[derive(SerBin, DeBin, Debug, PartialEq)]
struct Generic<'a, T: Clone, U = u8>
where
    U: Default + Copy,
    Vec<T>: Clone,
{
    a: T,
    b: Vec<U>,
    c: Cow<'a, str>,
}

#[derive(SerBin, DeBin, Debug, PartialEq)]
enum GenericEnum<T, K: Ord>
where
    T: PartialEq,
{
    One(T),
    Many {
        items: Vec<T>,
        index: BTreeMap<K, usize>,
    },
    Zero,
}

#[derive(SerBin, DeBin, Debug, PartialEq)]
struct Borrowed<'a, 'b: 'a> {
    name: Cow<'a, str>,
    bytes: Cow<'b, [u8]>,
    marker: PhantomData<&'a ()>,
}

#[derive(SerBin, DeBin, Debug, PartialEq)]
struct Matrix<const N: usize> {
    rows: [[f32; N]; N],
}

#[derive(SerBin, DeBin, Debug, PartialEq)]
struct Buffer<T, const N: usize> {
    items: [T; N],
    used: usize,
}

/// A recursive type through Box and Vec.
#[derive(SerBin, DeBin, Debug, PartialEq)]
struct Node {
    label: String,
    children: Vec<Node>,
    next: Option<Box<Node>>,
}

#[derive(SerBin, DeBin, Debug, PartialEq)]
struct Celsius(f64);

/// Written as its proxy `Fahrenheit` in tenths of a degree.
#[derive(SerBin, DeBin, Debug, PartialEq)]
#[twk(proxy = "Fahrenheit")]
struct Temperature {
    celsius: f64,
}

#[derive(SerBin, DeBin, Debug, PartialEq)]
struct Fahrenheit(i32);

impl From<&Temperature> for Fahrenheit {
    fn from(t: &Temperature) -> Self {
        Fahrenheit((t.celsius * 18.0 + 320.0).round() as i32)
    }
}

impl From<&Fahrenheit> for Temperature {
    fn from(f: &Fahrenheit) -> Self {
        Temperature {
            celsius: (f64::from(f.0) - 320.0) / 18.0,
        }
    }
}

/// Field proxies: the id travels as a string, the flag as a u8.
#[derive(SerBin, DeBin, Debug, PartialEq)]
struct Record {
    #[twk(proxy = "String")]
    id: Id,
    #[twk(proxy = "u8")]
    flag: Flag,
    plain: u16,
}

#[derive(SerBin, DeBin, Debug, PartialEq)]
struct Wrapped(#[twk(proxy = "String")] Id, u8);

#[derive(Debug, PartialEq)]
struct Id(u32);

impl From<&Id> for String {
    fn from(id: &Id) -> Self {
        id.0.to_string()
    }
}

impl From<&String> for Id {
    fn from(s: &String) -> Self {
        Id(s.parse().unwrap_or(0))
    }
}

#[derive(Debug, PartialEq)]
struct Flag(bool);

impl From<&Flag> for u8 {
    fn from(f: &Flag) -> Self {
        u8::from(f.0)
    }
}

impl From<&u8> for Flag {
    fn from(b: &u8) -> Self {
        Flag(*b != 0)
    }
}

mod nested {
    use tarnwick::{DeBin, SerBin};

    #[derive(SerBin, DeBin, Debug, PartialEq, Clone)]
    pub enum Op {
        Push(i64),
        Pop,
        Call {
            name: String,
            args: Vec<Option<u32>>,
        },
    }

    #[derive(SerBin, DeBin, Debug, PartialEq)]
    pub struct Program {
        pub ops: Vec<Op>,
        pub labels: std::collections::HashMap<String, (u32, Op)>,
    }
}

#[test]
fn round_trips() {
    round_trip(&Generic::<u64, u8> {
        a: 1,
        b: vec![2, 3],
        c: Cow::Borrowed("c"),
    });
    round_trip(&Generic::<String, i32> {
        a: "a".into(),
        b: vec![-1],
        c: "x".to_string().into(),
    });
    round_trip(&GenericEnum::<String, i8>::One("x".into()));
    round_trip(&GenericEnum::<u8, i8>::Many {
        items: vec![1, 2],
        index: BTreeMap::from([(-1, 0), (5, 1)]),
    });
    round_trip(&GenericEnum::<u8, u8>::Zero);
    round_trip(&Borrowed {
        name: Cow::Borrowed("n"),
        bytes: Cow::Owned(vec![1, 2]),
        marker: PhantomData,
    });
    round_trip(&Matrix::<2> {
        rows: [[1.0, 2.0], [3.0, 4.5]],
    });
    assert_eq!(round_trip(&Matrix::<0> { rows: [] }), [0u8; 0]);
    round_trip(&Buffer::<String, 3> {
        items: ["a".into(), "".into(), "c".into()],
        used: 2,
    });
    let leaf = |s: &str| Node {
        label: s.into(),
        children: vec![],
        next: None,
    };
    round_trip(&Node {
        label: "root".into(),
        children: vec![
            leaf("a"),
            Node {
                next: Some(Box::new(leaf("c"))),
                ..leaf("b")
            },
        ],
        next: Some(Box::new(leaf("n"))),
    });
    round_trip(&Celsius(-40.0));
    assert_eq!(
        round_trip(&Temperature { celsius: 100.0 }),
        2120i32.to_le_bytes()
    );
    let r = Record {
        id: Id(42),
        flag: Flag(true),
        plain: 7,
    };
    assert_eq!(
        round_trip(&r),
        [2, 0, 0, 0, 0, 0, 0, 0, b'4', b'2', 1, 7, 0]
    );
    assert_eq!(
        round_trip(&Wrapped(Id(5), 9)),
        [1, 0, 0, 0, 0, 0, 0, 0, b'5', 9]
    );

    use nested::{Op, Program};
    let call = Op::Call {
        name: "f".into(),
        args: vec![Some(1), None],
    };
    round_trip(&Program {
        ops: vec![Op::Push(-5), Op::Pop, call.clone()],
        labels: HashMap::from([
            ("start".to_string(), (0, call)),
            ("end".into(), (9, Op::Pop)),
        ]),
    });
}
