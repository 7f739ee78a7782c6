//! Checks of the number text against exact arithmetic and the standard
//! library's own shortest digits.

use super::pow10::{POW10, POW10_MAX, POW10_MIN};
use super::scan::exponent;
use super::shortest::{
    exact_f64, floor_log10_pow2, floor_log10_three_quarters_pow2, floor_log2_pow10, shortest_f32,
    shortest_f64, shortest_f64_wide, Decimal,
};
use super::write::{
    json_f32_text, json_f64_text, push_debug_f32, push_debug_f64, push_i64, push_i64_bytes,
    push_json_f32, push_json_f64, push_u128, push_u64, push_u64_bytes, Buf,
};

/// A little-endian big integer, just enough to recompute the table.
#[derive(Clone, PartialEq, PartialOrd)]
struct Big(Vec<u32>);

impl Big {
    fn bits(&self) -> u32 {
        let top = self.0.iter().rposition(|&l| l != 0).unwrap_or(0);
        top as u32 * 32 + (32 - self.0[top].leading_zeros())
    }
    fn mul10(&mut self) {
        let mut carry = 0u64;
        for l in &mut self.0 {
            let v = u64::from(*l) * 10 + carry;
            *l = v as u32;
            carry = v >> 32;
        }
        if carry > 0 {
            self.0.push(carry as u32);
        }
    }
    /// The top 128 bits, truncated.
    fn top128(&self) -> u128 {
        let n = self.bits();
        let mut v = 0u128;
        for i in (n.saturating_sub(128)..n).rev() {
            v = v << 1 | u128::from(self.0[(i / 32) as usize] >> (i % 32) & 1);
        }
        v << 128u32.saturating_sub(n)
    }
    fn ge(&self, o: &Big) -> bool {
        for i in (0..self.0.len().max(o.0.len())).rev() {
            let (a, b) = (self.0.get(i).copied(), o.0.get(i).copied());
            let (a, b) = (a.unwrap_or(0), b.unwrap_or(0));
            if a != b {
                return a > b;
            }
        }
        true
    }
    fn sub(&mut self, o: &Big) {
        let mut borrow = 0i64;
        for i in 0..self.0.len() {
            let v = i64::from(self.0[i]) - i64::from(o.0.get(i).copied().unwrap_or(0)) - borrow;
            self.0[i] = v.rem_euclid(1 << 32) as u32;
            borrow = i64::from(v < 0);
        }
    }
    fn shl1_or(&mut self, bit: u32) {
        let mut carry = bit;
        for l in &mut self.0 {
            let next = *l >> 31;
            *l = *l << 1 | carry;
            carry = next;
        }
        if carry > 0 {
            self.0.push(carry);
        }
    }
}

#[test]
fn the_power_table_holds_truncated_powers_of_ten() {
    let mut p = Big(vec![1]);
    let mut negative = vec![];
    for e in 0..=-POW10_MIN {
        if e <= POW10_MAX {
            assert_eq!(POW10[(e - POW10_MIN) as usize], p.top128(), "10^{e}");
        }
        if e > 0 {
            negative.push((e, p.clone()));
        }
        p.mul10();
    }
    // 10^-e: the 128 leading bits of 2^b / 10^e, by long division.
    for (e, d) in negative {
        let b = d.bits() + 127;
        let mut r = Big(vec![0]);
        let mut q = 0u128;
        for i in (0..=b).rev() {
            r.shl1_or(u32::from(i == b));
            let bit = r.ge(&d);
            if bit {
                r.sub(&d);
            }
            q = q << 1 | u128::from(bit);
        }
        // d is not a power of two, so the quotient lies strictly between
        // 2^127 and 2^128.
        assert_eq!(q >> 127, 1);
        assert_eq!(POW10[(-e - POW10_MIN) as usize], q, "10^-{e}");
    }
}

/// A small xorshift generator, so runs are repeatable.
struct Rng(u64);

impl Rng {
    fn next(&mut self) -> u64 {
        self.0 ^= self.0 << 13;
        self.0 ^= self.0 >> 7;
        self.0 ^= self.0 << 17;
        self.0
    }
}

