// A field proxy whose type text does not lex as Rust.
use tarnwick::SerBin;

#[derive(SerBin)]
struct Palette {
    #[twk(proxy = "String}")]
    main: u32,
}

fn main() {}
