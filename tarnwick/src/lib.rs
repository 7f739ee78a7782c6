//! Fast, dependency-free serialization for Rust: binary, JSON and RON.
//!
//! Derive the traits on your types and call the entry points:
//!
//! ```
//! use tarnwick::{DeBin, DeJson, DeRon, SerBin, SerJson, SerRon};
//!
//! #[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, PartialEq)]
//! struct Point {
//!     x: i32,
//!     y: i32,
//! }
//!
//! let p = Point { x: 1, y: -2 };
//! assert_eq!(p.serialize_json(), r#"{"x":1,"y":-2}"#);
//! assert_eq!(Point::deserialize_json(&p.serialize_json()).unwrap(), p);
//! assert_eq!(Point::deserialize_bin(&p.serialize_bin()).unwrap(), p);
//! assert_eq!(Point::deserialize_ron(&p.serialize_ron()).unwrap(), p);
//! ```
//!
//! The derives come from `tarnwick_derive`, whose core is written in C++ and
//! compiled by its build script: no `syn`, no `quote`, no dependency at all.
//! The traits must be in scope where a derive is used, as above.
//!
//! # Formats
//!
//! - **Binary** ([`SerBin`], [`DeBin`]): little-endian fixed-width integers,
//!   `u64` lengths before strings, sequences and maps, one byte for `bool` and
//!   for the `Option` tag; the same bytes as bincode 1.x's default
//!   configuration for types without enums. Enums carry a `u16` tag holding
//!   the variant's position.
//! - **JSON** ([`SerJson`], [`DeJson`]): compact output, or indented output
//!   from [`SerJson::serialize_json_pretty`]; for most shapes the text of
//!   serde_json (see [below](#json-next-to-serde_json)). A strict reader that
//!   reports line and column.
//! - **RON** ([`SerRon`], [`DeRon`]): readable, indented output that the `ron`
//!   crate reads (with its `implicit_some` extension, which
//!   [`ron::to_string_with_header`] turns on in the text), and a reader for
//!   what `ron` writes.
//!
//! Readers never panic on bad input: truncated, malformed or hostile input
//! gives an error value, nesting is limited (and [configurable](json::ReadOptions)),
//! and a length prefix never makes the reader allocate more than the input
//! could hold.
//!
//! # Entry points
//!
//! Each format has a module with free functions named as serde_json names
//! its own: [`json`](mod@json) (`to_string`, `to_string_pretty`, `to_vec`,
//! `to_writer`, `from_str`, `from_slice`, `from_reader`, and a
//! [`StreamDeserializer`](json::StreamDeserializer) for one value after
//! another), [`ron`] and [`bin`]; each also has `ReadOptions` for the limits
//! of a read. The trait methods (`serialize_json`, `deserialize_json`, ...)
//! stay and do the same. Every error tells its [`Category`] and converts
//! into an [`std::io::Error`].
//!
//! ```
//! use tarnwick::{json, Category};
//!
//! let bytes = json::to_vec(&vec![(1, "a")]);
//! assert_eq!(json::from_slice::<Vec<(u8, String)>>(&bytes).unwrap(), [(1, "a".into())]);
//! let e = json::from_str::<Vec<u8>>(r#"[1, "two"]"#).unwrap_err();
//! assert_eq!(e.to_string(), "invalid type: string \"two\", expected u8 at line 1 column 5");
//! assert_eq!(e.classify(), Category::Data);
//! ```
//!
//! # Without `std`
//!
//! The crate's features are `std` and `derive`, both on by default. Without
//! `std` (`default-features = false, features = ["derive"]`) it is
//! `#![no_std]` and needs only `core` and `alloc`: the three formats, their
//! entry points on strings and byte slices, the errors, [`json::Value`],
//! and the impls for the `core` and `alloc` types (`String`, `Vec`, `Box`,
//! `Rc`, `Arc`, `Cow`, the `BTreeMap` family, `VecDeque`, `LinkedList`,
//! `BinaryHeap`, `Duration`, non-zero integers, wrappers, cells, ranges)
//! stay. What needs `std` goes: `to_writer` and `from_reader`, the
//! conversions into `std::io::Error`, the `std::error::Error` impls (and
//! the `io` constructors of the errors), and the impls for `HashMap` and
//! `HashSet`, `SystemTime`, the network addresses, `Path`, `PathBuf`,
//! `OsString`, `Mutex` and `RwLock`. The derived code names nothing of
//! `std`, so it compiles in a `no_std` crate.
//!
//! The binary reader keeps its nesting depth and limits, with `std`, per
//! thread; without it they are one set for the whole program, so binary
//! reads running at once on several threads share one nesting budget (a
//! read can fail with the nesting error while another is deep) and one set
//! of [`bin::ReadOptions`] limits.
//!
//! # JSON next to serde_json
//!
//! [`SerJson::serialize_json`] writes the same text as `serde_json::to_string`
//! for named structs, unit variants, struct-like variants, tuple variants of
//! two or more fields, sequences, maps, tuples, strings (escapes included),
//! integers, floats, booleans and options (`None` as `null`, but see the first
//! row below). These shapes keep a text of their own:
//!
//! | shape | tarnwick | serde_json |
//! |---|---|---|
//! | named field holding `None` | left out | `"field":null` |
//! | tuple struct `P(1, 2)` | `[1, 2]`, a blank after each comma | `[1,2]` |
//! | one-field tuple struct `Id(7)` | `[7]` | `7` |
//! | one-field tuple variant `E::V(7)` | `{"V":[7]}` (`bare_newtype`: `{"V":7}`) | `{"V":7}` |
//! | unit struct | `{}` | `null` |
//!
//! A porter who wants serde's newtype variants writes `#[twk(bare_newtype)]`
//! on the enum; `{"V":[7]}` stays the default, since stored data is written
//! so. serde's other enum forms are there under serde's keys, with serde's
//! text: `#[twk(tag = "type")]` (internally tagged, `{"type":"V","a":1}`),
//! `#[twk(tag = "t", content = "c")]` (adjacently tagged, `{"t":"V","c":7}`)
//! and `#[twk(untagged)]` (the payload alone, a unit variant as `null`);
//! their newtype variants hold the payload bare. The readers take the tag
//! wherever it stands in its object, the content before or after it, and
//! pass over members they do not know; an untagged enum tries its variants
//! in their order on the same text, reading it again for each (an untagged
//! enum nested in the payload of another is read again in turn). These keys
//! are JSON's alone: RON and binary keep their own enum forms whatever they
//! say (RON names variants in its own syntax), and accept them on enums
//! that derive both.
//!
//! ```
//! use tarnwick::{DeJson, SerJson};
//!
//! #[derive(SerJson, DeJson, Debug, PartialEq)]
//! #[twk(tag = "type")]
//! enum Shape {
//!     Circle { r: u8 },
//!     Dot,
//! }
//! #[derive(SerJson, DeJson, Debug, PartialEq)]
//! #[twk(untagged)]
//! enum Id {
//!     Number(u64),
//!     Name(String),
//! }
//! #[derive(SerJson, DeJson, Debug, PartialEq)]
//! #[twk(bare_newtype)]
//! enum Cmd {
//!     Wait(u32),
//! }
//!
//! assert_eq!(Shape::Circle { r: 2 }.serialize_json(), r#"{"type":"Circle","r":2}"#);
//! assert_eq!(Shape::deserialize_json(r#"{"r":2,"type":"Circle"}"#).unwrap(), Shape::Circle { r: 2 });
//! assert_eq!(Id::deserialize_json(r#""ada""#).unwrap(), Id::Name("ada".into()));
//! assert_eq!(Cmd::Wait(5).serialize_json(), r#"{"Wait":5}"#);
//! let e = Shape::deserialize_json(r#"{"r":2}"#).unwrap_err();
//! assert_eq!(e.to_string(), "missing field `type` at line 1 column 7");
//! ```
//!
//! [`SerJson::serialize_json_pretty`] indents by two blanks per level in the
//! layout of `serde_json::to_string_pretty` for every shape, enum variants and
//! tuple structs included; where the compact text differs from serde_json's
//! (the rows of the table) the pretty text differs alike, laid out the same
//! way (a one-field tuple struct is the array `[\n  7\n]`).
//!
//! ```
//! use tarnwick::SerJson;
//!
//! #[derive(SerJson)]
//! struct Pair(u8, u8);
//! #[derive(SerJson)]
//! struct Id(u32);
//! #[derive(SerJson)]
//! struct Marker;
//! #[derive(SerJson)]
//! struct Entry {
//!     id: u8,
//!     note: Option<String>,
//! }
//! #[derive(SerJson)]
//! enum Event {
//!     Stop,
//!     Move { x: i8 },
//!     Step(u8),
//!     Jump(u8, u8),
//! }
//!
//! // Where serde_json writes otherwise:
//! assert_eq!(Entry { id: 1, note: None }.serialize_json(), r#"{"id":1}"#);
//! assert_eq!(Pair(1, 2).serialize_json(), "[1, 2]");
//! assert_eq!(Id(7).serialize_json(), "[7]");
//! assert_eq!(Event::Step(7).serialize_json(), r#"{"Step":[7]}"#);
//! assert_eq!(Marker.serialize_json(), "{}");
//! // As serde_json writes them:
//! assert_eq!(Event::Stop.serialize_json(), r#""Stop""#);
//! assert_eq!(Event::Move { x: -1 }.serialize_json(), r#"{"Move":{"x":-1}}"#);
//! assert_eq!(Event::Jump(1, 2).serialize_json(), r#"{"Jump":[1,2]}"#);
//! // Pretty, in serde_json's layout:
//! assert_eq!(
//!     Event::Move { x: -1 }.serialize_json_pretty(),
//!     "{\n  \"Move\": {\n    \"x\": -1\n  }\n}"
//! );
//! assert_eq!(Pair(1, 2).serialize_json_pretty(), "[\n  1,\n  2\n]");
//! ```
//!
//! # Borrowed data
//!
//! Writers take borrowed fields (`&'a str`, `&'a [T]`, `&'a T`) as they take
//! owned ones. Readers build owned values: the reader traits take the input
//! as a `&mut Chars` (JSON, RON) or a slice and an offset (binary) with no
//! lifetime that a value could borrow from, so a `&'a str` field has no
//! reader; a `Cow<'a, str>` (or `Cow<'a, [T]>`) field reads as the owned
//! form and is the way to keep one type for both directions:
//!
//! ```
//! use std::borrow::Cow;
//! use tarnwick::{DeJson, SerJson};
//!
//! #[derive(SerJson, DeJson, Debug, PartialEq)]
//! struct Note<'a> {
//!     text: Cow<'a, str>,
//! }
//!
//! let n = Note { text: Cow::Borrowed("hi") };
//! let back = Note::deserialize_json(&n.serialize_json()).unwrap();
//! assert!(matches!(back.text, Cow::Owned(_)));
//! assert_eq!(back, n);
//! ```
//!
//! # Attributes
//!
//! Written `#[twk(...)]` on the container, a field or a variant. Every entry
//! is checked: an unknown key, a missing or surplus value, a value of the
//! wrong kind, a key given twice or written where no format gives it a
//! meaning is a compile error at the entry. What each key does, per format:
//!
//! | key | where | binary | JSON | RON |
//! |---|---|---|---|---|
//! | `rename = "name"` | field | — | the member's key | the field's name |
//! | `rename = "name"` | variant | — | the variant's key | — |
//! | `rename_all = "case"` | struct, struct-like variant | — | its fields' keys, by serde's rule | its fields' names |
//! | `rename_all = "case"` | enum | — | its variants' keys | — |
//! | `rename_all_fields = "case"` | enum | — | the fields of its struct-like variants | as JSON |
//! | `default` | field | — | a missing field takes `Default::default()` (an `Option`: `None`) | as JSON |
//! | `default = "expr"` | field | — | a missing field takes `expr` | as JSON |
//! | `default_with = "path"` | field | — | a missing field takes `path()` | as JSON |
//! | `default` | struct with named fields | — | missing fields take `Default::default()` | as JSON |
//! | `default_with = "path"` | struct with named fields | — | as `default` | — |
//! | `skip` | field | — | not written; read as its default | — |
//! | `skip`, `skip_deserializing` | variant | — | written as usual (a writer cannot refuse a value); its name is unknown to the reader | — |
//! | `skip_serializing` | field | with `skip_deserializing`: left out | not written | as JSON |
//! | `skip_deserializing` | field | with `skip_serializing`: left out | not read: takes its default | as JSON (a value given is read and dropped) |
//! | `skip_serializing_if = "path"` | field | — | not written when `path(&field)` | as JSON |
//! | `alias = "name"` (repeatable) | field, variant | — | also read under `name` | fields, as JSON |
//! | `deny_unknown_fields` | struct, enum | — | a key that names no field is an error | RON always rejects them |
//! | `other` | unit variant | — | any unknown variant name reads as it | as JSON |
//! | `with = "module"` | field | `module::ser_bin` / `module::de_bin` | `module::ser_json` / `module::de_json` | `module::ser_ron` / `module::de_ron` |
//! | `serialize_with = "path"` | field | `path` writes it | as binary | as binary |
//! | `deserialize_with = "path"` | field | `path` reads it | as binary | as binary |
//! | `proxy = "Type"` | container | written and read as `Type` | as binary | as binary |
//! | `proxy = "Type"` | field | converted through `Type` | as binary (not tuple struct fields) | — |
//! | `from = "Type"` | container | read as `Type`, then `From<Type>` | as binary | as binary |
//! | `try_from = "Type"` | container | read as `Type`, then `TryFrom<Type>`: its error, where the value started | as binary | as binary |
//! | `into = "Type"` | container (`Clone`) | a clone converted `Into<Type>` and written | as binary | as binary |
//! | `flatten` | field of a named struct or struct-like variant | — (an ordinary nested field) | its members are the object's own (see below) | — (as binary) |
//! | `transparent` | struct of one field, named or tuple | — | written and read as its field | as JSON |
//! | `bound = "T: Trait, ..."` | container, field | replaces the inferred bounds | as binary | as binary |
//! | `crate = "path"` | container | the runtime's path, for a renamed dependency | as binary | as binary |
//! | `tag = "t"` | enum | — | internally tagged: `{"t":"V", ...payload's members}` (no tuple variants of other than one field) | — |
//! | `tag = "t", content = "c"` | enum | — | adjacently tagged: `{"t":"V","c":payload}`, a unit variant `{"t":"V"}` | — |
//! | `untagged` | enum | — | the payload alone, a unit variant `null`; read by trying the variants in order | — |
//! | `bare_newtype` | enum | — | a one-field tuple variant as `{"V":7}`, serde's form, in place of `{"V":[7]}` | — |
//!
//! The cases are serde's: `lowercase`, `UPPERCASE`, `PascalCase`, `camelCase`,
//! `snake_case`, `SCREAMING_SNAKE_CASE`, `kebab-case`, `SCREAMING-KEBAB-CASE`,
//! applied as serde applies them (fields are taken as snake_case, variants as
//! PascalCase, raw names without `r#`); an explicit `rename` wins, and a
//! variant's own `rename_all` wins over the enum's `rename_all_fields`.
//!
//! A valued `default` on a `String` or `Option<String>` field is the text
//! itself (`default = "guest"` gives `"guest"`), in JSON and RON alike; on
//! any other type it is an expression (`default = "8080"`, `default = 5`,
//! `default = "vec![1]"`). To compute a string, use `default_with`. An
//! `Option` is recognised under `std::option` and `core::option` paths too;
//! a type alias of `Option` is not, and its field is then required. Two
//! fields or variants that would share a key in JSON or RON are an error, and
//! so is a RON name that is not an identifier.
//!
//! `from` or `try_from` go with `into` (or stand alone, leaving the other
//! side derived as usual); `from` with `try_from`, or either of the three
//! with `proxy` or `transparent`, is an error.
//!
//! In JSON a flattened field of a struct type (or an `Option` of one) writes
//! its members into the outer object, as serde_json does; reading rewinds to
//! the object's start and lets the struct read its fields from the same text,
//! skipping the keys it does not know (no buffering); an `Option` reads as
//! `None` when its struct does not read. A flattened map (a field whose type
//! is written `HashMap`, `BTreeMap`, or the runtime's `json::Map` or
//! `json::Value`) collects the members that neither the struct nor a
//! flattened struct reads; the first such map takes them. With
//! `deny_unknown_fields`, a member that no one reads is the error "unknown
//! field `k`". A flattened struct must not deny unknown fields itself (it
//! sees the outer object's keys), and a map flattened inside a flattened
//! struct sees the outer struct's keys too.
//!
//! ```
//! use tarnwick::{DeJson, SerJson};
//! use std::collections::BTreeMap;
//!
//! #[derive(SerJson, DeJson, Debug, PartialEq)]
//! struct Page { number: u32, size: u32 }
//!
//! #[derive(SerJson, DeJson, Debug, PartialEq)]
//! struct Query {
//!     q: String,
//!     #[twk(flatten)]
//!     page: Page,
//!     #[twk(flatten)]
//!     rest: BTreeMap<String, String>,
//! }
//!
//! let text = r#"{"size":10,"q":"rust","lang":"en","number":2}"#;
//! let query = Query::deserialize_json(text).unwrap();
//! assert_eq!((query.page.number, query.rest["lang"].as_str()), (2, "en"));
//! assert_eq!(query.serialize_json(), r#"{"q":"rust","number":2,"size":10,"lang":"en"}"#);
//! ```
//!
//! The functions of `with`, `serialize_with` and `deserialize_with` take the
//! field and the derived format's state, as the traits' methods do, so that
//! a field of a type without the traits can be written and read:
//!
//! | format | writer | reader |
//! |---|---|---|
//! | binary | `fn(&T, &mut Vec<u8>)` | `fn(&mut usize, &[u8]) -> Result<T, DeBinErr>` |
//! | JSON | `fn(&T, usize, &mut SerJsonState)` | `fn(&mut DeJsonState, &mut Chars) -> Result<T, DeJsonErr>` |
//! | RON | `fn(&T, usize, &mut SerRonState)` | `fn(&mut DeRonState, &mut Chars) -> Result<T, DeRonErr>` |
//!
//! ```
//! use tarnwick::{DeJson, SerJson};
//!
//! mod hex {
//!     use core::str::Chars;
//!     use tarnwick::{DeJson, DeJsonErr, DeJsonState, SerJson, SerJsonState};
//!     pub fn ser_json(v: &u32, d: usize, s: &mut SerJsonState) {
//!         format!("{v:x}").ser_json(d, s);
//!     }
//!     pub fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<u32, DeJsonErr> {
//!         let err = s.err_msg("expected hex digits");
//!         u32::from_str_radix(&String::de_json(s, i)?, 16).map_err(|_| err)
//!     }
//! }
//!
//! #[derive(SerJson, DeJson, Debug, PartialEq)]
//! struct Colour {
//!     #[twk(with = "hex")]
//!     rgb: u32,
//! }
//!
//! assert_eq!(Colour { rgb: 0xff8800 }.serialize_json(), r#"{"rgb":"ff8800"}"#);
//! assert_eq!(Colour::deserialize_json(r#"{"rgb":"ff8800"}"#).unwrap(), Colour { rgb: 0xff8800 });
//! ```
//!
//! A type parameter is bounded by the trait only where a field the derive
//! writes or reads names it outside `PhantomData`.
//!
//! ```
//! use tarnwick::{DeJson, SerJson};
//!
//! #[derive(SerJson, DeJson, Debug, PartialEq)]
//! struct Config {
//!     #[twk(rename = "host-name")]
//!     host: String,
//!     #[twk(default = "8080")]
//!     port: u16,
//!     #[twk(skip)]
//!     cache: Vec<u8>,
//! }
//!
//! let c = Config::deserialize_json(r#"{"host-name":"example.org"}"#).unwrap();
//! assert_eq!(c, Config { host: "example.org".into(), port: 8080, cache: vec![] });
//! assert_eq!(c.serialize_json(), r#"{"host-name":"example.org","port":8080}"#);
//! ```
#![cfg_attr(not(feature = "std"), no_std)]
#![forbid(unsafe_code)]
#![warn(missing_docs)]

