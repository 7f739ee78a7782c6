//! The standard types against serde's representation of them: the same
//! JSON text as serde_json, the same bytes as bincode 1.x, RON that the
//! `ron` crate reads and writes alike, and each library reading what the
//! other wrote.

use std::borrow::Cow;
use std::cell::{Cell, RefCell};
use std::cmp::Reverse;
use std::collections::BinaryHeap;
use std::fmt::Debug;
use std::net::{IpAddr, Ipv4Addr, Ipv6Addr, SocketAddr, SocketAddrV4, SocketAddrV6};
use std::num::{
    NonZeroI128, NonZeroI16, NonZeroI32, NonZeroI64, NonZeroI8, NonZeroIsize, NonZeroU128,
    NonZeroU16, NonZeroU32, NonZeroU64, NonZeroU8, NonZeroUsize, Saturating, Wrapping,
};
use std::ops::{Bound, RangeInclusive};
use std::path::PathBuf;
use std::sync::{Mutex, RwLock};
use std::time::{Duration, SystemTime, UNIX_EPOCH};

use ron::extensions::Extensions;
use ron::ser::PrettyConfig;
use serde::de::DeserializeOwned;
use serde::{Deserialize, Serialize};
use tarnwick::{DeBin, DeJson, DeRon, SerBin, SerJson, SerRon};

/// The texts `ron` writes for `v` in the layouts tarnwick must read.
fn ron_texts<T: Serialize>(v: &T) -> Vec<(&'static str, String)> {
    let pretty = PrettyConfig::default;
    let implicit = ron::Options::default().with_default_extension(Extensions::IMPLICIT_SOME);
    let all = [
        ("compact", ron::to_string(v)),
        ("pretty", ron::ser::to_string_pretty(v, pretty())),
        (
            "pretty struct_names",
            ron::ser::to_string_pretty(v, pretty().struct_names(true)),
        ),
        (
            "pretty implicit_some header",
            ron::ser::to_string_pretty(v, pretty().extensions(Extensions::IMPLICIT_SOME)),
        ),
        ("compact implicit_some", implicit.to_string(v)),
        (
            "pretty tabs, separate tuple members",
            ron::ser::to_string_pretty(
                v,
                pretty().indentor("\t".into()).separate_tuple_members(true),
            ),
        ),
    ];
    all.into_iter()
        .map(|(how, text)| (how, text.unwrap_or_else(|e| panic!("ron {how}: {e}"))))
        .collect()
}

/// Both libraries write `v` alike in all three formats (RON: as `ron`'s
/// default pretty layout) and each reads what the other wrote.
fn same<T>(v: &T)
where
    T: SerBin + DeBin + SerJson + DeJson + SerRon + DeRon,
    T: Serialize + DeserializeOwned + PartialEq + Debug,
{
    let json = v.serialize_json();
    assert_eq!(json, serde_json::to_string(v).unwrap(), "JSON of {v:?}");
    assert_eq!(&T::deserialize_json(&json).unwrap(), v, "JSON {json}");
    assert_eq!(&serde_json::from_str::<T>(&json).unwrap(), v, "JSON {json}");
    let pretty = v.serialize_json_pretty();
    assert_eq!(
        pretty,
        serde_json::to_string_pretty(v).unwrap(),
        "pretty JSON of {v:?}"
    );
    assert_eq!(&serde_json::from_str::<T>(&pretty).unwrap(), v, "{pretty}");
    let theirs = serde_json::to_string_pretty(v).unwrap();
    assert_eq!(&T::deserialize_json(&theirs).unwrap(), v, "{theirs}");

    let bin = v.serialize_bin();
    assert_eq!(bin, bincode::serialize(v).unwrap(), "bytes of {v:?}");
    assert_eq!(&T::deserialize_bin(&bin).unwrap(), v, "bytes of {v:?}");
    assert_eq!(&bincode::deserialize::<T>(&bin).unwrap(), v);

    let ron_text = v.serialize_ron();
    let ron_pretty = ron::ser::to_string_pretty(v, PrettyConfig::default()).unwrap();
    assert_eq!(ron_text, ron_pretty, "RON of {v:?}");
    match ron::from_str::<T>(&ron_text) {
        Ok(back) => assert_eq!(&back, v, "ron read tarnwick's\n{ron_text}"),
        Err(e) => panic!("ron cannot read tarnwick's\n{ron_text}\n{e}"),
    }
    for (how, text) in ron_texts(v) {
        match T::deserialize_ron(&text) {
            Ok(back) => assert_eq!(&back, v, "tarnwick read ron {how}\n{text}"),
            Err(e) => panic!("tarnwick cannot read ron {how}\n{text}\n{e}"),
        }
    }
}

