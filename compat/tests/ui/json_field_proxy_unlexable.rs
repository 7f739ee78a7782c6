// A field proxy whose type text does not lex as Rust.
use tarnwick::SerJson;

#[derive(SerJson)]
struct Palette {
    #[twk(proxy = "String}")]
    main: u32,
}

fn main() {}
