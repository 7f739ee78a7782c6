// A reference to a reference is valid Rust the derives do not take; the
// error is shown at the type.
use tarnwick::SerJson;

#[derive(SerJson)]
struct Twice<'a> {
    name: &'a &'a str,
}

fn main() {}
