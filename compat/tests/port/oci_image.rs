//! The OCI image and distribution formats, from the Open Container
//! Initiative's Rust data-type crate, 0.6.8 (Apache-2.0): manifest, index, image configuration, descriptor, layout,
//! artifact manifest and the registry's error, tag and catalogue lists.
//! Declarations as the crate has them (its builder and getter derives
//! left out), `#[twk(...)]` beside every `#[serde(...)]`.
//!
//! Stand-ins: `MediaType`, `Os` and `Arch` (enums with a catch-all
//! `Other(String)` and hand-written serde impls upstream, both written as
//! the string) are `String`.

use crate::port::support::{assert_lossless, check};
use serde::{Deserialize, Deserializer, Serialize, Serializer};
use std::collections::{BTreeMap, HashMap};
use tarnwick::{DeBin, DeJson, DeRon, SerBin, SerJson, SerRon};

type MediaType = String;
type Os = String;
type Arch = String;

// src/image/artifact.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct ArtifactManifest {
    media_type: MediaType,
    artifact_type: MediaType,
    blobs: Vec<Descriptor>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    subject: Option<Descriptor>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    annotations: Option<HashMap<String, String>>,
}

// src/image/config.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct ImageConfiguration {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    created: Option<String>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    author: Option<String>,
    architecture: Arch,
    os: Os,
    #[serde(rename = "os.version", skip_serializing_if = "Option::is_none")]
    #[twk(rename = "os.version", skip_serializing_if = "Option::is_none")]
    os_version: Option<String>,
    #[serde(rename = "os.features", skip_serializing_if = "Option::is_none")]
    #[twk(rename = "os.features", skip_serializing_if = "Option::is_none")]
    os_features: Option<Vec<String>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    variant: Option<String>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    config: Option<Config>,
    rootfs: RootFs,
    history: Vec<History>,
}

// src/image/config.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "PascalCase")]
#[twk(rename_all = "PascalCase")]
pub struct Config {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    user: Option<String>,
    #[serde(
        default,
        skip_serializing_if = "Option::is_none",
        deserialize_with = "deserialize_as_vec",
        serialize_with = "serialize_as_map"
    )]
    #[twk(default, skip_serializing_if = "Option::is_none", with = "go_map")]
    exposed_ports: Option<Vec<String>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    env: Option<Vec<String>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    entrypoint: Option<Vec<String>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    cmd: Option<Vec<String>>,
    #[serde(
        default,
        skip_serializing_if = "Option::is_none",
        deserialize_with = "deserialize_as_vec",
        serialize_with = "serialize_as_map"
    )]
    #[twk(default, skip_serializing_if = "Option::is_none", with = "go_map")]
    volumes: Option<Vec<String>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    working_dir: Option<String>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    labels: Option<HashMap<String, String>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    stop_signal: Option<String>,
}

// src/image/config.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct RootFs {
    #[serde(rename = "type")]
    #[twk(rename = "type")]
    typ: String,
    diff_ids: Vec<String>,
}

// src/image/config.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct History {
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    created: Option<String>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    author: Option<String>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    created_by: Option<String>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    comment: Option<String>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    empty_layer: Option<bool>,
}

// src/image/descriptor.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct Descriptor {
    media_type: MediaType,
    digest: String,
    size: i64,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    urls: Option<Vec<String>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    annotations: Option<HashMap<String, String>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    platform: Option<Platform>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    artifact_type: Option<MediaType>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    data: Option<String>,
}

// src/image/descriptor.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct Platform {
    architecture: Arch,
    os: Os,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    os_version: Option<String>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    os_features: Option<Vec<String>>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    variant: Option<String>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    features: Option<Vec<String>>,
}

// src/image/index.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct ImageIndex {
    schema_version: u32,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    media_type: Option<MediaType>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    artifact_type: Option<MediaType>,
    manifests: Vec<Descriptor>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    subject: Option<Descriptor>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    annotations: Option<HashMap<String, String>>,
}

// src/image/manifest.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct ImageManifest {
    schema_version: u32,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    media_type: Option<MediaType>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    artifact_type: Option<MediaType>,
    config: Descriptor,
    layers: Vec<Descriptor>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    subject: Option<Descriptor>,
    #[serde(skip_serializing_if = "Option::is_none")]
    #[twk(skip_serializing_if = "Option::is_none")]
    annotations: Option<HashMap<String, String>>,
}

// src/image/oci_layout.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "camelCase")]
#[twk(rename_all = "camelCase")]
pub struct OciLayout {
    image_layout_version: String,
}

