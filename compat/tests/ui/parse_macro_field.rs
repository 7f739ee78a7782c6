// A field type captured by a declarative macro arrives as an invisible group.
use tarnwick::SerJson;

macro_rules! m {
    ($t:ty) => {
        #[derive(SerJson)]
        struct S {
            a: $t,
        }
    };
}

m!(u8);

fn main() {}