/// The logarithms in fixed point against floating point over the whole
/// range they claim, where no product lies close enough to an integer for
/// the floating-point floor to be in doubt.
#[test]
fn fixed_point_logarithms_are_exact_over_their_range() {
    let check = |e: i32, exact: f64, got: i32| {
        let near = (exact - exact.round()).abs();
        assert!(near > 1e-9 || exact == exact.round(), "{e}: {exact}");
        assert_eq!(got, exact.floor() as i32, "{e}");
    };
    for e in -2620..=2620 {
        check(
            e,
            f64::from(e) * core::f64::consts::LOG10_2,
            floor_log10_pow2(e),
        );
        let three_quarters = f64::from(e) * core::f64::consts::LOG10_2 + 0.75f64.log10();
        check(e, three_quarters, floor_log10_three_quarters_pow2(e));
    }
    for e in -1233..=1233 {
        check(
            e,
            f64::from(e) * core::f64::consts::LOG2_10,
            floor_log2_pow10(e),
        );
    }
}

/// The digits and exponent of the standard library's shortest `{:e}` text.
fn std_digits(text: &str) -> Decimal {
    let text = text.trim_start_matches('-');
    let (m, e) = text.split_once('e').unwrap();
    let frac = m.split_once('.').map_or("", |(_, f)| f);
    let digits: u64 = m.replace('.', "").parse().unwrap();
    Decimal {
        digits,
        exp: e.parse::<i32>().unwrap() - frac.len() as i32,
    }
}

/// Ours must be the standard library's digits, except where the value lies
/// exactly halfway between two equally short candidates: the standard
/// library then takes the upper one, and ours the even one.
fn agrees(ours: Decimal, std_text: &str, exact: impl Fn(usize) -> String) -> Result<(), String> {
    let theirs = std_digits(std_text);
    if ours == theirs {
        return Ok(());
    }
    let (lo, hi) = (
        ours.digits.min(theirs.digits),
        ours.digits.max(theirs.digits),
    );
    let halfway = format!("{lo}5");
    let text = exact(halfway.len() + 20);
    let expansion = text.trim_start_matches('-').split('e').next().unwrap_or("");
    let expansion = expansion.replace('.', "");
    let tie = ours.exp == theirs.exp
        && hi == lo + 1
        && ours.digits % 2 == 0
        && expansion.trim_end_matches('0') == halfway.trim_end_matches('0');
    if tie {
        Ok(())
    } else {
        Err(format!("ours {ours:?}, std {std_text}, exact {text}"))
    }
}

fn check_f64(v: f64) {
    if !v.is_finite() || v == 0.0 {
        return;
    }
    let d = shortest_f64(v);
    let back: f64 = format!("{}e{}", d.digits, d.exp).parse().unwrap();
    assert_eq!(back, v.abs(), "{v:e} reads back");
    agrees(d, &format!("{v:e}"), |p| format!("{:.*e}", p, v)).unwrap();
}

fn check_f32(v: f32) {
    if !v.is_finite() || v == 0.0 {
        return;
    }
    let d = shortest_f32(v);
    let back: f32 = format!("{}e{}", d.digits, d.exp).parse().unwrap();
    assert_eq!(back, v.abs(), "{v:e} reads back");
    agrees(d, &format!("{v:e}"), |p| format!("{:.*e}", p, v)).unwrap();
}

