//! The format modules' entry points: writers to strings, bytes and
//! `io::Write`, readers from strings, bytes and `io::Read`, the JSON stream
//! reader, and the read settings (nesting and length limits).

use std::collections::BTreeMap;
use std::io::{self, Read, Write};

use tarnwick::{bin, json, ron, Category, DeBin, DeJson, DeRon, SerBin, SerJson, SerRon};

#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, PartialEq, Clone)]
struct Item {
    id: u32,
    name: String,
    note: Option<String>,
    tags: Vec<u8>,
}

fn item() -> Item {
    Item {
        id: 7,
        name: "é x".into(),
        note: Some("n".into()),
        tags: vec![1, 2],
    }
}

/// A writer that takes `room` bytes and then fails with `kind`.
struct Full {
    room: usize,
    kind: io::ErrorKind,
}

impl Write for Full {
    fn write(&mut self, buf: &[u8]) -> io::Result<usize> {
        if self.room == 0 {
            return Err(io::Error::new(self.kind, "no room"));
        }
        let n = buf.len().min(self.room);
        self.room -= n;
        Ok(n)
    }
    fn flush(&mut self) -> io::Result<()> {
        Ok(())
    }
}

/// A reader that gives `data` and then fails with `kind`.
struct Broken<'a> {
    data: &'a [u8],
    kind: io::ErrorKind,
}

impl Read for Broken<'_> {
    fn read(&mut self, buf: &mut [u8]) -> io::Result<usize> {
        if self.data.is_empty() {
            return Err(io::Error::new(self.kind, "cable cut"));
        }
        let n = buf.len().min(self.data.len()).min(3);
        buf[..n].copy_from_slice(&self.data[..n]);
        self.data = &self.data[n..];
        Ok(n)
    }
}

/// A reader that gives `data` a few bytes at a time.
struct Trickle<'a>(&'a [u8]);

impl Read for Trickle<'_> {
    fn read(&mut self, buf: &mut [u8]) -> io::Result<usize> {
        let n = buf.len().min(self.0.len()).min(2);
        buf[..n].copy_from_slice(&self.0[..n]);
        self.0 = &self.0[n..];
        Ok(n)
    }
}

