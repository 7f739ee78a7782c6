//! What every ported module shares: the comparison of one document through
//! both libraries, a JSON value type that both can hold, and a reader trait
//! that lets one `deserialize_with` function serve all three tarnwick formats.

use core::fmt::Debug;
use core::str::Chars;
use serde::de::DeserializeOwned;
use serde::{Deserialize, Serialize};
use tarnwick::{
    DeBin, DeBinErr, DeJson, DeJsonErr, DeJsonState, DeRon, DeRonErr, DeRonState, SerBin, SerJson,
    SerJsonState, SerRon, SerRonState,
};

/// The traits a ported type has on both sides, RON aside.
pub trait JsonBin:
    Serialize + DeserializeOwned + SerJson + DeJson + SerBin + DeBin + PartialEq + Debug
{
}
impl<T> JsonBin for T where
    T: Serialize + DeserializeOwned + SerJson + DeJson + SerBin + DeBin + PartialEq + Debug
{
}

/// All the traits a ported type has.
pub trait Both: JsonBin + SerRon + DeRon {}
impl<T: JsonBin + SerRon + DeRon> Both for T {}

/// Whether tarnwick's text equalled serde_json's as it is, or only once the
/// `"field":null` members serde_json writes (and tarnwick leaves out) are
/// taken away.
#[derive(Debug, PartialEq, Eq, Clone, Copy)]
pub enum Text {
    Same,
    SameWithoutNulls,
}

/// Reads `doc` with serde_json and with tarnwick into `T`, asserts the two
/// values equal, that tarnwick writes serde_json's compact and pretty text
/// (up to the null members), that each library reads the other's text back
/// to the value, and that RON and binary round-trip it.
pub fn check<T: Both>(doc: &str) -> (T, Text) {
    let (v, text) = check_json_bin::<T>(doc);
    let ron = v.serialize_ron();
    let back = T::deserialize_ron(&ron).unwrap_or_else(|e| panic!("RON: {e}\n{ron}"));
    assert_eq!(back, v, "RON round trip through\n{ron}");
    (v, text)
}

/// [`check`], and [`assert_lossless`] with no defaults.
pub fn check_lossless<T: Both>(doc: &str) -> (T, Text) {
    let (v, text) = check::<T>(doc);
    assert_lossless(doc, &v, &[]);
    (v, text)
}

/// [`check`] for a type that cannot derive the RON traits.
pub fn check_json_bin<T: JsonBin>(doc: &str) -> (T, Text) {
    let by_serde: T =
        serde_json::from_str(doc).unwrap_or_else(|e| panic!("serde_json read: {e}\n{doc}"));
    let by_twk: T =
        tarnwick::json::from_str(doc).unwrap_or_else(|e| panic!("tarnwick read: {e}\n{doc}"));
    assert_eq!(by_twk, by_serde, "the two readers disagree on\n{doc}");
    let v = by_serde;

    let compact = serde_json::to_string(&v).unwrap();
    let pretty = serde_json::to_string_pretty(&v).unwrap();
    let tree = Node::parse(&compact);
    // The relayout below must give serde_json's own bytes back, or its
    // comparisons would prove nothing.
    assert_eq!(tree.compact(), compact);
    assert_eq!(tree.pretty(), pretty);

    let ours = v.serialize_json();
    let ours_pretty = v.serialize_json_pretty();
    let text = if ours == compact {
        assert_eq!(ours_pretty, pretty, "pretty text of {v:?}");
        Text::Same
    } else {
        let stripped = tree.without_null_members();
        assert_eq!(ours, stripped.compact(), "compact text of {v:?}");
        assert_eq!(ours_pretty, stripped.pretty(), "pretty text of {v:?}");
        Text::SameWithoutNulls
    };
    let back: T = tarnwick::json::from_str(&compact)
        .unwrap_or_else(|e| panic!("tarnwick reading serde_json's text: {e}\n{compact}"));
    assert_eq!(back, v);
    let back: T = serde_json::from_str(&ours)
        .unwrap_or_else(|e| panic!("serde_json reading tarnwick's text: {e}\n{ours}"));
    assert_eq!(back, v);
    let back: T = tarnwick::json::from_str(&ours_pretty).unwrap();
    assert_eq!(back, v);

    let bin = v.serialize_bin();
    let back = T::deserialize_bin(&bin).unwrap_or_else(|e| panic!("binary: {e}"));
    assert_eq!(back, v, "binary round trip");
    (v, text)
}