fn v6(text: &str) -> Ipv6Addr {
    text.parse().unwrap()
}

#[test]
fn non_zero_integers() {
    same(&NonZeroU8::new(1).unwrap());
    same(&NonZeroU8::new(u8::MAX).unwrap());
    same(&(
        NonZeroU16::new(u16::MAX).unwrap(),
        NonZeroU32::new(7).unwrap(),
        NonZeroU64::new(u64::MAX).unwrap(),
        NonZeroUsize::new(usize::MAX).unwrap(),
    ));
    same(&(
        NonZeroI8::new(i8::MIN).unwrap(),
        NonZeroI16::new(-1).unwrap(),
        NonZeroI32::new(i32::MAX).unwrap(),
        NonZeroI64::new(i64::MIN).unwrap(),
        NonZeroIsize::new(isize::MIN).unwrap(),
    ));
    // ron 0.8 has no 128-bit integers without its `integer128` feature.
    let wide = (
        NonZeroU128::new(u128::MAX).unwrap(),
        NonZeroI128::new(i128::MIN).unwrap(),
    );
    let json = serde_json::to_string(&wide).unwrap();
    assert_eq!(wide.serialize_json(), json);
    assert_eq!(
        <(NonZeroU128, NonZeroI128)>::deserialize_json(&json).unwrap(),
        wide
    );
    let bin = bincode::serialize(&wide).unwrap();
    assert_eq!(wide.serialize_bin(), bin);
    assert_eq!(
        <(NonZeroU128, NonZeroI128)>::deserialize_bin(&bin).unwrap(),
        wide
    );
    same(&vec![
        NonZeroU32::new(1).unwrap(),
        NonZeroU32::new(2).unwrap(),
    ]);
}

#[test]
fn time() {
    same(&Duration::ZERO);
    same(&Duration::new(1, 5));
    same(&Duration::MAX);
    same(&vec![Duration::from_millis(1500), Duration::from_nanos(1)]);
    same(&UNIX_EPOCH);
    same(&(UNIX_EPOCH + Duration::new(1_700_000_000, 123_456_789)));
    same(&Some(UNIX_EPOCH + Duration::from_secs(u32::MAX.into())));
}

// serde refuses to write a time before the epoch; tarnwick writes negative
// seconds, which it reads back and which serde's readers refuse.
#[test]
fn time_before_the_epoch() {
    let t = UNIX_EPOCH - Duration::new(1, 250_000_000);
    assert!(serde_json::to_string(&t).is_err());
    let json = t.serialize_json();
    assert_eq!(
        json,
        r#"{"secs_since_epoch":-2,"nanos_since_epoch":750000000}"#
    );
    assert!(serde_json::from_str::<SystemTime>(&json).is_err());
    assert_eq!(SystemTime::deserialize_json(&json).unwrap(), t);
    let bin = t.serialize_bin();
    assert!(bincode::deserialize::<SystemTime>(&bin).is_err());
    assert_eq!(SystemTime::deserialize_bin(&bin).unwrap(), t);
    let ron_text = t.serialize_ron();
    assert!(ron::from_str::<SystemTime>(&ron_text).is_err());
    assert_eq!(SystemTime::deserialize_ron(&ron_text).unwrap(), t);
}

#[test]
fn addresses() {
    for ip in [
        Ipv4Addr::LOCALHOST,
        Ipv4Addr::UNSPECIFIED,
        Ipv4Addr::BROADCAST,
    ] {
        same(&ip);
        same(&IpAddr::V4(ip));
        same(&SocketAddrV4::new(ip, 8080));
        same(&SocketAddr::V4(SocketAddrV4::new(ip, 0)));
    }
    for ip in [
        Ipv6Addr::LOCALHOST,
        Ipv6Addr::UNSPECIFIED,
        v6("2001:db8::ff00:42:8329"),
        v6("::ffff:192.0.2.1"),
        v6("fe80:1:2:3:4:5:6:7"),
    ] {
        same(&ip);
        same(&IpAddr::V6(ip));
        same(&SocketAddrV6::new(ip, 443, 0, 0));
        same(&SocketAddr::V6(SocketAddrV6::new(ip, u16::MAX, 0, 0)));
    }
}

