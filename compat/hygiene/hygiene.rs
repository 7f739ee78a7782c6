//! Derived code compiles wherever a user's type lives: in a module without
//! the prelude, beside a local `mod core` and `mod tarnwick`, with the
//! prelude's names taken by other items, derived by path without a `use`,
//! and through a renamed dependency (`#[twk(crate = "::twk")]`), for every
//! shape and key that generates code of its own (tagged enums, flattened
//! fields, conversions). The same file is built in editions 2018, 2021 and
//! 2024.
#![forbid(unsafe_code)]

pub mod scoped {
    #![no_implicit_prelude]
    #![allow(dead_code, non_camel_case_types, non_upper_case_globals, clippy::all)]

    // Local modules that an unqualified `core::` or `tarnwick::` would find.
    pub mod core {}
    pub mod tarnwick {}

    // Items that take the prelude's names.
    pub struct Some;
    pub struct None;
    pub struct Ok;
    pub struct Err;
    pub struct Vec;
    pub struct String;
    pub struct Box;
    pub trait AsRef {}
    pub trait From {}
    pub trait Into {}
    pub trait Default {}
    // Constants named like generated code's locals would turn a binding
    // of that name into a pattern.
    pub const t: u8 = 0;
    pub const r: u8 = 0;
    pub const proxy: u8 = 0;

    type Text = ::std::string::String;
    type List<T> = ::std::vec::Vec<T>;

    #[derive(
        ::twk::SerBin,
        ::twk::DeBin,
        ::twk::SerJson,
        ::twk::DeJson,
        ::twk::SerRon,
        ::twk::DeRon,
        ::std::fmt::Debug,
        ::std::cmp::PartialEq,
    )]
    #[twk(crate = "::twk")]
    pub struct Account {
        pub id: u32,
        #[twk(rename = "display")]
        pub name: ::std::string::String,
        pub email: ::std::option::Option<Text>,
        #[twk(default = "guest")]
        pub role: ::std::string::String,
        #[twk(default)]
        pub tags: List<u8>,
        pub s: i8,
        pub d: i8,
        pub i: i8,
        pub o: i8,
    }

    #[derive(
        ::twk::SerBin,
        ::twk::DeBin,
        ::twk::SerJson,
        ::twk::DeJson,
        ::twk::SerRon,
        ::twk::DeRon,
        ::std::fmt::Debug,
        ::std::cmp::PartialEq,
    )]
    #[twk(crate = "::twk")]
    pub enum Event<T> {
        Start,
        Data(T, u8),
        Moved {
            s: i32,
            d: ::std::option::Option<i32>,
        },
    }

    #[derive(
        ::twk::SerBin,
        ::twk::DeBin,
        ::twk::SerJson,
        ::twk::DeJson,
        ::twk::SerRon,
        ::twk::DeRon,
        ::std::fmt::Debug,
        ::std::cmp::PartialEq,
    )]
    #[twk(crate = "::twk")]
    pub struct Pair(pub u8, pub Text);

    #[derive(
        ::twk::SerBin,
        ::twk::DeBin,
        ::twk::SerJson,
        ::twk::DeJson,
        ::twk::SerRon,
        ::twk::DeRon,
        ::std::fmt::Debug,
        ::std::cmp::PartialEq,
    )]
    #[twk(crate = "::twk")]
    pub struct Unit;

    #[derive(
        ::twk::SerBin,
        ::twk::DeBin,
        ::twk::SerJson,
        ::twk::DeJson,
        ::twk::SerRon,
        ::twk::DeRon,
        ::std::fmt::Debug,
        ::std::cmp::PartialEq,
    )]
    #[twk(crate = "::twk", tag = "t")]
    pub enum Tagged<T> {
        Start,
        Moved { s: i32, d: T },
        Held(Pair),
    }

    #[derive(
        ::twk::SerBin,
        ::twk::DeBin,
        ::twk::SerJson,
        ::twk::DeJson,
        ::twk::SerRon,
        ::twk::DeRon,
        ::std::fmt::Debug,
        ::std::cmp::PartialEq,
    )]
    #[twk(crate = "::twk", tag = "t", content = "c")]
    pub enum Adjacent {
        Start,
        Data(u8, Text),
        Moved { s: i32 },
    }

    #[derive(
        ::twk::SerBin,
        ::twk::DeBin,
        ::twk::SerJson,
        ::twk::DeJson,
        ::twk::SerRon,
        ::twk::DeRon,
        ::std::fmt::Debug,
        ::std::cmp::PartialEq,
    )]
    #[twk(crate = "::twk", untagged)]
    pub enum Loose {
        Start,
        Data(u8, Text),
        Moved { s: i32 },
        One(List<u8>),
    }
    // The helpers of flattened fields and of conversions bind names too.
    pub const mark: u8 = 0;
    pub const end: u8 = 0;
    pub trait TryFrom {}

    #[derive(
        ::twk::SerBin,
        ::twk::DeBin,
        ::twk::SerJson,
        ::twk::DeJson,
        ::twk::SerRon,
        ::twk::DeRon,
        ::std::fmt::Debug,
        ::std::cmp::PartialEq,
    )]
    #[twk(crate = "::twk")]
    pub struct Flat {
        pub id: u8,
        #[twk(flatten)]
        pub pair: Named,
        #[twk(flatten)]
        pub maybe: ::std::option::Option<Named2>,
        #[twk(flatten)]
        pub rest: ::std::collections::BTreeMap<Text, u8>,
    }

    #[derive(
        ::twk::SerBin,
        ::twk::DeBin,
        ::twk::SerJson,
        ::twk::DeJson,
        ::twk::SerRon,
        ::twk::DeRon,
        ::std::fmt::Debug,
        ::std::cmp::PartialEq,
    )]
    #[twk(crate = "::twk")]
    pub struct Named {
        pub a: u8,
        pub b: Text,
    }

    #[derive(
        ::twk::SerBin,
        ::twk::DeBin,
        ::twk::SerJson,
        ::twk::DeJson,
        ::twk::SerRon,
        ::twk::DeRon,
        ::std::fmt::Debug,
        ::std::cmp::PartialEq,
    )]
    #[twk(crate = "::twk")]
    pub struct Named2 {
        pub c: u8,
    }

    // Read as a u16 and checked, written through a clone as one.
    #[derive(
        ::twk::SerBin,
        ::twk::DeBin,
        ::twk::SerJson,
        ::twk::DeJson,
        ::twk::SerRon,
        ::twk::DeRon,
        ::std::fmt::Debug,
        ::std::cmp::PartialEq,
        ::std::clone::Clone,
    )]
    #[twk(crate = "::twk", try_from = "u16", into = "u16")]
    pub struct Port(pub u16);

    impl ::std::convert::TryFrom<u16> for Port {
        type Error = Text;
        fn try_from(v: u16) -> ::std::result::Result<Self, Text> {
            if v == 0 {
                ::std::result::Result::Err(::std::string::ToString::to_string("port 0"))
            } else {
                ::std::result::Result::Ok(Port(v))
            }
        }
    }

    impl ::std::convert::From<Port> for u16 {
        fn from(p: Port) -> u16 {
            p.0
        }
    }
}

