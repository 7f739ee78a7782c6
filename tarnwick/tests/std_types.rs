//! The standard types in all three formats: round trips, the texts
//! tarnwick writes, errors with their positions, what the writers do where
//! they cannot fail, and truncated input.

use std::borrow::Cow;
use std::cell::{Cell, RefCell};
use std::cmp::Reverse;
use std::collections::hash_map::DefaultHasher;
use std::collections::{BTreeSet, BinaryHeap, HashMap, HashSet, LinkedList, VecDeque};
use std::fmt::Debug;
use std::hash::BuildHasherDefault;
use std::net::{IpAddr, Ipv4Addr, Ipv6Addr, SocketAddr, SocketAddrV4, SocketAddrV6};
use std::num::{
    NonZeroI128, NonZeroI16, NonZeroI32, NonZeroI64, NonZeroI8, NonZeroIsize, NonZeroU128,
    NonZeroU16, NonZeroU32, NonZeroU64, NonZeroU8, NonZeroUsize, Wrapping,
};
use std::ops::{Bound, Range, RangeInclusive};
use std::path::{Path, PathBuf};
use std::rc::Rc;
use std::sync::{Arc, Mutex, RwLock};
use std::time::{Duration, SystemTime, UNIX_EPOCH};

use tarnwick::{DeBin, DeJson, DeRon, SerBin, SerJson, SerRon};

/// Writes `v` in every format and layout and reads each text back.
fn round_trip<T>(v: &T)
where
    T: SerBin + DeBin + SerJson + DeJson + SerRon + DeRon + PartialEq + Debug,
{
    let bin = v.serialize_bin();
    assert_eq!(&T::deserialize_bin(&bin).unwrap(), v, "binary {bin:?}");
    for json in [v.serialize_json(), v.serialize_json_pretty()] {
        match T::deserialize_json(&json) {
            Ok(back) => assert_eq!(&back, v, "JSON {json}"),
            Err(e) => panic!("JSON {json}: {e}"),
        }
    }
    let ron = v.serialize_ron();
    match T::deserialize_ron(&ron) {
        Ok(back) => assert_eq!(&back, v, "RON {ron}"),
        Err(e) => panic!("RON {ron}: {e}"),
    }
}

