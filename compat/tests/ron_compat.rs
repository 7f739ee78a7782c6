//! tarnwick and the `ron` crate read each other's RON for the same values.

use ron::extensions::Extensions;
use ron::ser::PrettyConfig;
use serde::de::DeserializeOwned;
use serde::Serialize;
use std::collections::{BTreeMap, BTreeSet, HashMap, LinkedList, VecDeque};
use std::fmt::Debug;
use std::marker::PhantomData;
use tarnwick::{DeRon, SerRon};

mod ron_shapes;
use ron_shapes::{inner, record, Kind, Tuple, Unit, Wrap};

/// `ron` reading as tarnwick writes: options may be bare values.
fn implicit_some() -> ron::Options {
    ron::Options::default().with_default_extension(Extensions::IMPLICIT_SOME)
}

/// Every way `ron` writes a value that tarnwick should read.
fn ron_texts<T: Serialize>(v: &T) -> Vec<(&'static str, String)> {
    let pretty = PrettyConfig::default;
    let all = [
        ("compact", ron::to_string(v)),
        ("compact implicit_some", implicit_some().to_string(v)),
        ("pretty", ron::ser::to_string_pretty(v, pretty())),
        (
            "pretty implicit_some",
            implicit_some().to_string_pretty(v, pretty()),
        ),
        (
            "pretty struct_names",
            ron::ser::to_string_pretty(v, pretty().struct_names(true)),
        ),
        (
            "pretty with header",
            ron::ser::to_string_pretty(v, pretty().extensions(Extensions::IMPLICIT_SOME)),
        ),
        (
            "pretty enumerated",
            ron::ser::to_string_pretty(v, pretty().enumerate_arrays(true)),
        ),
        (
            "pretty tabs, separate tuples, compact arrays",
            ron::ser::to_string_pretty(
                v,
                pretty()
                    .indentor("\t".into())
                    .new_line("\r\n".into())
                    .separate_tuple_members(true)
                    .compact_arrays(true),
            ),
        ),
    ];
    all.into_iter()
        .map(|(how, text)| (how, text.unwrap_or_else(|e| panic!("ron {how}: {e}"))))
        .collect()
}

/// Both directions for one value; `implicit` says whether `ron` must read
/// tarnwick's text with `implicit_some` (Option fields of structs).
fn both_ways<T>(v: &T, implicit: bool)
where
    T: SerRon + DeRon + Serialize + DeserializeOwned + PartialEq + Debug,
{
    let ours = v.serialize_ron();
    let read = if implicit {
        implicit_some().from_str::<T>(&ours)
    } else {
        ron::from_str::<T>(&ours)
    };
    match read {
        Ok(back) => assert_eq!(&back, v, "ron read tarnwick's\n{ours}"),
        Err(e) => panic!("ron cannot read tarnwick's\n{ours}\n{e}"),
    }
    for (how, text) in ron_texts(v) {
        match T::deserialize_ron(&text) {
            Ok(back) => assert_eq!(&back, v, "tarnwick read ron {how}\n{text}"),
            Err(e) => panic!("tarnwick cannot read ron {how}\n{text}\n{e}"),
        }
    }
}

#[test]
fn std_values() {
    both_ways(&0u8, false);
    both_ways(&(u8::MAX, u16::MAX, u32::MAX, u64::MAX, usize::MAX), false);
    both_ways(&(i8::MIN, i16::MIN, i32::MIN, i64::MIN, isize::MIN), false);
    both_ways(
        &vec![
            0.0,
            -0.0,
            0.1,
            1.0 / 3.0,
            1e300,
            1e-300,
            5e-324,
            f64::MAX,
            1e16,
            123456.789,
        ],
        false,
    );
    both_ways(&vec![0.1f32, 1e-45, f32::MAX, 3.4e38, 16777216.0], false);
    both_ways(&vec![f64::INFINITY, f64::NEG_INFINITY], false);
    both_ways(&(true, false), false);
    both_ways(
        &vec![
            'a', '\'', '"', '\\', '\n', '\r', '\t', '\0', '\u{1b}', '\u{7f}', 'é', '😀', '\u{301}',
        ],
        false,
    );
    for s in [
        "",
        "plain",
        "quote \" and backslash \\",
        "a\nb\r\tc",
        "\u{0}\u{1}\u{1f}\u{7f}",
        "é😀\u{301}\u{200b}",
        "'single'",
        "/* not a comment */ // nor this",
    ] {
        both_ways(&s.to_string(), false);
    }
    both_ways(&vec![Some(1u8), None], false);
    both_ways(&Some(Some(String::from("x"))), false);
    both_ways(&Vec::<u8>::new(), false);
    both_ways(&vec![vec![1u16, 2], vec![], vec![3]], false);
    both_ways(&VecDeque::from([1i8, -1]), false);
    both_ways(&LinkedList::from([String::from("l")]), false);
    both_ways(&BTreeSet::from(['x', 'y']), false);
    both_ways(
        &BTreeMap::from([("a".to_string(), 1i32), ("b c".to_string(), -2)]),
        false,
    );
    both_ways(
        &BTreeMap::from([(1u8, vec![(2u8, 'c')]), (3, vec![])]),
        false,
    );
    both_ways(&HashMap::from([((1u8, 2u8), Some(true))]), false);
    both_ways(&BTreeMap::<u8, u8>::new(), false);
    both_ways(&(1u8,), false);
    both_ways(
        &(
            1u8,
            "two".to_string(),
            3.5f64,
            ['4', '5'],
            (),
            Some((6i64, None::<u8>)),
        ),
        false,
    );
    both_ways(&[[1u8, 2], [3, 4]], false);
    both_ways(&[Some(1u32); 3], false);
    both_ways(&(), false);
    both_ways(&PhantomData::<u8>, false);
    both_ways(&Box::new(vec![Box::new(5u8)]), false);
}

#[test]
fn derived_values() {
    for n in 0..6 {
        both_ways(&record(n), true);
    }
    both_ways(&vec![record(1), record(2)], true);
    both_ways(&inner(3), true);
    both_ways(&Kind::Empty {}, false);
    both_ways(
        &Kind::Named {
            x: 1,
            y: Some(2),
            z: vec![Kind::Two(3, "z".into())],
        },
        false,
    );
    both_ways(&Unit, false);
    both_ways(&Wrap(7), false);
    both_ways(&Tuple(String::new(), Some(Kind::One(1)), vec![]), false);
    both_ways(
        &BTreeMap::from([(1u8, Kind::Plain), (2, Kind::One(3))]),
        false,
    );
}

/// Names that are no identifiers are raw identifiers, as `ron` writes and
/// reads them.
#[test]
fn names_that_are_no_identifiers_are_raw() {
    #[derive(serde::Serialize, serde::Deserialize, SerRon, DeRon, Debug, PartialEq)]
    struct Target {
        #[serde(rename = "required-features")]
        #[twk(rename = "required-features")]
        required_features: Vec<String>,
        #[serde(rename = "os.version")]
        #[twk(rename = "os.version")]
        os_version: u8,
    }
    let v = Target {
        required_features: vec!["a".into()],
        os_version: 3,
    };
    let ours = v.serialize_ron();
    assert!(
        ours.contains("r#required-features") && ours.contains("r#os.version"),
        "{ours}"
    );
    assert_eq!(ron::from_str::<Target>(&ours).unwrap(), v);
    let theirs = ron::to_string(&v).unwrap();
    assert_eq!(Target::deserialize_ron(&theirs).unwrap(), v, "{theirs}");
}