/// Asserts that `v` holds every member of `doc`: serde_json's text of `v`
/// and `doc` are one JSON value once null members are dropped, so no
/// member was misspelt and silently skipped, and no default filled in but
/// for members named in `defaults`.
pub fn assert_lossless<T: Serialize>(doc: &str, v: &T, defaults: &[&str]) {
    let strip = |t: &str| Node::parse(t).without_null_members().compact();
    let norm = |t: &str| serde_json::from_str::<serde_json::Value>(&strip(t)).unwrap();
    let (ours, want) = (norm(&serde_json::to_string(v).unwrap()), norm(doc));
    if let Some(at) = first_difference(&ours, &want, String::new(), defaults) {
        panic!("members lost or added at {at}");
    }
}

fn sorted(items: &[serde_json::Value]) -> Vec<String> {
    let mut v: Vec<String> = items.iter().map(|i| i.to_string()).collect();
    v.sort();
    v
}

fn first_difference(
    a: &serde_json::Value,
    b: &serde_json::Value,
    at: String,
    defaults: &[&str],
) -> Option<String> {
    use serde_json::Value::{Array, Object};
    match (a, b) {
        (Object(x), Object(y)) => {
            let keys: std::collections::BTreeSet<_> = x.keys().chain(y.keys()).collect();
            keys.into_iter().find_map(|k| match (x.get(k), y.get(k)) {
                (Some(p), Some(q)) => first_difference(p, q, format!("{at}/{k}"), defaults),
                (Some(_), None) if defaults.contains(&k.as_str()) => None,
                (p, _) => Some(format!(
                    "{at}/{k} (only in {})",
                    if p.is_some() {
                        "the value"
                    } else {
                        "the document"
                    }
                )),
            })
        }
        // A set (`HashSet`) keeps no order.
        (Array(x), Array(y)) if x.len() == y.len() && sorted(x) == sorted(y) => None,
        (Array(x), Array(y)) if x.len() == y.len() => x
            .iter()
            .zip(y)
            .enumerate()
            .find_map(|(n, (p, q))| first_difference(p, q, format!("{at}/{n}"), defaults)),
        _ if a == b => None,
        _ => Some(format!("{at}: {a} against {b}")),
    }
}

/// Runs [`check`] (or the function named before a colon) over each document
/// of a table; `$want` says whether tarnwick's text is serde_json's as it is
/// (`Same`) or without the null members (`SameWithoutNulls`).
#[macro_export]
macro_rules! docs {
    ($($ty:ty, $want:ident => $doc:expr;)*) => {
        $crate::docs!(check: $($ty, $want => $doc;)*)
    };
    ($f:ident: $($ty:ty, $want:ident => $doc:expr;)*) => {{
        $(
            let (_, text) = $crate::port::support::$f::<$ty>($doc);
            assert_eq!(text, $crate::port::support::Text::$want, "{}: {}", stringify!($ty), $doc);
        )*
    }};
}

/// A JSON document as serde_json wrote it, scalars kept as their raw text,
/// so that it can be written again in either of serde_json's layouts.
#[derive(Debug, Clone)]
enum Node {
    Raw(String),
    Array(Vec<Node>),
    Object(Vec<(String, Node)>),
}

impl Node {
    fn parse(text: &str) -> Node {
        let b = text.as_bytes();
        let mut i = 0;
        let n = Self::value(b, &mut i);
        Self::skip_ws(b, &mut i);
        assert_eq!(i, b.len(), "trailing text in {text}");
        n
    }

    fn skip_ws(b: &[u8], i: &mut usize) {
        while *i < b.len() && b[*i].is_ascii_whitespace() {
            *i += 1;
        }
    }

    fn string(b: &[u8], i: &mut usize) -> String {
        let start = *i;
        *i += 1;
        while b[*i] != b'"' {
            *i += if b[*i] == b'\\' { 2 } else { 1 };
        }
        *i += 1;
        String::from_utf8(b[start..*i].to_vec()).unwrap()
    }