#[test]
fn round_trips() {
    round_trip(&(
        NonZeroU8::new(1).unwrap(),
        NonZeroU16::new(u16::MAX).unwrap(),
        NonZeroU32::new(7).unwrap(),
        NonZeroU64::new(u64::MAX).unwrap(),
        NonZeroU128::new(u128::MAX).unwrap(),
        NonZeroUsize::new(usize::MAX).unwrap(),
    ));
    round_trip(&(
        NonZeroI8::new(i8::MIN).unwrap(),
        NonZeroI16::new(-1).unwrap(),
        NonZeroI32::new(i32::MAX).unwrap(),
        NonZeroI64::new(i64::MIN).unwrap(),
        NonZeroI128::new(i128::MIN).unwrap(),
        NonZeroIsize::new(isize::MIN).unwrap(),
    ));
    round_trip(&vec![
        Duration::ZERO,
        Duration::new(1, 999_999_999),
        Duration::MAX,
    ]);
    for t in [
        UNIX_EPOCH,
        UNIX_EPOCH + Duration::new(1_700_000_000, 5),
        UNIX_EPOCH - Duration::new(0, 1),
        UNIX_EPOCH - Duration::new(86_400 * 365 * 100, 0),
        UNIX_EPOCH - Duration::new(3, 999_999_999),
    ] {
        round_trip(&t);
    }
    round_trip(&Option::<SystemTime>::None);
    round_trip(&(
        Ipv4Addr::new(192, 0, 2, 1),
        "2001:db8::1".parse::<Ipv6Addr>().unwrap(),
        IpAddr::V4(Ipv4Addr::BROADCAST),
        IpAddr::V6(Ipv6Addr::LOCALHOST),
    ));
    round_trip(&vec![
        SocketAddr::V4(SocketAddrV4::new(Ipv4Addr::LOCALHOST, 80)),
        SocketAddr::V6(SocketAddrV6::new(Ipv6Addr::UNSPECIFIED, 65535, 0, 0)),
    ]);
    round_trip(&(
        PathBuf::from("/tmp/ä b"),
        PathBuf::new(),
        PathBuf::from("C:\\x"),
    ));
    round_trip(&(Wrapping(u64::MAX), Reverse(-3i8), Cell::new('c')));
    round_trip(&RefCell::new(vec![Some(1u8), None]));
    round_trip(&(
        1u8..2,
        'a'..='z',
        Range {
            start: -1.5f64,
            end: 0.5,
        },
        RangeInclusive::new(String::new(), "z".to_string()),
    ));
    round_trip(&vec![
        Bound::Included(Some(1u8)),
        Bound::Included(None),
        Bound::Excluded(Some(2)),
        Bound::Unbounded,
    ]);
    round_trip(&vec![Ok(vec![1u16]), Err(Some("e".to_string())), Err(None)]);
    round_trip(&Ok::<Result<(), u8>, Bound<u8>>(Ok(())));
    round_trip(&(
        Box::<str>::from("b"),
        Rc::<str>::from("r"),
        Arc::<str>::from(""),
    ));
    round_trip(&(
        Box::<[u8]>::from([1, 2]),
        Rc::<[String]>::from(vec!["x".to_string()]),
        Arc::<[Duration]>::from(vec![]),
    ));
    round_trip(&(
        Cow::<str>::Owned("owned".into()),
        Cow::<[i32]>::Borrowed(&[1, -1]),
    ));
    round_trip(&(
        1u8, 2u8, 3u8, 4u8, 5u8, 6u8, 7u8, 8u8, 9u8, 10u8, 11u8, 12u8,
    ));
    // Any hasher that has a default, and arrays of any length.
    type Fixed = BuildHasherDefault<DefaultHasher>;
    round_trip(&(
        HashMap::<u8, String, Fixed>::from_iter([(1, "one".into()), (2, String::new())]),
        HashSet::<(i8, bool), Fixed>::from_iter([(-1, true)]),
        BTreeSet::from([Reverse(2u8), Reverse(1)]),
    ));
    round_trip(&([7u8; 33], [[1i64; 40]; 2], <[String; 0]>::default()));
    round_trip(&(
        VecDeque::from([1u8, 2]),
        LinkedList::from([Duration::from_secs(1)]),
    ));
    #[cfg(unix)]
    {
        use std::ffi::OsString;
        use std::os::unix::ffi::OsStringExt;
        round_trip(&vec![
            OsString::from("plain"),
            OsString::from_vec(vec![0xff, 0xfe, 0]),
        ]);
    }
}

// Types without `PartialEq` or `Debug`: written, read back, written again.
#[test]
fn round_trips_written_again() {
    fn again<T>(v: &T)
    where
        T: SerBin + DeBin + SerJson + DeJson + SerRon + DeRon,
    {
        let bin = v.serialize_bin();
        assert_eq!(T::deserialize_bin(&bin).unwrap().serialize_bin(), bin);
        let json = v.serialize_json();
        assert_eq!(T::deserialize_json(&json).unwrap().serialize_json(), json);
        let pretty = v.serialize_json_pretty();
        let back = T::deserialize_json(&pretty).unwrap();
        assert_eq!(back.serialize_json_pretty(), pretty);
        let ron = v.serialize_ron();
        assert_eq!(T::deserialize_ron(&ron).unwrap().serialize_ron(), ron);
    }
    again(&Mutex::new(Duration::from_secs(3)));
    again(&RwLock::new(vec![Bound::Included(1u8)]));
    again(&BinaryHeap::from(vec![3i32, -1, 7, 7, 0]));
    again(&BinaryHeap::<u8>::new());
    again(&(
        1u8,
        2u16,
        3u32,
        4u64,
        5u128,
        6i8,
        7i16,
        8i32,
        9i64,
        10i128,
        'k',
        "l".to_string(),
        Some(13u8),
        Ok::<u8, u8>(14),
        15.5f64,
        vec![16u8],
    ));
}

