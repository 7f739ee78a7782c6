//! Binary write and read throughput against bincode 1.x on the same values:
//! a few thousand records of numbers, strings, vectors and options.
//! Run with `cargo bench -p compat --bench bin`.

use divan::counter::BytesCount;
use divan::{black_box, Bencher};
use serde::{Deserialize, Serialize};
use tarnwick::{DeBin, SerBin};

fn main() {
    divan::main();
}

#[derive(SerBin, DeBin, Serialize, Deserialize, Debug, PartialEq, Clone)]
struct Address {
    street: String,
    city: String,
    zip: u32,
    geo: Option<(f64, f64)>,
}

#[derive(SerBin, DeBin, Serialize, Deserialize, Debug, PartialEq, Clone)]
struct Order {
    id: u64,
    items: Vec<u32>,
    total_cents: i64,
    note: Option<String>,
    shipped: bool,
}

#[derive(SerBin, DeBin, Serialize, Deserialize, Debug, PartialEq, Clone)]
struct Customer {
    id: u64,
    name: String,
    email: String,
    age: u8,
    score: f32,
    tags: Vec<String>,
    address: Address,
    previous: Option<Address>,
    orders: Vec<Order>,
    avatar: Option<Vec<u8>>,
}

const RECORDS: u64 = 4000;

/// Deterministic data: the same records on every run.
fn records() -> Vec<Customer> {
    (0..RECORDS)
        .map(|i| {
            let address = |n: u64| Address {
                street: format!("{} Long Street", n * 7 % 991),
                city: ["Berlin", "Lisbon", "Osaka", "Quito"][(n % 4) as usize].to_string(),
                zip: (n * 7919 % 99_999) as u32,
                geo: (!n.is_multiple_of(3)).then(|| (n as f64 * 0.001, -(n as f64) * 0.002)),
            };
            Customer {
                id: i,
                name: format!("Customer Number {i}"),
                email: format!("customer{i}@example.org"),
                age: (18 + i % 70) as u8,
                score: i as f32 / 3.0,
                tags: (0..i % 5).map(|t| format!("tag{t}")).collect(),
                address: address(i),
                previous: i.is_multiple_of(2).then(|| address(i + 1)),
                orders: (0..i % 4)
                    .map(|o| Order {
                        id: i * 10 + o,
                        items: (0..(o + 1) * 3).map(|x| (x * 31 + i) as u32).collect(),
                        total_cents: (i * 1000 + o * 37) as i64,
                        note: (o % 2 == 1).then(|| "leave at the door".to_string()),
                        shipped: o.is_multiple_of(3),
                    })
                    .collect(),
                avatar: i.is_multiple_of(10).then(|| vec![(i % 251) as u8; 64]),
            }
        })
        .collect()
}

fn encoded_len() -> usize {
    records().serialize_bin().len()
}

#[divan::bench_group]
mod write {
    use super::*;

    #[divan::bench]
    fn tarnwick(bencher: Bencher) {
        let data = records();
        bencher
            .counter(BytesCount::new(encoded_len()))
            .bench_local(|| black_box(&data).serialize_bin());
    }

    #[divan::bench]
    fn bincode(bencher: Bencher) {
        let data = records();
        bencher
            .counter(BytesCount::new(encoded_len()))
            .bench_local(|| bincode::serialize(black_box(&data)).unwrap());
    }
}

#[divan::bench_group]
mod read {
    use super::*;

    #[divan::bench]
    fn tarnwick(bencher: Bencher) {
        let bytes = records().serialize_bin();
        bencher
            .counter(BytesCount::new(bytes.len()))
            .bench_local(|| Vec::<Customer>::deserialize_bin(black_box(&bytes)).unwrap());
    }

    #[divan::bench]
    fn bincode(bencher: Bencher) {
        let bytes = bincode::serialize(&records()).unwrap();
        bencher
            .counter(BytesCount::new(bytes.len()))
            .bench_local(|| bincode::deserialize::<Vec<Customer>>(black_box(&bytes)).unwrap());
    }
}

/// The two libraries agree on these values, so the timings compare like work.
#[divan::bench(sample_count = 1, sample_size = 1)]
fn same_bytes_as_bincode() {
    let data = records();
    assert_eq!(data.serialize_bin(), bincode::serialize(&data).unwrap());
}
