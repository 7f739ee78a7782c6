// A container proxy that names no type in scope.
use tarnwick::{DeRon, SerRon};

#[derive(SerRon, DeRon)]
#[twk(proxy = "PointWire")]
struct Point {
    x: i32,
}

fn main() {}