#[test]
fn shortest_digits_match_the_standard_library_on_random_and_edge_values() {
    let mut r = Rng(0x2545_f491_4f6c_dd1d);
    for _ in 0..200_000 {
        let x = r.next();
        check_f64(f64::from_bits(x));
        check_f32(f32::from_bits(x as u32));
        // Short decimals, where ties and trailing zeros live.
        let short = (x >> 44) as f64 * 10f64.powi((x % 50) as i32 - 25);
        check_f64(short);
        check_f32(short as f32);
    }
    // Every binade's first values (the closer lower neighbour), the
    // smallest subnormals, integers near 2^53, and the extremes.
    for e in 0..2047u64 {
        for m in [0u64, 1, 2, (1 << 52) - 1] {
            check_f64(f64::from_bits(e << 52 | m));
        }
    }
    for e in 0..255u32 {
        for m in [0u32, 1, 2, (1 << 23) - 1] {
            check_f32(f32::from_bits(e << 23 | m));
        }
    }
    for bits in 1..5000u64 {
        check_f64(f64::from_bits(bits));
        check_f32(f32::from_bits(bits as u32));
    }
    for n in 0..5000u64 {
        check_f64(((1u64 << 53) - n) as f64);
        check_f64(n as f64);
        check_f64(n as f64 / 1000.0);
        check_f32(n as f32 / 100.0);
    }
    for v in [
        f64::MAX,
        f64::MIN_POSITIVE,
        f64::EPSILON,
        1e22,
        1e23,
        5e-324,
        0.1,
        0.3,
    ] {
        check_f64(v);
    }
}

/// Every positive finite `f32`, its digits and the JSON text of the
/// one-product path against the exact one: minutes on one core, so run it
/// on demand with `cargo test --release -p tarnwick -- --ignored every_f32`.
#[test]
#[ignore]
fn every_f32_matches_the_standard_library() {
    let threads: Vec<_> = (0..16u32)
        .map(|t| {
            std::thread::spawn(move || {
                let lo = (t << 27).max(1);
                let hi = ((t + 1) << 27).min(0x7f80_0000);
                let (mut out, mut want) = (Vec::new(), String::new());
                for bits in lo..hi {
                    let v = f32::from_bits(bits);
                    check_f32(v);
                    out.clear();
                    push_json_f32(&mut out, v);
                    let mut b = Buf::new();
                    json_f32_text(&mut b, v);
                    want.clear();
                    b.push_to(&mut want);
                    assert_eq!(out, want.as_bytes(), "{v:e}");
                }
            })
        })
        .collect();
    for t in threads {
        t.join().unwrap();
    }
}

#[test]
fn debug_layout_matches_the_standard_library() {
    let mut r = Rng(0x1234_5678_9abc_def1);
    let mut values: Vec<f64> = vec![
        0.0,
        -0.0,
        1.0,
        -1.5,
        1e-4,
        9.999999999999999e-5,
        1e16,
        9999999999999998.0,
        1e15,
        123456.0,
        0.001,
        f64::MAX,
        f64::MIN_POSITIVE,
        5e-324,
        f64::NAN,
        f64::INFINITY,
        f64::NEG_INFINITY,
    ];
    for _ in 0..20_000 {
        let x = r.next();
        values.push(f64::from_bits(x));
        values.push((x >> 40) as f64 * 10f64.powi((x % 44) as i32 - 22));
    }
    for v in values {
        let std_text = format!("{v:?}");
        let mut ours = String::new();
        push_debug_f64(&mut ours, v);
        // Ties aside (see `agrees`), the texts are the same.
        if ours != std_text {
            assert_eq!(
                ours.parse::<f64>().unwrap().to_bits(),
                v.to_bits(),
                "{std_text}"
            );
            assert_eq!(ours.len(), std_text.len(), "{std_text}");
        }
        let f = v as f32;
        let std_text = format!("{f:?}");
        let mut ours = String::new();
        push_debug_f32(&mut ours, f);
        if ours != std_text {
            assert_eq!(
                ours.parse::<f32>().unwrap().to_bits(),
                f.to_bits(),
                "{std_text}"
            );
            assert_eq!(ours.len(), std_text.len(), "{std_text}");
        }
    }
}

