//! The deepest input each reader accepts fits a small thread stack: the
//! nesting limits exist to keep hostile input from exhausting the stack,
//! which they only do if a read just below them does not exhaust it first.
//! Run in the test profile, where frames are at their largest.
#![deny(warnings, clippy::all)]

use std::fmt::Debug;

use tarnwick::{DeBin, DeJson, DeRon, SerBin, SerJson, SerRon};

/// A stack far smaller than a main thread's, as worker pools give.
const STACK: usize = 256 * 1024;

/// Nested sequences: `[[[]]]`.
#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, PartialEq)]
struct Nest(Vec<Nest>);

/// A chain of optional boxes: `{"next":{"next":null}}`.
#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, PartialEq)]
struct Chain {
    next: Option<Box<Chain>>,
}

/// A recursive enum, a level per variant payload.
#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, PartialEq)]
enum Tree {
    Leaf,
    Node { kids: Vec<Tree> },
}

/// How many nesting levels of each format one level of a shape opens,
/// and the value `n` levels of the shape deep.
trait Deep: Sized {
    /// Levels opened per step, in binary, JSON and RON.
    const LEVELS: [usize; 3];
    fn deep(n: usize) -> Self;
}

impl Deep for Nest {
    // The text formats count the newtype's own brackets too.
    const LEVELS: [usize; 3] = [1, 2, 2];
    fn deep(n: usize) -> Self {
        (0..n).fold(Nest(Vec::new()), |inner, _| Nest(vec![inner]))
    }
}

impl Deep for Chain {
    // Binary counts the box; the text formats the struct.
    const LEVELS: [usize; 3] = [1, 1, 1];
    fn deep(n: usize) -> Self {
        (0..n).fold(Chain { next: None }, |inner, _| Chain {
            next: Some(Box::new(inner)),
        })
    }
}

impl Deep for Tree {
    // Binary counts the Vec; JSON the variant's object and its struct
    // object and the array; RON the struct's parentheses and the list.
    const LEVELS: [usize; 3] = [1, 3, 2];
    fn deep(n: usize) -> Self {
        (0..n).fold(Tree::Leaf, |inner, _| Tree::Node { kids: vec![inner] })
    }
}

/// Runs `read` on a thread with a [`STACK`]-sized stack; its answer, or
/// the panic message of a thread that overflowed or failed.
fn on_small_stack<R: Send + 'static>(read: impl FnOnce() -> R + Send + 'static) -> R {
    std::thread::Builder::new()
        .stack_size(STACK)
        .spawn(read)
        .expect("spawn")
        .join()
        .expect("the read finished on the small stack")
}

/// The deepest value of the shape `T` that format `f` (0 binary, 1 JSON, 2
/// RON) accepts under its `limit` is read on the small stack and comes back
/// whole; one step deeper is refused with the limit's error, not a crash.
fn deepest<T>(
    f: usize,
    limit: usize,
    encode: fn(&T) -> Vec<u8>,
    decode: fn(&[u8]) -> Result<T, String>,
) where
    T: Deep + PartialEq + Debug + Send + 'static,
{
    // The outermost level of a shape may open fewer levels than the others
    // (the chain's last box holds no struct): count the steps that fit.
    let mut steps = limit / T::LEVELS[f];
    let fits = |n: usize| decode(&encode(&T::deep(n))).is_ok();
    while !fits(steps) {
        steps -= 1;
    }
    assert!(
        fits(steps) && !fits(steps + 1),
        "format {f}: {steps} steps are the most"
    );
    let input = encode(&T::deep(steps));
    let back = on_small_stack(move || decode(&input));
    assert_eq!(back, Ok(T::deep(steps)), "format {f}, {steps} steps");
    let too_deep = encode(&T::deep(steps + 1));
    let e = on_small_stack(move || decode(&too_deep).map(|_| ()));
    assert!(e.is_err(), "format {f}: one step deeper is refused");
}

fn bin<T: SerBin>(v: &T) -> Vec<u8> {
    tarnwick::bin::to_vec(v)
}

fn debin<T: DeBin>(b: &[u8]) -> Result<T, String> {
    tarnwick::bin::from_slice(b).map_err(|e| e.to_string())
}

fn json<T: SerJson>(v: &T) -> Vec<u8> {
    tarnwick::json::to_vec(v)
}

fn dejson<T: DeJson>(b: &[u8]) -> Result<T, String> {
    tarnwick::json::from_slice(b).map_err(|e| e.to_string())
}

fn ron<T: SerRon>(v: &T) -> Vec<u8> {
    tarnwick::ron::to_string(v).into_bytes()
}

fn deron<T: DeRon>(b: &[u8]) -> Result<T, String> {
    tarnwick::ron::from_slice(b).map_err(|e| e.to_string())
}

#[test]
fn json_at_its_limit_fits_a_small_stack() {
    let limit = tarnwick::DeJsonState::new().max_depth();
    deepest::<Nest>(1, limit, json, dejson);
    deepest::<Chain>(1, limit, json, dejson);
    deepest::<Tree>(1, limit, json, dejson);
}

// In a debug build a level of binary nesting takes up to about 620 B of
// stack (the recursive enum: its derived reader 248 B, `Vec`'s reader with
// the element loop folded in 376 B), now that results hold a boxed
// `DeBinErr`: the 256 levels allowed take about 160 KiB.
#[test]
fn binary_at_its_limit_fits_a_small_stack() {
    let limit = tarnwick::bin::ReadOptions::new().get_max_depth();
    deepest::<Nest>(0, limit, bin, debin);
    deepest::<Chain>(0, limit, bin, debin);
    deepest::<Tree>(0, limit, bin, debin);
}

// A RON level takes well under 1 KiB (the chain: its derived reader 376 B,
// the field helper 184 B, `Option`'s 168 B, `Box`'s), now that results hold
// a boxed `DeRonErr`: the 128 levels allowed take under 100 KiB.
#[test]
fn ron_at_its_limit_fits_a_small_stack() {
    let limit = tarnwick::DeRonState::new().max_depth();
    deepest::<Nest>(2, limit, ron, deron);
    deepest::<Chain>(2, limit, ron, deron);
    deepest::<Tree>(2, limit, ron, deron);
}
