//! Real serde declarations ported to tarnwick by writing `#[twk(...)]`
//! beside each `#[serde(...)]`: each document is read by both libraries
//! into one type and the values and texts compared (see `port/support.rs`).

// The declarations are kept whole, as upstream has them (names, hand-written
// `Default` impls and all), so not every field is read by the tests.
#[allow(
    dead_code,
    clippy::derivable_impls,
    clippy::enum_variant_names,
    clippy::large_enum_variant
)]
mod port {
    pub mod support;

    mod cargo_metadata;
    mod cargo_metadata_messages;
    mod lsp;
    mod lsp_tagged;
    mod oci_image;
    mod oci_runtime;
}
