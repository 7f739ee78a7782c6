//! Two generated documents of enums in serde's tagged forms: a log of
//! internally tagged events, and a table of untagged cells, as serde_json
//! writes them.

use compat::Rng;
use serde::{Deserialize, Serialize};
use tarnwick::{DeJson, SerJson};

#[derive(Serialize, Deserialize, SerJson, DeJson, Debug, PartialEq)]
pub struct Events {
    pub events: Vec<Event>,
}

#[derive(Serialize, Deserialize, SerJson, DeJson, Debug, PartialEq)]
#[serde(tag = "type")]
#[twk(tag = "type")]
pub enum Event {
    Click {
        x: i32,
        y: i32,
        button: u8,
    },
    Key {
        code: u32,
        shift: bool,
        text: String,
    },
    Scroll {
        dx: f64,
        dy: f64,
    },
    Resize(Size),
    Idle,
}

#[derive(Serialize, Deserialize, SerJson, DeJson, Debug, PartialEq)]
pub struct Size {
    pub width: u32,
    pub height: u32,
}

#[derive(Serialize, Deserialize, SerJson, DeJson, Debug, PartialEq)]
pub struct Table {
    pub rows: Vec<Vec<Cell>>,
}

/// Tried in this order, as serde tries them.
#[derive(Serialize, Deserialize, SerJson, DeJson, Debug, PartialEq)]
#[serde(untagged)]
#[twk(untagged)]
pub enum Cell {
    Empty,
    Flag(bool),
    Int(i64),
    Real(f64),
    Text(String),
    Point { x: f64, y: f64 },
    List(Vec<i64>),
}

const WORDS: [&str; 6] = ["alpha", "beta", "gamma", "delta", "\"quoted\"", "über"];

/// The events document: about 1.4 MB.
pub fn events() -> Events {
    let mut rng = Rng(0x5eed_e7e7);
    let events = (0..20_000)
        .map(|_| match rng.below(5) {
            0 => Event::Click {
                x: rng.below(4000) as i32 - 2000,
                y: rng.below(3000) as i32,
                button: rng.below(3) as u8,
            },
            1 => Event::Key {
                code: rng.below(1 << 16) as u32,
                shift: rng.below(2) == 1,
                text: WORDS[rng.below(WORDS.len())].to_string(),
            },
            2 => Event::Scroll {
                dx: rng.below(200) as f64 / 8.0 - 12.5,
                dy: rng.below(1000) as f64 / 16.0,
            },
            3 => Event::Resize(Size {
                width: rng.below(8000) as u32,
                height: rng.below(8000) as u32,
            }),
            _ => Event::Idle,
        })
        .collect();
    Events { events }
}

/// The table document: about 1 MB of cells of every variant.
pub fn table() -> Table {
    let mut rng = Rng(0x7ab1_e5ed);
    let rows = (0..4_000)
        .map(|_| {
            (0..8)
                .map(|_| match rng.below(7) {
                    0 => Cell::Empty,
                    1 => Cell::Flag(rng.below(2) == 1),
                    2 => Cell::Int(rng.next_u64() as i64 >> rng.below(60)),
                    3 => Cell::Real(rng.below(1 << 20) as f64 / 64.0 + 0.5),
                    4 => Cell::Text(WORDS[rng.below(WORDS.len())].to_string()),
                    5 => Cell::Point {
                        x: rng.below(1000) as f64 / 4.0 + 0.25,
                        y: rng.below(1000) as f64 / 8.0 + 0.125,
                    },
                    _ => Cell::List((0..rng.below(5)).map(|k| k as i64 * 7).collect()),
                })
                .collect()
        })
        .collect();
    Table { rows }
}
