// A container proxy on an enum whose type text does not lex as Rust.
use tarnwick::DeJson;

#[derive(DeJson)]
#[twk(proxy = "[u8")]
enum Level {
    Low,
    High,
}

fn main() {}
