//! Number text for both text formats: integers, and floats in the two
//! layouts the formats use.

use super::shortest::{shortest_f32, shortest_f32_fast, shortest_f64, shortest_f64_fast, Decimal};
use crate::prelude::*;

/// A small stack buffer for the text of one number (ASCII only) and its
/// length. Aligned, so the UTF-8 check when it is appended to a `String`
/// runs a word at a time.
#[repr(align(16))]
pub(crate) struct Buf {
    b: [u8; 64],
    n: usize,
}

impl Buf {
    #[inline(always)]
    pub(crate) fn new() -> Self {
        Buf { b: [0; 64], n: 0 }
    }

    #[inline(always)]
    fn set(&mut self, text: &str) {
        self.b[..text.len()].copy_from_slice(text.as_bytes());
        self.n = text.len();
    }

    /// Appends the text to `out`.
    #[inline(always)]
    pub(crate) fn push_to(&self, out: &mut String) {
        if self.n <= 16 {
            // Short texts cost less pushed byte by byte than checked.
            out.reserve(16);
            for &c in &self.b[..self.n] {
                out.push(char::from(c & 0x7f));
            }
        } else {
            out.push_str(core::str::from_utf8(&self.b[..self.n]).unwrap_or_default());
        }
    }

    /// Appends the text to `out`, where nothing has to check it.
    #[inline(always)]
    pub(crate) fn extend(&self, out: &mut Vec<u8>) {
        if self.n <= 32 {
            // A fixed-size copy and a cut beat a copy of variable length.
            let len = out.len();
            out.extend_from_slice(&self.b[..32]);
            out.truncate(len + self.n);
        } else {
            out.extend_from_slice(&self.b[..self.n]);
        }
    }
}

/// The last `N` bytes of `out` as an array, `None` when there are fewer.
#[inline(always)]
fn tail<const N: usize>(out: &mut [u8]) -> Option<&mut [u8; N]> {
    let n = out.len().checked_sub(N)?;
    out.split_at_mut(n).1.try_into().ok()
}

/// ASCII zeros in every byte of a word: digit values plus this are digits.
pub(crate) const ZEROS: u64 = 0x3030_3030_3030_3030;

/// The eight decimal digits of `x` (below 10^8, zero-padded) as byte
/// values 0 to 9, the leading digit in the low byte, computed in parallel
/// lanes of one word.
#[inline(always)]
pub(crate) fn eight_digit_values(x: u32) -> u64 {
    let x = u64::from(x);
    // The lanes hold the leading digits in the high ones, so that each
    // split is a product and a sum, the remainder staying where it is and
    // the quotient moving a lane up; one byte swap puts the leading digit
    // first at the end. Two 4-digit halves in 32-bit lanes ...
    let v = x + ((x * 109_951_163) >> 40) * ((1 << 32) - 10_000);
    // ... each into two 2-digit values in 16-bit lanes (floor(y * 10486 /
    // 2^20) is y / 100 for y below 10^4) ...
    let v = v + (((v * 10_486) >> 20) & 0x0000_007f_0000_007f) * ((1 << 16) - 100);
    // ... and each of those into two digits in bytes (y * 103 / 2^10 is
    // y / 10 for y below 100).
    let v = v + (((v * 103) >> 10) & 0x000f_000f_000f_000f) * ((1 << 8) - 10);
    v.swap_bytes()
}

/// The eight ASCII digits of `x` (below 10^8, zero-padded).
#[inline(always)]
fn eight_digits(x: u32) -> [u8; 8] {
    (eight_digit_values(x) + ZEROS).to_le_bytes()
}

/// The digits of `v` (below 10^24) right-aligned in 24 bytes, zero-padded.
#[inline(always)]
fn digits24(v: u64) -> [u8; 24] {
    let mut t = [0u8; 24];
    t[..8].copy_from_slice(&eight_digits((v / 10_000_000_000_000_000) as u32));
    t[8..16].copy_from_slice(&eight_digits((v / 100_000_000 % 100_000_000) as u32));
    t[16..].copy_from_slice(&eight_digits((v % 100_000_000) as u32));
    t
}

