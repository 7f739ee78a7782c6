//! Scanning that the JSON and RON readers share: runs of decimal digits,
//! the exponent of a number, and the limit on how deep their containers
//! may nest.

/// How many containers may be open at once in JSON or RON input unless a
/// reader is set otherwise. Deeper input is an error, so hostile nesting
/// can never exhaust the stack.
pub(crate) const MAX_DEPTH: usize = 128;

/// The value of the digit at `p` of `b`, if there is one.
#[inline(always)]
pub(crate) fn digit(b: &[u8], p: usize) -> Option<u64> {
    let d = b.get(p)?.wrapping_sub(b'0');
    (d < 10).then_some(u64::from(d))
}

/// 10^n for the digit counts of one word.
const POW10_U64: [u64; 9] = [
    1,
    10,
    100,
    1_000,
    10_000,
    100_000,
    1_000_000,
    10_000_000,
    100_000_000,
];

/// How many of the eight bytes at `p` of `b` are digits before the first
/// that is not, and their value, the first the most significant; `None`
/// when fewer than eight bytes remain.
#[inline(always)]
fn word_digits(b: &[u8], p: usize) -> Option<(usize, u64)> {
    let mut w = [0u8; 8];
    w.copy_from_slice(b.get(p..p + 8)?);
    let x = u64::from_le_bytes(w);
    // Less '0', a digit is 0 to 9 in its byte; any other byte either
    // borrowed (its high bit is set) or reaches the high bit when 0x76 is
    // added. Borrows and carries only run upwards from a byte that is no
    // digit, so the lowest flag is exact, and it ends the run.
    let t = x.wrapping_sub(0x3030_3030_3030_3030);
    let bad = (t | t.wrapping_add(0x7676_7676_7676_7676)) & 0x8080_8080_8080_8080;
    let n = (bad.trailing_zeros() / 8) as usize;
    if n == 0 {
        return Some((0, 0));
    }
    // The run moves to the top, dropping the bytes after it, so the places
    // below it read as leading zeros.
    let x = t << (8 * (8 - n));
    // Pairs, then quads, then all eight, combined in place.
    let x = x.wrapping_mul(10).wrapping_add(x >> 8);
    let lo = (x & 0x0000_00FF_0000_00FF).wrapping_mul(100 + (1_000_000 << 32));
    let hi = ((x >> 16) & 0x0000_00FF_0000_00FF).wrapping_mul(1 + (10_000 << 32));
    Some((n, lo.wrapping_add(hi) >> 32))
}

/// Adds the digits at `p` of `b` to `mant` (wrapping beyond 64 bits, which
/// the caller detects by the count) and returns the position after them.
#[inline(always)]
pub(crate) fn digits_from(b: &[u8], mut p: usize, mant: &mut u64) -> usize {
    let mut m = *mant;
    while let Some((n, v)) = word_digits(b, p) {
        m = m.wrapping_mul(POW10_U64[n]).wrapping_add(v);
        p += n;
        if n < 8 {
            *mant = m;
            return p;
        }
    }
    // Fewer than eight bytes are left: one at a time.
    while let Some(d) = digit(b, p) {
        m = m.wrapping_mul(10).wrapping_add(d);
        p += 1;
    }
    *mant = m;
    p
}

/// Reads the exponent of a number from `p` of `b`, just after its `e` or
/// `E`: an optional sign, then digits, with `_` among them where
/// `underscores` (RON). The magnitude saturates at `cap`, which each reader
/// sets far beyond any float's range. Returns the signed value, the end and
/// whether a `_` was passed; or, when no digit follows the sign, the offset
/// where one was due.
#[inline(always)]
pub(crate) fn exponent(
    b: &[u8],
    mut p: usize,
    cap: i32,
    underscores: bool,
) -> Result<(i32, usize, bool), usize> {
    let neg = b.get(p) == Some(&b'-');
    if matches!(b.get(p), Some(b'+' | b'-')) {
        p += 1;
    }
    let Some(first) = digit(b, p) else {
        return Err(p);
    };
    let mut e = first as i32;
    p += 1;
    let mut under = false;
    loop {
        match b.get(p) {
            Some(&c) if c.is_ascii_digit() => e = (e * 10 + i32::from(c - b'0')).min(cap),
            Some(b'_') if underscores => under = true,
            _ => break,
        }
        p += 1;
    }
    Ok((if neg { -e } else { e }, p, under))
}
