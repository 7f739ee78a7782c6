//! Binary write and read throughput against bincode 1 and 2, postcard and
//! bitcode on the same values, on three data sets: customer records (numbers,
//! strings, vectors, options), web server log records (addresses,
//! identities, dates, request lines, codes, sizes) and a mesh of float
//! triples.
//!
//! `cargo bench -p compat --bench bin` prints one table: for each data set
//! and each direction, the median time of interleaved runs of every library
//! and tarnwick's speed over each peer's (above 1: tarnwick is faster).
//! Each peer writes its own format, so the sizes differ; the values are the
//! same and each reads its own bytes back to them.
//!
//! `cargo bench -p compat --bench bin -- --once LIB SET` instead reads the
//! data set SET (customers, logs, mesh) with the library LIB, the second
//! time inside `read_once`, for an instruction count of that read alone:
//! `valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*read_once*'`.

mod timing;

use std::hint::black_box;
use std::time::Duration;

use serde::{de::DeserializeOwned, Deserialize, Serialize};
use tarnwick::{DeBin, SerBin};
use timing::interleaved;

#[derive(
    SerBin, DeBin, Serialize, Deserialize, bitcode::Encode, bitcode::Decode, Debug, PartialEq, Clone,
)]
struct Address {
    street: String,
    city: String,
    zip: u32,
    geo: Option<(f64, f64)>,
}

#[derive(
    SerBin, DeBin, Serialize, Deserialize, bitcode::Encode, bitcode::Decode, Debug, PartialEq, Clone,
)]
struct Order {
    id: u64,
    items: Vec<u32>,
    total_cents: i64,
    note: Option<String>,
    shipped: bool,
}

#[derive(
    SerBin, DeBin, Serialize, Deserialize, bitcode::Encode, bitcode::Decode, Debug, PartialEq, Clone,
)]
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

#[derive(
    SerBin, DeBin, Serialize, Deserialize, bitcode::Encode, bitcode::Decode, Debug, PartialEq, Clone,
)]
enum Method {
    Get,
    Post,
    Put,
    Delete,
}

#[derive(
    SerBin, DeBin, Serialize, Deserialize, bitcode::Encode, bitcode::Decode, Debug, PartialEq, Clone,
)]
struct LogRecord {
    address: [u8; 4],
    identity: Option<String>,
    user: Option<String>,
    timestamp: u64,
    method: Method,
    path: String,
    protocol: String,
    code: u16,
    size: u64,
    referrer: Option<String>,
    agent: String,
}

#[derive(
    SerBin, DeBin, Serialize, Deserialize, bitcode::Encode, bitcode::Decode, Debug, PartialEq, Clone,
)]
struct Mesh {
    vertices: Vec<[f32; 3]>,
    normals: Vec<[f32; 3]>,
    triangles: Vec<[u32; 3]>,
}

