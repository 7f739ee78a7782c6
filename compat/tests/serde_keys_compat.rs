//! The serde-named keys for what is written and read, each against
//! serde_json on the same types: alias, skip_serializing,
//! skip_deserializing, skip_serializing_if, deny_unknown_fields and other.
use serde::{Deserialize, Serialize};
use std::fmt::Debug;
use tarnwick::{DeBin, DeJson, DeRon, SerBin, SerJson, SerRon};

fn write_same<T: Serialize + SerJson + Debug>(v: &T) -> String {
    let ours = v.serialize_json();
    assert_eq!(ours, serde_json::to_string(v).unwrap(), "{v:?}");
    ours
}

fn read_same<T>(text: &str) -> T
where
    T: for<'de> Deserialize<'de> + DeJson + PartialEq + Debug,
{
    let ours = T::deserialize_json(text).unwrap_or_else(|e| panic!("{text}: {e}"));
    assert_eq!(ours, serde_json::from_str::<T>(text).unwrap(), "{text}");
    ours
}

fn is_zero(n: &u32) -> bool {
    *n == 0
}

#[derive(Serialize, Deserialize, SerJson, DeJson, SerRon, DeRon, Debug, PartialEq, Default)]
struct Account {
    #[serde(alias = "userName", alias = "login")]
    #[twk(alias = "userName", alias = "login")]
    user: String,
    #[serde(skip_serializing_if = "is_zero", default)]
    #[twk(skip_serializing_if = "is_zero", default)]
    visits: u32,
    #[serde(skip_serializing, default)]
    #[twk(skip_serializing, default)]
    secret: String,
    #[serde(skip_deserializing)]
    #[twk(skip_deserializing)]
    computed: u8,
}

#[test]
fn aliases_and_skips_match_serde_json() {
    let a = Account {
        user: "ada".into(),
        visits: 0,
        secret: "s".into(),
        computed: 9,
    };
    assert_eq!(write_same(&a), r#"{"user":"ada","computed":9}"#);
    let b = Account { visits: 3, ..a };
    assert_eq!(write_same(&b), r#"{"user":"ada","visits":3,"computed":9}"#);
    for text in [
        r#"{"user":"u","visits":2}"#,
        r#"{"userName":"u"}"#,
        r#"{"login":"u","secret":"read","computed":5}"#,
    ] {
        read_same::<Account>(text);
    }
    // RON takes the same keys the same way.
    let read = Account::deserialize_ron(r#"(login: "r", computed: 4)"#).unwrap();
    assert_eq!((read.user.as_str(), read.computed), ("r", 0));
    assert!(!Account::default().serialize_ron().contains("secret"));
}

#[derive(Serialize, Deserialize, SerJson, DeJson, Debug, PartialEq)]
#[serde(deny_unknown_fields)]
#[twk(deny_unknown_fields)]
struct Strict {
    a: u8,
    b: u8,
}

#[test]
fn deny_unknown_fields_names_the_key() {
    read_same::<Strict>(r#"{"a":1,"b":2}"#);
    let ours = Strict::deserialize_json(r#"{"a":1,"c":2}"#)
        .unwrap_err()
        .to_string();
    let theirs = serde_json::from_str::<Strict>(r#"{"a":1,"c":2}"#)
        .unwrap_err()
        .to_string();
    assert!(
        ours.starts_with("unknown field `c`, expected `a` or `b`"),
        "{ours}"
    );
    assert!(
        theirs.starts_with("unknown field `c`, expected `a` or `b`"),
        "{theirs}"
    );
}

#[derive(Serialize, Deserialize, SerJson, DeJson, SerRon, DeRon, Debug, PartialEq)]
enum Status {
    Active,
    #[serde(alias = "gone")]
    #[twk(alias = "gone")]
    Deleted,
    #[serde(other)]
    #[twk(other)]
    Unknown,
}

#[test]
fn other_and_variant_aliases() {
    for (text, want) in [
        (r#""Active""#, Status::Active),
        (r#""gone""#, Status::Deleted),
        (r#""Suspended""#, Status::Unknown),
    ] {
        assert_eq!(read_same::<Status>(text), want);
    }
    assert_eq!(
        Status::deserialize_ron("Suspended").unwrap(),
        Status::Unknown
    );
}

/// Left out of every format, binary included, with both skips.
#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, PartialEq)]
struct Cached {
    id: u32,
    #[twk(skip_serializing, skip_deserializing)]
    cache: Vec<u8>,
}

#[test]
fn both_skips_leave_a_field_out_of_every_format() {
    let c = Cached {
        id: 5,
        cache: vec![1, 2],
    };
    assert_eq!(c.serialize_bin(), 5u32.serialize_bin());
    let back = Cached::deserialize_bin(&c.serialize_bin()).unwrap();
    assert_eq!((back.id, back.cache.len()), (5, 0));
    assert_eq!(c.serialize_json(), r#"{"id":5}"#);
    assert_eq!(c.serialize_ron().matches("cache").count(), 0);
}
