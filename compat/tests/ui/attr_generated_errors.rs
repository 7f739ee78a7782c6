// Errors the compiler finds in generated code are shown where the user must
// act: the attribute whose value does not fit, not the derive.
use tarnwick::DeJson;

struct NoDefault;

#[derive(DeJson)]
struct BareDefault {
    #[twk(default)]
    a: NoDefault,
}

#[derive(DeJson)]
struct WrongType {
    #[twk(default = "\"text\"")]
    a: u8,
}

#[derive(DeJson)]
struct NotAnExpression {
    #[twk(default = "1 +")]
    a: u8,
}

#[derive(DeJson)]
struct NoSuchFunction {
    #[twk(default_with = "no_such_function")]
    a: u8,
}

fn main() {}
