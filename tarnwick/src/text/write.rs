//! Number text for both text formats: integers, and floats in the two
//! layouts the formats use.

use super::shortest::{shortest_f32, shortest_f64, Decimal};

/// Pairs of decimal digits, "00" to "99".
const DIGITS2: &[u8; 200] = b"0001020304050607080910111213141516171819\
2021222324252627282930313233343536373839\
4041424344454647484950515253545556575859\
6061626364656667686970717273747576777879\
8081828384858687888990919293949596979899";

/// A small stack buffer for the text of one number. Aligned, so the UTF-8
/// check when it is appended runs a word at a time.
#[repr(align(16))]
struct Buf {
    b: [u8; 48],
}

impl Buf {
    fn new() -> Self {
        Buf { b: [0; 48] }
    }
}

/// Appends `b`, which holds ASCII only.
#[inline]
fn push_ascii(out: &mut String, b: &[u8]) {
    out.push_str(core::str::from_utf8(b).unwrap_or_default());
}

/// Writes the `n` digits of `v` (which has exactly `n`, or fewer when it is
/// to be zero-padded on the left) to `b[..n]`.
#[inline]
fn digits_into(b: &mut [u8], mut v: u64, n: usize) {
    let mut p = n;
    while v >= 100 {
        let r = (v % 100) as usize * 2;
        v /= 100;
        p -= 2;
        b[p..p + 2].copy_from_slice(&DIGITS2[r..r + 2]);
    }
    if v >= 10 {
        let r = v as usize * 2;
        p -= 2;
        b[p..p + 2].copy_from_slice(&DIGITS2[r..r + 2]);
    } else if p > 0 {
        p -= 1;
        b[p] = b'0' + v as u8;
    }
    b[..p].fill(b'0');
}

/// How many decimal digits `v` has (1 for 0).
#[inline]
fn len_u64(v: u64) -> usize {
    v.checked_ilog10().unwrap_or(0) as usize + 1
}

/// Appends the decimal digits of `v`.
#[inline]
pub(crate) fn push_u64(out: &mut String, v: u64) {
    let mut buf = Buf::new();
    let n = len_u64(v);
    digits_into(&mut buf.b, v, n);
    push_ascii(out, &buf.b[..n]);
}

/// Appends `v` in decimal.
#[inline]
pub(crate) fn push_i64(out: &mut String, v: i64) {
    let mut buf = Buf::new();
    let neg = usize::from(v < 0);
    buf.b[0] = b'-';
    let m = v.unsigned_abs();
    let n = len_u64(m);
    digits_into(&mut buf.b[neg..], m, n);
    push_ascii(out, &buf.b[..neg + n]);
}

/// Appends the decimal digits of `v`, preceded by `-` when `neg`.
pub(crate) fn push_u128(out: &mut String, neg: bool, v: u128) {
    if neg {
        out.push('-');
    }
    if let Ok(small) = u64::try_from(v) {
        return push_u64(out, small);
    }
    // Split into 19-digit pieces: at most two below the top one.
    const E19: u128 = 10_000_000_000_000_000_000;
    let low = (v % E19) as u64;
    let rest = v / E19;
    let mut buf = Buf::new();
    let mut n = 0;
    if let Ok(mid) = u64::try_from(rest) {
        n = len_u64(mid);
        digits_into(&mut buf.b, mid, n);
    } else {
        let top = (rest / E19) as u64;
        let mid = (rest % E19) as u64;
        let t = len_u64(top);
        digits_into(&mut buf.b, top, t);
        digits_into(&mut buf.b[t..], mid, 19);
        n += t + 19;
    }
    digits_into(&mut buf.b[n..], low, 19);
    push_ascii(out, &buf.b[..n + 19]);
}

/// Whether serde_json writes the decimal `0.DIGITS * 10^kk` as plain
/// digits (`0.0001`, `1.5`, `100.0`); otherwise it takes an exponent.
fn json_plain(kk: i32, low: i32, high: i32) -> bool {
    kk > low && kk <= high
}

