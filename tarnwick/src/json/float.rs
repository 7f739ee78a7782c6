//! Shortest round-trip float text in the layout serde_json (through ryu)
//! writes: `1.0`, `0.001`, `1e-7`, `1.5e300`, `-0.0`.
//!
//! The digits come from the standard library's `{:e}` formatting, which
//! prints the shortest digit string that reads back to the same value; only
//! their placement is done here.

use core::fmt::Write;

/// A fixed buffer for the formatter's output, so no allocation is needed.
struct Buf {
    b: [u8; 48],
    n: usize,
}

impl Write for Buf {
    fn write_str(&mut self, s: &str) -> core::fmt::Result {
        let end = self.n + s.len();
        let dst = self.b.get_mut(self.n..end).ok_or(core::fmt::Error)?;
        dst.copy_from_slice(s.as_bytes());
        self.n = end;
        Ok(())
    }
}

/// Appends `v`; `sci` is the largest decimal exponent written without the
/// `e` form (16 for `f64`, 13 for `f32`, as ryu does).
fn write_float(out: &mut String, sci: i32, finite: bool, text: core::fmt::Arguments<'_>) {
    if !finite {
        out.push_str("null");
        return;
    }
    let mut buf = Buf { b: [0; 48], n: 0 };
    if buf.write_fmt(text).is_err() {
        out.push_str("null");
        return;
    }
    let s = &buf.b[..buf.n];
    // `s` is `-?D(.DDD)?e-?X`.
    let (neg, s) = match s.split_first() {
        Some((b'-', rest)) => (true, rest),
        _ => (false, s),
    };
    let epos = s.iter().position(|&c| c == b'e').unwrap_or(s.len());
    let mut digits = [0u8; 40];
    let mut len = 0;
    for &c in &s[..epos] {
        if c != b'.' && len < digits.len() {
            digits[len] = c;
            len += 1;
        }
    }
    let mut exp: i32 = 0;
    let mut eneg = false;
    for &c in s.get(epos + 1..).unwrap_or(&[]) {
        if c == b'-' {
            eneg = true;
        } else {
            exp = exp * 10 + i32::from(c - b'0');
        }
    }
    if eneg {
        exp = -exp;
    }
    let digits = &digits[..len];
    if neg {
        out.push('-');
    }
    if digits == b"0" {
        out.push_str("0.0");
        return;
    }
    let len = len as i32;
    // The value is 0.DIGITS * 10^kk.
    let kk = exp + 1;
    let push = |out: &mut String, d: &[u8]| {
        for &c in d {
            out.push(char::from(c));
        }
    };
    if kk >= len && kk <= sci {
        push(out, digits);
        for _ in len..kk {
            out.push('0');
        }
        out.push_str(".0");
    } else if kk > 0 && kk <= sci {
        push(out, &digits[..kk as usize]);
        out.push('.');
        push(out, &digits[kk as usize..]);
    } else if kk > -5 && kk <= 0 {
        out.push_str("0.");
        for _ in kk..0 {
            out.push('0');
        }
        push(out, digits);
    } else {
        push(out, &digits[..1]);
        if len > 1 {
            out.push('.');
            push(out, &digits[1..]);
        }
        out.push('e');
        super::ser::write_u64(out, kk - 1 < 0, u64::from((kk - 1).unsigned_abs()));
    }
}

/// Appends the shortest text of `v` that reads back to it; `null` when it is
/// not finite.
pub(crate) fn write_f64(out: &mut String, v: f64) {
    write_float(out, 16, v.is_finite(), format_args!("{v:e}"));
}

/// Appends the shortest text of `v` that reads back to it as an `f32`;
/// `null` when it is not finite.
pub(crate) fn write_f32(out: &mut String, v: f32) {
    write_float(out, 13, v.is_finite(), format_args!("{v:e}"));
}
