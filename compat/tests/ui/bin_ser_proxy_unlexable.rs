// A container proxy whose type text does not lex as Rust.
use tarnwick::SerBin;

#[derive(SerBin)]
#[twk(proxy = "Wire(u8")]
struct Reading {
    value: u8,
}

fn main() {}
