// Unions have no serialised form the derives could choose for them.
use tarnwick::SerJson;

#[derive(SerJson)]
union Bits {
    int: u32,
    float: f32,
}

fn main() {}
