//! A document of records whose fields are spread over flattened structs, as
//! serde users write them: made in memory, about 1 MB.

use serde::{Deserialize, Serialize};
use tarnwick::{DeJson, SerJson};

#[derive(Serialize, Deserialize, SerJson, DeJson)]
pub struct Rows {
    pub rows: Vec<Row>,
}

#[derive(Serialize, Deserialize, SerJson, DeJson)]
pub struct Row {
    pub id: u64,
    #[serde(flatten)]
    #[twk(flatten)]
    pub meta: Meta,
    #[serde(flatten)]
    #[twk(flatten)]
    pub place: Place,
    pub kind: String,
}

#[derive(Serialize, Deserialize, SerJson, DeJson)]
pub struct Meta {
    pub name: String,
    pub score: f64,
    pub active: bool,
}

#[derive(Serialize, Deserialize, SerJson, DeJson)]
pub struct Place {
    pub x: i32,
    pub y: i32,
    pub label: String,
}

impl Rows {
    /// `n` records of varied values, as serde_json writes them.
    pub fn text(n: usize) -> String {
        let rows = (0..n)
            .map(|i| Row {
                id: i as u64 * 7919,
                meta: Meta {
                    name: format!("record number {i}"),
                    score: i as f64 * 0.25,
                    active: i % 3 == 0,
                },
                place: Place {
                    x: i as i32 - 5000,
                    y: (i as i32 * 31) % 977,
                    label: format!("zone-{}", i % 17),
                },
                kind: ["point", "area", "line"][i % 3].to_string(),
            })
            .collect();
        serde_json::to_string(&Rows { rows }).unwrap()
    }
}
