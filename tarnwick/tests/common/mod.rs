//! Checks the derive tests of every format share. Each takes the format's
//! reader (and writer) as a function, so a test file keeps only its
//! format's one-line wrappers.
// Each test crate uses only some of these.
#![allow(dead_code)]

use std::fmt::{Debug, Display};

/// Reads `input` with `read` and checks that it gives `value`; `form` names
/// the input's format in failure messages.
pub fn reads_back<T, I, E>(value: &T, form: &str, input: &I, read: impl FnOnce(&I) -> Result<T, E>)
where
    T: PartialEq + Debug,
    I: Debug + ?Sized,
    E: Display,
{
    match read(input) {
        Ok(back) => assert_eq!(&back, value, "reading {form} {input:?}"),
        Err(e) => panic!("reading {form} {input:?}: {e}"),
    }
}

/// Writes `value`, checks that the text is `text`, and reads it back to the
/// same value.
pub fn round_trip_text<T, E>(
    value: &T,
    form: &str,
    text: &str,
    write: impl FnOnce(&T) -> String,
    read: impl FnOnce(&str) -> Result<T, E>,
) where
    T: PartialEq + Debug,
    E: Display,
{
    assert_eq!(write(value), text, "writing {value:?} as {form}");
    reads_back(value, form, text, read);
}

/// The value that reading `input` gives; an error fails the test.
pub fn read_ok<T, I, E>(input: &I, read: impl FnOnce(&I) -> Result<T, E>) -> T
where
    I: Debug + ?Sized,
    E: Display,
{
    match read(input) {
        Ok(v) => v,
        Err(e) => panic!("reading {input:?}: {e}"),
    }
}

/// The error that reading `input` gives; a value fails the test.
pub fn read_error<T, I, E>(input: &I, read: impl FnOnce(&I) -> Result<T, E>) -> E
where
    T: Debug,
    I: Debug + ?Sized,
{
    match read(input) {
        Ok(v) => panic!("reading {input:?} gave {v:?}, not an error"),
        Err(e) => e,
    }
}
