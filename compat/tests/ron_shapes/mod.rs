//! Values that tarnwick and the `ron` crate both derive for: the compat
//! test, the robustness test and the benchmark share them.
#![allow(dead_code)]

use serde::{Deserialize, Serialize};
use std::collections::BTreeMap;
use tarnwick::{DeRon, SerRon};

#[derive(SerRon, DeRon, Serialize, Deserialize, Debug, PartialEq, Clone)]
pub struct Record {
    pub id: u64,
    pub name: String,
    #[twk(rename = "score_pct")]
    #[serde(rename = "score_pct")]
    pub score: f64,
    pub tags: Vec<String>,
    pub parent: Option<u32>,
    pub note: Option<String>,
    pub inner: Inner,
    pub kind: Kind,
    pub kinds: Vec<Kind>,
    pub counts: BTreeMap<String, i64>,
    pub pair: (u8, char),
    pub grid: [i16; 3],
    pub r#type: bool,
    pub unit: Unit,
    pub wrap: Wrap,
    pub tuple: Tuple,
}

#[derive(SerRon, DeRon, Serialize, Deserialize, Debug, PartialEq, Clone)]
pub struct Inner {
    pub flag: bool,
    pub bytes: Option<Vec<u8>>,
    pub deep: Option<Box<Inner>>,
}

#[derive(SerRon, DeRon, Serialize, Deserialize, Debug, PartialEq, Clone)]
pub enum Kind {
    Plain,
    One(u8),
    Two(i32, String),
    Named { x: i32, y: Option<u8>, z: Vec<Kind> },
    Empty {},
}

#[derive(SerRon, DeRon, Serialize, Deserialize, Debug, PartialEq, Clone)]
pub struct Unit;

#[derive(SerRon, DeRon, Serialize, Deserialize, Debug, PartialEq, Clone)]
pub struct Wrap(pub u16);

#[derive(SerRon, DeRon, Serialize, Deserialize, Debug, PartialEq, Clone)]
pub struct Tuple(pub String, pub Option<Kind>, pub Vec<(u8, u8)>);

pub fn inner(depth: usize) -> Inner {
    Inner {
        flag: depth.is_multiple_of(2),
        bytes: (depth > 0).then(|| vec![0, 255, depth as u8]),
        deep: (depth > 0).then(|| Box::new(inner(depth - 1))),
    }
}

pub fn record(n: u64) -> Record {
    Record {
        id: n,
        name: format!("record \"{n}\"\n\t'é'"),
        score: n as f64 / 7.0,
        tags: (0..n % 4).map(|t| format!("t{t}")).collect(),
        parent: (n % 2 == 1).then(|| n as u32 - 1),
        note: n.is_multiple_of(3).then(|| "a // note".to_string()),
        inner: inner(n as usize % 4),
        kind: Kind::Named {
            x: -(n as i32),
            y: Some(1),
            z: vec![Kind::Plain, Kind::One(2)],
        },
        kinds: vec![
            Kind::Plain,
            Kind::One(n as u8),
            Kind::Two(-1, "two".into()),
            Kind::Named {
                x: 0,
                y: None,
                z: vec![],
            },
            Kind::Empty {},
        ],
        counts: (0..n % 3)
            .map(|k| (format!("k{k}"), k as i64 - 1))
            .collect(),
        pair: (n as u8, 'c'),
        grid: [1, -2, i16::MAX],
        r#type: n.is_multiple_of(2),
        unit: Unit,
        wrap: Wrap(n as u16),
        tuple: Tuple(
            "t".into(),
            n.is_multiple_of(2).then_some(Kind::Plain),
            vec![(1, 2)],
        ),
    }
}