extern crate alloc;

/// `(A, (B, (C, ())))` from `A, B, C`, in a type or a pattern: the nested
/// pairs through which the tuple readers read their elements.
macro_rules! nested {
    () => { () };
    ($head:ident $(, $rest:ident)*) => { ($head, nested!($($rest),*)) };
}

mod binary;
mod error;
pub mod json;
pub mod ron;
mod text;

/// Binary: the entry points [`to_vec`](bin::to_vec), [`to_writer`](bin::to_writer),
/// [`from_slice`](bin::from_slice) and [`from_reader`](bin::from_reader),
/// the read settings [`ReadOptions`](bin::ReadOptions), the traits and the
/// error type.
///
/// Little-endian fixed-width numbers, `u64` lengths before strings,
/// sequences and maps, one byte for `bool` and for the `Option` tag, a `u16`
/// tag before the payload of a derived enum. For types without an enum these
/// are the bytes that bincode 1.x writes in its default configuration.
///
/// ```
/// use tarnwick::bin;
///
/// let bytes = bin::to_vec(&(1u16, "ab"));
/// assert_eq!(bytes, [1, 0, 2, 0, 0, 0, 0, 0, 0, 0, b'a', b'b']);
/// assert_eq!(bin::from_slice::<(u16, String)>(&bytes).unwrap(), (1, "ab".into()));
/// ```
pub mod bin {
    // The files live in `src/binary/`: Cargo keeps `src/bin/` for programs.
    pub use crate::binary::*;
}

