//! Fields written and read by the user's own functions: `with = "module"`
//! (one function per derive in the module) and `serialize_with` /
//! `deserialize_with` (one function for one side).
use core::str::Chars;
use tarnwick::{
    DeBin, DeBinErr, DeJson, DeJsonErr, DeJsonState, DeRon, DeRonErr, DeRonState, SerBin, SerJson,
    SerJsonState, SerRon, SerRonState,
};

/// A `u32` written as its text in hex, in every format.
mod hex {
    use super::*;

    pub fn ser_json(v: &u32, d: usize, s: &mut SerJsonState) {
        format!("{v:x}").ser_json(d, s);
    }
    pub fn de_json(s: &mut DeJsonState, i: &mut Chars) -> Result<u32, DeJsonErr> {
        let err = s.err_msg("expected hex digits");
        let text = String::de_json(s, i)?;
        u32::from_str_radix(&text, 16).map_err(|_| err)
    }
    pub fn ser_ron(v: &u32, d: usize, s: &mut SerRonState) {
        format!("{v:x}").ser_ron(d, s);
    }
    pub fn de_ron(s: &mut DeRonState, i: &mut Chars) -> Result<u32, DeRonErr> {
        let text = String::de_ron(s, i)?;
        Ok(u32::from_str_radix(&text, 16).unwrap_or(0))
    }
    pub fn ser_bin(v: &u32, s: &mut Vec<u8>) {
        format!("{v:x}").ser_bin(s);
    }
    pub fn de_bin(o: &mut usize, d: &[u8]) -> Result<u32, DeBinErr> {
        let text = String::de_bin(o, d)?;
        u32::from_str_radix(&text, 16)
            .map_err(|_| DeBinErr::custom("expected hex digits", *o, d.len()))
    }
}

fn doubled(v: &u8, d: usize, s: &mut SerJsonState) {
    (u16::from(*v) * 2).ser_json(d, s);
}

fn halved(s: &mut DeJsonState, i: &mut Chars) -> Result<u8, DeJsonErr> {
    Ok((u16::de_json(s, i)? / 2) as u8)
}

/// A type without any of the traits, written through functions only.
#[derive(Debug, PartialEq)]
struct Opaque(u8);

fn opaque_out(v: &Opaque, d: usize, s: &mut SerJsonState) {
    v.0.ser_json(d, s);
}

fn opaque_in(s: &mut DeJsonState, i: &mut Chars) -> Result<Opaque, DeJsonErr> {
    Ok(Opaque(u8::de_json(s, i)?))
}

#[derive(SerJson, DeJson, SerRon, DeRon, SerBin, DeBin, Debug, PartialEq)]
struct Colour {
    #[twk(with = "hex")]
    rgb: u32,
    name: String,
}

#[derive(SerJson, DeJson, Debug, PartialEq)]
struct Scaled {
    #[twk(serialize_with = "doubled", deserialize_with = "halved")]
    level: u8,
    #[twk(serialize_with = "opaque_out", deserialize_with = "opaque_in")]
    inner: Opaque,
}

#[test]
fn with_module_in_every_format() {
    let c = Colour {
        rgb: 0xff8800,
        name: "amber".into(),
    };
    assert_eq!(c.serialize_json(), r#"{"rgb":"ff8800","name":"amber"}"#);
    assert_eq!(Colour::deserialize_json(&c.serialize_json()).unwrap(), c);
    assert!(
        c.serialize_ron().contains("rgb: \"ff8800\""),
        "{}",
        c.serialize_ron()
    );
    assert_eq!(Colour::deserialize_ron(&c.serialize_ron()).unwrap(), c);
    assert_eq!(Colour::deserialize_bin(&c.serialize_bin()).unwrap(), c);
    let e = Colour::deserialize_json(r#"{"rgb":"zz","name":"x"}"#).unwrap_err();
    assert_eq!(e.to_string(), "expected hex digits at line 1 column 8");
    let e = Colour::deserialize_json(r#"{"name":"x"}"#).unwrap_err();
    assert!(e.to_string().starts_with("missing field `rgb`"), "{e}");
}

#[test]
fn one_function_each_way() {
    let s = Scaled {
        level: 21,
        inner: Opaque(3),
    };
    assert_eq!(s.serialize_json(), r#"{"level":42,"inner":3}"#);
    assert_eq!(
        Scaled::deserialize_json(r#"{"level":42,"inner":3}"#).unwrap(),
        s
    );
}