#[test]
fn integers_print_in_full() {
    let mut cases: Vec<u128> = vec![0, 9, 10, 99, 100, u128::from(u64::MAX), u128::MAX];
    let mut p = 1u128;
    while let Some(n) = p.checked_mul(10) {
        cases.extend([p - 1, p, p + 1]);
        p = n;
    }
    // Every group of eight digits splits in the same lanes: a sweep over
    // them, densest where the groups are short.
    cases.extend((0..20_000).chain((0..100_000_000).step_by(9_973)));
    for v in cases {
        let mut s = String::new();
        push_u128(&mut s, false, v);
        assert_eq!(s, v.to_string());
        let mut s = String::new();
        push_u128(&mut s, true, v);
        assert_eq!(s, format!("-{v}"));
        if let Ok(v) = u64::try_from(v) {
            let mut s = String::new();
            push_u64(&mut s, v);
            assert_eq!(s, v.to_string());
            // After other text, as in a sequence.
            let mut b = b"[7,".to_vec();
            push_u64_bytes(&mut b, v);
            assert_eq!(b, format!("[7,{v}").as_bytes());
            if let Ok(v) = i64::try_from(v) {
                for v in [v, -v] {
                    let mut s = String::new();
                    push_i64(&mut s, v);
                    assert_eq!(s, v.to_string());
                    let mut b = b"[".to_vec();
                    push_i64_bytes(&mut b, v);
                    assert_eq!(b, format!("[{v}").as_bytes());
                }
            }
        }
    }
    for v in [i64::MIN, i64::MAX, -1, 0, -10, 123] {
        let mut s = String::new();
        push_i64(&mut s, v);
        assert_eq!(s, v.to_string());
        let mut b = Vec::new();
        push_i64_bytes(&mut b, v);
        assert_eq!(b, v.to_string().as_bytes());
    }
}

/// The float writer's one-product path against the exact digits and the
/// reference layout, across every layout (point inside, after the digits,
/// leading zeros, both exponent signs) and digit count.
#[test]
fn json_float_text_of_the_fast_path_matches_the_exact_one() {
    let mut r = Rng(0x9e37_79b9_7f4a_7c15);
    let mut values = vec![
        0.0,
        -0.0,
        f64::NAN,
        f64::INFINITY,
        f64::NEG_INFINITY,
        f64::MAX,
        f64::MIN_POSITIVE,
        5e-324,
        1.0,
        0.1,
        -65.613617,
        1e16,
        9999999999999998.0,
        1e15 + 0.5,
        123456789.125,
        1e-4,
        1e-5,
        0.00012345678901234567,
        1e17,
        1.2345678901234567e21,
    ];
    for _ in 0..300_000 {
        let x = r.next();
        values.push(f64::from_bits(x));
        // Few digits at every point position, so trailing zeros are common.
        let digits = (x >> 40) % 10u64.pow((x % 17) as u32 + 1);
        values.push(digits as f64 * 10f64.powi((x >> 8) as i32 % 30 - 15));
    }
    let mut out = Vec::new();
    for v in values {
        let mut want = Buf::new();
        json_f64_text(&mut want, v);
        let mut want_text = String::new();
        want.push_to(&mut want_text);
        out.clear();
        out.extend_from_slice(b"[");
        push_json_f64(&mut out, v);
        assert_eq!(
            std::str::from_utf8(&out[1..]).unwrap(),
            want_text,
            "{v:e} ({:#x})",
            v.to_bits()
        );
    }
}

/// The `f32` writer's word stores against the reference layout, at every
/// point position the JSON text has (plain up to 13 integer digits, five
/// zeros after the point, exponents of both signs) and every digit count.
#[test]
fn json_f32_text_of_the_word_path_matches_the_reference() {
    let mut r = Rng(0x2545_f491_4f6c_dd1d);
    let mut values = vec![
        0.0,
        -0.0,
        f32::NAN,
        f32::INFINITY,
        f32::MAX,
        f32::MIN,
        f32::MIN_POSITIVE,
        f32::from_bits(1),
        1.0,
        -65.61362,
        123456790.0,
        1e13,
        9.999999e12,
        1e14,
        1e-6,
        1.2345678e-6,
        1e-7,
        16777216.0,
        0.1,
        -3.4028235e38,
    ];
    for _ in 0..300_000 {
        let x = r.next();
        values.push(f32::from_bits(x as u32));
        // Few digits at every point position, so trailing zeros are common.
        let digits = (x >> 40) % 10u64.pow((x % 9) as u32 + 1);
        values.push(digits as f32 * 10f32.powi((x >> 8) as i32 % 24 - 12));
    }
    let mut out = Vec::new();
    for v in values {
        let mut want = Buf::new();
        json_f32_text(&mut want, v);
        let mut want_text = String::new();
        want.push_to(&mut want_text);
        out.clear();
        out.extend_from_slice(b"[");
        push_json_f32(&mut out, v);
        assert_eq!(
            std::str::from_utf8(&out[1..]).unwrap(),
            want_text,
            "{v:e} ({:#x})",
            v.to_bits()
        );
    }
}

