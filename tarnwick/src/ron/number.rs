//! Numbers as the RON writer spells them: integers in decimal, floats as
//! Rust's `{:?}` writes them.
//!
//! The text of a number is built in a stack buffer of fixed size, ASCII
//! throughout, and appended as one checked block cut to length: a `String`
//! takes no unchecked bytes, and one check of a fixed-size block costs less
//! than a push per byte.

use crate::prelude::*;
use crate::text::shortest::shortest_f64_fast;
use crate::text::write::{eight_digit_values, push_debug_f64, short_digits, ZEROS};

/// What a block's text falls back to, of its length, so the copy of it
/// has a length known at compile time.
const ZERO_TEXT: &str = "00000000000000000000000000000000";

/// The bytes of one number's text, aligned so that the UTF-8 check takes
/// them a word at a time.
#[repr(align(16))]
struct Block([u8; 48]);

impl Block {
    /// A block of ASCII zeros.
    #[inline(always)]
    fn zeros() -> Self {
        Block([b'0'; 48])
    }

    /// Appends the first `n` bytes (at most 32) to `out`.
    #[inline(always)]
    fn push_to(&self, out: &mut String, n: usize) {
        let len = out.len();
        // The block is ASCII, so the check passes and the fallback is never
        // taken.
        let text = core::str::from_utf8(&self.0[..32]).unwrap_or(ZERO_TEXT);
        out.push_str(text.get(..32).unwrap_or(ZERO_TEXT));
        out.truncate(len + n);
    }
}

/// The three digits of each number below 1000, zero-padded: a group of
/// three is one copy of fixed length, with one check of the room for it,
/// where a digit at a time costs a check each.
const DIGITS3: &str = {
    const BYTES: [u8; 3000] = {
        let mut t = [0u8; 3000];
        let mut v = 0;
        while v < 1000 {
            t[3 * v] = b'0' + (v / 100) as u8;
            t[3 * v + 1] = b'0' + (v / 10 % 10) as u8;
            t[3 * v + 2] = b'0' + (v % 10) as u8;
            v += 1;
        }
        t
    };
    match core::str::from_utf8(&BYTES) {
        Ok(t) => t,
        Err(_) => panic!("digits are ASCII"),
    }
};

/// Appends `v` (below 1000) as three digits, zeros leading.
#[inline(always)]
fn push_three(out: &mut String, v: u64) {
    let i = 3 * v as usize;
    out.push_str(DIGITS3.get(i..i + 3).unwrap_or("000"));
}

/// Appends `v` (below 1000) without leading zeros.
#[inline(always)]
fn push_head(out: &mut String, v: u64) {
    if v < 10 {
        out.push(char::from(b'0' + v as u8));
    } else if v < 100 {
        let i = 3 * v as usize;
        out.push_str(DIGITS3.get(i + 1..i + 3).unwrap_or("00"));
    } else {
        push_three(out, v);
    }
}

/// Appends `v` in decimal. Up to three digits, the most common, are
/// pushed here, without the frame that the longer numbers need.
#[inline(always)]
pub(super) fn push_uint(out: &mut String, v: u64) {
    if v < 1000 {
        push_head(out, v);
    } else {
        push_long_uint(out, v);
    }
}

/// [`push_uint`] from four digits on: groups of three up to nine digits,
/// more in groups of eight through a block.
#[inline(never)]
fn push_long_uint(out: &mut String, v: u64) {
    const E8: u64 = 100_000_000;
    if v < 1_000_000 {
        push_head(out, v / 1000);
        push_three(out, v % 1000);
    } else if v < 1_000_000_000 {
        push_head(out, v / 1_000_000);
        push_three(out, v / 1000 % 1000);
        push_three(out, v % 1000);
    } else {
        let mut b = Block::zeros();
        let hi = v / E8;
        let lo = eight_digit_values((v - hi * E8) as u32) + ZEROS;
        let (head, mid) = if hi < E8 {
            (hi, None)
        } else {
            let top = hi / E8;
            (
                top,
                Some(eight_digit_values((hi - top * E8) as u32) + ZEROS),
            )
        };
        let (w, mut n) = short_digits(head as u32);
        b.0[..8].copy_from_slice(&w.to_le_bytes());
        if let Some(m) = mid {
            b.0[n..n + 8].copy_from_slice(&m.to_le_bytes());
            n += 8;
        }
        b.0[n..n + 8].copy_from_slice(&lo.to_le_bytes());
        b.push_to(out, n + 8);
    }
}

