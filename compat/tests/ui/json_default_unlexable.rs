// A field default whose text does not lex as Rust, inside an enum variant.
use tarnwick::DeJson;

#[derive(DeJson)]
enum Event {
    Moved {
        #[twk(default = "vec![1, 2")]
        path: Vec<u8>,
    },
}

fn main() {}
