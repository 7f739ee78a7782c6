#!/usr/bin/env python3
"""Writes pow10.rs: 10^e for e in [-342, 324] as 128-bit significands.

Each entry is floor(10^e * 2^s) for the shift s that puts the top bit at
2^127, so the table holds the truncated value; readers and writers adjust it
to the rounding their proofs need. Run from this directory:

    python3 gen_pow10.py > pow10.rs
"""

LOW, HIGH = -342, 324


def truncated(e):
    if e >= 0:
        v = 10**e
        while v < 1 << 127:
            v <<= 1
        while v >= 1 << 128:
            v >>= 1
        return v
    d = 10**-e
    # floor(2^b / d) with b chosen so the quotient has exactly 128 bits.
    b = d.bit_length() + 127
    v = (1 << b) // d
    while v >= 1 << 128:
        b -= 1
        v = (1 << b) // d
    while v < 1 << 127:
        b += 1
        v = (1 << b) // d
    return v


def fast_float_entry(q):
    """The entry of the fast_float (Eisel-Lemire) table for 5^q."""
    if q >= 0:
        v = 5**q
        while v < 1 << 127:
            v *= 2
        while v >= 1 << 128:
            v //= 2
        return v
    p = 5**-q
    z = 0
    while (1 << z) < p:
        z += 1
    if q >= -27:
        b = z + 127
        return 2**b // p + 1
    b = 2 * z + 2 * 64
    c = 2**b // p + 1
    while c >= 1 << 128:
        c //= 2
    return c


def main():
    # The reader's table is the truncated one, plus one for -27 <= q < 0:
    # check that this is all that differs, so one table serves both.
    for q in range(-342, 309):
        expect = truncated(q) + (1 if -27 <= q < 0 else 0)
        assert fast_float_entry(q) == expect, q
    print("//! 10^e for e in [-342, 324] as 128-bit significands, truncated:")
    print("//! entry `e + 342` is floor(10^e * 2^s) for the `s` that puts its")
    print("//! top bit at 2^127. Written by gen_pow10.py; do not edit.")
    print()
    print("/// The smallest power of ten in [`POW10`].")
    print(f"pub(crate) const POW10_MIN: i32 = {LOW};")
    print("/// The largest power of ten in [`POW10`].")
    print("#[cfg(test)]")
    print(f"pub(crate) const POW10_MAX: i32 = {HIGH};")
    print()
    print("/// Truncated 128-bit significands of 10^e, from `POW10_MIN` up.")
    print("#[rustfmt::skip]")
    print(f"pub(crate) static POW10: [u128; {HIGH - LOW + 1}] = [")
    for e in range(LOW, HIGH + 1):
        print(f"    0x{truncated(e):032x},")
    print("];")


main()
