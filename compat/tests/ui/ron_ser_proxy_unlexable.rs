// A container proxy whose type text does not lex as Rust.
use tarnwick::SerRon;

#[derive(SerRon)]
#[twk(proxy = "Vec<(u8>")]
struct Wrapper(Vec<u8>);

fn main() {}
