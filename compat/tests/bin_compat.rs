//! The binary format against bincode 1.x in its default configuration: for
//! types without enums both write the same bytes, and each reads what the
//! other wrote.

use std::collections::{BTreeMap, BTreeSet, HashMap, HashSet, VecDeque};
use std::fmt::Debug;
use std::marker::PhantomData;

use serde::de::DeserializeOwned;
use serde::{Deserialize, Serialize};
use tarnwick::{DeBin, SerBin};

fn same<T>(value: &T)
where
    T: SerBin + DeBin + Serialize + DeserializeOwned + PartialEq + Debug,
{
    let ours = value.serialize_bin();
    let theirs = bincode::serialize(value).unwrap();
    assert_eq!(ours, theirs, "bytes of {value:?}");
    assert_eq!(&T::deserialize_bin(&theirs).unwrap(), value);
    assert_eq!(&bincode::deserialize::<T>(&ours).unwrap(), value);
}

#[derive(SerBin, DeBin, Serialize, Deserialize, Debug, PartialEq, Clone)]
struct Sensor {
    id: u64,
    name: String,
    location: (f64, f64),
    readings: Vec<f32>,
    calibrated: bool,
    unit: char,
    offset: Option<i16>,
    firmware: [u8; 4],
    labels: BTreeMap<String, String>,
}

#[derive(SerBin, DeBin, Serialize, Deserialize, Debug, PartialEq)]
struct Station {
    sensors: Vec<Sensor>,
    spare: Option<Box<Sensor>>,
    neighbours: BTreeSet<u32>,
    history: VecDeque<(u8, i128)>,
}

#[derive(SerBin, DeBin, Serialize, Deserialize, Debug, PartialEq)]
struct Newtype(u32);

#[derive(SerBin, DeBin, Serialize, Deserialize, Debug, PartialEq)]
struct Triple(i8, String, Vec<Option<u16>>);

#[derive(SerBin, DeBin, Serialize, Deserialize, Debug, PartialEq)]
struct Marker;

#[derive(SerBin, DeBin, Serialize, Deserialize, Debug, PartialEq)]
struct Generic<T> {
    items: [T; 2],
    kind: PhantomData<T>,
}

fn sensor(id: u64) -> Sensor {
    Sensor {
        id,
        name: format!("sensor-{id} ✓"),
        location: (52.52, -13.405),
        readings: vec![1.5, f32::MIN_POSITIVE, -0.0, f32::INFINITY],
        calibrated: id.is_multiple_of(2),
        unit: if id.is_multiple_of(2) { '°' } else { 'K' },
        offset: if id.is_multiple_of(3) {
            None
        } else {
            Some(-(id as i16))
        },
        firmware: [1, 0, id as u8, 255],
        labels: BTreeMap::from([
            ("room".into(), "lab".into()),
            ("floor".into(), String::new()),
        ]),
    }
}

#[test]
fn scalars() {
    same(&0u8);
    same(&u16::MAX);
    same(&0xdead_beefu32);
    same(&u64::MAX);
    same(&(u128::MAX - 7));
    same(&i8::MIN);
    same(&-300i16);
    same(&i32::MIN);
    same(&-1i64);
    same(&i128::MIN);
    same(&usize::MAX);
    same(&isize::MIN);
    same(&1.25f32);
    same(&-1e300f64);
    same(&true);
    same(&false);
    for c in [
        '\0',
        'a',
        '\u{7f}',
        '\u{80}',
        'é',
        '\u{7ff}',
        '\u{800}',
        '€',
        '\u{ffff}',
        '😀',
        char::MAX,
    ] {
        same(&c);
    }
    same(&());
}

#[test]
fn strings_sequences_and_maps() {
    same(&String::new());
    same(&"tab\t, quote \", snowman ☃".to_string());
    same(&Some(3u8));
    same(&None::<String>);
    same(&Some(Some(false)));
    same(&vec![1u32, 2, 3]);
    same(&Vec::<u8>::new());
    same(&vec![vec!["a".to_string()], vec![]]);
    same(&VecDeque::from(vec![1i64, -1]));
    same(&[7u16; 5]);
    same(&[[1u8, 2], [3, 4]]);
    same(&(1u8, 'x', "y".to_string(), Some(2.5f64), [true, false]));
    same(&(
        1u8, 2u8, 3u8, 4u8, 5u8, 6u8, 7u8, 8u8, 9u8, 10u8, 11u8, 12u8,
    ));
    same(&BTreeMap::from([(1u32, vec![1u8]), (2, vec![])]));
    same(&BTreeSet::from(["b".to_string(), "a".to_string()]));
    // One entry, so the iteration order of the hash containers cannot differ.
    same(&HashMap::from([("k".to_string(), 9i32)]));
    same(&HashSet::from([5u64]));
    same(&Box::new(12u8));
    same(&vec![(); 3]);
    same(&PhantomData::<String>);
}

#[test]
fn derived_structs() {
    same(&sensor(1));
    same(&Station {
        sensors: (0..5).map(sensor).collect(),
        spare: Some(Box::new(sensor(9))),
        neighbours: BTreeSet::from([3, 1, 2]),
        history: VecDeque::from(vec![(1, -1), (2, i128::MAX)]),
    });
    same(&Station {
        sensors: vec![],
        spare: None,
        neighbours: BTreeSet::new(),
        history: VecDeque::new(),
    });
    same(&Newtype(77));
    same(&Triple(-1, "t".into(), vec![None, Some(4)]));
    same(&Marker);
    same(&Generic::<String> {
        items: ["p".into(), "q".into()],
        kind: PhantomData,
    });
}

#[test]
fn both_reject_the_same_malformed_input() {
    fn both_reject<T: DeBin + DeserializeOwned + Debug>(bytes: &[u8]) {
        let ours = T::deserialize_bin(bytes);
        let theirs = bincode::deserialize::<T>(bytes);
        assert!(
            ours.is_err() && theirs.is_err(),
            "{bytes:?}: {ours:?} / {theirs:?}"
        );
    }
    both_reject::<bool>(&[2]);
    both_reject::<Option<u8>>(&[2, 0]);
    both_reject::<String>(&[1, 0, 0, 0, 0, 0, 0, 0, 0xff]);
    both_reject::<char>(&[0xed, 0xa0, 0x80]);
    both_reject::<u64>(&[1, 2, 3]);
    both_reject::<Vec<u8>>(&[9, 0, 0, 0, 0, 0, 0, 0, 1]);
    both_reject::<Sensor>(&bincode::serialize(&sensor(1)).unwrap()[..20]);
}
