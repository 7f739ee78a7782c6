//! The tagged enums of `cargo_metadata` 0.18.1 (MIT): build messages and
//! libtest's JSON events.

use super::cargo_metadata::{Artifact, BuildFinished, BuildScript, CompilerMessage};
use crate::port::support::check;
use serde::{Deserialize, Serialize};
use tarnwick::{DeBin, DeJson, DeRon, SerBin, SerJson, SerRon};

// src/messages.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(tag = "reason", rename_all = "kebab-case")]
#[twk(tag = "reason", rename_all = "kebab-case")]
pub enum Message {
    CompilerArtifact(Artifact),
    CompilerMessage(CompilerMessage),
    BuildScriptExecuted(BuildScript),
    BuildFinished(BuildFinished),
    #[serde(skip)]
    #[twk(skip)]
    TextLine(String),
}

// src/libtest.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(tag = "event")]
#[twk(tag = "event")]
#[serde(rename_all = "lowercase")]
#[twk(rename_all = "lowercase")]
pub enum SuiteEvent {
    Started {
        test_count: usize,
    },
    Ok {
        passed: usize,
        failed: usize,
        ignored: usize,
        measured: usize,
        filtered_out: usize,
        exec_time: f32,
    },
    Failed {
        passed: usize,
        failed: usize,
        ignored: usize,
        measured: usize,
        filtered_out: usize,
        exec_time: f32,
    },
}

// src/libtest.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(tag = "event")]
#[twk(tag = "event")]
#[serde(rename_all = "lowercase")]
#[twk(rename_all = "lowercase")]
pub enum TestEvent {
    Started {
        name: String,
    },
    Ok {
        name: String,
        exec_time: f32,
        stdout: Option<String>,
    },
    Failed {
        name: String,
        exec_time: f32,
        stdout: Option<String>,
        reason: Option<String>,
        message: Option<String>,
    },
    Ignored {
        name: String,
    },
    Timeout {
        name: String,
    },
}

// src/libtest.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(tag = "type")]
#[twk(tag = "type")]
#[serde(rename_all = "lowercase")]
#[twk(rename_all = "lowercase")]
pub enum TestMessage {
    Suite(SuiteEvent),
    Test(TestEvent),
    Bench {
        name: String,
        median: f32,
        deviation: f32,
        mib_per_second: Option<f32>,
    },
}

#[test]
fn tagged_messages() {
    let lines = include_str!("data/cargo_messages.jsonl");
    for line in lines.lines() {
        let (m, _) = check::<Message>(line);
        assert!(!matches!(m, Message::TextLine(_)));
    }
}

#[test]
fn libtest_events() {
    crate::docs! {
        TestMessage, Same => r#"{"type":"suite","event":"started","test_count":2}"#;
        TestMessage, Same => r#"{"type":"test","event":"started","name":"a::b"}"#;
        TestMessage, SameWithoutNulls => r#"{"type":"test","event":"ok","name":"a::b","exec_time":0.25}"#;
        TestMessage, SameWithoutNulls => r#"{"type":"test","event":"failed","name":"a::c","exec_time":0.5,"stdout":"out\n","reason":null,"message":"panicked"}"#;
        TestMessage, Same => r#"{"type":"test","event":"ignored","name":"a::d"}"#;
        TestMessage, Same => r#"{"type":"test","event":"timeout","name":"a::e"}"#;
        TestMessage, Same => r#"{"type":"suite","event":"failed","passed":1,"failed":1,"ignored":1,"measured":0,"filtered_out":0,"exec_time":1.5}"#;
        TestMessage, Same => r#"{"type":"bench","name":"b","median":10.5,"deviation":0.5,"mib_per_second":3.0}"#;
        SuiteEvent, Same => r#"{"event":"ok","passed":2,"failed":0,"ignored":0,"measured":0,"filtered_out":0,"exec_time":0.125}"#;
        TestEvent, SameWithoutNulls => r#"{"event":"ok","name":"x","exec_time":0.0}"#;
    }
}