// src/distribution/error.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
#[serde(rename_all = "SCREAMING_SNAKE_CASE")]
#[twk(rename_all = "SCREAMING_SNAKE_CASE")]
pub enum ErrorCode {
    BlobUnknown,
    BlobUploadInvalid,
    BlobUploadUnknown,
    DigestInvalid,
    ManifestBlobUnknown,
    ManifestInvalid,
    ManifestUnknown,
    NameInvalid,
    NameUnknown,
    SizeInvalid,
    Unauthorized,
    Denied,
    Unsupported,
    #[serde(rename = "TOOMANYREQUESTS")]
    #[twk(rename = "TOOMANYREQUESTS")]
    TooManyRequests,
}

// src/distribution/error.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct ErrorResponse {
    errors: Vec<ErrorInfo>,
}

// src/distribution/error.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct ErrorInfo {
    code: ErrorCode,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    #[twk(default, skip_serializing_if = "Option::is_none")]
    message: Option<String>,
    #[serde(default, skip_serializing_if = "Option::is_none", with = "json_string")]
    #[twk(default, skip_serializing_if = "Option::is_none", with = "json_string")]
    detail: Option<String>,
}

// src/distribution/repository.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct RepositoryList {
    repositories: Vec<String>,
}

// src/distribution/tag.rs
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
pub struct TagList {
    name: String,
    tags: Vec<String>,
}

// src/image/config.rs: Go's `map[string]struct{}`, read and written as a list.
#[derive(
    Debug, Clone, PartialEq, Serialize, Deserialize, SerBin, DeBin, SerJson, DeJson, SerRon, DeRon,
)]
struct GoMapSerde {}

// Upstream's functions, with the sorted map its own tests use so that the
// order of the keys is stable.
fn deserialize_as_vec<'de, D: Deserializer<'de>>(d: D) -> Result<Option<Vec<String>>, D::Error> {
    let opt = Option::<BTreeMap<String, GoMapSerde>>::deserialize(d)?;
    Ok(opt.map(|m| m.into_keys().collect()))
}

fn serialize_as_map<S: Serializer>(target: &Option<Vec<String>>, s: S) -> Result<S::Ok, S::Error> {
    let values = target.as_ref().expect("skipped when None");
    let map: BTreeMap<_, _> = values.iter().map(|v| (v, GoMapSerde {})).collect();
    map.serialize(s)
}

/// The same for tarnwick: a `with` module, since its `serialize_with`
/// functions take each format's own state.
mod go_map {
    use super::GoMapSerde;
    use core::str::Chars;
    use std::collections::BTreeMap;
    use tarnwick::{
        DeBin, DeBinErr, DeJson, DeJsonErr, DeJsonState, DeRon, DeRonErr, DeRonState, SerBin,
        SerJson, SerJsonState, SerRon, SerRonState,
    };

    type Ports = Option<Vec<String>>;

    fn map(v: &Ports) -> Option<BTreeMap<String, GoMapSerde>> {
        v.as_ref()
            .map(|v| v.iter().map(|k| (k.clone(), GoMapSerde {})).collect())
    }

    fn keys(m: Option<BTreeMap<String, GoMapSerde>>) -> Ports {
        m.map(|m| m.into_keys().collect())
    }

    pub fn ser_json(v: &Ports, d: usize, s: &mut SerJsonState) {
        map(v).ser_json(d, s)
    }
    pub fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Ports, DeJsonErr> {
        DeJson::de_json(s, i).map(keys)
    }
    pub fn ser_ron(v: &Ports, d: usize, s: &mut SerRonState) {
        map(v).ser_ron(d, s)
    }
    pub fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Ports, DeRonErr> {
        DeRon::de_ron(s, i).map(keys)
    }
    pub fn ser_bin(v: &Ports, s: &mut Vec<u8>) {
        map(v).ser_bin(s)
    }
    pub fn de_bin(o: &mut usize, d: &[u8]) -> Result<Ports, DeBinErr> {
        DeBin::de_bin(o, d).map(keys)
    }
}

/// `detail` holds any JSON, kept as its text: upstream's serde functions
/// and tarnwick's beside them, in one module.
mod json_string {
    use core::str::Chars;
    use serde::{Deserialize, Deserializer, Serialize, Serializer};
    use tarnwick::json::Value;
    use tarnwick::{
        DeBin, DeBinErr, DeJson, DeJsonErr, DeJsonState, DeRon, DeRonErr, DeRonState, SerBin,
        SerJson, SerJsonState, SerRon, SerRonState,
    };

