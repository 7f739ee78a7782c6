//! The shortest decimal that reads back to a given float (Schubfach, after
//! R. Giulietti, "The Schubfach way to render doubles").
//!
//! Of all decimals inside the float's rounding interval this picks one with
//! the fewest significant digits and, among those, the one closest to the
//! float, breaking an exact tie towards an even last digit. That is also
//! what Ryu and its successors pick, so the digits match serde_json's.

use super::pow10::{POW10, POW10_MIN};

/// A positive decimal `digits * 10^exp` with no trailing zeros in `digits`.
#[derive(Debug, Clone, Copy, PartialEq, Eq)]
pub(crate) struct Decimal {
    pub digits: u64,
    pub exp: i32,
}

/// floor(log10(2^e)), exact for |e| <= 5_456_721.
fn floor_log10_pow2(e: i32) -> i32 {
    ((i64::from(e) * 661_971_961_083) >> 41) as i32
}

/// floor(log10(3/4 * 2^e)), exact over the same range.
fn floor_log10_three_quarters_pow2(e: i32) -> i32 {
    ((i64::from(e) * 661_971_961_083 - 274_743_187_321) >> 41) as i32
}

/// floor(log2(10^e)), exact for |e| <= 1_838_394.
fn floor_log2_pow10(e: i32) -> i32 {
    ((i64::from(e) * 913_124_641_741) >> 38) as i32
}

/// 10^e as a 128-bit significand rounded up (exact where it fits).
fn pow10_up(e: i32) -> u128 {
    let t = POW10[(e - POW10_MIN) as usize];
    // 10^e = 5^e * 2^e is exact in 128 bits exactly while 5^e < 2^128.
    if (0..=55).contains(&e) {
        t
    } else {
        t + 1
    }
}

/// `cp * g / 2^128`, rounded to odd: its floor, with the lowest bit set when
/// anything was cut off. The overestimate in `g` is too small to reach the
/// bits kept, so the result is that of the exact product.
#[inline(always)]
fn round_to_odd(g: u128, cp: u64) -> u64 {
    let cp = u128::from(cp);
    let lo = cp * (g & u128::from(u64::MAX));
    let mid = cp * (g >> 64) + (lo >> 64);
    ((mid >> 64) as u64) | u64::from(mid as u64 > 1)
}

/// The shortest decimal of the positive value `c * 2^q`, whose neighbours are
/// `(c ± 1) * 2^q` except that the one below is `(2c - 1) * 2^(q-1)` when
/// `lower_closer` (the value starts a binade). `c` stays below 2^60.
#[inline(always)]
fn schubfach(c: u64, q: i32, lower_closer: bool) -> Decimal {
    let even = c & 1 == 0;
    let cb = c << 2;
    let cbr = cb + 2;
    let (cbl, k) = if lower_closer {
        (cb - 1, floor_log10_three_quarters_pow2(q))
    } else {
        (cb - 2, floor_log10_pow2(q))
    };
    // Scale by 10^-k so that the value has its digits before the point,
    // keeping two more bits for the boundaries; h is 1 to 4 (up to 7 when
    // the lower boundary is closer).
    let h = q + floor_log2_pow10(-k) + 1;
    let g = pow10_up(-k);
    let vb = round_to_odd(g, cb << h);
    let vbl = round_to_odd(g, cbl << h);
    let vbr = round_to_odd(g, cbr << h);
    // The boundaries belong to the interval when `c` is even.
    let lower = vbl + u64::from(!even);
    let upper = vbr - u64::from(!even);
    let s = vb >> 2;
    if s >= 10 {
        // At most one multiple of 10^(k+1) lies in the interval; if one
        // does, it is the shortest.
        let sp = s / 10;
        let up_in = lower <= 40 * sp;
        let wp_in = 40 * sp + 40 <= upper;
        if up_in != wp_in {
            return trim(sp + u64::from(wp_in), k + 1);
        }
    }
    let u_in = lower <= 4 * s;
    let w_in = 4 * s + 4 <= upper;
    if u_in != w_in {
        return trim(s + u64::from(w_in), k);
    }
    // Both neighbours are in: the closer, or the even one on a tie.
    let mid = 4 * s + 2;
    let up = vb > mid || (vb == mid && s & 1 != 0);
    trim(s + u64::from(up), k)
}

