//! Shortest round-trip float text in the layout serde_json (through ryu)
//! writes: `1.0`, `0.001`, `1e-7`, `1.5e+300`, `-0.0`.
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

/// Appends `v` laid out as ryu lays it out, its digits taken from `text`
/// (the standard library's `{:e}` form). `odd` is the value as `m * 2^e`
/// with `m` odd (or zero), for `tie_to_even`. Exponents from `low + 1` to
/// `sci` are written without the `e` form.
fn write_float(
    out: &mut String,
    bounds: (i32, i32),
    finite: bool,
    odd: (u64, i32),
    text: core::fmt::Arguments<'_>,
) {
    let mut buf = Buf { b: [0; 48], n: 0 };
    if !finite || buf.write_fmt(text).is_err() {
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
    if let Some(fixed) = tie_to_even(&digits[..len], exp + 1 - len as i32, odd) {
        digits[..len].copy_from_slice(&fixed[..len]);
    }
    layout(out, bounds, neg, &digits[..len], exp + 1);
}

/// Writes the value `0.DIGITS * 10^kk` with the sign `neg`.
fn layout(out: &mut String, (low, sci): (i32, i32), neg: bool, digits: &[u8], kk: i32) {
    if neg {
        out.push('-');
    }
    if digits == b"0" {
        out.push_str("0.0");
        return;
    }
    let len = digits.len() as i32;
    let push = |out: &mut String, d: &[u8]| {
        // Digits are ASCII.
        out.push_str(core::str::from_utf8(d).unwrap_or_default());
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
    } else if kk > low && kk <= 0 {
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
        out.push_str(if kk > 0 { "e+" } else { "e" });
        super::ser::write_u64(out, kk - 1 < 0, u64::from((kk - 1).unsigned_abs()));
    }
}

/// Exact powers of ten as `f64`.
const POW10: [f64; 23] = [
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16,
    1e17, 1e18, 1e19, 1e20, 1e21, 1e22,
];

/// The shortest digits of `x` (positive, finite) when it is a short decimal:
/// the fewest fraction digits `p` whose nearest candidate `m / 10^p` reads
/// back as `x`. Both `m` and `10^p` are exact doubles then, so one correctly
/// rounded division is exactly what parsing the text gives. Returns `m` with
/// its trailing zeros and `kk` (the value is `0.M * 10^kk`), or `None` to
/// leave the value to the general path: when `x * 10^p` is too large for its
/// rounding to be harmless, or lies so close to halfway that the nearest
/// candidate is in doubt.
fn short_decimal(x: f64) -> Option<(u64, i32)> {
    // Below 2^40 a product keeps ten fraction bits, so its fraction is known
    // to within 2^-11.
    const LIMIT: f64 = (1u64 << 40) as f64;
    if !(1e-7..LIMIT).contains(&x) {
        return None;
    }
    let mut lo = 0;
    // Round-tripping is monotonic in p, so search for the least p.
    let mut hi = (0..POW10.len())
        .find(|&p| x * POW10[p] >= LIMIT)
        .unwrap_or(POW10.len())
        - 1;
    // `Err` when the product lies too close to halfway for `m` to be sure.
    let candidate = |p: usize| -> Result<Option<u64>, ()> {
        let scaled = x * POW10[p];
        let m = scaled.round();
        if (scaled - m).abs() > 0.5 - 1.0 / 1024.0 {
            return Err(());
        }
        Ok(Some(m as u64).filter(|&m| m as f64 / POW10[p] == x))
    };
    let mut best = candidate(hi).ok()??;
    while lo < hi {
        let mid = (lo + hi) / 2;
        match candidate(mid).ok()? {
            Some(m) => {
                best = m;
                hi = mid;
            }
            None => lo = mid + 1,
        }
    }
    let digits = if best == 0 {
        1
    } else {
        best.ilog10() as i32 + 1
    };
    Some((best, digits - hi as i32))
}

/// `m * 2^e` with `m` odd, for a float's `mantissa_bits` wide fraction
/// field `frac` and biased exponent `biased` (`bias` includes the fraction width).
fn odd_parts(frac: u64, biased: i32, mantissa_bits: u32, bias: i32) -> (u64, i32) {
    let (m, e) = if biased == 0 {
        (frac, 1 - bias)
    } else {
        (frac | 1 << mantissa_bits, biased - bias)
    };
    if m == 0 {
        return (0, 0);
    }
    let tz = m.trailing_zeros();
    (m >> tz, e + tz as i32)
}

/// Whether `n * 10^q` is exactly `m * 2^e` (with `m` odd).
fn equals(n: u64, q: i32, (m, e): (u64, i32)) -> bool {
    if n == 0 || m == 0 {
        return false;
    }
    let mut n = u128::from(n);
    let mut twos = 0;
    if q >= 0 {
        // n * 2^q * 5^q: the odd part must be m, the power of two e.
        for _ in 0..q {
            n *= 5;
            if n > u128::from(m) {
                return false;
            }
        }
        twos += q;
    } else {
        // n / (2^r * 5^r): n must hold 5^r.
        for _ in 0..-q {
            if n % 5 != 0 {
                return false;
            }
            n /= 5;
        }
        twos += q;
    }
    let tz = n.trailing_zeros() as i32;
    n >> tz == u128::from(m) && tz + twos == e
}

/// The standard library breaks a tie between two equally short and equally
/// close digit strings upwards, ryu (and so serde_json) to the even one. A
/// tie means the value lies exactly halfway, which only values with a short
/// exact expansion do; for those, returns the even neighbour of `digits`
/// (value `digits * 10^k`) when that is ryu's choice.
fn tie_to_even(digits: &[u8], k: i32, odd: (u64, i32)) -> Option<[u8; 40]> {
    let last = *digits.last()? - b'0';
    if last % 2 == 0 || digits.len() > 18 {
        return None;
    }
    let d = digits
        .iter()
        .fold(0u64, |a, &c| a * 10 + u64::from(c - b'0'));
    let lower = equals(d * 10 - 5, k - 1, odd);
    let upper = !lower && equals(d * 10 + 5, k - 1, odd);
    if !lower && !upper {
        return None;
    }
    let mut fixed = [0u8; 40];
    fixed[..digits.len()].copy_from_slice(digits);
    let end = digits.len() - 1;
    // The last digit is odd, so moving it by one never carries.
    fixed[end] = if lower {
        fixed[end] - 1
    } else {
        fixed[end] + 1
    };
    Some(fixed)
}

/// Appends the shortest text of `v` that reads back to it; `null` when it is
/// not finite.
pub(crate) fn write_f64(out: &mut String, v: f64) {
    if let Some((mut m, kk)) = short_decimal(v.abs()) {
        while m % 10 == 0 && m != 0 {
            m /= 10;
        }
        let mut buf = [0u8; 20];
        let mut p = buf.len();
        while m > 0 {
            p -= 1;
            buf[p] = b'0' + (m % 10) as u8;
            m /= 10;
        }
        layout(out, (-5, 16), v.is_sign_negative(), &buf[p..], kk);
        return;
    }
    let bits = v.to_bits();
    let odd = odd_parts(
        bits & ((1 << 52) - 1),
        (bits >> 52 & 0x7ff) as i32,
        52,
        1075,
    );
    write_float(out, (-5, 16), v.is_finite(), odd, format_args!("{v:e}"));
}

/// Appends the shortest text of `v` that reads back to it as an `f32`;
/// `null` when it is not finite.
pub(crate) fn write_f32(out: &mut String, v: f32) {
    let bits = u64::from(v.to_bits());
    let odd = odd_parts(bits & ((1 << 23) - 1), (bits >> 23 & 0xff) as i32, 23, 150);
    write_float(out, (-6, 13), v.is_finite(), odd, format_args!("{v:e}"));
}
