use std::borrow::Cow;
use std::collections::{BTreeMap, BTreeSet, HashMap, HashSet, LinkedList, VecDeque};
use std::fmt::Debug;
use std::marker::PhantomData;
use std::rc::Rc;
use std::sync::Arc;

use super::de::MAX_DEPTH;
use super::{DeBin, DeBinErr, SerBin};

fn round_trip<T: SerBin + DeBin + PartialEq + Debug>(value: T) -> Vec<u8> {
    let bytes = value.serialize_bin();
    assert_eq!(
        T::deserialize_bin(&bytes).as_ref(),
        Ok(&value),
        "bytes {bytes:?}"
    );
    bytes
}

fn err<T: DeBin>(bytes: &[u8]) -> DeBinErr {
    match T::deserialize_bin(bytes) {
        Ok(_) => panic!("input {bytes:?} should be rejected"),
        Err(e) => e,
    }
}

/// The u64 little-endian length prefix followed by `rest`.
fn len(n: u64, rest: &[u8]) -> Vec<u8> {
    let mut v = n.to_le_bytes().to_vec();
    v.extend_from_slice(rest);
    v
}

#[test]
fn exact_bytes_of_scalars() {
    assert_eq!(round_trip(0xabu8), [0xab]);
    assert_eq!(round_trip(-2i8), [0xfe]);
    assert_eq!(round_trip(0x1234u16), [0x34, 0x12]);
    assert_eq!(round_trip(-1i16), [0xff, 0xff]);
    assert_eq!(round_trip(0x0102_0304u32), [4, 3, 2, 1]);
    assert_eq!(round_trip(i32::MIN), [0, 0, 0, 0x80]);
    assert_eq!(
        round_trip(u64::MAX - 1),
        [0xfe, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff]
    );
    assert_eq!(round_trip(1i64), [1, 0, 0, 0, 0, 0, 0, 0]);
    assert_eq!(
        round_trip(1u128 << 120),
        [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1]
    );
    assert_eq!(round_trip(-1i128), [0xff; 16]);
    assert_eq!(round_trip(7usize), [7, 0, 0, 0, 0, 0, 0, 0]);
    assert_eq!(round_trip(-1isize), [0xff; 8]);
    assert_eq!(round_trip(1.5f32), [0, 0, 0xc0, 0x3f]);
    assert_eq!(round_trip(-0.0f64), [0, 0, 0, 0, 0, 0, 0, 0x80]);
    assert_eq!(round_trip(true), [1]);
    assert_eq!(round_trip(false), [0]);
    assert_eq!(round_trip('a'), [b'a']);
    assert_eq!(round_trip('é'), [0xc3, 0xa9]);
    assert_eq!(round_trip('€'), [0xe2, 0x82, 0xac]);
    assert_eq!(round_trip('𝄞'), [0xf0, 0x9d, 0x84, 0x9e]);
    assert_eq!(round_trip(()), [0u8; 0]);
    // NaN keeps its bits.
    let nan = f64::from_bits(0x7ff8_0000_0000_0001);
    let back = f64::deserialize_bin(&nan.serialize_bin()).unwrap();
    assert_eq!(back.to_bits(), nan.to_bits());
}

