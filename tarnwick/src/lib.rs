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
//! - **JSON** ([`SerJson`], [`DeJson`]): compact output with the same bytes
//!   `serde_json::to_string` writes for the same shapes, or
//!   [`SerJson::serialize_json_pretty`]; a strict reader that reports line and
//!   column.
//! - **RON** ([`SerRon`], [`DeRon`]): readable, indented output that the `ron`
//!   crate reads, and a reader for what `ron` writes.
//!
//! Readers never panic on bad input: truncated, malformed or hostile input
//! gives an error value, nesting is limited, and a length prefix never makes
//! the reader allocate more than the input could hold.
//!
//! # Attributes
//!
//! Written `#[twk(...)]` on the container, a field or a variant:
//!
//! | key | where | effect |
//! |---|---|---|
//! | `rename = "name"` | field, variant | the name used in JSON and RON text |
//! | `default` | field, named struct | a missing field takes `Default::default()` (JSON, RON) |
//! | `default = "expr"` | field | a missing field takes this value (JSON, RON) |
//! | `default_with = "path"` | field | a missing field takes `path()` (JSON, RON) |
//! | `skip` | field | left out of JSON and filled with its default when read |
//! | `proxy = "Type"` | container, field | converted through `Type` (with `From`) to write and read |
//! | `transparent` | one-field tuple struct | written and read as its field (JSON) |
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
#![forbid(unsafe_code)]
#![warn(missing_docs)]

mod binary;
mod json;
mod ron;
mod text;

pub use binary::{DeBin, DeBinErr, SerBin};
pub use json::{DeJson, DeJsonErr, DeJsonState, DeJsonTok, SerJson, SerJsonState};
pub use ron::{DeRon, DeRonErr, DeRonState, SerRon, SerRonState};

#[cfg(feature = "derive")]
pub use tarnwick_derive::{DeBin, DeJson, DeRon, SerBin, SerJson, SerRon};
