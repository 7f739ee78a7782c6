// A proxy on a tuple-struct element whose type text does not lex as Rust.
use tarnwick::DeBin;

#[derive(DeBin)]
struct Wrapper(u8, #[twk(proxy = "Vec<(u8>")] Vec<u8>);

fn main() {}
