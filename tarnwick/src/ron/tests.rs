//! The RON reader on inputs chosen to reach each of its paths.

use super::DeRon;

#[test]
fn floats_of_every_digit_count_read_as_std_parses_them() {
    // Integer and fraction runs of every length around the eight-byte words
    // the digit reader takes and the 19 digits the fast path holds (more
    // go to the general loop), each ended by a byte that may follow it: a
    // separator or an exponent; or by a `_`, which a float may not hold
    // (as in the `ron` crate), wherever the digits before it were read.
    // The second run ends in zeros enough to wrap a 64-bit digit sum to 0.
    let long = format!("48336912524923205{}", "0".repeat(76));
    for digits in ["98765432109876543210123456", long.as_str()] {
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
                    // Beyond an f32's range a finite literal is an error.
                    let want: f32 = first.parse().unwrap();
                    match Vec::<f32>::deserialize_ron(&text) {
                        Ok(got) => assert_eq!(got[0].to_bits(), want.to_bits(), "{text}"),
                        Err(e) => assert!(want.is_infinite(), "{text}: {e}"),
                    }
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
    }
    for bad in ["1.2.3", "12345678x", "1.12345678a", "1.e", "."] {
        assert!(f64::deserialize_ron(bad).is_err(), "{bad}");
    }
}

#[test]
fn number_text_is_that_of_the_general_writers() {
    use super::number::{push_f64, push_uint};
    use crate::text::write::push_debug_f64;

    // The layout's switch points (plain from 1e-4 to below 1e16), each
    // digit count, trailing zeros before and after the point, the extremes,
    // and values the fast path hands on (zeros, powers of two, subnormals,
    // the non-finite); then random bit patterns and short decimals at
    // random scales, which end in zeros more often.
    let mut values = vec![
        0.0,
        -0.0,
        1.0,
        -1.5,
        0.1,
        0.1 + 0.2,
        0.37,
        -0.3333333333333333,
        14142135623.730951,
        1e-4,
        -1e-4,
        9.999999999999999e-5,
        1.2345e-4,
        1e-3,
        1e15,
        1e16,
        9999999999999998.0,
        1234567890123456.7,
        123456.0,
        100.0,
        1.5e-7,
        1e300,
        -1e-300,
        1e21,
        1.7976931348623157e308,
        f64::MIN_POSITIVE,
        5e-324,
        f64::NAN,
        f64::INFINITY,
        f64::NEG_INFINITY,
    ];
    let mut x = 0x9e37_79b9_7f4a_7c15u64;
    for _ in 0..50_000 {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        values.push(f64::from_bits(x));
        values.push((x >> 44) as f64 * 10f64.powi((x % 48) as i32 - 24));
    }
    for v in values {
        let (mut ours, mut general) = (String::from("["), String::from("["));
        push_f64(&mut ours, v);
        push_debug_f64(&mut general, v);
        assert_eq!(ours, general, "{v:?}");
    }

    let mut n = 1u64;
    for _ in 0..20 {
        for v in [n - 1, n, n + 1, n.saturating_mul(9), u64::MAX / n] {
            let mut ours = String::from("[");
            push_uint(&mut ours, v);
            assert_eq!(ours, format!("[{v}"));
        }
        n = n.saturating_mul(10);
    }
    // Every number of up to six digits, the groups of three and the heads
    // before them of each length.
    let mut ours = String::new();
    let mut want = String::new();
    for v in 0..1_000_000u64 {
        push_uint(&mut ours, v);
        ours.push(',');
        want.push_str(&format!("{v},"));
    }
    assert!(ours == want, "integers below a million");
}

#[test]
fn lists_read_alike_in_every_layout() {
    use alloc::vec::Vec;

    // Element separators as either layout writes them, which one step
    // passes, and the blanks and comments that take the general one.
    for (text, want) in [
        ("[1,2]", &[1u8, 2][..]),
        ("[1, 2]", &[1, 2]),
        ("[\n    1,\n    2,\n]", &[1, 2]),
        ("[\n1,\n2\n]", &[1, 2]),
        ("[\n    1,\n    // two\n    2,\n]", &[1, 2]),
        ("[1,\n\t2]", &[1, 2]),
        ("[1 ,2 , ]", &[1, 2]),
        ("[\n    1,\n    ]", &[1]),
        ("[\n]", &[]),
        ("[ ]", &[]),
        ("[]", &[]),
    ] {
        assert_eq!(Vec::<u8>::deserialize_ron(text).unwrap(), want, "{text:?}");
    }
    for (text, msg) in [
        ("[1,,2]", "expected an integer, found `,`"),
        ("[1 2]", "expected `,` or `]`, found `2`"),
        ("[,]", "expected an integer, found `,`"),
        ("[1,\n", "expected an integer, found end of input"),
    ] {
        let e = Vec::<u8>::deserialize_ron(text).unwrap_err();
        assert_eq!(e.message(), msg, "{text:?}");
    }
    // Each closed list gives back its level of nesting.
    let text = "[\n    [1],\n    [2],\n    [\n        3,\n    ],\n]";
    let opts = super::ReadOptions::new().max_depth(2);
    assert_eq!(
        opts.from_str::<Vec<Vec<u8>>>(text).unwrap(),
        [[1], [2], [3]]
    );
}

#[test]
fn layout_calls_indent_four_spaces_a_level_at_any_depth() {
    use super::{SerRon, SerRonState};
    use alloc::string::String;

    // Each depth on either side of the levels copied in one step, into a
    // text with no room left (so that it grows) and into one with room.
    for d in 0..=20 {
        let pad = " ".repeat(4 * d);
        for room in [0, 64] {
            let mut s = SerRonState::new();
            s.out = String::with_capacity(room);
            s.indent(d);
            s.key(d, "k");
            s.st_pre();
            s.st_post(d);
            s.conl();
            s.st_pre();
            s.field(d + 1, "a-b");
            s.conl();
            s.st_post(d);
            alloc::vec![1u8, 2].ser_ron(d, &mut s);
            let want = format!(
                "{pad}{pad}k: (),\n(\n    {pad}r#a-b: ,\n{pad})[\n{pad}    1,\n{pad}    2,\n{pad}]"
            );
            assert_eq!(s.out, want, "depth {d}, room {room}");
        }
    }
}

#[test]
fn strings_are_written_as_the_general_writer_writes_them() {
    use super::SerRon;
    use crate::text::escape::push_ron_str;
    use alloc::string::String;

    // Each char that needs an escape or is wider than a byte, at every
    // place in plain texts of every length about the paths' limits (16 and
    // 32 bytes, runs of eight), and after another such char.
    let specials = [
        "\"", "\\", "\n", "\r", "\t", "\0", "\u{1}", "\u{1f}", "\u{7f}", "'", "é", "😀",
    ];
    for len in 0..=40 {
        for at in 0..=len {
            for sp in specials {
                for second in ["", "\t", "é"] {
                    let mut v: String = "abcdefghij".chars().cycle().take(len).collect();
                    v.insert_str(at, sp);
                    v.push_str(second);
                    let mut want = String::new();
                    push_ron_str(&mut want, &v);
                    assert_eq!(v.serialize_ron(), want, "{v:?}");
                }
            }
        }
        let plain: String = "abcdefghij".chars().cycle().take(len).collect();
        assert_eq!(plain.serialize_ron(), format!("\"{plain}\""));
    }
}
