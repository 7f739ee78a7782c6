//! cargo's metadata and build messages, from `cargo_metadata` 0.18.1
//! (MIT), declarations as the crate has them with `#[twk(...)]` beside
//! every `#[serde(...)]`.
//!
//! Stand-ins for foreign types: `semver::Version` and `VersionReq`,
//! `cargo_platform::Platform` are `String`; `camino::Utf8PathBuf` is
//! `PathBuf`; `serde_json::Value` is the local `Any`; `ArtifactDebuginfo`
//! (hand-written serde impls upstream) is `Any`.

use crate::port::support::{assert_lossless, check, Any, Text};
use serde::{Deserialize, Serialize};
use std::collections::BTreeMap;
use tarnwick::{DeBin, DeJson, DeRon, SerBin, SerJson, SerRon};

type Version = String;
type VersionReq = String;
type Platform = String;
type Utf8PathBuf = std::path::PathBuf;
type ArtifactDebuginfo = Any;

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(transparent)]
#[twk(transparent)]
pub struct PackageId {
    pub repr: String,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct Metadata {
    pub packages: Vec<Package>,
    pub workspace_members: Vec<PackageId>,
    #[serde(skip_serializing_if = "workspace_default_members_is_missing")]
    #[twk(skip_serializing_if = "workspace_default_members_is_missing")]
    pub workspace_default_members: WorkspaceDefaultMembers,
    pub resolve: Option<Resolve>,
    pub workspace_root: Utf8PathBuf,
    pub target_directory: Utf8PathBuf,
    #[serde(rename = "metadata", default, skip_serializing_if = "is_null")]
    #[twk(rename = "metadata", default, skip_serializing_if = "is_null")]
    pub workspace_metadata: Any,
    version: usize,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(transparent)]
#[twk(transparent)]
pub struct WorkspaceDefaultMembers(Option<Vec<PackageId>>);

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct Resolve {
    pub nodes: Vec<Node>,
    pub root: Option<PackageId>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct Node {
    pub id: PackageId,
    #[serde(default)]
    #[twk(default)]
    pub deps: Vec<NodeDep>,
    pub dependencies: Vec<PackageId>,
    #[serde(default)]
    #[twk(default)]
    pub features: Vec<String>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct NodeDep {
    pub name: String,
    pub pkg: PackageId,
    #[serde(default)]
    #[twk(default)]
    pub dep_kinds: Vec<DepKindInfo>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct DepKindInfo {
    #[serde(deserialize_with = "parse_dependency_kind")]
    #[twk(deserialize_with = "twk_de::parse_dependency_kind")]
    pub kind: DependencyKind,
    pub target: Option<Platform>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct Package {
    pub name: String,
    pub version: Version,
    #[serde(default)]
    #[twk(default)]
    pub authors: Vec<String>,
    pub id: PackageId,
    pub source: Option<Source>,
    pub description: Option<String>,
    pub dependencies: Vec<Dependency>,
    pub license: Option<String>,
    pub license_file: Option<Utf8PathBuf>,
    pub targets: Vec<Target>,
    pub features: BTreeMap<String, Vec<String>>,
    pub manifest_path: Utf8PathBuf,
    #[serde(default)]
    #[twk(default)]
    pub categories: Vec<String>,
    #[serde(default)]
    #[twk(default)]
    pub keywords: Vec<String>,
    pub readme: Option<Utf8PathBuf>,
    pub repository: Option<String>,
    pub homepage: Option<String>,
    pub documentation: Option<String>,
    #[serde(default)]
    #[twk(default)]
    pub edition: Edition,
    #[serde(default, skip_serializing_if = "is_null")]
    #[twk(default, skip_serializing_if = "is_null")]
    pub metadata: Any,
    pub links: Option<String>,
    pub publish: Option<Vec<String>>,
    pub default_run: Option<String>,
    #[serde(default)]
    #[twk(default)]
    #[serde(deserialize_with = "deserialize_rust_version")]
    #[twk(deserialize_with = "twk_de::deserialize_rust_version")]
    pub rust_version: Option<Version>,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(transparent)]
#[twk(transparent)]
pub struct Source {
    pub repr: String,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct Target {
    pub name: String,
    pub kind: Vec<String>,
    #[serde(default)]
    #[twk(default)]
    pub crate_types: Vec<String>,
    #[serde(default)]
    #[twk(default)]
    #[serde(rename = "required-features")]
    #[twk(rename = "required-features")]
    pub required_features: Vec<String>,
    pub src_path: Utf8PathBuf,
    #[serde(default)]
    #[twk(default)]
    pub edition: Edition,
    #[serde(default = "default_true")]
    #[twk(default_with = "default_true")]
    pub doctest: bool,
    #[serde(default = "default_true")]
    #[twk(default_with = "default_true")]
    pub test: bool,
    #[serde(default = "default_true")]
    #[twk(default_with = "default_true")]
    pub doc: bool,
}

// src/lib.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub enum Edition {
    #[serde(rename = "2015")]
    #[twk(rename = "2015")]
    E2015,
    #[serde(rename = "2018")]
    #[twk(rename = "2018")]
    E2018,
    #[serde(rename = "2021")]
    #[twk(rename = "2021")]
    E2021,
    #[serde(rename = "2024")]
    #[twk(rename = "2024")]
    _E2024,
    #[serde(rename = "2027")]
    #[twk(rename = "2027")]
    _E2027,
    #[serde(rename = "2030")]
    #[twk(rename = "2030")]
    _E2030,
}

// src/dependency.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub enum DependencyKind {
    #[serde(rename = "normal")]
    #[twk(rename = "normal")]
    Normal,
    #[serde(rename = "dev")]
    #[twk(rename = "dev")]
    Development,
    #[serde(rename = "build")]
    #[twk(rename = "build")]
    Build,
    #[serde(other)]
    #[twk(other)]
    Unknown,
}

// src/dependency.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct Dependency {
    pub name: String,
    pub source: Option<String>,
    pub req: VersionReq,
    #[serde(deserialize_with = "parse_dependency_kind")]
    #[twk(deserialize_with = "twk_de::parse_dependency_kind")]
    pub kind: DependencyKind,
    pub optional: bool,
    pub uses_default_features: bool,
    pub features: Vec<String>,
    pub target: Option<Platform>,
    pub rename: Option<String>,
    pub registry: Option<String>,
    pub path: Option<Utf8PathBuf>,
}

// src/diagnostic.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct DiagnosticCode {
    pub code: String,
    pub explanation: Option<String>,
}

// src/diagnostic.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct DiagnosticSpanLine {
    pub text: String,
    pub highlight_start: usize,
    pub highlight_end: usize,
}

// src/diagnostic.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct DiagnosticSpanMacroExpansion {
    pub span: DiagnosticSpan,
    pub macro_decl_name: String,
    pub def_site_span: Option<DiagnosticSpan>,
}

