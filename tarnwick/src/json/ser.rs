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

/// Bytes that a JSON string cannot hold as they are: 0 for none, else the
/// letter of the short escape, or `u` for the `\u00XX` form.
static ESCAPE: [u8; 256] = {
    let mut t = [0u8; 256];
    let mut c = 0;
    while c < 0x20 {
        t[c] = b'u';
        c += 1;
    }
    t[0x08] = b'b';
    t[0x09] = b't';
    t[0x0a] = b'n';
    t[0x0c] = b'f';
    t[0x0d] = b'r';
    t[b'"' as usize] = b'"';
    t[b'\\' as usize] = b'\\';
    t
};

/// Appends `v` as a quoted JSON string, escaping as serde_json does.
pub(crate) fn write_str(out: &mut String, v: &str) {
    out.reserve(v.len() + 2);
    out.push('"');
    let b = v.as_bytes();
    let mut start = 0;
    for (p, &c) in b.iter().enumerate() {
        let e = ESCAPE[c as usize];
        if e == 0 {
            continue;
        }
        // Every byte that needs escaping is ASCII, so `p` is a char boundary.
        out.push_str(&v[start..p]);
        out.push('\\');
        if e == b'u' {
            const HEX: &[u8; 16] = b"0123456789abcdef";
            out.push_str("u00");
            out.push(char::from(HEX[(c >> 4) as usize]));
            out.push(char::from(HEX[(c & 15) as usize]));
        } else {
            out.push(char::from(e));
        }
        start = p + 1;
    }
    out.push_str(&v[start..]);
    out.push('"');
}

const DIGITS2: &[u8; 200] = b"0001020304050607080910111213141516171819\
2021222324252627282930313233343536373839\
4041424344454647484950515253545556575859\
6061626364656667686970717273747576777879\
8081828384858687888990919293949596979899";

/// Appends the decimal digits of `v`, optionally preceded by `-`.
pub(crate) fn write_u128(out: &mut String, neg: bool, mut v: u128) {
    if let Ok(small) = u64::try_from(v) {
        return write_u64(out, neg, small);
    }
    let mut buf = [0u8; 40];
    let mut p = buf.len();
    while v > 0 {
        p -= 1;
        buf[p] = b'0' + (v % 10) as u8;
        v /= 10;
    }
    if neg {
        p -= 1;
        buf[p] = b'-';
    }
    out.push_str(core::str::from_utf8(&buf[p..]).unwrap_or_default());
}

/// Appends the decimal digits of `v`, optionally preceded by `-`.
pub(crate) fn write_u64(out: &mut String, neg: bool, v: u64) {
    let mut buf = [0u8; 21];
    let mut p = digits_u64(&mut buf, v);
    if neg {
        p -= 1;
        buf[p] = b'-';
    }
    out.push_str(core::str::from_utf8(&buf[p..]).unwrap_or_default());
}

/// Writes the digits of `v` right-aligned at the end of `buf`, returning
/// where they start. `buf` must hold at least twenty bytes.
fn digits_u64(buf: &mut [u8], mut v: u64) -> usize {
    let mut p = buf.len();
    while v >= 100 {
        let r = (v % 100) as usize * 2;
        v /= 100;
        p -= 2;
        buf[p..p + 2].copy_from_slice(&DIGITS2[r..r + 2]);
    }
    if v >= 10 {
        let r = v as usize * 2;
        p -= 2;
        buf[p..p + 2].copy_from_slice(&DIGITS2[r..r + 2]);
    } else {
        p -= 1;
        buf[p] = b'0' + v as u8;
    }
    p
}
