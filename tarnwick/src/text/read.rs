//! Decimal to float, correctly rounded, for both text formats.
//!
//! The readers scan a number's digits themselves and hand over the first 19
//! significant ones as an integer with a power of ten. Most values are then
//! settled by one or two multiplications with a 128-bit power of ten
//! (Eisel-Lemire, as in the standard library); the rare value this cannot
//! settle is left to `str::parse`, which is exact on any input.

use super::pow10::{POW10, POW10_MIN};

/// What reading needs to know of `f32` and `f64`.
pub(crate) trait ReadFloat: Copy + core::str::FromStr {
    /// The name used in error messages.
    const NAME: &'static str;
    /// Bits of the stored significand.
    const EXPLICIT_BITS: u32;
    /// The exponent of the smallest normal value, unbiased, minus one.
    const MINIMUM_EXPONENT: i32;
    /// The biased exponent of infinity.
    const INFINITE_POWER: i32;
    /// Below `1e(this)` every significand of 19 digits reads as zero.
    const SMALLEST_POWER_OF_TEN: i32;
    /// Above `1e(this)` every non-zero significand reads as infinity.
    const LARGEST_POWER_OF_TEN: i32;
    /// Powers of ten for which a tie between two floats can happen.
    const ROUND_TO_EVEN: (i32, i32);
    /// Integers up to this are exact.
    const MAX_EXACT_INT: u64;
    /// The largest power of ten that is exact.
    const MAX_EXACT_POW10: i32;

    /// The float with these fields.
    fn from_parts(neg: bool, frac: u64, biased_exp: i32) -> Self;
    /// `m * 10^e` (or `m / 10^-e`) with both exact, so rounded once.
    fn clinger(m: u64, e: i32) -> Self;
    /// Whether the value is infinite.
    fn is_inf(self) -> bool;
    /// The value with its sign flipped.
    fn neg(self) -> Self;
}

const POW10_F64: [f64; 23] = [
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16,
    1e17, 1e18, 1e19, 1e20, 1e21, 1e22,
];

const POW10_F32: [f32; 11] = [1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10];

impl ReadFloat for f64 {
    const NAME: &'static str = "f64";
    const EXPLICIT_BITS: u32 = 52;
    const MINIMUM_EXPONENT: i32 = -1023;
    const INFINITE_POWER: i32 = 0x7ff;
    const SMALLEST_POWER_OF_TEN: i32 = -342;
    const LARGEST_POWER_OF_TEN: i32 = 308;
    const ROUND_TO_EVEN: (i32, i32) = (-4, 23);
    const MAX_EXACT_INT: u64 = 1 << 53;
    const MAX_EXACT_POW10: i32 = 22;

    fn from_parts(neg: bool, frac: u64, biased_exp: i32) -> Self {
        f64::from_bits(u64::from(neg) << 63 | (biased_exp as u64) << 52 | frac)
    }
    fn clinger(m: u64, e: i32) -> Self {
        let m = m as f64;
        if e < 0 {
            m / POW10_F64[(-e) as usize]
        } else {
            m * POW10_F64[e as usize]
        }
    }
    fn is_inf(self) -> bool {
        self.is_infinite()
    }
    fn neg(self) -> Self {
        -self
    }
}

impl ReadFloat for f32 {
    const NAME: &'static str = "f32";
    const EXPLICIT_BITS: u32 = 23;
    const MINIMUM_EXPONENT: i32 = -127;
    const INFINITE_POWER: i32 = 0xff;
    const SMALLEST_POWER_OF_TEN: i32 = -65;
    const LARGEST_POWER_OF_TEN: i32 = 38;
    const ROUND_TO_EVEN: (i32, i32) = (-17, 10);
    const MAX_EXACT_INT: u64 = 1 << 24;
    const MAX_EXACT_POW10: i32 = 10;

    fn from_parts(neg: bool, frac: u64, biased_exp: i32) -> Self {
        f32::from_bits(u32::from(neg) << 31 | (biased_exp as u32) << 23 | frac as u32)
    }
    fn clinger(m: u64, e: i32) -> Self {
        let m = m as f32;
        if e < 0 {
            m / POW10_F32[(-e) as usize]
        } else {
            m * POW10_F32[e as usize]
        }
    }
    fn is_inf(self) -> bool {
        self.is_infinite()
    }
    fn neg(self) -> Self {
        -self
    }
}

/// `w * 5^q` to 128 bits: the high word, and the low word, which is
/// `u64::MAX` when the truncation in the table could matter.
fn product(q: i32, w: u64, precision: u32) -> (u64, u64) {
    let t = POW10[(q - POW10_MIN) as usize];
    // The table is truncated; the readers' proofs want 5^q rounded up where
    // it is a negative power that fits 64 bits after normalizing.
    let t = if (-27..0).contains(&q) { t + 1 } else { t };
    let (hi5, lo5) = ((t >> 64) as u64, t as u64);
    let mask = u64::MAX >> precision;
    let first = u128::from(w) * u128::from(hi5);
    let (mut lo, mut hi) = (first as u64, (first >> 64) as u64);
    if hi & mask == mask {
        let second_hi = ((u128::from(w) * u128::from(lo5)) >> 64) as u64;
        lo = lo.wrapping_add(second_hi);
        if second_hi > lo {
            hi += 1;
        }
    }
    (hi, lo)
}