pub use binary::{DeBin, DeBinErr, SerBin};
pub use error::Category;
pub use json::{DeJson, DeJsonErr, DeJsonState, DeJsonTok, SerJson, SerJsonState};
pub use ron::{DeRon, DeRonErr, DeRonState, SerRon, SerRonState};

#[cfg(feature = "derive")]
pub use tarnwick_derive::{DeBin, DeJson, DeRon, SerBin, SerJson, SerRon};

/// What generated code names through the runtime, so that it compiles in any
/// scope (`#![no_implicit_prelude]`, shadowed prelude names) without naming
/// `std` itself. Not part of the public API.
#[doc(hidden)]
pub mod __private {
    pub use alloc::string::String;
    pub use alloc::vec::Vec;

    /// The value of a reader's slot once every missing field is settled,
    /// when the slot is always full. A call where a `match` was: a tenth
    /// less for the compiler to check per field.
    #[inline(always)]
    #[allow(clippy::empty_loop)]
    pub fn take<T>(slot: Option<T>) -> T {
        match slot {
            Some(t) => t,
            // Settling fills every slot or returns first.
            None => loop {},
        }
    }
}

/// The `alloc` names that `std`'s prelude gives and `core`'s does not, for
/// the modules to import whether or not `std` is linked.
mod prelude {
    pub(crate) use alloc::borrow::ToOwned;
    pub(crate) use alloc::boxed::Box;
    pub(crate) use alloc::format;
    pub(crate) use alloc::string::{String, ToString};
    pub(crate) use alloc::vec::Vec;
}