/// How many decimal digits `v` has (1 for 0).
#[inline(always)]
fn len_u64(v: u64) -> usize {
    const POW: [u64; 20] = {
        let mut t = [1u64; 20];
        let mut i = 1;
        while i < 20 {
            t[i] = t[i - 1] * 10;
            i += 1;
        }
        t
    };
    // bits * log10(2) is the length or one less.
    let guess = (((64 - (v | 1).leading_zeros()) * 1233) >> 12) as usize;
    guess + usize::from((v | 1) >= POW[guess])
}

/// The digits of `v` (below 10^8) in ASCII in the low bytes of a word, the
/// first digit lowest, and how many there are.
#[inline(always)]
pub(crate) fn short_digits(v: u32) -> (u64, usize) {
    let raw = eight_digit_values(v);
    // Leading zero digits are zero bytes at the bottom; the last digit
    // stays even for 0.
    let lead = ((raw | 1 << 56).trailing_zeros() / 8) as usize;
    ((raw + ZEROS) >> (8 * lead), 8 - lead)
}

/// Passes the digits of `v` to `emit` in pieces of at most eight, as
/// `(ASCII bytes in a word, first lowest; how many)`.
#[inline(always)]
fn u64_pieces(v: u64, mut emit: impl FnMut(u64, usize)) {
    const E8: u64 = 100_000_000;
    if v < E8 {
        let (w, n) = short_digits(v as u32);
        emit(w, n);
        return;
    }
    let hi = v / E8;
    let lo = eight_digit_values((v - hi * E8) as u32) + ZEROS;
    if hi < E8 {
        let (w, n) = short_digits(hi as u32);
        emit(w, n);
    } else {
        let top = hi / E8;
        let (w, n) = short_digits(top as u32);
        emit(w, n);
        emit(eight_digit_values((hi - top * E8) as u32) + ZEROS, 8);
    }
    emit(lo, 8);
}

/// Appends the decimal digits of `v`.
#[inline(always)]
pub(crate) fn push_u64(out: &mut String, v: u64) {
    out.reserve(20);
    // A byte at a time from a register: a `String` takes no unchecked bytes,
    // and this beats checking them.
    u64_pieces(v, |w, n| {
        for i in 0..n {
            out.push(char::from((w >> (8 * i)) as u8 & 0x7f));
        }
    });
}

/// Appends the decimal digits of `v`.
#[inline(always)]
pub(crate) fn push_u64_bytes(out: &mut Vec<u8>, v: u64) {
    let len = out.len();
    out.extend_from_slice(&[b'0'; 24]);
    let b = &mut out[len..len + 24];
    let mut p = 0;
    u64_pieces(v, |w, n| {
        b[p..p + 8].copy_from_slice(&w.to_le_bytes());
        p += n;
    });
    out.truncate(len + p);
}

/// Appends `v` in decimal.
#[inline(always)]
pub(crate) fn push_i64(out: &mut String, v: i64) {
    if v < 0 {
        out.push('-');
    }
    push_u64(out, v.unsigned_abs());
}

/// Appends `v` in decimal.
#[inline(always)]
pub(crate) fn push_i64_bytes(out: &mut Vec<u8>, v: i64) {
    if v < 0 {
        out.push(b'-');
    }
    push_u64_bytes(out, v.unsigned_abs());
}

/// Appends the decimal digits of `v`, preceded by `-` when `neg`.
pub(crate) fn push_u128(out: &mut String, neg: bool, v: u128) {
    let mut buf = Buf::new();
    u128_text(&mut buf, neg, v);
    buf.push_to(out);
}

