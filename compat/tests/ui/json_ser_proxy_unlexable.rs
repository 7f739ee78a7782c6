// A container proxy whose type text does not lex as Rust.
use tarnwick::SerJson;

#[derive(SerJson)]
#[twk(proxy = "Wire(u8")]
struct Reading {
    value: u8,
}

fn main() {}