// src/diagnostic.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct DiagnosticSpan {
    pub file_name: String,
    pub byte_start: u32,
    pub byte_end: u32,
    pub line_start: usize,
    pub line_end: usize,
    pub column_start: usize,
    pub column_end: usize,
    pub is_primary: bool,
    pub text: Vec<DiagnosticSpanLine>,
    pub label: Option<String>,
    pub suggested_replacement: Option<String>,
    pub suggestion_applicability: Option<Applicability>,
    pub expansion: Option<Box<DiagnosticSpanMacroExpansion>>,
}

// src/diagnostic.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub enum Applicability {
    MachineApplicable,
    HasPlaceholders,
    MaybeIncorrect,
    Unspecified,
}

// src/diagnostic.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "lowercase")]
#[twk(rename_all = "lowercase")]
pub enum DiagnosticLevel {
    #[serde(rename = "error: internal compiler error")]
    #[twk(rename = "error: internal compiler error")]
    Ice,
    Error,
    Warning,
    #[serde(rename = "failure-note")]
    #[twk(rename = "failure-note")]
    FailureNote,
    Note,
    Help,
}

// src/diagnostic.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct Diagnostic {
    pub message: String,
    pub code: Option<DiagnosticCode>,
    pub level: DiagnosticLevel,
    pub spans: Vec<DiagnosticSpan>,
    pub children: Vec<Diagnostic>,
    pub rendered: Option<String>,
}

// src/messages.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct ArtifactProfile {
    pub opt_level: String,
    #[serde(default)]
    #[twk(default)]
    pub debuginfo: ArtifactDebuginfo,
    pub debug_assertions: bool,
    pub overflow_checks: bool,
    pub test: bool,
}

// src/messages.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct Artifact {
    pub package_id: PackageId,
    #[serde(default)]
    #[twk(default)]
    pub manifest_path: Utf8PathBuf,
    pub target: Target,
    pub profile: ArtifactProfile,
    pub features: Vec<String>,
    pub filenames: Vec<Utf8PathBuf>,
    pub executable: Option<Utf8PathBuf>,
    pub fresh: bool,
}

// src/messages.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct CompilerMessage {
    pub package_id: PackageId,
    pub target: Target,
    pub message: Diagnostic,
}

// src/messages.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct BuildScript {
    pub package_id: PackageId,
    pub linked_libs: Vec<Utf8PathBuf>,
    pub linked_paths: Vec<Utf8PathBuf>,
    pub cfgs: Vec<String>,
    pub env: Vec<(String, String)>,
    #[serde(default)]
    #[twk(default)]
    pub out_dir: Utf8PathBuf,
}

// src/messages.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct BuildFinished {
    pub success: bool,
}

impl Default for Edition {
    fn default() -> Self {
        Edition::E2015
    }
}

impl Default for DependencyKind {
    fn default() -> Self {
        DependencyKind::Normal
    }
}

