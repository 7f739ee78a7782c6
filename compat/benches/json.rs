//! Typed JSON reading and writing of canada (with `f64` and with `f32`
//! coordinates), citm_catalog and twitter: tarnwick against serde_json on
//! the same values.
//!
//! `cargo bench -p compat --bench json` runs the divan benchmarks, then
//! prints a summary of MB/s (of the original document's size) and the ratio
//! tarnwick / serde_json, where above 1 means tarnwick is faster.

mod json_docs;

use std::path::PathBuf;
use std::time::{Duration, Instant};

use divan::counter::BytesCount;
use divan::{black_box, Bencher};
use json_docs::canada::{FeatureCollection, FeatureCollection32};
use json_docs::{citm::Catalog, twitter::Twitter};
use serde::{de::DeserializeOwned, Serialize};
use tarnwick::{DeJson, SerJson};

trait Document: Serialize + DeserializeOwned + SerJson + DeJson + Sync {
    const FILE: &'static str;
    /// The name in the summary.
    const LABEL: &'static str = Self::FILE;
}

impl Document for FeatureCollection {
    const FILE: &'static str = "canada.json";
}

// canada.json read into `f32` coordinates.
impl Document for FeatureCollection32 {
    const FILE: &'static str = "canada.json";
    const LABEL: &'static str = "canada.json f32";
}

impl Document for Catalog {
    const FILE: &'static str = "citm_catalog.json";
}

impl Document for Twitter {
    const FILE: &'static str = "twitter.json";
}

fn load<T: Document>() -> (String, T) {
    let path = PathBuf::from(env!("CARGO_MANIFEST_DIR"))
        .join("../../shared/data/json")
        .join(T::FILE);
    let text = std::fs::read_to_string(&path).unwrap_or_else(|e| panic!("{}: {e}", path.display()));
    let ours = T::deserialize_json(&text).unwrap_or_else(|e| panic!("{}: {e}", T::FILE));
    // serde_json's default float parsing may differ from the exact value in
    // the last place, so the values compared and written are tarnwick's.
    serde_json::from_str::<T>(&text).unwrap();
    assert!(
        ours.serialize_json() == serde_json::to_string(&ours).unwrap(),
        "{}: same text",
        T::FILE
    );
    (text, ours)
}

#[divan::bench(types = [FeatureCollection, FeatureCollection32, Catalog, Twitter])]
fn read_tarnwick<T: Document>(b: Bencher) {
    let (text, _) = load::<T>();
    b.counter(BytesCount::new(text.len()))
        .bench(|| T::deserialize_json(black_box(&text)).unwrap());
}

#[divan::bench(types = [FeatureCollection, FeatureCollection32, Catalog, Twitter])]
fn read_serde_json<T: Document>(b: Bencher) {
    let (text, _) = load::<T>();
    b.counter(BytesCount::new(text.len()))
        .bench(|| serde_json::from_str::<T>(black_box(&text)).unwrap());
}

#[divan::bench(types = [FeatureCollection, FeatureCollection32, Catalog, Twitter])]
fn write_tarnwick<T: Document>(b: Bencher) {
    let (text, value) = load::<T>();
    b.counter(BytesCount::new(text.len()))
        .bench(|| black_box(&value).serialize_json());
}

#[divan::bench(types = [FeatureCollection, FeatureCollection32, Catalog, Twitter])]
fn write_serde_json<T: Document>(b: Bencher) {
    let (text, value) = load::<T>();
    b.counter(BytesCount::new(text.len()))
        .bench(|| serde_json::to_string(black_box(&value)).unwrap());
}

/// The median time of `f` over repeated runs of about a second in total.
fn median(mut f: impl FnMut()) -> Duration {
    let mut times = Vec::new();
    let start = Instant::now();
    while times.len() < 5 || (start.elapsed() < Duration::from_secs(1) && times.len() < 500) {
        let t = Instant::now();
        f();
        times.push(t.elapsed());
    }
    times.sort();
    times[times.len() / 2]
}

fn summary<T: Document>() {
    let (text, value) = load::<T>();
    let mb = text.len() as f64 / 1e6;
    let rows = [
        (
            "read",
            median(|| drop(black_box(T::deserialize_json(black_box(&text)).unwrap()))),
            median(|| {
                drop(black_box(
                    serde_json::from_str::<T>(black_box(&text)).unwrap(),
                ))
            }),
        ),
        (
            "write",
            median(|| drop(black_box(black_box(&value).serialize_json()))),
            median(|| drop(black_box(serde_json::to_string(black_box(&value)).unwrap()))),
        ),
    ];
    for (op, ours, theirs) in rows {
        let (ours, theirs) = (mb / ours.as_secs_f64(), mb / theirs.as_secs_f64());
        println!(
            "{:<18} {:<6} {:>9.0} {:>11.0} {:>7.2}",
            T::LABEL,
            op,
            ours,
            theirs,
            ours / theirs
        );
    }
}

fn main() {
    divan::main();
    println!(
        "\n{:<18} {:<6} {:>9} {:>11} {:>7}",
        "document", "op", "tarnwick", "serde_json", "ratio"
    );
    println!(
        "{:<18} {:<6} {:>9} {:>11} {:>7}",
        "", "", "MB/s", "MB/s", ""
    );
    summary::<FeatureCollection>();
    summary::<FeatureCollection32>();
    summary::<Catalog>();
    summary::<Twitter>();
}
