// Keys that cannot go together: each container reads one way and writes
// one way, and a flattened field has no value of its own to skip or convert.
use tarnwick::{DeJson, SerJson};

#[derive(DeJson)]
#[twk(from = "u8", try_from = "u8")]
struct Both(u8);

#[derive(SerJson)]
#[twk(into = "u8", proxy = "u8")]
struct IntoProxy(u8);

#[derive(DeJson)]
#[twk(transparent, from = "u8")]
struct FromTransparent(u8);

#[derive(SerJson)]
struct Meta {
    a: u8,
}

#[derive(SerJson)]
struct SkippedFlat {
    #[twk(flatten, skip)]
    meta: Meta,
}

#[derive(DeJson)]
struct AliasedFlat {
    #[twk(alias = "m", flatten)]
    meta: Meta,
}

fn main() {}
