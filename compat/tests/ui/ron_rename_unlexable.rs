// A rename given as a raw string with a quote inside reads as that text, a
// key JSON can write but RON, which writes names bare, cannot.
use tarnwick::{DeRon, SerRon};

#[derive(SerRon, DeRon)]
struct Point {
    #[twk(rename = r#"x"y"#)]
    x: i32,
}

fn main() {}
