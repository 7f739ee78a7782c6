// The derive names the trait as written in scope, so a derive by path alone
// asks for the trait to be imported.
#[derive(tarnwick::SerJson)]
struct Point {
    x: i32,
}

fn main() {}