#[test]
fn exact_bytes_of_containers() {
    assert_eq!(round_trip(String::from("hé")), len(3, &[b'h', 0xc3, 0xa9]));
    assert_eq!("hé".serialize_bin(), len(3, &[b'h', 0xc3, 0xa9]));
    assert_eq!(round_trip(String::new()), len(0, &[]));
    assert_eq!(round_trip(None::<u16>), [0]);
    assert_eq!(round_trip(Some(5u16)), [1, 5, 0]);
    assert_eq!(round_trip(vec![1u16, 2]), len(2, &[1, 0, 2, 0]));
    assert_eq!(round_trip(vec![9u8, 8, 7]), len(3, &[9, 8, 7]));
    assert_eq!(round_trip(Vec::<u32>::new()), len(0, &[]));
    // Runs of number arrays are written and read in one go.
    assert_eq!(
        round_trip(vec![[1u16, 2], [3, 0x405]]),
        len(2, &[1, 0, 2, 0, 3, 0, 5, 4])
    );
    assert_eq!(
        round_trip(vec![[-1.5f32]]),
        len(1, &(-1.5f32).to_le_bytes())
    );
    assert_eq!(round_trip(vec![[0u64; 0]; 2]), len(2, &[]));
    assert_eq!(
        round_trip(VecDeque::from(vec![true, false])),
        len(2, &[1, 0])
    );
    assert_eq!(round_trip(LinkedList::from_iter([3i8])), len(1, &[3]));
    assert_eq!(round_trip([1u8, 2, 3]), [1, 2, 3]);
    assert_eq!(round_trip([[1u16; 2]; 2]), [1, 0, 1, 0, 1, 0, 1, 0]);
    assert_eq!(round_trip([0u64; 0]), [0u8; 0]);
    assert_eq!(
        round_trip((1u8, 2u16, "x".to_string())),
        [1, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, b'x']
    );
    assert_eq!(
        round_trip(BTreeMap::from([(1u8, 'a'), (2, 'b')])),
        len(2, &[1, b'a', 2, b'b'])
    );
    assert_eq!(round_trip(BTreeSet::from([2u8, 1])), len(2, &[1, 2]));
    assert_eq!(round_trip(HashMap::from([(1u8, 2u8)])), len(1, &[1, 2]));
    assert_eq!(round_trip(HashSet::from([4u8])), len(1, &[4]));
    assert_eq!(round_trip(Box::new(3u8)), [3]);
    assert_eq!(round_trip(Rc::new(3u8)), [3]);
    assert_eq!(round_trip(Arc::new(3u8)), [3]);
    assert_eq!(round_trip(PhantomData::<String>), [0u8; 0]);
    assert_eq!(round_trip(Cow::<str>::Borrowed("ab")), len(2, b"ab"));
    assert_eq!(round_trip(Box::<str>::from("ab")), len(2, b"ab"));
    assert_eq!(round_trip(Rc::<str>::from("ab")), len(2, b"ab"));
    assert_eq!(round_trip(Arc::<[u16]>::from(vec![1u16])), len(1, &[1, 0]));
    assert_eq!(round_trip(Box::<[u8]>::from(vec![5u8])), len(1, &[5]));
    assert_eq!([1u8, 2][..].serialize_bin(), len(2, &[1, 2]));
    assert_eq!((&&7u8).serialize_bin(), [7]);
}

#[test]
fn round_trips_of_nested_and_wide_types() {
    round_trip((
        1u8, 2u16, 3u32, 4u64, 5u128, 6i8, 7i16, 8i32, 9i64, 10i128, 11.0f32, 12.0f64,
    ));
    round_trip(vec![
        Some(vec!["a".to_string(), String::new()]),
        None,
        Some(vec![]),
    ]);
    round_trip(BTreeMap::from([(
        "k".to_string(),
        vec![(1u8, None), (2, Some('z'))],
    )]));
    round_trip(HashMap::<String, HashSet<u64>>::from([
        ("x".into(), HashSet::from([1, 2, 3])),
        ("y".into(), HashSet::new()),
    ]));
    round_trip(vec![(); 3]);
    round_trip(vec![[(); 2]; 5]);
    round_trip(Some(Box::new(Some(Rc::new([Arc::new(1u8), Arc::new(2)])))));
    round_trip(vec![PhantomData::<u8>; 7]);
}

#[test]
fn hash_containers_take_any_default_hasher() {
    use std::collections::hash_map::RandomState;
    use std::hash::BuildHasherDefault;
    #[derive(Default)]
    struct Fnv(u64);
    impl std::hash::Hasher for Fnv {
        fn finish(&self) -> u64 {
            self.0
        }
        fn write(&mut self, bytes: &[u8]) {
            for b in bytes {
                self.0 = (self.0 ^ u64::from(*b)).wrapping_mul(0x100_0000_01b3);
            }
        }
    }
    type FnvMap = HashMap<u32, String, BuildHasherDefault<Fnv>>;
    let mut m = FnvMap::default();
    m.insert(1, "one".into());
    round_trip(m);
    round_trip(HashSet::<i8, RandomState>::from_iter([1, -1]));
}

#[test]
fn truncated_input_says_where_and_how_much() {
    let e = err::<u32>(&[1, 2, 3]);
    assert_eq!((e.offset(), e.needed(), e.input_len()), (0, 4, 3));
    assert_eq!(
        e.to_string(),
        "unexpected end of input at offset 0: needed 4 bytes, 3 available"
    );
    let e = err::<(u8, u64)>(&[1, 2]);
    assert_eq!(
        e.to_string(),
        "unexpected end of input at offset 1: needed 8 bytes, 1 available"
    );
    let e = err::<Option<u8>>(&[1]);
    assert_eq!(
        e.to_string(),
        "unexpected end of input at offset 1: needed 1 bytes, 0 available"
    );
    let e = err::<char>(&[0xe2, 0x82]);
    assert_eq!(
        e.to_string(),
        "unexpected end of input at offset 0: needed 3 bytes, 2 available"
    );
    assert_eq!(
        err::<u8>(&[]).to_string(),
        "unexpected end of input at offset 0: needed 1 bytes, 0 available"
    );
}

