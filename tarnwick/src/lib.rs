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
#![forbid(unsafe_code)]
#![warn(missing_docs)]

mod bin;
mod json;
mod ron;
mod text;

pub use bin::{DeBin, DeBinErr, SerBin};
pub use json::{DeJson, DeJsonErr, DeJsonState, DeJsonTok, SerJson, SerJsonState};
pub use ron::{DeRon, DeRonErr, DeRonState, SerRon, SerRonState};

#[cfg(feature = "derive")]
pub use tarnwick_derive::{DeBin, DeJson, DeRon, SerBin, SerJson, SerRon};
