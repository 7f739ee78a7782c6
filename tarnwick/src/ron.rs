//! RON format (placeholder until the RON runtime lands).

/// A RON writer's state.
pub struct SerRonState {
    /// The text written so far.
    pub out: String,
}
/// A RON reader's state.
pub struct DeRonState {}
/// A RON read error.
#[derive(Debug)]
pub struct DeRonErr {}
/// A RON writer.
pub trait SerRon {
    /// Writes `self` at depth `d`.
    fn ser_ron(&self, d: usize, s: &mut SerRonState);
}
/// A RON reader.
pub trait DeRon: Sized {
    /// Reads a value.
    fn de_ron(s: &mut DeRonState, i: &mut core::str::Chars) -> Result<Self, DeRonErr>;
}