/// The float nearest `w * 10^q` as its fraction field and biased exponent,
/// or `None` when 128 bits do not settle it.
#[inline]
fn lemire<F: ReadFloat>(q: i32, mut w: u64) -> Option<(u64, i32)> {
    let bits = F::EXPLICIT_BITS;
    if w == 0 || q < F::SMALLEST_POWER_OF_TEN {
        return Some((0, 0));
    }
    if q > F::LARGEST_POWER_OF_TEN {
        return Some((0, F::INFINITE_POWER));
    }
    let lz = w.leading_zeros();
    w <<= lz;
    let (hi, lo) = product(q, w, bits + 3);
    // The low word saturated: the product is only known to within one, which
    // decides nothing outside the range where the table is exact.
    if lo == u64::MAX && !(-27..=55).contains(&q) {
        return None;
    }
    let upper = (hi >> 63) as i32;
    let shift = upper + 64 - bits as i32 - 3;
    let mut m = hi >> shift;
    // floor(log2(10^q)) + 63, then the normalization and the bias.
    let mut p2 =
        ((q.wrapping_mul(152_170 + 65_536)) >> 16) + 63 + upper - lz as i32 - F::MINIMUM_EXPONENT;
    if p2 <= 0 {
        // Subnormal, or zero when everything is shifted out.
        if -p2 + 1 >= 64 {
            return Some((0, 0));
        }
        m >>= -p2 + 1;
        m += m & 1;
        m >>= 1;
        let e = i32::from(m >= 1 << bits);
        return Some((m & ((1 << bits) - 1), e));
    }
    // Exactly halfway between two floats, which only short exact products
    // can be: round to even by dropping the bit that would round up.
    let (lo_rte, hi_rte) = F::ROUND_TO_EVEN;
    if lo <= 1 && (lo_rte..=hi_rte).contains(&q) && m & 3 == 1 && m << shift == hi {
        m &= !1;
    }
    m += m & 1;
    m >>= 1;
    if m >= 2 << bits {
        m = 1 << bits;
        p2 += 1;
    }
    m &= !(1 << bits);
    if p2 >= F::INFINITE_POWER {
        return Some((0, F::INFINITE_POWER));
    }
    Some((m, p2))
}

/// The float nearest `±mant * 10^exp10`, where `mant` holds the first 19
/// significant digits and `truncated` tells whether more followed. `None`
/// when the caller must parse the text (rare: a near tie that 128 bits do
/// not settle, or digits beyond the 19th that could matter).
#[inline]
pub(crate) fn to_float<F: ReadFloat>(
    neg: bool,
    mant: u64,
    exp10: i32,
    truncated: bool,
) -> Option<F> {
    if !truncated
        && mant <= F::MAX_EXACT_INT
        && (-F::MAX_EXACT_POW10..=F::MAX_EXACT_POW10).contains(&exp10)
    {
        let v = F::clinger(mant, exp10);
        return Some(if neg { v.neg() } else { v });
    }
    let (f, e) = lemire::<F>(exp10, mant)?;
    if truncated {
        // The digits lie between `mant` and `mant + 1`: settled when both
        // ends round to the same float.
        if mant == u64::MAX || lemire::<F>(exp10, mant + 1)? != (f, e) {
            return None;
        }
    }
    Some(F::from_parts(neg, f, e))
}

#[cfg(test)]
mod tests {
    use super::*;

    /// A small xorshift generator, so runs are repeatable.
    pub(crate) struct Rng(pub u64);

    impl Rng {
        pub fn next(&mut self) -> u64 {
            self.0 ^= self.0 << 13;
            self.0 ^= self.0 >> 7;
            self.0 ^= self.0 << 17;
            self.0
        }
    }

    fn check<F: ReadFloat + PartialEq + core::fmt::Debug>(mant: u64, e: i32) {
        let text = format!("{mant}e{e}");
        let want: F = text.parse().ok().unwrap();
        if let Some(got) = to_float::<F>(false, mant, e, false) {
            assert_eq!(got, want, "{text}");
        }
        if let Some(got) = to_float::<F>(true, mant, e, false) {
            assert_eq!(got, want.neg(), "-{text}");
        }
    }

    #[test]
    fn agrees_with_parse_on_random_and_edge_significands() {
        let mut r = Rng(0x9e37_79b9_7f4a_7c15);
        for _ in 0..200_000 {
            let x = r.next();
            // Significands of every length, exponents over the whole range.
            let mant = x >> (x % 64);
            let e = (r.next() % 700) as i32 - 360;
            check::<f64>(mant, e);
            check::<f32>(mant, e % 60);
        }
        // Halfway cases between floats, and the ends of the range.
        for e in -30..30 {
            for m in [
                1u64,
                5,
                9007199254740993,
                9007199254740995,
                16777217,
                33554431,
            ] {
                check::<f64>(m, e);
                check::<f32>(m, e);
            }
        }
        for (m, e) in [
            (2470328229206232720, -342),
            (17976931348623157, 292),
            (1, -324),
        ] {
            check::<f64>(m, e);
            check::<f64>(m + 1, e);
        }
    }

    #[test]
    fn truncated_significands_are_settled_or_left_to_parse() {
        // "1.00000000000000011102230246251565404236316680908203125" is halfway
        // between 1 and the next float; any digit after it decides.
        let m = 1_000_000_000_000_000_111u64;
        assert_eq!(to_float::<f64>(false, m, -18, true), None);
        let v = to_float::<f64>(false, 1_234_567_890_123_456_789, -18, true);
        assert_eq!(v, Some("1.234567890123456789".parse().unwrap()));
    }
}
