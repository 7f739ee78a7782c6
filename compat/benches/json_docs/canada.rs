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