// Where serde's forms leave parts of a V6 socket address out, both
// libraries leave out the same: bincode keeps address and port, the text
// forms keep the scope id too.
#[test]
fn socket_address_v6_parts_left_out() {
    let a = SocketAddrV6::new(Ipv6Addr::LOCALHOST, 80, 7, 3);
    assert_eq!(a.serialize_bin(), bincode::serialize(&a).unwrap());
    let no_extras = SocketAddrV6::new(Ipv6Addr::LOCALHOST, 80, 0, 0);
    assert_eq!(
        SocketAddrV6::deserialize_bin(&a.serialize_bin()).unwrap(),
        no_extras
    );
    assert_eq!(a.serialize_json(), serde_json::to_string(&a).unwrap());
    assert_eq!(a.serialize_json(), r#""[::1%3]:80""#);
    let scoped = SocketAddrV6::new(Ipv6Addr::LOCALHOST, 80, 0, 3);
    assert_eq!(
        SocketAddrV6::deserialize_json(&a.serialize_json()).unwrap(),
        scoped
    );
    assert_eq!(
        SocketAddrV6::deserialize_ron(&a.serialize_ron()).unwrap(),
        scoped
    );
    assert_eq!(
        ron::from_str::<SocketAddrV6>(&a.serialize_ron()).unwrap(),
        scoped
    );
}

#[test]
fn paths_and_os_strings() {
    for p in ["", "/a/b", "rel/ünï cödé", "quote \" back\\slash\ttab"] {
        same(&PathBuf::from(p));
    }
    #[cfg(unix)]
    {
        use std::ffi::OsString;
        use std::os::unix::ffi::OsStringExt;
        same(&OsString::from("hi"));
        same(&OsString::new());
        same(&OsString::from_vec(vec![b'f', 0xff, 0x80, b'o']));
    }
}

#[test]
fn wrappers_and_cells() {
    same(&Wrapping(3u8));
    same(&Wrapping(-1i64));
    same(&Reverse("r".to_string()));
    same(&vec![Reverse(1u16), Reverse(2)]);
    same(&Cell::new(3u8));
    same(&Cell::new((1i32, false)));
    same(&RefCell::new(vec!["a".to_string()]));
    same(&Box::<str>::from("boxed"));
    same(&Box::<[u16]>::from([1, 2]));
    same(&Cow::<str>::Borrowed("cow"));
    same(&Cow::<[u8]>::Owned(vec![1, 2]));
}

#[test]
fn saturating_integers() {
    same(&Saturating(3u8));
    same(&(
        Saturating(i64::MIN),
        Saturating(u32::MAX),
        Saturating(-1isize),
    ));
    same(&vec![Saturating(0u16), Saturating(u16::MAX)]);
    // A number out of range reads as the nearest bound, as serde reads it;
    // also in RON, where `ron` itself refuses such numbers. Past the 64 bits
    // of its integer tokens serde_json sees a float, and it reads a 128-bit
    // type only in range: it refuses those, where tarnwick still clamps.
    fn clamps<T>(text: &str, want: T, serde_reads: bool)
    where
        T: DeJson + DeRon + DeserializeOwned + PartialEq + Debug,
    {
        assert_eq!(T::deserialize_json(text).unwrap(), want, "JSON {text}");
        assert_eq!(T::deserialize_ron(text).unwrap(), want, "RON {text}");
        let theirs = serde_json::from_str::<T>(text);
        match serde_reads {
            true => assert_eq!(theirs.unwrap(), want, "serde_json {text}"),
            false => assert!(theirs.is_err(), "serde_json {text}"),
        }
    }
    let huge = "1000000000000000000000000000000000000000";
    clamps("300", Saturating(u8::MAX), true);
    clamps("-5", Saturating(0u8), true);
    clamps("-129", Saturating(i8::MIN), true);
    clamps("128", Saturating(i8::MAX), true);
    clamps("-1", Saturating(u64::MIN), true);
    clamps("18446744073709551615", Saturating(u32::MAX), true);
    clamps("-9223372036854775808", Saturating(i16::MIN), true);
    clamps(
        "[70000, -70000]",
        vec![Saturating(i16::MAX), Saturating(i16::MIN)],
        true,
    );
    let u128_max = "340282366920938463463374607431768211455";
    clamps(u128_max, Saturating(u128::MAX), true);
    clamps(u128_max, Saturating(i128::MAX), false);
    let i128_min = "-170141183460469231731687303715884105728";
    clamps(i128_min, Saturating(i128::MIN), true);
    clamps(i128_min, Saturating(0u128), false);
    clamps("18446744073709551616", Saturating(u64::MAX), false);
    clamps("-9223372036854775809", Saturating(i64::MIN), false);
    clamps(huge, Saturating(u128::MAX), false);
    clamps(&format!("-{huge}"), Saturating(i8::MIN), false);
    // Only integers clamp: any other value stays an error.
    for text in ["1.5", "\"1\"", "true", "null"] {
        assert!(Saturating::<u8>::deserialize_json(text).is_err(), "{text}");
        assert!(
            serde_json::from_str::<Saturating<u8>>(text).is_err(),
            "{text}"
        );
    }
}

#[test]
fn ranges_bounds_results() {
    same(&(1u8..4));
    same(&(-5i32..=5));
    same(&("a".to_string().."b".to_string()));
    same(&(0u64..=u64::MAX));
    same(&vec![
        Bound::Included(1u8),
        Bound::Excluded(2),
        Bound::Unbounded,
    ]);
    same(&(
        Bound::Included("in".to_string()),
        Bound::<String>::Unbounded,
    ));
    same(&Ok::<u8, String>(1));
    same(&Err::<u8, String>("bad".into()));
    same(&vec![Ok(Some(1u8)), Ok(None), Err(vec![1u8, 2])]);
    same(&Ok::<Result<u8, u8>, ()>(Err(9)));
}

/// [`same`] for types without `PartialEq` or `Debug` (locks, heaps, long
/// tuples): what each library reads back is written again and compared.
fn same_written<T>(v: &T)
where
    T: SerBin + DeBin + SerJson + DeJson + SerRon + DeRon,
    T: Serialize + DeserializeOwned,
{
    let json = v.serialize_json();
    assert_eq!(json, serde_json::to_string(v).unwrap());
    assert_eq!(T::deserialize_json(&json).unwrap().serialize_json(), json);
    let theirs = serde_json::from_str::<T>(&json).unwrap();
    assert_eq!(theirs.serialize_json(), json);

    let bin = v.serialize_bin();
    assert_eq!(bin, bincode::serialize(v).unwrap());
    assert_eq!(T::deserialize_bin(&bin).unwrap().serialize_bin(), bin);
    let theirs = bincode::deserialize::<T>(&bin).unwrap();
    assert_eq!(theirs.serialize_bin(), bin);

    let ron_text = v.serialize_ron();
    let ron_pretty = ron::ser::to_string_pretty(v, PrettyConfig::default()).unwrap();
    assert_eq!(ron_text, ron_pretty);
    let theirs = ron::from_str::<T>(&ron_text).unwrap();
    assert_eq!(theirs.serialize_ron(), ron_text);
    for (how, text) in ron_texts(v) {
        match T::deserialize_ron(&text) {
            Ok(back) => assert_eq!(back.serialize_ron(), ron_text, "ron {how}\n{text}"),
            Err(e) => panic!("tarnwick cannot read ron {how}\n{text}\n{e}"),
        }
    }
}

// A heap read back from its own order keeps that order, so it is written
// as it was.
#[test]
fn locks_heaps_long_tuples() {
    same_written(&Mutex::new(vec![1u8, 2]));
    same_written(&RwLock::new(Some("x".to_string())));
    same_written(&BinaryHeap::from(vec![1u8, 5, 3, 9, 0]));
    same_written(&BinaryHeap::from(vec![
        (2u8, "b".to_string()),
        (1, "a".into()),
    ]));
    same_written(&(
        1u8, 2u16, 3u32, 4u64, 5i8, 6i16, 7i32, 8i64, 9u8, 10u8, 11u8, 12u8, 13u8,
    ));
    same_written(&(
        1u8,
        "two".to_string(),
        3.5f64,
        '4',
        Some(5u8),
        vec![6u8],
        (7u8,),
        true,
        9u8,
        10u8,
        11u8,
        12u8,
        13u8,
        14u8,
        15u8,
        Duration::new(16, 0),
    ));
}

#[derive(
    SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Serialize, Deserialize, Debug, PartialEq,
)]
struct Service {
    name: String,
    listen: SocketAddr,
    peers: Vec<IpAddr>,
    timeout: Duration,
    started: SystemTime,
    root: PathBuf,
    workers: NonZeroUsize,
    ports: RangeInclusive<u16>,
    last: Result<u32, String>,
    retries: Wrapping<u8>,
}

#[test]
fn derived_struct_of_std_types() {
    same(&Service {
        name: "web".into(),
        listen: "[::1]:8443".parse().unwrap(),
        peers: vec![
            IpAddr::V4(Ipv4Addr::new(10, 0, 0, 2)),
            IpAddr::V6(v6("fd00::2")),
        ],
        timeout: Duration::from_millis(2500),
        started: UNIX_EPOCH + Duration::new(1_600_000_000, 1),
        root: "/srv/web".into(),
        workers: NonZeroUsize::new(8).unwrap(),
        ports: 8000..=8099,
        last: Err("timed out".into()),
        retries: Wrapping(255),
    });
}
