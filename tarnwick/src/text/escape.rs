//! Strings in both text formats: quoting with escapes, and finding the runs
//! of bytes that need no escape, eight at a time.

use crate::prelude::*;

const ONES: u64 = 0x0101_0101_0101_0101;
const HIGH: u64 = 0x8080_8080_8080_8080;

/// The high bit of every byte of `x` equal to `c`, and maybe of bytes above
/// such a byte (the borrow runs upwards): the lowest flag is exact.
#[inline(always)]
fn bytes_eq(x: u64, c: u8) -> u64 {
    let y = x ^ (ONES * u64::from(c));
    y.wrapping_sub(ONES) & !y & HIGH
}

/// As [`bytes_eq`], for bytes below `n` (at most 0x80).
#[inline(always)]
fn bytes_below(x: u64, n: u8) -> u64 {
    x.wrapping_sub(ONES * u64::from(n)) & !x & HIGH
}

#[inline(always)]
fn word(b: &[u8], p: usize) -> Option<u64> {
    let chunk = b.get(p..p + 8)?;
    let mut w = [0u8; 8];
    w.copy_from_slice(chunk);
    Some(u64::from_le_bytes(w))
}

/// The length of the run at the start of `b` free of the bytes `stop`
/// marks. Eight bytes at a time, `mask` flags the stop bytes of a word; its
/// lowest flag is always exact, so it gives the position.
#[inline(always)]
fn run(b: &[u8], mask: impl Fn(u64) -> u64, stop: impl Fn(u8) -> bool) -> usize {
    let mut p = 0;
    while let Some(x) = word(b, p) {
        let m = mask(x);
        if m != 0 {
            return p + (m.trailing_zeros() / 8) as usize;
        }
        p += 8;
    }
    while let Some(&c) = b.get(p) {
        if stop(c) {
            break;
        }
        p += 1;
    }
    p
}

/// The high bit of every byte of `x` that ends a plain run in a JSON
/// string (`"`, `\` or a control byte), and maybe of bytes above one (a
/// borrow runs upwards only from such a byte): the lowest flag is exact.
/// As [`bytes_eq`] and [`bytes_below`] joined, with the one `& !x & HIGH`
/// they share (every stop byte is below 0x80).
#[inline(always)]
pub(crate) fn json_stops(x: u64) -> u64 {
    let quote = (x ^ (ONES * u64::from(b'"'))).wrapping_sub(ONES);
    let backslash = (x ^ (ONES * u64::from(b'\\'))).wrapping_sub(ONES);
    let control = x.wrapping_sub(ONES * 0x20);
    (quote | backslash | control) & !x & HIGH
}

/// The run at the start of `b` that a JSON string holds as it is: no `"`,
/// no `\` and no control byte. Both the reader and the writer stop there.
#[inline]
pub(crate) fn json_run(b: &[u8]) -> usize {
    run(b, json_stops, |c| c == b'"' || c == b'\\' || c < 0x20)
}

/// The run at the start of `b` up to the next `"` or `\` (RON strings may
/// hold control characters as they are).
#[inline]
pub(crate) fn ron_read_run(b: &[u8]) -> usize {
    run(
        b,
        |x| bytes_eq(x, b'"') | bytes_eq(x, b'\\'),
        |c| c == b'"' || c == b'\\',
    )
}

/// The run at the start of `b` that the RON writer copies as it is: no `"`,
/// no `\`, no control byte and no DEL.
#[inline]
fn ron_write_run(b: &[u8]) -> usize {
    run(
        b,
        |x| bytes_eq(x, b'"') | bytes_eq(x, b'\\') | bytes_below(x, 0x20) | bytes_eq(x, 0x7f),
        |c| c == b'"' || c == b'\\' || c < 0x20 || c == 0x7f,
    )
}

const HEX: &[u8; 16] = b"0123456789abcdef";

/// Appends `v` quoted as a JSON string, escaped as serde_json escapes.
#[inline]
pub(crate) fn push_json_str(out: &mut String, v: &str) {
    push_json_str_then(out, v, "");
}

/// Appends `v` quoted as a JSON string and a colon: the key of a member in
/// compact text. Inlined whole, as keys are mostly constants.
#[inline(always)]
pub(crate) fn push_json_key(out: &mut String, v: &str) {
    if json_run(v.as_bytes()) == v.len() {
        out.reserve(v.len() + 3);
        out.push('"');
        out.push_str(v);
        out.push_str("\":");
    } else {
        push_json_str_then(out, v, ":");
    }
}

/// Appends `v` quoted as a JSON string, then `tail` as it is. Not inlined:
/// optimisers called it anyway, from a copy in every user's crate.
pub(crate) fn push_json_str_then(out: &mut String, v: &str, tail: &str) {
    let b = v.as_bytes();
    let first = json_run(b);
    out.reserve(v.len() + 2 + tail.len());
    out.push('"');
    if first == b.len() {
        // Nearly every string needs no escape: one copy.
        out.push_str(v);
    } else {
        push_escaped(out, v, first);
    }
    out.push('"');
    out.push_str(tail);
}

