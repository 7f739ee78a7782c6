//! Declarations real crates write that the derives must accept: restricted
//! visibility, explicit discriminants, lifetime and `?Sized` bounds,
//! higher-ranked bounds, predicates on `Self`, mutable references, fields
//! that a declarative macro declares, a tuple struct's where clause, and
//! deeply nested types. Each derives all six traits and goes through every
//! format; a type that holds references derives the writers only, and its
//! texts and bytes are compared.
#![deny(warnings)]
// `pub(self)` and a 64-level type are the forms under test.
#![allow(clippy::needless_pub_self, clippy::type_complexity)]

use std::fmt::Debug;
use std::marker::PhantomData;

use tarnwick::{DeBin, DeJson, DeRon, SerBin, SerJson, SerRon};

mod common;

/// Writes `value` in every format and reads it back unchanged.
fn round_trip<T>(value: &T)
where
    T: SerBin + DeBin + SerJson + DeJson + SerRon + DeRon + PartialEq + Debug,
{
    let json = value.serialize_json();
    common::reads_back(value, "JSON", json.as_str(), T::deserialize_json);
    let ron = value.serialize_ron();
    common::reads_back(value, "RON", ron.as_str(), T::deserialize_ron);
    let bin = value.serialize_bin();
    common::reads_back(value, "binary", bin.as_slice(), T::deserialize_bin);
}

// ---- restricted visibility ----

mod outer {
    pub mod inner {
        use super::super::round_trip;
        use tarnwick::{DeBin, DeJson, DeRon, SerBin, SerJson, SerRon};

        #[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, PartialEq)]
        pub(crate) struct CrateVisible {
            pub(crate) a: u8,
            pub(super) b: u16,
            pub(in crate::outer) c: String,
            pub(self) d: bool,
            e: i8,
        }

        #[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, PartialEq)]
        pub(super) struct SuperVisible(pub(super) u8, pub(in crate::outer::inner) u16, u32);

        #[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, PartialEq)]
        pub(in crate::outer) enum PathVisible {
            Unit,
            Pair(u8, u16),
        }

        #[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, PartialEq)]
        pub(self) struct SelfVisible {
            pub(self) x: u8,
        }

        #[test]
        fn restricted_visibility() {
            round_trip(&CrateVisible {
                a: 1,
                b: 2,
                c: "three".into(),
                d: true,
                e: -5,
            });
            round_trip(&SuperVisible(1, 2, 3));
            round_trip(&PathVisible::Unit);
            round_trip(&PathVisible::Pair(4, 5));
            round_trip(&SelfVisible { x: 9 });
        }
    }
}

// ---- explicit discriminants ----

const BASE: isize = 7;

#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, Clone, Copy, PartialEq)]
#[repr(i32)]
enum Level {
    Low = 1,
    High = 10,
}

#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, Clone, Copy, PartialEq)]
enum Computed {
    Shifted = 1 << 2,
    Negative = -1,
    FromConst = BASE + 1,
    Next,
}

#[test]
fn explicit_discriminants_keep_names_and_positions() {
    assert_eq!(Level::High as i32, 10);
    assert_eq!(Computed::Next as isize, 9);
    // Text formats write the name; the binary tag is the position.
    let cases: [(Computed, &str, u16); 4] = [
        (Computed::Shifted, "Shifted", 0),
        (Computed::Negative, "Negative", 1),
        (Computed::FromConst, "FromConst", 2),
        (Computed::Next, "Next", 3),
    ];
    for (value, name, tag) in cases {
        assert_eq!(value.serialize_json(), format!("\"{name}\""));
        assert_eq!(value.serialize_ron(), name);
        assert_eq!(value.serialize_bin(), tag.to_le_bytes());
        round_trip(&value);
    }
    assert_eq!(Level::Low.serialize_json(), "\"Low\"");
    assert_eq!(Level::High.serialize_bin(), 1u16.to_le_bytes());
    round_trip(&Level::Low);
    round_trip(&Level::High);
}

// ---- lifetime bounds and ?Sized ----

/// Borrows, so only the writers are derived.
#[derive(SerBin, SerJson, SerRon)]
struct Two<'a, 'b: 'a, T: 'a + ?Sized> {
    x: &'a T,
    y: &'b str,
}

