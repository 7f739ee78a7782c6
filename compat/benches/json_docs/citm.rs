//! `citm_catalog.json`: an event catalogue with maps keyed by numeric strings.

use std::collections::BTreeMap;

use serde::{Deserialize, Serialize};
use tarnwick::{DeJson, SerJson};

#[derive(Serialize, Deserialize, SerJson, DeJson, Debug, PartialEq)]
#[serde(rename_all = "camelCase")]
pub struct Catalog {
    #[twk(rename = "areaNames")]
    pub area_names: BTreeMap<u64, String>,
    #[twk(rename = "audienceSubCategoryNames")]
    pub audience_sub_category_names: BTreeMap<u64, String>,
    #[twk(rename = "blockNames")]
    pub block_names: BTreeMap<u64, String>,
    pub events: BTreeMap<u64, Event>,
    pub performances: Vec<Performance>,
    #[twk(rename = "seatCategoryNames")]
    pub seat_category_names: BTreeMap<u64, String>,
    #[twk(rename = "subTopicNames")]
    pub sub_topic_names: BTreeMap<u64, String>,
    #[twk(rename = "subjectNames")]
    pub subject_names: BTreeMap<u64, String>,
    #[twk(rename = "topicNames")]
    pub topic_names: BTreeMap<u64, String>,
    #[twk(rename = "topicSubTopics")]
    pub topic_sub_topics: BTreeMap<u64, Vec<u64>>,
    #[twk(rename = "venueNames")]
    pub venue_names: BTreeMap<String, String>,
}

#[derive(Serialize, Deserialize, SerJson, DeJson, Debug, PartialEq)]
#[serde(rename_all = "camelCase")]
pub struct Event {
    #[serde(skip_serializing_if = "Option::is_none")]
    pub description: Option<String>,
    pub id: u64,
    #[serde(skip_serializing_if = "Option::is_none")]
    pub logo: Option<String>,
    pub name: String,
    #[twk(rename = "subTopicIds")]
    pub sub_topic_ids: Vec<u64>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(rename = "subjectCode")]
    pub subject_code: Option<String>,
    #[serde(skip_serializing_if = "Option::is_none")]
    pub subtitle: Option<String>,
    #[twk(rename = "topicIds")]
    pub topic_ids: Vec<u64>,
}

#[derive(Serialize, Deserialize, SerJson, DeJson, Debug, PartialEq)]
#[serde(rename_all = "camelCase")]
pub struct Performance {
    #[twk(rename = "eventId")]
    pub event_id: u64,
    pub id: u64,
    #[serde(skip_serializing_if = "Option::is_none")]
    pub logo: Option<String>,
    #[serde(skip_serializing_if = "Option::is_none")]
    pub name: Option<String>,
    pub prices: Vec<Price>,
    #[twk(rename = "seatCategories")]
    pub seat_categories: Vec<SeatCategory>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(rename = "seatMapImage")]
    pub seat_map_image: Option<String>,
    pub start: u64,
    #[twk(rename = "venueCode")]
    pub venue_code: String,
}

#[derive(Serialize, Deserialize, SerJson, DeJson, Debug, PartialEq)]
#[serde(rename_all = "camelCase")]
pub struct Price {
    pub amount: u64,
    #[twk(rename = "audienceSubCategoryId")]
    pub audience_sub_category_id: u64,
    #[twk(rename = "seatCategoryId")]
    pub seat_category_id: u64,
}

#[derive(Serialize, Deserialize, SerJson, DeJson, Debug, PartialEq)]
#[serde(rename_all = "camelCase")]
pub struct SeatCategory {
    pub areas: Vec<Area>,
    #[twk(rename = "seatCategoryId")]
    pub seat_category_id: u64,
}

#[derive(Serialize, Deserialize, SerJson, DeJson, Debug, PartialEq)]
#[serde(rename_all = "camelCase")]
pub struct Area {
    #[twk(rename = "areaId")]
    pub area_id: u64,
    #[twk(rename = "blockIds")]
    pub block_ids: Vec<u64>,
}