#[cfg(test)]
mod tests {
    use super::scoped::{
        Account, Adjacent, Event, Flat, Loose, Named, Named2, Pair, Port, Tagged, Unit,
    };
    use twk::{DeBin, DeJson, DeRon, SerBin, SerJson, SerRon};

    fn round_trip<T>(v: &T)
    where
        T: SerBin + DeBin + SerJson + DeJson + SerRon + DeRon + PartialEq + std::fmt::Debug,
    {
        assert_eq!(&T::deserialize_json(&v.serialize_json()).unwrap(), v);
        assert_eq!(&T::deserialize_ron(&v.serialize_ron()).unwrap(), v);
        assert_eq!(&T::deserialize_bin(&v.serialize_bin()).unwrap(), v);
    }

    #[test]
    fn derived_in_a_hostile_scope() {
        let a = Account {
            id: 1,
            name: "Ada".into(),
            email: None,
            role: "admin".into(),
            tags: vec![1, 2],
            s: 1,
            d: 2,
            i: 3,
            o: 4,
        };
        assert_eq!(
            a.serialize_json(),
            r#"{"id":1,"display":"Ada","role":"admin","tags":[1,2],"s":1,"d":2,"i":3,"o":4}"#
        );
        round_trip(&a);
        let read =
            Account::deserialize_json(r#"{"id":2,"display":"B","s":0,"d":0,"i":0,"o":0}"#).unwrap();
        assert_eq!(read.role, "guest");
        assert!(read.tags.is_empty());
        for e in [
            Event::Start,
            Event::Data("x".to_string(), 2),
            Event::Moved { s: -1, d: Some(3) },
        ] {
            round_trip(&e);
        }
        round_trip(&Pair(7, "p".into()));
        round_trip(&Unit);
    }

    #[test]
    fn tagged_and_untagged_enums_in_a_hostile_scope() {
        round_trip(&Tagged::<u8>::Start);
        round_trip(&Tagged::Moved { s: 1, d: 2u8 });
        round_trip(&Tagged::<u8>::Held(Pair(1, "p".into())));
        for e in [
            Adjacent::Start,
            Adjacent::Data(1, "d".into()),
            Adjacent::Moved { s: 1 },
        ] {
            round_trip(&e);
        }
        for e in [
            Loose::Start,
            Loose::Data(1, "d".into()),
            Loose::Moved { s: 1 },
            Loose::One(vec![1]),
        ] {
            round_trip(&e);
        }
    }

    #[test]
    fn flattened_fields_and_conversions_in_a_hostile_scope() {
        let flat = Flat {
            id: 1,
            pair: Named {
                a: 2,
                b: "b".into(),
            },
            maybe: Some(Named2 { c: 3 }),
            rest: [("z".to_string(), 9)].into(),
        };
        assert_eq!(
            flat.serialize_json(),
            r#"{"id":1,"a":2,"b":"b","c":3,"z":9}"#
        );
        round_trip(&flat);
        round_trip(&Port(8080));
        assert!(Port::deserialize_json("0").is_err());
    }
}