    pub fn deserialize<'de, D: Deserializer<'de>>(d: D) -> Result<Option<String>, D::Error> {
        let opt = Option::<serde_json::Value>::deserialize(d)?;
        Ok(opt.map(|v| v.to_string()))
    }

    pub fn serialize<S: Serializer>(target: &Option<String>, s: S) -> Result<S::Ok, S::Error> {
        let text = target.as_ref().expect("skipped when None");
        let v: serde_json::Value = serde_json::from_str(text).map_err(serde::ser::Error::custom)?;
        v.serialize(s)
    }

    fn value(v: &Option<String>) -> Value {
        // Only text this module read is held, so it parses.
        v.as_deref()
            .map_or(Value::Null, |t| t.parse().unwrap_or(Value::Null))
    }

    pub fn ser_json(v: &Option<String>, d: usize, s: &mut SerJsonState) {
        value(v).ser_json(d, s)
    }
    pub fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Option<String>, DeJsonErr> {
        Option::<Value>::de_json(s, i).map(|v| v.map(|v| v.to_string()))
    }
    pub fn ser_ron(v: &Option<String>, d: usize, s: &mut SerRonState) {
        value(v).ser_ron(d, s)
    }
    pub fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Option<String>, DeRonErr> {
        Option::<Value>::de_ron(s, i).map(|v| v.map(|v| v.to_string()))
    }
    pub fn ser_bin(v: &Option<String>, s: &mut Vec<u8>) {
        v.ser_bin(s)
    }
    pub fn de_bin(o: &mut usize, d: &[u8]) -> Result<Option<String>, DeBinErr> {
        Option::<String>::de_bin(o, d)
    }
}

// The examples of the image and distribution documents, shortened.
const MANIFEST: &str = r#"{
  "schemaVersion": 2,
  "mediaType": "application/vnd.oci.image.manifest.v1+json",
  "config": {
    "mediaType": "application/vnd.oci.image.config.v1+json",
    "digest": "sha256:b5b2b2c507a0944348e0303114d8d93aaaa081732b86451d9bce1f432a537bc7",
    "size": 7023
  },
  "layers": [
    {
      "mediaType": "application/vnd.oci.image.layer.v1.tar+gzip",
      "digest": "sha256:9834876dcfb05cb167a5c24953eba58c4ac89b1adf57f28f2f9d09af107ee8f0",
      "size": 32654
    },
    {
      "mediaType": "application/vnd.oci.image.layer.v1.tar+gzip",
      "digest": "sha256:3c3a4604a545cdc127456d94e421cd355bca5b528f4a9c1905b15da2eb4a4c6b",
      "size": 16724,
      "urls": ["https://mirror.example.com/layer"]
    }
  ],
  "subject": {
    "mediaType": "application/vnd.oci.image.manifest.v1+json",
    "digest": "sha256:5b0bcabd1ed22e9fb1310cf6c2dec7cdef19f0ad69efa1f392e94a4333501270",
    "size": 7682
  },
  "annotations": {
    "com.example.key1": "value1",
    "com.example.key2": "value2"
  }
}"#;

// Upstream names the platform's members `os_version` and `os_features`
// (the image's configuration has `os.version` and `os.features`).
const INDEX: &str = r#"{
  "schemaVersion": 2,
  "mediaType": "application/vnd.oci.image.index.v1+json",
  "manifests": [
    {
      "mediaType": "application/vnd.oci.image.manifest.v1+json",
      "size": 7143,
      "digest": "sha256:e692418e4cbaf90ca69d05a66403747baa33ee08806650b51fab815ad7fc331f",
      "platform": {"architecture": "ppc64le", "os": "linux"}
    },
    {
      "mediaType": "application/vnd.oci.image.manifest.v1+json",
      "size": 7682,
      "digest": "sha256:5b0bcabd1ed22e9fb1310cf6c2dec7cdef19f0ad69efa1f392e94a4333501270",
      "platform": {"architecture": "amd64", "os": "windows", "os_version": "10.0.14393.1066", "os_features": ["win32k"], "variant": "v8", "features": ["sse4"]}
    }
  ],
  "annotations": {"com.example.key1": "value1"}
}"#;

