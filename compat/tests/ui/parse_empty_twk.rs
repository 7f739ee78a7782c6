// An empty helper attribute names no key.
use tarnwick::SerJson;

#[derive(SerJson)]
#[twk()]
struct Point {
    x: i32,
}

fn main() {}