/// The one-product digits against the exact computation where they are
/// hardest to tell: values exactly halfway between two candidates, values
/// whose interval ends exactly on a multiple of ten (included or not by the
/// parity of the significand), and random ones. The fast path may decline
/// (the exact one then decides), but what it gives must be exact.
#[test]
fn one_product_digits_match_the_exact_ones_at_ties_and_interval_ends() {
    const FRAC: u64 = (1 << 52) - 1;
    // Some(digits) when the fast path answers, after checking them.
    let fast = |b: u64| {
        let (p, q8, e, k) = shortest_f64_wide(b)?;
        assert_eq!(q8, p / 100_000_000);
        assert!(e < 10, "{:e}", f64::from_bits(b));
        let (mut d, mut k) = (p * 10 + e, k);
        while d % 10 == 0 {
            d /= 10;
            k += 1;
        }
        let exact = exact_f64(b);
        assert_eq!((d, k), (exact.digits, exact.exp), "{:e}", f64::from_bits(b));
        Some(d)
    };
    let mut r = Rng(0x0123_4567_89ab_cdef);
    let mut declined = 0;
    for _ in 0..100_000 {
        let x = r.next();
        let c = (1 << 52) | (x & FRAC);
        // q = -2: V = 2.5c, exactly halfway for an odd c.
        fast((1073 << 52) | ((c | 1) & FRAC));
        // q = 2 or 3: the upper end (2c+1) * 2^(q-1) is a multiple of ten
        // when 5 divides 2c+1, the lower end when 5 divides 2c-1. Neither
        // can be told from one product.
        for q in [2u64, 3] {
            let up = c - (2 * c + 1) % 5 * 3 % 5;
            let down = c - (2 * c + 4) % 5 * 3 % 5;
            for m in [up, down, up - 5, down - 5] {
                if m >> 52 == 1 {
                    assert_eq!(fast(((1075 + q) << 52) | (m & FRAC)), None, "{m}");
                }
            }
        }
        let be = x >> 52 & 0x7ff;
        if be != 0 && be != 0x7ff && x & FRAC != 0 && fast(x).is_none() {
            declined += 1;
        }
    }
    // Random values rarely need the exact computation (those that do are
    // mostly exact ties, near 2^50 where V has two fraction bits).
    assert!(declined < 1_000, "{declined} of 100000 declined");
}

#[test]
fn exponents_read_with_their_sign_underscores_and_saturation() {
    const CAP: i32 = 100_000;
    // The text after the `e`, whether `_` may stand among the digits, and
    // the value, end and `_` seen, or where a digit was due.
    type Read = Result<(i32, usize, bool), usize>;
    let cases: [(&str, bool, Read); 13] = [
        ("5", false, Ok((5, 1, false))),
        ("+12,", false, Ok((12, 3, false))),
        ("-0307]", false, Ok((-307, 5, false))),
        ("", false, Err(0)),
        ("+", false, Err(1)),
        ("-x", false, Err(1)),
        ("1_0", false, Ok((1, 1, false))),
        ("1_0", true, Ok((10, 3, true))),
        ("1_", true, Ok((1, 2, true))),
        ("_1", true, Err(0)),
        ("-_1", true, Err(1)),
        ("99999999999999999999", false, Ok((CAP, 20, false))),
        ("-00000000000000000000000001", false, Ok((-1, 27, false))),
    ];
    for (text, underscores, want) in cases {
        let got = exponent(text.as_bytes(), 0, CAP, underscores);
        assert_eq!(got, want, "{text:?}");
    }
}

