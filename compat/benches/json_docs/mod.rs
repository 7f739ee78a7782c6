//! Rust types for the three standard JSON benchmark documents, deriving both
//! serde's and tarnwick's traits so both libraries work on the same values.
//! Absent options are skipped by both writers, so both write the same text.

pub mod canada;
pub mod citm;
pub mod enums;
pub mod flat;
pub mod twitter;
