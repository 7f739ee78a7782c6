//! The JSON writer state and the text primitives it is built from.

/// The state of a JSON writer: the text written so far and the layout.
///
/// Generated `SerJson` code writes objects through [`st_pre`](Self::st_pre),
/// [`field`](Self::field), [`conl`](Self::conl) and [`st_post`](Self::st_post)
/// and pushes brackets into [`out`](Self::out) itself.
///
/// ```
/// use tarnwick::{SerJson, SerJsonState};
///
/// let mut s = SerJsonState::new();
/// s.st_pre();
/// s.field(1, "id");
/// 7u8.ser_json(1, &mut s);
/// s.conl();
/// s.field(1, "tag\"s");
/// "a".ser_json(1, &mut s);
/// s.st_post(0);
/// assert_eq!(s.out, r#"{"id":7,"tag\"s":"a"}"#);
/// ```
#[derive(Debug, Clone, Default)]
pub struct SerJsonState {
    /// The JSON text written so far.
    pub out: String,
    pretty: bool,
}

impl SerJsonState {
    /// A writer of compact text, as `serde_json::to_string` writes it.
    pub fn new() -> Self {
        Self {
            out: String::new(),
            pretty: false,
        }
    }

    /// A writer that indents by two blanks per level, as
    /// `serde_json::to_string_pretty` does.
    pub fn pretty() -> Self {
        Self {
            out: String::new(),
            pretty: true,
        }
    }

    /// Whether this writer lays out text over indented lines.
    pub fn is_pretty(&self) -> bool {
        self.pretty
    }

    /// Opens an object.
    pub fn st_pre(&mut self) {
        self.out.push('{');
    }

    /// Closes an object whose own depth is `d`.
    pub fn st_post(&mut self, d: usize) {
        // Nothing written since `{` means an empty object, which stays on one line.
        if self.pretty && !self.out.ends_with('{') {
            self.newline(d);
        }
        self.out.push('}');
    }

    /// Writes the separator between two members of an object.
    pub fn conl(&mut self) {
        self.out.push(',');
    }

    /// Writes the key of a member at depth `d`, escaped, and its colon.
    pub fn field(&mut self, d: usize, name: &str) {
        if self.pretty {
            self.newline(d);
        }
        write_str(&mut self.out, name);
        self.out.push_str(if self.pretty { ": " } else { ":" });
    }

    /// Writes the key of an enum variant, escaped.
    pub fn label(&mut self, name: &str) {
        write_str(&mut self.out, name);
    }

    /// Starts a new line indented for depth `d` (pretty layout only).
    pub(crate) fn newline(&mut self, d: usize) {
        self.out.push('\n');
        for _ in 0..d {
            self.out.push_str("  ");
        }
    }

    /// Writes the elements of a sequence at depth `d` between `[` and `]`.
    pub(crate) fn seq<'a, T, I>(&mut self, d: usize, items: I)
    where
        T: super::SerJson + 'a + ?Sized,
        I: IntoIterator<Item = &'a T>,
    {
        self.out.push('[');
        let mut first = true;
        for item in items {
            if !first {
                self.out.push(',');
            }
            first = false;
            if self.pretty {
                self.newline(d + 1);
            }
            item.ser_json(d + 1, self);
        }
        if self.pretty && !first {
            self.newline(d);
        }
        self.out.push(']');
    }
}

/// Appends `v` as a quoted JSON string, escaping as serde_json does.
#[inline]
pub(crate) fn write_str(out: &mut String, v: &str) {
    crate::text::escape::push_json_str(out, v);
}
