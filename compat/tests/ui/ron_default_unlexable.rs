// A field default whose expression text does not lex as Rust.
use tarnwick::DeRon;

#[derive(DeRon)]
struct Config {
    #[twk(default = "(1")]
    retries: u8,
}

fn main() {}
