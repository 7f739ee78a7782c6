//! Text primitives shared by the JSON and RON formats: numbers written and
//! read exactly and fast, and strings escaped and scanned in runs.

pub(crate) mod escape;
mod pow10;
pub(crate) mod read;
mod shortest;
pub(crate) mod write;

#[cfg(test)]
mod tests;
