//! Text primitives shared by the JSON and RON formats: numbers written and
//! read exactly and fast, strings escaped and scanned in runs, digit runs
//! and the nesting limit.

pub(crate) mod escape;
mod pow10;
pub(crate) mod read;
pub(crate) mod scan;
pub(crate) mod shortest;
pub(crate) mod write;

#[cfg(test)]
mod tests;