#[test]
fn json_writers_agree_with_the_trait_methods() {
    let v = item();
    let compact = v.serialize_json();
    let pretty = v.serialize_json_pretty();
    assert_eq!(compact, r#"{"id":7,"name":"é x","note":"n","tags":[1,2]}"#);
    assert_eq!(json::to_string(&v), compact);
    assert_eq!(json::to_string_pretty(&v), pretty);
    assert_eq!(json::to_vec(&v), compact.as_bytes());
    assert_eq!(json::to_vec_pretty(&v), pretty.as_bytes());
    let mut out = Vec::new();
    json::to_writer(&mut out, &v).unwrap();
    assert_eq!(out, compact.as_bytes());
    out.clear();
    json::to_writer_pretty(&mut out, &v).unwrap();
    assert_eq!(out, pretty.as_bytes());
    // Unsized values too.
    assert_eq!(json::to_string("str"), "\"str\"");
    assert_eq!(json::to_string(&[1u8, 2][..]), "[1,2]");
}

#[test]
fn writers_report_io_errors_with_their_kind() {
    let v = item();
    for kind in [io::ErrorKind::WriteZero, io::ErrorKind::BrokenPipe] {
        let e = json::to_writer(Full { room: 5, kind }, &v).unwrap_err();
        assert_eq!(
            (e.classify(), e.io_error_kind(), e.to_string()),
            (Category::Io, Some(kind), "no room".to_string())
        );
        assert_eq!((e.line(), e.column()), (0, 0));
        assert_eq!(io::Error::from(e).kind(), kind);

        let e = json::to_writer_pretty(Full { room: 0, kind }, &v).unwrap_err();
        assert_eq!(e.io_error_kind(), Some(kind));

        let e = ron::to_writer(Full { room: 5, kind }, &v).unwrap_err();
        assert_eq!(
            (e.classify(), e.io_error_kind()),
            (Category::Io, Some(kind))
        );
        assert_eq!(e.to_string(), "no room");
        assert_eq!(io::Error::from(e).kind(), kind);
        let e = ron::to_writer_with_header(Full { room: 30, kind }, &v).unwrap_err();
        assert_eq!(e.io_error_kind(), Some(kind));

        let e = bin::to_writer(Full { room: 5, kind }, &v).unwrap_err();
        assert_eq!(
            (e.classify(), e.io_error_kind()),
            (Category::Io, Some(kind))
        );
        assert_eq!(e.to_string(), "no room");
        assert_eq!(io::Error::from(e).kind(), kind);
    }
    // A writer with room for all of it takes all of it.
    let room = json::to_string(&v).len();
    let kind = io::ErrorKind::Other;
    assert!(json::to_writer(Full { room, kind }, &v).is_ok());
    assert!(json::to_writer(
        Full {
            room: room - 1,
            kind
        },
        &v
    )
    .is_err());
}

#[test]
fn json_readers_agree_and_read_all_of_a_reader() {
    let text = json::to_string(&item());
    assert_eq!(json::from_str::<Item>(&text).unwrap(), item());
    assert_eq!(Item::deserialize_json(&text).unwrap(), item());
    assert_eq!(json::from_slice::<Item>(text.as_bytes()).unwrap(), item());
    let from_reader: Item = json::from_reader(Trickle(text.as_bytes())).unwrap();
    assert_eq!(from_reader, item());
    let opts = json::ReadOptions::default();
    assert_eq!(opts, json::ReadOptions::new());
    assert_eq!(opts.from_str::<Item>(&text).unwrap(), item());
    assert_eq!(
        opts.from_reader::<_, Item>(text.as_bytes()).unwrap(),
        item()
    );

    // A reader's failure is an I/O error, even after some of the input.
    let kind = io::ErrorKind::ConnectionReset;
    let e = json::from_reader::<_, Item>(Broken {
        data: text.as_bytes(),
        kind,
    })
    .unwrap_err();
    assert_eq!(
        (e.classify(), e.io_error_kind()),
        (Category::Io, Some(kind))
    );
    assert_eq!(e.to_string(), "cable cut");
    // What the reader gives is checked like any other text.
    let e = json::from_reader::<_, Item>(&text.as_bytes()[..10]).unwrap_err();
    assert_eq!(
        (e.message(), e.classify()),
        ("EOF while parsing a string", Category::Eof)
    );
}

#[test]
fn from_slice_reports_invalid_utf8_where_it_stands() {
    // (input, message, line, column): the column counts the characters
    // before the bad byte; a fault in the text before it comes first, but
    // running out of text at the bad byte does not.
    let cases: &[(&[u8], &str, usize, usize)] = &[
        (b"[\"\xff\"]", "invalid unicode code point", 1, 3),
        (
            b"[\"\xc3\xa9\", \"\xe9\"]",
            "invalid unicode code point",
            1,
            8,
        ),
        (
            b"[\"a\",\n \"\xc3\xa9\xc3\"]",
            "invalid unicode code point",
            2,
            4,
        ),
        (b"\xff", "invalid unicode code point", 1, 1),
        (b"[\"a\" \"b\", \"\xff\"]", "expected `,` or `]`", 1, 6),
        (b"[\"ab", "EOF while parsing a string", 1, 5),
        (b"[\"ab\xed\xa0\x80\"]", "invalid unicode code point", 1, 5),
    ];
    for &(input, msg, line, col) in cases {
        let e = json::from_slice::<Vec<String>>(input).unwrap_err();
        assert_eq!(
            (e.message(), e.line(), e.column()),
            (msg, line, col),
            "{input:?}"
        );
        let e = json::from_reader::<_, Vec<String>>(input).unwrap_err();
        assert_eq!(
            (e.message(), e.line(), e.column()),
            (msg, line, col),
            "{input:?}"
        );
    }
    let e = json::from_slice::<Vec<String>>(b"[\"\xff\"]").unwrap_err();
    assert_eq!(e.classify(), Category::Syntax);

    let cases: Vec<(ron::Error, &str, usize, usize)> = vec![
        (
            ron::from_slice::<String>(b"\"\xff\"").unwrap_err(),
            "invalid UTF-8",
            1,
            2,
        ),
        (
            ron::from_slice::<Vec<String>>(b"[\"\xc3\xa9\",\n \"a\xe9\"]").unwrap_err(),
            "invalid UTF-8",
            2,
            4,
        ),
        (
            ron::from_slice::<Vec<u8>>(b"[1 2, \"\xff\"]").unwrap_err(),
            "expected `,` or `]`, found `2`",
            1,
            4,
        ),
        (
            ron::from_slice::<Vec<String>>(b"[\"a").unwrap_err(),
            "unterminated string",
            1,
            2,
        ),
    ];
    for (e, msg, line, col) in cases {
        assert_eq!((e.message(), e.line(), e.column()), (msg, line, col));
    }
    let e = ron::from_slice::<String>(b"\xff").unwrap_err();
    assert_eq!(
        (e.classify(), e.line(), e.column()),
        (Category::Syntax, 1, 1)
    );
}

/// Each value the stream gives (its debug text or the error's), and the
/// byte offset after each.
fn stream<T: DeJson + std::fmt::Debug>(text: &str) -> Vec<(String, usize)> {
    let mut values = json::StreamDeserializer::<T>::new(text);
    let mut out = Vec::new();
    while let Some(v) = values.next() {
        let shown = match v {
            Ok(v) => format!("{v:?}"),
            Err(e) => format!("error: {e}"),
        };
        out.push((shown, values.byte_offset()));
    }
    // Once ended, it stays ended.
    assert!(values.next().is_none());
    out.push(("end".into(), values.byte_offset()));
    out
}

fn rows(rows: &[(&str, usize)]) -> Vec<(String, usize)> {
    rows.iter().map(|&(s, n)| (s.to_string(), n)).collect()
}

#[test]
fn the_stream_reads_values_one_after_another() {
    assert_eq!(
        stream::<u32>("1 2\n3\t\r\n 40 "),
        rows(&[("1", 1), ("2", 3), ("3", 5), ("40", 11), ("end", 12)])
    );
    assert_eq!(stream::<u32>(""), rows(&[("end", 0)]));
    assert_eq!(stream::<u32>(" \n "), rows(&[("end", 3)]));
    assert_eq!(
        stream::<Vec<u8>>("[1][2,3]\n[]"),
        rows(&[("[1]", 3), ("[2, 3]", 8), ("[]", 11), ("end", 11)])
    );
    assert_eq!(
        stream::<BTreeMap<String, u8>>("{\"a\":1}{}"),
        rows(&[("{\"a\": 1}", 7), ("{}", 9), ("end", 9)])
    );
    assert_eq!(
        stream::<String>("\"a\"\"b\" \"c\""),
        rows(&[("\"a\"", 3), ("\"b\"", 6), ("\"c\"", 10), ("end", 10)])
    );
    // A number, `true`, `false` or `null` must not run into what follows.
    assert_eq!(
        stream::<Option<u8>>("1\"x\""),
        rows(&[
            ("Some(1)", 1),
            (
                "error: invalid type: string \"x\", expected u8 at line 1 column 2",
                1
            ),
            ("end", 1),
        ])
    );
    assert_eq!(
        stream::<bool>("true false1"),
        rows(&[
            ("true", 4),
            ("error: trailing characters at line 1 column 11", 4),
            ("end", 4),
        ])
    );
    assert_eq!(
        stream::<u8>("12x"),
        rows(&[
            ("error: trailing characters at line 1 column 3", 0),
            ("end", 0)
        ])
    );
    assert_eq!(
        stream::<Vec<u8>>("[1]x"),
        rows(&[
            ("[1]", 3),
            ("error: expected value at line 1 column 4", 3),
            ("end", 3)
        ])
    );
    // The first error ends the stream; what follows is not read.
    assert_eq!(
        stream::<u8>("1 300 2"),
        rows(&[
            ("1", 1),
            (
                "error: invalid value: integer `300`, expected u8 at line 1 column 3",
                1
            ),
            ("end", 1),
        ])
    );
    // A value is not failed by the broken text after it.
    assert_eq!(
        stream::<String>("\"ok\" \"\\q\""),
        rows(&[
            ("\"ok\"", 4),
            ("error: invalid escape at line 1 column 8", 4),
            ("end", 4),
        ])
    );
    // An unfinished last value: where the stream stopped tells where a
    // reader with more input would go on.
    assert_eq!(
        stream::<Vec<u8>>("[1]\n[2,"),
        rows(&[
            ("[1]", 3),
            ("error: EOF while parsing a value at line 2 column 4", 3),
            ("end", 3),
        ])
    );
    // Lines and columns run on across values, in characters.
    assert_eq!(
        stream::<String>("\"é\"\n\"ü\" 7"),
        rows(&[
            ("\"é\"", 4),
            ("\"ü\"", 9),
            (
                "error: invalid type: integer `7`, expected a string at line 2 column 5",
                9
            ),
            ("end", 9),
        ])
    );
}

#[test]
fn the_stream_takes_the_read_settings() {
    let opts = json::ReadOptions::new().max_depth(2);
    let mut values = opts.stream::<Tree>("[[]] [[[]]]");
    assert!(values.next().unwrap().is_ok());
    let e = values.next().unwrap().unwrap_err();
    assert_eq!(e.to_string(), "recursion limit exceeded at line 1 column 8");
    assert!(values.next().is_none());
}

/// Nests without bound, read through its vector: `[[[]]]`.
#[derive(Debug)]
#[allow(dead_code)]
struct Tree(Vec<Tree>);

impl DeJson for Tree {
    fn de_json(
        s: &mut tarnwick::DeJsonState,
        i: &mut core::str::Chars,
    ) -> Result<Self, tarnwick::DeJsonErr> {
        Vec::<Tree>::de_json(s, i).map(Tree)
    }
}

impl DeRon for Tree {
    fn de_ron(
        s: &mut tarnwick::DeRonState,
        i: &mut core::str::Chars,
    ) -> Result<Self, tarnwick::DeRonErr> {
        Vec::<Tree>::de_ron(s, i).map(Tree)
    }
}

/// A struct whose unknown members are skipped, the way nested input can
/// reach the skipping reader.
#[derive(DeJson, Debug)]
struct Skips {
    x: u8,
}

fn nest(n: usize) -> String {
    format!("{}{}", "[".repeat(n), "]".repeat(n))
}

#[test]
fn json_nesting_limit_is_exact_and_configurable() {
    let e = json::from_str::<Tree>(&nest(129)).unwrap_err();
    assert_eq!(
        e.to_string(),
        "recursion limit exceeded at line 1 column 129"
    );
    assert!(json::from_str::<Tree>(&nest(128)).is_ok());
    let e = json::ReadOptions::new()
        .max_depth(0)
        .from_str::<Tree>("[]")
        .unwrap_err();
    assert_eq!((e.message(), e.column()), ("recursion limit exceeded", 1));
    for max in [1, 2, 5, 128, 300] {
        let opts = json::ReadOptions::new().max_depth(max);
        assert_eq!(opts.get_max_depth(), max);
        assert!(opts.from_str::<Tree>(&nest(max)).is_ok(), "{max}");
        let e = opts.from_str::<Tree>(&nest(max + 1)).unwrap_err();
        assert_eq!(
            (e.message(), e.column()),
            ("recursion limit exceeded", max + 1)
        );
        assert_eq!(e.classify(), Category::Syntax);
        // Skipped values count the object around them: one level.
        let skipped = |n: usize| format!("{{\"j\":{},\"x\":1}}", nest(n));
        if max > 1 {
            assert!(opts.from_str::<Skips>(&skipped(max - 1)).is_ok(), "{max}");
        }
        let e = opts.from_str::<Skips>(&skipped(max)).unwrap_err();
        assert_eq!(
            (e.message(), e.column()),
            ("recursion limit exceeded", max + 5)
        );
    }
    // Past 128 levels the skipping reader keeps its kinds of level apart
    // as it does below.
    let opts = json::ReadOptions::new().max_depth(400);
    let mixed = format!(
        "{{\"j\":{}1{},\"x\":1}}",
        "[{\"a\":".repeat(150),
        "}]".repeat(150)
    );
    assert_eq!(opts.from_str::<Skips>(&mixed).unwrap().x, 1);
    let wrong = mixed.replacen("}]", "]]", 1);
    let e = opts.from_str::<Skips>(&wrong).unwrap_err();
    assert_eq!(e.message(), "expected `,` or `}`");
    assert_eq!(e.column(), wrong.find("]]").unwrap() + 1);

    let mut s = tarnwick::DeJsonState::new();
    assert_eq!(s.max_depth(), 128);
    s.set_max_depth(3);
    let mut i = "[[[[]]]]".chars();
    s.next_tok(&mut i).unwrap();
    let e = Tree::de_json(&mut s, &mut i).unwrap_err();
    assert_eq!(e.to_string(), "recursion limit exceeded at line 1 column 4");
}

#[test]
fn ron_entry_points_agree_with_the_trait_methods() {
    let v = item();
    let text = v.serialize_ron();
    assert_eq!(ron::to_string(&v), text);
    assert_eq!(
        ron::to_string_with_header(&v),
        format!("{}{text}", ron::IMPLICIT_SOME_HEADER)
    );
    let mut out = Vec::new();
    ron::to_writer(&mut out, &v).unwrap();
    assert_eq!(out, text.as_bytes());
    out.clear();
    ron::to_writer_with_header(&mut out, &v).unwrap();
    assert_eq!(out, ron::to_string_with_header(&v).as_bytes());
    for form in [text.clone(), ron::to_string_with_header(&v)] {
        assert_eq!(ron::from_str::<Item>(&form).unwrap(), v);
        assert_eq!(Item::deserialize_ron(&form).unwrap(), v);
        assert_eq!(ron::from_slice::<Item>(form.as_bytes()).unwrap(), v);
        assert_eq!(
            ron::from_reader::<_, Item>(Trickle(form.as_bytes())).unwrap(),
            v
        );
    }
    let kind = io::ErrorKind::TimedOut;
    let e = ron::from_reader::<_, Item>(Broken {
        data: text.as_bytes(),
        kind,
    })
    .unwrap_err();
    assert_eq!(
        (e.classify(), e.io_error_kind()),
        (Category::Io, Some(kind))
    );
    assert_eq!((e.line(), e.column()), (0, 0));
    assert_eq!(e.to_string(), "cable cut");
}

#[test]
fn ron_nesting_limit_is_exact_and_configurable() {
    let e = ron::from_str::<Tree>(&nest(129)).unwrap_err();
    assert_eq!(
        e.to_string(),
        "nesting deeper than 128 at line 1 column 129"
    );
    assert!(ron::from_str::<Tree>(&nest(128)).is_ok());
    for max in [1, 7, 128, 300] {
        let opts = ron::ReadOptions::new().max_depth(max);
        assert_eq!(opts.get_max_depth(), max);
        assert!(opts.from_str::<Tree>(&nest(max)).is_ok(), "{max}");
        let e = opts.from_str::<Tree>(&nest(max + 1)).unwrap_err();
        assert_eq!(
            (e.message(), e.column()),
            (format!("nesting deeper than {max}").as_str(), max + 1)
        );
        assert_eq!(opts.state().max_depth(), max);
    }
}

#[test]
fn bin_entry_points_agree_with_the_trait_methods() {
    let v = item();
    let bytes = v.serialize_bin();
    assert_eq!(bin::to_vec(&v), bytes);
    let mut out = Vec::new();
    bin::to_writer(&mut out, &v).unwrap();
    assert_eq!(out, bytes);
    assert_eq!(bin::from_slice::<Item>(&bytes).unwrap(), v);
    assert_eq!(bin::from_reader::<_, Item>(Trickle(&bytes)).unwrap(), v);
    let opts = bin::ReadOptions::default();
    assert_eq!(opts, bin::ReadOptions::new());
    assert_eq!(opts.from_slice::<Item>(&bytes).unwrap(), v);
    assert_eq!(opts.from_reader::<_, Item>(&bytes[..]).unwrap(), v);
    let e = bin::from_slice::<Item>(&bytes[..bytes.len() - 1]).unwrap_err();
    assert_eq!(e.classify(), Category::Eof);
    let kind = io::ErrorKind::UnexpectedEof;
    let e = bin::from_reader::<_, Item>(Broken { data: &bytes, kind }).unwrap_err();
    assert_eq!(
        (e.classify(), e.io_error_kind()),
        (Category::Io, Some(kind))
    );
}

#[test]
fn bin_limits_are_exact_and_last_for_one_read() {
    // `Tree` nests through its vector: n levels are n length prefixes.
    #[derive(SerBin, DeBin, Debug, PartialEq)]
    struct Node(Vec<Node>);
    fn deep(n: usize) -> Node {
        (0..n).fold(Node(vec![]), |inner, _| Node(vec![inner]))
    }
    for max in [1, 2, 10, 600] {
        let opts = bin::ReadOptions::new().max_depth(max);
        assert_eq!(opts.get_max_depth(), max);
        let fits = bin::to_vec(&deep(max - 1));
        assert_eq!(opts.from_slice::<Node>(&fits).unwrap(), deep(max - 1));
        let over = bin::to_vec(&deep(max));
        let e = opts.from_slice::<Node>(&over).unwrap_err();
        assert_eq!(
            e.to_string(),
            format!(
                "input nested more than {max} levels deep at offset {}",
                8 * max
            )
        );
        assert_eq!(e.classify(), Category::Syntax);
    }
    // The default stays 256, and a read without settings has it again
    // after a read with them.
    let over = bin::to_vec(&deep(256));
    assert!(bin::ReadOptions::new()
        .max_depth(600)
        .from_slice::<Node>(&over)
        .is_ok());
    assert!(bin::from_slice::<Node>(&over).is_err());
    assert!(bin::from_slice::<Node>(&bin::to_vec(&deep(255))).is_ok());

    // Lengths: bytes of a string, elements of a sequence or a map.
    let opts = bin::ReadOptions::new().max_len(3);
    assert_eq!(opts.get_max_len(), 3);
    assert!(opts.from_slice::<String>(&bin::to_vec("abc")).is_ok());
    assert!(opts
        .from_slice::<Vec<u32>>(&bin::to_vec(&vec![1u32; 3]))
        .is_ok());
    let map: BTreeMap<u8, u8> = (0..9u8).map(|k| (k, k)).collect();
    let cases: Vec<(bin::Error, &str)> = vec![
        (
            opts.from_slice::<String>(&bin::to_vec("abcd")).unwrap_err(),
            "length 4 at offset 0 is more than the limit of 3",
        ),
        (
            opts.from_slice::<(u8, Vec<u16>)>(&bin::to_vec(&(1u8, vec![0u16; 4])))
                .unwrap_err(),
            "length 4 at offset 1 is more than the limit of 3",
        ),
        (
            opts.from_slice::<BTreeMap<u8, u8>>(&bin::to_vec(&map))
                .unwrap_err(),
            "length 9 at offset 0 is more than the limit of 3",
        ),
    ];
    for (e, want) in cases {
        assert_eq!(e.to_string(), want);
    }
    let e = opts.from_slice::<String>(&bin::to_vec("abcd")).unwrap_err();
    assert_eq!((e.classify(), e.offset()), (Category::Data, 0));
    // Without settings, lengths are bounded by the input alone again.
    assert!(bin::from_slice::<String>(&bin::to_vec("abcd")).is_ok());
    // A read that panics puts the settings back too.
    let panicked = std::panic::catch_unwind(|| {
        let _ = bin::ReadOptions::new().max_len(0).from_slice::<Boom>(&[1]);
    });
    assert!(panicked.is_err());
    assert!(bin::from_slice::<String>(&bin::to_vec("abcd")).is_ok());
}

/// Panics when read, to see the settings of the read put back.
#[derive(Debug)]
struct Boom;

impl DeBin for Boom {
    fn de_bin(_: &mut usize, _: &[u8]) -> Result<Self, tarnwick::DeBinErr> {
        panic!("boom")
    }
}

#[test]
fn the_module_names_reach_the_same_items() {
    // The traits, states and errors are the crate root's.
    fn same<T>(_: fn() -> T, _: fn() -> T) {}
    same::<json::DeJsonState>(json::DeJsonState::new, tarnwick::DeJsonState::new);
    same::<ron::DeRonState>(ron::DeRonState::new, tarnwick::DeRonState::new);
    same::<json::SerJsonState>(json::SerJsonState::new, tarnwick::SerJsonState::new);
    same::<ron::SerRonState>(ron::SerRonState::new, tarnwick::SerRonState::new);
    let e: json::Error = json::from_str::<u8>("x").unwrap_err();
    let _: tarnwick::DeJsonErr = e;
    let e: ron::Error = ron::from_str::<u8>("x").unwrap_err();
    let _: tarnwick::DeRonErr = e;
    let e: bin::Error = bin::from_slice::<u8>(&[]).unwrap_err();
    let _: tarnwick::DeBinErr = e;
    let _: json::Result<u8> = json::from_str("1");
    let _: ron::Result<u8> = ron::from_str("1");
    let _: bin::Result<u8> = bin::from_slice(&[1]);
    assert_eq!(json::Category::Eof, Category::Eof);
    assert_eq!(bin::Category::Io, ron::Category::Io);
    assert_eq!(<u8 as bin::DeBin>::deserialize_bin(&[5]).unwrap(), 5);
    assert_eq!(bin::SerBin::serialize_bin(&5u8), [5]);
    assert_eq!(json::SerJson::serialize_json(&5u8), "5");
    assert_eq!(ron::SerRon::serialize_ron(&5u8), "5");
}