#[test]
fn invalid_bytes_are_named() {
    let cases: &[(DeBinErr, &str)] = &[
        (
            err::<bool>(&[2]),
            "invalid bool byte 2 at offset 0 (expected 0 or 1)",
        ),
        (
            err::<(u8, Option<u8>)>(&[0, 7, 1]),
            "invalid Option tag 7 at offset 1 (expected 0 or 1)",
        ),
        (err::<char>(&[0xff]), "invalid char encoding at offset 0"),
        (err::<char>(&[0x80]), "invalid char encoding at offset 0"),
        // A surrogate (U+D800) is not a scalar value.
        (
            err::<char>(&[0xed, 0xa0, 0x80]),
            "invalid char encoding at offset 0",
        ),
        (
            err::<char>(&[0xc3, 0x28]),
            "invalid char encoding at offset 0",
        ),
        (
            err::<String>(&len(3, &[b'a', 0xff, b'b'])),
            "invalid UTF-8 in string at offset 9",
        ),
        (
            err::<u8>(&[1, 2, 3]),
            "2 trailing bytes after the value, at offset 1",
        ),
    ];
    for (e, message) in cases {
        assert_eq!(e.to_string(), *message);
    }
}

#[test]
fn length_prefixes_beyond_the_input_fail_before_allocating() {
    let huge = len(u64::MAX, &[]);
    let cases: Vec<DeBinErr> = vec![
        err::<String>(&huge),
        err::<Vec<u8>>(&huge),
        err::<Vec<u64>>(&len(1 << 40, &[0; 16])),
        err::<Vec<String>>(&huge),
        err::<VecDeque<u8>>(&huge),
        err::<LinkedList<u8>>(&huge),
        err::<HashMap<u8, u8>>(&huge),
        err::<BTreeMap<u8, u8>>(&huge),
        err::<HashSet<u8>>(&huge),
        err::<BTreeSet<u8>>(&huge),
        err::<Box<str>>(&huge),
        // Zero-sized elements take no input, so they are capped instead.
        err::<Vec<()>>(&huge),
        err::<Vec<PhantomData<u8>>>(&len(1 << 20, &[])),
    ];
    for e in cases {
        assert_eq!(e.offset(), 0, "{e}");
        assert!(e.to_string().starts_with("length "), "{e}");
        assert!(e.to_string().contains("more than the remaining"), "{e}");
    }
    assert_eq!(
        err::<String>(&len(5, b"abc")).to_string(),
        "length 5 at offset 0 is more than the remaining 3 bytes of input can hold"
    );
    // Runs of numbers are checked as a whole.
    assert_eq!(
        err::<(u8, Vec<u32>)>(&[9, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1]).to_string(),
        "length 2 at offset 1 is more than the remaining 5 bytes of input can hold"
    );
    // Within the cap, zero-sized elements still read back.
    round_trip(vec![(); 4096]);
}

#[test]
fn usize_too_wide_for_the_platform_fails() {
    if usize::BITS < 64 {
        let e = err::<usize>(&[0xff; 8]);
        assert!(e.to_string().contains("does not fit in usize"), "{e}");
        let e = err::<isize>(&[0x80, 0, 0, 0, 0, 0, 0, 0x80]);
        assert!(e.to_string().contains("does not fit in isize"), "{e}");
    } else {
        assert_eq!(usize::deserialize_bin(&[0xff; 8]), Ok(usize::MAX));
    }
}

#[test]
fn deep_nesting_is_an_error_not_a_stack_overflow() {
    // Each level of Vec<Vec<...>> costs eight bytes: a run of 1s nests forever.
    struct Tree(Vec<Tree>);
    impl DeBin for Tree {
        fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
            Vec::de_bin(o, d).map(Tree)
        }
    }
    let mut bytes = Vec::new();
    for _ in 0..100_000 {
        bytes.extend_from_slice(&1u64.to_le_bytes());
    }
    let e = err::<Tree>(&bytes);
    assert_eq!(e.offset(), MAX_DEPTH as usize * 8, "{e}");
    assert!(
        e.to_string()
            .starts_with("input nested more than 256 levels deep"),
        "{e}"
    );

    // The depth is released again, also after an error.
    let mut ok = Vec::new();
    for _ in 0..100 {
        ok.extend_from_slice(&1u64.to_le_bytes());
    }
    ok.extend_from_slice(&0u64.to_le_bytes());
    let mut tree = Tree::deserialize_bin(&ok).unwrap();
    let mut depth = 0;
    while let Some(child) = tree.0.pop() {
        tree = child;
        depth += 1;
    }
    assert_eq!(depth, 100);

    // Boxes count as well.
    struct List(Option<Box<List>>);
    impl DeBin for List {
        fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
            Option::de_bin(o, d).map(List)
        }
    }
    let e = err::<List>(&[1; 100_000]);
    assert!(e.to_string().starts_with("input nested more than"), "{e}");
    let list = List::deserialize_bin(&[1, 1, 0]).unwrap();
    assert!(list
        .0
        .is_some_and(|next| next.0.is_some_and(|last| last.0.is_none())));
}

