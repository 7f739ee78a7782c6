//! Typed JSON reading and writing of canada (with `f64` and with `f32`
//! coordinates), citm_catalog and twitter, and of generated documents of
//! flattened records and of internally tagged and untagged enums: tarnwick
//! against serde_json, simd-json and sonic-rs on
//! the same values.
//!
//! `cargo bench -p compat --bench json` runs the divan benchmarks, then
//! prints a summary of MB/s (of the original document's size) from
//! interleaved runs of tarnwick, serde_json, simd-json and sonic-rs, and the
//! ratio of tarnwick's speed over each peer's, where above 1 means tarnwick
//! is faster.

mod json_docs;
mod timing;

use std::path::PathBuf;
use std::time::Duration;

use divan::counter::BytesCount;
use divan::{black_box, Bencher};
use json_docs::canada::{FeatureCollection, FeatureCollection32};
use json_docs::enums::{Events, Table};
use json_docs::{citm::Catalog, flat::Rows, twitter::Twitter};
use serde::{de::DeserializeOwned, Serialize};
use tarnwick::{DeJson, SerJson};
use timing::interleaved;

trait Document: Serialize + DeserializeOwned + SerJson + DeJson + Sync {
    const FILE: &'static str;
    /// The name in the summary.
    const LABEL: &'static str = Self::FILE;

    /// The document's text: its file's, unless the type makes its own.
    fn text() -> String {
        let path = PathBuf::from(env!("CARGO_MANIFEST_DIR"))
            .join("../../shared/data/json")
            .join(Self::FILE);
        std::fs::read_to_string(&path).unwrap_or_else(|e| panic!("{}: {e}", path.display()))
    }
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

impl Document for Rows {
    const FILE: &'static str = "flattened";

    fn text() -> String {
        Rows::text(12_000)
    }
}

impl Document for Events {
    const FILE: &'static str = "events (tag)";
    fn text() -> String {
        serde_json::to_string(&json_docs::enums::events()).unwrap()
    }
}

impl Document for Table {
    const FILE: &'static str = "cells (untagged)";
    fn text() -> String {
        serde_json::to_string(&json_docs::enums::table()).unwrap()
    }
}

fn load<T: Document>() -> (String, T) {
    let text = T::text();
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

#[divan::bench(types = [FeatureCollection, FeatureCollection32, Catalog, Twitter, Rows, Events, Table])]
fn read_tarnwick<T: Document>(b: Bencher) {
    let (text, _) = load::<T>();
    b.counter(BytesCount::new(text.len()))
        .bench(|| T::deserialize_json(black_box(&text)).unwrap());
}

#[divan::bench(types = [FeatureCollection, FeatureCollection32, Catalog, Twitter, Rows, Events, Table])]
fn read_serde_json<T: Document>(b: Bencher) {
    let (text, _) = load::<T>();
    b.counter(BytesCount::new(text.len()))
        .bench(|| serde_json::from_str::<T>(black_box(&text)).unwrap());
}

#[divan::bench(types = [FeatureCollection, FeatureCollection32, Catalog, Twitter, Rows, Events, Table])]
fn write_tarnwick<T: Document>(b: Bencher) {
    let (text, value) = load::<T>();
    b.counter(BytesCount::new(text.len()))
        .bench(|| black_box(&value).serialize_json());
}

#[divan::bench(types = [FeatureCollection, FeatureCollection32, Catalog, Twitter, Rows, Events, Table])]
fn write_serde_json<T: Document>(b: Bencher) {
    let (text, value) = load::<T>();
    b.counter(BytesCount::new(text.len()))
        .bench(|| serde_json::to_string(black_box(&value)).unwrap());
}

type Read<T> = Box<dyn Fn(&str) -> T>;
type Write<T> = Box<dyn Fn(&T) -> String>;

/// Every library's typed reader and writer; simd-json reads a copy of the
/// text, since it parses in place.
fn libraries<T: Document>() -> Vec<(&'static str, Read<T>, Write<T>)> {
    vec![
        (
            "tarnwick",
            Box::new(|t| T::deserialize_json(t).unwrap()),
            Box::new(|v| v.serialize_json()),
        ),
        (
            "serde_json",
            Box::new(|t| serde_json::from_str(t).unwrap()),
            Box::new(|v| serde_json::to_string(v).unwrap()),
        ),
        (
            "simd-json",
            Box::new(|t| simd_json::serde::from_slice(&mut t.as_bytes().to_vec()).unwrap()),
            Box::new(|v| simd_json::serde::to_string(v).unwrap()),
        ),
        (
            "sonic-rs",
            Box::new(|t| sonic_rs::from_str(t).unwrap()),
            Box::new(|v| sonic_rs::to_string(v).unwrap()),
        ),
    ]
}

fn summary<T: Document>() {
    let (text, value) = load::<T>();
    let mb = text.len() as f64 / 1e6;
    let libs = libraries::<T>();
    let reads = interleaved(
        Duration::from_secs(2),
        &mut libs
            .iter()
            .map(|(_, read, _)| {
                let text = &text;
                Box::new(move || drop(black_box(read(black_box(text))))) as Box<dyn FnMut()>
            })
            .collect::<Vec<_>>(),
    );
    let writes = interleaved(
        Duration::from_secs(2),
        &mut libs
            .iter()
            .map(|(_, _, write)| {
                let value = &value;
                Box::new(move || drop(black_box(write(black_box(value))))) as Box<dyn FnMut()>
            })
            .collect::<Vec<_>>(),
    );
    for (op, times) in [("read", reads), ("write", writes)] {
        let mut line = format!("{:<18} {op:<6}", T::LABEL);
        for (n, t) in times.iter().enumerate() {
            let speed = mb / t.as_secs_f64();
            if n == 0 {
                line += &format!(" {speed:>9.0}");
            } else {
                line += &format!(
                    " {speed:>10.0} {:>5.2}",
                    t.as_secs_f64() / times[0].as_secs_f64()
                );
            }
        }
        println!("{line}");
    }
}

fn main() {
    divan::main();
    let mut header = format!("\n{:<18} {:<6} {:>9}", "document", "op", "tarnwick");
    for (lib, _, _) in libraries::<Twitter>().iter().skip(1) {
        header += &format!(" {lib:>10} {:>5}", "ratio");
    }
    println!("{header}");
    println!(
        "{:<25} {:>9}  (MB/s of the document; ratio = tarnwick's speed / the peer's)",
        "", "MB/s"
    );
    summary::<FeatureCollection>();
    summary::<FeatureCollection32>();
    summary::<Catalog>();
    summary::<Twitter>();
    summary::<Rows>();
    summary::<Events>();
    summary::<Table>();
}
