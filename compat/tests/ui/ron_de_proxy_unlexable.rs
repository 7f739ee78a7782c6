// A container proxy on an enum whose type text does not lex as Rust.
use tarnwick::DeRon;

#[derive(DeRon)]
#[twk(proxy = "[u16")]
enum Level {
    Low,
    High,
}

fn main() {}