const CONFIG: &str = r#"{
  "created": "2015-10-31T22:22:56.015925234Z",
  "author": "Alyssa P. Hacker <alyspdev@example.com>",
  "architecture": "amd64",
  "os": "linux",
  "config": {
    "User": "alice",
    "ExposedPorts": {"8080/tcp": {}, "53/udp": {}},
    "Env": ["PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin", "FOO=oci_is_a"],
    "Entrypoint": ["/bin/my-app-binary"],
    "Cmd": ["--foreground", "--config", "/etc/my-app.d/default.cfg"],
    "Volumes": {"/var/job-result-data": {}, "/var/log/my-app-logs": {}},
    "WorkingDir": "/home/alice",
    "Labels": {"com.example.project.git.url": "https://example.com/project.git"},
    "StopSignal": "SIGKILL"
  },
  "rootfs": {
    "diff_ids": [
      "sha256:c6f988f4874bb0add23a778f753c65efe992244e148a1d2ec2a8b664fb66bbd1",
      "sha256:5f70bf18a086007016e948b04aed3b82103a36bea41755b6cddfaf10ace3c6ef"
    ],
    "type": "layers"
  },
  "history": [
    {"created": "2015-10-31T22:22:54.690851953Z", "created_by": "/bin/sh -c #(nop) ADD file:a3bc1e842b69636f9df5256c49c5374fb4eef1e281fe3f282c65fb853ee171c5 in /"},
    {"created": "2015-10-31T22:22:55.613815829Z", "created_by": "/bin/sh -c #(nop) CMD [\"sh\"]", "empty_layer": true, "comment": "c", "author": "a"}
  ]
}"#;

#[test]
fn image_documents() {
    for doc in [MANIFEST, INDEX, CONFIG] {
        let v: serde_json::Value = serde_json::from_str(doc).unwrap();
        match v.get("schemaVersion") {
            Some(_) if v.get("config").is_some() => {
                assert_lossless(doc, &check::<ImageManifest>(doc).0, &[])
            }
            Some(_) => assert_lossless(doc, &check::<ImageIndex>(doc).0, &[]),
            None => assert_lossless(doc, &check::<ImageConfiguration>(doc).0, &[]),
        }
    }
    crate::docs! { check:
        ImageManifest, Same => MANIFEST;
        ImageIndex, Same => INDEX;
        ImageConfiguration, Same => CONFIG;
        // The least each may hold.
        ImageConfiguration, Same => r#"{"architecture":"arm64","os":"linux","rootfs":{"type":"layers","diff_ids":[]},"history":[]}"#;
        Descriptor, Same => r#"{"mediaType":"application/vnd.oci.empty.v1+json","digest":"sha256:44136fa355b3678a1146ad16f7e8649e94fb4fc21fe77e8310c060f61caaff8a","size":2,"data":"e30=","artifactType":"application/x"}"#;
        ArtifactManifest, Same => r#"{"mediaType":"application/vnd.oci.artifact.manifest.v1+json","artifactType":"application/vnd.example.sbom.v1","blobs":[{"mediaType":"application/gzip","size":123,"digest":"sha256:87923725d74f4bfb94c9e86d64170f7521aad8221a5de834851470ca142da630"}],"subject":{"mediaType":"application/vnd.oci.image.manifest.v1+json","size":1234,"digest":"sha256:cc06a2839488b8bd2a2b99dcdc03d5cfd818eed72ad08ef3cc197aac64c0d0a0"},"annotations":{"org.example.sbom.format":"json"}}"#;
    }
    // The parts that RON can hold.
    crate::docs! {
        Config, Same => r#"{"ExposedPorts":{"80/tcp":{}},"Cmd":["sh"]}"#;
        Config, Same => "{}";
        RootFs, Same => r#"{"type":"layers","diff_ids":["sha256:aa"]}"#;
        History, Same => r#"{"empty_layer":false}"#;
        OciLayout, Same => r#"{"imageLayoutVersion": "1.0.0"}"#;
    }
}

#[test]
fn distribution_documents() {
    crate::docs! {
        ErrorResponse, Same => r#"{"errors":[{"code":"BLOB_UNKNOWN","message":"blob unknown to registry","detail":{"digest":"sha256:aa","size":[1,2.5,null]}},{"code":"TOOMANYREQUESTS","message":null},{"code":"MANIFEST_BLOB_UNKNOWN","message":"m","detail":"text"}]}"#;
        ErrorInfo, Same => r#"{"code":"DENIED","message":"requested access to the resource is denied"}"#;
        TagList, Same => r#"{"name":"library/alpine","tags":["3.18","3.19","latest"]}"#;
        RepositoryList, Same => r#"{"repositories":["library/alpine","library/busybox"]}"#;
    }
    // The detail's text is the same whichever library read it.
    let (r, _) = check::<ErrorResponse>(
        r#"{"errors":[{"code":"DENIED","message":"m","detail":{"b": 1, "a": [true]}}]}"#,
    );
    assert_eq!(r.errors[0].detail.as_deref(), Some(r#"{"a":[true],"b":1}"#));
}