/// The decimal digits of `v`, preceded by `-` when `neg`.
pub(crate) fn u128_text(buf: &mut Buf, neg: bool, v: u128) {
    const E16: u128 = 10_000_000_000_000_000;
    buf.b[0] = b'-';
    let mut p = usize::from(neg);
    // Each piece is stored as a whole word: the buffer has room past the
    // longest text for the last one.
    let mut put = |w: u64, n: usize| {
        buf.b[p..p + 8].copy_from_slice(&w.to_le_bytes());
        p += n;
    };
    match u64::try_from(v) {
        Ok(small) => u64_pieces(small, &mut put),
        Err(_) => {
            // Beyond 64 bits: the digits above the last 16 (or 32), then
            // those in zero-padded groups of 16.
            let low = (v % E16) as u64;
            let rest = v / E16;
            match u64::try_from(rest) {
                Ok(head) => u64_pieces(head, &mut put),
                Err(_) => {
                    u64_pieces((rest / E16) as u64, &mut put);
                    sixteen_pieces((rest % E16) as u64, &mut put);
                }
            }
            sixteen_pieces(low, &mut put);
        }
    }
    buf.n = p;
}

/// Passes the 16 digits of `x` (below 10^16, zero-padded) to `emit` as two
/// pieces of eight, in the form of [`u64_pieces`].
#[inline(always)]
fn sixteen_pieces(x: u64, mut emit: impl FnMut(u64, usize)) {
    const E8: u64 = 100_000_000;
    let hi = x / E8;
    emit(eight_digit_values(hi as u32) + ZEROS, 8);
    emit(eight_digit_values((x - hi * E8) as u32) + ZEROS, 8);
}

/// Writes a float's exponent `x` (`|x|` below 1000) at `b[p..]`: `e-`, or
/// `e_plus` when it is not negative, then its digits, stored as a whole
/// word. Returns the end.
#[inline(always)]
fn exponent_into(b: &mut [u8], mut p: usize, x: i32, e_plus: &[u8]) -> usize {
    let sign: &[u8] = if x < 0 { b"e-" } else { e_plus };
    b[p..p + sign.len()].copy_from_slice(sign);
    p += sign.len();
    let (w, n) = short_digits(x.unsigned_abs());
    b[p..p + 8].copy_from_slice(&w.to_le_bytes());
    p + n
}

/// Whether serde_json writes the decimal `0.DIGITS * 10^kk` as plain
/// digits (`0.0001`, `1.5`, `100.0`); otherwise it takes an exponent.
fn json_plain(kk: i32, low: i32, high: i32) -> bool {
    kk > low && kk <= high
}

/// `-` when `neg`, then `d` (not zero, `n` digits) as plain digits with a
/// fraction, or as `D.DDD` with an exponent after `e`, or after `e_plus`
/// when the exponent is not negative.
#[inline(always)]
fn decimal_text(buf: &mut Buf, neg: bool, d: Decimal, n: usize, plain: bool, e_plus: &str) {
    // The digits once, then copied into place with fixed-size copies.
    let mut all = [b'0'; 48];
    all[..24].copy_from_slice(&digits24(d.digits));
    let t = &all[24 - n..];
    let b = &mut buf.b;
    let mut p = usize::from(neg);
    b[0] = b'-';
    let kk = d.exp + n as i32;
    if plain {
        if kk <= 0 {
            // 0.000DDD, with at most 6 zeros after the point.
            let z = (-kk) as usize;
            b[p..p + 8].copy_from_slice(b"0.000000");
            b[p + 2 + z..p + 2 + z + 17].copy_from_slice(&t[..17]);
            p += 2 + z + n;
        } else if kk as usize >= n {
            // DDD000.0: the digits and the zeros after them, up to 17.
            let k = kk as usize;
            b[p..p + 17].copy_from_slice(&t[..17]);
            b[p + n..p + n + 17].fill(b'0');
            b[p + k..p + k + 2].copy_from_slice(b".0");
            p += k + 2;
        } else {
            // DD.DDD
            let k = kk as usize;
            b[p..p + 16].copy_from_slice(&t[..16]);
            b[p + k] = b'.';
            b[p + k + 1..p + k + 17].copy_from_slice(&t[k..k + 16]);
            p += n + 1;
        }
        buf.n = p;
        return;
    }
    // D.DDDe±X
    b[p] = t[0];
    b[p + 1] = b'.';
    b[p + 2..p + 18].copy_from_slice(&t[1..17]);
    p += if n > 1 { n + 1 } else { 1 };
    buf.n = exponent_into(b, p, kk - 1, e_plus.as_bytes());
}

