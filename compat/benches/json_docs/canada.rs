//! `canada.json`: a GeoJSON outline, nearly all floats.

use serde::{Deserialize, Serialize};
use tarnwick::{DeJson, SerJson};

#[derive(Serialize, Deserialize, SerJson, DeJson, Debug, PartialEq)]
pub struct FeatureCollection {
    #[serde(rename = "type")]
    #[twk(rename = "type")]
    pub kind: String,
    pub features: Vec<Feature>,
}

#[derive(Serialize, Deserialize, SerJson, DeJson, Debug, PartialEq)]
pub struct Feature {
    #[serde(rename = "type")]
    #[twk(rename = "type")]
    pub kind: String,
    pub properties: Properties,
    pub geometry: Geometry,
}

#[derive(Serialize, Deserialize, SerJson, DeJson, Debug, PartialEq)]
pub struct Properties {
    pub name: String,
}

#[derive(Serialize, Deserialize, SerJson, DeJson, Debug, PartialEq)]
pub struct Geometry {
    #[serde(rename = "type")]
    #[twk(rename = "type")]
    pub kind: String,
    pub coordinates: Vec<Vec<(f64, f64)>>,
}

/// The same document read into `f32` coordinates, to measure the `f32`
/// paths of reader and writer against the `f64` ones above.
#[derive(Serialize, Deserialize, SerJson, DeJson, Debug, PartialEq)]
pub struct FeatureCollection32 {
    #[serde(rename = "type")]
    #[twk(rename = "type")]
    pub kind: String,
    pub features: Vec<Feature32>,
}

#[derive(Serialize, Deserialize, SerJson, DeJson, Debug, PartialEq)]
pub struct Feature32 {
    #[serde(rename = "type")]
    #[twk(rename = "type")]
    pub kind: String,
    pub properties: Properties,
    pub geometry: Geometry32,
}

#[derive(Serialize, Deserialize, SerJson, DeJson, Debug, PartialEq)]
pub struct Geometry32 {
    #[serde(rename = "type")]
    #[twk(rename = "type")]
    pub kind: String,
    pub coordinates: Vec<Vec<(f32, f32)>>,
}
