//! The number of a JSON value, which keeps integers and floats apart.

use core::fmt;
use core::hash::{Hash, Hasher};

use crate::json::SerJson;

/// A JSON number: a non-negative integer that fits `u64`, a negative one
/// that fits `i64`, or a finite `f64`.
///
/// Which of the three a number read from text is follows how it is
/// written, as in serde_json: digits alone give an integer while it fits
/// 64 bits; a fraction, an exponent, `-0` or more digits than 64 bits hold
/// give a float. Integers and floats never compare equal, so `1` and `1.0`
/// stay apart, and each writes back as it was read.
///
/// ```
/// use tarnwick::json::{Number, Value};
///
/// let n = |text: &str| text.parse::<Value>().unwrap().as_number().copied().unwrap();
/// assert_eq!(n("18446744073709551615").as_u64(), Some(u64::MAX));
/// assert_eq!(n("-9223372036854775808").as_i64(), Some(i64::MIN));
/// assert!(n("1.0").is_f64());
/// assert_ne!(n("1"), n("1.0"));
/// assert_eq!(n("1e2").to_string(), "100.0");
/// ```
#[derive(Clone, Copy)]
pub struct Number {
    n: N,
}

/// What a [`Number`] holds. `Neg` is always below zero and `Float` always
/// finite, so each value has one form and equality is plain.
#[derive(Clone, Copy)]
pub(super) enum N {
    Pos(u64),
    Neg(i64),
    Float(f64),
}

impl Number {
    /// What the number holds.
    pub(super) fn get(self) -> N {
        self.n
    }

    /// A number holding `v`; `None` when `v` is NaN or infinite, which JSON
    /// cannot write.
    ///
    /// ```
    /// use tarnwick::json::Number;
    /// assert_eq!(Number::from_f64(0.5).and_then(|n| n.as_f64()), Some(0.5));
    /// assert!(Number::from_f64(f64::NAN).is_none());
    /// assert!(Number::from_f64(f64::INFINITY).is_none());
    /// ```
    pub fn from_f64(v: f64) -> Option<Number> {
        v.is_finite().then_some(Number { n: N::Float(v) })
    }

    /// Whether this is an integer that fits `u64`.
    ///
    /// ```
    /// use tarnwick::json::Number;
    /// assert!(Number::from(u64::MAX).is_u64());
    /// assert!(!Number::from(-1).is_u64());
    /// assert!(!Number::from_f64(1.0).unwrap().is_u64());
    /// ```
    pub fn is_u64(&self) -> bool {
        matches!(self.n, N::Pos(_))
    }

    /// Whether this is an integer that fits `i64`.
    ///
    /// ```
    /// use tarnwick::json::Number;
    /// assert!(Number::from(i64::MIN).is_i64());
    /// assert!(Number::from(i64::MAX as u64).is_i64());
    /// assert!(!Number::from(i64::MAX as u64 + 1).is_i64());
    /// ```
    pub fn is_i64(&self) -> bool {
        match self.n {
            N::Pos(v) => i64::try_from(v).is_ok(),
            N::Neg(_) => true,
            N::Float(_) => false,
        }
    }

    /// Whether this is a float.
    ///
    /// ```
    /// use tarnwick::json::Number;
    /// assert!(Number::from_f64(2.0).unwrap().is_f64());
    /// assert!(!Number::from(2).is_f64());
    /// ```
    pub fn is_f64(&self) -> bool {
        matches!(self.n, N::Float(_))
    }

    /// The integer, if this is one that fits `u64`.
    ///
    /// ```
    /// use tarnwick::json::Number;
    /// assert_eq!(Number::from(7).as_u64(), Some(7));
    /// assert_eq!(Number::from(-7).as_u64(), None);
    /// ```
    pub fn as_u64(&self) -> Option<u64> {
        match self.n {
            N::Pos(v) => Some(v),
            _ => None,
        }
    }

    /// The integer, if this is one that fits `i64`.
    ///
    /// ```
    /// use tarnwick::json::Number;
    /// assert_eq!(Number::from(-7).as_i64(), Some(-7));
    /// assert_eq!(Number::from(u64::MAX).as_i64(), None);
    /// ```
    pub fn as_i64(&self) -> Option<i64> {
        match self.n {
            N::Pos(v) => i64::try_from(v).ok(),
            N::Neg(v) => Some(v),
            N::Float(_) => None,
        }
    }