/// `d * 10^e` without trailing zeros in `d`.
#[inline(always)]
fn trim(mut d: u64, mut e: i32) -> Decimal {
    // Most values end in a non-zero digit: one test settles them.
    if d % 10 != 0 || d == 0 {
        return Decimal { digits: d, exp: e };
    }
    if d % 100_000_000 == 0 {
        d /= 100_000_000;
        e += 8;
    }
    if d % 10_000 == 0 {
        d /= 10_000;
        e += 4;
    }
    if d % 100 == 0 {
        d /= 100;
        e += 2;
    }
    if d % 10 == 0 {
        d /= 10;
        e += 1;
    }
    Decimal { digits: d, exp: e }
}

/// The shortest decimal of a float given as its significand field `frac`
/// (`bits` wide) and biased exponent `be`; `bias` counts the fraction bits.
#[inline(always)]
fn shortest(frac: u64, be: i32, bits: u32, bias: i32) -> Decimal {
    if be == 0 {
        return schubfach(frac, 1 - bias, false);
    }
    let c = frac | 1 << bits;
    let q = be - bias;
    // An integer below 2^bits: its own digits are the shortest.
    if (-(bits as i32)..0).contains(&q) && c.trailing_zeros() >= q.unsigned_abs() {
        return trim(c >> -q, 0);
    }
    if frac != 0 {
        if let Some(d) = nearly_always(c, q) {
            return d;
        }
    }
    schubfach(c, q, frac == 0 && be > 1)
}

/// [`schubfach`]'s answer from a single product, for a value whose
/// neighbours are equally far: `None` when the value lies so close to a
/// boundary or to halfway between two candidates that the approximation
/// cannot tell, which leaves those few values to the exact computation.
///
/// With 10^k <= 2^q < 10^(k+1), the value scaled by 10^-k is V in [c, 10c)
/// and its interval is V ± D with D = 2^(q-1) * 10^-k in [1/2, 5). Both are
/// computed with 64 fraction bits and errors below one unit of the last.
#[inline(always)]
fn nearly_always(c: u64, q: i32) -> Option<Decimal> {
    const MARGIN: u128 = 4;
    let k = floor_log10_pow2(q);
    let h = q + floor_log2_pow10(-k) + 1;
    let g = pow10_up(-k);
    let (g_hi, g_lo) = (g >> 64, g & u128::from(u64::MAX));
    let c = u128::from(c);
    // V * 2^64 = c * g * 2^(h - 64). The shifts are masked to below 64,
    // which h (1 to 4) is anyway: that spares the code for longer ones.
    let v = ((c * g_hi) << (h & 63)) + ((c * g_lo) >> ((64 - h) & 63));
    let d = (g >> 1) >> ((64 - h) & 63);
    let one = 1u128 << 64;
    let s = (v >> 64) as u64;
    if s < 100 {
        return None;
    }
    // A multiple of ten inside the interval is the shortest (at most one is).
    let sp = s / 10;
    let below = v - u128::from(sp * 10) * one;
    let above = u128::from(sp * 10 + 10) * one - v;
    let up_in = below + MARGIN < d;
    let wp_in = above + MARGIN < d;
    let up_out = below > d + MARGIN;
    let wp_out = above > d + MARGIN;
    // Otherwise the nearer of the two integers around V; as D >= 1/2 it is
    // inside, and it does not end in zero.
    let f = v as u64 as u128;
    let half = one / 2;
    let near_half = f + MARGIN >= half && f <= half + MARGIN;
    let tens = up_in | wp_in;
    // One rarely taken branch; the choices below compile to selects, as
    // which of them applies is as good as random.
    if !(up_in | up_out) | !(wp_in | wp_out) | (up_in & wp_in) | (!tens & near_half) {
        return None;
    }
    let digits = if tens {
        sp + u64::from(wp_in)
    } else {
        s + u64::from(f > half)
    };
    Some(trim(digits, k + i32::from(tens)))
}

/// The shortest decimal of `|v|`; `v` must be finite and not zero.
#[inline]
pub(crate) fn shortest_f64(v: f64) -> Decimal {
    let bits = v.to_bits();
    shortest(
        bits & ((1 << 52) - 1),
        (bits >> 52 & 0x7ff) as i32,
        52,
        1075,
    )
}

/// The shortest decimal of `|v|` that reads back as this `f32`; `v` must be
/// finite and not zero.
#[inline]
pub(crate) fn shortest_f32(v: f32) -> Decimal {
    let bits = v.to_bits();
    shortest(
        u64::from(bits & ((1 << 23) - 1)),
        (bits >> 23 & 0xff) as i32,
        23,
        150,
    )
}
