//! Reads of the RON benchmark's data sets, one library at a time, for
//! callgrind: `ron_reads SET LIB TEXT [REPS]` with SET `points`, `records`
//! or `strings`, LIB `twk` or `ron`, TEXT `own` (tarnwick's text) or
//! `compact` (`ron`'s). Count only the reads with
//! `valgrind --tool=callgrind --toggle-collect='ron_reads::measure_*'`.
use ron::extensions::Extensions;
use serde::{Deserialize, Serialize};
use std::hint::black_box;
use tarnwick::{DeRon, SerRon};

#[path = "../tests/ron_shapes/mod.rs"]
mod ron_shapes;
use ron_shapes::{record, Record};

#[derive(SerRon, DeRon, Serialize, Deserialize, Debug, PartialEq)]
struct Point {
    id: u32,
    x: f64,
    y: f64,
    z: f64,
    w: Option<i64>,
}

fn points() -> Vec<Point> {
    (0..2000u32)
        .map(|n| Point {
            id: n,
            x: f64::from(n) * 0.37,
            y: -1.0 / f64::from(n + 1),
            z: f64::from(n).sqrt() * 1e10,
            w: (n % 3 != 0).then(|| i64::from(n) * -987_654_321),
        })
        .collect()
}

fn strings() -> Vec<String> {
    (0..2000)
        .map(|n| format!("line {n}: \"quoted\", tab\tand newline\n, unicode é😀 and plain text to fill it out"))
        .collect()
}

#[inline(never)]
fn measure_twk<T: DeRon>(text: &str) -> T {
    T::deserialize_ron(black_box(text)).unwrap()
}

#[inline(never)]
fn measure_ron<T: for<'a> Deserialize<'a>>(text: &str, same: bool) -> T {
    if same {
        ron::Options::default()
            .with_default_extension(Extensions::IMPLICIT_SOME)
            .from_str(black_box(text))
            .unwrap()
    } else {
        ron::from_str(black_box(text)).unwrap()
    }
}

fn run<T: DeRon + SerRon + Serialize + for<'a> Deserialize<'a> + PartialEq + std::fmt::Debug>(
    v: T,
    lib: &str,
    text: &str,
    reps: usize,
) {
    let t = if text == "own" {
        v.serialize_ron()
    } else {
        ron::to_string(&v).unwrap()
    };
    for _ in 0..reps {
        let r: T = if lib == "twk" {
            measure_twk(&t)
        } else {
            measure_ron(&t, text == "own")
        };
        assert_eq!(r, v);
    }
}

fn main() {
    let a: Vec<String> = std::env::args().collect();
    let reps = a.get(4).map_or(1, |r| r.parse().unwrap());
    match a[1].as_str() {
        "points" => run(points(), &a[2], &a[3], reps),
        "records" => run(
            (0..500).map(record).collect::<Vec<Record>>(),
            &a[2],
            &a[3],
            reps,
        ),
        "strings" => run(strings(), &a[2], &a[3], reps),
        _ => panic!("set"),
    }
}