/// Appends `v` as Rust's `{:?}` writes it (`1.0`, `0.25`, `1e16`,
/// `1.5e-7`): plain digits from 1e-4 up to below 1e16, else an exponent.
/// Nearly every normal value takes the one path here; zeros, powers of
/// two, subnormals, the values the one-product digits cannot settle and
/// the non-finite go to the general writer, which gives the same text.
#[inline]
pub(super) fn push_f64(out: &mut String, v: f64) {
    let bits = v.to_bits();
    let Some((pre, q8, e, k)) = shortest_f64_fast(bits) else {
        push_debug_f64(out, v);
        return;
    };
    // The digits: those of `pre` in two groups of eight (the first led by a
    // zero when `pre` has 15), then `e`; `(10 * pre + e) * 10^k` is the
    // value. Zeros follow them in the block.
    let hi = eight_digit_values(q8 as u32);
    let lo = eight_digit_values((pre - q8 * 100_000_000) as u32);
    let lz = usize::from(q8 < 10_000_000);
    let mut s = Block::zeros();
    s.0[..8].copy_from_slice(&(hi + ZEROS).to_le_bytes());
    s.0[8..16].copy_from_slice(&(lo + ZEROS).to_le_bytes());
    s.0[16] = e as u8 + b'0';
    let d = &s.0[lz..];
    // Significant digits: all 17 (or 16) when `e` is not 0, else those up
    // to the last non-zero one of the groups, whose zero digits at the end
    // are zero bytes at the top.
    let n = if e != 0 {
        17 - lz
    } else {
        let tz = ((u128::from(lo) << 64) | u128::from(hi)).leading_zeros() as usize / 8;
        16 - lz - tz
    };
    // The value is 0.DIGITS * 10^kk.
    let kk = k + 17 - lz as i32;
    let mut b = Block::zeros();
    let p = (bits >> 63) as usize;
    b.0[0] = b'-';
    let end = if (1..=16).contains(&kk) {
        // DDD.DDD, or DDD.0 when the digits end before the point: the
        // integer digits, the point, and the digits after it again (zeros
        // past the last).
        let kk = kk as usize;
        b.0[p..p + 16].copy_from_slice(&d[..16]);
        b.0[p + kk] = b'.';
        b.0[p + kk + 1..p + kk + 17].copy_from_slice(&d[kk..kk + 16]);
        p + kk + 1 + n.saturating_sub(kk).max(1)
    } else if (-3..=0).contains(&kk) {
        // 0.000DDD: the block's zeros before the digits.
        let z = (-kk) as usize;
        b.0[p..p + 2].copy_from_slice(b"0.");
        b.0[p + 2 + z..p + 19 + z].copy_from_slice(&d[..17]);
        p + 2 + z + n
    } else {
        // D.DDDeX, or DeX for a single digit; the exponent has one to three
        // digits.
        b.0[p] = d[0];
        b.0[p + 1] = b'.';
        b.0[p + 2..p + 18].copy_from_slice(&d[1..17]);
        let mut q = p + if n > 1 { n + 1 } else { 1 };
        b.0[q] = b'e';
        q += 1;
        let x = kk - 1;
        if x < 0 {
            b.0[q] = b'-';
            q += 1;
        }
        let x = x.unsigned_abs();
        let w = eight_digit_values(x) + ZEROS;
        let len = if x >= 100 {
            3
        } else if x >= 10 {
            2
        } else {
            1
        };
        b.0[q..q + 8].copy_from_slice(&(w >> (8 * (8 - len))).to_le_bytes());
        q + len
    };
    b.push_to(out, end);
}
