// Every #[twk] mistake is a compile error naming the attribute: one type per
// mistake, each derived once.
use tarnwick::{SerJson, SerRon};

#[derive(SerJson)]
struct UnknownKey {
    #[twk(renme = "y")]
    x: u8,
}

#[derive(SerJson)]
struct MissingValue {
    #[twk(rename)]
    x: u8,
}

#[derive(SerJson)]
struct ValueOnBareKey {
    #[twk(skip = "yes")]
    x: u8,
}

#[derive(SerJson)]
struct WrongKind {
    #[twk(rename = 5)]
    x: u8,
}

#[derive(SerJson)]
struct GivenTwice {
    #[twk(rename = "a", rename = "b")]
    x: u8,
}

#[derive(SerJson)]
struct RunTogether {
    #[twk(rename = "a" skip)]
    x: u8,
}

#[derive(SerJson)]
#[twk(transparent)]
struct TransparentPair(u8, u8);

#[derive(SerJson)]
#[twk(default)]
enum DefaultOnEnum {
    A,
}

#[derive(SerJson)]
enum DefaultOnVariant {
    #[twk(default)]
    A,
}

#[derive(SerJson)]
enum ProxyOnVariant {
    #[twk(proxy = "u8")]
    A,
}

#[derive(SerJson)]
#[twk(rename = "Other")]
struct UnknownContainerKey {
    x: u8,
}

#[derive(SerJson)]
struct SameKey {
    #[twk(rename = "b")]
    a: u8,
    b: u8,
}

#[derive(SerJson)]
enum SameVariantKey {
    #[twk(rename = "B")]
    A,
    B,
}

#[derive(SerRon)]
struct RonUnspellable {
    #[twk(rename = "a b")]
    a: u8,
}

#[derive(SerJson)]
#[twk(rename_all = "Title Case")]
struct UnknownCase {
    a: u8,
}

fn main() {}
