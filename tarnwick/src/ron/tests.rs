//! The RON reader on inputs chosen to reach each of its paths.

use super::DeRon;

#[test]
fn floats_of_every_digit_count_read_as_std_parses_them() {
    // Integer and fraction runs of every length around the eight-byte words
    // the digit reader takes and the 19 digits the fast path holds (more
    // go to the general loop), each ended by a byte that may follow it: a
    // separator or an exponent; or by a `_`, which a float may not hold
    // (as in the `ron` crate), wherever the digits before it were read.
    let digits = "98765432109876543210123456";
    for int_len in 0..=digits.len() {
        for frac_len in 0..=digits.len() {
            if int_len + frac_len == 0 {
                continue;
            }
            let mut num = digits[..int_len].to_string();
            if frac_len > 0 {
                num = format!("{num}.{}", &digits[digits.len() - frac_len..]);
            }
            for tail in ["", " ,1", "e-3"] {
                let text = format!("[{num}{tail}]");
                let first = format!("{num}{tail}");
                let first = first.split(' ').next().unwrap_or_default();
                let want: f64 = first.parse().unwrap();
                let got = Vec::<f64>::deserialize_ron(&text).unwrap();
                assert_eq!(got[0].to_bits(), want.to_bits(), "{text}");
                let want: f32 = first.parse().unwrap();
                let got = Vec::<f32>::deserialize_ron(&text).unwrap();
                assert_eq!(got[0].to_bits(), want.to_bits(), "{text}");
            }
            for (tail, at) in [("_5", 0), ("_5e2", 0), ("e2_", 2)] {
                let text = format!("[{num}{tail}]");
                let e = Vec::<f64>::deserialize_ron(&text).unwrap_err();
                let col = 2 + num.len() + at;
                let want = ("unexpected `_` in a float", 1, col);
                assert_eq!((e.message(), e.line(), e.column()), want, "{text}");
            }
        }
    }
    for bad in ["1.2.3", "12345678x", "1.12345678a", "1.e", "."] {
        assert!(f64::deserialize_ron(bad).is_err(), "{bad}");
    }
}