fn workspace_default_members_is_missing(m: &WorkspaceDefaultMembers) -> bool {
    m.0.is_none()
}

fn is_null(v: &Any) -> bool {
    v.is_null()
}

fn default_true() -> bool {
    true
}

// serde's readers, as upstream: a null kind is a normal dependency.
fn parse_dependency_kind<'de, D: serde::Deserializer<'de>>(
    d: D,
) -> Result<DependencyKind, D::Error> {
    Option::<DependencyKind>::deserialize(d).map(Option::unwrap_or_default)
}

fn deserialize_rust_version<'de, D: serde::Deserializer<'de>>(
    d: D,
) -> Result<Option<Version>, D::Error> {
    Option::<String>::deserialize(d)
}

/// The same readers for tarnwick: one generic function each serves the
/// binary, JSON and RON readers.
mod twk_de {
    use super::{DependencyKind, Version};
    use crate::port::support::Reader;

    pub fn parse_dependency_kind<R: Reader<I>, I>(
        r: &mut R,
        i: I,
    ) -> Result<DependencyKind, R::Err> {
        r.read_nullable::<DependencyKind>(i)
            .map(Option::unwrap_or_default)
    }

    pub fn deserialize_rust_version<R: Reader<I>, I>(
        r: &mut R,
        i: I,
    ) -> Result<Option<Version>, R::Err> {
        r.read::<Option<String>>(i)
    }
}

#[test]
fn cargo_metadata_of_this_workspace() {
    let doc = include_str!("data/cargo_metadata.json");
    let (m, text) = check::<Metadata>(doc);
    // cargo writes `"description": null` and the like, which tarnwick leaves out.
    assert_eq!(text, Text::SameWithoutNulls);
    // Newer cargo adds `build_directory` and packages' `hints`, which this
    // version of the types lacks; a null `kind` and a missing `required-features` read as defaults.
    let mut all: serde_json::Value = serde_json::from_str(doc).unwrap();
    all.as_object_mut().unwrap().remove("build_directory");
    for p in all["packages"].as_array_mut().unwrap() {
        p.as_object_mut().unwrap().remove("hints");
    }
    assert_lossless(&all.to_string(), &m, &["required-features", "kind"]);
    assert!(m.packages.iter().any(|p| p.name == "tarnwick"));
    assert!(m.resolve.as_ref().is_some_and(|r| !r.nodes.is_empty()));
}

#[test]
fn build_messages_from_cargo() {
    // The payloads of `cargo build --message-format=json`, each read into
    // its own struct (the `reason` member is unknown there and skipped).
    let mut lines = include_str!("data/cargo_messages.jsonl").lines();
    let mut next = || lines.next().unwrap();
    crate::docs! { check:
        Artifact, SameWithoutNulls => next();
        BuildScript, Same => next();
        CompilerMessage, SameWithoutNulls => next();
        Artifact, Same => next();
        BuildFinished, Same => next();
    }
}

#[test]
fn targets() {
    // Missing flags are true, a missing edition 2015.
    crate::docs! { check:
        Target, Same => r#"{"name":"t","kind":["lib"],"src_path":"/s/lib.rs"}"#;
        Target, Same => r#"{"name":"t","kind":["bin"],"crate_types":["bin"],"required-features":["a"],"src_path":"s","edition":"2021","doctest":false,"test":true,"doc":false}"#;
    }
}

#[test]
fn small_documents() {
    crate::docs! {
        // A null or missing kind is `normal`, an unknown one `Unknown`.
        DepKindInfo, SameWithoutNulls => r#"{"kind":null,"target":null}"#;
        DepKindInfo, Same => r#"{"kind":"dev","target":"cfg(unix)"}"#;
        DepKindInfo, Same => r#"{"kind":"proc-macro","target":"x86_64-unknown-linux-gnu"}"#;
        DiagnosticSpan, SameWithoutNulls => r#"{"file_name":"a.rs","byte_start":0,"byte_end":3,"line_start":1,"line_end":1,"column_start":1,"column_end":4,"is_primary":true,"text":[{"text":"abc","highlight_start":1,"highlight_end":4}],"label":null,"suggested_replacement":"x","suggestion_applicability":"MaybeIncorrect","expansion":{"span":{"file_name":"<m>","byte_start":1,"byte_end":2,"line_start":1,"line_end":1,"column_start":2,"column_end":3,"is_primary":false,"text":[],"label":"here","suggested_replacement":null,"suggestion_applicability":null,"expansion":null},"macro_decl_name":"m!","def_site_span":null}}"#;
        Diagnostic, SameWithoutNulls => r#"{"message":"boom","code":{"code":"E0308","explanation":null},"level":"error: internal compiler error","spans":[],"children":[{"message":"n","code":null,"level":"failure-note","spans":[],"children":[],"rendered":null}],"rendered":"boom\n"}"#;
    }
}