/// `v` as serde_json writes it: the shortest text that reads back to it,
/// `null` when it is not finite.
#[inline]
pub(crate) fn json_f64_text(buf: &mut Buf, v: f64) {
    if !v.is_finite() {
        buf.set("null");
    } else if v == 0.0 {
        buf.set(if v.is_sign_negative() { "-0.0" } else { "0.0" });
    } else {
        let d = shortest_f64(v);
        let n = len_u64(d.digits);
        let plain = json_plain(d.exp + n as i32, -5, 16);
        decimal_text(buf, v < 0.0, d, n, plain, "e+");
    }
}

/// ASCII zeros in every byte of a 128-bit word.
const ZEROS128: u128 = 0x3030_3030_3030_3030_3030_3030_3030_3030;

/// For 1 to 7 integer digits: the mask of their bytes in a word, and the
/// point in the byte after them.
const HEAD: [(u64, u64); 8] = {
    let mut t = [(0, 0); 8];
    let mut k = 1;
    while k < 8 {
        t[k] = ((1 << (8 * k)) - 1, (b'.' as u64) << (8 * k));
        k += 1;
    }
    t
};

/// Appends `v` as serde_json writes it (the text of [`json_f64_text`]).
///
/// Nearly every float takes one path: its digits come from a single
/// product, are spread into bytes in registers, and are stored into `out`
/// as whole words at places that depend only on where the point goes. The
/// digits arrive with their trailing zeros, which are counted in the digit
/// bytes rather than divided off.
#[inline(always)]
pub(crate) fn push_json_f64(out: &mut Vec<u8>, v: f64) {
    push_in_window(out, |b| json_f64_into(b, v));
}

/// Appends what `write` writes at the start of a window of [`WINDOW`]
/// bytes, given its length.
#[inline(always)]
fn push_in_window(out: &mut Vec<u8>, write: impl FnOnce(&mut [u8; WINDOW]) -> usize) {
    let len = out.len();
    out.extend_from_slice(&[b'-'; WINDOW]);
    // The window as an array just pushed, never missing: its bounds are
    // known, so no store into it is checked, nor is it cut out of `out`
    // again.
    let Some(b) = tail::<WINDOW>(out) else {
        return;
    };
    let end = write(b);
    out.truncate(len + end);
}

/// The room a float's text is written into: the longest text, and the
/// whole words stored past its end.
pub(crate) const WINDOW: usize = 40;