#[derive(SerBin, SerJson, SerRon)]
struct Borrowed<'a, T: ?Sized + 'a>(&'a T, u8);

#[derive(SerBin, SerJson, SerRon)]
struct WhereOutlives<'a, 'b, T>
where
    'b: 'a,
    T: 'b,
{
    x: &'a T,
    y: &'b [u8],
}

/// The same bounds without borrowed fields, read back too.
#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, PartialEq)]
struct Bounded<'a, 'b: 'a, T: 'a + ?Sized> {
    n: u8,
    marker: PhantomData<(&'a T, &'b ())>,
}

#[test]
fn lifetime_and_sized_bounds() {
    let two = Two::<str> { x: "a", y: "b" };
    assert_eq!(two.serialize_json(), r#"{"x":"a","y":"b"}"#);
    assert_eq!(two.serialize_ron(), "(\n    x: \"a\",\n    y: \"b\",\n)");
    assert_eq!(
        two.serialize_bin(),
        [1, 0, 0, 0, 0, 0, 0, 0, b'a', 1, 0, 0, 0, 0, 0, 0, 0, b'b']
    );

    let borrowed = Borrowed::<[u8]>(&[1, 2], 3);
    assert_eq!(borrowed.serialize_json(), "[[1,2], 3]");
    assert_eq!(borrowed.serialize_bin(), [2, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3]);
    assert_eq!(borrowed.serialize_ron(), "([\n    1,\n    2,\n], 3)");

    let outlives = WhereOutlives { x: &5u16, y: &[6] };
    assert_eq!(outlives.serialize_json(), r#"{"x":5,"y":[6]}"#);
    assert_eq!(outlives.serialize_bin(), [5, 0, 1, 0, 0, 0, 0, 0, 0, 0, 6]);
    assert_eq!(
        outlives.serialize_ron(),
        "(\n    x: 5,\n    y: [\n        6,\n    ],\n)"
    );

    round_trip(&Bounded::<u8> {
        n: 4,
        marker: PhantomData,
    });
}

// ---- higher-ranked bounds ----

trait Visit<'a> {}
impl<'a> Visit<'a> for u8 {}

#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, PartialEq)]
struct Items<T>
where
    for<'a> &'a T: IntoIterator,
{
    items: T,
}

/// `for<'a>` inside bounds, on a parameter and on a predicate's subject.
#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, PartialEq)]
struct Visitor<T: for<'a> Visit<'a>>
where
    T: for<'b> Visit<'b> + Copy,
    fn(&u8) -> u8: for<'a> Fn(&'a u8) -> u8,
{
    value: T,
}

#[test]
fn higher_ranked_bounds() {
    round_trip(&Items {
        items: vec![1u8, 2, 3],
    });
    round_trip(&Visitor { value: 7u8 });
}

// ---- predicates on Self ----

#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, PartialEq)]
struct SelfSized
where
    Self: Sized,
{
    a: u8,
}

#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, PartialEq)]
struct SelfSend
where
    Self: Send + Sync + 'static,
{
    a: u8,
}

#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, PartialEq)]
struct SelfBounded<T>
where
    Self: Sized,
    T: Copy,
{
    a: T,
}

/// A predicate on `Self` that holds only when the parameter allows it.
#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, PartialEq)]
struct SelfSendGeneric<T>
where
    Self: Send,
{
    a: T,
}

#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, PartialEq)]
enum SelfEnum
where
    Self: Sized,
{
    A,
    B(u8),
}

#[test]
fn predicates_on_self() {
    round_trip(&SelfSized { a: 1 });
    round_trip(&SelfSend { a: 4 });
    round_trip(&SelfBounded { a: 2u32 });
    round_trip(&SelfSendGeneric { a: 5u8 });
    round_trip(&SelfEnum::A);
    round_trip(&SelfEnum::B(3));
}

// ---- mutable references ----

#[derive(SerBin, SerJson, SerRon)]
struct Muts<'a, T> {
    a: &'a mut T,
    b: &'a mut [u8],
}

/// `&mut T` without a lifetime stands inside function types and bounds.
#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, PartialEq)]
struct Callbacks
where
    fn(&mut u8): Fn(&mut u8),
{
    n: u8,
    g: PhantomData<fn(&mut u8) -> &mut u8>,
}

#[test]
fn mutable_references() {
    let mut a = 1u16;
    let mut b = [2u8, 3];
    let muts = Muts {
        a: &mut a,
        b: &mut b,
    };
    assert_eq!(muts.serialize_json(), r#"{"a":1,"b":[2,3]}"#);
    assert_eq!(muts.serialize_bin(), [1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 2, 3]);
    assert_eq!(
        muts.serialize_ron(),
        "(\n    a: 1,\n    b: [\n        2,\n        3,\n    ],\n)"
    );
    round_trip(&Callbacks {
        n: 5,
        g: PhantomData,
    });
}

// ---- fields a declarative macro declares ----

macro_rules! declare {
    ($(#[$m:meta])* $sv:vis struct $name:ident { $($v:vis $field:ident: $t:ty),* $(,)? }) => {
        $(#[$m])*
        #[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, PartialEq)]
        $sv struct $name {
            $($v $field: $t),*
        }
    };
    ($sv:vis struct $name:ident($($v:vis $t:ty),* $(,)?);) => {
        #[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, PartialEq)]
        $sv struct $name($($v $t),*);
    };
    ($sv:vis enum $name:ident { $($variant:ident($t:ty)),* $(,)? }) => {
        #[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, PartialEq)]
        $sv enum $name {
            $($variant($t)),*
        }
    };
}

declare!(
    /// Declared by a macro.
    pub struct FromMacro {
        pub a: u8,
        b: Vec<String>,
        pub(crate) c: Option<(u8, bool)>,
        d: [u16; 2],
    }
);

declare!(
    pub(crate) struct TupleFromMacro(pub u8, String, pub(crate) Option<u64>);
);

declare!(
    enum EnumFromMacro {
        A(u8),
        B(Vec<u8>),
    }
);

/// A `$t:ty` fragment inside a type the derive sees.
macro_rules! wrapped {
    ($name:ident, $t:ty) => {
        #[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, PartialEq)]
        struct $name<T>
        where
            $t: Clone,
        {
            list: Vec<$t>,
            pair: ($t, T),
            boxed: Option<Box<$t>>,
        }
    };
}

wrapped!(Wrapped, u32);

/// Attributes and attribute values that a macro passes on (`$m:meta`,
/// `$l:literal`).
macro_rules! with_attrs {
    ($(#[$m:meta])* $name:ident($t:ty)) => {
        #[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, PartialEq)]
        $(#[$m])*
        struct $name($t);
    };
    ($name:ident { $key:literal: $t:ty }) => {
        #[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, PartialEq)]
        struct $name {
            #[twk(rename = $key)]
            value: $t,
        }
    };
}

with_attrs!(
    #[twk(transparent)]
    #[doc = "passed on"]
    Transparent(u8)
);
with_attrs!(Renamed { "k": u8 });

#[test]
fn macro_fragments() {
    round_trip(&FromMacro {
        a: 1,
        b: vec!["x".into()],
        c: Some((2, true)),
        d: [3, 4],
    });
    round_trip(&FromMacro {
        a: 1,
        b: vec![],
        c: None,
        d: [0, 0],
    });
    round_trip(&TupleFromMacro(1, "two".into(), Some(3)));
    round_trip(&EnumFromMacro::A(1));
    round_trip(&EnumFromMacro::B(vec![2, 3]));
    round_trip(&Wrapped {
        list: vec![1, 2],
        pair: (3, 'c'),
        boxed: Some(Box::new(4)),
    });
    let transparent = Transparent(5);
    assert_eq!(transparent.serialize_json(), "5");
    round_trip(&transparent);
    let renamed = Renamed { value: 6 };
    assert_eq!(renamed.serialize_json(), r#"{"k":6}"#);
    round_trip(&renamed);
}

// ---- a tuple struct's where clause ----

#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, PartialEq)]
struct WhereAfter<T>(T, u8)
where
    T: Copy;

#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, PartialEq)]
struct WhereAfterBoth<T, U>(T, U)
where
    T: Copy,
    U: Clone + Default;

#[test]
fn tuple_struct_where_clause() {
    round_trip(&WhereAfter(1u32, 2));
    round_trip(&WhereAfterBoth(1i8, String::from("u")));
}

// ---- deep nesting ----

/// 64 levels of pairs.
#[rustfmt::skip]
#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, PartialEq, Default)]
struct Deep {
    deep: ((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((u8, u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8), u8),
    n: u8,
}

#[test]
fn deep_nesting() {
    let mut value = Deep {
        n: 9,
        ..Deep::default()
    };
    value.deep.1 = 1;
    value.deep.0 .1 = 2;
    round_trip(&value);
    let json = value.serialize_json();
    assert!(
        json.starts_with(&format!("{{\"deep\":{}", "[".repeat(64))),
        "{json}"
    );
}
