//! JSON format (placeholder until the JSON runtime lands).

/// A JSON writer's state.
pub struct SerJsonState {
    /// The text written so far.
    pub out: String,
}
/// A JSON reader's state.
pub struct DeJsonState {}
/// A JSON token.
pub enum DeJsonTok {
    /// `{`
    CurlyOpen,
    /// A string.
    Str,
}
/// A JSON read error.
#[derive(Debug)]
pub struct DeJsonErr {}
/// A JSON writer.
pub trait SerJson {
    /// Writes `self` at depth `d`.
    fn ser_json(&self, d: usize, s: &mut SerJsonState);
}
/// A JSON reader.
pub trait DeJson: Sized {
    /// Reads a value.
    fn de_json(s: &mut DeJsonState, i: &mut core::str::Chars) -> Result<Self, DeJsonErr>;
}
