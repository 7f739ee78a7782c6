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

/// floor(log10(2^e)), exact for |e| <= 2620 (wider than any float's
/// exponent needs); 32-bit, so the constants fit the instructions.
pub(crate) fn floor_log10_pow2(e: i32) -> i32 {
    (e * 315_653) >> 20
}

/// floor(log10(3/4 * 2^e)), exact for |e| <= 2936.
pub(crate) fn floor_log10_three_quarters_pow2(e: i32) -> i32 {
    (e * 631_305 - 261_663) >> 21
}

/// floor(log2(10^e)), exact for |e| <= 1233.
pub(crate) fn floor_log2_pow10(e: i32) -> i32 {
    (e * 1_741_647) >> 19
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
/// neighbours are equally far: `None` when a boundary or the halfway point
/// between two integers lies so close to an integer or to halfway that the
/// approximation might not tell, which leaves those few values to the
/// exact computation.
#[inline(always)]
fn nearly_always(c: u64, q: i32) -> Option<Decimal> {
    let (p, _, e, k) = nearly_always_wide(c, q)?;
    Some(if e == 0 {
        trim(p, k + 1)
    } else {
        Decimal {
            digits: p * 10 + e,
            exp: k,
        }
    })
}

/// [`nearly_always`] before its trailing zeros are cut: `(p, p / 10^8, e,
/// k)` with `(10p + e) * 10^k` the shortest decimal, `e` a digit and
/// `10p + e` in `[c - 9, 10c)` (a shorter answer keeps its cut digit as a
/// zero), so the caller can find the zeros in the digit text it builds
/// anyway.
///
/// `p` does not depend on which candidate wins, so the digits of `p` can be
/// under way while the choice, which only sets `e`, is made; `p / 10^8`,
/// the split of those digits into two groups of eight, comes from the same
/// product end as `p` rather than after it.
///
/// With 10^k <= 2^q < 10^(k+1), the value scaled by 10^-k is V in [c, 10c)
/// and its interval is V ± D with D = 2^(q-1) * 10^-k in [1/2, 5). Both are
/// computed with 64 fraction bits from the truncated power, each within two
/// units of the last bit below the exact value.
#[inline(always)]
fn nearly_always_wide(c: u64, q: i32) -> Option<(u64, u64, u64, i32)> {
    let k = floor_log10_pow2(q);
    let h = q + floor_log2_pow10(-k) + 1;
    let g = POW10[(-k - POW10_MIN) as usize];
    let (g_hi, g_lo) = (g >> 64, g & u128::from(u64::MAX));
    // V * 2^64 = c * 2^h * g / 2^128; c * 2^h stays below 2^57.
    let ch = u128::from(c << h);
    let v = ch * g_hi + ((ch * g_lo) >> 64);
    // The shift is masked to below 64, which 64 - h (h is 1 to 4) is anyway:
    // that spares the code for longer ones.
    let d = (g >> 1) >> ((64 - h) & 63);
    // The interval's ends moved out by a margin of four units, more than
    // the errors, so each test below is either sure or flagged.
    let v4 = v + 4;
    let upper = v4 + d;
    let lower = v4 - d;
    let (upper_int, lower_int) = ((upper >> 64) as u64, (lower >> 64) as u64);
    // The one multiple of ten that may lie inside (the interval is
    // narrower than ten) is the shortest candidate: the largest at most
    // the upper end, 10p, inside when above the lower end.
    let p = upper_int / 10;
    let t = p * 10;
    let tens = t > lower_int;
    // Otherwise the nearer of the two integers around V; as D >= 1/2 it is
    // inside, and it does not end in zero. It lies between 10p and 10p + 9:
    // one further up would put 10p + 10 inside.
    let s = (v >> 64) as u64;
    let f = v as u64;
    // Within three or four units of an end, or of halfway, the
    // approximation cannot tell: one rarely taken branch. Only the
    // fractions are tested, which also sends the few values whose ends lie
    // that close to an integer other than 10p, or that are near halfway
    // with 10p inside, to the exact computation; it is right for them too,
    // and the integer parts stay out of the test.
    let near_lower = lower as u64 >> 3 == 0;
    let near_upper = upper as u64 >> 3 == 0;
    // (f - (2^63 - 4)) mod 2^64 below 8: f within [2^63 - 4, 2^63 + 4).
    let near_half = f.wrapping_add((1 << 63) + 4) >> 3 == 0;
    if near_lower | near_upper | near_half {
        return None;
    }
    let e = if tens { 0 } else { s - t + (f >> 63) };
    Some((p, upper_int / 1_000_000_000, e, k))
}

/// The shortest decimal of a normal `f64` whose significand field is not
/// zero, as [`nearly_always_wide`] gives it: `None` for the rare values it
/// leaves to the exact computation.
#[inline(always)]
pub(crate) fn shortest_f64_wide(bits: u64) -> Option<(u64, u64, u64, i32)> {
    let frac = bits & ((1 << 52) - 1);
    let be = (bits >> 52 & 0x7ff) as i32;
    nearly_always_wide(frac | 1 << 52, be - 1075)
}

/// [`shortest_f64_wide`] for the bits of any `f64`: `None` as well for
/// zeros, powers of two, subnormals and the non-finite, which the general
/// writers take.
#[inline(always)]
pub(crate) fn shortest_f64_fast(bits: u64) -> Option<(u64, u64, u64, i32)> {
    // Normal (the exponent field neither 0 nor all ones, tested at once on
    // the bits without the sign) with a significand field that is not 0.
    let normal = (bits << 1).wrapping_sub(1 << 53) < 0x7fe << 53;
    if normal && bits << 12 != 0 {
        shortest_f64_wide(bits)
    } else {
        None
    }
}

/// The shortest decimal of a normal `f32` whose significand field is not
/// zero, as [`nearly_always_wide`] gives it (without the split) but in
/// 64-bit words: `(p, e, k)` with `(10p + e) * 10^k` the shortest decimal,
/// `p` below 2^24, or `None` for the rare values it leaves to the exact
/// computation.
///
/// `c * 2^h` stays below 2^28 here, so the top 64 bits of the power give V
/// and D with 32 fraction bits, each within two units of the last bit
/// below the exact value as in [`nearly_always_wide`] (the 64 bits cut
/// from the power are worth less than 2^28 / 2^64 of a unit), and the same
/// margins and tests apply one word narrower.
#[inline(always)]
pub(crate) fn shortest_f32_wide(bits: u32) -> Option<(u64, u64, i32)> {
    let c = u64::from(bits & ((1 << 23) - 1)) | 1 << 23;
    let q = (bits >> 23 & 0xff) as i32 - 150;
    let k = floor_log10_pow2(q);
    let h = q + floor_log2_pow10(-k) + 1;
    let g = (POW10[(-k - POW10_MIN) as usize] >> 64) as u64;
    // V * 2^32 = c * 2^h * g / 2^96 and D * 2^32 = 2^(h-1) * g / 2^96.
    let v = ((u128::from(c << h) * u128::from(g)) >> 32) as u64;
    let d = g >> (33 - h);
    let v4 = v + 4;
    let upper = v4 + d;
    let lower = v4 - d;
    let (upper_int, lower_int) = ((upper >> 32) as u32, (lower >> 32) as u32);
    let p = upper_int / 10;
    let t = p * 10;
    let r = upper_int - t;
    let tens = t > lower_int;
    let s = (v >> 32) as u32;
    let f = v as u32;
    let near_lower = (t ^ lower_int) | (lower as u32 >> 3) == 0;
    let near_upper = r | (upper as u32 >> 3) == 0;
    // f within [2^31 - 4, 2^31 + 4).
    let near_half = f.wrapping_add((1 << 31) + 4) >> 3 == 0;
    if near_lower | near_upper | (!tens & near_half) {
        return None;
    }
    let e = if tens { 0 } else { s - t + (f >> 31) };
    Some((u64::from(p), u64::from(e), k))
}

/// [`shortest_f32_wide`] for the bits of any `f32`: `None` as well for
/// zeros, powers of two, subnormals and the non-finite, which the general
/// writers take.
#[inline(always)]
pub(crate) fn shortest_f32_fast(bits: u32) -> Option<(u64, u64, i32)> {
    // Normal (the exponent field neither 0 nor all ones, tested at once on
    // the bits without the sign) with a significand field that is not 0.
    let normal = (bits << 1).wrapping_sub(1 << 24) < 0xfe << 24;
    if normal && bits << 9 != 0 {
        shortest_f32_wide(bits)
    } else {
        None
    }
}

/// The exact computation alone for a normal `f64` whose significand field
/// is not zero, to check the one-product path against.
#[cfg(test)]
pub(crate) fn exact_f64(bits: u64) -> Decimal {
    let frac = bits & ((1 << 52) - 1);
    let be = (bits >> 52 & 0x7ff) as i32;
    schubfach(frac | 1 << 52, be - 1075, false)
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
