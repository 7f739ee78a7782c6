//! Declarations the derives must reject, each with the message the user sees.
//! Every `tests/ui/*.rs` case has its expected compiler output beside it.

#[test]
fn ui() {
    let t = trybuild::TestCases::new();
    t.compile_fail("tests/ui/*.rs");
}