/// Writes `v` as serde_json writes it (the text of [`json_f64_text`]) at
/// the start of `b`, and returns its length; the bytes after it are left
/// undefined.
#[inline(always)]
pub(crate) fn json_f64_into(b: &mut [u8; WINDOW], v: f64) -> usize {
    let bits = v.to_bits();
    let Some((pre, q8, e, k)) = shortest_f64_fast(bits) else {
        return json_f64_slow(b, v);
    };
    b[0] = b'-';
    // The digits are those of `pre` (15 or 16 of them, as two groups of
    // eight, the first maybe led by a zero) and then `e`: a stream of 17
    // bytes, `hi`, `lo`, `e`, whose point comes after byte `kd` whether or
    // not it starts with that zero.
    let hi = eight_digit_values(q8 as u32);
    let lo = eight_digit_values((pre - q8 * 100_000_000) as u32);
    let lz = usize::from(q8 < 10_000_000);
    // Zero digits at the end: none when `e` is not 0, else one more than
    // the groups end in.
    let tz = if e == 0 {
        ((u128::from(lo) << 64) | u128::from(hi)).leading_zeros() as usize / 8 + 1
    } else {
        0
    };
    // The value is 0.DIGITS * 10^kk, with kk integer digits.
    let kd = k + 17;
    let kk = kd - lz as i32;
    let p = (bits >> 63) as usize;
    if (1..8).contains(&kk) {
        // D.DDD to DDDDDDD.DDD, the common case. The stream goes one byte
        // past the place its integer digits take, which puts the fraction
        // after the point; then one word over the integer digits, the point
        // and the fraction's start (the same bytes again) puts the rest.
        // Nothing reaches past byte 19.
        let kk = kk as usize;
        let ascii = (hi + ZEROS) >> (8 * lz);
        let (int, dot) = HEAD[kk];
        let head = (ascii & int) | ((ascii & !int) << 8) | dot;
        let q = p + 1 - lz;
        b[q..q + 8].copy_from_slice(&(hi + ZEROS).to_le_bytes());
        b[q + 8..q + 16].copy_from_slice(&(lo + ZEROS).to_le_bytes());
        b[q + 16] = e as u8 + b'0';
        b[p..p + 8].copy_from_slice(&head.to_le_bytes());
        // Up to the last non-zero digit, but one digit after the point at
        // least (a zero then, DDD.0).
        if e != 0 {
            q + 17
        } else {
            (q + 17 - tz).max(p + kk + 2)
        }
    } else {
        // The significant digits from the first one on, as byte values:
        // sixteen in `w0` and `w1`, the seventeenth (or 0) in `x`.
        let sh = 8 * lz as u32;
        let w0 = (hi >> sh) | ((lo << (63 - sh)) << 1);
        let w1 = (lo >> sh) | ((e << (63 - sh)) << 1);
        let x = e * (1 - lz as u64);
        let n = 17 - lz - tz;
        if (8..=16).contains(&kk) {
            // The same with a longer integer part, in 128-bit words.
            let kk = kk as usize;
            let w = u128::from(w0) | u128::from(w1) << 64;
            b[p..p + 16].copy_from_slice(&(w + ZEROS128).to_le_bytes());
            let frac = (w >> (8 * kk - 8) >> 8) | u128::from(x) << (128 - 8 * kk);
            b[p + kk] = b'.';
            b[p + kk + 1..p + kk + 17].copy_from_slice(&(frac + ZEROS128).to_le_bytes());
            p + kk + 1 + n.saturating_sub(kk).max(1)
        } else if (-4..=0).contains(&kk) {
            // 0.000DDD
            let z = (-kk) as usize;
            b[p..p + 8].copy_from_slice(b"0.000000");
            b[p + 2 + z..p + 10 + z].copy_from_slice(&(w0 + ZEROS).to_le_bytes());
            b[p + 10 + z..p + 18 + z].copy_from_slice(&(w1 + ZEROS).to_le_bytes());
            b[p + 18 + z] = x as u8 + b'0';
            p + 2 + z + n
        } else {
            // D.DDDe±X, or De±X for a single digit.
            b[p] = w0 as u8 + b'0';
            b[p + 1] = b'.';
            let r0 = (w0 >> 8) | (w1 << 56);
            let r1 = (w1 >> 8) | (x << 56);
            b[p + 2..p + 10].copy_from_slice(&(r0 + ZEROS).to_le_bytes());
            b[p + 10..p + 18].copy_from_slice(&(r1 + ZEROS).to_le_bytes());
            exponent_into(b, p + if n > 1 { n + 1 } else { 1 }, kk - 1, b"e+")
        }
    }
}

/// [`json_f64_into`] for the values its one path leaves.
#[inline(never)]
fn json_f64_slow(b: &mut [u8; WINDOW], v: f64) -> usize {
    let mut t = Buf::new();
    json_f64_text(&mut t, v);
    b[..32].copy_from_slice(&t.b[..32]);
    t.n
}

/// One to four floats of one width, alone or as a tuple or array of them:
/// what the writer of runs of floats takes for an element.
#[derive(Debug, Clone, Copy)]
pub struct Floats {
    /// The floats, `n` of them; an `f32` as the `f64` of the same value.
    pub(crate) xs: [f64; Floats::MAX],
    /// How many there are.
    pub(crate) n: usize,
    /// One float alone, not bracketed.
    pub(crate) bare: bool,
    /// Whether they are `f32`s.
    pub(crate) single: bool,
}

