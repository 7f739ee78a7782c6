//! RON write and read throughput, tarnwick against the `ron` crate, on the
//! same values: `cargo bench -p compat --bench ron`.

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

fn records() -> Vec<Record> {
    (0..500).map(record).collect()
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

fn implicit_some() -> ron::Options {
    ron::Options::default().with_default_extension(Extensions::IMPLICIT_SOME)
}

macro_rules! bench_set {
    ($name:ident, $ty:ty, $make:expr) => {
        mod $name {
            use super::*;

            #[divan::bench]
            fn write_tarnwick(b: divan::Bencher) {
                let v: $ty = $make;
                b.bench(|| black_box(&v).serialize_ron());
            }

            #[divan::bench]
            fn write_ron_compact(b: divan::Bencher) {
                let v: $ty = $make;
                b.bench(|| ron::to_string(black_box(&v)).unwrap());
            }

            #[divan::bench]
            fn write_ron_pretty(b: divan::Bencher) {
                let v: $ty = $make;
                let config = ron::ser::PrettyConfig::default();
                b.bench(|| ron::ser::to_string_pretty(black_box(&v), config.clone()).unwrap());
            }

            /// Both read tarnwick's text (`ron` with `implicit_some`).
            #[divan::bench]
            fn read_tarnwick(b: divan::Bencher) {
                let text = ($make as $ty).serialize_ron();
                b.bench(|| <$ty>::deserialize_ron(black_box(&text)).unwrap());
            }

            #[divan::bench]
            fn read_ron_same_text(b: divan::Bencher) {
                let text = ($make as $ty).serialize_ron();
                let opts = implicit_some();
                b.bench(|| opts.from_str::<$ty>(black_box(&text)).unwrap());
            }

            /// Both read `ron`'s compact text.
            #[divan::bench]
            fn read_tarnwick_ron_compact(b: divan::Bencher) {
                let text = ron::to_string(&($make as $ty)).unwrap();
                b.bench(|| <$ty>::deserialize_ron(black_box(&text)).unwrap());
            }

            #[divan::bench]
            fn read_ron_ron_compact(b: divan::Bencher) {
                let text = ron::to_string(&($make as $ty)).unwrap();
                b.bench(|| ron::from_str::<$ty>(black_box(&text)).unwrap());
            }
        }
    };
}

bench_set!(records_500, Vec<Record>, records());
bench_set!(points_2000, Vec<Point>, points());
bench_set!(strings_2000, Vec<String>, strings());

fn main() {
    divan::main();
}
