// Only a bare `pub` is accepted before the keyword.
use tarnwick::SerJson;

#[derive(SerJson)]
pub(crate) struct Point {
    x: i32,
}

fn main() {}
