//! Declarations the derives must reject, each with the message the user sees.
//! Every `tests/ui/<area>_*.rs` case has its expected compiler output beside
//! it; run one area with `cargo test -p compat --test compile_fail <area>`.

fn area(prefix: &str) {
    let t = trybuild::TestCases::new();
    t.compile_fail(format!("tests/ui/{prefix}_*.rs"));
}

#[test]
fn attr() {
    area("attr");
}

#[test]
fn parse() {
    area("parse");
}

#[test]
fn bin() {
    area("bin");
}

#[test]
fn json() {
    area("json");
}

#[test]
fn ron() {
    area("ron");
}
