//! Hostile input for derived readers: every truncation and thousands of
//! seeded random mutations of valid encodings give `Ok` or `Err`, never a
//! panic, a hang or a huge allocation.

use std::collections::{BTreeMap, HashMap};

use tarnwick::{DeBin, SerBin};

#[derive(SerBin, DeBin, Debug, PartialEq, Clone)]
enum Payload {
    Empty,
    Text(String, char),
    Numbers {
        ints: Vec<i64>,
        floats: [f32; 3],
        flag: bool,
    },
    Nested(Box<Message>),
}

#[derive(SerBin, DeBin, Debug, PartialEq, Clone)]
struct Message {
    id: u32,
    tags: Vec<String>,
    reply_to: Option<u64>,
    payload: Payload,
    attrs: BTreeMap<String, Option<Vec<u8>>>,
    counts: HashMap<u16, (u8, i128)>,
    units: Vec<()>,
}

fn samples() -> Vec<Message> {
    let leaf = Message {
        id: 7,
        tags: vec!["a".into(), "ünï".into(), String::new()],
        reply_to: Some(u64::MAX),
        payload: Payload::Text("hello 👋".into(), 'ß'),
        attrs: BTreeMap::from([("k".into(), Some(vec![1, 2, 3])), ("none".into(), None)]),
        counts: HashMap::from([(1, (2, -3))]),
        units: vec![(); 3],
    };
    let numbers = Message {
        id: 0,
        tags: vec![],
        reply_to: None,
        payload: Payload::Numbers {
            ints: vec![-1, 0, i64::MAX],
            floats: [0.5, -0.0, 1e9],
            flag: true,
        },
        attrs: BTreeMap::new(),
        counts: HashMap::new(),
        units: vec![],
    };
    let nested = Message {
        payload: Payload::Nested(Box::new(leaf.clone())),
        ..numbers.clone()
    };
    let empty = Message {
        payload: Payload::Empty,
        ..numbers.clone()
    };
    vec![leaf, numbers, nested, empty]
}

/// xorshift64*: small, seeded, the same sequence on every run.
struct Rng(u64);

impl Rng {
    fn next(&mut self) -> u64 {
        self.0 ^= self.0 >> 12;
        self.0 ^= self.0 << 25;
        self.0 ^= self.0 >> 27;
        self.0.wrapping_mul(0x2545_f491_4f6c_dd1d)
    }
    fn below(&mut self, n: usize) -> usize {
        (self.next() % n as u64) as usize
    }
}

/// Whatever a reader accepts must write back to bytes it reads the same way.
fn check(bytes: &[u8]) -> bool {
    match Message::deserialize_bin(bytes) {
        Ok(m) => {
            // HashMap order may differ, so compare values, not bytes.
            assert_eq!(
                Message::deserialize_bin(&m.serialize_bin()).as_ref(),
                Ok(&m)
            );
            true
        }
        Err(e) => {
            assert!(
                e.offset() <= bytes.len() && e.input_len() == bytes.len(),
                "{e:?} for {} bytes",
                bytes.len()
            );
            assert!(!e.to_string().is_empty());
            false
        }
    }
}

#[test]
fn every_truncation_fails() {
    for m in samples() {
        let bytes = m.serialize_bin();
        assert_eq!(Message::deserialize_bin(&bytes).as_ref(), Ok(&m));
        for cut in 0..bytes.len() {
            let e = Message::deserialize_bin(&bytes[..cut]).expect_err("a strict prefix");
            let text = e.to_string();
            assert!(
                text.starts_with("unexpected end of input") || text.starts_with("length "),
                "cut at {cut}: {text}"
            );
        }
        let mut longer = bytes.clone();
        longer.push(0);
        let e = Message::deserialize_bin(&longer).expect_err("a byte too many");
        assert_eq!(
            e.to_string(),
            format!(
                "1 trailing bytes after the value, at offset {}",
                bytes.len()
            )
        );
    }
}

#[test]
fn random_mutations_give_ok_or_err() {
    let mut rng = Rng(0x9e37_79b9_7f4a_7c15);
    let valid: Vec<Vec<u8>> = samples().iter().map(SerBin::serialize_bin).collect();
    let (mut ok, mut err) = (0, 0);
    for _ in 0..5000 {
        let mut bytes = valid[rng.below(valid.len())].clone();
        for _ in 0..1 + rng.below(4) {
            let at = rng.below(bytes.len() + 1);
            match rng.below(5) {
                0 if at < bytes.len() => bytes[at] ^= 1 << rng.below(8),
                1 if at < bytes.len() => bytes[at] = rng.next() as u8,
                // Lengths and tags near their limits are the interesting values.
                2 if at < bytes.len() => bytes[at] = [0, 1, 2, 0x7f, 0x80, 0xff][rng.below(6)],
                3 => bytes.insert(at, rng.next() as u8),
                _ if at < bytes.len() => {
                    bytes.remove(at);
                }
                _ => {}
            }
        }
        if check(&bytes) {
            ok += 1;
        } else {
            err += 1;
        }
    }
    // Both outcomes occur, so the mutations reach past the first error.
    assert!(ok > 50 && err > 1000, "ok {ok}, err {err}");
}

#[test]
fn random_bytes_give_ok_or_err() {
    let mut rng = Rng(42);
    for _ in 0..2000 {
        let len = rng.below(200);
        let bytes: Vec<u8> = (0..len).map(|_| rng.next() as u8).collect();
        check(&bytes);
    }
}