/// Writes `-` when `neg`, then `d` (not zero) as plain digits with a
/// fraction, or as `D.DDD` with an exponent after `e`, or after `e_plus`
/// when the exponent is not negative.
fn push_decimal(out: &mut String, neg: bool, d: Decimal, plain: bool, e_plus: &str) {
    let mut buf = Buf::new();
    let b = &mut buf.b;
    let mut p = 0;
    if neg {
        b[0] = b'-';
        p = 1;
    }
    let n = d.len() as usize;
    let kk = d.exp + n as i32;
    if plain {
        if kk <= 0 {
            // 0.000DDD
            let z = (-kk) as usize;
            b[p..p + 2 + z].fill(b'0');
            b[p + 1] = b'.';
            p += 2 + z;
            digits_into(&mut b[p..], d.digits, n);
            p += n;
        } else if kk as usize >= n {
            // DDD000.0
            let k = kk as usize;
            digits_into(&mut b[p..], d.digits, n);
            b[p + n..p + k].fill(b'0');
            b[p + k..p + k + 2].copy_from_slice(b".0");
            p += k + 2;
        } else {
            // DD.DDD: write the digits one place apart, then the point.
            let k = kk as usize;
            digits_into(&mut b[p + 1..], d.digits, n);
            b.copy_within(p + 1..p + 1 + k, p);
            b[p + k] = b'.';
            p += n + 1;
        }
        push_ascii(out, &b[..p]);
        return;
    }
    // D.DDDe±X
    digits_into(&mut b[p + 1..], d.digits, n);
    b[p] = b[p + 1];
    if n > 1 {
        b[p + 1] = b'.';
        p += n + 1;
    } else {
        p += 1;
    }
    push_ascii(out, &b[..p]);
    let x = kk - 1;
    if x < 0 {
        out.push('e');
    } else {
        out.push_str(e_plus);
    }
    push_i64(out, i64::from(x));
}

/// Appends `v` as serde_json writes it: the shortest text that reads back
/// to it, `null` when it is not finite.
pub(crate) fn push_json_f64(out: &mut String, v: f64) {
    if !v.is_finite() {
        out.push_str("null");
    } else if v == 0.0 {
        out.push_str(if v.is_sign_negative() { "-0.0" } else { "0.0" });
    } else {
        let d = shortest_f64(v);
        let plain = json_plain(d.exp + d.len() as i32, -5, 16);
        push_decimal(out, v < 0.0, d, plain, "e+");
    }
}

/// Appends `v` as serde_json writes it (see [`push_json_f64`]).
pub(crate) fn push_json_f32(out: &mut String, v: f32) {
    if !v.is_finite() {
        out.push_str("null");
    } else if v == 0.0 {
        out.push_str(if v.is_sign_negative() { "-0.0" } else { "0.0" });
    } else {
        let d = shortest_f32(v);
        let plain = json_plain(d.exp + d.len() as i32, -6, 13);
        push_decimal(out, v < 0.0, d, plain, "e+");
    }
}

/// Appends `v` as Rust's `{:?}` writes it: `1.0`, `0.25`, `1e16`, `1.5e-7`,
/// `-0.0`, `NaN`, `inf`, `-inf`.
pub(crate) fn push_debug_f64(out: &mut String, v: f64) {
    if v.is_nan() {
        out.push_str("NaN");
    } else if v.is_infinite() {
        out.push_str(if v < 0.0 { "-inf" } else { "inf" });
    } else if v == 0.0 {
        out.push_str(if v.is_sign_negative() { "-0.0" } else { "0.0" });
    } else {
        let a = v.abs();
        // Plain digits from 1e-4 up to below 1e16, else an exponent.
        push_decimal(out, v < 0.0, shortest_f64(v), (1e-4..1e16).contains(&a), "e");
    }
}

/// Appends `v` as Rust's `{:?}` writes it (see [`push_debug_f64`]).
pub(crate) fn push_debug_f32(out: &mut String, v: f32) {
    if v.is_nan() {
        out.push_str("NaN");
    } else if v.is_infinite() {
        out.push_str(if v < 0.0 { "-inf" } else { "inf" });
    } else if v == 0.0 {
        out.push_str(if v.is_sign_negative() { "-0.0" } else { "0.0" });
    } else {
        let a = v.abs();
        push_decimal(out, v < 0.0, shortest_f32(v), (1e-4..1e16).contains(&a), "e");
    }
}