    /// The number as an `f64`: always `Some`, integers rounded to nearest.
    /// (An `Option`, as in serde_json, so that code written for it ports.)
    ///
    /// ```
    /// use tarnwick::json::Number;
    /// assert_eq!(Number::from(u64::MAX).as_f64(), Some(18446744073709551615.0));
    /// assert_eq!(Number::from_f64(-0.5).unwrap().as_f64(), Some(-0.5));
    /// ```
    pub fn as_f64(&self) -> Option<f64> {
        Some(match self.n {
            N::Pos(v) => v as f64,
            N::Neg(v) => v as f64,
            N::Float(v) => v,
        })
    }
}

impl PartialEq for Number {
    /// Integers equal integers of the same value and floats equal floats
    /// (`-0.0 == 0.0`); an integer never equals a float.
    ///
    /// ```
    /// use tarnwick::json::Number;
    /// assert_eq!(Number::from(3u8), Number::from(3i64));
    /// assert_ne!(Number::from(3), Number::from_f64(3.0).unwrap());
    /// assert_eq!(Number::from_f64(-0.0), Number::from_f64(0.0));
    /// ```
    fn eq(&self, other: &Self) -> bool {
        match (self.n, other.n) {
            (N::Pos(a), N::Pos(b)) => a == b,
            (N::Neg(a), N::Neg(b)) => a == b,
            (N::Float(a), N::Float(b)) => a == b,
            _ => false,
        }
    }
}

// A float is never NaN, so equality is reflexive.
impl Eq for Number {}

impl Hash for Number {
    /// Hashes what equality compares, so equal numbers hash alike.
    ///
    /// ```
    /// use std::collections::HashSet;
    /// use tarnwick::json::Number;
    /// let set: HashSet<Number> = [Number::from(1u8), Number::from(1i64), Number::from_f64(1.0).unwrap()]
    ///     .into_iter()
    ///     .collect();
    /// assert_eq!(set.len(), 2);
    /// ```
    fn hash<H: Hasher>(&self, h: &mut H) {
        match self.n {
            N::Pos(v) => {
                h.write_u8(0);
                v.hash(h);
            }
            N::Neg(v) => {
                h.write_u8(1);
                v.hash(h);
            }
            N::Float(v) => {
                h.write_u8(2);
                // `-0.0 == 0.0`, so both must hash alike.
                let v = if v == 0.0 { 0.0f64 } else { v };
                v.to_bits().hash(h);
            }
        }
    }
}

impl fmt::Display for Number {
    /// The JSON text of the number, as serde_json writes it.
    ///
    /// ```
    /// use tarnwick::json::Number;
    /// assert_eq!(Number::from(-12).to_string(), "-12");
    /// assert_eq!(Number::from_f64(1e300).unwrap().to_string(), "1e+300");
    /// assert_eq!(Number::from_f64(3.0).unwrap().to_string(), "3.0");
    /// ```
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        f.write_str(&self.serialize_json())
    }
}

impl fmt::Debug for Number {
    /// `Number(` and the JSON text `)`.
    ///
    /// ```
    /// use tarnwick::json::Number;
    /// assert_eq!(format!("{:?}", Number::from_f64(0.5).unwrap()), "Number(0.5)");
    /// ```
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(f, "Number({self})")
    }
}

macro_rules! from_unsigned {
    ($($t:ty)*) => {$(
        impl From<$t> for Number {
            /// An integer number.
            ///
            /// ```
            /// use tarnwick::json::Number;
            #[doc = concat!("assert_eq!(Number::from(", stringify!($t), "::MAX).as_u64(), Some(", stringify!($t), "::MAX as u64));")]
            /// ```
            #[inline]
            fn from(v: $t) -> Self {
                Number { n: N::Pos(v as u64) }
            }
        }
    )*};
}
from_unsigned!(u8 u16 u32 u64 usize);

macro_rules! from_signed {
    ($($t:ty)*) => {$(
        impl From<$t> for Number {
            /// An integer number.
            ///
            /// ```
            /// use tarnwick::json::Number;
            #[doc = concat!("assert_eq!(Number::from(", stringify!($t), "::MIN).as_i64(), Some(", stringify!($t), "::MIN as i64));")]
            /// ```
            #[inline]
            fn from(v: $t) -> Self {
                let v = v as i64;
                // Non-negative integers have one form, whatever their type.
                let n = if v < 0 { N::Neg(v) } else { N::Pos(v as u64) };
                Number { n }
            }
        }
    )*};
}
from_signed!(i8 i16 i32 i64 isize);
