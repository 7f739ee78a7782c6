// A default function on a struct-like variant's field whose name does not lex.
use tarnwick::DeRon;

#[derive(DeRon)]
enum Event {
    Retry {
        #[twk(default_with = "make(")]
        count: u8,
    },
}

fn main() {}
