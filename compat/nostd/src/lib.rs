//! Derived types in a `no_std` crate: what the derives generate must name
//! nothing of `std`, and the runtime must build on `core` and `alloc`.
#![no_std]
#![forbid(unsafe_code)]

extern crate alloc;

use alloc::borrow::Cow;
use alloc::boxed::Box;
use alloc::collections::{BTreeMap, BTreeSet, VecDeque};
use alloc::rc::Rc;
use alloc::string::String;
use alloc::sync::Arc;
use alloc::vec::Vec;
use core::num::{NonZeroU8, Saturating, Wrapping};
use core::time::Duration;

use tarnwick::{DeBin, DeJson, DeRon, SerBin, SerJson, SerRon};

/// A struct of the `alloc` and `core` types the runtime supports without `std`.
#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, PartialEq)]
pub struct Record {
    pub name: String,
    pub tags: BTreeSet<String>,
    pub scores: BTreeMap<String, Vec<i32>>,
    pub queue: VecDeque<u8>,
    pub boxed: Box<f64>,
    pub shared: Rc<str>,
    pub synced: Arc<Vec<u16>>,
    pub note: Cow<'static, str>,
    pub maybe: Option<NonZeroU8>,
    pub wrapped: Wrapping<u32>,
    pub clamped: Saturating<i16>,
    pub wait: Duration,
    pub ratio: f32,
    #[twk(default)]
    pub extra: Option<String>,
    pub shape: Shape,
}

/// An enum with every kind of variant.
#[derive(SerBin, DeBin, SerJson, DeJson, SerRon, DeRon, Debug, PartialEq)]
pub enum Shape {
    Empty,
    Circle(f64),
    Pair(i8, u64),
    Rect { w: u32, h: u32 },
    Nested(Box<Shape>),
}

/// Valued defaults, whose generated code builds a `String` and parses
/// nothing through `std`.
#[derive(SerJson, DeJson, SerRon, DeRon, Debug, PartialEq)]
pub struct Login {
    #[twk(default = "guest")]
    pub user: String,
    #[twk(default = "8080")]
    pub port: u16,
    #[twk(skip_serializing_if = "Vec::is_empty", default)]
    pub roles: Vec<String>,
}

#[cfg(test)]
mod tests {
    extern crate std;

    use super::*;
    use alloc::borrow::ToOwned;
    use alloc::string::ToString;
    use alloc::vec;

    fn record(shape: Shape) -> Record {
        Record {
            name: "ü \"q\"".to_owned(),
            tags: ["b", "a"].iter().map(|&t| t.to_owned()).collect(),
            scores: [("x".to_owned(), vec![1, -2])].into_iter().collect(),
            queue: [3, 4].into_iter().collect(),
            boxed: Box::new(0.1),
            shared: Rc::from("rc"),
            synced: Arc::new(vec![7]),
            note: Cow::Borrowed("cow"),
            maybe: NonZeroU8::new(9),
            wrapped: Wrapping(u32::MAX),
            clamped: Saturating(i16::MIN),
            wait: Duration::new(5, 6),
            ratio: 0.3,
            extra: None,
            shape,
        }
    }

    #[test]
    fn every_format_round_trips_without_std() {
        let shapes = [
            Shape::Empty,
            Shape::Circle(-1.5),
            Shape::Pair(-3, u64::MAX),
            Shape::Rect { w: 1, h: 2 },
            Shape::Nested(Box::new(Shape::Rect { w: 3, h: 4 })),
        ];
        for shape in shapes {
            let r = record(shape);
            assert_eq!(Record::deserialize_bin(&r.serialize_bin()).unwrap(), r);
            assert_eq!(Record::deserialize_json(&r.serialize_json()).unwrap(), r);
            assert_eq!(
                Record::deserialize_json(&r.serialize_json_pretty()).unwrap(),
                r
            );
            assert_eq!(Record::deserialize_ron(&r.serialize_ron()).unwrap(), r);
        }
    }

    #[test]
    fn missing_fields_take_their_defaults_without_std() {
        let want = Login {
            user: "guest".to_owned(),
            port: 8080,
            roles: Vec::new(),
        };
        assert_eq!(tarnwick::json::from_str::<Login>("{}").unwrap(), want);
        assert_eq!(tarnwick::ron::from_str::<Login>("()").unwrap(), want);
        assert_eq!(want.serialize_json(), r#"{"user":"guest","port":8080}"#);
    }

    #[test]
    fn errors_and_entry_points_work_without_std() {
        let text = tarnwick::json::to_string(&Shape::Rect { w: 1, h: 2 });
        assert_eq!(text, r#"{"Rect":{"w":1,"h":2}}"#);
        assert_eq!(
            tarnwick::json::from_str::<Shape>(&text).unwrap(),
            Shape::Rect { w: 1, h: 2 }
        );
        let e = tarnwick::json::from_str::<Shape>(r#"{"Oval":1}"#).unwrap_err();
        assert!(e.is_data(), "{e}");
        assert!(e.message().contains("unknown variant `Oval`"), "{e}");
        let e = tarnwick::ron::from_str::<Record>("(name: 1)").unwrap_err();
        assert!(e.to_string().contains("line 1"), "{e}");
        let e = tarnwick::bin::from_slice::<Shape>(&[9, 0]).unwrap_err();
        assert!(!e.is_io(), "{e}");
        // The nesting limit holds without thread-locals too, and is left
        // balanced for the next read.
        let deep = "[".repeat(10_000);
        assert!(tarnwick::json::from_str::<tarnwick::json::Value>(&deep).is_err());
        let mut bytes = [4u8, 0].repeat(10_000);
        bytes.extend([0, 0]);
        let e = tarnwick::bin::from_slice::<Shape>(&bytes).unwrap_err();
        assert!(e.to_string().contains("deep"), "{e}");
        let once = Shape::Nested(Box::new(Shape::Empty));
        assert_eq!(Shape::deserialize_bin(&once.serialize_bin()).unwrap(), once);
    }
}
