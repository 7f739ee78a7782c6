// A `?Sized` bound is not read, so the parameter list does not close.
use tarnwick::SerJson;

#[derive(SerJson)]
struct Wrapper<T: ?Sized> {
    inner: Box<T>,
}

fn main() {}