impl Floats {
    /// The widest tuple or array taken.
    pub(crate) const MAX: usize = 4;

    /// `v` alone.
    #[inline(always)]
    pub(crate) fn f64(v: f64) -> Self {
        Floats {
            xs: [v, 0.0, 0.0, 0.0],
            n: 1,
            bare: true,
            single: false,
        }
    }

    /// `v` alone.
    #[inline(always)]
    pub(crate) fn f32(v: f32) -> Self {
        Floats {
            single: true,
            ..Self::f64(f64::from(v))
        }
    }

    /// A tuple or array of `parts`, each a float alone and all of one
    /// width, at most four of them; else `None`. Inlined, so that this is
    /// settled when compiled; a plain loop, which compiles to little in
    /// each user's crate.
    #[inline(always)]
    pub(crate) fn row(parts: &[Option<Floats>]) -> Option<Floats> {
        let mut row = Floats {
            xs: [0.0; Floats::MAX],
            n: parts.len(),
            bare: false,
            single: false,
        };
        if row.n == 0 || row.n > Self::MAX {
            return None;
        }
        let mut i = 0;
        while i < row.n {
            match parts[i] {
                Some(part) if part.bare && (i == 0 || part.single == row.single) => {
                    row.xs[i] = part.xs[0];
                    row.single = part.single;
                }
                _ => return None,
            }
            i += 1;
        }
        Some(row)
    }
}

/// The most a float takes in a row: 24 bytes, the comma after it, and its
/// row's comma and brackets when it is alone in brackets.
pub(crate) const FLOAT_ROOM: usize = 28;

/// How the float-run loop writes one float into its window. An `f64`'s
/// text is called, an `f32`'s inlined: so each measured fastest in wall
/// clock (the `f64` text inlined into the unrolled rows spills registers).
pub(crate) trait FloatText {
    /// Writes `x` at the start of `w` and returns its length.
    fn write(w: &mut [u8; WINDOW], x: f64) -> usize;
}

/// An `f64` as serde_json writes it.
pub(crate) struct F64Text;

impl FloatText for F64Text {
    #[inline(never)]
    fn write(w: &mut [u8; WINDOW], x: f64) -> usize {
        json_f64_into(w, x)
    }
}

/// An `f32`, held as the `f64` of the same value, as serde_json writes it.
pub(crate) struct F32Text;

impl FloatText for F32Text {
    #[inline(always)]
    fn write(w: &mut [u8; WINDOW], x: f64) -> usize {
        json_f32_into(w, x as f32)
    }
}

/// Writes rows of `n` floats from `xs` (`n` from 1 to 4), each written by
/// `F`, as elements of a JSON array, into `page` from `p` on: a comma
/// before each but before the first when `first`, each row bracketed
/// unless `bare` (then `n` is 1), every float as serde_json writes it into
/// its window there; returns where the text ends. The page must have room
/// for [`FLOAT_ROOM`] bytes a float and a [`ROW_ROOM`] after them: being
/// written over rather than grown, it costs a row no growth test, cut or
/// call of its own. For each width of row a loop of its own, unrolled over
/// the row; compiled once for each of the two widths of float.
#[inline(never)]
pub(crate) fn write_rows<F: FloatText>(
    page: &mut [u8],
    p: usize,
    xs: &[f64],
    n: usize,
    bare: bool,
    first: bool,
) -> usize {
    match n {
        1 => rows_of::<F, 1>(page, p, xs, bare, first),
        2 => rows_of::<F, 2>(page, p, xs, bare, first),
        3 => rows_of::<F, 3>(page, p, xs, bare, first),
        _ => rows_of::<F, 4>(page, p, xs, bare, first),
    }
}