#[test]
fn errors_are_std_errors() {
    let e: Box<dyn std::error::Error> = Box::new(err::<u16>(&[]));
    assert_eq!(
        e.to_string(),
        "unexpected end of input at offset 0: needed 2 bytes, 0 available"
    );
    let e = DeBinErr::unknown_tag("Shape", 9, 12, 20);
    assert_eq!((e.offset(), e.needed(), e.input_len()), (12, 0, 20));
    assert_eq!(
        e.to_string(),
        "unknown variant tag 9 of enum `Shape` at offset 10"
    );
}

#[test]
fn arrays_read_as_their_elements_would_one_by_one() {
    fn same<A: SerBin + DeBin + PartialEq + core::fmt::Debug, T: DeBin + core::fmt::Debug>(a: A) {
        let bytes = a.serialize_bin();
        assert_eq!(A::deserialize_bin(&bytes).unwrap(), a);
        // Short input fails as the same elements read one by one fail.
        for cut in 0..bytes.len() {
            let ours = A::deserialize_bin(&bytes[..cut]).unwrap_err();
            let theirs = T::deserialize_bin(&bytes[..cut]).unwrap_err();
            assert_eq!(ours.to_string(), theirs.to_string(), "cut at {cut}");
        }
    }
    same::<_, (f32, f32, f32)>([1.5f32, -2.0, 3.25]);
    same::<_, (u8, u8, u8, u8)>([1u8, 2, 3, 4]);
    same::<_, (String, String)>(["ab".to_string(), "c".to_string()]);
    same::<_, ((u16, bool), (u16, bool))>([(7u16, true), (9, false)]);
    same::<_, ()>([0u64; 0]);
    // So do vectors of them, which read runs of numbers in one go.
    same::<_, Vec<(f32, f32, f32)>>(vec![[1.5f32, -2.0, 3.25], [0.0, 9.5, -1.0]]);
    same::<_, Vec<(u8, u8)>>(vec![[1u8, 2], [3, 4], [5, 6]]);
    same::<_, Vec<(i64,)>>(vec![[-1i64], [i64::MAX]]);
    same::<_, Vec<(String, String)>>(vec![["ab".to_string(), "c".to_string()]]);
    same::<_, Vec<()>>(vec![[0u32; 0]; 3]);
}

#[test]
fn vectors_of_strings_read_as_a_list_of_them_would() {
    use super::ReadOptions;
    let long = "x".repeat(130);
    let cases: Vec<Vec<&str>> = vec![
        vec![],
        vec![""],
        vec!["ab", "", "hé", "日本"],
        vec!["a", &long, "b"],
        vec![&long[..127], &long[..128]],
    ];
    for strings in cases {
        let v: Vec<String> = strings.iter().map(|s| s.to_string()).collect();
        let bytes = round_trip(v.clone());
        let list: LinkedList<String> = v.iter().cloned().collect();
        assert_eq!(list.serialize_bin(), bytes);
        // Short or broken input fails as the strings read one by one fail.
        let mut broken = Vec::new();
        for cut in 0..bytes.len() {
            broken.push(bytes[..cut].to_vec());
            let mut bad = bytes.clone();
            bad[cut] = 0xff;
            broken.push(bad);
        }
        for input in &broken {
            let ours = Vec::<String>::deserialize_bin(input).map_err(|e| e.to_string());
            let theirs = LinkedList::<String>::deserialize_bin(input).map_err(|e| e.to_string());
            assert_eq!(ours, theirs.map(|l| l.into_iter().collect()), "{input:?}");
        }
        // So does a limit on the length of each string.
        for max in [0, 1, 2, 127] {
            let opts = ReadOptions::new().max_len(max.max(strings.len() as u64));
            let ours = opts
                .from_slice::<Vec<String>>(&bytes)
                .map_err(|e| e.to_string());
            let theirs = opts
                .from_slice::<LinkedList<String>>(&bytes)
                .map_err(|e| e.to_string());
            assert_eq!(ours, theirs.map(|l| l.into_iter().collect()), "max {max}");
        }
    }
}