/// Doubles whose text is easy to get wrong, with the text serde_json gives
/// them: the subnormal and normal extremes, ties and carries at powers of
/// ten, sums that do not round to what they look like, integers as floats,
/// the switch points between plain digits and exponents, and signed zero.
#[test]
fn tricky_doubles_have_serde_json_text() {
    let cases: [(f64, &str); 46] = [
        (5e-324, "5e-324"),
        (-5e-324, "-5e-324"),
        (1e-323, "1e-323"),
        (1.5e-323, "1.5e-323"),
        (4.94e-322, "4.94e-322"),
        (1e-320, "1e-320"),
        (2.225073858507201e-308, "2.225073858507201e-308"),
        (f64::MIN_POSITIVE, "2.2250738585072014e-308"),
        (1e-308, "1e-308"),
        (f64::MAX, "1.7976931348623157e+308"),
        (f64::MIN, "-1.7976931348623157e+308"),
        (1e308, "1e+308"),
        (0.1 + 0.2, "0.30000000000000004"),
        (0.1, "0.1"),
        (1.0 / 3.0, "0.3333333333333333"),
        (2.0 / 3.0, "0.6666666666666666"),
        (f64::EPSILON, "2.220446049250313e-16"),
        (-65.613617, "-65.613617"),
        (-65.61361699999998, "-65.61361699999998"),
        (123.456, "123.456"),
        (12345678.9, "12345678.9"),
        (0.0, "0.0"),
        (-0.0, "-0.0"),
        (1.0, "1.0"),
        (-1.0, "-1.0"),
        (100.0, "100.0"),
        (299792458.0, "299792458.0"),
        (30000000000.0, "30000000000.0"),
        (1e15, "1000000000000000.0"),
        (999999999999999.9, "999999999999999.9"),
        (4503599627370496.5, "4503599627370496.0"),
        (9007199254740993.0, "9007199254740992.0"),
        (9999999999999998.0, "9999999999999998.0"),
        (1e16, "1e+16"),
        (1e17, "1e+17"),
        (1.2345678901234568e17, "1.2345678901234568e+17"),
        (1e22, "1e+22"),
        (1e23, "1e+23"),
        (6.02214076e23, "6.02214076e+23"),
        (1e-4, "0.0001"),
        (0.000123456789, "0.000123456789"),
        (1e-5, "0.00001"),
        (1e-6, "1e-6"),
        (1.2345678901234567e-8, "1.2345678901234567e-8"),
        (1.602176634e-19, "1.602176634e-19"),
        (f64::NAN, "null"),
    ];
    let mut out = Vec::new();
    for (v, want) in cases {
        out.clear();
        out.push(b'[');
        push_json_f64(&mut out, v);
        assert_eq!(std::str::from_utf8(&out[1..]), Ok(want), "{v:?}");
        let (mut buf, mut text) = (Buf::new(), String::new());
        json_f64_text(&mut buf, v);
        buf.push_to(&mut text);
        assert_eq!(text, want, "{v:?}");
    }
    let cases: [(f32, &str); 16] = [
        (f32::from_bits(1), "1e-45"),
        (7e-45, "7e-45"),
        (1.1754942e-38, "1.1754942e-38"),
        (f32::MIN_POSITIVE, "1.1754944e-38"),
        (f32::MAX, "3.4028235e+38"),
        (f32::MIN, "-3.4028235e+38"),
        (0.1 + 0.2, "0.3"),
        (-0.0, "-0.0"),
        (2.5, "2.5"),
        (16777216.0, "16777216.0"),
        (1e10, "10000000000.0"),
        (1e13, "1e+13"),
        (1e-6, "0.000001"),
        (1e-7, "1e-7"),
        (f32::INFINITY, "null"),
        (f32::NEG_INFINITY, "null"),
    ];
    for (v, want) in cases {
        out.clear();
        out.push(b'[');
        push_json_f32(&mut out, v);
        assert_eq!(std::str::from_utf8(&out[1..]), Ok(want), "{v:?}");
    }
}