/// The room a row's text is written into: its comma, bracket and floats,
/// the last one's window whole.
pub(crate) const ROW_ROOM: usize = 2 + (Floats::MAX - 1) * 25 + WINDOW;

/// [`write_rows`] for rows of `N` floats. Each row's room is tested once;
/// the floats' windows in it are then in bounds by the limits of their
/// places, which a text shorter than its window keeps them within.
#[inline(always)]
fn rows_of<F: FloatText, const N: usize>(
    page: &mut [u8],
    mut p: usize,
    xs: &[f64],
    bare: bool,
    first: bool,
) -> usize {
    let open = usize::from(!bare);
    let mut comma = usize::from(!first);
    for row in xs.chunks_exact(N) {
        let Some(Ok(room)) = page
            .get_mut(p..p + ROW_ROOM)
            .map(<&mut [u8; ROW_ROOM]>::try_from)
        else {
            break;
        };
        room[0] = b',';
        room[comma] = b'[';
        let mut q = comma + open;
        comma = 1;
        for &x in row {
            // Never lowered: a float and its comma take at most 25 bytes.
            let at = q.min(ROW_ROOM - WINDOW);
            let Ok(w) = <&mut [u8; WINDOW]>::try_from(&mut room[at..at + WINDOW]) else {
                break;
            };
            let k = F::write(&mut *w, x).min(WINDOW - 1);
            w[k] = b',';
            q = at + k + 1;
        }
        // The last float's comma: the closing bracket, or dropped after a
        // float alone.
        room[q.max(1) - 1] = b']';
        p += q - (1 - open);
    }
    p
}

/// `v` as serde_json writes it (see [`json_f64_text`]).
#[inline]
pub(crate) fn json_f32_text(buf: &mut Buf, v: f32) {
    if !v.is_finite() {
        buf.set("null");
    } else if v == 0.0 {
        buf.set(if v.is_sign_negative() { "-0.0" } else { "0.0" });
    } else {
        let d = shortest_f32(v);
        let n = len_u64(d.digits);
        let plain = json_plain(d.exp + n as i32, -6, 13);
        decimal_text(buf, v < 0.0, d, n, plain, "e+");
    }
}

/// Appends `v` as serde_json writes it (the text of [`json_f32_text`]),
/// straight into `out`: an `f32` has at most nine digits, so they fit one
/// 128-bit word, stored whole at places that depend only on where the
/// point goes.
///
/// Nearly every float takes its digits from a single product as a stream
/// of nine, the cut digit `e` after the (up to eight) digits of `p`, with
/// its leading and trailing zeros counted in the digit bytes rather than
/// divided off.
#[inline(always)]
pub(crate) fn push_json_f32(out: &mut Vec<u8>, v: f32) {
    push_in_window(out, |b| json_f32_into(b, v));
}