    fn value(b: &[u8], i: &mut usize) -> Node {
        Self::skip_ws(b, i);
        match b[*i] {
            b'"' => Node::Raw(Self::string(b, i)),
            open @ (b'[' | b'{') => {
                *i += 1;
                let close = if open == b'[' { b']' } else { b'}' };
                let (mut items, mut members) = (Vec::new(), Vec::new());
                loop {
                    Self::skip_ws(b, i);
                    if b[*i] == close {
                        *i += 1;
                        break;
                    }
                    if b[*i] == b',' {
                        *i += 1;
                        Self::skip_ws(b, i);
                    }
                    if open == b'[' {
                        items.push(Self::value(b, i));
                    } else {
                        let key = Self::string(b, i);
                        Self::skip_ws(b, i);
                        assert_eq!(b[*i], b':');
                        *i += 1;
                        members.push((key, Self::value(b, i)));
                    }
                }
                if open == b'[' {
                    Node::Array(items)
                } else {
                    Node::Object(members)
                }
            }
            _ => {
                let start = *i;
                while *i < b.len() && !b",]} \n".contains(&b[*i]) {
                    *i += 1;
                }
                Node::Raw(String::from_utf8(b[start..*i].to_vec()).unwrap())
            }
        }
    }

    fn without_null_members(&self) -> Node {
        match self {
            Node::Raw(_) => self.clone(),
            Node::Array(a) => Node::Array(a.iter().map(Node::without_null_members).collect()),
            Node::Object(m) => Node::Object(
                m.iter()
                    .filter(|(_, v)| !matches!(v, Node::Raw(r) if r == "null"))
                    .map(|(k, v)| (k.clone(), v.without_null_members()))
                    .collect(),
            ),
        }
    }

    fn compact(&self) -> String {
        let mut out = String::new();
        self.write(&mut out, None, 0);
        out
    }

    fn pretty(&self) -> String {
        let mut out = String::new();
        self.write(&mut out, Some("  "), 0);
        out
    }

    fn write(&self, out: &mut String, indent: Option<&str>, depth: usize) {
        let newline = |out: &mut String, depth: usize| {
            if let Some(ind) = indent {
                out.push('\n');
                out.push_str(&ind.repeat(depth));
            }
        };
        match self {
            Node::Raw(r) => out.push_str(r),
            Node::Array(a) if a.is_empty() => out.push_str("[]"),
            Node::Object(m) if m.is_empty() => out.push_str("{}"),
            Node::Array(a) => {
                out.push('[');
                for (n, v) in a.iter().enumerate() {
                    if n > 0 {
                        out.push(',');
                    }
                    newline(out, depth + 1);
                    v.write(out, indent, depth + 1);
                }
                newline(out, depth);
                out.push(']');
            }
            Node::Object(m) => {
                out.push('{');
                for (n, (k, v)) in m.iter().enumerate() {
                    if n > 0 {
                        out.push(',');
                    }
                    newline(out, depth + 1);
                    out.push_str(k);
                    out.push_str(if indent.is_some() { ": " } else { ":" });
                    v.write(out, indent, depth + 1);
                }
                newline(out, depth);
                out.push('}');
            }
        }
    }
}

/// Any JSON value, in place of `serde_json::Value` (a field can hold only a
/// type that both libraries implement): tarnwick's `Value` inside, handed
/// to serde through serde_json's `Value`, and to binary as its JSON text.
#[derive(Debug, Clone, PartialEq, Default)]
pub struct Any(pub tarnwick::json::Value);

impl Any {
    pub fn is_null(&self) -> bool {
        self.0.is_null()
    }
}

impl Serialize for Any {
    fn serialize<S: serde::Serializer>(&self, s: S) -> Result<S::Ok, S::Error> {
        let v: serde_json::Value =
            serde_json::from_str(&self.0.to_string()).map_err(serde::ser::Error::custom)?;
        v.serialize(s)
    }
}

impl<'de> Deserialize<'de> for Any {
    fn deserialize<D: serde::Deserializer<'de>>(d: D) -> Result<Self, D::Error> {
        let v = serde_json::Value::deserialize(d)?;
        let v = v.to_string().parse().map_err(serde::de::Error::custom)?;
        Ok(Any(v))
    }
}

impl SerJson for Any {
    fn ser_json(&self, d: usize, s: &mut SerJsonState) {
        self.0.ser_json(d, s)
    }
}

impl DeJson for Any {
    fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<Self, DeJsonErr> {
        tarnwick::json::Value::de_json(s, i).map(Any)
    }
}