/// Appends the content of `v`, whose first `p` bytes need no escape.
#[cold]
fn push_escaped(out: &mut String, v: &str, mut p: usize) {
    let b = v.as_bytes();
    out.push_str(&v[..p]);
    loop {
        let n = json_run(&b[p..]);
        // A run ends before an ASCII byte or at the end: a char boundary.
        out.push_str(&v[p..p + n]);
        p += n;
        let Some(&c) = b.get(p) else { break };
        let short = match c {
            b'"' => "\\\"",
            b'\\' => "\\\\",
            b'\n' => "\\n",
            b'\r' => "\\r",
            b'\t' => "\\t",
            0x08 => "\\b",
            0x0c => "\\f",
            _ => "",
        };
        if short.is_empty() {
            out.push_str("\\u00");
            out.push(char::from(HEX[usize::from(c >> 4)]));
            out.push(char::from(HEX[usize::from(c & 15)]));
        } else {
            out.push_str(short);
        }
        p += 1;
    }
}

/// The RON escape of the ASCII byte `c` inside quotes `quote`, if it needs
/// one; controls without a short form get `""` and the `\u{..}` form.
pub(crate) fn ron_escape(c: u8, quote: u8) -> Option<&'static str> {
    match c {
        b'\\' => Some("\\\\"),
        b'\n' => Some("\\n"),
        b'\r' => Some("\\r"),
        b'\t' => Some("\\t"),
        b'\0' => Some("\\0"),
        _ if c == quote => Some(if quote == b'"' { "\\\"" } else { "\\'" }),
        0..=0x1f | 0x7f => Some(""),
        _ => None,
    }
}

/// Appends the `\u{..}` escape of the control byte `c`.
pub(crate) fn push_ron_control(out: &mut String, c: u8) {
    out.push_str("\\u{");
    if c >= 16 {
        out.push(char::from(HEX[usize::from(c >> 4)]));
    }
    out.push(char::from(HEX[usize::from(c & 15)]));
    out.push('}');
}

/// Appends `v` as a quoted RON string with escapes.
pub(crate) fn push_ron_str(out: &mut String, v: &str) {
    out.reserve(v.len() + 2);
    out.push('"');
    let b = v.as_bytes();
    let mut p = 0;
    loop {
        let n = ron_write_run(&b[p..]);
        out.push_str(&v[p..p + n]);
        p += n;
        let Some(&c) = b.get(p) else { break };
        match ron_escape(c, b'"') {
            Some("") | None => push_ron_control(out, c),
            Some(e) => out.push_str(e),
        }
        p += 1;
    }
    out.push('"');
}

/// The index of the first byte at or after `p` that is not a space.
/// Indentation comes in runs of spaces, so they are passed sixteen at a
/// time; the first two blocks are unrolled, as most indents fit in them and
/// each test then goes the same way line after line.
#[inline]
pub(crate) fn skip_spaces(b: &[u8], mut p: usize) -> usize {
    const SPACES: u128 = u128::from_le_bytes([b' '; 16]);
    let block = |b: &[u8], p: usize| {
        let chunk = b.get(p..p + 16)?;
        let mut w = [0u8; 16];
        w.copy_from_slice(chunk);
        Some(u128::from_le_bytes(w) ^ SPACES)
    };
    while let Some(x) = block(b, p) {
        if x != 0 {
            return p + (x.trailing_zeros() / 8) as usize;
        }
        p += 16;
        let Some(x) = block(b, p) else { break };
        if x != 0 {
            return p + (x.trailing_zeros() / 8) as usize;
        }
        p += 16;
    }
    while b.get(p) == Some(&b' ') {
        p += 1;
    }
    p
}

#[cfg(test)]
mod tests {
    use super::*;

    #[test]
    fn runs_stop_at_the_first_byte_of_their_set_wherever_it_stands() {
        // Each stop byte at every offset of a long plain text, so both the
        // word-wise and the byte-wise loops meet it.
        for stop in [b'"', b'\\', 0x00, 0x1f, 0x7f, b'\n'] {
            for at in 0..40 {
                let mut t = vec![b'a'; 40];
                if at > 0 {
                    t[at - 1] = 0xc3; // a high byte just before
                }
                t[at] = stop;
                let json = if stop == 0x7f { 40 } else { at };
                let ron_read = if matches!(stop, b'"' | b'\\') { at } else { 40 };
                assert_eq!(json_run(&t), json, "json {stop:#x} at {at}");
                assert_eq!(ron_read_run(&t), ron_read, "ron read {stop:#x} at {at}");
                assert_eq!(ron_write_run(&t), at, "ron write {stop:#x} at {at}");
            }
        }
    }

    #[test]
    fn strings_escape_as_each_format_expects() {
        let mut j = String::new();
        push_json_str(&mut j, "a\"b\\c\n\u{1}\u{7f}é\u{8}\u{c}\t\r");
        assert_eq!(j, r#""a\"b\\c\n\u0001é\b\f\t\r""#.replace('é', "\u{7f}é"));
        let mut r = String::new();
        push_ron_str(&mut r, "a\"b\\c\n\u{1}\u{7f}\u{1b}é\0");
        assert_eq!(r, r#""a\"b\\c\n\u{1}\u{7f}\u{1b}é\0""#);
    }
}
