//! The JSON writer state and the text primitives it is built from.

use crate::prelude::*;
use crate::text::write::{write_rows, F32Text, F64Text, Floats, FLOAT_ROOM, ROW_ROOM};
use crate::SerJson;

/// Floats gathered before they are written.
const BATCH: usize = 128;
/// How much text of floats is written before it is appended to the text.
const FLUSH: usize = 4096;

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
    /// Compact text of numbers in sequences, built as bytes before it is
    /// checked and appended to `out` in one piece; kept for its capacity.
    /// Runs of floats write it over as a page rather than grow it, and
    /// leave it as it is, so that it is not filled again for the next run:
    /// other uses clear it first.
    bytes: Vec<u8>,
}

impl SerJsonState {
    /// A writer of compact text.
    pub fn new() -> Self {
        Self {
            out: String::new(),
            pretty: false,
            bytes: Vec::new(),
        }
    }

    /// A writer that indents by two blanks per level.
    pub fn pretty() -> Self {
        Self {
            out: String::new(),
            pretty: true,
            bytes: Vec::new(),
        }
    }

    /// Whether this writer lays out text over indented lines.
    pub fn is_pretty(&self) -> bool {
        self.pretty
    }

    /// Opens an object.
    #[inline]
    pub fn st_pre(&mut self) {
        self.out.push('{');
    }

    /// Closes an object whose own depth is `d`.
    #[inline]
    pub fn st_post(&mut self, d: usize) {
        // Nothing written since `{` means an empty object, which stays on one line.
        if self.pretty && !self.out.ends_with('{') {
            self.newline(d);
        }
        self.out.push('}');
    }

    /// Writes the separator between two members of an object.
    #[inline]
    pub fn conl(&mut self) {
        self.out.push(',');
    }

    /// Writes the key of a member at depth `d`, escaped, and its colon.
    // Inlined into generated code, where the key is a constant, so that the
    // test for escapes and the length of the copy are known when compiled.
    #[inline]
    pub fn field(&mut self, d: usize, name: &str) {
        if self.pretty {
            self.pretty_field(d, name);
        } else {
            crate::text::escape::push_json_key(&mut self.out, name);
        }
    }

    /// [`field`](Self::field) in the pretty layout: one call in the
    /// inlined code instead of two.
    fn pretty_field(&mut self, d: usize, name: &str) {
        self.newline(d);
        crate::text::escape::push_json_str_then(&mut self.out, name, ": ");
    }

    /// Writes a member's separator and key at depth `d` from their compact
    /// text, `text` being `"k":` or `,"k":` with a key that needs no escape.
    #[doc(hidden)]
    #[inline]
    pub fn key(&mut self, d: usize, text: &str) {
        if self.pretty {
            self.pretty_key(d, text);
        } else {
            self.out.push_str(text);
        }
    }

    /// Writes a member, [`key`](Self::key) then the value: one call in
    /// derived writers where two were, which is a tenth less for the
    /// compiler to check.
    #[doc(hidden)]
    #[inline(always)]
    pub fn member<T: SerJson + ?Sized>(&mut self, d: usize, text: &str, value: &T) {
        self.key(d, text);
        value.ser_json(d, self);
    }

    /// [`key`](Self::key) in the pretty layout: the comma, a new line, the
    /// quoted key and `": "`.
    fn pretty_key(&mut self, d: usize, text: &str) {
        let key = match text.strip_prefix(',') {
            Some(rest) => {
                self.out.push(',');
                rest
            }
            None => text,
        };
        self.newline(d);
        self.out.push_str(key.strip_suffix(':').unwrap_or(key));
        self.out.push_str(": ");
    }

    /// Writes the key of an enum variant, escaped.
    #[inline]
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
    /// Instantiated for every element type in every user's crate, so one
    /// loop serves both layouts (the pretty one was a copy of its own) and
    /// the ends of a sequence are calls into code compiled once.
    pub(crate) fn seq<'a, T, I>(&mut self, d: usize, items: I)
    where
        T: super::SerJson + 'a,
        I: IntoIterator<Item = &'a T>,
    {
        let mut items = items.into_iter();
        self.out.push('[');
        let Some(head) = items.next() else {
            self.out.push(']');
            return;
        };
        // Floats, and short tuples and arrays of them, go into one run of
        // text by a loop over their floats; the other types return at once.
        let Some(head) = T::ser_json_run(head, &mut items, self) else {
            self.out.push(']');
            return;
        };
        // Elements that write themselves as bytes go into one run of
        // text, checked once.
        self.bytes.clear();
        if !self.pretty && head.ser_json_bytes(&mut self.bytes) {
            let mut buf = core::mem::take(&mut self.bytes);
            for item in items {
                buf.push(b',');
                if !item.ser_json_bytes(&mut buf) {
                    self.append(&mut buf);
                    item.ser_json(d + 1, self);
                } else if buf.len() >= 4096 {
                    // Handed over in pieces that stay in the cache.
                    self.append(&mut buf);
                }
            }
            self.close_bytes(buf);
            return;
        }
        self.seq_item(d, false);
        head.ser_json(d + 1, self);
        for item in items {
            self.seq_item(d, true);
            item.ser_json(d + 1, self);
        }
        self.seq_close(d);
    }

    /// Appends the first `n` bytes of `page`, which must be UTF-8.
    fn push_page(&mut self, page: &[u8], n: usize) {
        self.push_utf8(&page[..n.min(page.len())]);
    }

    /// Starts an element of a sequence at depth `d`, after a comma if
    /// `more`, on a line of its own if pretty. Inlined: it runs for every
    /// element.
    #[inline]
    fn seq_item(&mut self, d: usize, more: bool) {
        if more {
            self.out.push(',');
        }
        if self.pretty {
            self.newline(d + 1);
        }
    }

