// The keys that pick an enum's JSON form must make one form, and the form
// must be able to write every variant.
use tarnwick::{DeJson, SerJson};

#[derive(SerJson)]
#[twk(content = "c")]
enum ContentWithoutTag {
    A(u8),
}

#[derive(DeJson)]
#[twk(tag = "t", untagged)]
enum TaggedAndUntagged {
    A(u8),
}

#[derive(SerJson)]
#[twk(tag = "type")]
enum TupleUnderTag {
    A { x: u8 },
    Pair(u8, u8),
}

#[derive(DeJson)]
#[twk(tag = "kind")]
enum FieldKeyedAsTag {
    A {
        #[twk(rename = "kind")]
        k: u8,
    },
}

#[derive(SerJson)]
#[twk(bare_newtype, untagged)]
enum BareAndUntagged {
    A(u8),
}

fn main() {}
