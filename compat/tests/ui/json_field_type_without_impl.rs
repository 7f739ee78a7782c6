// A field whose type implements neither JSON trait: the compiler names the
// type and the trait it lacks.
use tarnwick::{DeJson, SerJson};

struct Celsius(f64);

#[derive(SerJson, DeJson)]
struct Reading {
    label: String,
    temperature: Celsius,
}

fn main() {}