impl SerRon for Any {
    fn ser_ron(&self, d: usize, s: &mut SerRonState) {
        self.0.ser_ron(d, s)
    }
}

impl DeRon for Any {
    fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<Self, DeRonErr> {
        tarnwick::json::Value::de_ron(s, i).map(Any)
    }
}

impl SerBin for Any {
    fn ser_bin(&self, s: &mut Vec<u8>) {
        self.0.to_string().ser_bin(s)
    }
}

impl DeBin for Any {
    fn de_bin(o: &mut usize, d: &[u8]) -> Result<Self, DeBinErr> {
        let text = String::de_bin(o, d)?;
        let v = text
            .parse()
            .map_err(|e| DeBinErr::custom(format!("{e}"), *o, d.len()))?;
        Ok(Any(v))
    }
}

/// The reader state of any of tarnwick's three formats, so that one
/// generic `deserialize_with` function reads a field in all of them: the
/// binary reader calls it with `(&mut usize, &[u8])`, the text readers
/// with `(&mut DeJsonState | &mut DeRonState, &mut Chars)`.
pub trait Reader<I> {
    type Err;
    fn read<T: DeBin + DeJson + DeRon>(&mut self, input: I) -> Result<T, Self::Err>;
    /// A `T` that the text formats may give as `null` (`None`); binary
    /// holds the `T` as the writer wrote it.
    fn read_nullable<T: DeBin + DeJson + DeRon>(
        &mut self,
        input: I,
    ) -> Result<Option<T>, Self::Err> {
        self.read::<Option<T>>(input)
    }
    /// A `T` that `valid` accepts; its message is the error otherwise.
    fn read_valid<T: DeBin + DeJson + DeRon>(
        &mut self,
        input: I,
        valid: impl FnOnce(&T) -> Result<(), String>,
    ) -> Result<T, Self::Err>;
}

impl<'a> Reader<&'a [u8]> for usize {
    type Err = DeBinErr;
    fn read<T: DeBin + DeJson + DeRon>(&mut self, input: &'a [u8]) -> Result<T, DeBinErr> {
        T::de_bin(self, input)
    }
    fn read_nullable<T: DeBin + DeJson + DeRon>(
        &mut self,
        input: &'a [u8],
    ) -> Result<Option<T>, DeBinErr> {
        T::de_bin(self, input).map(Some)
    }
    fn read_valid<T: DeBin + DeJson + DeRon>(
        &mut self,
        input: &'a [u8],
        valid: impl FnOnce(&T) -> Result<(), String>,
    ) -> Result<T, DeBinErr> {
        let v = T::de_bin(self, input)?;
        valid(&v).map_err(|e| DeBinErr::custom(e, *self, input.len()))?;
        Ok(v)
    }
}

impl<'a, 'b> Reader<&'a mut Chars<'b>> for DeJsonState {
    type Err = DeJsonErr;
    fn read<T: DeBin + DeJson + DeRon>(
        &mut self,
        input: &'a mut Chars<'b>,
    ) -> Result<T, DeJsonErr> {
        T::de_json(self, input)
    }
    fn read_valid<T: DeBin + DeJson + DeRon>(
        &mut self,
        input: &'a mut Chars<'b>,
        valid: impl FnOnce(&T) -> Result<(), String>,
    ) -> Result<T, DeJsonErr> {
        let v = T::de_json(self, input)?;
        valid(&v).map_err(|e| self.err_msg(&e))?;
        Ok(v)
    }
}

impl<'a, 'b> Reader<&'a mut Chars<'b>> for DeRonState {
    type Err = DeRonErr;
    fn read<T: DeBin + DeJson + DeRon>(&mut self, input: &'a mut Chars<'b>) -> Result<T, DeRonErr> {
        T::de_ron(self, input)
    }
    fn read_valid<T: DeBin + DeJson + DeRon>(
        &mut self,
        input: &'a mut Chars<'b>,
        valid: impl FnOnce(&T) -> Result<(), String>,
    ) -> Result<T, DeRonErr> {
        let v = T::de_ron(self, input)?;
        // DeRonState has no constructor for a message of one's own (as
        // DeJsonState::err_msg is), so it travels as an I/O error, without
        // a position.
        valid(&v)
            .map_err(|e| DeRonErr::io(std::io::Error::new(std::io::ErrorKind::InvalidData, e)))?;
        Ok(v)
    }
}