/// A few thousand customers; the same records on every run.
fn customers() -> Vec<Customer> {
    (0..4000u64)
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

/// Ten thousand requests as a web server logs them.
fn logs() -> Vec<LogRecord> {
    const PATHS: [&str; 5] = [
        "/",
        "/index.html",
        "/api/v2/items?page=3",
        "/static/app.3f9c2b.js",
        "/images/logo-large.png",
    ];
    const AGENTS: [&str; 3] = [
        "Mozilla/5.0 (X11; Linux x86_64; rv:128.0) Gecko/20100101 Firefox/128.0",
        "curl/8.5.0",
        "Mozilla/5.0 (iPhone; CPU iPhone OS 17_4 like Mac OS X) AppleWebKit/605.1.15",
    ];
    (0..10_000u64)
        .map(|i| LogRecord {
            address: [
                10,
                (i % 256) as u8,
                (i / 256 % 256) as u8,
                (i * 7 % 251) as u8,
            ],
            identity: None,
            user: i.is_multiple_of(5).then(|| format!("user{}", i % 97)),
            timestamp: 1_700_000_000 + i * 13,
            method: [
                Method::Get,
                Method::Get,
                Method::Post,
                Method::Put,
                Method::Delete,
            ][(i % 5) as usize]
                .clone(),
            path: PATHS[(i % 5) as usize].to_string(),
            protocol: "HTTP/1.1".to_string(),
            code: [200, 200, 304, 404, 500][(i * 3 % 5) as usize],
            size: i * 37 % 100_000,
            referrer: i
                .is_multiple_of(3)
                .then(|| "https://example.org/search?q=tarnwick".to_string()),
            agent: AGENTS[(i % 3) as usize].to_string(),
        })
        .collect()
}

/// A sphere-like mesh of 20,000 vertices.
fn mesh() -> Mesh {
    let n = 20_000u32;
    let vertices: Vec<[f32; 3]> = (0..n)
        .map(|i| {
            let t = i as f32 * 0.001;
            [t.sin() * 3.0, t.cos() * 3.0, t * 0.5 - 5.0]
        })
        .collect();
    let normals = vertices
        .iter()
        .map(|v| {
            let l = (v[0] * v[0] + v[1] * v[1] + v[2] * v[2]).sqrt();
            [v[0] / l, v[1] / l, v[2] / l]
        })
        .collect();
    let triangles = (0..n - 2).map(|i| [i, i + 1, i + 2]).collect();
    Mesh {
        vertices,
        normals,
        triangles,
    }
}

type Enc<T> = fn(&T) -> Vec<u8>;
type Dec<T> = fn(&[u8]) -> T;

/// A value every library here writes and reads.
trait Value:
    SerBin + DeBin + Serialize + DeserializeOwned + bitcode::Encode + bitcode::DecodeOwned
{
}

impl<T> Value for T where
    T: SerBin + DeBin + Serialize + DeserializeOwned + bitcode::Encode + bitcode::DecodeOwned
{
}

/// Every library's writer and reader for one type.
fn codecs<T>() -> Vec<(&'static str, Enc<T>, Dec<T>)>
where
    T: Value,
{
    vec![
        (
            "tarnwick",
            |v| v.serialize_bin(),
            |b| T::deserialize_bin(b).unwrap(),
        ),
        (
            "bincode1",
            |v| bincode::serialize(v).unwrap(),
            |b| bincode::deserialize(b).unwrap(),
        ),
        (
            "bincode2",
            |v| bincode2::serde::encode_to_vec(v, bincode2::config::standard()).unwrap(),
            |b| {
                bincode2::serde::decode_from_slice(b, bincode2::config::standard())
                    .unwrap()
                    .0
            },
        ),
        (
            "postcard",
            |v| postcard::to_allocvec(v).unwrap(),
            |b| postcard::from_bytes(b).unwrap(),
        ),
        (
            "bitcode",
            |v| bitcode::encode(v),
            |b| bitcode::decode(b).unwrap(),
        ),
    ]
}

fn table<T>(name: &str, value: T)
where
    T: Value + PartialEq + std::fmt::Debug,
{
    let codecs = codecs::<T>();
    let encoded: Vec<Vec<u8>> = codecs.iter().map(|c| (c.1)(&value)).collect();
    for ((lib, _, dec), bytes) in codecs.iter().zip(&encoded) {
        assert!(
            dec(bytes) == value,
            "{name}: {lib} reads its own bytes back"
        );
    }
    let writes = interleaved(
        Duration::from_secs(3),
        &mut codecs
            .iter()
            .map(|c| {
                let v = &value;
                let enc = c.1;
                Box::new(move || drop(black_box(enc(black_box(v))))) as Box<dyn FnMut()>
            })
            .collect::<Vec<_>>(),
    );
    let reads = interleaved(
        Duration::from_secs(3),
        &mut codecs
            .iter()
            .zip(&encoded)
            .map(|(c, b)| {
                let dec = c.2;
                Box::new(move || drop(black_box(dec(black_box(b))))) as Box<dyn FnMut()>
            })
            .collect::<Vec<_>>(),
    );
    for (op, times) in [("write", &writes), ("read", &reads)] {
        let mut line = format!("{name:<10} {op:<6}");
        for (n, t) in times.iter().enumerate() {
            let us = t.as_secs_f64() * 1e6;
            if n == 0 {
                line += &format!(" {us:>10.0}");
            } else {
                line += &format!(
                    " {us:>8.0} {:>5.2}",
                    t.as_secs_f64() / times[0].as_secs_f64()
                );
            }
        }
        println!("{line}");
    }
    let sizes: Vec<String> = encoded.iter().map(|b| b.len().to_string()).collect();
    println!("{name:<10} {:<6} {}", "bytes", sizes.join(" / "));
}

/// Decodes `bytes` once; apart so that a profiler can count this alone.
#[inline(never)]
fn read_once<T>(dec: Dec<T>, bytes: &[u8]) -> T {
    dec(black_box(bytes))
}

/// Reads `value`'s bytes in `lib`'s format once, checking the result.
fn once<T>(lib: &str, value: T)
where
    T: Value + PartialEq,
{
    let codecs = codecs::<T>();
    let Some((_, enc, dec)) = codecs.iter().find(|c| c.0 == lib) else {
        panic!("no library {lib}");
    };
    let bytes = enc(&value);
    // A read before, dropped, so that the allocator reuses memory as it
    // does in the timed runs, instead of carving every block anew.
    drop(black_box(dec(&bytes)));
    assert!(
        read_once(*dec, &bytes) == value,
        "{lib} reads its bytes back"
    );
}

fn main() {
    let args: Vec<String> = std::env::args().collect();
    if let Some(at) = args.iter().position(|a| a == "--once") {
        let (lib, set) = (&args[at + 1], args[at + 2].as_str());
        match set {
            "customers" => once(lib, customers()),
            "logs" => once(lib, logs()),
            "mesh" => once(lib, mesh()),
            _ => panic!("no data set {set}"),
        }
        return;
    }
    // The same format as bincode 1 with its default options.
    let c = customers();
    assert_eq!(c.serialize_bin(), bincode::serialize(&c).unwrap());
    let mut header = format!("{:<10} {:<6} {:>10}", "data", "op", "tarnwick");
    for (lib, _, _) in codecs::<Mesh>().iter().skip(1) {
        header += &format!(" {lib:>8} {:>5}", "ratio");
    }
    println!("{header}");
    println!(
        "{:<17} {:>10}  (median time in µs; ratio = peer's time / tarnwick's)",
        "", "µs"
    );
    table("customers", c);
    table("logs", logs());
    table("mesh", mesh());
}