    /// Closes a sequence of at least one element at depth `d`.
    fn seq_close(&mut self, d: usize) {
        if self.pretty {
            self.newline(d);
        }
        self.out.push(']');
    }

    /// Closes a sequence written as bytes into `buf`, and keeps `buf`.
    fn close_bytes(&mut self, mut buf: Vec<u8>) {
        buf.push(b']');
        self.append(&mut buf);
        self.bytes = buf;
    }
}

/// [`SerJson::ser_json_run`](super::SerJson::ser_json_run) for the types
/// with floats: `first` and the elements of `rest` after it while they have
/// floats of its shape, in compact text; the element it stopped at, after
/// its comma, or `None` when it wrote them all.
///
/// Compiled for each such element type: the loop here only gathers floats,
/// in locals, the rest is [`FloatRun`]'s, compiled once.
#[inline]
pub(crate) fn float_run<'a, T, I>(first: &'a T, rest: &mut I, s: &mut SerJsonState) -> Option<&'a T>
where
    T: super::SerJson + 'a,
    I: Iterator<Item = &'a T>,
{
    let row = match first.ser_json_floats() {
        Some(row) if !s.pretty => row,
        _ => return Some(first),
    };
    // The shape of every row, known when compiled.
    let shape = (row.n, row.bare, row.single);
    let mut run = FloatRun::start(s, row);
    let mut xs = [0.0; BATCH];
    xs[..Floats::MAX].copy_from_slice(&row.xs);
    let mut j = row.n;
    for item in rest {
        match item.ser_json_floats() {
            // Every element of a type with floats has them, alike.
            Some(row) if (row.n, row.bare, row.single) == shape => {
                j = run.add(s, &mut xs, j, &row);
            }
            _ => {
                run.finish(s, &xs[..j.min(BATCH)]);
                s.out.push(',');
                return Some(item);
            }
        }
    }
    run.finish(s, &xs[..j.min(BATCH)]);
    None
}

/// The state of a run of floats but the floats gathered: the page their
/// text goes into, and the shape of the rows.
pub(crate) struct FloatRun {
    /// Where the text on the page ends.
    p: usize,
    first: bool,
    page: Vec<u8>,
    /// The shape of every row: floats in it, alone, `f32`s.
    n: usize,
    bare: bool,
    single: bool,
}

impl FloatRun {
    /// A run whose rows are shaped as `row`, taking over the page.
    fn start(s: &mut SerJsonState, row: Floats) -> Self {
        FloatRun {
            p: 0,
            first: true,
            page: core::mem::take(&mut s.bytes),
            n: row.n,
            bare: row.bare,
            single: row.single,
        }
    }

    /// Adds `row` to the `j` floats gathered in `xs`, writing them when
    /// the batch is full; returns how many are gathered then.
    #[inline(always)]
    fn add(
        &mut self,
        s: &mut SerJsonState,
        xs: &mut [f64; BATCH],
        j: usize,
        row: &Floats,
    ) -> usize {
        if let Some(to) = xs.get_mut(j..j + Floats::MAX) {
            to.copy_from_slice(&row.xs);
        }
        let j = j + self.n;
        if j + Floats::MAX <= BATCH {
            return j;
        }
        self.write(s, &xs[..j.min(BATCH)]);
        0
    }

    /// Writes the rows of `xs` onto the page, and the page's text to the
    /// text written when it is full enough.
    fn write(&mut self, s: &mut SerJsonState, xs: &[f64]) {
        let write = if self.single {
            write_rows::<F32Text>
        } else {
            write_rows::<F64Text>
        };
        // The room these rows may reach, filled once: the page is kept
        // between runs, and grows only as far as a run reaches.
        let reach = self.p + xs.len() * FLOAT_ROOM + ROW_ROOM;
        if self.page.len() < reach {
            self.page.resize(reach, 0);
        }
        self.p = write(&mut self.page, self.p, xs, self.n, self.bare, self.first);
        self.first = false;
        if self.p >= FLUSH {
            s.push_page(&self.page, self.p);
            self.p = 0;
        }
    }

    /// Writes the rows of `xs`, what is left, and hands the page back.
    fn finish(mut self, s: &mut SerJsonState, xs: &[f64]) {
        self.write(s, xs);
        s.push_page(&self.page, self.p);
        s.bytes = self.page;
    }
}

impl SerJsonState {
    /// Appends what `write` puts into a byte buffer, which must be UTF-8.
    #[inline(always)]
    pub(crate) fn write_bytes(&mut self, write: impl FnOnce(&mut Vec<u8>)) {
        let mut buf = core::mem::take(&mut self.bytes);
        buf.clear();
        write(&mut buf);
        self.append(&mut buf);
        self.bytes = buf;
    }

    /// Moves the text in `buf` to the end of `out`.
    fn append(&mut self, buf: &mut Vec<u8>) {
        self.push_utf8(buf);
        buf.clear();
    }

    /// Appends `text`, which must be UTF-8, checked once.
    fn push_utf8(&mut self, text: &[u8]) {
        match core::str::from_utf8(text) {
            Ok(text) => self.out.push_str(text),
            // Only a faulty byte writer gets here; keep what it wrote.
            Err(_) => self.out.push_str(&String::from_utf8_lossy(text)),
        }
    }
}

/// Appends `v` as a quoted JSON string, escaping as serde_json does.
#[inline]
pub(crate) fn write_str(out: &mut String, v: &str) {
    crate::text::escape::push_json_str(out, v);
}
