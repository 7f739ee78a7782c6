// A rename given as a raw string with a quote inside: its text, placed in
// a string literal of the generated code, ends that literal early.
use tarnwick::{DeRon, SerRon};

#[derive(SerRon, DeRon)]
struct Point {
    #[twk(rename = r#"x"y"#)]
    x: i32,
}

fn main() {}