/// Writes `v` as serde_json writes it (the text of [`json_f32_text`]) at
/// the start of `b`, and returns its length; the bytes after it are left
/// undefined.
#[inline(always)]
pub(crate) fn json_f32_into(b: &mut [u8; WINDOW], v: f32) -> usize {
    let bits = v.to_bits();
    let (w, n, kk) = match shortest_f32_fast(bits) {
        Some((p, e, k)) => {
            let raw = eight_digit_values(p as u32);
            // p is at least 2^23 / 10, so one of its three leading bytes
            // is a digit other than zero.
            let lz = raw.trailing_zeros() / 8;
            // Zero digits at the end, without a branch: whether the cut
            // digit is 0 follows the digits, not a pattern.
            let tz = (raw.leading_zeros() / 8 + 1) * u32::from(e == 0);
            let sh = 8 * lz;
            let w = u128::from(raw >> sh) | u128::from(e) << (64 - sh);
            (w, (9 - lz - tz) as usize, k + 9 - lz as i32)
        }
        None => match f32_digits(v) {
            Some(t) => t,
            None => {
                let mut t = Buf::new();
                json_f32_text(&mut t, v);
                b[..32].copy_from_slice(&t.b[..32]);
                return t.n;
            }
        },
    };
    // The digits in ASCII from the first byte on, zeros after them.
    let ascii = w + ZEROS128;
    // The value is 0.DIGITS * 10^kk.
    b[0] = b'-';
    let p = (bits >> 31) as usize;
    if !json_plain(kk, -6, 13) {
        // D.DDDe±X, or De±X for a single digit.
        b[p] = w as u8 + b'0';
        b[p + 1] = b'.';
        b[p + 2..p + 18].copy_from_slice(&((w >> 8) + ZEROS128).to_le_bytes());
        exponent_into(b, p + if n > 1 { n + 1 } else { 1 }, kk - 1, b"e+")
    } else if kk <= 0 {
        // 0.000DDD, at most five zeros after the point.
        let z = (-kk) as usize;
        b[p..p + 8].copy_from_slice(b"0.000000");
        b[p + 2 + z..p + 18 + z].copy_from_slice(&ascii.to_le_bytes());
        p + 2 + z + n
    } else if kk as usize >= n {
        // DDD000.0: the word's zeros after the digits, up to 13 places.
        let k = kk as usize;
        b[p..p + 16].copy_from_slice(&ascii.to_le_bytes());
        b[p + k..p + k + 2].copy_from_slice(b".0");
        p + k + 2
    } else {
        // DD.DDD
        let k = kk as usize;
        b[p..p + 16].copy_from_slice(&ascii.to_le_bytes());
        b[p + k] = b'.';
        b[p + k + 1..p + k + 17].copy_from_slice(&((w >> (8 * k)) + ZEROS128).to_le_bytes());
        p + n + 1
    }
}

/// The digits of a finite `v` other than zero in the form
/// [`push_json_f32`] lays out, from the exact computation: their byte
/// values in a word (the first lowest), how many, and the place of the
/// point; `None` for zero and the values that are not finite.
#[inline(never)]
fn f32_digits(v: f32) -> Option<(u128, usize, i32)> {
    if !v.is_finite() || v == 0.0 {
        return None;
    }
    let d = shortest_f32(v);
    // Below 10^9: eight digits after a ninth, or eight or fewer alone.
    let digits = d.digits as u32;
    let n = len_u64(d.digits);
    let w: u128 = if n == 9 {
        u128::from(digits / 100_000_000) | u128::from(eight_digit_values(digits % 100_000_000)) << 8
    } else {
        u128::from(eight_digit_values(digits) >> (8 * (8 - n)))
    };
    Some((w, n, d.exp + n as i32))
}

/// Appends `v` as Rust's `{:?}` writes it: `1.0`, `0.25`, `1e16`, `1.5e-7`,
/// `-0.0`, `NaN`, `inf`, `-inf`.
pub(crate) fn push_debug_f64(out: &mut String, v: f64) {
    // Plain digits from 1e-4 up to below 1e16, else an exponent.
    let plain = (1e-4..1e16).contains(&v.abs());
    push_debug(out, v, plain, || shortest_f64(v));
}

/// Appends `v` as Rust's `{:?}` writes it (see [`push_debug_f64`]).
pub(crate) fn push_debug_f32(out: &mut String, v: f32) {
    // The bounds compared in f32: 1e-4 as an f32 lies below 1e-4 as an f64.
    let plain = (1e-4..1e16).contains(&v.abs());
    // Every f32 is exactly an f64, so the special values test the same.
    push_debug(out, f64::from(v), plain, || shortest_f32(v));
}

fn push_debug(out: &mut String, v: f64, plain: bool, digits: impl FnOnce() -> Decimal) {
    if v.is_nan() {
        out.push_str("NaN");
    } else if v.is_infinite() {
        out.push_str(if v < 0.0 { "-inf" } else { "inf" });
    } else if v == 0.0 {
        out.push_str(if v.is_sign_negative() { "-0.0" } else { "0.0" });
    } else {
        let d = digits();
        let mut buf = Buf::new();
        decimal_text(&mut buf, v < 0.0, d, len_u64(d.digits), plain, "e");
        buf.push_to(out);
    }
}