/// The compact JSON, pretty JSON and RON that tarnwick writes for `v`.
fn texts<T: SerJson + SerRon + ?Sized>(v: &T) -> [String; 3] {
    [
        v.serialize_json(),
        v.serialize_json_pretty(),
        v.serialize_ron(),
    ]
}

#[test]
fn texts_written() {
    let cases = [
        (
            texts(&Duration::new(2, 5)),
            [
                r#"{"secs":2,"nanos":5}"#,
                "{\n  \"secs\": 2,\n  \"nanos\": 5\n}",
                "(\n    secs: 2,\n    nanos: 5,\n)",
            ],
        ),
        (
            texts(&(UNIX_EPOCH - Duration::new(1, 1))),
            [
                r#"{"secs_since_epoch":-2,"nanos_since_epoch":999999999}"#,
                "{\n  \"secs_since_epoch\": -2,\n  \"nanos_since_epoch\": 999999999\n}",
                "(\n    secs_since_epoch: -2,\n    nanos_since_epoch: 999999999,\n)",
            ],
        ),
        // A variant's wrapper stays on its value's line, as for derived enums.
        (
            texts(&vec![Ok::<u8, ()>(1)]),
            [
                "[{\"Ok\":1}]",
                "[\n  {\n    \"Ok\": 1\n  }\n]",
                "[\n    Ok(1),\n]",
            ],
        ),
        (
            texts(&(Bound::Excluded(vec![1u8]), Bound::<u8>::Unbounded)),
            [
                r#"[{"Excluded":[1]},"Unbounded"]"#,
                "[\n  {\n    \"Excluded\": [\n      1\n    ]\n  },\n  \"Unbounded\"\n]",
                "(Excluded([\n    1,\n]), Unbounded)",
            ],
        ),
        (
            texts(&(3u8..=4)),
            [
                r#"{"start":3,"end":4}"#,
                "{\n  \"start\": 3,\n  \"end\": 4\n}",
                "(\n    start: 3,\n    end: 4,\n)",
            ],
        ),
        (
            texts(&SocketAddrV6::new(Ipv6Addr::LOCALHOST, 9, 0, 2)),
            [r#""[::1%2]:9""#, r#""[::1%2]:9""#, r#""[::1%2]:9""#],
        ),
        (
            texts(&(
                Wrapping(1u8),
                Reverse(2u8),
                Cell::new(3u8),
                NonZeroI8::new(-4).unwrap(),
            )),
            [
                "[1,2,3,-4]",
                "[\n  1,\n  2,\n  3,\n  -4\n]",
                "(1, 2, 3, -4)",
            ],
        ),
        (
            texts(Path::new("a\"b")),
            [r#""a\"b""#, r#""a\"b""#, r#""a\"b""#],
        ),
    ];
    for (got, want) in cases {
        assert_eq!(got, want);
    }
}

fn json_err<T: DeJson + Debug>(input: &str) -> String {
    T::deserialize_json(input).unwrap_err().to_string()
}

fn ron_err<T: DeRon + Debug>(input: &str) -> String {
    T::deserialize_ron(input).unwrap_err().to_string()
}

fn bin_err<T: DeBin + Debug>(input: &[u8]) -> String {
    T::deserialize_bin(input).unwrap_err().to_string()
}

#[test]
fn errors_with_positions() {
    let cases = [
        (
            json_err::<NonZeroU8>("0"),
            "zero is not a valid NonZeroU8 at line 1 column 1",
        ),
        (
            json_err::<Vec<NonZeroI64>>("[1,\n 0]"),
            "zero is not a valid NonZeroI64 at line 2 column 2",
        ),
        (
            json_err::<NonZeroU16>("65536"),
            "invalid value: integer `65536`, expected u16 at line 1 column 1",
        ),
        (
            json_err::<Duration>(r#"{"secs":1,"nanos":1000000000}"#),
            "nanoseconds 1000000000 out of range (at most 999999999) at line 1 column 19",
        ),
        (
            json_err::<Duration>(r#"{"nanos":1}"#),
            "missing field `secs` at line 1 column 11",
        ),
        (
            json_err::<SystemTime>(
                r#"{"secs_since_epoch":9223372036854775808,"nanos_since_epoch":0}"#,
            ),
            "time out of range for SystemTime at line 1 column 21",
        ),
        (
            json_err::<SystemTime>(r#"{"secs_since_epoch":0,"nanos_since_epoch":-1}"#),
            "invalid value: integer `-1`, expected u32 at line 1 column 43",
        ),
        (
            json_err::<Ipv4Addr>(r#""1.2.3""#),
            "invalid IPv4 address syntax at line 1 column 1",
        ),
        (
            json_err::<Vec<SocketAddr>>("[\"1.2.3.4:1\",\n  \"1.2.3.4\"]"),
            "invalid socket address syntax at line 2 column 3",
        ),
        (
            json_err::<IpAddr>("[127, 0, 0, 1]"),
            "invalid type: sequence, expected a string at line 1 column 1",
        ),
        (
            json_err::<Bound<u8>>(r#"{"Inside":1}"#),
            "unknown variant `Inside` at line 1 column 2",
        ),
        (
            json_err::<Bound<u8>>(r#""Included""#),
            "expected `{` before variant `Included`, which holds a value at line 1 column 1",
        ),
        (
            json_err::<Bound<u8>>(r#"{"Unbounded":null}"#),
            "variant `Unbounded` holds no value, expected it as a string at line 1 column 2",
        ),
        (
            json_err::<Result<u8, u8>>(r#"{"Ok":1,"Err":2}"#),
            "expected `,` or `}` at line 1 column 8",
        ),
        (
            json_err::<Result<u8, u8>>("7"),
            "invalid type: integer `7`, expected a string or `{` at line 1 column 1",
        ),
        (
            json_err::<std::ffi::OsString>(r#"{"Windows":[104]}"#),
            "cannot read a Windows OS string on Unix at line 1 column 12",
        ),
        (
            ron_err::<NonZeroU32>(" 0"),
            "zero is not a valid NonZeroU32 at line 1 column 2",
        ),
        (
            ron_err::<Duration>("(secs: 1,\n nanos: 1_000_000_000)"),
            "nanoseconds 1000000000 out of range (at most 999999999) at line 2 column 9",
        ),
        (
            ron_err::<Duration>("Duration(secs: 1, nano: 2)"),
            "unknown field `nano` at line 1 column 19",
        ),
        (
            ron_err::<Duration>("(secs: 1)"),
            "missing field `nanos` at line 1 column 9",
        ),
        (
            ron_err::<Ipv6Addr>(r#""::g""#),
            "invalid IPv6 address syntax at line 1 column 1",
        ),
        (
            ron_err::<Bound<u8>>("Inside(1)"),
            "unknown variant `Inside` at line 1 column 1",
        ),
        (
            ron_err::<Result<u8, u8>>("Ok(1, 2)"),
            "expected `)`, found `2` at line 1 column 7",
        ),
        (
            ron_err::<std::ffi::OsString>("Windows([104])"),
            "cannot read a Windows OS string on Unix at line 1 column 1",
        ),
        (
            bin_err::<(u32, NonZeroU32)>(&[1, 0, 0, 0, 0, 0, 0, 0]),
            "zero is not a valid NonZeroU32 at offset 4",
        ),
        (
            bin_err::<Duration>(&[1, 0, 0, 0, 0, 0, 0, 0, 0, 0xca, 0x9a, 0x3b]),
            "nanoseconds 1000000000 out of range (at most 999999999) at offset 8",
        ),
        (
            bin_err::<IpAddr>(&[2, 0, 0, 0, 1, 2, 3, 4]),
            "unknown variant index 2 of enum `IpAddr` at offset 0",
        ),
        (
            bin_err::<(u8, Bound<u8>)>(&[0, 3, 0, 0, 0]),
            "unknown variant index 3 of enum `Bound` at offset 1",
        ),
        (
            bin_err::<Ipv6Addr>(&[0; 15]),
            "unexpected end of input at offset 0: needed 16 bytes, 15 available",
        ),
        (
            bin_err::<std::ffi::OsString>(&[1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]),
            "cannot read a Windows OS string on Unix at offset 0",
        ),
        (
            bin_err::<PathBuf>(&[1, 0, 0, 0, 0, 0, 0, 0, 0xff]),
            "invalid UTF-8 in string at offset 8",
        ),
    ];
    for (got, want) in cases {
        assert_eq!(got, want);
    }
}

// The writers cannot fail: each of these writes what the docs say.
#[test]
fn poisoned_locks_are_written() {
    let m = Arc::new(Mutex::new(5u8));
    let rw = Arc::new(RwLock::new(6u8));
    let (m2, rw2) = (m.clone(), rw.clone());
    let _ = std::thread::spawn(move || {
        let _held = (m2.lock(), rw2.write());
        panic!("poisoning both locks");
    })
    .join();
    assert!(m.is_poisoned() && rw.is_poisoned());
    assert_eq!(texts(&*m), ["5", "5", "5"]);
    assert_eq!(texts(&*rw), ["6", "6", "6"]);
    assert_eq!(m.serialize_bin(), [5]);
    assert_eq!(rw.serialize_bin(), [6]);
}

#[test]
#[should_panic(expected = "already mutably borrowed")]
fn ref_cell_mutably_borrowed_panics() {
    let c = RefCell::new(1u8);
    let _held = c.borrow_mut();
    let _ = c.serialize_json();
}

#[cfg(unix)]
#[test]
fn path_not_utf8_written_lossily() {
    use std::ffi::OsStr;
    use std::os::unix::ffi::OsStrExt;
    let p = Path::new(OsStr::from_bytes(b"a\xffb"));
    assert_eq!(texts(p), ["\"a\u{fffd}b\""; 3]);
    assert_eq!(
        PathBuf::deserialize_bin(&p.serialize_bin()).unwrap(),
        PathBuf::from("a\u{fffd}b")
    );
}

// Every cut of a valid encoding is an error, never a panic.
#[test]
fn truncated_input() {
    type All = (
        Vec<(NonZeroU16, Duration, SystemTime)>,
        (IpAddr, SocketAddr, SocketAddrV6),
        (PathBuf, Range<i8>, Bound<String>, Result<u8, char>),
        BinaryHeap<u8>,
    );
    let v: All = (
        vec![(
            NonZeroU16::new(9).unwrap(),
            Duration::new(1, 2),
            UNIX_EPOCH - Duration::new(1, 1),
        )],
        (
            IpAddr::V6(Ipv6Addr::LOCALHOST),
            SocketAddr::V4(SocketAddrV4::new(Ipv4Addr::LOCALHOST, 1)),
            SocketAddrV6::new(Ipv6Addr::LOCALHOST, 2, 0, 0),
        ),
        ("/p".into(), -1..1, Bound::Excluded("x".into()), Err('é')),
        BinaryHeap::from(vec![2, 1]),
    );
    let bin = v.serialize_bin();
    for n in 0..bin.len() {
        assert!(All::deserialize_bin(&bin[..n]).is_err(), "{n} bytes");
    }
    for text in [v.serialize_json(), v.serialize_json_pretty()] {
        for (n, _) in text.char_indices() {
            assert!(All::deserialize_json(&text[..n]).is_err(), "{}", &text[..n]);
        }
    }
    let ron = v.serialize_ron();
    for (n, _) in ron.char_indices() {
        assert!(All::deserialize_ron(&ron[..n]).is_err(), "{}", &ron[..n]);
    }
    // A length the input cannot hold is refused before anything is reserved.
    let mut huge = u64::MAX.to_le_bytes().to_vec();
    huge.push(1);
    assert!(BinaryHeap::<u8>::deserialize_bin(&huge).is_err());
}
